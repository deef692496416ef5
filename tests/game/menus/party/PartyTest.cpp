/*
 * Tests the party menu from opening to sortie: automatic organising, the working copy and its
 * questions, the main-unit list, the battle-unit screen, and the requests sent to a game server.
 * Edits go into the controller's own copy of the presets and reach the player's only on a decide,
 * so tests compare the two sides before and after leaving. The tower tests pass in settings built
 * from wire records, and the last fixture starts a server whose received calls and replies the
 * tests inspect and control.
 */
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/menus/party/MenuPartyAutoOrganization.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/PageStrength.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

using Menu::MenuPartyAutoOrganization;
using Menu::MenuPartyCtrl;
using Menu::SMenuPartySettings;

// Organise takes three words of narrowing bits: the rarity bit goes into the first and the support
// bit into the third. A word of 0 narrows nothing.
constexpr int RarityFourOnly = MenuPartyAutoOrganization::NARROWING_BIT_RARITY_4;
constexpr int KeepSupports = MenuPartyAutoOrganization::NARROWING_BIT_SUPPORT;

class PartyTest : public MenuTest {
protected:
    // From the member hub, to which the party menu returns.
    void OpenParty(SMenuPartySettings settings = SMenuPartySettings::Initial())
    {
        OpenMenu(EMenuType::Member);
        OpenMenu(EMenuType::Party, {settings});
        WaitUntil("the party top", [] { return Party() && Party()->IsIdle(); });
    }

    // Null while no party menu is open, which is why the waits after opening test it before asking
    // whether it is idle.
    static Ref<MenuPartyCtrl> Party() { return MenuPartyCtrl::Instance(); }
    static UserData& Player() { return GameManager::GetUserData(); }
    // The working copy of the preset now selected in the menu, so it is another object after the
    // index changes.
    static std::shared_ptr<UserPartyData> Preset() { return Party()->SettingTargetPartyData_Actual(); }

    // One ID for each slot in slot order, with 0 where no unit stands, so that gaps show up in
    // comparisons.
    static std::vector<int> MainUnits(const UserPartyData& party)
    {
        std::vector<int> ids;
        for (const auto& slot : party.GetUnitDatas())
            ids.push_back(slot->UserUnitCardID());
        return ids;
    }

    // The main-unit list of that slot, as it shows: each card with whether a tap reaches her.
    std::map<int, bool> OpenMainUnitSelect(int slot)
    {
        Party()->RequestChangeHierarchy_MainUnitSelect(slot);
        WaitUntil("the main-unit list", [] {
            return Party()->IsIdle() && Party()->NowHierarchy() == MenuPartyCtrl::EPartyMenuHierarchy::MainUnitSelect;
        });
        std::map<int, bool> choosable;
        // Finds the first row by its path and then walks its parent's children, which yields the
        // whole list from one match.
        for (const auto& item : Journey::FindActive(
                 "Canvas_Formation_unitSelect/anchor_main/anim_main/GroupSet_list/Scroll View/Viewport/Content/0")) {
            for (const auto& row : item->Parent()->Children()) {
                const auto icon = row->GetComponent<UIUnitIcon2>();
                if (row->IsActiveSelf() && icon && icon->UnitCardData())
                    choosable[icon->UnitCardData()->UserCardID()] = Journey::WhyNotTouchable(*row).empty();
            }
        }
        return choosable;
    }

    // Works on the preset directly and is done on return, so tests read the result without
    // waiting. The menu's settings go along because the tower's use limits also count in the
    // choice.
    void Organise(MenuPartyAutoOrganization::BitFlags words)
    {
        MenuPartyAutoOrganization::SetParty_Auto(Preset(), words, Party()->PatryMenuSettings());
    }
};

// The party's top comes in from nothing once the screen has faded in, and never goes out of sight on its way in: its
// entrance's trigger took effect a frame late, and that frame drew the whole page at rest before it vanished.
TEST_F(PartyTest, TheTopComesIntoSightOnlyWithItsEntrance)
{
    OpenMenu(EMenuType::Member);
    // The hub is given a second to settle before the tap, so that what is watched is the party's
    // entrance.
    Sleep(1);
    EXPECT_TRUE(Testing::ComesIntoSightSteadily(*this, "tap Button_Formation", "Canvas_Formation_top"));
}

TEST_F(PartyTest, RarityFourOnlyFillsThreeSlotsByCombatPowerAndLeavesTheSupportsWithOneEvent)
{
    OpenParty();
    int events = 0;
    // The handler counts into a local by reference, so it is unsubscribed before the test ends and
    // the counter goes away.
    const Subscription counting =
        Party()->NowPartySack()->EventPartyParamChange.Subscribe([&events](int, const UserPartyData&) { ++events; });

    Organise({RarityFourOnly, 0, KeepSupports});

    // The player's three cards of rarity 4, the strongest first: 6139, 5143 and 3452.
    EXPECT_THAT(MainUnits(*Preset()), testing::ElementsAre(1010, 1002, 1007, 0));
    // The support bit leaves the supports as they were, here none.
    EXPECT_EQ(Preset()->SupportDataSetNum(), 0);
    // Three slots changed, yet listeners hear of it once, after the organising as a whole.
    EXPECT_EQ(events, 1);
    Expect("Text_power", std::to_string(Preset()->CalcCombatPower()));
    // The label was compared with the same calculation, so a power of 0 on both sides would have
    // passed without this.
    EXPECT_GT(Preset()->CalcCombatPower(), 0);
    Party()->NowPartySack()->EventPartyParamChange.Unsubscribe(counting);
}

// The collections hold a placeholder for every card the player lacks; none of them may join.
TEST_F(PartyTest, OrganisingTakesOnlyOwnedCardsAndFillsEverySlot)
{
    OpenParty();
    Organise({0, 0, 0});

    const UserPartyData& party = *Preset();
    EXPECT_EQ(party.UnitDataNum(), 4);
    EXPECT_EQ(party.SupportDataSetNum(), GameDefine::PARTY_SUPPORT_MAX);
    // A unit and a sword are required in each slot; an auxiliary unit may be missing, but if there
    // is one the player has to own her.
    for (const auto& slot : party.GetUnitDatas()) {
        ASSERT_TRUE(slot->readUserUnitCardData);
        EXPECT_TRUE(slot->readUserUnitCardData->isHaveCard());
        EXPECT_FALSE(slot->IsEmptyEquipWeapon());
        if (slot->readUserAppendUnitCardData)
            EXPECT_TRUE(slot->readUserAppendUnitCardData->isHaveCard());
    }
    for (int index = 0; index < GameDefine::PARTY_SUPPORT_MAX; ++index)
        EXPECT_TRUE(party.GetSupportData(index)->readUserSupportCardData->isHaveCard()) << index;
    // Exactly one leader: organising must neither leave the party without one nor mark a second.
    EXPECT_EQ(std::ranges::count_if(party.GetUnitDatas(), [](const auto& slot) { return slot->IsLeader(); }), 1);
}

// A tower whose units have three uses each, of which `used` took two, on a floor whose run takes `floorUses`.
SMenuPartySettings TowerSettings(int floorUses, const std::string& used)
{
    // The records nest as the server sends them: the floor lies in an area, the area in the event,
    // and the settings name the floor by its master ID.
    ResponseUserTowerFloorData floor;
    floor.tower_floor_detail_master_id = "TOWER_FLOOR_TEST";
    floor.use_times = floorUses;
    ResponseUserTowerAreaData area;
    area.tower_floor_detail_list = {floor};
    ResponseUserTowerEventData event;
    // Three uses less the two taken leave one. With floorUses 1 the card may still go; with 2 she
    // falls short.
    event.tower_event_max_use_times = 3;
    event.tower_layer_list = {area};
    event.user_tower_use_card_list = {{.card_master_id = used, .use_num = 2}};

    SMenuPartySettings settings = SMenuPartySettings::Initial();
    settings.mode = Menu::EMenuPartyMode::Tower;
    settings.towerEventData = std::make_shared<UserTowerEventData>();
    settings.towerEventData->SetData(event);
    settings.towerFloorMasterID = floor.tower_floor_detail_master_id;
    return settings;
}

// The tower counts uses by master ID, so the user card 1010, strongest by combat power, is
// translated here.
std::string StrongestCard()
{
    return GameManager::GetUserData().UnitCardSack().GetDataByID(1010)->MasterCardID();
}

// The strongest card has one use left; a run of two leaves her out.
TEST_F(PartyTest, InTheTowerOnlyUnitsWithTheFloorsUsesLeftAreOrganised)
{
    // The login comes first because StrongestCard reads the player's cards, and it is evaluated as
    // an argument before OpenParty does anything.
    LogIn();
    OpenParty(TowerSettings(2, StrongestCard()));
    Organise({0, 0, KeepSupports});
    // The party is still full: the next strongest cards close the gap, and only 1010 is missing.
    EXPECT_EQ(Preset()->UnitDataNum(), 4);
    EXPECT_THAT(MainUnits(*Preset()), testing::Not(testing::Contains(1010)));
}

TEST_F(PartyTest, ATowerPartyGoesWithEightSupportsAndTheUsesTheFloorTakes)
{
    LogIn();
    // A run here takes one use, just what the strongest card has left, so organising may pick her.
    OpenParty(TowerSettings(1, StrongestCard()));
    Organise({0, 0, 0});
    ASSERT_THAT(MainUnits(*Preset()), testing::Contains(1010));
    // Removing the last support leaves seven of eight, enough to bring up the question about
    // missing supports.
    Preset()->SetSupport_Safe(7, nullptr, true);
    Tap("BUTTON_DECIDE");
    Expect("Text_Dialog_Title", "サポートが足りません");
    Tap("Button_No");

    Organise({0, 0, 0});
    // With eight supports the decide passes the checks and goes on to the start, so parts that are
    // not built are tolerated, but just for this tap and the half second after it.
    SetNotBuiltTolerated(true);
    Tap("BUTTON_DECIDE");
    Sleep(0.5f);
    SetNotBuiltTolerated(false);
    // No dialog title is showing, so neither the supports nor the uses were objected to.
    EXPECT_TRUE(Journey::FindActive("Text_Dialog_Title").empty());
}

// Eight supports and no unit would go off to a battle that the server fights with a party of its own choosing.
TEST_F(PartyTest, ASortieWithNoUnitIsRefusedAndTheScreenStays)
{
    LogIn();
    OpenParty(TowerSettings(1, StrongestCard()));
    Organise({0, 0, 0});
    // Only the units go. The check below confirms the supports still suffice, so the refusal that
    // follows can only be about the missing units.
    Preset()->ClearMainUnit();
    ASSERT_TRUE(Preset()->CheckSupportParty());
    Tap("BUTTON_DECIDE");
    Expect("Text_Dialog_Title", "灯守がいません");
    Tap("Button_No");
    // The dialog has to be gone and the controller at rest before the level is read.
    WaitUntil("the party top", [] { return Party()->IsIdle(); });
    EXPECT_EQ(Party()->NowHierarchy(), MenuPartyCtrl::EPartyMenuHierarchy::Top);
}

TEST_F(PartyTest, ATowerPartyWithAUnitShortOfTheFloorsUsesIsRefused)
{
    LogIn();
    OpenParty(TowerSettings(2, StrongestCard()));
    Organise({0, 0, 0});
    // Organising leaves this card out when a run takes two uses, so she is put into slot 0 by
    // hand; the assertion makes sure she got there before the decide is judged.
    Preset()->SetMainUnit_Safe(0, Player().UnitCardSack().GetDataByID(1010), true);
    ASSERT_EQ(Preset()->GetUnitData(0)->UserUnitCardID(), 1010);
    Tap("BUTTON_DECIDE");
    Expect("Text_Dialog_Title", "出撃できません");
}

TEST_F(PartyTest, OrganisingKeepsTheLinesWithTheSlots)
{
    OpenParty();
    // Set before organising, which replaces the unit but must leave the line alone. Slot 1 was not
    // touched and shows the ordinary front line.
    Preset()->SetUnitLine_Safe(0, GameDefine::ELine::Back);
    Organise({0, 0, 0});
    EXPECT_EQ(Preset()->GetUnitData(0)->Line(), GameDefine::ELine::Back);
    EXPECT_EQ(Preset()->GetUnitData(1)->Line(), GameDefine::ELine::Front);
}

// The working copy is the party menu's own: the player's presets stay as the login seeded them.
TEST_F(PartyTest, EditsStayInTheWorkingCopyUntilTheyAreDropped)
{
    OpenParty();
    // The copy starts equal to the saved presets, so going back at this point would have nothing
    // to ask about.
    EXPECT_TRUE(Party()->CompareWithSaveSack());
    Organise({0, 0, 0});
    EXPECT_FALSE(Party()->CompareWithSaveSack());
    // The player's own selected preset still has no units although the working copy is full.
    EXPECT_EQ(Player().PartySack().GetSelectedData()->UnitDataNum(), 0);

    Tap("Button_Back");
    Expect("Text_Dialog_Text_000", "変更を捨てて戻りますか");
    Tap("Button_No");
    // No keeps the party menu open with its changes, and so the second back asks again.
    EXPECT_EQ(Party()->NowHierarchy(), MenuPartyCtrl::EPartyMenuHierarchy::Top);
    Tap("Button_Back");
    Tap("Button_Yes");
    WaitForMenu(EMenuType::Member);
    EXPECT_EQ(Player().PartySack().GetSelectedData()->UnitDataNum(), 0);
}

// A party decided on is the player's: the member hub's next visit finds it, in the preset she left selected.
TEST_F(PartyTest, ADecidedPartyIsThereWhenTheMenuOpensAgain)
{
    OpenParty();
    // The index is changed before organising, so the units go into the second preset and not the
    // first.
    Party()->SetSettingTargetPartyIndex(1);
    Organise({0, 0, 0});
    // Copied before the decide, because the menu and its working copy are left behind by it.
    const std::vector<int> decided = MainUnits(*Preset());
    Tap("BUTTON_DECIDE");
    WaitForMenu(EMenuType::Member);
    // The decide stores the selected index along with the party, so the next visit opens on the
    // same preset.
    EXPECT_EQ(Player().PartySack().GetSelectedIndex(), 1);
    EXPECT_EQ(MainUnits(*Player().PartySack().GetSelectedData()), decided);

    OpenMenu(EMenuType::Party, {SMenuPartySettings::Initial()});
    WaitUntil("the party top", [] { return Party() && Party()->IsIdle(); });
    EXPECT_EQ(MainUnits(*Preset()), decided);
    EXPECT_TRUE(Party()->CompareWithSaveSack()) << "nothing to drop on the way back";
}

TEST_F(PartyTest, AJumpWithChangesAsksAndDropsThemOnYes)
{
    OpenParty();
    Organise({0, 0, 0});
    // The first pass refuses, the second accepts. The jump is started from the beginning each
    // time, which shows that a refused one can be asked for again.
    for (const char* answer : {"Button_No", "Button_Yes"}) {
        Tap("Button_home");
        Tap("Button_Jump_Home");
        Expect("Text_Dialog_Text_000", "変更を捨てて移動しますか");
        Tap(answer);
    }
    WaitForMenu(EMenuType::Home);
    // The controller goes with the menu, and the player's preset has not taken the dropped units.
    EXPECT_FALSE(Party());
    EXPECT_EQ(Player().PartySack().GetSelectedData()->UnitDataNum(), 0);
}

TEST_F(PartyTest, TheViewCyclesThroughSevenAndThePresetsWrap)
{
    OpenParty();
    // Seven steps from the parameter view have to lead back to it.
    for (int step = 0; step < 7; ++step)
        Party()->NextPartyTopViewType();
    EXPECT_EQ(Party()->PartyTopViewType(), Menu::EPartyTopViewType::Param);

    // Going left from index 0 wraps to index 9. Titles count from one, so index 9 reads as party
    // 10; one step right wraps back to index 0, titled party 1.
    Tap("Button_page_Left");
    Expect("Text_labelTitle", "部隊10");
    EXPECT_EQ(Party()->SettingTargetPartyIndex(), 9);
    Tap("Button_page_Right");
    Expect("Text_labelTitle", "部隊1");
}

TEST_F(PartyTest, AStartWithoutSettingsEditsInTheDefaultMode)
{
    OpenMenu(EMenuType::Party);
    WaitUntil("the party top", [] { return Party() && Party()->IsIdle(); });
    // Without settings the menu falls back to the default mode and starts with a single entry in
    // its history.
    EXPECT_EQ(Party()->PatryMenuSettings().mode, Menu::EMenuPartyMode::Default);
    EXPECT_EQ(Party()->HistoryCount(), 1);
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

// The slot's own unit may be taken out; the other slots' units, their characters and the placeholders of cards the
// player lacks may not be chosen, nor are the placeholders counted among the cards held.
TEST_F(PartyTest, TheMainUnitListLocksWhatTheSlotMayNotTake)
{
    OpenParty();
    Organise({0, 0, 0});
    const auto party = Preset();
    const std::map<int, bool> choosable = OpenMainUnitSelect(0);
    ASSERT_FALSE(choosable.empty());
    const auto& cards = Player().UnitCardSack().DataList();
    // Counted from the sack, since its length includes placeholders: the left number on the screen
    // must be this count, the right one the full length.
    const auto held = std::ranges::count_if(cards, [](const auto& card) { return card->isHaveCard(); });
    ASSERT_LT(held, std::ssize(cards)) << "the sample player lacks some cards";
    for (const auto& [count, expected] : {std::pair{"leftValue", held}, std::pair{"rightValue", std::ssize(cards)}}) {
        const auto shown = Journey::FindActive(std::string("ValueObj_WithImage_Owned/") + count);
        ASSERT_EQ(shown.size(), 1U) << count;
        // The text read from the screen ends with a line break, so a count of 12 is compared as
        // "12" followed by one.
        EXPECT_EQ(Journey::ShownText(*shown.front()), std::to_string(expected) + "\n") << count;
    }

    // Lookups by at() throw for a missing card, so this also requires the whole collection to be
    // in the list, not just that the locked cards are locked.
    EXPECT_TRUE(choosable.at(party->GetUnitData(0)->UserUnitCardID()));
    for (int slot = 1; slot < party->UnitFrameNum(); ++slot)
        EXPECT_FALSE(choosable.at(party->GetUnitData(slot)->UserUnitCardID())) << slot;
    for (const auto& card : Player().UnitCardSack().DataList()) {
        if (!card->isHaveCard())
            EXPECT_FALSE(choosable.at(card->UserCardID())) << card->UserCardID();
    }
    // A list that locked everything but the slot's own unit would pass the checks above, so at
    // least one other card has to be choosable.
    EXPECT_TRUE(std::ranges::any_of(choosable, [&](const auto& entry) {
        return entry.second && entry.first != party->GetUnitData(0)->UserUnitCardID();
    }));
}

TEST_F(PartyTest, TheOnlyUnitCannotBeTakenOutAndAPickGoesBackKeepingIt)
{
    OpenParty();
    // The preset is not organised here, so the pick below makes the first and only unit.
    const std::map<int, bool> choosable = OpenMainUnitSelect(0);
    const auto pick = std::ranges::find_if(choosable, [](const auto& entry) { return entry.second; });
    ASSERT_NE(pick, choosable.end());
    // One tap on the first entry is enough: the unit goes into the slot and the menu returns to
    // the top without a decide.
    Tap("Canvas_Formation_unitSelect/anchor_main/anim_main/GroupSet_list/Scroll View/Viewport/Content/0");
    WaitUntil("the party top",
              [] { return Party()->IsIdle() && Party()->NowHierarchy() == MenuPartyCtrl::EPartyMenuHierarchy::Top; });
    ASSERT_EQ(Preset()->UnitDataNum(), 1);
    const int chosen = Preset()->GetUnitData(0)->UserUnitCardID();
    Expect("Text_power", std::to_string(Preset()->CalcCombatPower()));

    // Tapping the first entry once more would take out the only unit, so the menu says that at
    // least one has to stay. After No the unit is still in place and the list still open.
    OpenMainUnitSelect(0);
    Tap("Canvas_Formation_unitSelect/anchor_main/anim_main/GroupSet_list/Scroll View/Viewport/Content/0");
    Expect("Text_Dialog_Text_000", "少なくとも1人");
    Tap("Button_No");
    EXPECT_EQ(Preset()->GetUnitData(0)->UserUnitCardID(), chosen);
    EXPECT_EQ(Party()->NowHierarchy(), MenuPartyCtrl::EPartyMenuHierarchy::MainUnitSelect);
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

// Taking the sword off in the slot's full view greys its button, drops its skill, and only the decide button keeps it.
TEST_F(PartyTest, TheBattleUnitScreenTakesTheSwordOffAndKeepsItOnlyOnDecide)
{
    OpenParty();
    Organise({0, 0, 0});
    ASSERT_FALSE(Preset()->GetUnitData(0)->IsEmptyEquipWeapon());
    // Used twice: once for the removal that is dropped and once for the one that is kept.
    const auto openSlot = [this] {
        Party()->RequestChangeHierarchy_BattleUnit(0);
        WaitUntil("the battle unit", [] {
            return Party()->IsIdle() && Party()->NowHierarchy() == MenuPartyCtrl::EPartyMenuHierarchy::BattleUnit;
        });
    };
    // Counts the skill panels that are active, or 0 when the list itself is not on screen.
    const auto skillPanels = [] {
        const auto content = Journey::FindActive("Contents/Skill/Scroll View/Viewport/Content");
        return content.empty() ? 0 : std::ranges::count_if(content.front()->Children(), &GameObject::IsActiveSelf);
    };
    openSlot();
    Tap("BUTTON_SWITCH");
    const auto withSword = skillPanels();
    // More than one panel is required, so that one fewer still leaves something to count; with
    // three before the removal, two have to remain.
    EXPECT_GT(withSword, 1);
    Tap("Button_Remove_Weapon");
    EXPECT_TRUE(Preset()->GetUnitData(0)->IsEmptyEquipWeapon());
    // A non-empty reason means the button cannot be touched any more, as there is no sword left to
    // remove.
    EXPECT_FALSE(Journey::WhyNotTouchable(*Journey::FindActive("Button_Remove_Weapon").front()).empty());
    EXPECT_EQ(skillPanels() + 1, withSword);

    Tap("Button_Back");
    Expect("Text_Dialog_Text_000", "変更を捨てて部隊編成に戻りますか");
    Tap("Button_Yes");
    WaitUntil("the party top",
              [] { return Party()->IsIdle() && Party()->NowHierarchy() == MenuPartyCtrl::EPartyMenuHierarchy::Top; });
    // Yes brought the sword back, so the removal had been only provisional.
    EXPECT_FALSE(Preset()->GetUnitData(0)->IsEmptyEquipWeapon());

    // The same removal again, this time confirmed: the empty slot survives the return to the top
    // and the power shown there counts without the sword.
    openSlot();
    Tap("Button_Remove_Weapon");
    Tap("BUTTON_DECIDE");
    WaitUntil("the party top",
              [] { return Party()->IsIdle() && Party()->NowHierarchy() == MenuPartyCtrl::EPartyMenuHierarchy::Top; });
    EXPECT_TRUE(Preset()->GetUnitData(0)->IsEmptyEquipWeapon());
    Expect("Text_power", std::to_string(Preset()->CalcCombatPower()));
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

// Serves both to look up the calls the server received and to set its reply.
constexpr const char* DefenceCall = "api/v1/pvp/defence_confirm";

// Against the game server, which keeps the defence deck and knows the player's cards.
class PartySortieTest : public PartyTest {
protected:
    // The server has to be running before the login and the session that use it.
    void SetUp() override
    {
        StartServer();
        LogIn();
        ServerTest::OpenSession();
    }

    static SMenuPartySettings Settings(Menu::EMenuPartyMode mode)
    {
        SMenuPartySettings settings = SMenuPartySettings::Initial();
        settings.mode = mode;
        return settings;
    }

    // The player's own defence deck, as opposed to Preset, which is the menu's working copy of it
    // in this mode.
    static std::shared_ptr<UserPartyData> StoredDeck()
    {
        return Player().PartySack().GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX);
    }
};

TEST_F(PartySortieTest, AnUnchangedDefenceDeckSendsNothingAndGoesBack)
{
    OpenParty(Settings(Menu::EMenuPartyMode::PvE_Defense));
    Party()->SetSettingTargetPartyIndex(0); // a normal preset changed alone is not the deck's business
    Party()->RequestStartDefenseDeck();
    WaitForMenu(EMenuType::Member);
    // With the deck unchanged the menu simply closes; no upload is made.
    EXPECT_TRUE(Server().CallsTo(DefenceCall).empty());
}

// The deck's arrays follow its slots; the stored deck takes it only once the server has.
TEST_F(PartySortieTest, AChangedDefenceDeckIsSentOnceAndKeptOnlyWhenTaken)
{
    OpenParty(Settings(Menu::EMenuPartyMode::PvE_Defense));
    Organise({0, 0, 0});
    // Cloned before sending, because the controller and its preset are gone once the member menu
    // is back.
    const auto sent = Preset()->Clone();
    Party()->RequestStartDefenseDeck();
    WaitForMenu(EMenuType::Member);
    ASSERT_EQ(Server().CallsTo(DefenceCall).size(), 1u);
    const JsonValue body = Server().CallsTo(DefenceCall).front().json;
    EXPECT_EQ(Server().CallsTo(DefenceCall).front().method, "PUT");
    // Each array uses the slot number as its index: entry 2 of the cards, of the swords and of the
    // leader marks all describe slot 2. Leader marks are sent as 1 or 0.
    for (int slot = 0; slot < GameDefine::PARTY_USER_UNIT_MAX; ++slot) {
        const auto unit = sent->GetUnitData(slot);
        EXPECT_EQ(body["user_card_ids"][slot].AsInt(), unit->UserUnitCardID()) << slot;
        EXPECT_EQ(body["user_weapon_ids"][slot].AsInt(), unit->UserWeaponID()) << slot;
        EXPECT_EQ(body["is_leaders"][slot].AsInt(), unit->IsLeader() ? 1 : 0) << slot;
    }
    // The eighth support stands for the end of its list, so a list cut short would show.
    EXPECT_EQ(body["user_support_chara_ids"][7].AsInt(), sent->SupportUserIDLists()[7]);
    EXPECT_TRUE(StoredDeck()->Compare(*sent));
}

TEST_F(PartySortieTest, ARefusedDefenceDeckLeavesTheStoredOne)
{
    OpenParty(Settings(Menu::EMenuPartyMode::PvE_Defense));
    Organise({0, 0, 0});
    // The refusal is set up before the request, so the first upload already meets it.
    Server().SetReply(DefenceCall, R"({"return_status":901})");
    Party()->RequestStartDefenseDeck();
    Sleep(2.0f);
    Shot("party-defence-refused");
    // One call only: a refused deck is not sent again by itself, and the stored deck keeps its
    // empty slots.
    EXPECT_EQ(Server().CallsTo(DefenceCall).size(), 1u);
    EXPECT_EQ(StoredDeck()->UnitDataNum(), 0);
}

// Home is taken even while the upload waits for its answer; before, the request waited for an idle root.
TEST_F(PartySortieTest, HomeIsReachedWhileADeckUploadIsUnanswered)
{
    OpenParty(Settings(Menu::EMenuPartyMode::PvE_Defense));
    Organise({0, 0, 0});
    // Replies are held back before the upload starts, so it is sure to be still waiting when home
    // is asked for.
    Server().HoldReplies();
    Party()->RequestStartDefenseDeck();
    // Waiting for the call to arrive proves the upload is under way; the assertion after it
    // confirms that the controller is busy, the case this test is about.
    WaitUntil("the upload", [this] { return !Server().CallsTo(DefenceCall).empty(); });
    ASSERT_FALSE(Party()->IsIdle());
    Party()->RequestReturnHome();
    WaitForMenu(EMenuType::Home);
    // The late answer is let through only now, with half a second to take effect; it must not pull
    // the player away from home.
    Server().ReleaseReplies();
    Sleep(0.5f);
    EXPECT_EQ(Root().NowMenuType(), EMenuType::Home);
}

// The ranked league's start carries the target, the opponent's power and the status bar's.
TEST_F(PartySortieTest, ARankedLeagueStartSendsItsBody)
{
    SMenuPartySettings settings = Settings(Menu::EMenuPartyMode::NewPvE);
    settings.PvEEventMasterID = "NPVE_TEST";
    settings.UserPvEOpponentID = 90001;
    settings.UserPvETargetID = 2;
    settings.UserPvEOpponentPower = 12345;
    OpenParty(settings);
    Organise({0, 0, 0});
    // Calculated before the tap, while the organised party is certainly the one being sent.
    const int power = Preset()->CalcCombatPower();
    // A refusing reply keeps the game from going on into a battle; the request body is all this
    // test needs.
    Server().SetReply("api/v1/pvp/battle_start/NPVE_TEST", R"({"return_status":901})");
    Tap("BUTTON_DECIDE");
    WaitUntil("the start", [this] { return !Server().CallsTo("api/v1/pvp/battle_start/NPVE_TEST").empty(); });
    const JsonValue body = Server().CallsTo("api/v1/pvp/battle_start/NPVE_TEST").front().json;
    // The target number and the opponent's power come from the settings unchanged, 2 and 12345,
    // while my_power has to equal the power calculated above.
    EXPECT_EQ(body["target_no"].AsInt(), 2);
    EXPECT_EQ(body["opp_power"].AsInt(), 12345);
    EXPECT_EQ(body["my_power"].AsInt(), power);
    Sleep(1.0f);
    Shot("party-league-refused");
}

} // namespace
} // namespace VQX::Testing
