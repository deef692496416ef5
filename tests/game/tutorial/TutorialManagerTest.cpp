/*
 * Plays lessons through the tutorial manager and checks which triggers it accepts, when it counts
 * as running and what it records as seen. A test fills the fixture's table (a chain of steps,
 * single lessons or guide dialogs), hands it over with UseTable and then raises triggers. An
 * accepted trigger loads a story scene; ReadLesson feeds that scene a short script and waits until
 * it has gone. The manager's state carries over from one lesson to the next within a test, so the
 * order of the lessons is part of what is checked.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/scene/Scene.h"
#include "game/core/run/InputLock.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/story/scene/AdventureManager.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/support/game/TitleTest.h"

namespace VQX::Testing {
namespace {

using enum SceneTrigger;

constexpr const char* Story = "ADV_MAIN_00_01";

// With notEnd set, IsRun is false once the story has closed: the player has control again. In the
// chain such a step may also be passed over.
TutorialScript HandsBack(SceneTrigger trigger)
{
    return {.sceneTrigger = trigger, .scriptName = Story, .notEnd = true};
}

// With notEnd clear, IsRun stays true after the story has closed, because a further step is
// expected to follow. In the chain, an ordinary trigger cannot pass over such a step.
TutorialScript LeadsOn(SceneTrigger trigger)
{
    return {.sceneTrigger = trigger, .scriptName = Story, .notEnd = false};
}

class TutorialManagerTest : public TitleTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static Ref<Adv::AdventureManager> Player() { return Scenes::FindFirst<Adv::AdventureManager>(); }

    // Raises the trigger, and reads the lesson, for which one line stands in, to its end.
    void TakeLesson(SceneTrigger trigger)
    {
        ASSERT_TRUE(Tutorial().CheckOnlyTrigger(trigger));
        ASSERT_TRUE(Tutorial().CheckTrigger(trigger));
        ReadLesson();
    }

    // Needs a trigger that has just been accepted. Until the story ends, the manager must report
    // that it runs and the event system must be off.
    void ReadLesson()
    {
        EXPECT_TRUE(Tutorial().IsRun());
        EXPECT_FALSE(GameManager::IsEnableEventSystem());
        // The player is looked up afresh at each poll and tested for null, since its scene may
        // still be loading. The command has to wait until the player has left Idle.
        WaitUntil("the story's stage",
                  [] { return Player() && Player()->GetStep() != Adv::AdventureManager::Step::Idle; });
        Player()->Interpreter().CreateCommand("START_ADV\nTXT_WAIT,灯里,ここを押してね", Story);
        Wait("CaptionIcon");
        Tap("TouchButton");
        // Both the player and its scene must be gone, so that the next lesson does not find the
        // stage of this one.
        WaitUntil("the story's end", [] { return !Player() && !Root().FindChildScene(TutorialManager::AdvSceneName); });
    }

    TutorialTable table;
};

TEST_F(TutorialManagerTest, TheChainIsFollowedStepByStepAndItsEndIsSaved)
{
    // Cleared first, or a flag left set would let the last check pass without the chain having
    // saved anything.
    GameManager::SaveUserTempData_IsTutorialLinkEnd(false);
    table.linkList = {LeadsOn(HOME), HandsBack(MEMBER_MENU), HandsBack(PARTY_SETTING), HandsBack(SWD_CREATE)};
    Tutorial().UseTable(table);
    // MEMBER_MENU is step 1 while the chain stands at step 0, HOME, which leads on.
    EXPECT_FALSE(Tutorial().CheckTrigger(MEMBER_MENU)) << "a step that leads on cannot be passed over";

    TakeLesson(HOME);
    EXPECT_TRUE(Tutorial().IsRun());
    EXPECT_FALSE(Root().IsRaycaterEnable());

    Outcome<bool> isHandedBack;
    ASSERT_TRUE(Tutorial().CheckTrigger(MEMBER_MENU));
    // The callback has to be in place before the lesson is read, as it is called when the lesson
    // hands control back.
    Tutorial().endCallBack = isHandedBack.SetterOf(true);
    ReadLesson();
    EXPECT_TRUE(isHandedBack);
    EXPECT_FALSE(Tutorial().IsRun());
    EXPECT_FALSE(GetTutorialState().isLinkEnd);

    // Step 2, PARTY_SETTING, was never played. It hands control back, so SWD_CREATE at step 3 may
    // pass over it, and being the last step it ends the chain.
    TakeLesson(SWD_CREATE);
    EXPECT_TRUE(GetTutorialState().isLinkEnd);
    EXPECT_TRUE(GameManager::UserTempSave_IsTutorialLinkEnd());
}

TEST_F(TutorialManagerTest, BattlesMoveTheChainAndTwoStepsHaveFixedRoles)
{
    // Steps 0 to 17 all start as QUEST_KIND and lead on; four are then replaced, so a step reached
    // by its position can be told from one reached by its trigger.
    table.linkList.assign(18, LeadsOn(QUEST_KIND));
    table.linkList[9] = HandsBack(W1T1_QST_01_00_01_01);
    table.linkList[12] = HandsBack(SWD_CREATE);
    table.linkList[15] = HandsBack(W1T2_QST_01_00_01_02);
    table.linkList[17] = HandsBack(CHANGE_CLOTH);
    Tutorial().UseTable(table);
    EXPECT_FALSE(Tutorial().CheckBattleTrigger("QST_01_00_01_01", 2, 1));

    // The two numbers and the quest id together pick the trigger: 1, 2 and QST_01_00_01_02 give
    // W1T2_QST_01_00_01_02, which is step 15. The chain jumps there from step 0, although the
    // steps between lead on.
    ASSERT_TRUE(Tutorial().CheckBattleTrigger("QST_01_00_01_02", 1, 2));
    ReadLesson();
    // The row at 16 still says QUEST_KIND, yet NEST_SELECT is accepted there: the step's position
    // decides, not its row.
    TakeLesson(NEST_SELECT); // step 16
    EXPECT_TRUE(Tutorial().CheckOnlyTrigger(CHANGE_CLOTH));

    // A battle's trigger also moves the chain backwards, here from past step 16 to step 9.
    TakeLesson(W1T1_QST_01_00_01_01);
    TakeLesson(HOME); // step 11 in place of 10
    EXPECT_TRUE(Tutorial().CheckOnlyTrigger(SWD_CREATE));
    Tutorial().isStop = true;
    EXPECT_FALSE(Tutorial().CheckOnlyTrigger(SWD_CREATE));
}

TEST_F(TutorialManagerTest, ALessonOfItsOwnPlaysOnceUnlessItHandsControlBack)
{
    table.singleList = {LeadsOn(NEST_SELECT), HandsBack(SWD_CREATE)};
    Tutorial().UseTable(table);

    TakeLesson(NEST_SELECT);
    EXPECT_TRUE(Tutorial().IsRun());
    // The lesson has been seen, so its trigger is refused. The other lesson is still accepted
    // below, even though this one left the manager running.
    EXPECT_FALSE(Tutorial().CheckTrigger(NEST_SELECT));

    TakeLesson(SWD_CREATE);
    EXPECT_FALSE(Tutorial().IsRun());
    EXPECT_TRUE(Tutorial().CheckOnlyTrigger(SWD_CREATE));
}

TEST_F(TutorialManagerTest, AGuideIsOfferedForAClearedQuestUntilItsLessonHasBeenSeen)
{
    table.singleList = {LeadsOn(NEST_SELECT)};
    // The first row names a quest that the reply lacks, so the search has to go on past it to the
    // second.
    table.guideDlgList = {{.questId = "QST_0002"}, {"QST_0001", NEST_SELECT, "巣へ向かいますか？", EMenuType::Home}};
    Tutorial().UseTable(table);

    ResponseQuestClassificationListData reply;
    auto& group = reply.quest_classification_list.emplace_back().quest_group_list.emplace_back();
    group.quest_detail_list.emplace_back().quest_detail_master_id = "QST_0001";
    UserQuestClassificationSack quests;
    quests.SetData(reply);
    EXPECT_FALSE(Tutorial().CheckGuideDialog(&quests));

    // Changes the sack's own record in place, so the same sack now passes the check that it failed
    // above.
    quests.GetDetailData_ByMasterID("QST_0001")->Status = GameDefine::EQuestClearStatus::Clear;
    EXPECT_TRUE(Tutorial().CheckGuideDialog(&quests));
    Expect("Dialog_Widget", "巣へ向かいますか？");
    Tap("Button_No");
    WaitUntil("the guide's end", [] { return !GameManager::IsOpenWindow(); });

    // The guide's row carries this trigger, and seeing the lesson is what ends the offer;
    // answering No to the dialog did not.
    TakeLesson(NEST_SELECT);
    EXPECT_FALSE(Tutorial().CheckGuideDialog(&quests));
}

TEST_F(TutorialManagerTest, AStoryThatFailsToLoadLeavesNothingRunningAtTheTitle)
{
    table.singleList = {{.sceneTrigger = HOME, .scriptName = "NO_SUCH_STORY"}};
    Tutorial().UseTable(table);
    // The trigger is accepted although no such script exists. The failure comes later, while
    // loading, and shows as a dialog with a way back to the title.
    ASSERT_TRUE(Tutorial().CheckTrigger(HOME));

    Tap("Button_ReturnTitle");
    ReachTitleMenu();
    EXPECT_FALSE(Tutorial().IsRun());
    EXPECT_FALSE(Tutorial().IsSceneLoading());
}

} // namespace
} // namespace VQX::Testing
