/*
 * Checks what the device keeps between runs: the configuration, the temporary save and the marks
 * on new items. Each test works in a folder of its own and acts out a new start by clearing the
 * run's state while the files stay. The stores treat damage differently: a broken configuration is
 * replaced on disk, a broken temporary save is left as it is.
 */
#include "engine/base/Fields.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/device/Folders.h"
#include "game/core/define/Paths.h"
#include "game/core/save/Config.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/save/UserTempSave.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace VQX::GameManager {
namespace {

using PrefsData::DATA_CONFIG;
using PrefsData::EResult;

// A data folder that outlives the run, as a player's does.
class DeviceState : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name into root itself, so later uses of root mean the
        // folder just made.
        ASSERT_TRUE(mkdtemp(root.data()));
        Restart();
    }

    void TearDown() override { Files::Remove(root); }

    // Clears what is held in memory and points the folders at the same root, so whatever is loaded
    // next has to come from disk.
    void Restart()
    {
        RunState::Clear();
        ASSERT_TRUE(Folders::UseRoot(root));
    }

    std::string root = testing::TempDir() + "vantrell-XXXXXX";
};

// A configuration from before most keys existed.
struct OldConfig : PrefsData::DATAROOT {
    float BgmVolume = 0.25f;
    // Has two flags where the current configuration has six, so loading must fill the other four.
    std::array<bool, 2> pushNotice = {false, true};

    void ListFields(Fields& fields) override { FIELDS(fields, BgmVolume, pushNotice); }
};

void ExpectFirstStartValues(const DATA_CONFIG& config)
{
    EXPECT_EQ(config.BgmVolume, 0.4f);
    EXPECT_EQ(config.VoiceVolume, 0.8f);
    EXPECT_THAT(config.pushNotice, testing::Each(true));
    EXPECT_EQ(config.BattleQuality(), EBattleQuality::High);
    EXPECT_EQ(config.homeBgFileName, "ILT_BG_M_0001_00");
}

TEST_F(DeviceState, AMissingOrDamagedConfigurationIsReplacedByTheDefaults)
{
    ExpectFirstStartValues(LoadConfig());
    ASSERT_TRUE(Files::Exists(GameDefine::CONFIG_DATA_PATH()));

    ASSERT_TRUE(Files::Write(GameDefine::CONFIG_DATA_PATH(), "damaged"));
    Restart();
    ExpectFirstStartValues(LoadConfig());

    // Reading the stored file directly shows that the defaults were also written back, not just
    // kept in memory.
    DATA_CONFIG stored;
    ASSERT_EQ(PrefsData::LoadConfigData(stored), EResult::Success);
    ExpectFirstStartValues(stored);
}

TEST_F(DeviceState, AnOldConfigurationIsFilledUp)
{
    PrefsData::SaveImpl({GameDefine::CONFIG_DATA_PATH(), "Config", PrefsData::Storage::Encrypted}, OldConfig());

    const DATA_CONFIG& config = LoadConfig();
    EXPECT_EQ(config.BgmVolume, 0.25f);
    // The first two flags come from the old file and the remaining four take the default, true.
    EXPECT_THAT(config.pushNotice, testing::ElementsAre(false, true, true, true, true, true));
    EXPECT_EQ(config.homeMenuHideMode, EHomeMenuHideMode::Second_30);
    EXPECT_EQ(config.homeBgFileName, "ILT_BG_M_0001_00");
}

TEST_F(DeviceState, AConfigurationThatCannotBeWrittenSaysSoAndHoldsForTheRun)
{
    // A folder standing at the file's path makes the write fail.
    ASSERT_TRUE(Files::CreateFolder(GameDefine::CONFIG_DATA_PATH()));
    // The change is made on a clone, so the live configuration keeps its value until SaveConfig is
    // called, and then takes the new one even though the write fails.
    DATA_CONFIG changed = LoadConfig().Clone();
    changed.pushNotice[0] = false;
    EXPECT_TRUE(ConfigData().pushNotice[0]);

    EXPECT_EQ(SaveConfig(changed), EResult::Error_WriteFile);
    EXPECT_FALSE(ConfigData().pushNotice[0]);
}

TEST_F(DeviceState, EachTempSaveSetterKeepsTheOtherValues)
{
    LoadUserTempData();
    SaveUserTempData_UserID(1001);
    SaveUserTempData_TOSVersion("1.0.0", "terms");
    SaveUserTempData_AssetVersion("2.0.0", "assets");
    SaveUserTempData_DataBaseVersion("3.0.0");
    SaveUserTempData_IsTutorialLinkEnd(true);
    // The time is larger than 32 bits can hold, so it must be stored wider.
    SaveUserTempData_TitleBGUrl(5'000'000'000, "title");
    SaveUserTempData_PlayGameServiceAutoLogin(false);

    Restart();
    LoadUserTempData();
    EXPECT_EQ(UserTempSave_UserID(), 1001);
    EXPECT_EQ(UserTempSave_TOSVersion() + UserTempSave_TOSUrl(), "1.0.0terms");
    EXPECT_EQ(UserTempSave_AssetVersion() + UserTempSave_AssetURL(), "2.0.0assets");
    EXPECT_EQ(UserTempSave_DataBaseVersion(), "3.0.0");
    EXPECT_TRUE(UserTempSave_IsTutorialLinkEnd());
    EXPECT_EQ(UserTempSave_TitleMasterDataUrlUpdateTime(), 5'000'000'000);
    EXPECT_EQ(UserTempSave_TitleBGImageURL(), "title");
    EXPECT_FALSE(UserTempSave_IsPlayGameServiceAutoLogin());
    EXPECT_EQ(UserTempSave_SelectStoryQuestKindMasterID(), "KND_0001");
}

TEST_F(DeviceState, ADamagedTempSaveIsLeftAlone)
{
    ASSERT_TRUE(Files::Write(GameDefine::USER_TEMP_DATA_PATH(), "damaged"));
    LoadUserTempData();
    EXPECT_TRUE(UserTempSave_IsPlayGameServiceAutoLogin());
    EXPECT_EQ(Files::Read(GameDefine::USER_TEMP_DATA_PATH()), "damaged");
}

TEST_F(DeviceState, NewMarksFollowWhatIsGainedAndLost)
{
    LoadNewItem();
    EntryNewItemHasId(NewItemHasId::Weapon, {3, 4, 5});
    RemoveNewItem(5);
    // Item 4 is gone from this list and loses its mark, 5 is already known and does not become new
    // again, and 6 is new. This call also saves, which keeps the removal of 5 but comes too early
    // for the removal of 3.
    EntryNewItemHasId(NewItemHasId::Weapon, {3, 5, 6});
    RemoveNewItem(3);

    Restart();
    LoadNewItem();
    EntryNewItemHasId(NewItemHasId::Weapon, {3, 5, 6});
    EXPECT_TRUE(IsNewItem(3)) << "its removal was never saved";
    EXPECT_FALSE(IsNewItem(4));
    EXPECT_FALSE(IsNewItem(5));
    EXPECT_TRUE(IsNewItem(6));
}

TEST_F(DeviceState, RefineEntriesAreNewAgainAfterEveryStart)
{
    EntryNewItemHasId(NewItemHasId::Refine, {7});
    RemoveNewItem(7);
    // The removal is saved explicitly here, and the item is still new after the restart, unlike a
    // weapon whose removal was saved.
    SaveNewItem();

    Restart();
    LoadNewItem();
    EntryNewItemHasId(NewItemHasId::Refine, {7});
    EXPECT_TRUE(IsNewItem(7));
}

} // namespace
} // namespace VQX::GameManager
