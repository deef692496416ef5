/*
 * Checks how event boosts are shown in two places: the boost window with its three tabs, and the
 * equipment badges of the party top. The window tests build a party and a friend by hand, load the
 * window closed through LoadWindow, hand it that data with Open and read the rows back with
 * RowsOf, TextOf and Line. The badge test opens the real party screen and gives one equipment item
 * made-up slots. The expected amounts rest on the sample master data, so changing its boost rows
 * changes them too.
 */
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/MenuPartyEventBoostWindow.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/party/UIMenuPartyTopData.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

// Owner of the party and its cards; the friend's records carry 90001 instead.
constexpr int Player = 7;
// Path from the window's root down to its tab panels, needed where a panel is looked up from the
// window itself.
constexpr const char* Panels = "anchor_Main/anim_Main/";

std::shared_ptr<UserUnitCardData> Card(int id, const char* master)
{
    auto card = std::make_shared<UserUnitCardData>();
    card->UserID = Player;
    card->UserCardID = id;
    card->MasterCardID = master;
    // The master record is linked by hand, beside the id that names it, as no reply fills this
    // card.
    card->readMasterUnitCard = GameManager::GetMasterData_UnitCard(master);
    return card;
}

// Slot 0: the card with a boost for herself, wearing the sword with one for its wearer. Slot 1: a plain card with
// the boosted auxiliary unit. The last support slot: the boosted support card, fully broken.
std::shared_ptr<UserPartyData> BoostedParty()
{
    auto party = std::make_shared<UserPartyData>();
    party->UserID = Player;
    party->UserOrganizationPresetID = 1;
    // The slots already belong to the new party; what is set through the returned pointer stays in
    // it.
    const auto first = party->GetUnitData(0);
    first->UserUnitCardID = 101;
    first->readUserUnitCardData = Card(101, "CARD_0003_02");
    first->UserWeaponID = 201;
    first->readUserWeaponData = std::make_shared<UserWeaponData>();
    first->readUserWeaponData->UserWeaponID = 201;
    first->readUserWeaponData->MasterWeaponID = "SWD_0007";
    first->readUserWeaponData->SetMasterData(GameManager::GetMasterData_Weapon("SWD_0007"));
    const auto second = party->GetUnitData(1);
    second->UserUnitCardID = 102;
    second->readUserUnitCardData = Card(102, "CARD_0001_01");
    second->UserAppendUnitCardID = 103;
    second->readUserAppendUnitCardData = Card(103, "CARD_0005_02");
    // Support slots count from zero, so the last one is SupportFrameNum() - 1.
    const auto support = party->GetSupportData(party->SupportFrameNum() - 1);
    support->UserCardID = 301;
    support->readUserSupportCardData = std::make_shared<UserSupportCardData>();
    support->readUserSupportCardData->UserCardID = 301;
    support->readUserSupportCardData->MasterCardID = "SUP_0003_03";
    // The support card's amount depends on this count: the party tab's 45% is its value at five
    // breaks.
    support->readUserSupportCardData->LimitBreakCount = 5;
    support->readUserSupportCardData->Level = 40;
    return party;
}

// A friend whose sword is boosted and whose auxiliary unit is too.
std::shared_ptr<UserProfileData> Friend()
{
    // Unlike the party, the friend is read from a row shaped like a reply and goes through
    // SetData.
    ResponseUserProfileData row;
    Json::Read(
        R"({"user_id": 90001, "card_data": {"user_card_id": 1, "user_id": 90001, "card_master_id": "CARD_0002_01"},
            "append_card_id01": {"user_card_id": 2, "user_id": 90001, "card_master_id": "CARD_0005_02"},
            "weapon_data": {"user_weapon_id": 9, "user_id": 90001, "weapon_master_id": "SWD_0007"}})",
        row);
    auto profile = std::make_shared<UserProfileData>();
    profile->SetData(row, false);
    return profile;
}

class PartyBoostTest : public Testing::MenuTest {
protected:
    // Returns the window loaded but not yet opened, or an empty reference if the screen has no
    // such child; the tests assert it before use.
    Ref<MenuPartyEventBoostWindow> LoadWindow()
    {
        OpenBlankMenu();
        const Ref<MenuScene> screen = Root().NowMenuScene();
        // The load has to run to its end before ChildMenu can find the window below.
        WaitForEnd(
            screen->LoadChildMenu<MenuPartyEventBoostWindow>({.assetName = "Floating_PartyEventBonus",
                                                              .addComponentObjectName = "Canvas_Floating_EventBonus",
                                                              .sortOrder = 5500,
                                                              .isLoadedNonActive = true}));
        return screen->ChildMenu<MenuPartyEventBoostWindow>();
    }

    // Gives the rows a tab shows, top to bottom. Only active children are taken, so a hidden one
    // does not count as a row.
    std::vector<Ref<GameObject>> RowsOf(std::string_view panel)
    {
        std::vector<Ref<GameObject>> rows;
        for (RectTransform* rect : Wait(std::string(panel) + "/Scroll View/Viewport/Content")
                                       ->GetComponent<RectTransform>()
                                       ->ActiveChildRects())
            rows.push_back(rect->GetGameObject());
        return rows;
    }

    static std::string TextOf(const Ref<GameObject>& row, std::string_view path)
    {
        const Ref<TextController> text = row->Find<TextController>(path);
        // "(none)" tells a missing text component from one that is there but empty.
        return text ? text->GetText() : "(none)";
    }

    // index counts the boost groups within a row from zero, so 0 reads Prefab_BonusList_s0.
    static std::string Line(const Ref<GameObject>& row, int index, std::string_view part)
    {
        return TextOf(row,
                      "Asset_BonusData/Contents/Prefab_BonusList_s" + std::to_string(index) + "/" + std::string(part));
    }

    static MasterList<MASTERDATA_EVENT_BOOST_EFFECT> Boosts()
    {
        return GameManager::GetMasterData_EventBoostEffects_FramEffect("BOOST_0001");
    }
};

TEST_F(PartyBoostTest, TheTabsSumByKindByUnitAndListEachBoostUnderItsBringer)
{
    const auto window = LoadWindow();
    ASSERT_TRUE(window);
    window->Open({.partyData = BoostedParty(), .friendData = Friend(), .effectDatas = Boosts()});
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->NowTabType(), MenuPartyEventBoostWindow::ETabType::Party);

    // The item drops of both auxiliary units make one total; the support card's points, by its five breaks, another.
    const auto totals = RowsOf("Asset_Party");
    // Fatal on purpose of the indexing below: with fewer rows, totals[1] would read past the end.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(TextOf(totals[0], "Text_Percent"), "4個");
    EXPECT_EQ(TextOf(totals[1], "Text_Percent"), "45%");
    Sleep(0.4);
    Shot("party-boost-party.png");

    // Slot 0's own boost and her sword's count in her first two groups; slot 1 has none; the friend's row follows.
    Tap("BUTTON_TAB_MainMember");
    const auto members = RowsOf("Asset_MainMember");
    // Slots 0 and 1 and the friend. Slots without a card make no row.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(Line(members[0], 0, "Text_Percent"), "45%");
    EXPECT_EQ(Line(members[0], 1, "Text_Percent"), "45%");
    // The third group is there with an empty name; had it no text component, TextOf would have
    // answered "(none)".
    EXPECT_EQ(Line(members[0], 2, "Text_Name"), "");
    EXPECT_EQ(TextOf(members[1], "Asset_BonusData/Text_00"), "ボーナスなし");
    // The text can be set on a hidden object, so that it is switched on is checked apart from its
    // wording.
    EXPECT_TRUE(members[1]->Find("Asset_BonusData/Text_00")->IsActiveSelf());
    EXPECT_EQ(Line(members[2], 0, "Text_Percent"), "15%") << "the friend's sword boosts the friend";
    EXPECT_TRUE(members[2]->Find("Image_FriendIcon")->IsActiveSelf());
    EXPECT_FALSE(members[0]->Find("Image_FriendIcon")->IsActiveSelf());
    Sleep(0.4);
    Shot("party-boost-members.png");

    // Main unit, support, the two swords, then the two auxiliary units (the friend's last); no amulet row.
    Tap("BUTTON_TAB_BonusDetail");
    const auto details = RowsOf("Asset_BonusDetail");
    ASSERT_EQ(details.size(), 6u);
    // Main and auxiliary units share the object name Asset_Main, so the names alone do not tell
    // row 0 from rows 4 and 5; the label checked on row 5 does.
    const std::vector<std::string> kinds = {"Asset_Main",   "Asset_Support", "Asset_Weapon",
                                            "Asset_Weapon", "Asset_Main",    "Asset_Main"};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(details[i]->Name(), kinds[i]) << "row " << i;
    EXPECT_TRUE(details[1]->Find("Asset_support_baseUp/Contents/anim_Blink4/Image_Gentotsu")->IsActiveSelf());
    EXPECT_TRUE(details[5]->Find("Image_FriendIcon")->IsActiveSelf()) << "the friend's auxiliary unit is marked";
    EXPECT_EQ(TextOf(details[5], "Image_FriendIcon/Text"), "補助");
    EXPECT_FALSE(details[0]->Find("Image_FriendIcon")->IsActiveSelf());
    // Looked up through the window's own Find, because the notice for an empty list is expected to
    // be hidden here.
    EXPECT_FALSE(window->Find(std::string(Panels) + "Asset_BonusDetail/Text_00")->IsActiveSelf());
    Sleep(0.4);
    Shot("party-boost-detail.png");

    // Closing on another tab and opening again shows the party tab.
    window->Close();
    EXPECT_FALSE(window->IsOpen());
    // No friend this time. The party's own auxiliary unit still gives the item total and the
    // support card the points, so two rows are right; rows left from the first opening would add
    // to them.
    window->Open({.partyData = BoostedParty(), .effectDatas = Boosts()});
    EXPECT_EQ(window->NowTabType(), MenuPartyEventBoostWindow::ETabType::Party);
    Sleep(0.1);
    EXPECT_EQ(RowsOf("Asset_Party").size(), 2u) << "the rows of the first opening are gone";
}

TEST_F(PartyBoostTest, WithoutBoostsEveryTabSaysSo)
{
    const auto window = LoadWindow();
    ASSERT_TRUE(window);
    // The same boosted party, but with no effects and no friend: what the cards carry counts for
    // nothing without the event's list.
    window->Open({.partyData = BoostedParty()});
    EXPECT_TRUE(RowsOf("Asset_Party").empty());
    EXPECT_TRUE(Wait("Asset_Party/Text_00")->IsActiveSelf());
    Tap("BUTTON_TAB_MainMember");
    const auto members = RowsOf("Asset_MainMember");
    // This tab lists members, not boosts, so both filled slots keep a row that says there is no
    // bonus, while the other two tabs are empty.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(TextOf(members[0], "Asset_BonusData/Text_00"), "ボーナスなし");
    Tap("BUTTON_TAB_BonusDetail");
    EXPECT_TRUE(RowsOf("Asset_BonusDetail").empty());
    EXPECT_TRUE(Wait("Asset_BonusDetail/Text_00")->IsActiveSelf());
}

// The raid's rows boost the sword SWD_0013 and the amulet AMU_0005: the top's equipment marks both, and neither once
// the slot wears others.
TEST_F(PartyBoostTest, ThePartyTopMarksABoostedSwordAndAmulet)
{
    OpenMenu(EMenuType::Member);
    SMenuPartySettings settings = SMenuPartySettings::Initial();
    settings.boostEffectMasterID = "BOOST_RAID_0001";
    OpenMenu(EMenuType::Party, {settings});
    // The controller's instance may not exist right after the menu opens, so it is tested before
    // IsIdle.
    WaitUntil("the party top", [] { return MenuPartyCtrl::Instance() && MenuPartyCtrl::Instance()->IsIdle(); });
    const auto& boosts = MenuPartyCtrl::Instance()->BoostEffectMasterList();
    // With an empty list nothing could be marked, and the two checks for no mark at the end would
    // prove nothing.
    ASSERT_FALSE(boosts.empty());
    const Ref<UIMenuPartyTopUnitEquipItem> equipment =
        Journey::FindActive("Asset_unitData1")
            .at(0)
            ->Find<UIMenuPartyTopUnitEquipItem>("Asset_unit/Toggle_data/Asset_equip");
    ASSERT_TRUE(equipment);
    // False when the icon has no such announcement, when that has no badge, or when the badge is
    // not switched on. The checks for a mark come first and show that the objects are found, which
    // gives the later false its meaning.
    const auto marked = [&](const char* icon) {
        const Ref<GameObject> slot = equipment->GetGameObject()->Find(icon)->FindDeep("Announce_Lower3");
        const auto badge = slot ? slot->Find<ImageAssetController>("Image") : nullptr;
        return badge && badge->IsImgAssetSwitch();
    };
    // Builds a slot outside any party. The ids 201 and 301 only tie the slot to its records; the
    // master ids decide the boost.
    const auto wearing = [](const char* swordMaster, const char* amuletMaster) {
        auto slot = std::make_shared<UserPartyUnitData>();
        slot->UserWeaponID = 201;
        slot->readUserWeaponData = std::make_shared<UserWeaponData>();
        slot->readUserWeaponData->UserWeaponID = 201;
        slot->readUserWeaponData->MasterWeaponID = swordMaster;
        slot->readUserWeaponData->SetMasterData(GameManager::GetMasterData_Weapon(swordMaster));
        slot->UserAmuletID = 301;
        slot->readUserAmuletData = std::make_shared<UserAmuletData>();
        slot->readUserAmuletData->UserAmuletID = 301;
        slot->readUserAmuletData->AmuletMasterID = amuletMaster;
        return slot;
    };
    equipment->SetData(wearing("SWD_0013", "AMU_0005"), boosts);
    EXPECT_TRUE(marked("Asset_Katana2"));
    EXPECT_TRUE(marked("Asset_Gofu2"));
    // The same item is filled again, so this also checks that earlier marks are taken off.
    // SWD_0007 is boosted under BOOST_0001 in the window test, but not by the raid's rows used
    // here.
    equipment->SetData(wearing("SWD_0007", "AMU_0001"), boosts);
    EXPECT_FALSE(marked("Asset_Katana2"));
    EXPECT_FALSE(marked("Asset_Gofu2"));
}

} // namespace
} // namespace VQX::Menu
