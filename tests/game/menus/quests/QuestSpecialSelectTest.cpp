/*
 * Taps through the special quest selection as a player would, then checks two of its rules by
 * calling them directly. The fixture starts the server, logs in and waits until the list is ready,
 * so a screen test begins with no line chosen. Those tests read the screen by object path and
 * change its state by tapping rows or by moving the player's local clock. The two plain tests open
 * no menu and build their quests and lines from reply rows, but they still use the shared user
 * data for the clock and the stamina meter.
 */
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/wire/quests/QuestRecords.h"
#include "game/menus/quests/MenuQuestSpecialSelect.h"
#include "game/menus/quests/MenuQuestSpecialSelectItems.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using EStep = MenuQuestSpecialSelect::EStep;

// The pieces join without further separators: a row is list + index, and a part of it is list +
// index + Widget + name. Window is put in front by Part, so the other paths must not contain it.
constexpr const char* Window = "anchor_main/anim_main/Asset_QuestBase/Img_Window001/";
constexpr const char* Lines = "Chapter_BG/Mask/Scroll View/Viewport/Content/";
constexpr const char* Quests = "Quest_BG/Scroll View/Viewport/Content/";
constexpr const char* Widget = "/gfx/Img_Chapter_Widget/";

// The special quests against the test server's tree of the kind: a line open to all, and a line whose key keeps it
// open for one more minute.
class QuestSpecialSelectTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        // The server has to run before the login, and the scene is taken after WaitForMenu, since
        // until then the current scene is still the blank one.
        StartServer();
        OpenBlankMenu();
        Testing::ServerTest::LogInAsTheFixedPlayer();
        Root().RequestChangeMenu_QuestSpecialDetailSelect("KND_SPECIAL");
        WaitForMenu(EMenuType::QuestSpecialDetailSelect);
        screen = Root().NowMenuScene().As<MenuQuestSpecialSelect>();
        WaitForList();
    }

    void WaitForList()
    {
        // Also called after a tap on a line, so that the checks read the list at rest.
        WaitUntil("the list", [this] { return screen->Step() == EStep::SelectList_Main; });
    }

    Ref<GameObject> Part(const std::string& path) { return screen->Find(Window + path); }
    std::string TextOf(const std::string& path) { return Part(path)->GetComponent<TextController>()->GetText(); }
    // Rows are named by their index, so the number appended to the list's path finds the object,
    // whose full path is then tapped.
    void TapRow(const char* list, int index) { Tap(Part(list + std::to_string(index))->Path()); }

    Ref<MenuQuestSpecialSelect> screen;
};

TEST_F(QuestSpecialSelectTest, ALineChosenShowsItsQuestsInPlaceOfTheDescription)
{
    EXPECT_FALSE(Part("Quest_BG/Scroll View")->IsActiveSelf()) << "no line chosen";
    EXPECT_TRUE(Part("Quest_BG/Txt_Info_001")->IsActiveSelf());
    EXPECT_EQ(TextOf("Quest_BG/Txt_Info_001"), GameManager::GetResidentText("QUEST_SPECIAL_RIGHT_DESC_01"));

    TapRow(Lines, 0);
    WaitForList();
    EXPECT_EQ(screen->SelectParentIndex(), 0);
    EXPECT_TRUE(Part(std::string(Lines) + "0" + Widget + "Img_SelectFrame")->IsActiveSelf());
    EXPECT_FALSE(Part("Quest_BG/Txt_Info_001")->IsActiveSelf());
    EXPECT_EQ(TextOf(std::string(Quests) + "0" + Widget + "Txt_ChapterTitle"), "祭囃子の虚");
    // The object itself is kept, not its path: a rebuilt list would have a row at the same path
    // but would fail the comparison with this one.
    const Ref<GameObject> row = Part(std::string(Quests) + "0");
    TapRow(Lines, 0);
    WaitForList();
    EXPECT_EQ(Part(std::string(Quests) + "0"), row) << "the chosen line again rebuilds nothing";
}

TEST_F(QuestSpecialSelectTest, ALineWhoseKeyTimeEndsIsLockedInTheNextFrameAndItsQuestOffersTheKey)
{
    TapRow(Lines, 1);
    WaitForList();
    const std::string line = std::string(Lines) + "1" + Widget;
    const std::string quest = std::string(Quests) + "0" + Widget;
    // The open line shows the challenge mark and no lock. The checks after the clock change expect
    // the exact reverse, on the line and on its quest.
    EXPECT_TRUE(Part(line + "Asset_Challenge")->IsActiveSelf());
    EXPECT_FALSE(Part(line + "Img_Lock")->IsActiveSelf());
    EXPECT_TRUE(Part(quest + "Anim_NEWIcon")->IsActiveSelf());

    UserData& player = GameManager::GetUserData();
    // Two minutes are more than the one the key has left. The clock changes locally without a tap
    // or a fetch, so the screen has to notice the end by itself during the short sleep.
    player.SetLocalNowTime(player.LocalNowTime().AddMinutes(2));
    Sleep(0.1);
    EXPECT_TRUE(Part(line + "Img_Lock")->IsActiveSelf());
    EXPECT_FALSE(Part(line + "Asset_Challenge")->IsActiveSelf());
    EXPECT_TRUE(Part(quest + "Img_Lock")->IsActiveSelf());
    EXPECT_FALSE(Part(quest + "Anim_NEWIcon")->IsActiveSelf());

    TapRow(Quests, 0);
    Wait("Canvas_Cmn_Dialog_000_Consumption");
    EXPECT_EQ(screen->Step(), EStep::Unlock_Main);
}

TEST(QuestSpecialSelectItems, AKeyTimeIsRewrittenOnlyWhenItsLeadingUnitChanges)
{
    // The leading unit is the largest one that isn't zero. From 3 days 4 hours to 3 days 3:10 the
    // days stay 3, so the text stands; from 5:00 to 4:59 hours the 5 becomes 4 and it is
    // rewritten. Below a minute the seconds lead, so 45 to 44 counts, and zero to zero changes
    // nothing.
    struct Case {
        TimeSpan before;
        TimeSpan now;
        bool isRewritten;
    };
    const Case cases[] = {
        {TimeSpan(3, 4, 0, 0), TimeSpan(3, 3, 10, 0), false}, {TimeSpan(3, 0, 0, 5), TimeSpan(2, 23, 59, 59), true},
        {TimeSpan(0, 5, 0, 0), TimeSpan(0, 4, 59, 0), true},  {TimeSpan(0, 0, 10, 0), TimeSpan(0, 0, 10, 30), false},
        {TimeSpan(0, 0, 0, 45), TimeSpan(0, 0, 0, 44), true}, {TimeSpan(), TimeSpan(), false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(MenuQuestSpecalSelectParentItem::IsLeadingUnitChanged(row.before, row.now), row.isRewritten)
            << row.before.TotalSeconds() << " to " << row.now.TotalSeconds();
}

TEST(QuestSpecialSelectItems, AQuestGoesToTheKeyThenTheStaminaThenItsStoryOrTheParty)
{
    UserData& player = GameManager::GetUserData();
    // The clock is pinned first because the key's end and the meter's times below are computed
    // from it.
    player.SetLocalNowTime(DateTime(2026, 1, 15, 12, 0, 0));
    const auto quest = [](int stamina, bool withoutBattle) {
        ResponseQuestDetailData row;
        row.quest_detail_master_id = "QST_9001";
        row.consumption_stamina = stamina;
        row.without_battle = withoutBattle ? 1 : 0;
        UserQuestDetailData detail;
        detail.SetData(row);
        return detail;
    };
    // 0 minutes gives a line without a key condition, a negative number a key that has already
    // ended, and a positive one a key still running.
    const auto line = [&player](int keyMinutes) {
        ResponseQuestClassificationData row;
        row.quest_classification_master_id = "CLS_9001";
        if (keyMinutes != 0) {
            row.quest_classification_condition_item_master_id = "OITEM_KY_0000";
            row.quest_classification_condition_item_num = 1;
            row.user_key_end_date = player.LocalNowTime().AddMinutes(keyMinutes).ToString();
        }
        UserQuestClassificationData parent;
        parent.SetData(row);
        return parent;
    };
    const int stamina = 5;
    player.QuestStaminaData().RefreshFromServer(stamina, 50, player.LocalNowTime(), player.LocalNowTime(), true);
    // The order of the checks is fixed by pairing conditions. The lapsed key wins although 6
    // stamina against 5 is short as well; with 30 minutes left on the key the shortage wins, even
    // for a quest without battle. A cost of exactly 5 is enough, and then without_battle decides
    // between the story and the party.
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(-5), quest(stamina + 1, false)), EStep::Unlock_Ready);
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(30), quest(stamina + 1, true)), EStep::ShotageStamina_Ready);
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(0), quest(stamina, true)), EStep::RecvWithoutBattleQuest_Ready);
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(0), quest(stamina, false)), EStep::ChangeMenu_Ready);

    // As after a login: no reply has filled the meter, so its 0 is no shortage and the server checks at the start.
    player.QuestStaminaData().Init();
    // The cost is still 5, so comparing it with the emptied meter would give ShotageStamina_Ready
    // here.
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(30), quest(stamina, true)), EStep::RecvWithoutBattleQuest_Ready);
    EXPECT_EQ(MenuQuestSpecialSelect::NextStepOf(line(0), quest(stamina, false)), EStep::ChangeMenu_Ready);
}

} // namespace
} // namespace VQX::Menu
