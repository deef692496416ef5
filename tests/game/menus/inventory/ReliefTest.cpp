/*
 * Drives the relief editor the way a player would and compares the copy it edits with the player's
 * stored relief data. Each test starts logged in, with the editor open and waiting for requests.
 * Changes go into the editor's copy; the tests then leave by back, by the decide button or by a
 * jump and check whether a question comes up first. Sub-screens are entered and left by hierarchy
 * requests, which count only in the waiting step, so the helpers wait for that step after each
 * request.
 */
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/inventory/MenuReliefCtrl.h"
#include "game/menus/inventory/MenuReliefEquipSelect.h"
#include "game/menus/inventory/MenuReliefSelect.h"
#include "game/menus/inventory/MenuReliefTop.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTable.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/support/game/MenuTest.h"

#include <algorithm>
#include <optional>

namespace VQX::Menu {
namespace {

using EStep = MenuReliefCtrl::EStep;
using EPartyMenuHierarchy = MenuReliefCtrl::EPartyMenuHierarchy;

// The text of the question dialog, where the tests look for the warning that changes will not be
// saved.
constexpr const char* QuestionText = "Text_Dialog_Text_000";

class ReliefTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        LogIn();
        OpenMenu(EMenuType::Relief);
        WaitForRequests();
    }

    // Empty once the editor has ended, which WaitForEditorGone relies on. The tests dereference it
    // only while the menu is open.
    static Ref<MenuReliefCtrl> Editor() { return MenuReliefCtrl::Instance(); }
    static UserData& Player() { return GameManager::GetUserData(); }
    // Takes the first record of the sack, so the player must have at least one.
    static int FirstCard() { return Player().UnitCardSack().DataList().front()->UserCardID(); }

    void WaitForRequests()
    {
        // The instance is tested before its state, as the condition may be polled when there is no
        // editor yet.
        WaitUntil("the editor to take requests", [] { return Editor() && Editor()->IsRequestWait(); });
    }

    void Open(EPartyMenuHierarchy hierarchy)
    {
        // The request only starts the change. NowScene gives the new sub-screen once the wait
        // below is over.
        Editor()->RequestChangeHierarchy(hierarchy);
        WaitForRequests();
    }

    void WaitForEditorGone()
    {
        // Waits both for the instance to go and for the root to name another menu, so that what
        // follows sees a finished change of menu.
        WaitUntil("the editor to end", [] { return !Editor() && Root().NowMenuType() != EMenuType::Relief; });
    }
};

TEST_F(ReliefTest, LeavingUnchangedAsksNothingAndAChangeSetBackCountsAsUnchanged)
{
    const int card = FirstCard();
    Editor()->SetMainUnit_SelectUnit(card);
    EXPECT_FALSE(Editor()->IsUnchanged());
    // Id 0 stands for no unit, which is the state this editor started with.
    Editor()->SetMainUnit_SelectUnit(0);
    EXPECT_TRUE(Editor()->IsUnchanged()) << "the ids are compared, not the cached records";

    // Nothing here answers a dialog, so a question would hold the editor open and the wait below
    // would fail.
    Play("back");
    WaitForEditorGone();
    EXPECT_TRUE(Player().ReliefSupportData().IsEmpty());
}

TEST_F(ReliefTest, BackWithAChangeAsksTheLeftButtonStaysAndTheRightLeavesStoringNothing)
{
    Editor()->SetMainUnit_SelectUnit(FirstCard());
    Play("back");
    Expect(QuestionText, "保存されません");
    // The left button cancels the leaving and keeps the editor open; Button_Yes, used further
    // down, is the right one and confirms it.
    Tap("Button_No");
    WaitForRequests();
    EXPECT_EQ(Editor()->ReliefChangeData().UserUnitCardID(), FirstCard()) << "the change stays";

    Play("sleep 1\nback");
    Expect(QuestionText, "保存されません");
    Tap("Button_Yes");
    WaitForEditorGone();
    EXPECT_TRUE(Player().ReliefSupportData().IsEmpty());
}

// Unlike back, this button brings up no question even though a unit was changed. The test answers
// none, so the wait would fail if one appeared.
TEST_F(ReliefTest, TheDecideButtonLeavesWithoutAQuestionAndStoresNothing)
{
    Editor()->SetMainUnit_SelectUnit(FirstCard());
    Tap("Canvas_Relief_Top/anchor_buttonSets/anim_buttonSets/BUTTON_decision/BUTTON_DECIDE");
    WaitForEditorGone();
    EXPECT_TRUE(Player().ReliefSupportData().IsEmpty());
}

TEST_F(ReliefTest, AJumpAsksOnlyAfterAChangeAndItsLeftButtonCancels)
{
    // Empty means that the callback has not run, which a plain bool could not tell from an answer
    // of false.
    std::optional<bool> jumped;
    Editor()->SetMainUnit_SelectUnit(FirstCard());
    Editor()->JumpCheck([&jumped](bool answer) { jumped = answer; });
    EXPECT_EQ(Editor()->Step(), EStep::ChangeHierarchy_Main) << "no other request meanwhile";
    Expect(QuestionText, "保存されません");
    Tap("Button_No");
    WaitForRequests();
    EXPECT_FALSE(jumped.has_value());

    Editor()->SetMainUnit_SelectUnit(0);
    // With the unit back at 0 there is nothing to lose: the callback runs within the call itself,
    // and the editor goes straight to its end.
    Editor()->JumpCheck([&jumped](bool answer) { jumped = answer; });
    EXPECT_EQ(jumped, true);
    EXPECT_EQ(Editor()->Step(), EStep::EndMenu);
}

TEST_F(ReliefTest, APickerIsLoadedOnceAVisitAndRequestsOutsideTheWaitingStepAreIgnored)
{
    // The count already includes what the editor loaded while opening, so only the difference is
    // checked: two visits to the amulet picker add 1, not 2.
    const int loadedAtStart = Editor()->LoadCount();
    Open(EPartyMenuHierarchy::EquipAmuletSelect);
    Editor()->RequestBackHierarchy();
    WaitForRequests();
    Open(EPartyMenuHierarchy::EquipAmuletSelect);
    EXPECT_EQ(Editor()->LoadCount(), loadedAtStart + 1);

    Editor()->RequestBackHierarchy();
    // Sent while the back request is still being carried out, so it has to be dropped and not
    // queued.
    Editor()->RequestChangeHierarchy(EPartyMenuHierarchy::ReliefSelect);
    EXPECT_EQ(Editor()->Step(), EStep::BackHierarchy_Ready) << "the second request came outside RequestWait";
    Editor()->RequestChangeHierarchy(EPartyMenuHierarchy::None);
    WaitForRequests();
    // Only the back request took effect. Had the request for the unit choice been kept, that
    // screen would be showing in place of the top one.
    EXPECT_TRUE(Editor()->NowScene().As<MenuReliefTop>());
}

// The tutorial over the unit choice holds the list still; the screen stays loaded, so once the tutorial is over the
// list must scroll again.
TEST_F(ReliefTest, TheUnitListScrollsAgainOnceItsTutorialEnds)
{
    TutorialTable table;
    // The single entry is tied to the trigger that the unit choice raises, and the table must be
    // in use before that screen opens.
    table.singleList = {{.sceneTrigger = SceneTrigger::MEMBER_SELECT, .scriptName = "ADV_MAIN_00_01", .notEnd = true}};
    TutorialManager::Instance()->UseTable(table);
    Open(EPartyMenuHierarchy::ReliefSelect);
    const Ref<MenuReliefSelect> select = Editor()->NowScene().As<MenuReliefSelect>();
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->Page().View()->IsVertical());
    TutorialManager::Instance()->CloseScene();
    WaitUntil("the list to scroll again", [&select] { return select->Page().View()->IsVertical(); });
}

// The collection keeps a record of every card, owned or not: only the owned ones can be lent, and the count says how
// many the player has.
TEST_F(ReliefTest, TheUnitListsHoldOnlyTheOwnedCards)
{
    const auto& all = Player().UnitCardSack().DataList();
    const auto owned = std::ranges::count_if(all, [](const auto& card) { return card->isHaveCard(); });
    // If the player owned every card, a list that forgot to filter would pass the checks below.
    ASSERT_LT(owned, static_cast<long>(all.size())) << "the sample player lacks some cards";
    const auto expectOwnedOnly = [owned](const UnitCardPage& page) {
        // The number alone is not enough: an unowned card could stand in the place of an owned
        // one, so each record is looked at as well.
        EXPECT_EQ(static_cast<long>(page.Shown().size()), owned);
        EXPECT_TRUE(std::ranges::all_of(page.Shown(), [](const auto& card) { return card->isHaveCard(); }));
    };
    Open(EPartyMenuHierarchy::ReliefSelect);
    const Ref<MenuReliefSelect> select = Editor()->NowScene().As<MenuReliefSelect>();
    ASSERT_TRUE(select);
    expectOwnedOnly(select->Page());
    Expect("ValueObj_WithImage_Owned/leftValue", std::to_string(owned));
    // Both sides of the counter give the number of owned cards, not the size of the collection.
    Expect("ValueObj_WithImage_Owned/rightValue", std::to_string(owned));

    Editor()->RequestBackHierarchy();
    // The way back has to be finished first, as a change requested outside the waiting step would
    // be ignored.
    WaitForRequests();
    Open(EPartyMenuHierarchy::EquipUnitSelect);
    const Ref<MenuReliefEquipUnitSelect> auxiliary = Editor()->NowScene().As<MenuReliefEquipUnitSelect>();
    ASSERT_TRUE(auxiliary);
    expectOwnedOnly(auxiliary->Page());
}

// A sub-screen that cannot be loaded asks the player, and going to the title from there leaves the editor.
TEST_F(ReliefTest, APickerThatFailsToLoadAsksAndGoesToTheTitle)
{
    // This is the editor's own table, taken by reference, so the next request for the sword picker
    // uses the changed scene name. The row must exist, since the search result is used without a
    // check.
    auto& rows = MenuReliefCtrl::HIERARCHY_INFO_LIST();
    const auto sword =
        std::ranges::find(rows, EPartyMenuHierarchy::EquipWeaponSelect, &MenuReliefCtrl::SHierarchyInfo::hierarchy);
    sword->sceneName = "Relief_equip_Missing";
    // Open is not used here: with the scene missing, the editor does not return to its waiting
    // step, and the dialog has to be answered first.
    Editor()->RequestChangeHierarchy(EPartyMenuHierarchy::EquipWeaponSelect);
    Tap("Button_ReturnTitle");
    WaitUntil("the editor to end", [] { return !Editor() && Root().IsRequestReturnTitle(); });
}

// Swords the lent unit cannot hold are greyed; without a lent unit none is. Closing clears every sword's new mark.
TEST_F(ReliefTest, TheSwordPickerGreysWhatTheLentUnitCannotHoldAndClearsTheNewMarks)
{
    const auto& swords = Player().WeaponSack().DataList();
    const auto card = Player().UnitCardSack().DataList().front();
    // Joins the picker's two steps for one sword: the first works out the result of equipping it,
    // the second says whether that result allows it to be chosen. Both are static, so no picker
    // has to be open.
    const auto isRefused = [](const std::shared_ptr<UserWeaponData>& sword) {
        return !MenuReliefEquipWeaponSelect::_isPossibleSelect(
            MenuReliefEquipWeaponSelect::CheckOrganizeResultEquipWeapon(0, sword));
    };
    EXPECT_TRUE(std::ranges::none_of(swords, isRefused));
    Editor()->SetMainUnit_SelectUnit(card->UserCardID());
    // Each sword is compared with the card's own rule, so a sword greyed without cause fails just
    // as one wrongly left open.
    for (const auto& sword : swords)
        EXPECT_EQ(isRefused(sword), !card->IsPossibleEquipWeapon(sword)) << sword->UserWeaponID();
    // Were every sword allowed, the loop above would never have seen a refusal.
    ASSERT_TRUE(std::ranges::any_of(swords, isRefused)) << "the sample has swords of other characters";

    // One mark is set by hand, so that the last check cannot hold merely because no sword was new.
    GameManager::AddNewItem(swords.front()->UserWeaponID());
    Open(EPartyMenuHierarchy::EquipWeaponSelect);
    Editor()->RequestBackHierarchy();
    WaitForRequests();
    EXPECT_TRUE(
        std::ranges::none_of(swords, [](const auto& sword) { return GameManager::IsNewItem(sword->UserWeaponID()); }));
}

// The amulet picker's decide: nothing chosen keeps the copy, another amulet is set, and the one equipped when the
// picker opened, chosen again, is taken off. A second press on the chosen one clears the choice.
TEST_F(ReliefTest, AnAmuletPickerDecideSetsKeepsOrTakesOff)
{
    const auto& amulets = Player().AmuletSack().DataList();
    ASSERT_GE(amulets.size(), 2U);
    const int first = amulets[0]->UserAmuletID();
    const int second = amulets[1]->UserAmuletID();
    // One visit to the picker: opens it, makes the given presses, decides, waits and returns the
    // amulet id in the editor's copy. That id carries over to the next visit, so the expectations
    // below depend on their order: 0 at first, then first is set, then first is taken off and 0
    // remains.
    const auto decide = [this](std::function<void(MenuReliefEquipSelectBase&)> choose) {
        Open(EPartyMenuHierarchy::EquipAmuletSelect);
        auto picker = Editor()->NowScene().As<MenuReliefEquipSelectBase>();
        choose(*picker);
        picker->_pushDecideButton();
        WaitForRequests();
        return Editor()->ReliefChangeData().UserAmuletID();
    };
    EXPECT_EQ(decide([](auto&) {}), 0);
    EXPECT_EQ(decide([first](auto& picker) { picker._pushItem(first); }), first);
    EXPECT_EQ(decide([first, second](auto& picker) {
                  picker._pushItem(second);
                  picker._pushItem(second);
                  EXPECT_EQ(picker.SelectedID(), 0);
                  // By now the two presses on second have cancelled out. This amulet was equipped
                  // when the visit began, so deciding on it removes it.
                  picker._pushItem(first);
              }),
              0)
        << "the equipped amulet chosen again comes off";
}

} // namespace
} // namespace VQX::Menu
