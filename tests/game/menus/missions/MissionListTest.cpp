/*
 * Fills the mission list with made-up server replies and checks its rows, tabs, badges and claims.
 * A test describes its missions in short form, Reply turns them into the linked lists of the wire
 * format, and Fill puts them into the mission sack of the open screen. The rows on show do not
 * follow by themselves, so a tab has to be switched after each Fill. Tests that claim something go
 * on until the title is reached. A separate fixture covers opening the screen on a chosen tab.
 */
#include "engine/canvas/Image.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/menus/missions/MenuMissionList.h"
#include "game/menus/missions/MissionListSettings.h"
#include "game/menus/missions/UIItem.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using ETabType = UserMissionData::ETabType;

// Goes into each reply as its date, and the end dates of the missions are chosen against it: the
// default end is exactly one day later, and 12:59 on the same day leaves 59 minutes.
constexpr const char* ServerNow = "2026-01-15 12:00:00";
constexpr const char* Tabs = "Asset_CMNButtonTab/Content/";

// The defaults describe a mission that cannot be claimed yet, 0 of 3. Setting `now` to 3 makes it
// claimable, and `taken` marks its reward as already received.
struct Mission {
    std::string tab = "Daily";
    int now = 0;
    int goal = 3;
    bool taken = false;
    std::string end = "2026-01-16 12:00:00";
    std::string name = "クエストを3回クリアする";
};

// One set for each tab, one group and one reward for each mission.
ResponseMissionListRootData Reply(const std::vector<Mission>& missions)
{
    ResponseMissionListRootData reply;
    reply.date = ServerNow;
    auto& lists = *reply.mission_list;
    // The sets are written for the five tabs even when a tab has no missions. Their order matches
    // the tab buttons, so Limited is BUTTON_TAB_3.
    for (const char* tab : {"Daily", "Weekly", "Trophy", "Limited", "Challenge"})
        lists.mission_set_list.push_back({.mission_set_master_id = std::string("SET_") + tab, .tab_name = tab});
    for (std::size_t index = 0; index < missions.size(); ++index) {
        const Mission& mission = missions[index];
        // Numbers start at 1 while rows start at 0: the mission at index 1 gets user mission id 2
        // and REWARD_2.
        const int number = static_cast<int>(index) + 1;
        const std::string reward = fmt::format("REWARD_{}", number);
        lists.user_mission_list.push_back({.user_mission_id = number,
                                           .mission_set_master_id = "SET_" + mission.tab,
                                           .mission_set_no = number,
                                           .comp_num = mission.goal,
                                           .now_num = mission.now,
                                           .mission_name = mission.name,
                                           .is_reward_end = mission.taken,
                                           .start_date = "2026-01-01 00:00:00",
                                           .end_date = mission.end});
        // The group is the link between a mission and its reward: it repeats the mission's set id
        // and set number and names the reward's id. If one of these differed, the row would have
        // no way to its reward.
        lists.mission_group_list.push_back({.mission_set_master_id = "SET_" + mission.tab,
                                            .mission_set_no = number,
                                            .mission_reward_master_id = reward});
        ResponseMissionRewardData row;
        row.mission_reward_master_id = reward;
        row.mail_attachment_type = "game_money";
        // The same amount for each mission, seen in the rows as ×500.
        row.mail_attachment_num = 500;
        lists.mission_reward_list.push_back(row);
    }
    return reply;
}

std::vector<Mission> Repeat(const Mission& mission, int count)
{
    return std::vector<Mission>(static_cast<std::size_t>(count), mission);
}

class MissionListTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenMenu(EMenuType::Mission); }

    static MenuMissionList& Screen() { return *Root().NowMenuScene().As<MenuMissionList>(); }
    // Replaces the data only. Call ShowFilled or ShowTab afterwards, or the checks meet the rows
    // built before.
    static void Fill(const std::vector<Mission>& missions) { Screen().MissionSack().SetData(Reply(missions)); }

    void ShowTab(int tab) { Tap(fmt::format("{}BUTTON_TAB_{}", Tabs, tab)); }
    // The screen opens on the first tab before the test fills its missions: another tab and back rebuilds it.
    void ShowFilled(int tab)
    {
        // The detour has to be a different tab: tab 0 goes by way of tab 1, the others by way of
        // tab 0.
        ShowTab(tab == 0 ? 1 : 0);
        ShowTab(tab);
    }
    Ref<ButtonController> TabButton(int tab)
    {
        return Wait(fmt::format("{}BUTTON_TAB_{}", Tabs, tab))->GetComponent<ButtonController>();
    }

    // Gives the empty string when the badge is hidden, so "no badge" can be compared like a text.
    std::string Badge(int tab)
    {
        const Ref<GameObject> badge = TabButton(tab)->Find("gfx/Asset_Updata");
        return badge->IsActiveSelf() ? badge->Find<TextController>("Image_Base/Text")->GetText() : "";
    }

    // Rows are named by their position in the open tab, not by mission id.
    Ref<GameObject> Row(int index) { return Wait(fmt::format("GroupSet_list/Scroll View/Viewport/Content/{}", index)); }
    Ref<ButtonController> ClaimAll() { return Wait("BUTTON_decision/BUTTON_DECIDE")->GetComponent<ButtonController>(); }
};

TEST_F(MissionListTest, AnEmptyListOpensOnTheFirstTabWithTheBlankMessage)
{
    Expect("GroupSet_list/Scroll View/Text_Blank", "挑めるミッションはありません");
    Expect("ValueObj_WithImage_Owned/leftValue", "0");
    EXPECT_TRUE(TabButton(0)->IsSelect());
    // Starts at 1, since tab 0 is the selected one.
    for (int tab = 1; tab < MenuMissionList::TabNum; ++tab)
        EXPECT_FALSE(TabButton(tab)->IsSelect());
    EXPECT_FALSE(ClaimAll()->IsEnable());

    ShowTab(1);
    Expect("GroupSet_list/Scroll View/Text_Blank", "挑めるミッションはありません");
    EXPECT_TRUE(TabButton(1)->IsSelect());
    EXPECT_FALSE(TabButton(0)->IsSelect());
    EXPECT_EQ(Badge(1), "");

    // A tap on the tab that is already open must leave it selected, not switch it off.
    ShowTab(1);
    EXPECT_TRUE(TabButton(1)->IsSelect());
    // Calls the click on the button directly, although it is disabled. The step stays where it
    // was, so no claim has begun.
    ClaimAll()->CallPushClick();
    EXPECT_EQ(Screen().Step(), MenuMissionList::EStep::StartUp);
}

TEST_F(MissionListTest, RowsShowProgressRewardAndTimeLeft)
{
    // Three daily missions, then two trophies: past its goal, unfinished with 59 minutes left, and
    // claimed; then a claimed trophy and an open one. Rows keep this order within their tab.
    Fill({{.now = 7, .goal = 3},
          {.now = 1, .goal = 3, .end = "2026-01-15 12:59:00"},
          {.now = 3, .taken = true},
          {.tab = "Trophy", .now = 3, .taken = true},
          {.tab = "Trophy", .now = 1, .name = "勲章をひとつ"}});
    ShowFilled(0);
    // The claimed daily mission still counts and keeps its row, unlike a claimed trophy.
    Expect("ValueObj_WithImage_Owned/leftValue", "3");

    // Past its goal, a mission shows the goal on both sides.
    Expect("Content/0/Asset_ChangeNum/ValueObj/leftValue", "3");
    Expect("Content/0/Text_Name", "×500");
    // The default end is 24 hours after the server's date, which is one whole day.
    Expect("Content/0/Text_Remaining", "残り1日");
    EXPECT_TRUE(Row(0)->Find("ClearStamp")->IsActiveSelf());
    EXPECT_TRUE(Row(0)->Find<ButtonController>("Button_Clear")->IsEnable());
    EXPECT_EQ(Row(0)->Find<Image>("Image")->GetColor(), UIItem::COMP_IMAGE_BASE_COLOR);

    Expect("Content/1/Asset_ChangeNum/ValueObj/leftValue", "1");
    // 12:59 less 12:00 is under an hour, so minutes are shown.
    Expect("Content/1/Text_Remaining", "残り59分");
    EXPECT_TRUE(Row(1)->Find("Button_Clear/gfx/Dark")->IsActiveSelf());
    EXPECT_FALSE(Row(1)->Find<ButtonController>("Button_Clear")->IsEnable());

    // Its end is a day away like that of row 0, but once the reward is taken no time is shown.
    Expect("Content/2/Text_Remaining", "-");
    EXPECT_TRUE(Row(2)->Find("AlreadyGet")->IsActiveSelf());
    EXPECT_FALSE(Row(2)->Find("Button_Clear")->IsActiveSelf());
    Sleep(1);
    Shot("mission-rows.png");

    // A claimed trophy is gone from its tab, and a trophy has no end.
    ShowTab(2);
    // Two trophies were filled and the claimed one is left out, so the count is 1 and the open one
    // moves up to row 0.
    Expect("ValueObj_WithImage_Owned/leftValue", "1");
    Expect("Content/0/Text_Comment", "勲章をひとつ");
    Expect("Content/0/Text_Remaining", "-");
}

// The two sides of the limit: 100 claimable missions read "99+", 99 still read "99". The limited
// mission has reached its goal but is taken, so it earns no badge.
TEST_F(MissionListTest, BadgesCountTheClaimableMissionsOfEachTab)
{
    std::vector<Mission> missions = Repeat({.now = 3}, 100);
    for (const Mission& mission : Repeat({.tab = "Weekly", .now = 3}, 99))
        missions.push_back(mission);
    missions.push_back({.tab = "Limited", .now = 3, .taken = true});
    Fill(missions);
    ShowTab(3);
    EXPECT_EQ(Badge(0), "99+");
    EXPECT_EQ(Badge(1), "99");
    EXPECT_EQ(Badge(3), "");
    // The open tab has nothing left to claim, so the button must be looking at the other tabs as
    // well.
    EXPECT_TRUE(ClaimAll()->IsEnable());
}

// Units are cut off, never rounded up: 23 hours 59 minutes gives 23 hours, and 3 days 2 hours
// gives 3 days. A time below zero reads as ended.
TEST_F(MissionListTest, TheTimeLeftIsTheLargestWholeUnit)
{
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromMinutes(-1), "終了"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "残り23時間"},
        {TimeSpan::FromMinutes(59), "残り59分"},
        {TimeSpan::FromDays(3) + TimeSpan::FromHours(2), "残り3日"},
    };
    for (const auto& [rest, text] : cases)
        EXPECT_EQ(UIItem::RestTimeText(rest), text);
}

// The claim takes in all three missions, the weekly one too although the daily tab is open, and
// the notice count drops by as many: 5 − 3 = 2.
TEST_F(MissionListTest, AClaimLowersTheNoticeCountAndEndsAtTheTitle)
{
    GameManager::GetUserData().SetNoticeCount_Mission(5);
    Fill({{.now = 3}, {.now = 3}, {.tab = "Weekly", .now = 3}});
    ShowFilled(0);
    Tap("BUTTON_decision/BUTTON_DECIDE");
    EXPECT_EQ(Screen().PendingClaim().size(), 3u);
    EXPECT_EQ(GameManager::GetUserData().NoticeCount_Mission(), 2);
    Play("reach title");
}

// Only the second mission is claimable, yet it stays in row 1 behind the unfinished one. Its id is
// 2 because ids start at 1.
TEST_F(MissionListTest, TheClaimOfOneRowTakesThatMission)
{
    Fill({{.now = 1}, {.now = 3}});
    ShowFilled(0);
    Tap("Content/1/Button_Clear");
    // Must be fatal: front() on an empty list is undefined behaviour.
    ASSERT_EQ(Screen().PendingClaim().size(), 1u);
    EXPECT_EQ(Screen().PendingClaim().front()->UserMissionID(), 2);
    Play("reach title");
}

// The raid and event screens open the list on their limited missions.
class MissionListOpenedOnATabTest : public Testing::MenuTest {};

// Needs a fixture of its own, as the other one opens the screen without settings in SetUp. Limited
// is the fourth tab, so BUTTON_TAB_3 is selected and tab 0, the usual first, is not.
TEST_F(MissionListOpenedOnATabTest, TheOpenersTabIsTheFirstShown)
{
    OpenMenu(EMenuType::Mission, {MissionListSettings{.defaultTabType = ETabType::Limited}});
    const Ref<GameObject> tabs = Wait("GroupSet_list/Asset_CMNButtonTab/Content");
    Expect("GroupSet_list/Scroll View/Text_Blank", "挑めるミッションはありません");
    EXPECT_TRUE(tabs->Find<ButtonController>("BUTTON_TAB_3")->IsSelect());
    EXPECT_FALSE(tabs->Find<ButtonController>("BUTTON_TAB_0")->IsSelect());
}

} // namespace
} // namespace VQX::Menu
