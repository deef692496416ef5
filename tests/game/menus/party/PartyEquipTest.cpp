/*
 * Drives the party menu's equipment, formation and support screens in a running game and checks
 * what each choice does to the preset being edited. The base fixture opens the menu, has the whole
 * party organised and stops at the battle-unit screen of slot 0; the fixtures derived from it go
 * back to the top level before opening their own screen. Tests push items and buttons through the
 * screen objects, answer questions by tapping the dialog, and read the outcome from the
 * controller's working preset. Moving between levels takes time, so a change of level is followed
 * by a wait.
 */
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/party/MenuPartyAutoOrganization.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/MenuPartyEquipSelect.h"
#include "game/menus/party/MenuPartyFormationSelect.h"
#include "game/menus/party/MenuPartySupport.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using Menu::MenuPartyCtrl;
using EPartyMenuHierarchy = MenuPartyCtrl::EPartyMenuHierarchy;

// The static accessors below go through the live controller on each call, so they give the state
// after the last push, not a copy from SetUp. They need the party menu to be open.
class PartyEquipTest : public MenuTest {
protected:
    // A whole party, whose slot 0 is edited from its battle-unit screen.
    void SetUp() override
    {
        MenuTest::SetUp();
        OpenMenu(EMenuType::Member);
        OpenMenu(EMenuType::Party, {Menu::SMenuPartySettings::Initial()});
        WaitUntil("the party top", [] { return Party() && Party()->IsIdle(); });
        // Organising runs before the slot screen opens and without any narrowing bits. The tests
        // rely on its result: swords and an amulet in other slots are what the pickers then try to
        // take away.
        Menu::MenuPartyAutoOrganization::SetParty_Auto(Preset(), {0, 0, 0}, Party()->PatryMenuSettings());
        Party()->RequestChangeHierarchy_BattleUnit(0);
        WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    }

    // Both conditions are needed: the level has to be the wanted one and the controller has to
    // have come to rest, so a push made after this wait does not fall into a transition.
    void WaitForLevel(EPartyMenuHierarchy level)
    {
        WaitUntil("the party level", [level] { return Party()->IsIdle() && Party()->NowHierarchy() == level; });
    }

    // Returns the picker component on the first active object of that canvas. The search comes
    // after the wait because it only finds active objects; front() needs at least one match.
    template <class Picker>
    Ref<Picker> OpenPicker(EPartyMenuHierarchy level, const char* canvas)
    {
        Party()->RequestChangeHierarchy(level);
        WaitForLevel(level);
        return Journey::FindActive(canvas).front()->template GetComponent<Picker>();
    }

    static Ref<MenuPartyCtrl> Party() { return MenuPartyCtrl::Instance(); }
    // Asked of the controller each time, so a test that keeps nothing sees edits, undone changes
    // and swaps as soon as they happen.
    static std::shared_ptr<UserPartyData> Preset() { return Party()->SettingTargetPartyData_Actual(); }
    static std::shared_ptr<UserPartyUnitData> Slot(int index) { return Preset()->GetUnitData(index); }

    // The rows bound now: each sword with whether its row takes a push.
    static std::map<int, bool> SwordRows()
    {
        // Keyed by the sword's user ID, so a test can look up one sword whatever row it sits in.
        // Inactive rows and rows without weapon data are passed over, which means a sword missing
        // from the map is merely not in view.
        std::map<int, bool> rows;
        for (const auto& content : Journey::FindActive("Canvas_Formation_equip_Okatana/" + std::string(ListContent))) {
            for (const auto& row : content->Children()) {
                const auto item = row->GetComponent<UIWeaponListItem2>();
                if (row->IsActiveSelf() && item && item->WeaponData())
                    rows[item->WeaponData()->UserWeaponID()] = item->Button()->IsPushEnable();
            }
        }
        return rows;
    }

    // The path below the canvas is the same for the sword list and the auxiliary-unit list, so
    // each caller puts its own canvas name in front.
    static constexpr const char* ListContent = "anchor_main/anim_main/GroupSet_list/Scroll View/Viewport/Content";
};

TEST_F(PartyEquipTest, ASwordFromAnotherSlotMovesAfterTheQuestionNamingItsUnit)
{
    const auto picker = OpenPicker<Menu::MenuPartyEquipWeaponSelect>(EPartyMenuHierarchy::EquipWeaponSelect,
                                                                     "Canvas_Formation_equip_Okatana");
    // Read once, before anything is pushed, so the checks below speak of the list as it opened.
    const std::map<int, bool> rows = SwordRows();
    // The first other slot whose sword is in view.
    int holder = 1;
    // The bound is tested before the slot is read, so the search never asks for a slot past the
    // end. If slots 1 and 2 hold swords outside the bound rows and slot 3 holds one inside, holder
    // ends at 3; with no match it ends at UnitFrameNum and the assertion below stops the test.
    while (holder < Preset()->UnitFrameNum() && !rows.contains(Slot(holder)->UserWeaponID()))
        ++holder;
    ASSERT_LT(holder, Preset()->UnitFrameNum());
    // Copied before the move, because the holder's slot no longer has the sword afterwards.
    const int taken = Slot(holder)->UserWeaponID();
    // A sword in use elsewhere stays choosable, and so does the one slot 0 already holds: the
    // first leads to the question, the second to taking it off.
    EXPECT_TRUE(rows.at(taken));
    EXPECT_TRUE(rows.at(Slot(0)->UserWeaponID()));
    const auto& unit = Slot(0)->readUserUnitCardData;
    // Whether a row takes a push depends on slot 0's unit alone. Her own answer for each sword has
    // to agree with the row, for refused swords as well as accepted ones; the ID names the row
    // that differs.
    for (const auto& [id, isTouchable] : rows)
        EXPECT_EQ(isTouchable, unit->IsPossibleEquipWeapon(GameManager::GetUserData().GetUserData_Weapon_ByID(id)))
            << id;

    // Picking alone changes nothing yet. Deciding finds the sword on another unit and asks first,
    // with that unit's card name in the text.
    picker->_pushItem(taken);
    picker->_pushDecideButton();
    Expect("Text_Dialog_Text_000", Slot(holder)->readUserUnitCardData->CardName_FromMaster() + "が装備しています");
    Tap("Button_No");
    // No leaves the sword with its holder and the picker open.
    EXPECT_EQ(Slot(holder)->UserWeaponID(), taken);
    EXPECT_EQ(Party()->NowHierarchy(), EPartyMenuHierarchy::EquipWeaponSelect);

    // Decide is pushed again without a new pick, so the choice has to have outlived the refused
    // question.
    picker->_pushDecideButton();
    Tap("Button_Yes");
    WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    // The sword moves and is not exchanged: slot 0 gets it and the holder is left with none, even
    // though slot 0 had a sword of its own.
    EXPECT_EQ(Slot(0)->UserWeaponID(), taken);
    EXPECT_TRUE(Slot(holder)->IsEmptyEquipWeapon());
    // The shown power has to follow both slots, so it is compared with a fresh calculation over
    // the whole preset.
    Expect("Text_power", std::to_string(Preset()->CalcCombatPower()));
}

// The held sword chosen again is taken off; back drops whatever was chosen.
TEST_F(PartyEquipTest, TheHeldSwordChosenAgainComesOffAndBackKeepsNothing)
{
    const int held = Slot(0)->UserWeaponID();
    auto picker = OpenPicker<Menu::MenuPartyEquipWeaponSelect>(EPartyMenuHierarchy::EquipWeaponSelect,
                                                               "Canvas_Formation_equip_Okatana");
    // Pushing the held sword would take it off on decide; leaving by the back button instead must
    // not touch the slot.
    picker->_pushItem(held);
    Tap("Button_Back");
    WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    EXPECT_EQ(Slot(0)->UserWeaponID(), held);

    picker = OpenPicker<Menu::MenuPartyEquipWeaponSelect>(EPartyMenuHierarchy::EquipWeaponSelect,
                                                          "Canvas_Formation_equip_Okatana");
    // The reopened picker starts with no selection, 0, so the push dropped by going back cannot
    // turn the next push of the same sword into something else.
    EXPECT_EQ(picker->SelectedID(), 0);
    picker->_pushItem(held);
    // No question comes on this way, since no other unit loses anything; the level changes
    // straight after the decide.
    picker->_pushDecideButton();
    WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    EXPECT_TRUE(Slot(0)->IsEmptyEquipWeapon());
}

// Same rule as for swords, with slot 1 as the holder. The list is not searched for a bound row
// here, because the push goes to the picker by ID.
TEST_F(PartyEquipTest, AnAmuletFromAnotherSlotMovesOnYes)
{
    const int taken = Slot(1)->UserAmuletID();
    // Organising has to have given slot 1 an amulet; with none there would be nothing to move and
    // the later checks would mean nothing.
    ASSERT_GT(taken, 0);
    const auto picker = OpenPicker<Menu::MenuPartyEquipAmuletSelect>(EPartyMenuHierarchy::EquipAmuletSelect,
                                                                     "Canvas_Formation_equip_Gohu");
    picker->_pushItem(taken);
    picker->_pushDecideButton();
    Expect("Text_Dialog_Text_000", Slot(1)->readUserUnitCardData->CardName_FromMaster() + "が装備しています");
    Tap("Button_Yes");
    WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    EXPECT_EQ(Slot(0)->UserAmuletID(), taken);
    // The giving slot ends empty, so one amulet is never worn in two slots.
    EXPECT_TRUE(Slot(1)->IsEmptyEquipAmulet());
}

// Main units, other slots' auxiliary units and cards the player does not own cannot be tapped; the held one can.
TEST_F(PartyEquipTest, TheAuxiliaryListLocksWhatTheSlotMayNotTake)
{
    // Reads touchability from the screen itself: an icon counts as choosable when the journey
    // finds no reason against touching its row, whereas the sword test asks the button.
    const auto picker =
        OpenPicker<Menu::MenuPartyEquipUnitSelect>(EPartyMenuHierarchy::EquipUnitSelect, "Canvas_Formation_equip_Hojo");
    std::map<int, bool> icons;
    for (const auto& content : Journey::FindActive("Canvas_Formation_equip_Hojo/" + std::string(ListContent))) {
        for (const auto& row : content->Children()) {
            const auto icon = row->GetComponent<UIUnitIcon2>();
            if (row->IsActiveSelf() && icon && icon->UnitCardData())
                icons[icon->UnitCardData()->UserCardID()] = Journey::WhyNotTouchable(*row).empty();
        }
    }
    // The checks below skip cards that are not in the bound rows, so an empty map would let them
    // pass without checking anything.
    ASSERT_FALSE(icons.empty());
    const int held = Slot(0)->UserAppendUnitCardID();
    if (icons.contains(held))
        EXPECT_TRUE(icons.at(held));
    // Main units are locked for all slots, slot 0 included, because a unit cannot be her own
    // auxiliary. Auxiliary units are locked only for the other slots: at slot 0 just the main unit
    // is checked, at slot 2 both are.
    for (int slot = 0; slot < Preset()->UnitFrameNum(); ++slot) {
        if (icons.contains(Slot(slot)->UserUnitCardID()))
            EXPECT_FALSE(icons.at(Slot(slot)->UserUnitCardID())) << slot;
        if (slot != 0 && icons.contains(Slot(slot)->UserAppendUnitCardID()))
            EXPECT_FALSE(icons.at(Slot(slot)->UserAppendUnitCardID())) << slot;
    }
    // The sack also lists cards the player lacks; those that have a row must not answer a tap.
    for (const auto& card : GameManager::GetUserData().UnitCardSack().DataList()) {
        if (!card->isHaveCard() && icons.contains(card->UserCardID()))
            EXPECT_FALSE(icons.at(card->UserCardID())) << card->UserCardID();
    }
    // Choosing the held auxiliary unit and deciding takes her off, as with the sword.
    picker->_pushItem(held);
    picker->_pushDecideButton();
    WaitForLevel(EPartyMenuHierarchy::BattleUnit);
    EXPECT_TRUE(Slot(0)->IsEmptyEquipUnit());
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

// Inherits the organised party, so swaps and line changes have filled slots to work on.
class PartyFormationTest : public PartyEquipTest {
protected:
    // SetUp stops at the battle-unit level, so the top is requested first; later calls in a test
    // find the party there already.
    Ref<Menu::MenuPartyFormationSelect> OpenFormations()
    {
        Party()->RequestChangeHierarchy(EPartyMenuHierarchy::Top);
        WaitForLevel(EPartyMenuHierarchy::Top);
        return OpenPicker<Menu::MenuPartyFormationSelect>(EPartyMenuHierarchy::FormationSelect,
                                                          "Canvas_Formation_formationSelect");
    }
};

TEST_F(PartyFormationTest, BackWithoutAChangeReturnsAtOnceAndWithOneAsks)
{
    auto screen = OpenFormations();
    // Nothing was changed, so the top is reached without a question. A dialog here would hold the
    // screen and the wait would not be met.
    screen->BackWithCheck();
    WaitForLevel(EPartyMenuHierarchy::Top);

    screen = OpenFormations();
    // Taken by value before the push, to compare with later. The change shows in the preset at
    // once, before any decide.
    const GameDefine::ELine line = Slot(0)->Line();
    screen->_pushChangeLineButton(0);
    EXPECT_NE(Slot(0)->Line(), line);
    screen->BackWithCheck();
    Expect("Text_Dialog_Text_000", "陣形と隊列の変更を捨てて戻りますか");
    Tap("Button_No");
    // No keeps both the screen and the pending change, so the second back has to ask again. Yes
    // then puts the old line back.
    EXPECT_NE(Slot(0)->Line(), line);
    screen->BackWithCheck();
    Tap("Button_Yes");
    WaitForLevel(EPartyMenuHierarchy::Top);
    EXPECT_EQ(Slot(0)->Line(), line);
}

// The menu root leaves while the preset copy or list window is up (a back pressed as it opened): the window goes
// first, with the screen that waits for its answer.
TEST_F(PartyFormationTest, LeavingWithAPresetWindowUpTakesItAlong)
{
    // Each pass opens the party anew because the one before it ended in the member menu.
    for (const char* button : {"Button_Copy", "Button_List"}) {
        OpenMenu(EMenuType::Party, {Menu::SMenuPartySettings::Initial()});
        WaitForLevel(EPartyMenuHierarchy::Top);
        Tap(button);
        // The window has to be up before the root is told to leave; otherwise the case of a
        // waiting window would not be met. It gets no answer in this test.
        Wait("Item_4");
        Root().RequestChangeMenu(EMenuType::Member, false);
        WaitForMenu(EMenuType::Member);
    }
}

// A swap moves whole slots; a formation the player does not have clears the preset's; decide keeps it all.
TEST_F(PartyFormationTest, SwapsAndFormationsAreKeptOnDecide)
{
    const auto screen = OpenFormations();
    // Remembered before the swap. With A in slot 1 and B in slot 2, the button at 1 exchanges the
    // two: slot 1 holds B, slot 2 holds A together with A's sword.
    const int first = Slot(1)->UserUnitCardID();
    const int firstSword = Slot(1)->UserWeaponID();
    const int second = Slot(2)->UserUnitCardID();
    screen->_exchangeButton(1);
    EXPECT_EQ(Slot(1)->UserUnitCardID(), second);
    EXPECT_EQ(Slot(2)->UserUnitCardID(), first);
    EXPECT_EQ(Slot(2)->UserWeaponID(), firstSword);
    // The button at 3 must leave slot 2 alone, so A is still there afterwards.
    screen->_exchangeButton(3);
    EXPECT_EQ(Slot(2)->UserUnitCardID(), first);

    const auto formation = GameManager::GetUserData().GetUserData_Formation_ByIndex(0);
    // The formation goes into the preset on the push, and the name and power on the screen follow
    // it before anything is decided.
    screen->_pushItem(formation->UserFormationID());
    EXPECT_EQ(Preset()->UserFormationID(), formation->UserFormationID());
    Expect("Text_formationName", formation->FormationName_FromMaster());
    Expect("Text_power", std::to_string(Preset()->CalcCombatPower()));
    Tap("BUTTON_DECIDE");
    WaitForLevel(EPartyMenuHierarchy::Top);
    // Read again after the decide, to show that returning to the top dropped neither the formation
    // nor the swap.
    EXPECT_EQ(Preset()->UserFormationID(), formation->UserFormationID());
    EXPECT_EQ(Slot(1)->UserUnitCardID(), second);

    const auto again = OpenFormations();
    // An ID that matches no formation does not keep the earlier choice: the preset ends without
    // one and the name turns into a dash.
    again->_pushItem(999999);
    EXPECT_TRUE(Preset()->IsFormationEmpty());
    Expect("Text_formationName", "-");
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

class PartySupportTest : public PartyEquipTest {
protected:
    // The way leads over the top level, since SetUp left the party at the battle-unit screen.
    Ref<Menu::MenuPartySupport> OpenSupports()
    {
        Party()->RequestChangeHierarchy(EPartyMenuHierarchy::Top, false, true);
        WaitForLevel(EPartyMenuHierarchy::Top);
        return OpenPicker<Menu::MenuPartySupport>(EPartyMenuHierarchy::Support, "Canvas_Formation_support");
    }

    // Cards of different masters that no slot holds yet.
    static std::vector<std::shared_ptr<UserSupportCardData>> FreeCards(int count)
    {
        // Returns at most count cards, and fewer when the sack has no more that fit, so callers
        // needing an exact number check the size. The masters already in the deck are put into the
        // set first, which keeps cards of the same master out.
        std::vector<std::shared_ptr<UserSupportCardData>> cards;
        std::set<std::string> masters;
        for (int slot = 0; slot < Preset()->SupportFrameNum(); ++slot)
            if (const auto held = Preset()->GetSupportData(slot); held && held->readUserSupportCardData)
                masters.insert(std::string(held->readUserSupportCardData->MasterCardID()));
        for (const auto& card : GameManager::GetUserData().SupCardSack().DataList()) {
            // The insertion stands last on purpose: it both tests and records the master, so a
            // card that fails an earlier condition does not use up its master for a later one.
            // When a master is already in the set, second is false and the card is skipped.
            if (std::ssize(cards) < count && card->isHaveCard() && !card->IsMaterialCard_FromMaster() &&
                Preset()->CheckOrganizeResultSupport(card) == UserPartyData::ESuppportOrganizeResult::Success &&
                masters.insert(std::string(card->MasterCardID())).second)
                cards.push_back(card);
        }
        return cards;
    }

    // One entry for each slot in slot order, 0 for an empty one, so a comparison covers places as
    // well as cards.
    static std::vector<int> DeckIDs()
    {
        std::vector<int> ids;
        for (int slot = 0; slot < Preset()->SupportFrameNum(); ++slot)
            ids.push_back(Preset()->GetSupportData(slot)->UserCardID());
        return ids;
    }
};

TEST_F(PartySupportTest, SlotsFilledApartEndAtTheFrontInTheirOrderAndASameMasterIsRefused)
{
    const auto screen = OpenSupports();
    // The reset comes before FreeCards, which judges cards against the deck as it stands; on the
    // full deck from SetUp it would look for cards beside those already placed.
    screen->PushReset();
    const auto cards = FreeCards(3);
    ASSERT_EQ(cards.size(), 3U);
    // Gaps before, between and after the chosen slots show whether the order is kept when they
    // close.
    const int slots[] = {1, 4, 6};
    for (int index = 0; index < 3; ++index) {
        screen->PushSlot(slots[index]);
        screen->PushListCard(cards[index]->UserCardID());
        screen->PushReplace();
        // Placing a card lets go of the list's choice, so the next round starts from none.
        EXPECT_EQ(screen->SelectListSupUserID(), 0);
    }
    // While editing, a card stays where it was put; the gaps close only on decide.
    EXPECT_EQ(Preset()->GetSupportData(4)->UserCardID(), cards[1]->UserCardID());

    // A second card of a master already in the deck is not placed, and nothing is said.
    for (const auto& card : GameManager::GetUserData().SupCardSack().DataList()) {
        // Looks for another copy of the first card's master. If the player has no such copy, the
        // loop ends without a check.
        if (card->MasterCardID() == cards[0]->MasterCardID() && card->UserCardID() != cards[0]->UserCardID()) {
            screen->PushSlot(0);
            screen->PushListCard(card->UserCardID());
            screen->PushReplace();
            // Slot 0 was empty and stays so, which shows the refusal took effect.
            EXPECT_EQ(Preset()->GetSupportData(0)->UserCardID(), 0);
            break;
        }
    }

    screen->PushDecide();
    WaitForLevel(EPartyMenuHierarchy::Top);
    // The cards from slots 1, 4 and 6 now stand in 0, 1 and 2 in the same order, followed by five
    // empty slots.
    const std::vector<int> expected = {
        cards[0]->UserCardID(), cards[1]->UserCardID(), cards[2]->UserCardID(), 0, 0, 0, 0, 0};
    EXPECT_EQ(DeckIDs(), expected);
}

// Only a row whose card can go into the deck takes a tap; the others are greyed, the player's unowned placeholders
// among them, and a card placed in the deck turns grey at once. Choosing a card greys nothing.
TEST_F(PartySupportTest, OnlyRowsTheDeckTakesAreChoosableAndTheOthersAreGreyed)
{
    const auto screen = OpenSupports();
    screen->PushReset();
    screen->PushSlot(0);
    // Reads the rows afresh on each call, as placing a card changes their state. The button's
    // label is parsed as the card's user ID, and along the way each row is checked to be grey
    // exactly when it cannot be pushed.
    const auto rowsBound = [&] {
        std::map<int, bool> bound;
        for (const Ref<UISupIcon2>& icon : screen->Page().Rows()) {
            if (icon && icon->GetGameObject()->IsActiveSelf()) {
                const Ref<ButtonController> button = icon->Button();
                EXPECT_EQ(button->IsPushEnable(), !button->IsSurfaceDisable());
                bound[std::stoi(button->Label())] = button->IsPushEnable();
            }
        }
        return bound;
    };
    int unowned = 0;
    int choosable = 0;
    for (const auto& [id, isChoosable] : rowsBound()) {
        const auto card = GameManager::GetUserData().SupCardSack().GetDataByID(id);
        ASSERT_TRUE(card);
        // Worked out from the card and the deck, apart from the screen, so that the row's state is
        // compared with the rule and not with itself.
        const bool fits = card->isHaveCard() &&
                          Preset()->CheckOrganizeResultSupport(card) == UserPartyData::ESuppportOrganizeResult::Success;
        EXPECT_EQ(isChoosable, fits) << id;
        unowned += card->isHaveCard() ? 0 : 1;
        choosable += isChoosable ? 1 : 0;
    }
    // Both kinds have to be among the bound rows: without an unowned card or a second choosable
    // one, the loop above would prove only half the rule.
    ASSERT_GT(unowned, 0);
    ASSERT_GT(choosable, 1);

    const auto card = FreeCards(1).front();
    screen->PushListCard(card->UserCardID());
    // The chosen card stays tappable, to be let go again.
    if (const auto chosen = rowsBound(); chosen.contains(card->UserCardID()))
        EXPECT_TRUE(chosen.at(card->UserCardID()));
    screen->PushReplace();
    ASSERT_EQ(Preset()->GetSupportData(0)->UserCardID(), card->UserCardID());
    // The same card no longer fits once it is in the deck, so its row has to be locked now. It is
    // checked only if it is still among the bound rows.
    const auto after = rowsBound();
    if (after.contains(card->UserCardID()))
        EXPECT_FALSE(after.at(card->UserCardID()));
}

TEST_F(PartySupportTest, BackAfterAChangeAsksAndYesDropsIt)
{
    // Taken before the screen opens, as the state that Yes has to bring back.
    const std::vector<int> before = DeckIDs();
    auto screen = OpenSupports();
    screen->BackWithCheck();
    WaitForLevel(EPartyMenuHierarchy::Top);

    screen = OpenSupports();
    // Emptying the deck counts as a change. It shows in the preset at once, all eight slots at 0,
    // and so leads to the question on the way back.
    screen->PushReset();
    EXPECT_EQ(DeckIDs(), std::vector<int>(8, 0));
    screen->BackWithCheck();
    Expect("Text_Dialog_Text_000", "サポートの変更を捨てて戻りますか");
    Tap("Button_No");
    EXPECT_EQ(Party()->NowHierarchy(), EPartyMenuHierarchy::Support);
    screen->BackWithCheck();
    Tap("Button_Yes");
    WaitForLevel(EPartyMenuHierarchy::Top);
    // Yes restores the whole deck, each card in its old slot.
    EXPECT_EQ(DeckIDs(), before);
}

} // namespace
} // namespace VQX::Testing
