/*
 * Checks the event bonus window from two sides: the matching of boosted gear, called directly on
 * data built in memory, and the window itself, opened over a blank menu and read through its tabs.
 * Party and FriendWithTheSword build the members for both tests. The window test hands them over
 * through static fields of a subclass, which have to be set before OpenWindow runs, and clears
 * them at its end. Expected rows and amounts follow from how many members wear the boosted sword.
 */
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/events/questEventBonus.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

constexpr const char* Boost = "BOOST_0001";
constexpr const char* BoostedSword = "SWD_0007";
constexpr const char* BoostedSupport = "SUP_0003_03";

// The members are given by the test, not by a party screen.
class questEventBonusWithMembers : public questEventBonus {
public:
    // Static because LoadChildMenu creates the window from its type alone, so a test has no
    // instance to fill beforehand.
    static inline std::shared_ptr<UserPartyData> party;
    static inline std::shared_ptr<UserProfileData> friendProfile;

protected:
    Members ReadMembers() const override { return {.party = party, .friendProfile = friendProfile}; }
};
VQX_COMPONENT(questEventBonusWithMembers, "VQX.Menu.questEventBonusWithMembers");

// Units of an ordinary card, the first `swords` of them wearing the boosted sword, and the boosted support card.
std::shared_ptr<UserPartyData> Party(int units, int swords, bool withSupport)
{
    auto party = std::make_shared<UserPartyData>();
    for (int i = 0; i < units; ++i) {
        const auto slot = party->GetUnitData(i);
        slot->UserUnitCardID = 100 + i;
        slot->readUserUnitCardData = std::make_shared<UserUnitCardData>();
        slot->readUserUnitCardData->MasterCardID = "CARD_0001_01";
        // The base-up count equals the slot index, so a party of three covers 0, 1 and 2 base-ups
        // and each slot can be told apart by its marks.
        slot->readUserUnitCardData->BaseUpCount = i;
        // Swords go to the lowest slots. Asking for more swords than units gives one to each unit
        // and no more.
        if (i < swords) {
            slot->UserWeaponID = 200 + i;
            slot->readUserWeaponData = std::make_shared<UserWeaponData>();
            slot->readUserWeaponData->MasterWeaponID = BoostedSword;
        }
    }
    if (withSupport) {
        // The support card takes the last support frame, whatever number of frames the party has.
        const auto support = party->GetSupportData(party->SupportFrameNum() - 1);
        support->UserCardID = 300;
        support->readUserSupportCardData = std::make_shared<UserSupportCardData>();
        support->readUserSupportCardData->MasterCardID = BoostedSupport;
        support->readUserSupportCardData->LimitBreakCount = 5;
    }
    return party;
}

std::shared_ptr<UserProfileData> FriendWithTheSword()
{
    ResponseUserProfileData row;
    // The friend goes through the wire record and SetData instead of being filled field by field.
    // The weapon id in the text repeats BoostedSword and has to change along with it.
    Json::Read(
        R"({"user_id": 90001, "card_data": {"user_card_id": 1, "user_id": 90001, "card_master_id": "CARD_0002_01"},
                   "weapon_data": {"user_weapon_id": 9, "user_id": 90001, "weapon_master_id": "SWD_0007"}})",
        row);
    auto profile = std::make_shared<UserProfileData>();
    profile->SetData(row, false);
    return profile;
}

class EventBonusTest : public Testing::MenuTest {
protected:
    Ref<questEventBonusWithMembers> OpenWindow()
    {
        OpenBlankMenu();
        const Ref<MenuScene> screen = Root().NowMenuScene();
        const TaskHandle load = screen->LoadChildMenu<questEventBonusWithMembers>(
            {.assetName = "Floating_EventBonus", .startUpArg = {std::string(Boost)}, .sortOrder = 4000});
        // The child menu is looked up only after its load task has ended.
        WaitForEnd(load);
        return screen->ChildMenu<questEventBonusWithMembers>();
    }

    std::vector<RectTransform*> RowsOf(std::string_view page)
    {
        // Counts active children only, so a hidden object under Content is not taken for a row.
        return Wait(std::string(page) + "/Scroll View/Viewport/Content")
            ->GetComponent<RectTransform>()
            ->ActiveChildRects();
    }
};

TEST_F(EventBonusTest, ASwordWornByTwoUnitsAndTheFriendCountsThrice)
{
    OpenBlankMenu();
    const auto master = GameManager::GetMasterData_EventBoostEffects_FramEffect(Boost);
    // Two of the three units wear the sword and so does the friend: three matches that together
    // give 45, or 15 for each sword.
    const auto matched = questEventBonus::getTarget(master, Boost, *Party(3, 2, false), FriendWithTheSword());
    // An assertion that ends the test, since the lines below index the first element.
    ASSERT_EQ(matched.effectAll.size(), 1u);
    EXPECT_EQ(matched.effectAll[0].first, "BST_BTL_0000");
    EXPECT_EQ(matched.effectAll[0].second.at(0).second, 45);
    EXPECT_EQ(matched.data.unitTarget.size(), 2u);
    EXPECT_EQ(matched.data.friendTarget.size(), 1u);
    // The unit of the amount follows the effect id: a percentage for the first, a count of pieces
    // for the second.
    EXPECT_EQ(questEventBonus::AmountText("BST_BTL_0000", 45), "+45%");
    EXPECT_EQ(questEventBonus::AmountText("BST_RES_0000", 2), "+2個");

    const auto none = questEventBonus::getTarget(master, "", *Party(3, 2, false), FriendWithTheSword());
    EXPECT_TRUE(none.effectAll.empty()) << "an empty id matches nothing";
}

TEST_F(EventBonusTest, FiveMembersMakeThreeRowsAndTheTabsRebuildOnlyOnAChange)
{
    questEventBonusWithMembers::party = Party(3, 3, true);
    questEventBonusWithMembers::friendProfile = FriendWithTheSword();
    const auto window = OpenWindow();
    ASSERT_TRUE(window);
    Expect("Asset_Total/Scroll View/Viewport/Content/Prefab_BonusList/Text_Name", "スタミナ消費");
    Expect("Asset_Total/Scroll View/Viewport/Content/Prefab_BonusList/Text_Percent", "+60%");
    Sleep(0.5);
    Shot("events-bonus-total.png");

    Tap("BUTTON_TAB_Detail");
    const auto rows = RowsOf("Asset_Detail");
    // Two members share a row: units 0 and 1, then unit 2 with the support card, then the friend
    // alone. Five members therefore need three rows, and the second half of the last one is
    // hidden.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2]->GetGameObject()->Find("Asset_UnitData (1)")->IsActiveSelf());
    EXPECT_TRUE(rows[1]->GetGameObject()->Find("Asset_UnitData (1)")->IsActiveSelf());
    // The half is "Asset_UnitData" for the left member of a row and "Asset_UnitData (1)" for the
    // other.
    const auto mark = [&rows](int row, std::string_view half, std::string_view path) {
        return rows[row]
            ->GetGameObject()
            ->Find(std::string(half) + "/Asset_unitName/" + std::string(path))
            ->IsActiveSelf();
    };
    // Marks are numbered from 0, so a count of n lights marks up to n - 1: unit 2 with two
    // base-ups shows BU1 but not BU2, and five limit breaks reach anim_Blink4.
    EXPECT_FALSE(mark(0, "Asset_UnitData", "Asset_main_baseUp/Contents/Asset_BU0")) << "no base-up";
    EXPECT_TRUE(mark(1, "Asset_UnitData", "Asset_main_baseUp/Contents/Asset_BU1")) << "two base-ups";
    EXPECT_FALSE(mark(1, "Asset_UnitData", "Asset_main_baseUp/Contents/Asset_BU2"));
    EXPECT_TRUE(mark(1, "Asset_UnitData (1)", "Asset_support_baseUp/Contents/anim_Blink4")) << "five limit breaks";
    EXPECT_TRUE(mark(2, "Asset_UnitData", "Image_FriendIcon"));
    Sleep(0.3);
    Shot("events-bonus-detail.png");
    // Held across the second tap on the same tab: a rebuild would destroy the row and leave this
    // reference empty.
    const Ref<GameObject> firstRow = rows[0]->GetGameObject();
    Tap("BUTTON_TAB_Detail");
    EXPECT_TRUE(firstRow) << "the tab shown is not built again";
    // The statics outlive the window and the fixture, so they are emptied for whichever test comes
    // next.
    questEventBonusWithMembers::party = nullptr;
    questEventBonusWithMembers::friendProfile = nullptr;
}

} // namespace
} // namespace VQX::Menu
