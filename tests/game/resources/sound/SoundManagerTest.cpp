/*
 * Drives the static sound interface through a live manager component, with small banks built in
 * memory and time that passes only when a test steps it. Registering a bank merely starts its
 * load, so a step has to pass before its cues can play. Playback, fading and bank lifetime are
 * then judged by what the interface reports after a known stretch of time. The later tests turn to
 * the installed sound files and to the complete local set, which is loaded after the fixture's own
 * bank is released.
 */
#include "game/resources/sound/SoundManager.h"

#include "engine/assets/ContentFolder.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Outcome.h"
#include "engine/device/Folders.h"
#include "game/core/platform/DataInstall.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/sound/SoundSets.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX {
namespace {

using testing::ElementsAre;

// A bank whose cues each hold a steady level for one second.
std::string MakeBank(const std::vector<std::string>& cueNames, const std::string& category = "SE")
{
    // 1000 samples on one channel at 1000 a second last exactly one second; the sleeps in the
    // tests below count on that length.
    const Wave second{EncodeWave(std::vector(1000, 0.5f), 1, 1000, WaveFormat::Exact)};
    // The archive gets one copy of the wave for each cue, so a bank of two cues holds two waves.
    SoundBank bank{.waveArchive = WaveArchive::Write(std::vector(cueNames.size(), second))};
    for (const std::string& name : cueNames)
        bank.cues.push_back({name, category});
    return bank.Write();
}

class SoundManagerTest : public Engine::Testing::EngineTest {
protected:
    SoundManagerTest()
    {
        // The manager below is a member with an initialiser, so it already exists when this body
        // runs. The step completes the load; without it every PlaySound on this bank would return
        // 0.
        SoundManager::RegisterBank("SE", MakeBank({"a", "b"}));
        Step();
    }

    const Ref<SoundManager> manager = GameObject::Create("Sound")->AddComponent<SoundManager>();
};

TEST_F(SoundManagerTest, TracksTenPlaybacksUntilTheyEnd)
{
    std::vector<int> ids;
    // Ten playbacks fit at once. The eleventh is refused with id 0, which never counts as playing.
    for (int i = 0; i < 11; ++i)
        ids.push_back(SoundManager::PlaySound("SE", "a", SoundManager::CH_SE));
    EXPECT_EQ(ids.back(), 0);
    EXPECT_FALSE(SoundManager::IsPlay(0));

    // The paused playback keeps its remaining time. After 1.1 seconds the other nine have run out
    // and the channel reports nothing playing, yet this id is still known as paused and goes on
    // when it is released.
    SoundManager::Pause(ids[1], true);
    StepSeconds(0.9);
    EXPECT_TRUE(SoundManager::IsPlay(ids[0]));
    StepSeconds(0.2);
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_SE));
    EXPECT_TRUE(SoundManager::IsPause(ids[1]));
    SoundManager::Pause(ids[1], false);
    EXPECT_TRUE(SoundManager::IsPlay(ids[1]));

    // Three refusals that all give 0: a channel number that is not accepted, a cue index past the
    // end (the bank has only 0 and 1), and a bank that was never registered.
    EXPECT_EQ(SoundManager::PlaySound("SE", "a", 5), 0);
    EXPECT_EQ(SoundManager::PlaySound("SE", 2, SoundManager::CH_SE), 0);
    EXPECT_EQ(SoundManager::PlaySound("absent", "a", SoundManager::CH_SE), 0);
}

TEST_F(SoundManagerTest, ACueIsFoundInTheSlotThatStillPlays)
{
    const int first = SoundManager::PlaySound("SE", "a", SoundManager::CH_SE);
    // Index 0 is cue "a" as well, so two slots hold the same cue. Once the first is stopped, a
    // search by name must pass over its slot and reach the second, both for IsPlay and for Stop.
    const int second = SoundManager::PlaySound("SE", 0, SoundManager::CH_SE);
    SoundManager::Stop(first);
    EXPECT_TRUE(SoundManager::IsPlay("a"));
    SoundManager::Stop("a");
    EXPECT_FALSE(SoundManager::IsPlay(second));
}

TEST_F(SoundManagerTest, ChangingTheLoopFlagStopsTheChannelAndAFaderDelaysTheStop)
{
    SoundManager::PlaySound("SE", "a", SoundManager::CH_SE_ADV);
    // The last argument turns looping on. The channel was playing without it, so the change ends
    // "a" before "b" starts.
    SoundManager::PlaySound("SE", "b", SoundManager::CH_SE_ADV, true);
    EXPECT_FALSE(SoundManager::IsPlay("a"));

    SoundManager::AttachFader(SoundManager::CH_SE_ADV);
    SoundManager::SetFadeOutTime(SoundManager::CH_SE_ADV, 500);
    // Three seconds is well past the one-second wave, so "b" can only still be there because it
    // loops. The 500 ms fade then keeps it playing at 0.4 seconds after the stop and has ended it
    // at 0.6.
    StepSeconds(3);
    SoundManager::StopCh("b");
    StepSeconds(0.4);
    EXPECT_TRUE(SoundManager::IsPlay("b"));
    StepSeconds(0.2);
    EXPECT_FALSE(SoundManager::IsPlay("b"));
}

TEST_F(SoundManagerTest, TheAnalyserHearsOnlyItsChannel)
{
    manager->SetAnalyzer(SoundManager::CH_VOICE, true);
    SoundManager::PlaySound("SE", "a", SoundManager::CH_SE);
    Step();
    EXPECT_EQ(manager->GetOutputAnalyzer(), 0);
    // The sound on CH_SE is still running here. A reading of 0.5, the level of a single wave,
    // shows that it is not added to the voice channel's.
    SoundManager::PlaySound("SE", "a", SoundManager::CH_VOICE);
    Step();
    EXPECT_NEAR(manager->GetOutputAnalyzer(), 0.5f, 1e-3f);
}

TEST_F(SoundManagerTest, ABankCountsWhileItLoadsButPlaysOnlyAfterwards)
{
    const auto operation = SoundManager::RegisterBank("BGM_1", MakeBank({"tune"}, "BGM"));
    // While the first load is pending its name is taken, so a second registration is refused, and
    // UnRegisterBank leaves the bank in place. Its cue cannot be played yet.
    EXPECT_FALSE(SoundManager::RegisterBank("BGM_1", ""));
    SoundManager::UnRegisterBank("BGM_1");
    EXPECT_TRUE(SoundManager::IsRegisteredBank("BGM_1"));
    EXPECT_EQ(SoundManager::PlayBGM("tune"), 0);

    Step();
    EXPECT_TRUE(operation.IsDone() && !operation.IsError());
    EXPECT_NE(SoundManager::PlayBGM("tune"), 0);
    // "a" exists in the bank "SE", but PlayBGM does not find it there.
    EXPECT_EQ(SoundManager::PlayBGM("a"), 0);
    SoundManager::UnRegisterBank("BGM_1");
    EXPECT_FALSE(SoundManager::IsPlay("tune"));

    // Counting starts at 1 because the fixture's "SE" already fills one place. No step runs in the
    // loop, so banks that are still loading count towards the limit too.
    for (int i = 1; i < SoundManager::DATA_BANK_MAX; ++i)
        EXPECT_TRUE(SoundManager::RegisterBank(std::to_string(i), ""));
    EXPECT_FALSE(SoundManager::RegisterBank("one too many", ""));
}

TEST_F(SoundManagerTest, ABankThatCannotLoadOrIsDroppedEndsItsWaitAsFailed)
{
    // Cutting the bank to 60 bytes makes its data unreadable. A failed load also gives its name
    // back, as the check below shows.
    const auto damaged = SoundManager::RegisterBank("damaged", MakeBank({"a"}).substr(0, 60));
    const auto missing = SoundManager::RegisterBankEx("missing", Folders::Data() + "/nothing.acb", "");
    Step();
    EXPECT_TRUE(damaged.IsError() && missing.IsError());
    EXPECT_FALSE(SoundManager::IsRegisteredBank("damaged"));

    const auto dropped = SoundManager::RegisterBank("again", MakeBank({"a"}));
    // Unlike UnRegisterBank, this drops a bank that is still loading, and its operation turns into
    // an error at once, without a step.
    SoundManager::UnRegisterBankAll();
    EXPECT_TRUE(dropped.IsError());
    // The name is free again straight away. The new bank has a different cue, so finding "c"
    // proves that the second data was loaded and not the dropped one.
    SoundManager::RegisterBank("again", MakeBank({"c"}));
    Step();
    EXPECT_EQ(SoundManager::GetRedisterBankNameByCue("c"), "again");
}

TEST_F(SoundManagerTest, CleanCacheKeepsOnlyTheFilesOfRegisteredBanks)
{
    for (const char* file : {"SE.awb", "OLD.awb"})
        ASSERT_TRUE(DataInstall::InstallData("Sound", file, "bytes", "hash"));
    // A folder that belongs to no bank has to go as well. SE.awb stays because the fixture
    // registered "SE".
    ASSERT_TRUE(Files::Write(DataInstall::InstallTargetPath("Sound") + "/stray/_value", ""));
    SoundManager::CleanCache();
    EXPECT_THAT(DataInstall::GetFileDirList("Sound").value(),
                ElementsAre(DataInstall::GetAbsolutePath("Sound", "SE.awb", "")));
}

// A switch of sets releases every bank first; what the content still has in that version is not extracted again.
TEST_F(SoundManagerTest, CleanCacheKeepsTheStreamsThatTheContentStillHas)
{
    constexpr const char* Current = "0123456789abcdef0123456789abcdef";
    // Both bundles carry the same hash, and none of the files below belongs to a registered bank,
    // so only the manifest can save them.
    const auto manifest = MakeAsset<AssetBundles::AssetBundleManifestEx>();
    for (const char* bundle : {"sound/bgm_001", "sound/bgm_002"})
        manifest->infoList.push_back({.assetBundleName = bundle, .hashString = Current});
    AssetBundleManager::CreateAssetBundleNodeList(manifest);
    // BGM_001.awb matches the bundle sound/bgm_001 and its hash, so it is kept. The second file
    // has a bundle but another hash, and the third has a matching hash but no bundle; both are
    // removed.
    for (const auto& [file, hash] : {std::pair{"BGM_001.awb", Current},
                                     {"BGM_002.awb", "fedcba98765432100123456789abcdef"},
                                     {"BGM_003.awb", Current}})
        ASSERT_TRUE(DataInstall::InstallData("Sound", file, "bytes", hash));
    SoundManager::CleanCache();
    EXPECT_THAT(DataInstall::GetFileDirList("Sound").value(),
                ElementsAre(DataInstall::GetAbsolutePath("Sound", "BGM_001.awb", "")));
}

TEST_F(SoundManagerTest, TheLocalSetPlaysTheTitleAndEveryCommonSound)
{
    EXPECT_EQ(SoundManager::GetVolume(SoundManager::CH_SE), 0);
    // Empties the list first, so that the names read after the switch are those of the set alone,
    // in loading order.
    SoundManager::UnRegisterBankAll();
    const Outcome<ContactResult> result;
    // The switch runs as a coroutine on the manager and reports through the setter, so the test
    // has to step until the result arrives.
    manager->Start(GameManager::ChangeSoundReference(true, result.Setter()));
    ASSERT_TRUE(StepUntil([&] { return result.IsDone(); }));
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_THAT(SoundManager::GetLoadedDataBankNameList(), ElementsAre("BGM_000", "SE_CMN_UI", "SE_CMN_SYSTEM"));
    for (const char* cue : SoundDefine::SECmnCueList)
        EXPECT_TRUE(SoundManager::HasCueByBank("SE_CMN_SYSTEM", cue)) << cue;

    EXPECT_EQ(SoundManager::GetVolume(SoundManager::CH_VOICE2), GameManager::ConfigData().VoiceVolume);
    // Volumes are limited to 1, and CH_SE_ADV shares its volume with CH_SE, so 1.5 set on one
    // reads as 1 on the other.
    SoundManager::SetVolume(SoundManager::CH_SE_ADV, 1.5f);
    EXPECT_EQ(SoundManager::GetVolume(SoundManager::CH_SE), 1);

    SoundManager::PlayBGM("38_sys_title_song");
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::CloseWindow);
    EXPECT_TRUE(SoundManager::IsPlay("SE_OUI_SYSTEM_0008"));
    // A full minute later the title music must still be playing.
    StepSeconds(60);
    EXPECT_TRUE(SoundManager::IsPlay("38_sys_title_song"));
}

TEST_F(SoundManagerTest, ASetWhoseFilesAreMissingIsAnError)
{
    // Points the content at a folder without the set's files. The switch must still finish and
    // hand back an error code, or the wait below would never end.
    ContentFolder::Use(Folders::Cache());
    const Outcome<ContactResult> result;
    manager->Start(GameManager::ChangeSoundReference(true, result.Setter()));
    ASSERT_TRUE(StepUntil([&] { return result.IsDone(); }));
    EXPECT_EQ(result->errorCode, GameDefine::VQXErrorCode::Error_AssetBundle_Asset);
}

} // namespace
} // namespace VQX
