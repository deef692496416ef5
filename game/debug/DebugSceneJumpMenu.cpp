/*
 * Runs a debug menu that jumps to root scenes and offers test switches, a login, a choice of API
 * servers, analytics events and cache clearing. OnCreate finds the controls, and each one gets its
 * starting value before its handler is bound. The jump button starts a coroutine that prepares
 * local bundles and resident resources unless the target is the title, then either changes the
 * root or logs in and opens a menu screen. The switch handlers write straight into GameManager,
 * HttpManager and TutorialManager, so this scene holds no copy of those settings.
 */
#include "game/debug/DebugSceneJumpMenu.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Random.h"
#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/device/SystemInfo.h"
#include "game/core/HubConstants.h"
#include "game/core/define/Display.h"
#include "game/core/platform/DataInstall.h"
#include "game/core/run/Analytics.h"
#include "game/core/run/DeviceInfo.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/PrefsData.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/debug/DebugControls.h"
#include "game/network/HttpDefine.h"
#include "game/network/HttpManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/bundles/Utility.h"
#include "game/resources/cache/CacheManager.h"
#include "game/resources/cache/WWWCache.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "game/title/login/FlowLogin.h"
#include "game/title/platform/Notifications.h"
#include "game/title/platform/PushNotification.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/TitleRootSettings.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/ListIndex.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/pickers/ComboBox.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Dbg {

VQX_COMPONENT(DebugSceneJumpMenu, "VQX.Dbg.DebugSceneJumpMenu");

namespace {

using LoginState = Flow::FlowLogin::EResultState;
using MenuDefine::EMenuType;

// Targets that are screens of the menu root, reached through a login.
constexpr std::string_view KigaeTag = "Kigae";
constexpr std::string_view PoseTag = "Pose";

constexpr float JumpFadeOutSeconds = 0.5f;
constexpr float JumpFadeInSeconds = 0.1f;
constexpr float MenuFadeOutSeconds = 0.3f;

constexpr const char* LoginErrorText = "ログインエラーが発生しました";
constexpr const char* NoticePage = "Web/notice/notice.html";
constexpr const char* TestNoticeComment = "テスト通知";
constexpr int TestNoticeKey = 99999;
constexpr double TestNoticeDelaySeconds = 30;
constexpr int TestPurchaseIdMax = 99999;
constexpr double TestPurchasePrice = 100;

std::string NetworkStateName()
{
    // Tells reachable from unreachable and nothing about the kind of network: whatever is
    // reachable gets the first name.
    return SystemInfo::IsNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

std::string StoredDeviceId()
{
    PrefsData::DATA_UUID record;
    // A load result other than Success gives the empty text, and the UUID line is then shown
    // without a value.
    return PrefsData::LoadUUID(record) == PrefsData::EResult::Success ? record.UUID() : "";
}

void ShowToggle(const Ref<Toggle>& toggle, bool isOn, std::function<void(bool)> onChange)
{
    // A control the canvas lacks is skipped, so the rest of the menu is still set up.
    if (!toggle)
        return;
    // Set before the subscription, so that showing the current state does not call onChange and
    // write it back.
    toggle->SetOn(isOn);
    toggle->valueChanged.Subscribe(std::move(onChange));
}

void ShowInput(const Ref<InputField>& input, std::string text, std::function<void(const std::string&)> onChange)
{
    if (!input)
        return;
    // Same order as in ShowToggle. For the forced user id it keeps an empty starting text from
    // being written back as 0.
    input->SetText(text);
    input->valueChanged.Subscribe(std::move(onChange));
}

void HideToggle(const Ref<Toggle>& toggle)
{
    if (toggle)
        toggle->GetGameObject()->SetActive(false);
}

void OnPush(const Ref<ButtonController>& button, std::function<void()> action)
{
    // The button hands its callback two strings that no action here needs, so the wrapper drops
    // them.
    if (button)
        button->SetPushCallback([action = std::move(action)](const std::string&, const std::string&) { action(); });
}

void SetText(const Ref<TextController>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void DebugSceneJumpMenu::ApiBaseInfoList::ApiBaseInfo::ListFields(Fields& fields)
{
    FIELDS(fields, debug_key, gameServerApiBaseURL, zelvoServerApiBaseURL);
}

void DebugSceneJumpMenu::ApiBaseInfoList::ListFields(Fields& fields)
{
    FIELDS(fields, infos);
}

std::vector<GameManager::SceneTable::SceneInfo> DebugSceneJumpMenu::GetRootSceneInfos()
{
    // This is a copy, so sorting it leaves the order of the scene table alone.
    std::vector<GameManager::SceneTable::SceneInfo> roots = GameManager::GetRootSceneInfos();
    // Listed ones first; an unlisted one counts as coming after every priority.
    StableSort(roots, [](const auto& left, const auto& right) {
        if (left.debug_isJumpMenu != right.debug_isJumpMenu)
            return left.debug_isJumpMenu;
        // Listed scenes with priorities 3 and 1 come out as 1, 3. Two unlisted ones count as equal
        // whatever their priorities, and the stable sort then keeps them in table order.
        return left.debug_isJumpMenu && left.debug_prio < right.debug_prio;
    });
    return roots;
}

std::vector<std::string> DebugSceneJumpMenu::JumpTags()
{
    std::vector<std::string> tags;
    // The combo box reports an index into this list, and _pushButtonCoroutine builds the list
    // again to look that index up. Both must therefore come from here, with the same filter and
    // the same order.
    for (const GameManager::SceneTable::SceneInfo& info : GetRootSceneInfos()) {
        if (info.debug_isJumpMenu)
            tags.push_back(info.rootTag);
    }
    return tags;
}

void DebugSceneJumpMenu::OnCreate()
{
    DebugRoot::OnCreate();
    // As the title does before its login: past the service's end, the logins of this menu stay offline.
    HttpDefine::SetDontCommunication();
    SetCanvasOrder(Find<Canvas>("Canvas"), GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
    // Has to come first, since the steps below work on the refs it fills.
    FindControls();
    BindSwitches();
    FillJumpList();
    FillApiBaseList();
    BindActions();
    Kavo::PushNotification::SetEnable(true);
    _refreshID();
    // Matches the index FillJumpList selected; the selection handler was not bound yet at that
    // point, so it is set here.
    mSelectIndex = 0;
}

void DebugSceneJumpMenu::FindControls()
{
    const Ref<GameObject> canvas = Find("Canvas");
    // The combo boxes and the jump button are used later without a null test, so the canvas must
    // have them. The controls looked up with FindOrAdd are tested before use and may be absent.
    mJumpSceneSelectComboBox = canvas->Find<ComboBox>("JumpSceneSelectComboBox");
    mPerfDataComboBox = canvas->Find<ComboBox>("PerfDataComboBox");
    mApiBaseComboBox = canvas->Find<ComboBox>("ApiBaseComboBox");
    mButton = canvas->Find<ButtonController>("Button");
    mLoginButton = canvas->Find<ButtonController>("LoginButton");
    mLoadLocal = canvas->Find<ButtonController>("LoadLocal");

    mLocalNoticeButton = FindOrAdd<ButtonController>(canvas, "LocalNoticeButton");
    mAdjustMissionButton = FindOrAdd<ButtonController>(canvas, "Adjust_Mission");
    mAdjustTutorialButton = FindOrAdd<ButtonController>(canvas, "Adjust_Tutorial");
    mAdjustPurchaseButton = FindOrAdd<ButtonController>(canvas, "Adjust_Purchase");
    mCacheClearButton = FindOrAdd<ButtonController>(canvas, "Cache_Clear");
    mUpdateLocalMasterDataButton = FindOrAdd<ButtonController>(canvas, "UpdateLocalMasterData");
    mShowInRomHTMLButton = FindOrAdd<ButtonController>(canvas, "ShowInRomHTML");
    mVersion_Text = FindOrAdd<TextController>(canvas, "Version");
    mUUID_Text = FindOrAdd<TextController>(canvas, "UUID");
    mUserID_Text = FindOrAdd<TextController>(canvas, "UserID");
    mNetworkState_Text = FindOrAdd<TextController>(canvas, "Network");
    mADID_Text = FindOrAdd<TextController>(canvas, "ADID");
    tglSkipTutorial = FindOrAdd<Toggle>(canvas, "SkipTutorial/Toggle");
    tglNoEncryption = FindOrAdd<Toggle>(canvas, "NoEncryption/Toggle");
    tglNoDebugSite = FindOrAdd<Toggle>(canvas, "NoDebugSite/Toggle");
    tglCharaCheckSkip = FindOrAdd<Toggle>(canvas, "CharaCheckSkip/Toggle");
    tglLogoSkip = FindOrAdd<Toggle>(canvas, "LogoSkip/Toggle");
    tglLocalDataLogin = FindOrAdd<Toggle>(canvas, "LocalDataLogin/Toggle");
    mForceLoginUserIDInput = FindOrAdd<InputField>(canvas, "ForceLoginUserIDInput");
    mForceTitleCallCharaNoInput = FindOrAdd<InputField>(canvas, "ForceTitleCallCharaNoInput");
}

void DebugSceneJumpMenu::BindSwitches()
{
    GameManager::DebugSwitches& switches = GameManager::GetDebugSwitches();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Without a TutorialManager the toggle starts off, and OnSkipTutorial then changes only the
    // quest return switch.
    ShowToggle(tglSkipTutorial, tutorial && tutorial->isStop, Bind(this, &DebugSceneJumpMenu::OnSkipTutorial));
    ShowToggle(tglNoEncryption, HttpManager::IsNoEncryption(), &HttpManager::SetNoEncryption);
    ShowToggle(tglNoDebugSite, switches.Debug_NoDebugSite,
               [](bool isOn) { GameManager::GetDebugSwitches().Debug_NoDebugSite = isOn; });
    ShowToggle(tglCharaCheckSkip, switches.Debug_CharaCehckSkip,
               [](bool isOn) { GameManager::GetDebugSwitches().Debug_CharaCehckSkip = isOn; });

    const int forcedId = GameManager::forceLoginUserId();
    // An id below 1 means that no login is forced and shows as an empty input; OnForceLoginUserId
    // writes 0 for an emptied one.
    ShowInput(mForceLoginUserIDInput, forcedId >= 1 ? std::to_string(forcedId) : "",
              Bind(this, &DebugSceneJumpMenu::OnForceLoginUserId));
    const int callerNo = switches.Debug_ForceTitleCallCharaNo;
    // Here 0 is a number that can be chosen, so only a negative value shows as empty. That fits
    // the -1 stored when the text is no number.
    ShowInput(mForceTitleCallCharaNoInput, callerNo >= 0 ? std::to_string(callerNo) : "",
              Bind(this, &DebugSceneJumpMenu::OnForceTitleCallCharaNo));

    // Neither of these toggles gets a handler in this menu; their objects are switched off
    // instead.
    HideToggle(tglLogoSkip);
    HideToggle(tglLocalDataLogin);
}

void DebugSceneJumpMenu::FillJumpList()
{
    mJumpSceneSelectComboBox->SetItems(Captions(JumpTags()));
    mJumpSceneSelectComboBox->SetSelectedIndex(0);
    // These items are a fixed list, and choosing one only refreshes the id texts through
    // _changePrefsDataComboBox.
    mPerfDataComboBox->SetItems({PerfDataFotters.begin(), PerfDataFotters.end()});
    mPerfDataComboBox->SetSelectedIndex(0);
}

void DebugSceneJumpMenu::FillApiBaseList()
{
    // Read before anything is chosen here, so that the last item of the combo box can bring back
    // the URLs that were in force when the menu opened.
    gameServerApiBaseURL_Default = HttpManager::GameServerApiBaseUrl();
    zelvoServerApiBaseURL_Default = HttpManager::ZelvoServerApiBaseUrl();

    const Asset<TextAsset> resource = Resources::Load<TextAsset>(ApiBaseListResource);
    if (!resource || !Json::Read(resource->Text(), apiBaseInfoList)) {
        Log::Warning("DebugSceneJump: {} is missing or unreadable", ApiBaseListResource);
        // With an empty list the combo box holds just the default item, so the menu stays usable
        // with the URLs it started with.
        apiBaseInfoList = {};
    }

    std::vector<ComboBoxItem> captions;
    // With three entries this starts as 3, the position of the caption added after the loop. It
    // stays there unless an entry matches the URL in use.
    int selected = std::ssize(apiBaseInfoList.infos); // "default"
    for (int index = 0; index < std::ssize(apiBaseInfoList.infos); ++index) {
        const ApiBaseInfoList::ApiBaseInfo& info = apiBaseInfoList.infos[index];
        captions.emplace_back(info.debug_key);
        // Only the game server URL is compared. If several entries share it, the last of them ends
        // up selected and its debug key is the one left set.
        if (info.gameServerApiBaseURL == gameServerApiBaseURL_Default) {
            HttpManager::SetDebugKey(info.debug_key);
            selected = index;
        }
    }
    // Must stay behind the entries: _changeApiBaseComboBox takes an index past the end of the list
    // as the default.
    captions.emplace_back(DefaultApiBaseCaption);
    mApiBaseComboBox->SetItems(std::move(captions));
    mApiBaseComboBox->SetSelectedIndex(selected);
}

void DebugSceneJumpMenu::BindActions()
{
    mJumpSceneSelectComboBox->EventSelectionChanged.Subscribe(
        Bind(this, &DebugSceneJumpMenu::_changeJumpSceneSelectComboBox));
    mPerfDataComboBox->EventSelectionChanged.Subscribe(Bind(this, &DebugSceneJumpMenu::_changePrefsDataComboBox));
    mApiBaseComboBox->EventSelectionChanged.Subscribe(Bind(this, &DebugSceneJumpMenu::_changeApiBaseComboBox));
    OnPush(mButton, Bind(this, &DebugSceneJumpMenu::_pushButton));
    OnPush(mLoginButton, Bind(this, &DebugSceneJumpMenu::_loginButton));
    OnPush(mLoadLocal, Bind(this, &DebugSceneJumpMenu::_loadLocalButton));

    // These two actions are free of menu state, so they go to GameManager directly without Bind.
    OnPush(mAdjustMissionButton, &GameManager::Adjust_TrackEvent_ChallengeMissionClearAll);
    OnPush(mAdjustTutorialButton, &GameManager::Adjust_TrackEvent_TutorialClear);
    OnPush(mAdjustPurchaseButton, Bind(this, &DebugSceneJumpMenu::OnPurchaseEvent));
    OnPush(mCacheClearButton, Bind(this, &DebugSceneJumpMenu::OnCacheClear));
    // The Ref is tested because the captured this cannot tell whether the menu still exists.
    OnPush(mShowInRomHTMLButton, [this, self = Ref<DebugSceneJumpMenu>(this)] {
        if (self)
            Start(_showInRomHTML());
    });
    OnPush(mLocalNoticeButton, Bind(this, &DebugSceneJumpMenu::OnLocalNotice));
    if (mUpdateLocalMasterDataButton)
        mUpdateLocalMasterDataButton->GetGameObject()->SetActive(false);
}

void DebugSceneJumpMenu::_refreshID()
{
    std::string version;
    if (GameManager::GetBuildNumber() != 0)
        version += fmt::format("Version:{0})", GameManager::GetDetailsVersion());
    if (const std::string& date = GameManager::romBuildInfo().date; !date.empty())
        version += fmt::format("\nDate:{0}", date);
    // With neither a build number nor a date, the label keeps the text it had.
    if (!version.empty())
        SetText(mVersion_Text, version);

    SetText(mUUID_Text, "UUID :" + StoredDeviceId());
    // Read anew on each refresh: _loginButtonCoroutine calls this method after its login, whether
    // that succeeded or not.
    SetText(mUserID_Text, fmt::format("UserID :{}", GameManager::GetUserData().UserID()));
    SetText(mNetworkState_Text, "Network:" + NetworkStateName());
    SetText(mADID_Text, "ADID(IDFA):" + GameManager::AdvertisingId());
}

void DebugSceneJumpMenu::_changeJumpSceneSelectComboBox(ComboBox&, int index)
{
    // Only remembered here; the jump reads it when the button is pushed.
    mSelectIndex = index;
}

void DebugSceneJumpMenu::_changePrefsDataComboBox(ComboBox&, int)
{
    _refreshID();
}

void DebugSceneJumpMenu::_changeApiBaseComboBox(ComboBox&, int index)
{
    // With three entries, indices 0 to 2 choose an entry, and 3, the default item, lies outside
    // the list and restores the URLs saved by FillApiBaseList.
    if (IndexInto(apiBaseInfoList.infos, index) >= 0) {
        const ApiBaseInfoList::ApiBaseInfo& info = apiBaseInfoList.infos[index];
        HttpManager::SetDebugKey(info.debug_key);
        HttpManager::SetGameServerApiBaseUrl(info.gameServerApiBaseURL);
        HttpManager::SetZelvoServerApiBaseUrl(info.zelvoServerApiBaseURL);
    } else {
        HttpManager::SetGameServerApiBaseUrl(gameServerApiBaseURL_Default);
        HttpManager::SetZelvoServerApiBaseUrl(zelvoServerApiBaseURL_Default);
    }
}

void DebugSceneJumpMenu::OnSkipTutorial(bool isOn)
{
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->isStop = isOn;
        tutorial->isDebugReqCompLinkClearStep = isOn;
    }
    // Set outside the test above, so this switch follows the toggle even when there is no
    // TutorialManager.
    GameManager::GetDebugSwitches().Debug_QuestReturnStop = isOn;
}

void DebugSceneJumpMenu::OnForceLoginUserId(const std::string& text)
{
    // Blank text clears the forced id and a number replaces it. Other text, such as "12a", changes
    // nothing, so the last valid id stays in force while the input is being edited.
    if (Strings::Trim(text).empty())
        GameManager::SetForceLoginUserId(0);
    else if (const std::optional<int> id = ParseTypedNumber(text))
        GameManager::SetForceLoginUserId(*id);
}

void DebugSceneJumpMenu::OnForceTitleCallCharaNo(const std::string& text)
{
    // Unlike the forced user id, text that is no number takes effect at once: it goes back to -1,
    // as blank text does.
    GameManager::GetDebugSwitches().Debug_ForceTitleCallCharaNo = ParseTypedNumber(text).value_or(-1);
}

void DebugSceneJumpMenu::_pushButton()
{
    // Stops a second jump while one is running and a push when there is nothing to jump to.
    // Whether the selected index fits the list is tested in the coroutine.
    if (IsJumping() || JumpTags().empty())
        return;
    pushButtonCoroutine = Start(_pushButtonCoroutine());
}

Task DebugSceneJumpMenu::_pushButtonCoroutine()
{
    // Disabled before the first await, so the button takes no second push while bundles load or a
    // login runs.
    mButton->SetEnable(false);
    const std::vector<std::string> tags = JumpTags();
    if (IndexInto(tags, mSelectIndex) < 0)
        co_return;
    const std::string target = tags[mSelectIndex];

    // The title is entered without this preparation; all other targets, the two menu screens
    // included, wait for it.
    if (target != RootTag::Title) {
        Outcome<ContactResult> bundles;
        co_await GameManager::InitializeAssetBundle(GameManager::EInitializeAsestBundle::Local, bundles.Setter());
        // If the call left no result, a default ContactResult is judged instead. After an error
        // the co_return is needed as well, because asking to quit does not by itself end this
        // coroutine.
        if (bundles.ValueOr({}).IsError()) {
            GameManager::ApplicationQuit();
            co_return;
        }
        // Started only once the bundle set-up has ended without an error, and finished before the
        // scene change below is requested.
        co_await GameManager::LoadAssetBundleResidentResource();
        co_await GameManager::ChangeSoundReference(false);
    }

    if (target == KigaeTag) {
        co_await _loginAndGotoMenu(static_cast<int>(EMenuType::Kigae));
    } else if (target == PoseTag) {
        co_await _loginAndGotoMenu(static_cast<int>(EMenuType::KigaePose));
    } else {
        RequestChangeRootOption option;
        option.Clear();
        option.rootTag = target;
        option.fadeOutTime = JumpFadeOutSeconds;
        option.fadeInTime = JumpFadeInSeconds;
        // Only the title gets a start argument, which makes it skip its logo. Other targets keep
        // what Clear left in the option.
        if (target == RootTag::Title)
            option.startUpArg = {Title::RootSettings{.isSkipLogo = true}};
        RequestChangeRoot(std::move(option));
    }
}

// The menu type arrives as an int and is cast back below, so callers must pass a value of
// EMenuType.
Task DebugSceneJumpMenu::_loginAndGotoMenu(int menuType)
{
    Outcome<Flow::FlowLogin::Result> login;
    co_await Flow::FlowLogin::Execute(login.Setter());
    // A login that set no result counts as failed, just like one that ended in a state other than
    // Success. The failure opens a dialog and leaves this scene in place.
    if (login && login->state == LoginState::Success)
        GameManager::GotoMenuPart({.startMenuType = static_cast<EMenuType>(menuType)}, MenuFadeOutSeconds);
    else
        GameManager::CreateDecideWindow({.text = LoginErrorText});
}

void DebugSceneJumpMenu::_loginButton()
{
    Start(_loginButtonCoroutine());
}

Task DebugSceneJumpMenu::_loginButtonCoroutine()
{
    // This is the jump button: it is disabled for the length of the login, so that no jump is
    // pushed in the middle, and enabled again after success and failure alike.
    mButton->SetEnable(false);
    Outcome<Flow::FlowLogin::Result> login;
    co_await Flow::FlowLogin::Execute(login.Setter());
    if (login && login->state == LoginState::Success)
        Log::Info("DebugLogin:Success");
    else
        Log::Info("DebugLogin:Error:");
    mButton->SetEnable(true);
    _refreshID();
}

void DebugSceneJumpMenu::_loadLocalButton()
{
    GameManager::ReadLocalMasterData();
    Log::Info("Done:ReadLocalMasterData");
}

void DebugSceneJumpMenu::OnPurchaseEvent()
{
    // The random part gives ids such as tes_4821, so repeated test purchases usually differ,
    // though a number can come up again.
    GameManager::Adjust_TrackEvent_Purchase(fmt::format("tes_{}", Random::Range(0, TestPurchaseIdMax)),
                                            TestPurchasePrice);
}

void DebugSceneJumpMenu::OnCacheClear()
{
    const Ref<Cache::CacheManager> cache = Cache::CacheManager::Instance();
    // A missing cache manager or a failed clear only logs a warning; the web cache and the
    // installed sound data below are cleared in either case.
    if (!cache || !cache->ClearCacheAll())
        Log::Warning("cache clear failed");
    Cache::WWWCache::ClearCache();
    DataInstall::DeleteInstallDatas(SoundManager::INSTALL_SOUND_FOLDER_NAME);
    Log::Info("Cache Clear!");
}

void DebugSceneJumpMenu::OnLocalNotice()
{
    // Due 30 seconds after the push, counted from the current wall clock. Each push sends the same
    // key.
    GameManager::SendLocalNotification({.key = TestNoticeKey,
                                        .notificationTime = WallClock::Now().AddSeconds(TestNoticeDelaySeconds),
                                        .comment = TestNoticeComment});
}

Task DebugSceneJumpMenu::_showInRomHTML()
{
    // The page path is appended as it stands and no separator is added, so the folder path has to
    // end with one.
    const std::string url = AssetBundles::Utility::StreamingAssetBundlePath_WebPageInRom() + NoticePage;
    Log::Info("URL: {}", url);
    co_await GameManager::CreateWebViewWindow({.url = url});
}

} // namespace VQX::Dbg
