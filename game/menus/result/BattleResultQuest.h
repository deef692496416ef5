/*
 * Models the result screen as a step machine over a list of reward records, with rewardIdx marking
 * the current one. SetData supplies the settings, and the battle then reads the const queries of
 * BattleResultScreen to learn whether the screen has ended and whether to retry or leave by an
 * error route. Retry and relief run as tasks that share one slot, singleRunCoroutine with
 * isSingleRun, so one excludes the other. They report back through isRetryQuest and the isError_
 * flags, and isRetryQuest is set before OnNext moves the screen on.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Flow::FlowShortageQuest {
struct Result;
} // namespace VQX::Flow::FlowShortageQuest

namespace VQX::ResourceUtil {
class ResourceLoader;
} // namespace VQX::ResourceUtil

namespace VQX::Menu {

// Incomplete types are enough for the Ref, unique_ptr and shared_ptr members below; a source file
// that calls into one of them has to include its header.
class PromotionEffect;
class RaidEmergencyEffect;
class RewardBaseUI;
class RewardFriendlyRateUI;
class SuddenEmergencyEffect;
class SysCmnItemListWithCommentDialogWindow;
class SysCmnResultDialogWindow;
class SysDetailsFormationWindow2;
class SysDetailsItemWindow2;

// The screen after a battle: its banner, then its pages one at a time; on the last page retry, relief and friend.
// The battle loads it as the child scene "result", hands it its settings and waits for IsEnd.
class BattleResultQuest : public MenuScene, public BattleResultScreen {
public:
    using TitleType = ResultTitleType;
    using EmergencyType = ResultEmergencyType;
    using Setting = BattleResultSetting;
    using EndCallback = std::function<void()>;

    // End_End is the one value for which IsEnd answers true. The retry and relief code does not
    // write step; it calls OnNext or raises an error flag.
    enum class Step {
        None,
        Start_Ready,
        RewardView_Ready,
        RewardView_Main,
        RewardView_Wait,
        Next_Ready,
        Next_Main,
        Reward_Update,
        Reward_Wait,
        End_Ready,
        End_Main,
        End_End
    };

    static constexpr const char* SE_BANK = "SE_RESULT";
    static constexpr const char* SE_BANK_RAID = "SE_RAID";
    static constexpr const char* TITLE_USER_RANK = "RESULT_TITLE_USER_RANK";
    static constexpr const char* TITLE_QUEST_MISSION = "RESULT_TITLE_QUEST_MISSION";
    static constexpr const char* TITLE_GET_ITEM = "RESULT_TITLE_GET_ITEM";
    static constexpr const char* TITLE_BOSS_DAMAGE = "RESULT_TITLE_BOSS_DAMAGE";
    static constexpr const char* TITLE_RAID_BOSS_DAMAGE = "RESULT_TITLE_RAID_BOSS_DAMAGE";
    static constexpr const char* TITLE_EVENT_POINT = "RESULT_TITLE_EVENT_POINT";
    static constexpr const char* TITLE_PROMOTION = "RESULT_TITLE_PROMOTION";
    static constexpr const char* TITLE_FORMATION = "RESULT_TITLE_FORMATION";
    static constexpr const char* TITLE_FRIENDLY_RATE = "RESULT_TITLE_FRIENDLY_RATE";

    BattleResultQuest();
    // Needs its body in a source file where PromotionEffect, RaidEmergencyEffect,
    // SuddenEmergencyEffect and ResourceLoader are complete, since the unique_ptr members delete
    // objects of those types there. An inline default would fail wherever one of them is still
    // incomplete.
    ~BattleResultQuest() override;

    void SetData(Setting setting) override;
    bool IsEnd() const override { return step == Step::End_End; }
    bool IsRetryQuest() const override { return isRetryQuest; }
    bool IsError_ReturnTitle() const override { return isError_ReturnTitle; }
    bool IsError_ReturnHome() const override { return isError_ReturnHome; }
    bool IsError_ReturnRaidMenu() const override { return isError_ReturnRaidMenu; }
    Step CurrentStep() const { return step; }
    int RewardIdx() const { return rewardIdx; }
    float AutoRetryWaitTime() const { return autoRetryWaitTime; }

    // For the pages and overlays.
    std::string GetText(std::string_view id) const;
    Ref<Animator> WidgetAnim() const { return widget_Animator; }
    Ref<CanvasGroup> BgCanvasGroup() const { return bgCanvasGroup; }
    bool IsAutoRetry() const;
    void SetIsAutoRetry(bool isOn);
    bool IsMulti() const { return isMulti; }
    const EndCallback& CallbackUserLevelUp() const { return callbackUserLevelUp; }
    const EndCallback& CallbackUserFriendlyRateUp() const { return callbackUserFriendlyRateUp; }
    std::shared_ptr<RewardBaseUI> NowReward() const { return nowReward; }
    // Dereferences the pointer unchecked, so call it only once the effect exists. CloseOneWindow
    // relies on the same condition.
    RaidEmergencyEffect& RaidEmergency() const { return *raidEmergencyEff; }

    void OpenRankUpWindow(int nowRank, int newRank, EndCallback endCallBack);
    void OpenOverCoinDialog(EndCallback endCallBack);
    void OpenFormationLvUpWindow(const ResultFormationData& before, const ResultFormationData& after,
                                 EndCallback endCallBack);
    Task OpenTextDialog(std::string title, std::string text, EndCallback endCallBack);
    void OpenPromotionWindow(const std::string& leagueID);
    bool IsOpenRankupWindow() const;
    bool IsOpenPromotionWindow() const;
    void OpenDetailsItem(const std::string& itemMasterID, EndCallback endCallBack);
    void OpenLimitOverItemListDialog(const std::vector<std::shared_ptr<UserPresentData>>& items, EndCallback callback);
    bool IsOpenDetailsItemWindow() const;
    bool IsOpenLimitOverItemList() const;
    void OpenRaidEmergencyEffect();
    bool IsOpenRaidEmergencyEffect() const;

    // What a raid's automatic retry costs; 0 when the player's rate is not the event's.
    static int AutoRetryRaidCost();
    // Returns participants first, then the maximum. Each zero is replaced on its own: (0, 0) gives
    // (1, 20), (0, 8) gives (1, 8) and (5, 0) gives (5, 20).
    static std::pair<int, int> ReliefCounts(int participants, int maximum);

    void OnNext();
    void OnComp();
    void OnRetry();
    void OnRelief();
    void AfterRelief();

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    friend class BattleResultRetry;

    void Awake();
    void BindButtons();
    void CreatePages();
    void TakeMultiSettings(const Setting& setting);
    void ShowReliefFull();
    Task LoadWindows();
    Task LoadResources(Outcome<ContactResult> result);
    void UpdateStep();
    void UpdateRewardWait();
    void SetButtonsEnable(bool isEnabled);
    std::shared_ptr<RewardBaseUI> ViewOf(const RewardBaseData& record);
    // With three records index 2 is the last page. An empty list has no last page, because 0 + 1
    // never equals 0.
    bool IsLastPage() const { return rewardIdx + 1 == static_cast<int>(rewardList.size()); }
    bool HasErrorFlag() const { return isError_ReturnTitle || isError_ReturnHome || isError_ReturnRaidMenu; }
    void ReleaseSingleRun();
    void SetErrorFlagFromAction(int action);

    Task RewardViewReady();
    Task NextReward();
    Task EndReady();
    Task PlayCommonAnim(Ref<Animator> animator, int state);
    Task CommonOpen();
    Task CommonClose();
    Task WidgetOpen();
    Task WidgetClose();

    void UpdateAutoRetry();
    bool CloseOneWindow();
    Task ProcRetry();
    Task ProcRetryMulti();
    Task ProcRetryQuest();
    Task ProcShortageStamina(int needStamina, std::string itemID, int itemNum,
                             Outcome<Flow::FlowShortageQuest::Result> result);
    Task PveTimeoutCoroutine();

    Ref<Animator> bg_Animator, widget_Animator;
    Ref<CanvasGroup> bgCanvasGroup;
    Ref<TextController> textTitle;
    std::shared_ptr<RewardBaseUI> nowReward;
    std::vector<std::shared_ptr<RewardBaseUI>> views; // in the order of the page table
    std::shared_ptr<RewardFriendlyRateUI> rewardFriendlyRateUI;
    RewardList rewardList;
    int rewardIdx = 0;
    std::shared_ptr<UserProfileData> helperData;
    // Decides what auto retry does on the last page: call OnRetry when true, switch itself off
    // when false.
    bool isDispRetry = false;
    int retryStamina = -1;
    // Empty means that the retry needs no item; ProcRetryQuest then skips the stock check and the
    // confirmation window, and retryNeedItemNum is not read.
    std::string retryNeedItemMasterID;
    int retryNeedItemNum = 0;
    Ref<ButtonController> btnComp, btnNext, btnRetry, btnFriend, btnRelief;
    Ref<TextController> txtNext, txtRetry, txtFriend, txtRetryMsg, txtRelief, txtReliefBtn, txtBattleScore,
        txtHightScore;
    Ref<GameObject> reliefTimerGO, friendSelectGO;
    std::array<Ref<GameObject>, static_cast<int>(TitleType::Num)> resultTitleGO;
    Ref<SysCmnResultDialogWindow> cmnResultWindow;
    Ref<SysDetailsItemWindow2> detailesItemWindow;
    Ref<SysDetailsFormationWindow2> detailesFormationWindow;
    Ref<SysCmnItemListWithCommentDialogWindow> presentRecvListWindow;
    std::unique_ptr<PromotionEffect> promotionWindow;
    std::unique_ptr<RaidEmergencyEffect> raidEmergencyEff;
    std::unique_ptr<SuddenEmergencyEffect> suddenEmergencyEff;
    std::unique_ptr<ResourceUtil::ResourceLoader> resourceLoader;
    EndCallback callbackUserLevelUp, callbackUserFriendlyRateUp;
    bool isPVE = false;
    bool isLoad = false;
    bool isRetryQuest = false;
    // Task of the running retry or relief. Test isSingleRun, not this handle, to learn whether one
    // is running.
    TaskHandle singleRunCoroutine;
    bool isSingleRun = false; // the handle of a task that ended in its first frame stays held
    // SetErrorFlagFromAction raises these and does not lower them, so a caller that must recognise
    // a new error compares HasErrorFlag before and after.
    bool isError_ReturnTitle = false, isError_ReturnHome = false, isError_ReturnRaidMenu = false;
    bool isMulti = false, isMultiHelp = false, isReliefFull = false;
    EmergencyType suddinType = EmergencyType::None;
    std::string suddinQuestName;
    bool isAutoRetry = false;
    // Time gathered since the last automatic action, in the unit of Time::Delta. It goes back to 0
    // whenever the wait has passed.
    float autoRetryTime = 0;
    // The gathered time has to exceed this value; reaching it exactly is not enough.
    float autoRetryWaitTime = 1.0f;
    Ref<GameObject> objAutoRetry;
    Step step = Step::None;
    bool isAwake = false;
    // While true, UpdateAutoRetry neither counts time nor acts, so no page is turned in the middle
    // of an animation.
    bool isAnim = false;
    bool isLimitOverOpen = false;
};

} // namespace VQX::Menu
