/*
 * Exercises the pool of effect records that plays particle templates for a battle unit. Tests
 * build a template with Spark, spawn it through the manager, and step time until its particles
 * should be dead. Because records are reused, several tests first fill all but one, so that the
 * next spawn must land in a known record. Spawn tokens tell one use of a record from the next,
 * while control numbers and owners are the other handles for stopping effects. The remaining tests
 * cover visibility and effects whose object or owner is gone.
 */
#include "engine/assets/Template.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

class EffectPoolTest : public Testing::EngineTest {
protected:
    // Members are initialised before this body runs, so owner already exists. It is shown
    // explicitly because a hidden owner would hide its effects.
    EffectPoolTest() { owner->SetDispChara(true); }

    // A spark of particles that live `lifetime` seconds; with `withDarkPart` a second part authored as disabled.
    static Asset<Template> Spark(float lifetime, bool withDarkPart = false)
    {
        // The original lives in the templates' scene, so it is not itself a child of the pool and
        // does not disturb the child counts.
        const Ref<GameObject> original = GameObject::CreateIn(*Scenes::Templates(), "Spark");
        // Equal bounds on the lifetime remove the randomness: with a duration of 0 and one burst,
        // the effect is over about `lifetime` seconds after it starts.
        original->AddComponent<ParticleSystem>()->Settings() = {
            .duration = 0, .burst = 3, .lifetime = {lifetime, lifetime}};
        if (withDarkPart) {
            const auto dark = GameObject::Create("Dark", original)->AddComponent<ParticleSystem>();
            dark->Settings() = {.duration = 0, .burst = 1, .lifetime = {lifetime, lifetime}};
            // Disabled in the template itself, so a later show can be checked to restore this
            // state instead of enabling everything.
            dark->SetEnabled(false);
        }
        return MakeAsset<Template>(original);
    }

    OstrelEffectInstance* Spawn(const Asset<Template>& prefab)
    {
        return pool->AddEffect(prefab, owner, false, nullptr, Vector3{0}, Vector3{0}, 1);
    }

    Ref<OstrelEffectManager> pool = GameObject::Create("BattleCtrl")->AddComponent<OstrelEffectManager>();
    Ref<BattleUnit> owner = GameObject::Create("Unit")->AddComponent<BattleUnit>();
};

TEST_F(EffectPoolTest, WithEveryRecordInUseNothingIsMade)
{
    const auto spark = Spark(5);
    for (int i = 0; i < OstrelEffectManager::EffectWorkMax; ++i)
        ASSERT_TRUE(Spawn(spark));
    // The child count is taken with the pool full, so an object created and then abandoned by the
    // refused spawn would show up.
    const int before = pool->GetGameObject()->ChildCount();
    EXPECT_EQ(Spawn(spark), nullptr);
    EXPECT_EQ(pool->GetGameObject()->ChildCount(), before);
    EXPECT_EQ(pool->PlayingCount(), OstrelEffectManager::EffectWorkMax);
}

// A record is handed out again once its effect has ended: a wait on the first spawn must not see the second play.
TEST_F(EffectPoolTest, ASpawnEndsWithItsEffectAndNotWithTheNextEffectInItsRecord)
{
    // Starting at 1 leaves exactly one record free. These fillers live 5 s, longer than the test
    // steps, so none of them frees a second one.
    for (int i = 1; i < OstrelEffectManager::EffectWorkMax; ++i)
        ASSERT_TRUE(Spawn(Spark(5)));
    OstrelEffectInstance* first = Spawn(Spark(0.2f));
    // Taken while the first effect plays. The record pointer alone could not tell the two plays
    // apart, since the next spawn returns the same one.
    const OstrelEffectSpawn death = first->Spawn();
    EXPECT_TRUE(pool->IsPlaying(death));
    StepSeconds(0.4);
    EXPECT_FALSE(pool->IsPlaying(death));

    OstrelEffectInstance* next = Spawn(Spark(5));
    ASSERT_EQ(next, first) << "the only free record";
    EXPECT_FALSE(pool->IsPlaying(death));
    EXPECT_TRUE(pool->IsPlaying(next->Spawn()));
    // With false the particles are left to die away, yet the spawn counts as ended at once.
    // IsPlayingByCtrlNo differs here: it stays true until the particles are gone.
    pool->StopEffect(next, false);
    EXPECT_FALSE(pool->IsPlaying(next->Spawn())) << "stopped, though its particles still die away";
    EXPECT_FALSE(pool->IsPlaying({})) << "no spawn";
}

// A wait that outlasts the frame holds spawns: the record of an effect cleared away at once plays the next effect,
// which must not keep the wait going.
TEST_F(EffectPoolTest, AWaitForEffectsEndsWithItsSpawnsAndNotWithTheNextEffectInTheirRecord)
{
    for (int i = 1; i < OstrelEffectManager::EffectWorkMax; ++i)
        ASSERT_TRUE(Spawn(Spark(5)));
    OstrelEffectInstance* effect = Spawn(Spark(5));
    // The wait is given a limit of 60, far beyond the steps taken here, so its end below must come
    // from the spawn and not from running out of time.
    const TaskHandle wait = pool->Start(LivePresenter::WaitForSpawns(pool, {effect->Spawn()}, 60));
    const TaskHandle withoutTime = pool->Start(LivePresenter::WaitForSpawns(pool, {effect->Spawn()}, 0));
    Step(2);
    EXPECT_TRUE(wait) << "its effect plays";
    EXPECT_FALSE(withoutTime) << "no time to wait";

    // With true the record is free at once, so the spawn on the next line can take it before the
    // wait has run again.
    pool->StopEffect(effect, true);
    ASSERT_EQ(Spawn(Spark(5)), effect) << "the only free record";
    Step();
    EXPECT_FALSE(wait);
}

TEST_F(EffectPoolTest, ASoftStopKeepsTheNumberUntilTheParticlesHaveDied)
{
    // Particles live 0.5 s: one step after the soft stop they are still there, and a further 0.6 s
    // outlasts them.
    OstrelEffectInstance* effect = Spawn(Spark(0.5f));
    effect->ctrlNo = 7;
    Step();
    pool->StopEffectByCtrlNo(7, false);
    Step();
    EXPECT_TRUE(pool->IsPlayingByCtrlNo(7));
    StepSeconds(0.6);
    EXPECT_FALSE(pool->IsPlayingByCtrlNo(7));
    EXPECT_EQ(pool->PlayingCount(), 0);
}

TEST_F(EffectPoolTest, AHiddenOwnerHidesItsEffectsAndShowingRestoresTheirRenderers)
{
    OstrelEffectInstance* effect = Spawn(Spark(5, true));
    // The disabled part is collected too, so index 0 is the enabled renderer and index 1 the one
    // authored as disabled.
    ASSERT_EQ(effect->particleRenderers.size(), 2u);
    owner->SetDispChara(false);
    // Visibility follows the owner in the pool's update, so a frame has to pass after each change.
    Step();
    EXPECT_FALSE(effect->isDisp);
    EXPECT_FALSE(effect->particleRenderers[0]->IsEnabled());

    owner->SetDispChara(true);
    Step();
    EXPECT_TRUE(effect->isDisp);
    EXPECT_TRUE(effect->particleRenderers[0]->IsEnabled());
    EXPECT_FALSE(effect->particleRenderers[1]->IsEnabled());
}

TEST_F(EffectPoolTest, AnEffectDestroyedElsewhereOrDeadWhileHiddenIsFreed)
{
    OstrelEffectInstance* destroyed = Spawn(Spark(5));
    destroyed->ctrlNo = 1;
    OstrelEffectInstance* hidden = Spawn(Spark(0.2f));
    hidden->ctrlNo = 2;
    // Hides this effect through its own callback while the owner stays shown. Its 0.2 s must still
    // run out within the 0.5 s stepped below.
    hidden->cbIsDisp = [](const OstrelEffectInstance&) { return false; };
    // Destroys the object behind the pool's back. The record has to notice the loss, although its
    // particles would have lived 5 s.
    destroyed->effectGO->Destroy();
    StepSeconds(0.5);
    EXPECT_FALSE(pool->IsPlayingByCtrlNo(1));
    EXPECT_FALSE(pool->IsPlayingByCtrlNo(2));
    EXPECT_EQ(pool->PlayingCount(), 0);
}

TEST_F(EffectPoolTest, StopsByOwnerAndByNumber)
{
    Spawn(Spark(5));
    Spawn(Spark(5));
    Spawn(Spark(5))->ctrlNo = 3;
    // Effects that were given no number count as number 0: the first two spawns stop and the one
    // numbered 3 plays on.
    pool->StopEffectByCtrlNo(0, true);
    EXPECT_EQ(pool->PlayingCount(), 1);
    pool->StopEffect(owner.Get(), true);
    EXPECT_EQ(pool->PlayingCount(), 0);
}

TEST_F(EffectPoolTest, ALostOwnerEndsItsEffects)
{
    Spawn(Spark(5));
    owner->GetGameObject()->Destroy();
    // Leaves frames for the destruction to take effect and for the pool to notice that its owner
    // is gone.
    Step(2);
    EXPECT_EQ(pool->PlayingCount(), 0);
}

} // namespace
} // namespace VQX::Battle
