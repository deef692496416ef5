#include "game/avatar/AvatarLipsynch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

// A voice channel whose loudness the test sets.
class StandInVoice : public LipsynchVoice {
public:
    bool IsAnalysing() const override { return true; }
    bool IsPlaying() const override { return playing; }
    bool IsPaused(int playbackId) const override { return playbackId == pausedId; }
    float Level() const override { return level; }

    bool playing = false;
    int pausedId = -1;
    float level = 0;
};

class AvatarLipsynchTest : public EngineTest {
protected:
    AvatarLipsynchTest()
    {
        // The folder must be added before the controller is loaded from it by name.
        Resources::AddFolder(ContentFolder::ProgramFolder() + "/test-content");
        GameObject::Create("Face", avatar);
        animator = avatar->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("avatar_lipsync_test"));
        lipsynch = avatar->AddComponent<AvatarLipsynch>();
        lipsynch->SetVoice(voice);
        Step();
    }

    float Weight(std::string_view layer) { return animator->GetLayerWeight(animator->GetLayerIndex(layer)); }

    // One frame of the voice at that loudness.
    void Speak(float level)
    {
        voice->playing = true;
        voice->level = level;
        Step();
    }

    Ref<GameObject> avatar = GameObject::Create("Avatar");
    Ref<Animator> animator;
    Ref<AvatarLipsynch> lipsynch;
    std::shared_ptr<StandInVoice> voice = std::make_shared<StandInVoice>();
};

TEST_F(AvatarLipsynchTest, TheMouthFollowsTheRunningMeanAndClosesAtOnceInSilence)
{
    ASSERT_TRUE(lipsynch);
    lipsynch->ForcedSynch();
    Speak(0.16f);
    // The weight is the square root of the loudness: sqrt(0.16) = 0.4.
    EXPECT_NEAR(Weight("Lipsynch"), 0.4f, 1e-6f);
    EXPECT_EQ(Weight("LipClear"), 1 - 4 * Time::Delta());
    Speak(0.04f);
    // sqrt(0.04) is 0.2, and the mean moves a quarter of the way there: 0.4 - 0.2 / 4 = 0.35.
    EXPECT_NEAR(Weight("Lipsynch"), 0.35f, 1e-6f);

    voice->playing = false;
    Step();
    EXPECT_EQ(Weight("Lipsynch"), 0);
    EXPECT_EQ(lipsynch->nowPlayVoiceId, AvatarLipsynch::ForcedPlayId);
    // It fades by four times the frame time from the voice's last frame on.
    Step(5);
    EXPECT_GT(Weight("LipClear"), 0);
    // This is the eighth fading frame, counting the last spoken one. At 1/30 s a frame, seven
    // leave 1 - 28/30, and the eighth would pass zero, so the weight stops at 0.
    Step();
    EXPECT_EQ(Weight("LipClear"), 0);
}

TEST_F(AvatarLipsynchTest, APausedVoiceHoldsTheMouthAndAnEndedOneIsLetGo)
{
    lipsynch->SetNoMean(true);
    lipsynch->StartSynch(7);
    Speak(0.25f);
    EXPECT_NEAR(Weight("Lipsynch"), 0.5f, 1e-6f);
    voice->playing = false;
    voice->pausedId = 7;
    // If a paused voice were still read, this level would open the mouth to about 0.95 instead of
    // holding 0.5.
    voice->level = 0.9f;
    Step();
    EXPECT_NEAR(Weight("Lipsynch"), 0.5f, 1e-6f);
    // Neither playing nor paused now counts as ended, so the id falls back to -1, whereas the
    // forced id above outlasts silence.
    voice->pausedId = -1;
    Step();
    EXPECT_EQ(Weight("Lipsynch"), 0);
    EXPECT_EQ(lipsynch->nowPlayVoiceId, -1);
}

TEST_F(AvatarLipsynchTest, WithoutItsLayersTheLipSyncRemovesItself)
{
    const Ref<GameObject> plain = GameObject::Create("Plain");
    // The face and the animator are there, so the missing controller layers are what makes the
    // component go.
    GameObject::Create("Face", plain);
    plain->AddComponent<Animator>();
    const Ref<AvatarLipsynch> removed = plain->AddComponent<AvatarLipsynch>();
    Step(2);
    EXPECT_FALSE(removed);
}

} // namespace
} // namespace VQX::Testing
