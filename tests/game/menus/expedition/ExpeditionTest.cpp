#include "engine/scene/Time.h"
#include "game/core/util/Util.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/expedition/MenuExpeditionMap.h"
#include "game/menus/expedition/MenuExpeditionResultWindow.h"
#include "game/menus/expedition/MenuExpeditionTeamFormation.h"
#include "game/menus/expedition/MenuExpeditionTeamList.h"
#include "game/menus/expedition/MenuExpeditionTop.h"
#include "game/menus/expedition/SysExpeditionTeamSelectWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ContentWithout.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/PageStrength.h"
#include "tests/support/game/ServerTest.h"

#include <gmock/gmock.h>

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using Step = MenuExpeditionTop::Step;

constexpr const char* SaveCall = "api/v1/my/expedition";
constexpr const char* ReportCall = "api/v1/expedition/report";
constexpr const char* TimeSavingCall = "api/v1/expedition/time-saving";
constexpr const char* AddFrameCall = "api/v1/expedition/add-frame";
constexpr const char* CountsPath = "Asset_unitNumber/ValueObj_WithImage/";

// The sample player's cards: 2001 and 2002 are one character's, 2003 and 2005 two others'.
constexpr int Smith = 2001;
constexpr int SmithsMasterpiece = 2002;
constexpr int Doctor = 2003;
constexpr int Shrine = 2005;
constexpr int Shopkeeper = 2006; // level 1 of rarity 1: 50, 110, 180 and 260 experience are levels 2 to 5
constexpr const char* Magatama = "OITEM_SB_0000"; // four of them come from the one-minute area

TEST(ExpeditionFigures, ClocksNamesAndPlacesComeOutAsShown)
{
    EXPECT_EQ(MenuExpeditionTop::TimeText(TimeSpan(1, 3, 4, 5)), "03:04:05") << "days are not shown";
    EXPECT_EQ(MenuExpeditionTop::TimeText(TimeSpan(0, 0, 59)), "00:00:59");
    EXPECT_EQ(MenuExpeditionMap::PanTarget({240, -60}), Vector2(180, 60));
    EXPECT_EQ(MenuExpeditionCtrl::CreateBankName("ABC"), "ABC_EXPEDITION");
    EXPECT_EQ(MenuExpeditionCtrl::GetVoiceCueName("ABC", 2), "OGV_ABC_EXPEDITION_0002");
    EXPECT_EQ(MenuExpeditionCtrl::GetVoiceCueName("ABC", 12), "OGV_ABC_EXPEDITION_0012");
    EXPECT_EQ(ExpeditionSounds::SECueName(2), "SE_OUI_EXPEDITION_0002");
    EXPECT_EQ(ExpeditionSounds::DrawSpeaker({}), "") << "a team without cards says nothing";
    EXPECT_EQ(SysExpeditionTeamSelectWindow::Before(0, 2), 1);
    EXPECT_EQ(SysExpeditionTeamSelectWindow::After(1, 2), 0);
    EXPECT_EQ(SysExpeditionTeamSelectWindow::HighlightOf("SPRM_GI"), 1);
    EXPECT_EQ(SysExpeditionTeamSelectWindow::HighlightOf("SPRM_?"), 0);
}

class ExpeditionTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        LogIn();
        Testing::ServerTest::OpenSession();
        OpenMenu(EMenuType::ExpeditionSetting);
        WaitUntil("the expedition top", [] { return Top() && Top()->NowStep() == Step::Top; });
    }

    static Ref<MenuExpeditionTop> Top()
    {
        const auto screen = Journey::FindActive("Canvas_Expedition");
        return screen.empty() ? Ref<MenuExpeditionTop>() : screen.front()->GetComponent<MenuExpeditionTop>();
    }

    static Ref<MenuExpeditionTeamFormation> Editor()
    {
        const auto screen = Journey::FindActive("Canvas_Expedition_TeamFormation");
        return screen.empty() ? Ref<MenuExpeditionTeamFormation>()
                              : screen.front()->GetComponent<MenuExpeditionTeamFormation>();
    }

    // The saves of a team, which share their endpoint with the teams' fetch.
    std::vector<Testing::ServerCall> Saves()
    {
        std::vector<Testing::ServerCall> saves = Server().CallsTo(SaveCall);
        std::erase_if(saves, [](const Testing::ServerCall& call) { return call.method != "PUT"; });
        return saves;
    }

    static UserExpeditionSack& Teams() { return GameManager::GetUserData().GetUserExpeditionSack(); }
    static std::shared_ptr<UserSupportCardData> Card(int id)
    {
        return GameManager::GetUserData().SupCardSack().GetDataByID(id);
    }

    void WaitForRest()
    {
        WaitUntil("the screen at rest", [] { return Root().Step() == MenuSceneCtrl::EStep::RequestWait; });
    }

    // Until the editor has closed and the team list is at rest again.
    void WaitForTeamList()
    {
        WaitUntil("the team list", [] { return !Editor() && Root().Step() == MenuSceneCtrl::EStep::RequestWait; });
    }

    void OpenEditor()
    {
        Tap("Button_formation");
        WaitForRest();
        Tap("Team_Item_00/Button");
        WaitUntil("the editor", [] { return Editor() && Root().Step() == MenuSceneCtrl::EStep::RequestWait; });
    }

    void Place(int slot, int card)
    {
        Editor()->_OnTeamIcon(slot);
        Editor()->_OnListIcon(card);
        Editor()->_OnReplace();
    }

    void SaveTeam(std::vector<std::pair<int, int>> places)
    {
        OpenEditor();
        for (const auto& [slot, card] : places)
            Place(slot, card);
        Editor()->_OnDecision();
        WaitForTeamList();
        Back();
        WaitUntil("the top", [] { return Top()->NowStep() == Step::Top; });
    }

    void SendOut(const std::string& area)
    {
        Tap("Content/Area_Item_0" + area);
        Tap("Button_Select");
        Tap("Button_Decision");
        WaitUntil("the departure", [] { return Teams().GetEspeditionNum() == 1; });
        Expect(std::string(CountsPath) + "leftValue", "1");
    }

    void GiveStones(int count)
    {
        GameManager::GetUserData().SetZelvoMoney(count);
        Server().Change([count](Testing::GameStore& store) {
            Testing::Player(store.GetDatabase(), Testing::ServerTest::PlayerId).AddFreeVirtualMoney(count);
        });
    }

    int ServerStones()
    {
        int stones = 0;
        Server().Change([&stones](Testing::GameStore& store) {
            stones = Testing::Player(store.GetDatabase(), Testing::ServerTest::PlayerId).VirtualMoney();
        });
        return stones;
    }
};

class ExpeditionOpeningTest : public Testing::MenuTest {};

// The menu's change lasts until the top has opened, so the top loads its map and its list under the cover and the
// screen fades in on both at once; the list is never seen behind the map.
TEST_F(ExpeditionOpeningTest, TheMapAndTheListComeInTogetherAsTheScreenFadesIn)
{
    constexpr int OpeningFrames = 150;
    StartServer();
    LogIn();
    Testing::ServerTest::OpenSession();
    OpenMenu(EMenuType::Home);
    Root().RequestChangeMenu(EMenuType::ExpeditionSetting, true, {}, false);
    for (int frame = 0; frame < OpeningFrames; ++frame) {
        Step();
        const float map = Testing::PageStrength("Canvas_Expedition_Map");
        ASSERT_GE(Testing::PageStrength("Canvas_Expedition"), map)
            << "the map is seen without the list at frame " << frame;
    }
    EXPECT_EQ(Testing::PageStrength("Canvas_Expedition"), 1);
    EXPECT_EQ(Root().Step(), MenuSceneCtrl::EStep::RequestWait);
}

// Without one of the top's bundles its load fails under the menu's cover, which the change of menu keeps until the top
// has opened: the dialog still answers there, a retry asks again, and giving up leads to the title, which skips its
// logos and takes the touch that logs in again.
class ExpeditionBrokenTopTest : public Testing::GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(ExpeditionBrokenTopTest, GivingUpLeadsToTheTitle)
{
    GetOptions().launch.contentFolder = Testing::ContentWithoutBundles({GetParam()});
    Play(R"(server start
login
screen Home
tap Button_Menu_ExpeditionSetting
wait Canvas_Cmn_Dialog_000_SelectVariable
tap Button_Retry
wait Button_Retry
tap Button_ReturnTitle
reach title
title without-logos
login)");
}

INSTANTIATE_TEST_SUITE_P(Bundles, ExpeditionBrokenTopTest,
                         testing::Values("menu/expedition/scene-ui-expedition",
                                         "menu/expedition/scene-ui-expedition-teamlist"));

// A place's label shows only while it lies wholly below the header and the title plate: at the start the mountain
// pass's lies under them, and once the map has panned to the canal, the lantern's does too.
TEST_F(ExpeditionTest, LabelsShowOnlyInsideTheMapsView)
{
    const Ref<MenuExpeditionMap> map =
        Journey::FindActive("Canvas_Expedition_Map").at(0)->GetComponent<MenuExpeditionMap>();
    Step();
    EXPECT_TRUE(map->IsLabelShown(0));
    EXPECT_TRUE(map->IsLabelShown(1));
    EXPECT_FALSE(map->IsLabelShown(2));

    Tap("Content/Area_Item_00");
    Sleep(1);
    EXPECT_TRUE(map->IsLabelShown(0));
    EXPECT_FALSE(map->IsLabelShown(1));
}

// Replacing selects the next empty slot, and a card of a character the team has already cannot be picked. Decide
// sends the slots as they stand, and the stored team is the server's answer. Opened again, the list puts the team's
// own cards last.
TEST_F(ExpeditionTest, TheEditorPicksSlotsInTurnAndSavesTheServersTeam)
{
    OpenEditor();
    Place(0, Smith);
    Place(3, Shrine);
    Editor()->_OnTeamIcon(1);
    Editor()->_OnListIcon(Doctor);
    Editor()->_OnReplace();
    EXPECT_EQ(Editor()->Team().selIndex, 2) << "the next empty slot after the one filled";
    EXPECT_TRUE(Util::TstFlag(Editor()->CheckCondition(Card(SmithsMasterpiece)), EIconCondition::SameChara));
    EXPECT_TRUE(Util::TstFlag(Editor()->CheckCondition(Card(Smith)), EIconCondition::ExpeditionTeam));
    Editor()->_OnListIcon(SmithsMasterpiece);
    EXPECT_EQ(Editor()->SelectedCard(), -1) << "a greyed card cannot be picked";

    Editor()->_OnDecision();
    WaitUntil("the save", [this] { return Saves().size() == 1; });
    const JsonValue sent = Saves().front().json["user_support_chara_ids"];
    EXPECT_EQ(sent[0].AsInt(), Smith);
    EXPECT_EQ(sent[1].AsInt(), Doctor);
    EXPECT_EQ(sent[2].AsInt(), 0);
    EXPECT_EQ(sent[3].AsInt(), Shrine);
    WaitForTeamList();
    EXPECT_EQ(Teams().GetDataOfIndex(0)->userSupIDList, (std::array<int, 4>{Smith, Doctor, 0, Shrine}));
    Expect("Team_Item_00/Asset_Parameters/Contents_parameters/PRA_A/Text_number",
           std::to_string(Teams().GetDataOfIndex(0)->CalcTotalParameter(GameDefine::ESupportParameterType::Sin)));

    Tap("Team_Item_00/Button");
    WaitUntil("the editor", [] { return Editor() && Root().Step() == MenuSceneCtrl::EStep::RequestWait; });
    const auto& shown = Editor()->Page().Shown();
    ASSERT_GT(shown.size(), 4U);
    constexpr int Placed = static_cast<int>(EIconCondition::Party) | static_cast<int>(EIconCondition::Expedition) |
                           static_cast<int>(EIconCondition::ExpeditionTeam);
    EXPECT_EQ(static_cast<int>(Editor()->CheckCondition(shown.front())) & Placed, 0) << "the free cards come first";
    const auto last = [&shown](int back) { return shown[shown.size() - 1 - back]->UserCardID(); };
    EXPECT_THAT((std::vector<int>{last(0), last(1), last(2)}), testing::UnorderedElementsAre(Smith, Doctor, Shrine));
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& card) { return card->IsMaterialCard_FromMaster(); }));
}

// The team is stored from the server's reply only: a refused save leaves it as it was.
TEST_F(ExpeditionTest, ARefusedSaveLeavesTheStoredTeamAsItWas)
{
    OpenEditor();
    Place(0, Smith);
    Server().Change([](Testing::GameStore& store) {
        Testing::Player(store.GetDatabase(), Testing::ServerTest::PlayerId)
            .RemovePossession("support_chara_list", std::to_string(Smith));
    });
    Editor()->_OnDecision();
    EXPECT_TRUE(Editor()->IsSaving()) << "the editor takes no taps until the reply";
    Tap("ButtonView/Button_Close");
    WaitForTeamList();
    EXPECT_EQ(Teams().GetDataOfIndex(0)->userSupIDList, (std::array<int, 4>{}));
    Wait("Team_Item_00/Button");
}

// A report that the server refuses leaves the team away and the screen at rest.
TEST_F(ExpeditionTest, ARefusedReportLeavesTheTeamAwayAndTheScreenAtRest)
{
    SaveTeam({{0, Smith}});
    SendOut("0");
    Sleep(61);
    Server().Change([](Testing::GameStore& store) {
        Testing::Player player(store.GetDatabase(), Testing::ServerTest::PlayerId);
        JsonValue team = player.Possessions("expedition_team").front();
        team.Set("return_date", "2099-01-01 00:00:00");
        player.PutPossession("expedition_team", team);
    });
    Tap("Content/Area_Item_00");
    Tap("Button_Confirmation");
    Tap("ButtonView/Button_Close");
    WaitUntil("the screen at rest", [] { return Top()->NowStep() == Step::Top; });
    EXPECT_TRUE(Teams().GetDataOfIndex(0)->IsExpedition());
    Wait("Button_Confirmation");
}

// A paid return spends the price here as well as there, and the report follows it without a touch. The team is home
// on the device's clock at once, so that a report that failed would offer to collect, not to pay again.
TEST_F(ExpeditionTest, APaidReturnSpendsThePriceAndReportsAtOnce)
{
    GiveStones(100);
    SaveTeam({{0, Smith}});
    SendOut("2");
    Tap("Content/Area_Item_02");
    Tap("Button_Money");
    Tap("Button_Yes");
    Wait("anim_Success00");
    ASSERT_EQ(Server().CallsTo(TimeSavingCall).size(), 1U);
    EXPECT_EQ(Server().CallsTo(TimeSavingCall).front().json["virtual_money"].AsInt(), 10);
    EXPECT_EQ(Server().CallsTo(ReportCall).size(), 1U);
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 90);
    EXPECT_EQ(ServerStones(), 90);
    const auto team = Teams().GetDataOfIndex(0);
    EXPECT_LE(team->GetLastExpeditionTime(GameManager::GetUserData().LocalNowTime()).TotalSeconds(), 0);
    EXPECT_TRUE(team->IsExpedition()) << "home only once the result is closed";

    // Under the result a row can't swap the area that the result names and sends out again.
    EXPECT_EQ(Top()->NowStep(), Step::Result_Main);
    Journey::FindActive("Area_Item_00").front()->GetComponent<ButtonController>()->CallPushClick();
    EXPECT_EQ(Top()->SelectedArea()->masterId, "EXP_0003");
}

// A price that is no number offers no early return: nothing is asked, spent or sent, and the screen takes taps again.
TEST_F(ExpeditionTest, APriceThatIsNoNumberGivesNoEarlyReturn)
{
    GiveStones(100);
    SaveTeam({{0, Smith}});
    SendOut("2");
    Tap("Content/Area_Item_02");
    for (const char* price : {"1O", "", "-5"}) {
        Top()->SelectedArea()->immediateFeedbackValue = price;
        Tap("Button_Money");
        WaitUntil("the screen at rest", [] { return Top()->NowStep() == Step::Top; });
        EXPECT_TRUE(Journey::FindActive("Button_Yes").empty()) << price;
    }
    EXPECT_TRUE(Server().CallsTo(TimeSavingCall).empty());
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 100);
}

// Each opening of the panel starts from its team's own state: a team home under an earlier opening does not keep a
// later one from switching to the collect button when its own time runs out.
TEST_F(ExpeditionTest, ThePanelSwitchesToCollectOnEveryOpeningWhoseTeamComesHome)
{
    SaveTeam({{0, Smith}});
    SendOut("2");
    const auto team = Teams().GetDataOfIndex(0);
    const std::string away = team->returnDate;
    for (const char* opening : {"first", "second"}) {
        team->returnDate = away;
        Tap("Content/Area_Item_02");
        Wait("Button_Money");
        team->returnDate = "2000-01-01 00:00:00";
        WaitUntil("the collect button", [] { return !Journey::FindActive("Button_Confirmation").empty(); });
        EXPECT_TRUE(Journey::FindActive("Button_Money").empty()) << opening;
        Tap("Button_Close");
        WaitUntil("the top", [] { return Top()->NowStep() == Step::Top; });
    }
}

// The gauges follow the shown total: each level it passes pauses 0.7 s, so the row ends 2 s plus the pauses after it
// starts, with the level of the card after the report. Of four items with one over the limit, four are added and the
// one over is listed.
TEST_F(ExpeditionTest, TheResultCountsEveryLevelPassedAndListsWhatIsOverTheLimit)
{
    Server().Change([](Testing::GameStore& store) {
        Testing::Player player(store.GetDatabase(), Testing::ServerTest::PlayerId);
        player.AddItems(Magatama, Testing::Player::MaxItemCount - 3 - player.ItemCount(Magatama));
    });
    SaveTeam({{0, Shopkeeper}});
    SendOut("0");
    Sleep(61);
    const int heldBefore = GameManager::GetUserData().ItemSack().GetDataByMasterID(Magatama)->Num();
    Tap("Content/Area_Item_00");
    Tap("Button_Confirmation");
    const auto result = [] {
        const auto window = Journey::FindActive("Expedition_result");
        return window.empty() ? Ref<MenuExpeditionResultWindow>()
                              : window.front()->GetComponent<MenuExpeditionResultWindow>();
    };
    WaitUntil("the gauges",
              [&result] { return result() && result()->NowStep() == MenuExpeditionResultWindow::Step::Exp_Main; });
    const double started = Time::UnscaledElapsed();
    WaitUntil("the gauges' end",
              [&result] { return result()->NowStep() == MenuExpeditionResultWindow::Step::Exp_Wait; });
    const int gained = Card(Shopkeeper)->Level() - 1;
    EXPECT_GE(gained, 2);
    constexpr double PageEntrance = 0.35; // the experience page slides in before its gauges run
    EXPECT_NEAR(Time::UnscaledElapsed() - started, PageEntrance + 2.0 + 0.7 * gained, 0.15);
    Expect("Unit_00/Asset_exp/ValueObj_WithImage_Lv/leftValue", "↑" + std::to_string(1 + gained));

    Tap("Button_Next");
    WaitUntil("the item page", [&result] {
        using enum MenuExpeditionResultWindow::Step;
        return result()->NowStep() == Item_Over_Main || result()->NowStep() == Item_Wait;
    });
    const int heldAfter = GameManager::GetUserData().ItemSack().GetDataByMasterID(Magatama)->Num();
    EXPECT_EQ(heldAfter, heldBefore + 4) << "the server's seeded draw gives this run a plain success";
    const auto& over = result()->OverItems();
    ASSERT_EQ(over.size(), 1U);
    EXPECT_EQ(over.front()->PresentContent(), Magatama);
    EXPECT_EQ(over.front()->PresentNum(), 1);
    WaitUntil("the over-limit dialog", [] { return Top()->IsOpenLimitOverItemListDialog(); });
}

// The window table's information dialog reports its close once.
TEST_F(ExpeditionTest, TheInformationDialogReportsItsCloseOnce)
{
    int closes = 0;
    const TaskHandle run = GameManager::CreateSysExpeditionInfoDialogWindow({.endCallback = [&closes] { ++closes; }});
    Expect("Canvas_Expedition/anchor_main/anim_main", "遠征について");
    Tap("ButtonView/Button_Close");
    WaitForEnd(run);
    EXPECT_EQ(closes, 1);
}

// The third row offers the second slot at its price; the purchase and the refetch open the second row, and the
// team-select window then pages between the two teams.
TEST_F(ExpeditionTest, ABoughtSlotOpensTheSecondRow)
{
    GiveStones(100);
    Tap("Button_formation");
    WaitUntil("the team list", [] { return Root().Step() == MenuSceneCtrl::EStep::RequestWait; });
    Tap("Team_Item_02/Button");
    Expect("Canvas_Cmn_Dialog_000_Consumption", "灯石30個");
    Tap("Button_Yes");
    WaitUntil("the purchase", [this] { return Server().CallsTo(AddFrameCall).size() == 1; });
    EXPECT_EQ(Server().CallsTo(AddFrameCall).front().json["virtual_money"].AsInt(), 30);
    Gone("Team_Item_01/Asset_Purchase");
    Expect("Asset_Header/ValueObj_WithImage/rightValue", "2");
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 70);
}

} // namespace
} // namespace VQX::Menu
