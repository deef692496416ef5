#include "engine/base/DateTime.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/menus/pve/ranking/NewPvERanking.h"
#include "game/menus/pvp/NewPvE3DView.h"
#include "game/menus/pvp/NewPvEMenuController.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/PageStrength.h"

#include <algorithm>
#include <ranges>

namespace VQX::Testing {
namespace {

using Menu::NewPveMenuTop;

class LeagueSecondTopTest : public GameTest {
protected:
    void SetUp() override
    {
        StartServer();
        Play("login\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nexpect Text_GoalPoint まで");
    }
};

// The battle's time-out names the stage's end; the second league has no season or term names to give it, and leaves
// none of the first league's behind.
TEST_F(LeagueSecondTopTest, WritesTheEndOfQualifyingAndEmptiesTheStageNames)
{
    // Qualifying's period is the first one shown, and ends then.
    Play("expect PvE_Head_Season/text01 \"～" + NewPveMenuTop::endTime().ToString("MM/dd HH:mm") + "\"");
    Play("expect PvE_Head_Season/text02 \"本戦 " + NewPveMenuTop::endTime().ToString("MM/dd HH:mm") + "\"");
    EXPECT_TRUE(NewPveMenuTop::seasonName().empty());
    EXPECT_TRUE(NewPveMenuTop::turmName().empty());
}

// A new player without a defence deck is told so, and tells the rankings of no leader and no power, once.
TEST_F(LeagueSecondTopTest, ANewPlayerWithoutADefenceDeckSendsAnEmptyLeaderOnce)
{
    const auto sent = Server().CallsTo("api/v1/pvp/param_info");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().json["card_master_id"].AsText("missing"), "");
    EXPECT_EQ(sent.front().json["card_level"].AsInt(-1), 0);
    EXPECT_EQ(sent.front().json["matching_base_combat_power"].AsInt(-1), 0);
    Expect("PvE_Grade/Image_Base_for03/NoDeck/Text_NoDeck", "編成されていません");

    Play("tap Button_Back\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nexpect Text_GoalPoint "
         "まで");
    EXPECT_EQ(Server().CallsTo("api/v1/pvp/param_info").size(), 1U);
}

// A second build while the first still runs stops it and takes away what it had made: one character stands.
TEST_F(LeagueSecondTopTest, ABuildStartedDuringAnotherLeavesOneCharacter)
{
    const Ref<Menu::NewPvE3DView> view =
        Journey::FindActive("3DViewBase/Model00").at(0)->GetComponent<Menu::NewPvE3DView>();
    int finished = 0;
    const auto count = [&finished] { ++finished; };
    view->Start(view->BuildAvatarCorutine("OVRA_0002", "CST_0002", "", "", "", "0002", count));
    Step();
    view->Start(view->BuildAvatarCorutine("OVRA_0003", "CST_0003", "", "", "", "0003", count));
    WaitUntil("the second build", [&finished] { return finished >= 1; });
    Sleep(1);
    int characters = 0;
    for (const Ref<GameObject>& child : view->UnitGO()->Children())
        characters += child->Name() == "Avatar" ? 1 : 0;
    EXPECT_EQ(characters, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(view->unitCode, "OVRA_0003");
}

// What a panel draws of an object: the canvas draws one graphic an object.
float DrawnAlpha(std::string_view path)
{
    const Graphic* drawn = CanvasNode::Of(*Journey::FindActive(path).at(0)).graphic;
    return drawn ? drawn->GetColor().a : 0;
}

// While a leader is being built, her clock shows and her view shows nothing (she stood there half made, or her boots
// at the top of the panel, for as long as her build took); once she stands, the view fades her in.
TEST_F(LeagueSecondTopTest, ALeaderShowsOnlyOnceSheIsBuilt)
{
    const auto clock = [](int team) { return fmt::format("EnemyTeamWindow{}/Image_Wating", team); };
    const auto view = [](int team) { return fmt::format("EnemyTeamWindow{}/CharaImage", team); };
    const auto isBuilding = [&clock] {
        return std::ranges::any_of(std::views::iota(0, 3), [&clock](int team) { return DrawnAlpha(clock(team)) > 0; });
    };
    WaitUntil("the first leaders", [&isBuilding] { return !isBuilding(); });

    Play("sleep 1\ntap Button_EnemyListReLoad\nserver called api/v1/pvp/battle_reset/PVP_0001");
    WaitUntil("the new leaders' builds", isBuilding);
    int framesBuilding = 0;
    while (isBuilding()) {
        for (int team = 0; team < 3; ++team) {
            if (DrawnAlpha(clock(team)) > 0)
                ASSERT_EQ(DrawnAlpha(view(team)), 0) << "team " << team << " after " << framesBuilding << " frames";
        }
        ASSERT_LT(++framesBuilding, 600) << "the builds never ended";
        Step();
    }
    Sleep(1);
    for (int team = 0; team < 3; ++team)
        EXPECT_EQ(DrawnAlpha(view(team)), 1) << "team " << team;
}

// The ranking window comes in once its lists have come, where it stood open as a bare frame (tabs without names, no
// title) for as long as the calls took.
TEST_F(LeagueSecondTopTest, TheRankingComesInOnlyOnceItsListsHaveCome)
{
    Play("sleep 1\nserver hold\ntap Button_Ranking\nwait Canvas_New_PvE_RankingData\nsleep 0.5");
    const Ref<CanvasGroup> window =
        Journey::FindActive("Canvas_New_PvE_RankingData/anchor_main/anim_Main").at(0)->GetComponent<CanvasGroup>();
    EXPECT_EQ(window->Alpha(), 0) << "the window shows while its lists are fetched";
    Play("server release\nwait Image_LineUp/FloatingTitle_Text\nsleep 0.5");
    EXPECT_EQ(window->Alpha(), 1);
    Expect("BUTTON_RankTAB_NOW", "今シーズン");
}

// A cost below 1 is free, on the button and in the refresh: nothing is asked of the player's stones.
TEST_F(LeagueSecondTopTest, ACostBelowOneRefreshesForFree)
{
    const Ref<GameObject> menu = Journey::FindActive("Canvas_New_PvE_Menu").at(0);
    menu->GetComponent<Menu::NewPvEMenuController>()->newPveDataSack()->ResetCost = -5;
    Journey::FindActive("Canvas_New_PvE").at(0)->GetComponent<NewPveMenuTop>()->UpdateReloadButtonDisplay();
    Play("expect Button_EnemyListReLoad/gfx/Free/Text_money 無料(4/4)\nsleep 1\ntap Button_EnemyListReLoad\n"
         "server called api/v1/pvp/battle_reset/PVP_0001\nexpect Button_EnemyListReLoad 無料(3/4)\ngone "
         "Canvas_Cmn_Dialog_000_Consumption");
}

// A paid refresh takes its stones from the balance shown as the server takes them, so that a refresh the stones no
// longer cover goes to the shortage window and sends nothing.
TEST_F(LeagueSecondTopTest, APaidRefreshTakesItsStonesFromTheBalanceShown)
{
    Play(R"(server merge 1 virtual_money "{\"free_virtual_money\": 70, \"paid_virtual_money\": 0}")");
    GameManager::GetUserData().UpdateVirtualMoney({.paid_virtual_money = 0, .free_virtual_money = 70});
    for (int free = 4; free > 0; --free)
        Play("expect Button_EnemyListReLoad 無料(" + std::to_string(free) + "/4)\nsleep 1\ntap Button_EnemyListReLoad");
    const auto spend = [this] {
        Play("expect Button_EnemyListReLoad/gfx/Paid/Text_money 50\nsleep 1\ntap Button_EnemyListReLoad\n"
             "wait Canvas_Cmn_Dialog_000_Consumption\ntap "
             "Canvas_Cmn_Dialog_000_Consumption/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes");
    };
    spend();
    Play("server called api/v1/pvp/battle_reset/PVP_0001 5\ngone Canvas_Cmn_Dialog_000_Consumption\nsleep 1");
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 20);

    spend();
    Play("wait Canvas_Cmn_Dialog_000_Compare\nexpect Canvas_Cmn_Dialog_000_Compare 灯石が足りません");
    EXPECT_EQ(Server().CallsTo("api/v1/pvp/battle_reset/PVP_0001").size(), 5U);
}

// A list without a grade image shows no grade, in the header or in a row that an earlier player's grade was drawn in.
TEST_F(LeagueSecondTopTest, AListWithoutAGradeImageHidesTheGradeOfTheHeaderAndOfRowsUsedBefore)
{
    // Without a season before, the ranking opens on the empty previous tab, and its rows are the current ones.
    Play("server merge 1 pvp_league \"{\\\"previous\\\": false}\"");
    Play("tap Button_Ranking\nwait Canvas_New_PvE_RankingData\nexpect Header_Info_Base_2/Text_Time －－－－\n"
         "tap BUTTON_RankTAB_NOW\nexpect Header_Info_Base_2/Text_Time /");
    Expect("BUTTON_RankTAB_NOW/gfx/Text00", "今シーズン");
    Expect("BUTTON_RankTAB_OLD/gfx/Text00", "前シーズン");
    const Ref<Menu::NewPvERanking> ranking =
        Journey::FindActive("Canvas_New_PvE_RankingData").at(0)->GetComponent<Menu::NewPvERanking>();
    ASSERT_FALSE(ranking->PartsList().empty());
    const Ref<Menu::LeagueRankingRow> row = ranking->PartsList().front();
    const Ref<GameObject> grade = row->GetGameObject()->Find("resize_Kaikyu/Title/Base");
    ASSERT_TRUE(grade->IsActiveSelf()) << "the top league's grade shows on its rows";
    EXPECT_FALSE(Journey::FindActive("Asset_UserData/Image_Grade").empty());

    const auto now = Journey::FindActive("Canvas_New_PvE_Menu")
                         .at(0)
                         ->GetComponent<Menu::NewPvEMenuController>()
                         ->newPvENowRankingSack();
    // The row is filled again for another player, as scrolling does.
    const auto player = now->topRankingData().front();
    row->Fill(*player, "");
    EXPECT_FALSE(grade->IsActiveSelf());

    now->PvE_RankImageID = std::string();
    Play("tap BUTTON_LEAGUE_TAB");
    EXPECT_TRUE(Journey::FindActive("Asset_UserData/Image_Grade").empty());
}

class LeagueSecondMainBattleTest : public GameTest {};

// In the main battle the place shows instead of the way to the next grade, and the stage ends with the league.
TEST_F(LeagueSecondMainBattleTest, ShowsThePlaceAndEndsWithTheLeague)
{
    StartServer();
    Play("login\nscreen Home");
    const DateTime from = GameManager::GetUserData().LocalNowTime().AddDays(-5);
    Play("server merge 1 pvp_league \"{\\\"schedule_from\\\": \\\"" + from.ToString("yyyy-MM-dd HH:mm:ss") + "\\\"}\"");
    Play("tap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nwait PvE_Grade/PvE_Rank\ngone PvE_Grade/PvE_GoalPoint");
    EXPECT_EQ(NewPveMenuTop::endTime().ToString("yyyy-MM-dd HH:mm"), from.AddDays(10).ToString("yyyy-MM-dd HH:mm"));
    Play("expect PvE_Head_Season/text01 \"～" + NewPveMenuTop::endTime().ToString("MM/dd HH:mm") + "\"\nsleep 1");
    Shot("league-second-top-main.png");

    // Once fought, the place and the points show with their units, and the notices that there are none go.
    Play("server merge 1 pvp_league \"{\\\"point\\\": 4200, \\\"battle_num\\\": 3}\"");
    Play("tap Button_Back\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE");
    Play("wait PvE_Rank/Season_Rank/Contents/Text_Unit\ngone PvE_Rank/Season_Rank/Text_0ptMsg\nsleep 1");
    Shot("league-second-top-main-placed.png");
}

// A page of the league comes into sight with its opening, which fades it in from nothing, and never goes out of sight
// on its way in: an opponent's party stood as four empty slots, then filling, for some frames, and vanished for its
// opening; her unit the same.
TEST_F(LeagueSecondTopTest, APageComesIntoSightOnlyWithItsOpening)
{
    Play("expect EnemyTeamWindow0/TeamData/Text_PLv_Name 宵待草\nsleep 2");
    EXPECT_TRUE(
        ComesIntoSightSteadily(*this, "tap EnemyTeamWindow0/PvE_Enemy_List_Button", "Canvas_PvE_EnemyPlayerData"));
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Asset_unitData1", "Canvas_New_PvE_EnemyBattleUnit"));
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Button_Back", "Canvas_PvE_EnemyPlayerData"));
}

// Under long frames the battle log's close ended within the interval after its request, where every handler still
// refuses: lifting the block then, it let the back button take a tap and lose it.
TEST_F(LeagueSecondTopTest, TheBackButtonTakesNoTapThatTheLeagueWouldDropAfterTheBattleLogCloses)
{
    Play("sleep 1\ntap Button_BattleLog\nwait Canvas_New_PvE_BattleResultLog\nsleep 1");
    constexpr float LongFrames = 4; // a frame of 1/30 s lasts 0.13 s of the game's time
    Time::SetScale(LongFrames);
    Play("tap Canvas_New_PvE_BattleResultLog/anchor_main/anim_Main/Asset_QuestBase/Button_Close\n"
         "gone Canvas_New_PvE_BattleResultLog\ntap Button_Back\nscreen Home");
}

} // namespace
} // namespace VQX::Testing
