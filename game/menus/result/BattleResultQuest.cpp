/*
 * Runs the result screen after a battle, showing a list of reward records one page at a time.
 * SetData takes the records and arms the step machine, while StartUp loads windows, texts and
 * sounds; the first page waits until both are done. OnUpdate drives the steps: a "Ready" step
 * starts a coroutine that animates a page in or out and then sets the next step. The current page
 * lives in nowReward and does its own counting, and it can open the rank, item and other windows
 * through the Open methods here. After the last record the screen fades out and rests in End_End.
 */
#include "game/menus/result/BattleResultQuest.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/RunningBattle.h"
#include "game/battle/handover/BattleData.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/result/ResultOverlays.h"
#include "game/menus/result/RewardPages.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnResultDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <typeindex>

namespace VQX::Menu {

VQX_COMPONENT(BattleResultQuest, "VQX.Battle.BattleResultQuest");

namespace {

using Step = BattleResultQuest::Step;

constexpr std::string_view CommonPath = "Anchor_Main/Anim_Common";
constexpr std::string_view WidgetPath = "Anchor_Main/Anim_Common/Anim_Widget";
constexpr std::string_view ButtonPath = "Anchor_Main/Anim_Common/Anim_Widget/Button/";
// Indexed by TitleType, so the names must keep the order of its enumerators and cover each one
// below Num.
constexpr std::array<const char*, 5> TitleNames = {"Win", "Lose", "OperationFinish", "Withdrawal",
                                                   "SubjugationComplete"};
// The screen's and the page area's states, by the engine's hash of their names.
const std::array<AnimatorName, 4> COMMON_ANIM_HASH = {
    AnimatorName("Cmn_Menu_Base_Fade_in"), AnimatorName("Cmn_Menu_Base_Fade_out"),
    AnimatorName("Cmn_Menu_Base_Slide_in"), AnimatorName("Cmn_Menu_Base_Slide_out")};
// Indexes into COMMON_ANIM_HASH, so both must keep the same order.
enum CommonAnim { FadeIn, FadeOut, SlideIn, SlideOut };

constexpr const char* AutoRetryWaitTimeKey = "auto_retry_wait_time";
// Used when the master property is missing or 0.
constexpr float DefaultAutoRetryWaitTime = 1.0f;

// The raid quest kinds that have a high score of their own attribute.
std::string HighScoreTextID(int questKind)
{
    static constexpr std::array<const char*, 6> AttrIDs = {"RESULT_ATTR_HIGH_SCORE_ZAN", "RESULT_ATTR_HIGH_SCORE_TOTSU",
                                                           "RESULT_ATTR_HIGH_SCORE_KAI", "RESULT_ATTR_HIGH_SCORE_TEN",
                                                           "RESULT_ATTR_HIGH_SCORE_JIN", "RESULT_ATTR_HIGH_SCORE_CHI"};
    constexpr int AttrZan = 11;
    // Kinds 11 to 16 map to entries 0 to 5: kind 13 gives index 2, the KAI text. Kind 10 gives -1
    // and kind 17 gives 6, and both fall back to the general high score text.
    const int index = questKind - AttrZan;
    return index >= 0 && index < static_cast<int>(AttrIDs.size()) ? AttrIDs[index] : "RESULT_HIGH_SCORE";
}

} // namespace

// Page kinds in the order that the dispatch tests them: record, page root.
struct PageKind {
    std::type_index record;
    const char* root;
};

static const std::array<PageKind, 10>& PageKinds()
{
    // The position in this table is also the position in `views`, since ViewOf looks up one and
    // indexes the other. A new kind must go into the same place in CreatePages.
    static const std::array<PageKind, 10> kinds = {{
        {typeid(RewardRankPointData), "Reward"},
        {typeid(RewardRankData), "RewardRank"},
        {typeid(RewardBattleClearData), "Mission"},
        {typeid(RewardGetItemData), "RewardItem"},
        {typeid(RewardNestBossDamageData), "NestBoss"},
        {typeid(RewardRaidBossDamageData), "RaidBoss"},
        {typeid(RewardEventPointData), "Event"},
        {typeid(RewardPvpLagueData), "PvE"},
        {typeid(RewardFormationData), "Formation"},
        {typeid(RewardFriendlyRateData), "Closeness"},
    }};
    return kinds;
}

BattleResultQuest::BattleResultQuest() : resourceLoader(std::make_unique<ResourceUtil::ResourceLoader>()) {}

// Defaulted here, where ResourceLoader is a complete type, because the unique_ptr that holds it
// needs that to delete it.
BattleResultQuest::~BattleResultQuest() = default;

void BattleResultQuest::OnCreate()
{
    Awake();
}

void BattleResultQuest::Awake()
{
    // Both OnCreate and StartUp call this, and whichever comes first does the work. The base
    // class's OnCreate lies behind the same guard, so it is not repeated either.
    if (isAwake)
        return;
    MenuScene::OnCreate();
    // Over the battle's HUD and its fade, under the system windows that its pages open.
    SetRenderMode(RenderMode::ScreenSpaceCamera);
    SetTargetCamera(GameManager::UICamera());
    SetSortOrder(GameDefine::RENDER_SORT_ORDER_BTL_RESULT);
    Find("Anchor_Main")->SetActive(true);
    bg_Animator = Find<Animator>(CommonPath);
    widget_Animator = Find<Animator>(WidgetPath);
    // Both animators stay off and the screen stays at alpha 0 until PlayCommonAnim enables the one
    // it needs, so nothing shows or moves while loading goes on.
    bg_Animator->SetEnabled(false);
    widget_Animator->SetEnabled(false);
    bgCanvasGroup = Find<CanvasGroup>(CommonPath);
    bgCanvasGroup->SetAlpha(0);
    textTitle = Find<TextController>("Anchor_Main/Anim_Common/Title_BG/Text_Title");
    const Ref<GameObject> banners = Find("Anchor_Main/Anim_Common/BG");
    // SetData later switches these banners by the same index, so that exactly the one of the
    // battle's title type is active.
    for (int index = 0; index < static_cast<int>(TitleType::Num); ++index)
        resultTitleGO[index] = banners->Find(std::string("TitlePack/") + TitleNames[index]);
    CreatePages();
    BindButtons();
    const Ref<BattleResultQuest> self = Ref<BattleResultQuest>(this);
    promotionWindow = std::make_unique<PromotionEffect>(Find("Promotion"), Find("PromotionEffect"));
    promotionWindow->Close();
    raidEmergencyEff = std::make_unique<RaidEmergencyEffect>(Find("RaidEmergency"), self);
    suddenEmergencyEff = std::make_unique<SuddenEmergencyEffect>(Find("SuddenEmergency"), self);
    txtBattleScore = Find<TextController>("Anchor_Main/Anim_Common/Anim_Widget/RaidBoss/Image_TotalScore/Text");
    txtHightScore = Find<TextController>("Anchor_Main/Anim_Common/Anim_Widget/RaidBoss/Image_HighScore/Text");
    friendSelectGO = Find("Anchor_Main/Anim_Common/Anim_Widget/Info");
    objAutoRetry = Find("Anchor_Main/Anim_Common/AutoRetry");
    objAutoRetry->SetActive(false);
    step = Step::None;
    // Only the end of StartUp sets this to true. StartUp calls Awake before that point, so the
    // reset here cannot undo a finished load.
    isLoad = false;
    isAwake = true;
}

void BattleResultQuest::CreatePages()
{
    const Ref<GameObject> widget = Find(WidgetPath);
    const Ref<BattleResultQuest> self(this);
    auto page = [&](const char* root) { return widget->Find(root); };
    // Kept in a member of its own type besides the list, because SetData calls SetParty and
    // LoadMiniChar on it, ahead of its turn.
    rewardFriendlyRateUI = std::make_shared<RewardFriendlyRateUI>(page("Closeness"), self);
    // Same order as PageKinds; ViewOf relies on it.
    views = {
        std::make_shared<RewardRankPointUI>(page("Reward"), self),
        std::make_shared<RewardRankUI>(page("RewardRank"), self),
        std::make_shared<RewardBattleClearUI>(page("Mission"), self),
        std::make_shared<RewardGetItemUI>(page("RewardItem"), self),
        std::make_shared<RewardNestBossDamageUI>(page("NestBoss"), self),
        std::make_shared<RewardRaidBossDamageUI>(page("RaidBoss"), self),
        std::make_shared<RewardEventPointUI>(page("Event"), self),
        std::make_shared<RewardRankUpUI>(page("PvE"), self),
        std::make_shared<RewardFormationUI>(page("Formation"), self),
        rewardFriendlyRateUI,
    };
    // Pages share one area, so they start hidden and RewardViewReady shows the one in use.
    for (const auto& view : views)
        view->SetActive(false);
}

void BattleResultQuest::BindButtons()
{
    const auto button = [this](std::string_view name) {
        return Find<ButtonController>(std::string(ButtonPath) + std::string(name));
    };
    btnComp = Find<ButtonController>("Button_Comp");
    btnComp->SetPushCallback(
        Bind(this, [](BattleResultQuest& screen, const std::string&, const std::string&) { screen.OnComp(); }));
    btnComp->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    btnComp->SetVisible(true);
    btnNext = button("Button_Next");
    btnNext->SetPushCallback(
        Bind(this, [](BattleResultQuest& screen, const std::string&, const std::string&) { screen.OnNext(); }));
    btnFriend = button("Button_Friend"); // shown on the last page, but it offers nothing
    btnRetry = button("Button_Retry");
    btnRetry->SetPushCallback(
        Bind(this, [](BattleResultQuest& screen, const std::string&, const std::string&) { screen.OnRetry(); }));
    btnRelief = button("Button_Relief");
    btnRelief->SetPushCallback(
        Bind(this, [](BattleResultQuest& screen, const std::string&, const std::string&) { screen.OnRelief(); }));
    // Next appears with the opening animation in CommonOpen; the other three appear on the last
    // page only, each under its own condition.
    for (const auto& hidden : {btnNext, btnFriend, btnRetry, btnRelief})
        hidden->SetVisible(false);
    const Ref<GameObject> relief = btnRelief->GetGameObject();
    reliefTimerGO = relief->Find("gfx/BG");
    reliefTimerGO->SetActive(false);
    txtRelief = reliefTimerGO->Find<TextController>("text02");
    txtReliefBtn = relief->Find<TextController>("gfx/Image/Text_Next");
    txtNext = btnNext->GetGameObject()->Find<TextController>("gfx/Next_Button/Text_Next");
    txtFriend = btnFriend->GetGameObject()->Find<TextController>("gfx/Image/Text_Next");
    txtRetry = btnRetry->GetGameObject()->Find<TextController>("gfx/Image/Text_Next");
    txtRetryMsg = Find<TextController>("Anchor_Main/Anim_Common/Anim_Widget/Info/Text");
    txtRetryMsg->SetActive(false);
}

std::string BattleResultQuest::GetText(std::string_view id) const
{
    // Gives an empty string while the text bank is not loaded, which is why StartUp sets the
    // button texts after LoadResources.
    const ResourceUtil::ResourceLoader::TextBank bank = resourceLoader->GetTextBank(MenuDefine::CMN_TEXT_BANK_NAME);
    return bank ? bank->GetText(id) : std::string();
}

void BattleResultQuest::SetData(Setting setting)
{
    // Uses widgets that Awake found, so Awake must have run before SetData.
    for (int index = 0; index < static_cast<int>(TitleType::Num); ++index)
        resultTitleGO[index]->SetActive(index == static_cast<int>(setting.titleType));
    if (setting.isMulti) {
        TakeMultiSettings(setting);
    } else {
        retryStamina = setting.retryStamina;
        retryNeedItemMasterID = setting.retryNeedItemMasterID;
        retryNeedItemNum = setting.retryNeedItemNum;
        // A helper who is already a friend is dropped, and without helperData the friend button
        // stays hidden.
        helperData = setting.isFriend ? nullptr : setting.helperData;
    }
    // Has to follow the branch above, which sets retryStamina. A negative cost means that no retry
    // is possible, as with a raid battle without a selected quest, where it is -1.
    isDispRetry = retryStamina >= 0 && setting.isDispRetry;
    callbackUserLevelUp = setting.callbackUserLevelUp;
    callbackUserFriendlyRateUp = setting.callbackUserFriendlyRateUp;
    rewardList = setting.rewardList;
    rewardIdx = 0;
    // The friendly rate page gets its party now and starts loading its characters at once, so the
    // load can proceed while earlier pages are shown. RewardViewReady therefore skips SetData for
    // this page.
    for (const auto& record : rewardList) {
        if (const auto friendly = std::dynamic_pointer_cast<RewardFriendlyRateData>(record)) {
            rewardFriendlyRateUI->SetParty(friendly->party);
            Start(rewardFriendlyRateUI->LoadMiniChar({}));
        }
    }
    suddinType = setting.suddinType;
    suddinQuestName = setting.suddinQuestName;
    SetIsAutoRetry(setting.isAutoRetry);
    const std::optional<int> wait = GameManager::GetMasterData_IntProperty(AutoRetryWaitTimeKey);
    // The property is in hundredths: 250 gives 2.5. Missing or 0 gives the default of 1.0.
    autoRetryWaitTime = wait && *wait != 0 ? static_cast<float>(*wait / 100.0) : DefaultAutoRetryWaitTime;
    // Set last, since from here on UpdateStep acts on the fields above. Start_Ready still waits
    // for isLoad, so SetData may come before or after the end of loading.
    step = Step::Start_Ready;
}

void BattleResultQuest::TakeMultiSettings(const Setting& setting)
{
    // Raid battles take the stamina from the player's selected quest, not from the setting.
    // Without a quest, the kind passed to HighScoreTextID below is 0 and gives the general text.
    const auto quest = GameManager::GetUserData().SelMultiRaidQuestData();
    retryStamina = quest ? quest->RaidQuestUseStamina() : -1;
    isMulti = true;
    isMultiHelp = setting.isMultiHelp;
    isReliefFull = setting.isReliefFull;
    if (isReliefFull) {
        ShowReliefFull();
    } else {
        reliefTimerGO->SetActive(false);
        btnRelief->SetEnable(true);
    }
    friendSelectGO->SetActive(false);
    txtReliefBtn->SetText(GameManager::GetResidentText("RESULT_RELIEF_BTN"));
    txtBattleScore->SetText(GameManager::GetResidentText("RESULT_TOTAL_SCORE"));
    txtHightScore->SetText(
        GameManager::GetResidentText(HighScoreTextID(quest ? static_cast<int>(quest->RaidQuestKindType()) : 0)));
}

void BattleResultQuest::ShowReliefFull()
{
    reliefTimerGO->SetActive(true);
    // RewardViewReady enables the buttons again after each slide-in, so it checks isReliefFull as
    // well to keep this one off.
    btnRelief->SetEnable(false);
    txtRelief->SetText(GameManager::GetResidentText("MULTIRAID_RESULT_RELIEF_FULL"));
}

Task BattleResultQuest::StartUp(SceneArgs arguments)
{
    Log::Info("Result StartUpCoroutine");
    co_await MenuScene::StartUp(std::move(arguments));
    co_await LoadWindows();
    // Passed by value and still read here afterwards: the copies share one result, which
    // LoadResources fills through its setter.
    const Outcome<ContactResult> failure;
    co_await LoadResources(failure);
    if (failure && failure->IsError()) {
        // isLoad stays false on this path, so UpdateStep needs this flag to leave Start_Ready; it
        // then goes straight to End_Ready without showing a page.
        isError_ReturnTitle = true;
        co_return;
    }
    Awake();
    txtNext->SetText(GetText("RESULT_BTN_NEXT"));
    txtFriend->SetText(GetText("RESULT_BTN_FRIEND"));
    txtRetry->SetText(GetText("RESULT_BTN_RETRY"));
    txtRetryMsg->SetText(GetText("RESULT_MSG_RETRY"));
    // The banks are registered before isLoad is set, so the sounds of the first page are there
    // when it opens. CleanUp unregisters the same two.
    for (const char* bank : {SE_BANK, SE_BANK_RAID})
        co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bank), bank, false, false);
    isLoad = true;
}

Task BattleResultQuest::LoadWindows()
{
    const Ref<SceneNode> self(this);
    // The windows load one after another. A window may come back null, so the methods that open it
    // or ask whether it is open test for that.
    const auto result = GameManager::LoadSysWindow(ESysWindowType::CmnResult, self, -1);
    co_await result;
    cmnResultWindow = result->LoadedWindow().As<SysCmnResultDialogWindow>();
    const auto item = GameManager::LoadSysWindow(ESysWindowType::DetailsItem, self, -1);
    co_await item;
    detailesItemWindow = item->LoadedWindow().As<SysDetailsItemWindow2>();
    // IsOpenDetailsItemWindow reads "not ended" as open, so a window that is loaded but not yet
    // shown has to be marked as ended.
    if (detailesItemWindow)
        detailesItemWindow->SetEnd(true);
    const auto formation = GameManager::LoadSysWindow(ESysWindowType::DetailsFormation, self, -1);
    co_await formation;
    detailesFormationWindow = formation->LoadedWindow().As<SysDetailsFormationWindow2>();
    if (detailesFormationWindow)
        detailesFormationWindow->SetEnd(true);
    const auto list = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, self, -1);
    co_await list;
    presentRecvListWindow = list->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
    // Never opened yet, so auto retry must not spend its intervals closing it.
    if (presentRecvListWindow)
        presentRecvListWindow->SetEnd(true);
}

Task BattleResultQuest::LoadResources(Outcome<ContactResult> result)
{
    resourceLoader->RequestLoadElem(ResourceUtil::ResourceLoader::EElemType::ResourceSet, MenuDefine::CMN_RESOURCE_NAME,
                                    MenuDefine::CMN_RESOURCE_BUNDLE, MenuDefine::CMN_RESOURCE_NAME);
    co_await resourceLoader->PrefetchAndLoadAssetBundle(result.Setter());
}

Task BattleResultQuest::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    SoundManager::UnRegisterBank(SE_BANK);
    SoundManager::UnRegisterBank(SE_BANK_RAID);
}

bool BattleResultQuest::IsAutoRetry() const
{
    // Needs the screen's own flag and the battle data's together, so clearing either one ends auto
    // retry.
    return isAutoRetry && GameManager::GetBattleData().IsAutoRetry();
}

void BattleResultQuest::SetIsAutoRetry(bool isOn)
{
    isAutoRetry = isOn;
    objAutoRetry->SetActive(IsAutoRetry());
}

void BattleResultQuest::OnUpdate()
{
    // Releasing the pointer anywhere stops auto retry, both for this screen and for the battle. It
    // comes before UpdateStep, so the release already counts in the same frame.
    if (IsAutoRetry() && Input::PointerUp()) {
        SetIsAutoRetry(false);
        Battle::CancelAutoRetry();
    }
    UpdateStep();
}

void BattleResultQuest::UpdateStep()
{
    // The "Ready" steps last one pass: the coroutine they start moves step on before its first
    // wait, so the next update does not start it a second time. Steps handled by default belong to
    // running coroutines, or to a screen that has not begun or is over.
    switch (step) {
    case Step::Start_Ready:
        // Tested before isLoad, because a failed load never sets isLoad and would wait here for
        // good.
        if (isError_ReturnTitle)
            step = Step::End_Ready;
        else if (isLoad)
            step = Step::RewardView_Ready;
        break;
    case Step::RewardView_Ready:
        Start(RewardViewReady());
        break;
    case Step::Next_Ready:
        Start(NextReward());
        break;
    case Step::Reward_Update:
        // The page does not advance while an animation runs. UpdateStep returning true means that
        // the page has finished its own steps.
        if (!isAnim && nowReward->UpdateStep()) {
            step = Step::Reward_Wait;
            // The sudden emergency effect opens once, as the last page finishes; UpdateRewardWait
            // then holds the screen until it is closed.
            if (IsLastPage() && suddinType != EmergencyType::None) {
                suddenEmergencyEff->SetData(suddinQuestName);
                suddenEmergencyEff->Open(suddinType);
            }
        }
        UpdateAutoRetry();
        break;
    case Step::Reward_Wait:
        UpdateRewardWait();
        break;
    case Step::End_Ready:
        Start(EndReady());
        break;
    default:
        break;
    }
}

void BattleResultQuest::UpdateRewardWait()
{
    UpdateAutoRetry();
    if (suddenEmergencyEff->IsOpen())
        return;
    // A page that was skipped and has ended moves on without another press; otherwise Reward_Wait
    // stays until OnNext.
    if (nowReward->IsSkip() && nowReward->IsEnd())
        step = Step::Next_Ready;
    // Tested after the line that may choose the next page, so an error wins over it.
    if (HasErrorFlag())
        step = Step::End_Ready;
}

std::shared_ptr<RewardBaseUI> BattleResultQuest::ViewOf(const RewardBaseData& record)
{
    // typeid on the reference gives the record's actual class. The match is exact, so a class
    // derived from a listed one is not found and gets the empty result.
    const std::type_index kind(typeid(record));
    for (std::size_t index = 0; index < PageKinds().size(); ++index) {
        if (PageKinds()[index].record == kind)
            return views[index];
    }
    return {};
}

Task BattleResultQuest::RewardViewReady()
{
    // Reached with an empty list. Next_Ready then raises rewardIdx from 0 to 1, which is not below
    // 0 records, and so leads to End_Ready.
    if (rewardIdx >= static_cast<int>(rewardList.size())) {
        step = Step::Next_Ready;
        co_return;
    }
    step = Step::RewardView_Wait;
    const RewardBaseData& record = *rewardList[rewardIdx];
    textTitle->SetText(record.GetTitle(*this));
    nowReward = ViewOf(record);
    if (!nowReward) // a record of no known kind: a page with nothing on it, which ends at once
        nowReward = std::make_shared<RewardBaseUI>(Ref<GameObject>(), Ref<BattleResultQuest>(this));
    nowReward->SetActive(true);
    if (nowReward != rewardFriendlyRateUI) // given its party by SetData
        nowReward->SetData(record);
    if (typeid(record) == typeid(RewardPvpLagueData))
        isPVE = true;
    // Buttons may be visible during the slide-in but stay disabled until it is over.
    btnNext->SetEnable(false);
    if (IsLastPage()) {
        if (helperData) {
            btnFriend->SetVisible(true);
            btnFriend->SetEnable(false);
        }
        if (isMultiHelp) {
            btnRelief->SetVisible(true);
            btnRelief->SetEnable(false);
        }
        if (isDispRetry) {
            btnRetry->SetVisible(true);
            btnRetry->SetEnable(false);
            txtRetryMsg->SetActive(true);
        }
    }
    // The first page slides in the whole screen, later ones only the page area. Three records give
    // CommonOpen once and WidgetOpen twice.
    if (rewardIdx == 0)
        co_await CommonOpen();
    else
        co_await WidgetOpen();
    btnNext->SetEnable(true);
    // Enabling does not show a button: friend, retry and relief stay hidden unless the last page
    // made them visible.
    btnFriend->SetEnable(true);
    btnRetry->SetEnable(true);
    btnRelief->SetEnable(!isReliefFull);
    // Set only after the slide-in, so the page does not start counting before it is in place.
    step = Step::Reward_Update;
    co_await NextFrame();
}

Task BattleResultQuest::NextReward()
{
    step = Step::Next_Main;
    // Off until the next page has slid in, so that presses during the change do nothing.
    SetButtonsEnable(false);
    co_await WidgetClose();
    // Hidden after the fade, as hiding first would make the page vanish instead of fading.
    for (const auto& view : views)
        view->SetActive(false);
    rewardIdx += 1;
    // With 3 records, index 2 still leads to a page and index 3 to the end.
    step = rewardIdx < static_cast<int>(rewardList.size()) ? Step::RewardView_Ready : Step::End_Ready;
    co_await NextFrame();
}

Task BattleResultQuest::EndReady()
{
    step = Step::End_Main;
    // With an error flag set, this step is left out and the screen goes straight to its fade-out.
    if (!HasErrorFlag())
        co_await PveTimeoutCoroutine();
    co_await CommonClose();
    step = Step::End_End;
}

void BattleResultQuest::SetButtonsEnable(bool isEnabled)
{
    for (const auto& button : {btnNext, btnFriend, btnRetry, btnRelief})
        button->SetEnable(isEnabled);
}

Task BattleResultQuest::CommonOpen()
{
    btnNext->SetVisible(true);
    btnNext->SetEnable(false);
    co_await PlayCommonAnim(bg_Animator, SlideIn);
    btnNext->SetEnable(true);
}

Task BattleResultQuest::CommonClose()
{
    co_await PlayCommonAnim(bg_Animator, FadeOut);
}

Task BattleResultQuest::WidgetOpen()
{
    co_await PlayCommonAnim(widget_Animator, SlideIn);
}

Task BattleResultQuest::WidgetClose()
{
    co_await PlayCommonAnim(widget_Animator, FadeOut);
}

Task BattleResultQuest::PlayCommonAnim(Ref<Animator> animator, int state)
{
    isAnim = true;
    // Clears the flag on any way out, also when the coroutine is destroyed halfway. Left set, it
    // would stop page updates and block the Next and Comp buttons.
    const ScopeExit done([this] { isAnim = false; });
    animator->SetEnabled(true);
    const AnimatorName name = COMMON_ANIM_HASH[state];
    animator->Play(name, 0, 0);
    // Waits for the state to become current first. The second wait takes any other state as the
    // end, so without this one it could finish at once on the state that was current before.
    co_await WaitUntil([animator, name] { return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(name); });
    // A normalizedTime of 1 is one full run of the state. An animator that is gone ends both waits
    // too, so the steps do not hang on it.
    co_await WaitUntil([animator, name] {
        if (!animator)
            return true;
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return !info.IsName(name) || info.normalizedTime >= 1;
    });
}

void BattleResultQuest::OnNext()
{
    if (isAnim || isSingleRun)
        return;
    // While the page is still running, a press only skips ahead within it; a press after that
    // turns the page.
    if (step == Step::Reward_Update)
        nowReward->Skip();
    else
        step = Step::Next_Ready;
}

void BattleResultQuest::OnComp()
{
    // Only completes a running page. Unlike OnNext it does not turn to the next one, so a press in
    // Reward_Wait has no effect.
    if (step != Step::Reward_Update || isAnim || isSingleRun)
        return;
    nowReward->Comp();
}

void BattleResultQuest::OpenRankUpWindow(int nowRank, int newRank, EndCallback endCallBack)
{
    // A call while the window is open is dropped, so it cannot replace the ranks being shown.
    if (!cmnResultWindow || cmnResultWindow->IsOpen())
        return;
    Log::Info("OpenRankUpWindow rank:{}/{}", nowRank, newRank);
    SysCmnResultDialogWindow::Settings settings{.strTitle = GetText("RESULT_RANKUP_DLG_TITLE"),
                                                .strText = GetText("RESULT_RANKUP_DLG_TEXT"),
                                                .endCallBack = std::move(endCallBack)};
    settings.itemList.push_back({GetText("RESULT_RANKUP_DLG_ITEM_LV"), nowRank, newRank});
    const auto before = GameManager::GetMasterSack().GetRank(nowRank);
    const auto after = GameManager::GetMasterSack().GetRank(newRank);
    // The level row is there in any case; a limit gets a row only if it grew. Stamina 50 to 52
    // with friends 30 to 30 gives two rows, level and stamina. A rank missing from the master data
    // leaves the level row alone.
    if (before && after) {
        if (after->MaxStamina() > before->MaxStamina())
            settings.itemList.push_back(
                {GetText("RESULT_RANKUP_DLG_ITEM_STAMINA"), before->MaxStamina(), after->MaxStamina()});
        if (after->MaxFriend() > before->MaxFriend())
            settings.itemList.push_back(
                {GetText("RESULT_RANKUP_DLG_ITEM_FRIEND"), before->MaxFriend(), after->MaxFriend()});
    }
    cmnResultWindow->Set(std::move(settings));
    cmnResultWindow->OpenWindow();
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::OpenWindow, 1);
    // Called as the window opens, not when the player closes it; endCallBack is the one handed to
    // the window.
    if (callbackUserLevelUp)
        callbackUserLevelUp();
}

bool BattleResultQuest::IsOpenRankupWindow() const
{
    return cmnResultWindow && cmnResultWindow->IsOpen();
}

void BattleResultQuest::OpenOverCoinDialog(EndCallback endCallBack)
{
    Start(OpenTextDialog(GetText("LIMIT_OVER_TITLE"), GetText("LIMIT_OVER_COIN_MESSAGE"), std::move(endCallBack)));
}

void BattleResultQuest::OpenFormationLvUpWindow(const ResultFormationData& before, const ResultFormationData& after,
                                                EndCallback endCallBack)
{
    if (!detailesFormationWindow)
        return;
    // The window takes UserFormationData, so each result row is copied into a record of its own,
    // and before and after stay independent.
    const auto formation = [](const ResultFormationData& row) {
        auto record = std::make_shared<UserFormationData>();
        record->SetData(row);
        return record;
    };
    detailesFormationWindow->Set(
        {.data = formation(before), .dataAfter = formation(after), .endCallback = std::move(endCallBack)});
}

Task BattleResultQuest::OpenTextDialog(std::string title, std::string text, EndCallback endCallBack)
{
    // The strings are parameters by value because the coroutine may run on after the caller's own
    // strings are gone.
    co_await GameManager::CreateDecideWindow(
        {.title = std::move(title), .text = std::move(text), .endCallback = std::move(endCallBack)});
}

void BattleResultQuest::OpenPromotionWindow(const std::string& leagueID)
{
    SoundManager::PlaySound(SE_BANK, "SE_OUI_RESULT_0002", 1);
    promotionWindow->SetData(leagueID);
    promotionWindow->Open();
}

bool BattleResultQuest::IsOpenPromotionWindow() const
{
    return promotionWindow->IsOpen();
}

void BattleResultQuest::OpenDetailsItem(const std::string& itemMasterID, EndCallback endCallBack)
{
    if (!detailesItemWindow)
        return;
    detailesItemWindow->Set(
        {.mstItemData = GameManager::GetMasterData_Item(itemMasterID), .endCallback = std::move(endCallBack)});
}

bool BattleResultQuest::IsOpenDetailsItemWindow() const
{
    return detailesItemWindow && !detailesItemWindow->IsEnd();
}

void BattleResultQuest::OpenLimitOverItemListDialog(const std::vector<std::shared_ptr<UserPresentData>>& items,
                                                    EndCallback callback)
{
    if (!presentRecvListWindow) {
        // Without the window there is nothing to wait for, so the callback runs at once and
        // whoever waits on it can go on.
        if (callback)
            callback();
        return;
    }
    std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> entries;
    for (const auto& present : items)
        entries.push_back({.presentType = present->PresentType(),
                           .num = present->PresentNum(),
                           .masterID = present->PresentContent()});
    presentRecvListWindow->Open(std::move(entries),
                                {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::PresentItem,
                                 .dialogTitle = GetText("LIMIT_OVER_TITLE"),
                                 .dialogComment = GetText("LIMIT_OVER_ITEM_MESSAGE")});
    // The window and the callback go in as parameters, not captures: parameters are kept in the
    // coroutine's frame, while captures would die with this temporary lambda at the end of the
    // statement.
    Start([](Ref<SysCmnItemListWithCommentDialogWindow> window, EndCallback then) -> Task {
        // A window that is gone counts as ended, so the callback still runs.
        co_await WaitUntil([window] { return !window || window->IsEnd(); });
        if (then)
            then();
    }(presentRecvListWindow, std::move(callback)));
}

bool BattleResultQuest::IsOpenLimitOverItemList() const
{
    return presentRecvListWindow && !presentRecvListWindow->IsEnd();
}

void BattleResultQuest::OpenRaidEmergencyEffect()
{
    raidEmergencyEff->Open();
}

bool BattleResultQuest::IsOpenRaidEmergencyEffect() const
{
    return raidEmergencyEff->IsOpen();
}

} // namespace VQX::Menu
