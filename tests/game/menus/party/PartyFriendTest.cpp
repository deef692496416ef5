/*
 * Checks the extra column the party top shows for a friend who comes along: what it displays, when
 * it follows the slots' view and when it is missing. The fixture builds the friend's profile from
 * a server-style record, hands it over with the menu settings and keeps it, so the tests can
 * compare the screen with the same object. Views are switched by tapping through short scripts,
 * which also take screenshots.
 */
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/party/UIMenuPartyTopFriendData.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using Menu::EMenuPartyMode;
using Menu::EPartyTopViewType;
using Menu::MenuPartyCtrl;
using Menu::SMenuPartySettings;

constexpr const char* Friend = "Asset_friend";

// A friend who lends a unit with an auxiliary unit and a sword.
std::shared_ptr<UserProfileData> FriendProfile()
{
    // The JSON passes through the wire record and SetData, so the lent cards are set up the way
    // received data is.
    ResponseUserProfileData row;
    Json::Read(
        R"({"user_id": 90001, "card_data": {"user_card_id": 1, "user_id": 90001, "card_master_id": "CARD_0002_01",
                                             "board_level": 40},
            "append_card_id01": {"user_card_id": 2, "user_id": 90001, "card_master_id": "CARD_0005_02"},
            "weapon_data": {"user_weapon_id": 9, "user_id": 90001, "weapon_master_id": "SWD_0007"}})",
        row);
    auto profile = std::make_shared<UserProfileData>();
    profile->SetData(row);
    return profile;
}

class PartyFriendTest : public MenuTest {
protected:
    // The friend's unit reads the master data, which comes with the sample player.
    void OpenParty(EMenuPartyMode mode, bool withFriend = true)
    {
        OpenMenu(EMenuType::Member);
        SMenuPartySettings settings = SMenuPartySettings::Initial();
        settings.mode = mode;
        // One assignment fills both the settings and the fixture's field. Without a friend both
        // stay null.
        if (withFriend)
            settings.friendData = profile = FriendProfile();
        OpenMenu(EMenuType::Party, {settings});
        WaitUntil("the party top", [] { return MenuPartyCtrl::Instance() && MenuPartyCtrl::Instance()->IsIdle(); });
    }

    // Throws when no friend column is active, so it suits only tests that brought a friend.
    static Ref<GameObject> FriendRow() { return Journey::FindActive(Friend).at(0); }
    // False for a missing part as well as for one that is there but hidden by itself or a parent.
    static bool Shows(const Ref<GameObject>& row, const char* part)
    {
        const Ref<GameObject> found = row->Find(std::string("Asset_unit/") + part);
        return found && found->IsActiveInHierarchy();
    }
    static std::string ParameterText(const Ref<GameObject>& row, const char* param)
    {
        return row->Find<TextController>(std::string("Asset_unit/Toggle_data/Asset_parameter/") + param + "/Text")
            ->GetText();
    }

    std::shared_ptr<UserProfileData> profile;
};

TEST_F(PartyFriendTest, AFriendAlongOnAQuestHasAColumnThatFollowsTheViews)
{
    OpenParty(EMenuPartyMode::Quest);
    const Ref<GameObject> row = FriendRow();
    EXPECT_EQ(row->GetComponent<Menu::UIMenuPartyTopFriendData>()->ViewType(), EPartyTopViewType::Param);
    EXPECT_FALSE(Shows(row, "Image_base"));
    EXPECT_EQ(row->Find<UIUnitIcon2>("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2")->UnitCardData(),
              profile->UnitCardData());
    const int hp = profile->CalcUnitParameter(GameDefine::EUnitParameterType::PRM_HP);
    // Keeps a text of 0 from passing for a computed value.
    EXPECT_GT(hp, 0);
    EXPECT_EQ(ParameterText(row, "PRA_HP"), std::to_string(hp));
    Play("tap BUTTON_Auto\nwait Check_2_262144\ntap Check_2_262144\ntap Button_Decision\ngone Check_2_262144\n"
         "sleep 1\nshot party-friend.png");

    // Each tap goes one view further. The title is awaited first, and the pause comes before the
    // picture.
    Play("tap BUTTON_switch\nexpect Text_CategoryTitle 装備\nsleep 0.5\nshot party-friend-equip.png");
    EXPECT_TRUE(Shows(row, "Toggle_data/Asset_equip"));
    EXPECT_FALSE(Shows(row, "Toggle_data/Asset_parameter"));

    Play("tap BUTTON_switch\nexpect Text_CategoryTitle リーダースキル\nsleep 0.5\nshot party-friend-leader.png");
    EXPECT_TRUE(Shows(row, "Toggle_data/Asset_skill"));
    EXPECT_FALSE(Shows(row, "Toggle_position/anim_Position/Asset_mainIcon2")) << "no icon in a skill view";

    // The swaps stand between the narrower slots.
    Play("tap BUTTON_Tairetsu\nexpect Text_CategoryTitle 隊列\nsleep 0.5\nshot party-friend-formation.png");
}

// The slots turn to equipment, as the title shows, while the friend's column stays on parameters.
TEST_F(PartyFriendTest, OutsideEventAndStoryQuestsTheFriendsColumnKeepsItsView)
{
    OpenParty(EMenuPartyMode::Default);
    Play("tap BUTTON_switch\nexpect Text_CategoryTitle 装備");
    EXPECT_EQ(FriendRow()->GetComponent<Menu::UIMenuPartyTopFriendData>()->ViewType(), EPartyTopViewType::Param);
}

TEST_F(PartyFriendTest, WithoutAFriendTheSlotsKeepTheirWholeWidth)
{
    OpenParty(EMenuPartyMode::Quest, false);
    EXPECT_TRUE(Journey::FindActive(Friend).empty());
    // The first slot's x of 258 is its place when no friend column takes up room.
    EXPECT_EQ(Journey::FindActive("Asset_unitData2").at(0)->GetComponent<RectTransform>()->AnchoredPosition().x, 258);
}

} // namespace
} // namespace VQX::Testing
