#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidRanking.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/data/wire/raid/RaidRankingRecords.h"
#include "game/menus/raid/MultiRaidTabs.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class ImageController;
class ImageAssetController;
class TextController;
class UINoticeBalloonItem;
class UserPartyData;
} // namespace VQX

namespace VQX::Menu {

class MulitRaidPartyBase;
class MenuMultiRaidDetailWindow;
class MenuMultiRaidRankingWindow;
class MultiRaidEventReward;
class MultiRaidLobbyWindow;
class SysMultiRaidResultWindow;

// The raid lobby: the running raid event's header, and its quests on four tabs. Every raid action starts here, and
// every visit fetches the event again. The preparation of a battle and the help request are static: the party and
// result screens run them too, and they outlive the screen that starts them.
class MenuMultiRaidMain : public MenuScene {
public:
    enum class TAB { None = -1, Quest, Help, Clear, Story, Num };
    enum class PartyWindowType { None = -1, Party, Unit, Formation, Support, Num };

    // The start argument; what it carries changes nothing.
    struct Settings {
        std::string kindID;

        void Clear() { kindID.clear(); }
    };

    // The lobby's lists and the widgets that other raid windows share.
    using TabCtrl = MultiRaidTabCtrl;
    using BaseListItem = MultiRaidBaseListItem;
    using QuestListItem = MultiRaidQuestListItem;
    using StoryListItem = MultiRaidStoryListItem;
    using DengerRate = MultiRaidDengerRate;
    using RankingImage = MultiRaidRankingImage;
    using RewardItemIcon = MultiRaidRewardItemIcon;

    // The answer of the battle preparation: the stamina spent (-1 for no battle) and a failed flow's result.
    using StartFlowCallback = std::function<void(int stamina, const ContactResult& result)>;

    static constexpr int TabNum = static_cast<int>(TAB::Num);
    static constexpr float UpdateLockSeconds = 15;
    // The participants of a quest that has no figures of its own.
    static constexpr int ReliefParticipantsWithout = 1;
    static constexpr int ReliefParticipantMaxWithout = 20;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    const std::shared_ptr<UserMultiRaidEvent>& RaidData() const { return raidData; }
    UserMultiRaidRanking& RankingData() { return rankingData; }
    UserMultiRaidEventRewardData& EventRewardData() { return eventRewardData; }
    TAB NowTab() const { return nowTab; }

    void SetTab(TAB tab, bool refresh);
    void UpdateSort();
    void UpdateTabData();
    void UpdateData();
    void SetBlank(const std::string& text);
    void RequestReturnHome();
    void RequestReturnTitle();
    bool IsWaitingForRequests() const;
    // Input to the lobby and the status bar, not to its child screens.
    void SetLobbyInput(bool isEnabled);

    bool IsLockTopRanking() const;
    void SetIsLockTopRanking(bool isLocked);
    bool IsLockMyRanking() const;
    void SetIsLockMyRanking(bool isLocked);

    // The web view of a page of the URL table, with the input off until it closes.
    Task OpenWebView(std::string urlMasterId);

    // The button handlers; each takes the label of its button.
    void OnRule(const std::string& label);
    void OnRanking(const std::string& label);
    void OnMission();
    void OnScore();
    void OnExcItem(const std::string& label);
    void OnUpdate(const std::string& label);
    void OnSort();
    void OnGetAll();
    void OnTab(const std::string& label);
    void OnQuest(TAB tab, const std::string& label);
    void OnDetail(const std::string& label);
    void OnRelief(const std::string& label);

    // The server's calls of the lobby and its windows. Each reports only through its callback.
    Task ConnectUpdateRaidData(DelegateContactEnd callback);
    Task ConnectGetQuestRankingData(DelegateContactEnd callback);
    Task ConnectRaidReward(RecordList<UserMultiRaidQuestData> quests, DelegateContactEnd callback);
    Task ConnectGetQuestRewardMyList(RecordList<UserMultiRaidQuestData> quests,
                                     std::shared_ptr<UserMultiRaidQuestRewardMyList> outList,
                                     DelegateContactEnd callback);
    Task ConnectGetQuestDetailData(std::shared_ptr<UserMultiRaidQuestDetailData> outDetail,
                                   RequestMultiRaidQuestDetail request, DelegateContactEnd callback);
    Task ContactQuestItemUse(std::string questMasterId, DelegateContactEnd callback);
    Task ContactEventRewardLIst(DelegateContactEnd callback);
    Task ContactEventRewardGet(DelegateContactEnd callback);
    static Task ContactGetEventUserPartyInfo(RequestMultiRaidEventPartyData request,
                                             std::shared_ptr<UserPartyData> outParty, DelegateContactEnd callback);
    static Task ContactGetQuestUserPartyInfo(RequestMultiRaidQuestPartyData request,
                                             std::shared_ptr<UserPartyData> outParty, DelegateContactEnd callback);

    // The windows of the lobby, each a task that ends when its window has closed.
    Task CoroutineRankingWindow(bool isTop);
    Task CoroutineEventRewardWindow();
    Task CoroutineDetailWindow(std::shared_ptr<UserMultiRaidQuestData> quest);
    Task CoroutineSingleResultWindow(std::shared_ptr<UserMultiRaidQuestData> quest);
    Task CoroutineTotalResultWindow(RecordList<UserMultiRaidQuestData> quests);
    Task CreateResultWindow();
    // A window of the lobby's, loaded hidden over the system windows.
    template <std::derived_from<MenuScene> Window>
    TaskHandle LoadLobbyWindow(const char* scene, const char* bundle);
    // One fight's rewards, or (`isTotal`) those of every finished fight.
    Task ShowRewardList(bool isTotal, RecordList<UserMultiRaidQuestData> quests);
    Task WaitForWindowClosed(Ref<MultiRaidLobbyWindow> window);
    void LeaveForMissingWindow();
    // The viewer of another player's party: its four windows, loaded hidden at the start.
    Task LoadPartyDataScene(DelegateContactEnd callback);
    void ChangePartyWindow(PartyWindowType type, std::shared_ptr<UserPartyData> party, int option = -1);
    Task CoroutineChangePartyWindow(PartyWindowType type, std::shared_ptr<UserPartyData> party, int option);
    // Run when the viewer closes; whoever opens it sets it.
    std::function<void()> partyEndCallBack;

    // The way from a tapped quest to its story or the party screen.
    Task QuestOpenCondition(std::shared_ptr<UserMultiRaidQuestData> quest);
    Task OpenQuest(std::shared_ptr<UserMultiRaidQuestData> quest);

    // The battle preparation: end-soon warning, stamina rate, shortage, confirmation, the local spend.
    static void MultiRaidQuestStartFlow(std::shared_ptr<UserMultiRaidEvent> raidEvent, std::string divisionId,
                                        bool isDefaultStamina, StartFlowCallback callback);
    static void MultiRaidQuestStartFlow(std::shared_ptr<UserMultiRaidEventData> eventData,
                                        std::shared_ptr<UserMultiRaidQuestData> quest, std::string divisionId,
                                        bool isDefaultStamina, StartFlowCallback callback);
    static Task CoroutineFunc(std::shared_ptr<UserMultiRaidEventData> eventData,
                              std::shared_ptr<UserMultiRaidQuestData> quest, std::string divisionId,
                              bool isDefaultStamina, StartFlowCallback callback);

    // The help request: the dialog, the request, the cool-down kept on the quest, the done dialog.
    static Task CoroutineFuncRaidRelief(std::shared_ptr<UserMultiRaidQuestData> quest, int entryNum, int entryNumMax,
                                        DelegateContactEnd contactEnd, std::function<void(bool)> selectCallback);
    static TaskHandle ConnectRaidFelief(std::shared_ptr<UserMultiRaidQuestData> quest, int entryNum, int entryNumMax,
                                        DelegateContactEnd contactEnd, std::function<void(bool)> selectCallback);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Header;

    void BindHeader();
    void FindHeaderWidgets();
    void HideHeaderMarks();
    void BindHeaderButtons();
    void BindTabs();
    void SetFixedTexts();
    void ClearShownValues();
    Task StartUpSteps(Outcome<ContactResult> result);
    Task LoadPictures();
    void FillHeader();
    void FillCampaign();
    Task LoadCampaignBanner();
    void FinishStartUp(const ContactResult& result);
    void ShowReturnPosition();
    void UpdateCampaignCountDown();
    std::string CampaignCountDownText() const;
    Task LockUpdateButton();
    Task RunUpdate();
    Task UseKey(std::shared_ptr<UserMultiRaidQuestData> quest);
    // The result window's answer: claims the quests' rewards on yes.
    void OnResultAnswer(bool isCancel, RecordList<UserMultiRaidQuestData> quests,
                        std::shared_ptr<UserMultiRaidQuestRewardMyList> list);
    Task ClaimRewards(RecordList<UserMultiRaidQuestData> quests, std::shared_ptr<UserMultiRaidQuestRewardMyList> list);
    void ShowPlayerValues();
    void ShowEventPoints(int points);
    void ShowRewardMark();
    void LeaveOnError(const ContactResult& result);
    // True, with the lobby's input back and the error's way out taken, when the call failed.
    bool StopOnError(const ContactResult& result);
    Task StartStory();
    void OnViewerBack();
    Task OpenRefineDialog(MenuDefine::EListSortType sort, MenuDefine::EListOrderType order, std::array<int, 2> bits);
    void ApplySort(MenuDefine::EListSortType sort, MenuDefine::EListOrderType order, std::array<int, 2> bits);
    std::shared_ptr<UserMultiRaidQuestData> FindQuest(const std::string& divisionId) const;
    MultiRaidTabCtrl& CurrentTab();

    std::shared_ptr<UserMultiRaidEvent> raidData = std::make_shared<UserMultiRaidEvent>();
    UserMultiRaidRanking rankingData;
    UserMultiRaidEventRewardData eventRewardData;
    std::array<std::unique_ptr<MultiRaidTabCtrl>, TabNum> tabCtrlList;
    std::array<MenuDefine::EListOrderType, TabNum> orderType{};
    std::array<MenuDefine::EListSortType, TabNum> sortType{};
    std::array<std::array<int, 2>, TabNum> refinementBit{};
    RecordList<UserMultiRaidQuestData> scrollList;
    TAB nowTab = TAB::None;
    bool goHome = false;
    bool isAwake = false;
    std::string strCampaignTime;
    std::vector<ResponseRecieveRaidQuestReward::RecieveRaidQuestRewardData> tmpReqRewardList;
    std::unique_ptr<Header> header;
    Ref<SysMultiRaidResultWindow> resultWindow;
    Ref<MenuMultiRaidDetailWindow> detailWindow;
    Ref<MenuMultiRaidRankingWindow> rankingWindow;
    std::array<Ref<MulitRaidPartyBase>, static_cast<std::size_t>(PartyWindowType::Num)> partyWindowList;
    PartyWindowType nowPartyWindow = PartyWindowType::None;
    std::shared_ptr<UserPartyData> partyData;
    Ref<MultiRaidEventReward> eventRewardWindow;
};

} // namespace VQX::Menu
