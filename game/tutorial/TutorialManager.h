#pragma once

#include "game/core/save/TutorialState.h"
#include "game/tutorial/TutorialTable.h"
#include "game/ui/scenes/SceneNode.h"

#include <optional>

namespace VQX {

class UserQuestClassificationSack;

// Decides when a tutorial story is due, and plays it on top of the current screen. It lives in the first scene. Its
// progress is kept in memory only, so every run begins at the chain's first step with no lesson seen.
class TutorialManager : public SceneNode {
public:
    using SceneTrigger = VQX::SceneTrigger;
    using EndCallback = std::function<void()>;

    static constexpr const char* AdvSceneName = "AdventureMain";

    static Ref<TutorialManager> Instance();
    // What the battle asks of the tutorial above it: whether the link tutorial has ended (with no manager it has), and
    // whether this quest, wave and turn have a lesson.
    static bool IsLinkTutorialEnded();
    static bool IsBattleTriggerDue(std::string_view questId, int wave, int turn);

    void ListFields(Fields& fields) override;
    // Takes the lessons from this table in place of the scene's.
    void UseTable(const TutorialTable& table);

    bool IsLinkEnd() const;
    bool IsRun() const { return GetTutorialState().isRun; }
    bool IsSceneLoading() const { return isSceneLoading; }
    // The tutorial talks to no server in this edition.
    bool IsConnectError() const { return false; }

    // These start the lesson that is due, and say whether there was one.
    bool CheckTrigger(SceneTrigger trigger);
    bool CheckBattleTrigger(std::string_view questId, int wave, int turn);
    // Whether CheckTrigger would start one.
    bool CheckOnlyTrigger(SceneTrigger trigger) const;
    // Shows the first guide that is due. Null stands for no quests.
    bool CheckGuideDialog(const UserQuestClassificationSack* quests);

    // For the story engine, when a lesson's story has ended.
    void CloseScene();
    // Stores that the chain is over, if it is, and says so.
    bool SaveLinkEndIfNeed();
    // For the title: whatever was playing will never be closed.
    void OnReturnTitle();

    // Runs once, when a lesson hands control back. A screen sets it right after its trigger has started one.
    EndCallback endCallBack;
    // For the debug tools: makes CheckOnlyTrigger answer false.
    bool isStop = false;
    // For the debug tools: set with `isStop`. It is meant for a tutorial skip, which this edition does not have.
    bool isDebugReqCompLinkClearStep = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr int NoIndex = -1;

    bool IsSeen(SceneTrigger trigger) const;
    std::optional<int> FindDueSingle(SceneTrigger trigger) const;
    std::optional<int> FindDueLink(SceneTrigger trigger) const;
    void SetLinkClearStep(int step);

    Ref<SceneNode> StoryParent();
    void StartScript(const TutorialScript& script);
    void OnStoryLoaded(bool wasEventSystemEnabled);
    void OnStoryLoadError(const ContactResult& result);
    void CloseSingle();
    void CloseLink();
    void EndRun();

    Asset<TutorialTable> tutorialScriptTable;
    std::vector<TutorialScript> linkList;
    std::vector<TutorialScript> singleList;
    std::vector<GuideDialog> guideDlgList;

    int linkClearStep = 0;
    int kvsSingleEndFlag = 0; // the triggers whose own lesson has been seen

    // What is playing.
    int readLinkIndex = NoIndex;
    int readSingleIndex = NoIndex;
    SceneTrigger readSingleFlg = SceneTrigger::None;

    bool isSceneLoading = false;
    bool isRequestReturnTitle = false;
};

} // namespace VQX
