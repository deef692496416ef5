/*
 * Checks three pieces of battle presentation on bare scene objects: event assets that run at once
 * or after a delay, particle groups started by name, and the navigator's voice lines. The first
 * two hang their receivers on the fixture's model object, while the navigator gets an object of
 * its own.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/presentation/effects/OstrelAnimEvent.h"
#include "game/battle/units/BattleNavi.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleVoices.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

// An event asset that counts how often it ran.
class CountingEvent : public OstrelAnimEvent_Base {
public:
    explicit CountingEvent(float delay) : delay(delay) {}
    float DelaySeconds() const override { return delay; }
    void Process(OstrelAnimEvent& /*ev*/) const override { ++*count; }

    float delay;
    // Process is const, so it could not raise a plain int member; through the pointer it can.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

class AnimEventTest : public Testing::EngineTest {
protected:
    Ref<GameObject> object = GameObject::Create("Model");
    Ref<OstrelAnimEvent> receiver = object->AddComponent<OstrelAnimEvent>();
};

TEST_F(AnimEventTest, ADelayedEventIsNeverProcessedInItsOwnFrame)
{
    const auto now = MakeAsset<CountingEvent>(0.0f);
    // Without a delay the event runs inside this very call: no frame is stepped before the count
    // is read.
    receiver->OnAnimEvent(now);
    EXPECT_EQ(*now->count, 1);

    const auto later = MakeAsset<CountingEvent>(0.1f);
    receiver->OnAnimEvent(later);
    EXPECT_EQ(*later->count, 0);
    Step();
    EXPECT_EQ(*later->count, 0);
    StepSeconds(0.1);
    EXPECT_EQ(*later->count, 1);

    // What is no event asset is ignored.
    receiver->OnAnimEvent(MakeAsset<Resource>());
}

TEST_F(AnimEventTest, OneNamePlaysEveryGroupOfIt)
{
    const auto groups = object->AddComponent<OstrelAnimationEvent>();
    for (const char* name : {"Slash", "Slash", "Other"}) {
        const auto system = GameObject::Create(name, object)->AddComponent<ParticleSystem>();
        system->Settings() = {.duration = 0, .burst = 2};
        groups->partcieParams.push_back({.name = name, .particles = {system}});
    }
    // The systems may emit as soon as they are stepped, so each is stopped and emptied first;
    // otherwise IsAlive below could be true without OnPlayEffect.
    Step();
    for (const auto& group : groups->partcieParams) {
        group.particles[0]->Stop();
        group.particles[0]->Clear();
    }
    groups->OnPlayEffect("Slash");
    Step();
    EXPECT_TRUE(groups->partcieParams[0].particles[0]->IsAlive());
    EXPECT_TRUE(groups->partcieParams[1].particles[0]->IsAlive());
    EXPECT_FALSE(groups->partcieParams[2].particles[0]->IsAlive());

    // The order reaches the group that was not played as well.
    groups->AddOrderInLayer(3);
    EXPECT_EQ(groups->partcieParams[2].particles[0]->SortingOrder(), 3);
}

TEST_F(AnimEventTest, TheNavigatorSpeaksOnlyItsRaidLines)
{
    const auto navi = GameObject::Create("Navi")->AddComponent<BattleNavi>();
    navi->Init(BattleNavi::DefaultMasterId, 0, 0);
    VoiceCue cue;
    ASSERT_TRUE(navi->GetVoiceCue(cue, BattleDefine::EVoiceType::Navi_Win));
    EXPECT_EQ(cue.cue, "IGV_SCHR_0014_05_RAID_BATTLE_00");
    // A refusal is told by the return value; the cue was already filled by the call above, so its
    // text proves nothing here.
    EXPECT_FALSE(navi->GetVoiceCue(cue, BattleDefine::EVoiceType::Win_Default));
    EXPECT_FALSE(navi->RequestAct(EBattleActionType::Enter, nullptr, 0));
}

} // namespace
} // namespace VQX::Battle
