/*
 * Runs the tower menu against a test server and checks its area and floor pages, the climbing
 * character and the ways a floor can start or be refused. Tests of the lists' looks feed hand-made
 * events straight into the open screen's floor controller; the others tap rows and then look at
 * the screen, the user data and the server's record of calls. The fixture's `screen` holds the
 * tower screen last found, so it has to be fetched again whenever the tower is reopened. Touches
 * wait until the root is idle, because it ignores input during changes and dialogs.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/tower/MenuTowerCtrl.h"
#include "game/menus/tower/MenuTowerMain.h"
#include "game/menus/tower/TowerFloorCtrl.h"
#include "game/menus/tower/TowerProgressChara.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using MiniAreaType = MenuTowerMain::MiniAreaItem::MiniAreaType;

constexpr const char* AreaPage = "anchor_main/anim_main/Asset_Tower/Page/Area/";
constexpr const char* FloorPage = "anchor_main/anim_main/Asset_Tower/Page/Floor/";
// Area rows are numbered from the top: with the test server's four areas, Area_Row_00 is the
// highest and Area_Row_03 the lowest, the one open from the start.
constexpr const char* AreaRows = "anchor_main/anim_main/Asset_Tower/Page/Area/AreaList/Scroll View/Viewport/Content/";
// Floor rows are numbered the other way round from area rows: Floor_Row_00 is the lowest floor of
// its area.
constexpr const char* FloorRows =
    "anchor_main/anim_main/Asset_Tower/Page/Floor/FloorList/Scroll View/Viewport/Content/";

// An event of areas with one floor each, bottom first: "A0", "A1", ...
std::shared_ptr<UserTowerEventData> EventOfAreas(int count)
{
    // Doubled braces come out of fmt as single ones. A count of 2 gives area "A0" with floor "F0",
    // a comma, then "A1" with floor "F1"; the comma is left out before the first area, as the JSON
    // would not parse with it.
    std::string areas;
    for (int i = 0; i < count; ++i)
        areas += fmt::format(R"({}{{"tower_layer_master_id": "A{}", "tower_layer_start_date": "2000-01-01 00:00:00",
                                "tower_floor_detail_list": [{{"tower_floor_detail_master_id": "F{}"}}]}})",
                             i == 0 ? "" : ", ", i, i);
    ResponseUserTowerEventData row;
    Json::Read(fmt::format(R"({{"tower_event_master_id": "T", "tower_layer_list": [{}]}})", areas), row);
    auto event = std::make_shared<UserTowerEventData>();
    event->SetData(row);
    return event;
}

// One area "A0" of the given floors, lowest first, and above it an area "A1" of one plain floor "TOP".
std::shared_ptr<UserTowerEventData> EventOfFloors(const std::string& floors, int points)
{
    // `floors` is a piece of JSON, objects parted by commas, that goes between the brackets of
    // A0's floor list. The placeholders are filled in order, so the points have to come before the
    // floors. In the finished event DataList()[0] is A0 and DataList()[1] is A1.
    ResponseUserTowerEventData row;
    Json::Read(fmt::format(R"({{"tower_event_master_id": "T", "tower_event_max_training_point": 10,
                               "user_training_point": {{"training_point": {}}},
                               "tower_layer_list": [
                                {{"tower_layer_master_id": "A0", "tower_layer_start_date": "2000-01-01 00:00:00",
                                  "tower_floor_detail_list": [{}]}},
                                {{"tower_layer_master_id": "A1", "tower_layer_start_date": "2000-01-01 00:00:00",
                                  "tower_floor_detail_list": [{{"tower_floor_detail_master_id": "TOP"}}]}}]}})",
                           points, floors),
               row);
    auto event = std::make_shared<UserTowerEventData>();
    event->SetData(row);
    return event;
}

// A format for fmt, hence the doubled braces. Its one placeholder is the button flag, which
// decides how the player can leave the error window: the tests below use 8 for Button_Close, 32
// for Button_ReturnHome and 1 for Button_ReturnTitle.
constexpr const char* ServerError =
    R"({{"return_status": 422, "error_data": {{"title": "エラー", "body": "少し待ってください。", "buttonBitFlag": {}}}}})";

// The tower against the test server's event: four areas, the bottom one open with three floors.
class TowerListsTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        Testing::ServerTest::LogInAsTheFixedPlayer();
    }

    // Returns with `screen` set and the root taking touches. The three waits go from the menu type
    // to the screen object to the input, and a test that needs to see something during the opening
    // has to leave out the first and last.
    void OpenTower()
    {
        Root().RequestChangeMenu(EMenuType::Tower, true);
        WaitForMenu(EMenuType::Tower);
        WaitForScreen();
        WaitForIdle();
    }

    // The tower as the server holds it after `progress` (a journey's `server merge` JSON), opened anew from home.
    void OpenTowerAfter(const std::string& progress)
    {
        OpenTower();
        // `progress` ends up inside a quoted argument of the script, so its own quotes must arrive
        // with a backslash. Its braces stay single, since it is an argument of fmt and not the
        // format.
        Play(fmt::format(R"(server merge 1 tower "{}")", progress));
        Root().RequestChangeMenu(EMenuType::Home, false);
        WaitForMenu(EMenuType::Home);
        OpenTower();
    }

    // Each poll overwrites `screen`, with null while another menu is up or the tower has not made
    // its page yet. It accepts whichever tower screen is there, so a caller waiting for a new one
    // must compare it with the old.
    void WaitForScreen()
    {
        WaitUntil("the tower screen", [this] {
            const Ref<MenuTowerCtrl> host = Root().NowMenuScene().As<MenuTowerCtrl>();
            screen = host ? host->NowMenuScene() : nullptr;
            return screen != nullptr;
        });
    }

    // Both conditions are needed for a touch to arrive: the root has no change or dialog in
    // progress, and its raycaster is on. While a floor's detail window is open neither holds, so
    // this wait would not end there.
    void WaitForIdle()
    {
        WaitUntil("the tower to take input",
                  [] { return Root().Step() == MenuSceneCtrl::EStep::RequestWait && Root().IsRaycaterEnable(); });
    }

    // The row's look is the state its "gfx" animator is in on the first layer; the name must be
    // that of the current state, so a row still in another state counts as not playing it.
    static bool Plays(const Ref<GameObject>& row, const char* state)
    {
        return row->Find<Animator>("gfx")->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Set by WaitForScreen alone. After a change of menu it still refers to the earlier screen
    // until that is called again, which lets a test keep a copy and recognise a reopened tower.
    Ref<MenuTowerMain> screen;
};

// Areas fill the six buttons from the bottom, but the last one goes to button 5: three areas put
// A0 and A1 on buttons 0 and 1, A2 on button 5, and leave 2 to 4 off. Seven areas are more than
// the buttons can hold, which then run from A0 to A5.
TEST_F(TowerListsTest, TheLastAreaAlwaysTakesTheTopButtonAndTheButtonsBetweenStayOff)
{
    OpenTower();
    struct Case {
        int areas;
        std::array<const char*, 6> slots; // bottom button first; "" when off
    };
    const Case cases[] = {
        {1, {"", "", "", "", "", "A0"}},
        {3, {"A0", "A1", "", "", "", "A2"}},
        {4, {"A0", "A1", "A2", "", "", "A3"}},
        {7, {"A0", "A1", "A2", "A3", "A4", "A5"}},
    };
    MenuTowerMain::FloorCtrl& floors = *screen->Floors();
    for (const Case& test : cases) {
        const auto event = EventOfAreas(test.areas);
        floors.SetData(event->DataList()[0], *event, nullptr, nullptr);
        for (int slot = 0; slot < MenuTowerMain::FloorCtrl::MiniAreaNum; ++slot) {
            const auto& button = floors.MiniArea(slot);
            const bool shown = button.TopGO()->IsActiveSelf();
            // A button that is off counts as "" and is not asked for its area, so the data is read
            // only where the button is shown.
            EXPECT_EQ(shown ? std::string(button.AreaData()->TowerLayerMasterID()) : std::string(), test.slots[slot])
                << test.areas << " areas, button " << slot;
        }
        // The event is shown at its first area, A0. A single area sits on button 5 as the last
        // one, so button 0 is off and keeps the Normal look; in the other cases A0 is on button 0
        // and lit.
        EXPECT_EQ(floors.MiniArea(0).AreaType(), test.areas == 1 ? MiniAreaType::Normal : MiniAreaType::Select)
            << "the shown area is lit";
    }
}

TEST_F(TowerListsTest, RowsPlayTheirLookAndTheClimberStandsOverTheProgressFloorOutOfTheRows)
{
    OpenTower();
    EXPECT_TRUE(Plays(screen->Find(std::string(AreaRows) + "Area_Row_00"), "Area_List_Lock")) << "the top area";
    // The lock is more than a look: the button of a locked row is switched off too.
    EXPECT_FALSE(screen->Find<ButtonController>(std::string(AreaRows) + "Area_Row_00")->IsEnable());
    EXPECT_TRUE(Plays(screen->Find(std::string(AreaRows) + "Area_Row_03"), "Area_List"));

    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitUntil("the floor page", [this] { return screen->NowPage() == MenuTowerMain::Page::Floor; });
    WaitForIdle();
    MenuTowerMain::FloorCtrl& floors = *screen->Floors();
    const auto& rows = floors.Items();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const Ref<ButtonController>& detail = row->DetailButton();
        ASSERT_TRUE(detail) << "every row makes its detail button";
        EXPECT_FALSE(detail->GetGameObject()->IsActiveSelf()) << "and never shows it";
        EXPECT_EQ(detail->Label(), row->FloorData()->TowerFloorMasterID());
    }
    EXPECT_TRUE(Plays(rows[0]->TopGO(), "Area_Floor_Normal"));
    EXPECT_TRUE(Plays(rows[2]->TopGO(), "Area_Floor_M_Boss_Lock")) << "a boss floor that is only shown";
    EXPECT_EQ(floors.MiniArea(0).AreaType(), MiniAreaType::Select);
    // The second area opens only once the floors below are cleared, so its button is shown but
    // locked.
    EXPECT_EQ(floors.MiniArea(1).AreaType(), MiniAreaType::Lock);

    // The climber is one object over the list, on the first floor, the latest one open.
    const Ref<GameObject> content = rows[0]->TopGO()->Parent();
    const Ref<GameObject> climber = content->Find("ProgChara/ImgChara");
    EXPECT_EQ(climber->Parent()->Parent(), content);
    EXPECT_EQ(climber->Parent()->SiblingIndex(), content->ChildCount() - 1) << "drawn over the rows";
    // The climber's holder is a sibling of the rows inside the list's content. Were it not ignored
    // by the layout, it would take up a place of its own there and shift them.
    EXPECT_TRUE(climber->Parent()->GetComponent<LayoutElement>()->IsIgnored());
    const float rowHeight = floors.GetItemHeight();
    EXPECT_TRUE(climber->IsActiveSelf());
    EXPECT_TRUE(climber->GetComponent<ImageAssetController>()->ImageAsset()) << "she shows her preloaded picture";
    EXPECT_EQ(floors.Chara().PosIndex(), 0);
    // Heights count from the lowest floor: position 0 is y = 0, and each floor above adds one row
    // height.
    EXPECT_EQ(climber->GetComponent<RectTransform>()->AnchoredPosition().y, 0);

    // The move runs over MoveTime, so the test sleeps slightly longer before it reads the height.
    // Two floors up from 0 must give exactly two row heights.
    floors.Chara().Start(floors.Chara().MovePos(2));
    Sleep(MenuTowerMain::ProgressChara::MoveTime + 0.1f);
    EXPECT_FLOAT_EQ(climber->GetComponent<RectTransform>()->AnchoredPosition().y, 2 * rowHeight);
    EXPECT_EQ(floors.Chara().PosIndex(), 0) << "the move keeps the floor it stands on";
}

TEST_F(TowerListsTest, TheAreaPageShowsThePeriodTheMedalsHeldAndBothPagesOpenTheRulePage)
{
    OpenTower();
    const auto event = screen->TowerSack().EventData();
    ASSERT_TRUE(event);
    // The expected period is built from the event's own dates, so the check follows whatever event
    // the server sends and fixes only the wording and the date format.
    EXPECT_EQ(screen->Find<TextController>(std::string(AreaPage) + "EventTime/Text")->GetText(),
              fmt::format("開催期間 {} - {}", event->TowerEventStartDate().ToString("MM/dd H:mm"),
                          event->TowerEventEndDate().ToString("MM/dd H:mm")));

    // The medals are added while the tower is already open, so the count has to be brought up to
    // date by the time the area page is shown again. Reading exactly 12 later also relies on the
    // player holding none before.
    GameManager::GetUserData().ItemSack().AddNumByMasterID(event->ExchangeItemMasterID(), 12);
    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitForIdle();
    Expect(std::string(FloorPage) + "FloorList/Img_Header/Text", "フロア選択");
    const std::string rule = GameManager::GetMasterStr_Url("URL_TOWER_RULE");
    // An empty address would let the label check below pass on a button that was never given one.
    ASSERT_FALSE(rule.empty());
    EXPECT_EQ(screen->Find<ButtonController>(std::string(FloorPage) + "BtnRule")->Label(), rule);
    screen->OnBack();
    WaitForIdle();
    EXPECT_EQ(screen->GetTowerMedalNum(), 12);
    Expect(std::string(AreaPage) + "BtnExcItem/gfx/text00", "12");

    // The floor page's button was checked by its label alone; this one is tapped, to see the page
    // really open and close and the tower become idle again.
    Tap(std::string(AreaPage) + "BtnRule");
    Wait("WebView/Page");
    Tap("Button_close");
    Gone("Canvas_webview");
    WaitForIdle();
}

TEST_F(TowerListsTest, AFloorRowTakesItsLookFromItsColourClassAndPlaceAndThePointsReadRedAtNone)
{
    OpenTower();
    struct Case {
        const char* floor;
        const char* state;
        bool locked;
        int classImage; // -1: no class, the classless background with its empty mark
    };
    // The colour picks the kind of row: 10 gives the M boss, 11 the L boss, and 3 or no colour the
    // plain floor. is_only_show then swaps the state for its Lock counterpart and shows the lock.
    const Case cases[] = {
        {R"({"tower_floor_detail_master_id": "F0", "tower_floor_detail_color": 10, "tower_floor_class_name": "序",
             "tower_floor_class_type": 1})",
         "Area_Floor_M_Boss_Normal", false, 1},
        {R"({"tower_floor_detail_master_id": "F1", "tower_floor_detail_color": 11, "is_only_show": true,
             "tower_floor_class_name": "力", "tower_floor_class_type": 2})",
         "Area_Floor_L_Boss_Lock", true, 2},
        {R"({"tower_floor_detail_master_id": "F2", "tower_floor_detail_color": 3, "tower_floor_class_name": "速",
             "tower_floor_class_type": 9})",
         "Area_Floor_Normal", false, 0}, // a class type without a picture of its own takes the classless one
        {R"({"tower_floor_detail_master_id": "F3", "is_only_show": true})", "Area_Floor_Lock", true, -1},
    };
    std::string floors;
    for (const Case& test : cases)
        floors += (floors.empty() ? "" : ", ") + std::string(test.floor);
    MenuTowerMain::FloorCtrl& list = *screen->Floors();
    // The same list is filled twice, with 0 points and then with 4, so the shortage colour must
    // also be taken back and not only set.
    for (const int points : {0, 4}) {
        const auto event = EventOfFloors(floors, points);
        list.SetData(event->DataList()[0], *event, nullptr, nullptr);
        const auto training =
            screen->Find<RectTransformGroup>(std::string(FloorPage) + "FloorList/Img_Point_Bg/ValueObj_Training");
        EXPECT_EQ(training->GetTextEx("leftValue")->BodyText(), std::to_string(points));
        EXPECT_EQ(training->GetTextEx("leftValue")->BodyTextColor() == UIDefine::SHORTAGE_FONT_COLOR, points == 0);
    }
    // The list was filled twice, so this also shows that a refill replaces the rows instead of
    // adding to them.
    ASSERT_EQ(list.Items().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        const Ref<GameObject>& row = list.Items()[i]->TopGO();
        SCOPED_TRACE(row->Name());
        EXPECT_TRUE(Plays(row, test.state));
        EXPECT_EQ(row->Find("gfx/Img_Lock")->IsActiveSelf(), test.locked);
        EXPECT_EQ(row->Find("gfx/Class/ClassBase")->IsActiveSelf(), test.classImage >= 0);
        EXPECT_EQ(row->Find("gfx/Class/Img_NoClass")->IsActiveSelf(), test.classImage < 0);
        // A floor without a class has -1, which becomes image 0. F2, whose class type 9 has no
        // picture, uses image 0 as well; the two differ in that F2 shows ClassBase and the
        // classless floor Img_NoClass.
        EXPECT_EQ(row->Find<ImageAssetController>("gfx/Class/Img_Class_Bg")->UseImageAssetIndex(),
                  std::max(test.classImage, 0));
        EXPECT_TRUE(row->Find("gfx/Image_Floor/Image_004")->IsActiveSelf()) << "the area above has the last floor";
    }

    const auto event = EventOfFloors(floors, 4);
    // A1 is the top area and TOP its only floor, so nothing follows it, whereas the last floor of
    // A0 still had A1 above.
    list.SetData(event->DataList()[1], *event, nullptr, nullptr);
    EXPECT_FALSE(list.Items()[0]->TopGO()->Find("gfx/Image_Floor/Image_004")->IsActiveSelf())
        << "no stairs above the last floor";
}

// 鐘の塔's first floor, 四の間, has neither a battle nor a story: its start is its end, and the tower opens again.
TEST_F(TowerListsTest, AFloorWithNeitherBattleNorStoryIsClearedAtItsStartAndTheTowerOpensAgain)
{
    // Clearing all three floors of the lowest area opens the second, Area_Row_02, whose first
    // floor is TWR_FLOOR_04.
    OpenTowerAfter(R"({\"cleared\": {\"TWR_FLOOR_01\": true, \"TWR_FLOOR_02\": true, \"TWR_FLOOR_03\": true}})");
    // Taken after the tower has been opened, so that it already includes that visit; the reopening
    // must not add to it.
    const int historyBefore = Root().HistoryNum();
    const Ref<MenuTowerMain> before = screen;
    Tap(std::string(AreaRows) + "Area_Row_02");
    WaitForIdle();
    Tap(std::string(FloorRows) + "Floor_Row_00");

    // The reopened tower is a new screen object. WaitForScreen runs within the condition because
    // `screen` would otherwise keep the old value, and it also bridges the moment in which no
    // tower screen exists.
    WaitUntil("the tower opened again", [this, before] {
        WaitForScreen();
        return screen != before;
    });
    WaitForIdle();
    // Exactly one call: neither the tap nor the reopening may start the floor a second time.
    EXPECT_EQ(Server().CallsTo("api/v1/tower/received/TWR_FLOOR_04").size(), 1u);
    EXPECT_TRUE(screen->TowerSack().GetFloorDataForMasterID("TWR_FLOOR_04")->IsClear());
    // The player began with ten points, and 10 - 3 leaves 7.
    EXPECT_EQ(screen->TowerSack().EventData()->UserTrainingPoint(), 7) << "the floor's three points are spent";
    EXPECT_EQ(Root().HistoryNum(), historyBefore) << "opened again without history";
    EXPECT_EQ(GameManager::Fade()->FadeColor().a, 0.0f) << "not left dark";
}

// 四の間 takes three points: with two left its tap gives the lack dialog, starts nothing and leaves the tower as it
// was.
TEST_F(TowerListsTest, AFloorWithoutBattleThatThePointsDoNotCoverGivesTheLackDialog)
{
    OpenTowerAfter(R"({\"points\": 2, \"cleared\": {\"TWR_FLOOR_01\": true, \"TWR_FLOOR_02\": true, )"
                   R"(\"TWR_FLOOR_03\": true}})");
    Tap(std::string(AreaRows) + "Area_Row_02");
    WaitForIdle();
    Tap(std::string(FloorRows) + "Floor_Row_00");
    Expect("Canvas_Cmn_Dialog_000_Decide", "育成ポイントが足りません");
    Tap("Canvas_Cmn_Dialog_000_Decide/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No");
    WaitForIdle();
    // The lack is found from the points already held, before the server is asked; with no call
    // made, the two points remain.
    EXPECT_TRUE(Server().CallsTo("api/v1/tower/received/TWR_FLOOR_04").empty());
    EXPECT_EQ(screen->TowerSack().EventData()->UserTrainingPoint(), 2);
}

// Back from the latest floor, 一の間, which the run cleared: the climber jumps up to 二の間 and cheers with her joyful
// picture.
TEST_F(TowerListsTest, AClearOfTheLatestFloorJumpsTheClimberUpAFloorAndSheCheers)
{
    using EMiniCharImageType = MenuTowerMain::ProgressChara::EMiniCharImageType;
    OpenTower();
    auto played = std::make_shared<UserTowerFloorData>();
    // Copied while the floor is still uncleared, before the server is told of the clear and the
    // tower is left. The copy plays the part of the floor that the player chose before going into
    // the run.
    played->Copy(*screen->TowerSack().GetFloorDataForMasterID("TWR_FLOOR_01"));
    played->SetIsLateData(true);
    // This changes the server's record only; the game learns of the clear when it fetches the
    // tower on the next opening.
    Play(R"(server merge 1 tower "{\"cleared\": {\"TWR_FLOOR_01\": true}}")");
    Root().RequestChangeMenu(EMenuType::Home, false);
    WaitForMenu(EMenuType::Home);

    // Has to be set before the tower is requested, since the opening uses the chosen floor to
    // decide on the jump and then forgets it.
    GameManager::GetUserData().SetSelectTowerFloor(played);
    Root().RequestChangeMenu(EMenuType::Tower, true);
    WaitForScreen(); // the change to the tower ends with the opening, and so with the cheer
    // Looks the climber up through `screen` on every call, so the lambdas below do not hold on to
    // one object.
    const auto climber = [this]() -> MenuTowerMain::ProgressChara& { return screen->Floors()->Chara(); };
    const auto height = [&climber] {
        return climber().GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition().y;
    };
    const float rowHeight = screen->Floors()->GetItemHeight();
    // The joyful picture lasts only until the opening ends, so it is caught by polling. The height
    // read right after it shows the order: jump first, then cheer.
    WaitUntil("the cheer", [&climber] { return climber().ImageType() == EMiniCharImageType::Joy; });
    EXPECT_EQ(screen->NowPage(), MenuTowerMain::Page::Floor);
    EXPECT_FLOAT_EQ(height(), rowHeight) << "she has jumped before she cheers";
    WaitForIdle();
    EXPECT_EQ(climber().ImageType(), EMiniCharImageType::Normal);
    EXPECT_FLOAT_EQ(height(), rowHeight) << "one floor up";
    EXPECT_FALSE(GameManager::GetUserData().SelectTowerFloor()) << "forgotten once shown";
}

// 二の間 has a battle: the detail window's start hands the floor to the party screen in tower mode, which starts it.
TEST_F(TowerListsTest, ABattleFloorIsHandedToThePartyScreenInTowerModeWithItsEventAndFloor)
{
    OpenTowerAfter(R"({\"cleared\": {\"TWR_FLOOR_01\": true}})");
    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitForIdle();
    Tap(std::string(FloorRows) + "Floor_Row_01");
    // The detail window's start button goes by the name Button_Retire.
    Tap("Asset_Tower_Material/Button_Retire");
    WaitForMenu(EMenuType::Party);

    const auto& party = OpenPartySettings();
    ASSERT_TRUE(party);
    EXPECT_EQ(party->mode, EMenuPartyMode::Tower);
    ASSERT_TRUE(party->towerEventData);
    EXPECT_EQ(party->towerEventData->TowerEventMasterID(), "TWR_0001");
    EXPECT_EQ(party->towerFloorMasterID, "TWR_FLOOR_02");
    // The floor is also remembered in the user data, besides the party settings. It is from there
    // that the tower, when opened again after the run, takes the floor whose clear it shows.
    const auto chosen = GameManager::GetUserData().SelectTowerFloor();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->TowerFloorMasterID(), "TWR_FLOOR_02");
    EXPECT_TRUE(chosen->IsLateData()) << "the latest floor";
    EXPECT_TRUE(Server().CallsTo("api/v1/tower/received/TWR_FLOOR_02").empty()) << "the party screen starts it";
}

// The root keeps the floors deaf while a floor's detail is up; the window takes its own touches and closes onto them.
TEST_F(TowerListsTest, AFloorsDetailTakesTouchesWhileTheFloorsUnderItStayDeaf)
{
    OpenTowerAfter(R"({\"cleared\": {\"TWR_FLOOR_01\": true}})");
    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitForIdle();
    const std::string secondFloor = std::string(FloorRows) + "Floor_Row_01";
    Tap(secondFloor);
    Wait("Asset_Tower_Material/Button_Close_T");
    // The root, the tower screen and the status bar each have a raycaster of their own, and all
    // three must be off; otherwise a touch beside the window could reach what lies beneath.
    EXPECT_FALSE(Root().IsRaycaterEnable());
    EXPECT_EQ(Root().Step(), MenuSceneCtrl::EStep::Dialog_Open);
    EXPECT_FALSE(screen->IsRaycasterEnabled());
    EXPECT_FALSE(Root().StatusBar()->IsRaycasterEnabled());

    Tap("Asset_Tower_Material/Button_Close_T");
    WaitForIdle();
    EXPECT_TRUE(screen->IsRaycasterEnabled());
    // A second tap on the same row shows that the floors really take touches again, beyond what
    // the flags report.
    Tap(secondFloor);
    Wait("Asset_Tower_Material/Button_Close_T");
}

// The first floor's start is refused with a window that keeps the player on the screen.
TEST_F(TowerListsTest, AFloorWhoseStartIsRefusedGivesTheScreenBackLitAndTakingInput)
{
    OpenTower();
    // Set after the tower is open, so only the start of the floor is refused. The reply stays in
    // force for the second tap at the end.
    Server().SetReply("api/v1/tower/received/TWR_FLOOR_01", fmt::format(ServerError, 8));
    const Ref<MenuTowerMain> before = screen;
    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitForIdle();
    Tap(std::string(FloorRows) + "Floor_Row_00");
    Tap("ButtonView/Button_Close");

    WaitForIdle();
    // Input can be back before the fade has finished, so the fade's end is awaited separately
    // before its alpha is read.
    WaitUntil("the fade's end", [] { return !GameManager::IsFadeRunning(); });
    EXPECT_EQ(GameManager::Fade()->FadeColor().a, 0.0f) << "not left dark";
    // The same object as before: a refused start must not reopen the tower, unlike a start that
    // succeeds.
    EXPECT_EQ(screen, before);
    EXPECT_EQ(screen->NowPage(), MenuTowerMain::Page::Floor);
    EXPECT_FALSE(GameManager::GetUserData().SelectTowerFloor());
    // The floor can be tried again, and the server's refusal that is still set brings the window
    // up once more.
    Tap(std::string(FloorRows) + "Floor_Row_00");
    Wait("ButtonView/Button_Close");
}

TEST_F(TowerListsTest, AFetchThatFailsGoesHomeUnlessThePlayerAsksForTheTitle)
{
    // The reply must be in place before the request, because the tower is fetched as it opens.
    // OpenTower is no use here: it would wait for a tower screen that does not come.
    Server().SetReply("api/v1/tower", fmt::format(ServerError, 32));
    Root().RequestChangeMenu(EMenuType::Tower, true);
    Tap("ButtonView/Button_ReturnHome");
    WaitForMenu(EMenuType::Home);

    Server().SetReply("api/v1/tower", fmt::format(ServerError, 1));
    Root().RequestChangeMenu(EMenuType::Tower, true);
    Tap("ButtonView/Button_ReturnTitle");
    Play("reach title");
}

} // namespace
} // namespace VQX::Menu
