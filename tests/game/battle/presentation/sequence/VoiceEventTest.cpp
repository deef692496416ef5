/*
 * Checks the static choice of a voice kind by event type and battle mode, and then the event's
 * playback when no battle is running. The first test is a plain table over VoiceOf. The second
 * registers a sound bank, sends the event animation calls and watches the voice channel for the
 * effect.
 */
#include "engine/scene/GameObject.h"
#include "game/battle/presentation/sequence/cutscene/BattlePlayOneShotVoiceEvent.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "tests/support/game/ResidentTest.h"

// A cutscene's voice event: the kind of line that it asks a battle's voice pool for, and its preview line where no
// battle plays the scene.
namespace VQX::Battle {
namespace {

using EMode = EBattleMode;
using Type = BattlePlayOneShotVoiceEvent::VoiceType;
using Voice = BattleDefine::EVoiceType;

class VoiceEventTest : public Testing::ResidentTest {
protected:
    // No test names this member: the sound calls below are static, and the component exists before
    // a test body runs.
    const Ref<SoundManager> sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
};

TEST_F(VoiceEventTest, TheBattlesModeChoosesTheKindOfLine)
{
    struct Case {
        EMode mode;
        Voice enter;
        Voice win;
    };
    const Case cases[] = {{EMode::Quest, Voice::Enter_Default, Voice::Win_Default},
                          {EMode::Tower, Voice::Enter_Default, Voice::Win_Default},
                          {EMode::PvE, Voice::Enter_PvE, Voice::Win_vP},
                          {EMode::NestInvBossMulti, Voice::Enter_Nest, Voice::Win_Nest},
                          {EMode::MultiRaid, Voice::Enter_Raid, Voice::Win_Raid}};
    for (const Case& c : cases) {
        EXPECT_EQ(BattlePlayOneShotVoiceEvent::VoiceOf(Type::Enter, c.mode), c.enter) << static_cast<int>(c.mode);
        EXPECT_EQ(BattlePlayOneShotVoiceEvent::VoiceOf(Type::Win, c.mode), c.win) << static_cast<int>(c.mode);
        // Leader lines ignore the mode, so this expectation is the same for each row.
        EXPECT_EQ(BattlePlayOneShotVoiceEvent::VoiceOf(Type::Leader, c.mode), Voice::Leader_Default);
    }
}

TEST_F(VoiceEventTest, OutsideABattleThePreviewLinePlaysOnTheVoiceChannel)
{
    const std::string bank = "VO_BTL_OVRA_0001_00_ENT";
    Finish(SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bank), bank, false, false));
    // Stops the test at once if the bank is absent, as the playback checks below would then fail
    // for an unrelated reason.
    ASSERT_TRUE(SoundManager::IsRegisteredBank(bank));
    const Ref<BattlePlayOneShotVoiceEvent> event =
        GameObject::Create("Voice")->AddComponent<BattlePlayOneShotVoiceEvent>();
    event->PreviewBankName = bank;
    event->PreviewCueName = "IGV_OVRA_0001_START_00";

    // Stop goes first, while the channel is silent, so the playing channel at the end can only
    // come from the Play call.
    EXPECT_FALSE(event->OnAnimationEvent({.call = "Stop"}));
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
    EXPECT_TRUE(event->OnAnimationEvent({.call = "Play"}));
    EXPECT_TRUE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
}

} // namespace
} // namespace VQX::Battle
