#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectedFaults.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lifetime : public EngineTest {
protected:
    Lifetime() { Probe::TakeTrace(); }
};

TEST_F(Lifetime, ASceneIsCreatedWholeBeforeItIsEnabledAndStartsBeforeItUpdates)
{
    const Ref<Scene> scene = Scenes::Create("level");
    const Ref<Probe> a = GameObject::CreateIn(*scene, "a")->AddComponent<Probe>();
    Probe::Make("b", a->GetGameObject());
    const Ref<Probe> hidden = Probe::Make("hidden", a->GetGameObject());
    hidden->SetActive(false);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), Trace{});

    scene->Wake();
    Step();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                                "a update", "b update", "a late", "b late"));
    hidden->SetActive(true);
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("hidden create", "hidden enable"));
}

// The frame calls a hook only on the classes that override it, wherever in their bases and with whatever access.
class Updater : public Component {
protected:
    void OnUpdate() override { Probe::trace.push_back(Name() + " update"); }
};
class InheritsUpdate : public Updater {};
class LateInPublic : public Component {
public:
    void OnLateUpdate() override { Probe::trace.push_back(Name() + " late"); }
};
class WithoutHooks : public Component {
public:
    void OnEnable() override { Probe::trace.push_back(Name() + " enable"); }
};

TEST_F(Lifetime, EachHookReachesItsOverridesInTheOrderOfCreation)
{
    const Ref<Component> inherits = GameObject::Create("inherits")->AddComponent<InheritsUpdate>();
    const Ref<Component> late = GameObject::Create("late")->AddComponent<LateInPublic>();
    Probe::Make("probe");
    const Ref<Component> idle = GameObject::Create("idle")->AddComponent<WithoutHooks>();
    const Ref<Component> updater = GameObject::Create("updater")->AddComponent<Updater>();
    Step();
    EXPECT_THAT(Probe::TakeTrace(),
                ElementsAre("probe create", "probe enable", "idle enable", "probe start", "inherits update",
                            "probe update", "updater update", "late late", "probe late"));
    EXPECT_TRUE(inherits->UsesHook(FrameHook::Update) && !inherits->UsesHook(FrameHook::LateUpdate));
    EXPECT_TRUE(late->UsesHook(FrameHook::LateUpdate) && late->UsesHook(FrameHook::Start));
    EXPECT_FALSE(idle->UsesFrame());

    // A component enabled later starts then, and only then updates.
    updater->SetEnabled(false);
    const Ref<Component> later = GameObject::Create("later")->AddComponent<Updater>();
    later->SetEnabled(false);
    Step();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("inherits update", "probe update", "late late", "probe late"));
    later->SetEnabled(true);
    Step();
    EXPECT_THAT(Probe::TakeTrace(),
                ElementsAre("inherits update", "probe update", "later update", "late late", "probe late"));
}

TEST_F(Lifetime, AllDestroyHooksOfASceneRunBeforeAnyHandleDies)
{
    const Ref<Scene> scene = Scenes::Create("level");
    scene->Wake();
    const Ref<Probe> first = Probe::Make("first");
    const Ref<Probe> second = Probe::Make("second");
    second->onDestroy = [first] { first->number = 1; };
    const std::shared_ptr<Probe> kept = first.Keep();

    scene->Unload();
    Step();
    EXPECT_FALSE(first || second || scene);
    EXPECT_EQ(kept->number, 1);
}

TEST_F(Lifetime, AHandlerMayDestroyItsOwnObjectOrItsParent)
{
    const Ref<GameObject> parent = GameObject::Create("parent");
    const Ref<Probe> child = Probe::Make("child", parent);
    child->onDestroy = [parent] { parent->DestroyNow(); };
    child->onUpdate = [self = child.Get()] {
        self->GetGameObject()->DestroyNow();
        self->number = 1;
    };
    Step(2);
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("child create", "child enable", "child start", "child update",
                                                "child disable", "child destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(Lifetime, ABoundCallbackDoesNothingOnceItsOwnerIsGone)
{
    const Ref<Probe> owner = Probe::Make("owner");
    int total = 0;
    const std::function<void(int)> callback = Bind(owner.Get(), [&](Probe&, int amount) { total += amount; });
    owner->GetGameObject()->Destroy();
    callback(1);
    Step();
    callback(10);
    EXPECT_EQ(total, 1);
}

TEST_F(Lifetime, ADeadHandleEndsOneHookAndTheFrameGoesOn)
{
    const Ref<Probe> dead = Probe::Make("dead");
    dead->GetGameObject()->DestroyNow();
    Probe::Make("careless")->onUpdate = [dead] { dead->number = 1; };
    Probe::Make("bystander");

    const ExpectedFaults faults;
    Step();
    EXPECT_THAT(faults.Messages(), ElementsAre(HasSubstr("/careless: use of a dead handle")));
    EXPECT_THAT(Probe::TakeTrace(), testing::IsSupersetOf({"bystander update", "careless late"}));
}

TEST_F(Lifetime, ACloneLinksIntoItselfAndKeepsLinksToTheOutside)
{
    const Ref<Probe> outside = Probe::Make("outside");
    const Ref<Probe> row = Probe::Make("row");
    const Ref<Probe> cell = Probe::Make("cell (1)", row->GetGameObject());
    cell->number = 7;
    cell->SetActive(false);
    row->links = {cell, outside};

    const Ref<GameObject> copy = row->GetGameObject()->Clone();
    const Ref<Probe> copiedCell = copy->Find<Probe>("/cell (1)/");
    EXPECT_NE(copiedCell, cell);
    EXPECT_EQ(copiedCell->number, 7);
    EXPECT_FALSE(copiedCell->IsCreated());
    EXPECT_THAT(copy->GetComponent<Probe>()->links, ElementsAre(copiedCell, outside));
}

TEST_F(Lifetime, ANewParentKeepsTheChosenPlacementAndNeverMakesALoop)
{
    const Ref<GameObject> parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalScale(Vector3(2));
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const Ref<GameObject> child = GameObject::Create("child");
    child->GetTransform()->SetLocalPosition({4, 0, 0});

    child->SetParent(parent, Placement::World);
    EXPECT_LT(glm::distance(child->GetTransform()->LocalPosition(), Vector3(0, 0, 2)), 1e-4f);
    parent->GetTransform()->SetLocalPosition({0, 1, 0});
    EXPECT_LT(glm::distance(child->GetTransform()->Position(), Vector3(4, 1, 0)), 1e-4f);
    EXPECT_EQ(Scenes::FindObject("/parent/child"), child);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Lifetime, ShutdownDestroysTheNewestSceneFirstAndTheRunStateLast)
{
    static PerRun<int> counter;
    for (const char* name : {"old", "new"}) {
        const Ref<Scene> scene = Scenes::Create(name);
        GameObject::CreateIn(*scene, name)->AddComponent<Probe>()->onDestroy = [] { EXPECT_EQ(*counter, 5); };
        scene->Wake();
    }
    *counter = 5;
    Probe::TakeTrace();

    application.reset();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("new disable", "new destroy", "old disable", "old destroy"));
    EXPECT_EQ(*counter, 0);
}

} // namespace
} // namespace Engine::Testing
