#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/Image.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/menus/pve/PvEPlayerList.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ContentWithout.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/PageStrength.h"

namespace VQX::Testing {
namespace {

using Menu::PvEMenuControler;
using Menu::PvEPlayerList;

// The first league against the test server, entered from home as a player does.
class LeagueScreensTest : public GameTest {
protected:
    void EnterLeague(std::string_view now = "2026-01-15 03:47:10")
    {
        GetOptions().now = std::string(now);
        Play("server start\nlogin\nscreen Home\ntap Button_Menu_PvEMatchMenu");
    }

    static Ref<PvEMenuControler> League()
    {
        return Journey::FindActive("Canvas_PvE_Menu").front()->GetComponent<PvEMenuControler>();
    }
    static Ref<PvEPlayerList> List()
    {
        return Journey::FindActive("Canvas_List_PvEPlayer").front()->GetComponent<PvEPlayerList>();
    }
    // What the first offered opponent's row shows.
    static std::string FirstRow()
    {
        const auto rows = Journey::FindActive("Content/Asset_PvEPlayer_0");
        return rows.empty() ? std::string() : Journey::ShownText(*rows.front());
    }
    static void SetClock(std::string_view time) { GameManager::GetUserData().SetLocalNowTime(*DateTime::Parse(time)); }
    static Ref<ButtonController> RenewButton()
    {
        return Journey::FindActive("GroupSet_list/Button_Challenge").front()->GetComponent<ButtonController>();
    }
};

TEST_F(LeagueScreensTest, TheGradePanelShowsTheWayToTheNextGradeOrTheRankingsConditionAndHidesAnUnrankedPlace)
{
    GetOptions().now = "2026-01-15 12:00:00";
    Play("server start\nlogin\nscreen Home");
    const struct {
        int points;
        bool byPoints;
        std::string_view goal;
        bool isPlaceShown;
    } cases[] = {
        {850, true, "錬士 第１級まで　あと", true},   // Minor_2, from 700 to 1000: half way
        {5500, false, "", true},                      // Master_1: Legend is reached by place
        {99, true, "門下生 第２級まで　あと", false}, // one short of the term's 100 to be ranked
    };
    for (const auto& test : cases) {
        Server().Change([points = test.points](GameStore& store) {
            Player(store.GetDatabase(), 1)
                .SetPart("pve", JsonValue::Object{{"term_points", JsonValue::Object{{"PVE_0001_T01", points}}}});
        });
        Play("tap Button_Menu_PvEMatchMenu\nwait Canvas_PvE\nexpect PvE_Head_Effect \" ～ \"");
        const Ref<GameObject> grade = Journey::FindActive("PvE_Window002/PvE_Grade").front();
        EXPECT_EQ(grade->Find("Gauge")->IsActiveSelf(), test.byPoints) << test.points;
        EXPECT_EQ(grade->Find("Text")->IsActiveSelf(), !test.byPoints) << test.points;
        if (test.byPoints)
            Expect("PvE_Grade/Image_GoalPoint/Text_GoalPoint", test.goal);
        if (test.points == 850)
            EXPECT_FLOAT_EQ(grade->Find<Image>("Gauge/slider")->FillAmount(), 0.5f);
        EXPECT_EQ(Journey::FindActive("PvE_Rank/Season_Rank/NoRank").empty(), test.isPlaceShown) << test.points;
        Play("tap Button_Back\nscreen Home");
    }
}

// A league battle's time-out names when its league ends and what it is called; the second league leaves no names.
TEST_F(LeagueScreensTest, TheTopTellsTheBattleTheEarlierEndOfSeasonAndTermAndTheirNames)
{
    using Menu::NewPveMenuTop;
    EnterLeague();
    Play("wait Canvas_PvE\nexpect PvE_Head_Term 第一節");
    const auto event = League()->OpenEvent();
    const DateTime termEnd = event->OpenTermData()->EndDate();
    ASSERT_LT(termEnd, DateTime(event->EndDate())) << "the sample's term ends first";
    EXPECT_EQ(NewPveMenuTop::endTime(), termEnd);
    EXPECT_EQ(NewPveMenuTop::turmName(), "第一節");
    EXPECT_EQ(NewPveMenuTop::seasonName(), event->pveEventName);
    EXPECT_FALSE(NewPveMenuTop::seasonName().empty());

    Play("tap Button_Back\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nexpect Text_GoalPoint "
         "まで");
    EXPECT_NE(NewPveMenuTop::endTime(), termEnd);
    EXPECT_TRUE(NewPveMenuTop::seasonName().empty());
    EXPECT_TRUE(NewPveMenuTop::turmName().empty());
}

// A bonus character whom the master data and the bundles lack fails no load: she keeps her button, its press and her
// rows, shows no name, and no one else's picture; the others keep theirs.
TEST_F(LeagueScreensTest, ABonusCharacterWithoutMasterRowOrPictureKeepsHerButtonAndRows)
{
    constexpr const char* Unknown = "OVRA_0099";
    EnterLeague();
    Play("wait Canvas_PvE\nexpect PvE_Head_Effect \" ～ \"");
    League()->OpenEvent()->bonusOvraList.push_back(
        {.character_master_id = Unknown, .effect_kind = 1, .value_mode = 2, .value = 5});
    Play("tap \"Asset_Chara_Up/Content/Prefab_Chara_Up\"\nwait Canvas_PvE_FloatWindow\nexpect PvE_Window2 -15%");
    EXPECT_TRUE(Journey::FindActive("Canvas_Cmn_Dialog_000_SelectVariable").empty()) << "no load failed";
    const Ref<GameObject> window = Journey::FindActive("Canvas_PvE_FloatWindow").at(0);
    const Ref<GameObject> picture = window->Find("anchor_main/anim_Main/PvE_Window/Asset_Chara_Up");
    EXPECT_TRUE(picture->IsActiveSelf()) << "the first character's picture shows";

    std::string button;
    for (const Ref<GameObject>& slot : window->Find("anchor_main/anim_Main/Asset_Chara_Up/Content")->Children())
        if (const auto press = slot->GetComponent<ButtonController>(); press && press->GetLabel() == Unknown)
            button = "\"anim_Main/Asset_Chara_Up/Content/" + slot->Name() + "\"";
    ASSERT_FALSE(button.empty()) << "her button is there";
    Play("sleep 0.6\ntap " + button + "\nexpect PvE_Window2 +5%");
    EXPECT_EQ(Journey::ShownText(*Journey::FindActive("PvE_Window/Text_Chara_Name").at(0)), "");
    EXPECT_FALSE(picture->IsActiveSelf());
    Shot("league-bonus-unknown.png");
}

// Without the offset table the bonus pictures stand at their slots' origin, still shown, with their labels and presses;
// giving up in the dialog leads to the title.
TEST_F(LeagueScreensTest, AFailedOffsetLoadLeavesThePicturesUnmovedAndGivingUpLeadsToTheTitle)
{
    GetOptions().launch.contentFolder = ContentWithoutBundles({"other_param"});
    EnterLeague();
    Play("wait Canvas_Cmn_Dialog_000_SelectVariable\nsleep 0.5");
    Shot("league-offsets-failed.png");
    Play("tap Button_Retry\nwait Button_Retry\ntap Button_ReturnTitle");
    const auto slot = [] {
        const auto found = Journey::FindActive("PvE_Effect/Asset_Chara_Up/Content/Prefab_Chara_Up");
        return found.empty() ? Ref<ButtonController>() : found.front()->GetComponent<ButtonController>();
    };
    WaitUntil("the bonus slots", [&slot] { return slot() && !slot()->GetLabel().empty(); });
    const Ref<GameObject> picture = slot()->GetGameObject()->Find("gfx/Mask/Image_Chara");
    EXPECT_EQ(picture->GetTransform()->LocalPosition(), Vector3(0, 0, 0)) << slot()->GetLabel();
    EXPECT_EQ(picture->GetComponent<ImageAssetController>()->UseImageAssetIndex(), 0) << "the picture shows";
    Play("reach title");
}

// An offered party without a leader shows the empty icon in its row, and its detail still opens.
TEST_F(LeagueScreensTest, AnOpponentWithoutALeaderShowsTheEmptyIconAndItsDetailOpens)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Content/Asset_PvEPlayer_0");
    const Ref<Menu::PvEPlayer> row =
        Journey::FindActive("Content/Asset_PvEPlayer_0").front()->GetComponent<Menu::PvEPlayer>();
    const auto icon = [row] { return row->GetGameObject()->Find<UIUnitIcon2>("Asset_mainIcon2"); };
    ASSERT_TRUE(icon()->UnitCardData()) << "the leader's card shows";

    const auto party = row->Data()->PartyData();
    for (int index = 0; index < GameDefine::PARTY_USER_UNIT_MAX; ++index)
        if (const auto unit = party->GetUnitData(index))
            unit->SetLeader(false);
    row->setPlayerData(row->Data(), List());
    EXPECT_FALSE(icon()->UnitCardData());
    Play("sleep 1\ntap Asset_PvEPlayer_0\nwait Canvas_PvE_EnemyPlayerData\nexpect Text_formationName \" ★\"");
    // With no leader's card the leader skill panel is cleared and says so, with no skill's name, text or level.
    const auto panel = Journey::FindActive("Asset_leaderSkill/Group_Skill_Data_Leader");
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(Journey::ShownText(*panel.front()), "スキルなし\n");
    Play("sleep 1");
    Shot("league-detail-leaderless.png");
}

// A page of the league comes into sight with its opening, which fades it in from nothing, and never goes out of sight
// on its way in: it stood bare (rows without titles or badges, empty member slots numbered 1), then filled, for some
// frames while it started up, and vanished for its opening.
TEST_F(LeagueScreensTest, APageComesIntoSightOnlyWithItsOpening)
{
    EnterLeague();
    Play("wait Canvas_PvE\nsleep 1");
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Button_Decision", "Canvas_List_PvEPlayer"));
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Asset_PvEPlayer_2", "Canvas_PvE_EnemyPlayerData"));
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Asset_unitData1", "Canvas_PvE_EnemyBattleUnit"));
    EXPECT_TRUE(ComesIntoSightSteadily(*this, "tap Button_Back", "Canvas_PvE_EnemyPlayerData"));
}

// The league's own touch lock, from its making, counts only the frames in which no sub-screen opens. Slowed so that the
// top opens before it has run out, the top's end must leave the touches to the lock: coming on for a frame and going
// off again, they took the press of a tap in that frame and lost its release.
TEST_F(LeagueScreensTest, ATapAsTheTopFirstTakesTouchesOpensTheListThoughTheLeaguesLockRanOnPastTheOpen)
{
    Time::SetScale(0.25f);
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer");
}

// Under long frames an overlay's close ends within the interval after its request, where every handler still refuses:
// lifting the block then, the close let the back button take a tap and lose it. The interval's end lifts it instead.
TEST_F(LeagueScreensTest, TheBackButtonTakesNoTapThatTheLeagueWouldDropAfterAnOverlaysClose)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer\ntap Asset_PvEPlayer_2\nwait Canvas_PvE_EnemyPlayerData");
    Play("sleep 1\ntap Button_formationSelect\nwait Canvas_PvE_TairetsuData\nsleep 1");
    constexpr float LongFrames = 4; // a frame of 1/30 s lasts 0.13 s of the game's time
    Time::SetScale(LongFrames);
    Play("tap ButtonView/Button_Close\ngone Canvas_PvE_TairetsuData\ntap Button_Back\nwait Canvas_List_PvEPlayer");
}

// The top opens while the league starts up, so that the menu root comes to rest with it open: the back key pressed
// then leaves for home, where it was dropped while the top still opened after the root had rested for a frame.
TEST_F(LeagueScreensTest, TheBackKeyLeavesAsSoonAsTheMenuRootRestsWithTheLeague)
{
    EnterLeague();
    Play("screen PvEMatchMenu");
    EXPECT_FALSE(Journey::FindActive("Canvas_PvE").empty()) << "the top is open";
    Play("back\nscreen Home");
}

TEST_F(LeagueScreensTest, TheRenewalCountsDownGreyAndOpensAtFourInTheMorning)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer");
    SetClock("2026-01-15 03:59:50");
    Step();
    Expect("ValueObj/slash", "02:20");
    EXPECT_FALSE(RenewButton()->IsEnable());
    EXPECT_FALSE(List()->IsReloadAllowed());

    SetClock("2026-01-15 04:00:00");
    Step();
    EXPECT_TRUE(List()->IsReloadAllowed());
    EXPECT_TRUE(RenewButton()->IsEnable());
    Gone("GroupSet_list/ValueObj");
}

TEST_F(LeagueScreensTest, ARenewalDrawsOtherOpponentsWhichLeavingTheLeagueAndARestartKeep)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer");
    const std::string before = FirstRow();
    const std::string drawn = Preferences::GetString("pveReloadTime");
    Engine::WallClock::Advance(TimeSpan::FromMinutes(16)); // for the server as for the game
    SetClock(Engine::WallClock::Now().ToString());
    Play("tap GroupSet_list/Button_Challenge\nwait Canvas_Cmn_Dialog_000_Select_NoTitle\ntap Button_Yes");
    WaitUntil("the renewal", [drawn] { return Preferences::GetString("pveReloadTime") != drawn; });
    EXPECT_NE(FirstRow(), before);
    EXPECT_EQ(Preferences::GetString("pveReloadTime"), GameManager::GetUserData().LocalNowTime().ToString());
    EXPECT_FALSE(List()->IsReloadAllowed()) << "the quarter of an hour starts again";
    const std::string renewed = FirstRow();

    Play("tap Button_Back\nwait Canvas_PvE\ntap Button_Back\nscreen Home");
    Play("tap Button_Menu_PvEMatchMenu\nwait Canvas_PvE\ntap Button_Decision\nwait Content/Asset_PvEPlayer_0");
    EXPECT_EQ(FirstRow(), renewed);
    EXPECT_FALSE(List()->IsReloadAllowed());

    // And so does a restart a minute later: the same opponents, still counting down from the renewal.
    const std::string renewedAt = Preferences::GetString("pveReloadTime");
    Play("clock \"" + Engine::WallClock::Now().AddMinutes(1).ToString() + "\"\nrestart\nlogin\nscreen Home");
    Play("tap Button_Menu_PvEMatchMenu\nwait Canvas_PvE\ntap Button_Decision\nwait Content/Asset_PvEPlayer_0");
    EXPECT_EQ(FirstRow(), renewed);
    EXPECT_EQ(Preferences::GetString("pveReloadTime"), renewedAt);
    EXPECT_FALSE(List()->IsReloadAllowed());
    Expect("ValueObj", "で更新できます");
}

TEST_F(LeagueScreensTest, ARefusedRenewalKeepsTheListAndTheNextSubScreenStillOpens)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer");
    SetClock("2026-01-15 04:00:00"); // the game allows it; the server's clock says it is too soon
    Play("tap GroupSet_list/Button_Challenge\nwait Canvas_Cmn_Dialog_000_Select_NoTitle\ntap Button_Yes");
    Play("wait Canvas_Cmn_Dialog_000_SelectVariable\nexpect Canvas_Cmn_Dialog_000_SelectVariable まだ更新できません");
    Play("tap Button_Close\ngone Canvas_Cmn_Dialog_000_SelectVariable");
    WaitUntil("the league to note the failure", [] { return League()->HasFailed(); });
    // A failed call that let the player stay does not send the next screen's load to the title.
    Play("tap Asset_PvEPlayer_2\nwait Canvas_PvE_EnemyPlayerData");
    EXPECT_FALSE(Menu::MenuSceneCtrl::Instance()->IsRequestReturnTitle());
}

TEST_F(LeagueScreensTest, AChallengeAsksForThePartyScreenWithTheOpponentAndBackReopensItsDetail)
{
    EnterLeague();
    Play("tap Button_Decision\nwait Canvas_List_PvEPlayer\ntap Asset_PvEPlayer_2\nwait Canvas_PvE_EnemyPlayerData");
    // The top's fetch of the open events brought a new player's full meter, so the challenge needs no recovery.
    const UserData& player = GameManager::GetUserData();
    EXPECT_GT(player.PvEStaminaMaxValue(), 0);
    EXPECT_EQ(player.PvEStaminaNowValue(), player.PvEStaminaMaxValue());
    const int opponent = League()->SelectPveParty()->PvE_OpponentID();
    Play("tap anim_buttonSets/Button_Challenge\nwait Canvas_Formation_top");
    const auto& settings = Menu::OpenPartySettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->mode, Menu::EMenuPartyMode::PvE);
    EXPECT_EQ(static_cast<int>(settings->UserPvEOpponentID), opponent);
    EXPECT_FALSE(std::string(settings->PvEEventMasterID).empty());
    EXPECT_FALSE(settings->effectOvra.empty());
    // The party screen shows the same bonus, on its helping side.
    Play("sleep 1\ntap BUTTON_Bonus\nwait Canvas_PvE_FloatWindow\nexpect PvE_Window2 +20%\nsleep 0.6");
    Shot("league-party-bonus.png");
    Play("tap Button_Cancel\ngone Canvas_PvE_FloatWindow");

    Play("tap Button_Back\nwait Canvas_PvE_EnemyPlayerData");
    EXPECT_EQ(League()->SelectPveParty()->PvE_OpponentID(), opponent);
}

// The ranking's own fetch refused with Stay: the ranking closes, and the top takes touches again.
TEST_F(LeagueScreensTest, ARankingWhoseFetchIsRefusedClosesAndTheTopTakesTouches)
{
    EnterLeague();
    Play("wait Canvas_PvE\nexpect PvE_Head_Effect \" ～ \"");
    Server().SetReply(
        "api/v1/pve/ranking/PVE_0001",
        R"({"return_status": 430, "error_data": {"title": "混雑中", "body": "しばらくしてからお試しください。",
                          "buttonBitFlag": 40}})");
    Play("tap Button_Term_Ranking\nexpect Canvas_Cmn_Dialog_000_SelectVariable 混雑中\ntap ButtonView/Button_Close");
    Play("gone Canvas_PvE_RankingData\ntap Button_Decision\nwait Canvas_List_PvEPlayer");
    EXPECT_FALSE(Menu::MenuSceneCtrl::Instance()->IsRequestReturnTitle());
}

TEST_F(LeagueScreensTest, AStartUpCallRefusedWithStayLeavesTheLeagueWithAWayBack)
{
    GetOptions().now = "2026-01-15 12:00:00";
    Play("server start\nlogin\nscreen Home");
    Server().SetReply(
        "api/v1/pve/match/PVE_0001",
        R"({"return_status": 110004, "error_data": {"title": "エラー", "body": "対戦相手を用意できません。",
                          "buttonBitFlag": 8}})");
    Play("tap Button_Menu_PvEMatchMenu\nwait Canvas_Cmn_Dialog_000_SelectVariable\ntap Button_Close");
    WaitUntil("the league to note the failure", [] { return League()->HasFailed(); });
    EXPECT_FALSE(Menu::MenuSceneCtrl::Instance()->IsRequestReturnTitle());
    EXPECT_TRUE(Journey::FindActive("Canvas_PvE").empty()) << "no sub-screen opens";
    Play("tap Button_Back\nscreen Home");
}

// With no standing event the season's end is told, with no open term the term's; either way nothing more is asked and
// the league leaves for home. The league has shown neither yet, so they are named as the current ones.
TEST_F(LeagueScreensTest, WithoutAStandingEventOrTermItsEndIsShownAndTheLeagueLeavesForHome)
{
    GetOptions().now = "2026-01-15 12:00:00";
    Play("server start\nlogin");
    const struct {
        const char* league;
        const char* notice;
    } cases[] = {
        {"open", "今シーズンは終了しました。"},
        {"term", "灯守演武 春の陣の今節は終了しました。"},
    };
    for (const auto& test : cases) {
        Server().Change([&test](GameStore& store) {
            Player(store.GetDatabase(), 1).SetPart("pve_league", JsonValue::Object{{test.league, 0}});
        });
        const std::size_t before = Server().Calls().size();
        Play("screen Home\ntap Button_Menu_PvEMatchMenu\nwait Canvas_Cmn_Dialog_000_Decide");
        Expect("Canvas_Cmn_Dialog_000_Decide", test.notice);
        Play("sleep 0.5");
        Shot(std::string("league-ended-") + test.league + ".png");
        Play("tap Button_No\nscreen Home");
        const std::vector<ServerCall> calls = Server().Calls();
        for (std::size_t index = before; index < calls.size(); ++index) {
            const std::string& endpoint = calls[index].endpoint;
            EXPECT_FALSE(endpoint.starts_with("api/v1/pve/match") || endpoint.starts_with("api/v1/my/pve") ||
                         endpoint.starts_with("api/v1/pve/ranking"))
                << test.league << ": nothing more is asked: " << endpoint;
        }
        Server().Change([](GameStore& store) {
            Player(store.GetDatabase(), 1).SetPart("pve_league", JsonValue::Object{{"open", 1}, {"term", 1}});
        });
    }
}

} // namespace
} // namespace VQX::Testing
