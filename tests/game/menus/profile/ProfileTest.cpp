/*
 * Drives the profile menu through scripted taps, then checks both the texts on screen and the
 * player record that the menu stores. A test starts with OpenProfile, which logs in, may alter the
 * stored record, and then opens the menu on it. Results are read back with a fresh load, so they
 * show what was written and not what the menu holds in memory.
 */
#include "engine/base/Files.h"
#include "game/core/define/Paths.h"
#include "game/data/player/PlayerFiles.h"
#include "game/ui/icons/UIIconLoader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using PrefsData::DATA_USER;
using testing::ElementsAre;

class ProfileTest : public MenuTest {
protected:
    static DATA_USER Stored() { return PlayerFiles::LoadTempUserData().value(); }

    static std::vector<std::string> ShownTitles()
    {
        const DATA_USER player = Stored();
        std::vector<std::string> ids;
        for (const ResponseMasterDataTitle& title : player.user_mixed_data->title_equiped_list)
            ids.push_back(title.title_master_id);
        return ids;
    }

    // The change is applied to a loaded copy and saved before the menu opens, so the menu starts
    // from the altered record. Without an argument the record is saved back as it was loaded.
    void OpenProfile(const std::function<void(DATA_USER&)>& change = [](DATA_USER&) {})
    {
        LogIn();
        DATA_USER player = Stored();
        change(player);
        ASSERT_EQ(PrefsData::SaveTempUserData(player), PrefsData::EResult::Success);
        OpenMenu(EMenuType::ProfileSetting);
    }
};

TEST_F(ProfileTest, TextsWithForbiddenCharactersAreRefused)
{
    OpenProfile();
    // Copied before any typing, as the later checks compare a new load against it.
    const ResponseUserMixedData before = *Stored().user_mixed_data;
    Play("tap Button_Name\ntap InputField\ntype ★\ntap Button_OK");
    Play("expect Dialog_Widget 使用できない文字\ntap Button_No");
    Play("tap Button_Comment\ntap InputField\ntype ★\ntap Button_Decision");
    Play("expect Dialog_Widget 使用できない文字\ntap Button_No");

    EXPECT_EQ(Stored().user_mixed_data->user_name, before.user_name);
    EXPECT_EQ(Stored().user_mixed_data->user_comment, before.user_comment);
}

// A name that cannot be saved says why: the working copy could not be read, not that the disk is full.
TEST_F(ProfileTest, ANameThatCannotBeSavedSaysWhatFailed)
{
    OpenProfile();
    // A lone brace is incomplete JSON. It is written after the menu has opened, so the opening
    // still reads a good record and the failure falls on the save of the name.
    ASSERT_TRUE(Files::Write(GameDefine::TEMP_USER_DATA_PATH(), "{"));
    Play("tap Button_Name\ntap InputField\ntype はやて\ntap Button_OK");
    Play("expect Dialog_Widget 読み込めなかったため\ntap Button_No");
}

TEST_F(ProfileTest, APlayerWithoutCardsHasNoIcon)
{
    OpenProfile([](DATA_USER& player) { player.card_list.clear(); });
    EXPECT_FALSE(Wait("Asset_mainIcon")->GetOrAddComponent<UIIconLoader>()->IsCreated());
    Expect("Text_Name", "あかつき");
}

TEST_F(ProfileTest, AStandaloneTitleShowsAloneAndCancellingWritesNothing)
{
    OpenProfile();
    Play("tap Button_Title\ntap FT_0003\ntap Button_Cancel");
    EXPECT_THAT(ShownTitles(), ElementsAre("FT_0001", "BT_0001"));

    // Button_First still offers the old title, as the cancelled choice left nothing behind.
    // ST_0002 then takes the place of FT_0001, while BT_0001 stays equipped.
    Play("tap Button_Title\nexpect Button_First 新米の\ntap BUTTON_TAB_1\ntap ST_0002\ntap Button_Decision");
    Expect("Asset_title", "灯を継ぐ者");
    EXPECT_THAT(ShownTitles(), ElementsAre("ST_0002", "BT_0001"));
    const DATA_USER player = Stored();
    // The decision also moves the selection from the first preset to the second, which holds the
    // standalone title's id.
    EXPECT_EQ(player.title_preset_list[0].is_selected, 0);
    EXPECT_EQ(player.title_preset_list[1].is_selected, 1);
    EXPECT_EQ(player.title_preset_list[1].user_title_id01, 9008);
}

TEST_F(ProfileTest, DecidingCopesWithListsThatAreTooShort)
{
    // Empties the equipped titles and drops the last preset before the menu opens. Deciding must
    // still give both equipped entries, FT_0003 and BT_0001, and write 9003 into the one preset
    // left without adding another.
    OpenProfile([](DATA_USER& player) {
        player.user_mixed_data->title_equiped_list.clear();
        player.title_preset_list.pop_back();
    });
    Play("tap Button_Title\ntap FT_0003\ntap Button_Decision\nexpect Asset_title 頼れる隊長");
    EXPECT_THAT(ShownTitles(), ElementsAre("FT_0003", "BT_0001"));
    ASSERT_EQ(Stored().title_preset_list.size(), 1u);
    EXPECT_EQ(Stored().title_preset_list[0].user_title_id01, 9003);
}

} // namespace
} // namespace VQX::Testing
