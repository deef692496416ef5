/*
 * Runs a battle from loading to leaving as a machine of steps. Once a frame `FrameStep` looks at
 * `step` and either moves it on or starts a task for it, and such a task moves `step` on in turn.
 * `StartUp` opens the presentation and sets `LoadPre`; `ProcEndBattle` then retries the battle or
 * goes through `Leave` to the next scene, and `CleanUp` undoes what `StartUp` set. What is shown
 * goes through `Live()` and `Presenter()`, while the fight's own state is in `battleState` and the
 * handed-over record in `BattleData`.
 */
#include "game/battle/flow/BattleCtrlNx.h"

#include "engine/assets/Template.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/NeverSleep.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/menu/windows/WindowTable.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneLoading.h"

#include <limits>

namespace VQX::Battle {
namespace {

using Step = BattleCtrlNx::Step;
using EMenuType = MenuDefine::EMenuType;

constexpr float EndFadeSeconds = 0.5f;
constexpr float LeaveFadeSeconds = 0.3f;
constexpr const char* DebugBattleRoot = "debug_BattleSetting";

// Set in both `OnCreate` and `StartUp`; a controller clears it only while it still names that
// controller.
PerRun<Ref<BattleCtrlNx>> instance;
// `FrameStep` empties this first thing, so an entry holds for one frame at the most.
PerRun<std::set<std::pair<std::string, std::string>>> soundPlayOneFrame;

// Both ends count. The test goes by the order in which the steps are declared, so a step added or
// moved there can change what the callers' ranges take in.
bool IsBetween(Step step, Step first, Step last)
{
    return step >= first && step <= last;
}

// Where a battle that has ended goes, by the first rule that applies.
struct Destination {
    // Left as they are, these lead to the menu with no start menu named, as after a lost quest.
    std::string rootTag = RootTag::Menu;
    EMenuType startMenu = EMenuType::None;
};

} // namespace

VQX_COMPONENT(BattleCtrlNx, "VQX.Battle.BattleCtrlNx");

void BattleCtrlNx::PARAM::CUTSCENE::ListFields(Fields& fields)
{
    FIELDS(fields, OhgiStartFadeInFrame, OhgiStartFadeInPatternIndex, OhgiEndFadeOutFrame, OhgiEndFadeOutPatternIndex,
           OhgiEndFadeInFrame, OhgiEndFadeInPatternIndex, EntStartFadeInFrame, EntStartFadeInPatternIndex,
           EntEndFadeOutFrame, EntEndFadeOutPatternIndex);
}

void BattleCtrlNx::PARAM::ListFields(Fields& fields)
{
    FIELDS(fields, afterEnterDemo, damagePopInterval, buffPopInterval, attackCameraIndivPercent,
           dispSelectArrowSeconds_ATK, dispSelectArrowSeconds_CHAIN, dispSelectArrowSeconds_OHG,
           dispSeelctArrowSeconds_SUP, cmdIdleSec, cutscene);
}

Ref<BattleCtrlNx> BattleCtrlNx::Instance()
{
    return *instance;
}

std::set<std::pair<std::string, std::string>>& BattleCtrlNx::SoundPlayOneFrame()
{
    return *soundPlayOneFrame;
}

void BattleCtrlNx::ListFields(Fields& fields)
{
    SceneNode::ListFields(fields);
    FIELDS(fields, param, shadowPrefab);
}

// `presenter` copies `ownPresenter`, so `ownPresenter` must stay declared before it in the class:
// members are initialised in the order of their declaration, not of this list.
BattleCtrlNx::BattleCtrlNx() : ownPresenter(std::make_shared<LivePresenter>(this)), presenter(ownPresenter)
{
    battleState->SetCourse(this);
}

void BattleCtrlNx::SetPresenter(std::shared_ptr<BattlePresenter> installed)
{
    // Installing null brings back the controller's own presenter, so `presenter` is not left
    // empty.
    presenter = installed ? std::move(installed) : ownPresenter;
}

BattleCtrlNx::~BattleCtrlNx() = default;

void BattleCtrlNx::OnCreate()
{
    SceneNode::OnCreate();
    Live().MakeStage();
    battleState->actionLog = std::make_shared<BattleActionLog>();
    FindRoots();
    // The battle's objects ask for their controller from their creation on, which a battle run headless skips to.
    *instance = this;
}

void BattleCtrlNx::OnDestroy()
{
    // Another controller may have registered itself by now, and its entry must stay.
    if (*instance == Ref<BattleCtrlNx>(this))
        *instance = nullptr;
    SceneNode::OnDestroy();
}

bool BattleCtrlNx::IsStep_Result() const
{
    return IsBetween(step, Step::StartResultPre, Step::ResultMain);
}

bool BattleCtrlNx::IsStep_Junction() const
{
    return IsBetween(step, Step::Idle, Step::InitPartyPost) ||
           IsBetween(step, Step::StartResultPre, Step::StartReturnHome) || step == Step::EndBattle;
}

// This only notes how the battle is to end and drops the command selection; `step` stays as it is.
// A code without a case here changes nothing, so a code noted earlier remains.
void BattleCtrlNx::ExitBattle(EExitCode code)
{
    switch (code) {
    case EExitCode::Retire:
    case EExitCode::ForceWin:
    case EExitCode::ForceLose:
    case EExitCode::ForceDefeat:
        exitCode = code;
        ClearCommandSelection();
        return;
    default:
        return;
    }
}

void BattleCtrlNx::SetTimeScaleForce(float inTimeScale)
{
    // Stored before it is applied, because `ApplyBattleSpeed` reads it back through
    // `BattleTimeScale`. Zero counts as forced and halts scaled time; a negative value, such as
    // -1, ends the forcing.
    battleTimeScaleForce = inTimeScale;
    if (inTimeScale < 0)
        ApplyBattleSpeed();
    else
        Time::SetScale(inTimeScale);
}

// A forced scale wins over everything, then the step decides, and the player's chosen speed comes
// last. The result -1 means that the battle has no say in the time scale just now.
float BattleCtrlNx::BattleTimeScale() const
{
    if (battleTimeScaleForce >= 0)
        return battleTimeScaleForce;
    if (IsBetween(step, Step::Idle, Step::InitPartyPost) || step == Step::StartReturnTitle ||
        step == Step::StartReturnHome || step == Step::EndBattle)
        return -1;
    // Choosing commands and reading the result run at normal speed, even with `VeryHigh` selected.
    if (step == Step::WaveMain_CmdSel || IsBetween(step, Step::StartResultPre, Step::ResultMain))
        return 1;
    switch (GameManager::GetBattleData().SpeedType) {
    case BattleData::ESpeedType::High:
        return BtlConst::BtlSpdHigh();
    case BattleData::ESpeedType::VeryHigh:
        return BtlConst::BtlSpdVeryHigh();
    default:
        return 1;
    }
}

void BattleCtrlNx::ApplyBattleSpeed()
{
    // A negative scale leaves the clock alone, so the last scale set stays in force through the
    // steps that give -1.
    const float scale = BattleTimeScale();
    if (scale >= 0 && scale != Time::Scale())
        Time::SetScale(scale);
}

// An unchanged cue keeps playing across waves.
void BattleCtrlNx::_playBGM()
{
    if (nxtBgmID.empty() || nxtBgmID == curBgmID)
        return;
    // Taking the cue empties `nxtBgmID`, so further calls do nothing until another cue is asked
    // for.
    curBgmID = std::exchange(nxtBgmID, {});
    SoundManager::PlayBGM(curBgmID, SoundManager::CH_BGM);
}

// No text while the common resource is missing. A text the bank lacks is empty, so the HUD leaves its element as it is.
std::string BattleCtrlNx::GetText(int inHash) const
{
    return Live().CommonText(inHash);
}

bool BattleCtrlNx::IsFullSkip() const
{
    return GameManager::GetBattleData().IsFullSkip;
}

bool BattleCtrlNx::IsPveMode() const
{
    return battleState->terms.IsPvE();
}

// The task runs on beside `FrameStep`, which does not wait for it. It must therefore change `step`
// before the next frame, or the same case would start it a second time.
void BattleCtrlNx::StartStepTask(Task task)
{
    (void)Start(std::move(task));
}

void BattleCtrlNx::OnUpdate()
{
    FrameStep();
}

void BattleCtrlNx::FrameStep()
{
    SoundPlayOneFrame().clear();
    updateAutoFlagBeforeEnter();
    // One case runs in a frame, so a step set here is acted on in the next one.
    // `StartReturnTitle`, for example, sets `EndBattle` now, and `ProcEndBattle` starts a frame
    // later. Steps without a case belong to a task that is under way.
    switch (step) {
    case Step::LoadPre:
        StartStepTask(ProcLoad());
        break;
    case Step::LoadPost:
        step = Step::InitPartyPre;
        break;
    case Step::InitPartyPre:
        StartStepTask(ProcInitParty());
        break;
    case Step::InitPartyPost:
        step = Step::StartWavePre;
        break;
    case Step::StartWavePre:
        StartStepTask(ProcStartWave());
        break;
    case Step::StartWavePost:
        StartStepTask(ProcRunWave(false));
        break;
    case Step::EndWavePre:
        StartStepTask(ProcEndWave());
        break;
    case Step::StartResultPre:
        StartStepTask(ProcStartResult());
        break;
    case Step::ResultMain:
        step = Step::EndBattle;
        return;
    case Step::StartReturnTitle:
        step = Step::EndBattle;
        isReturnTitle = true;
        return;
    case Step::StartReturnHome:
        step = Step::EndBattle;
        isReturnHome = true;
        // Going home lets go of the chosen raid; the return to the raid menu below keeps it.
        GameManager::GetUserData().ClearRaidData();
        return;
    case Step::StartReturnRaidMenu:
        step = Step::EndBattle;
        isReturnRaidMenu = true;
        return;
    case Step::EndBattle:
        // `Idle` is set before the task starts, so the end is begun once and the per-frame updates
        // stop with it.
        step = Step::Idle;
        StartStepTask(ProcEndBattle());
        break;
    default:
        break;
    }
    if (step == Step::Idle || step == Step::EndBattle)
        return;
    UpdatePerFrame();
}

void BattleCtrlNx::OnAfterAnimation()
{
    // `step` may have changed in this frame's `FrameStep`, so a frame that has just reached
    // `EndBattle` skips the late update too.
    if (step == Step::Idle || step == Step::EndBattle)
        return;
    LateUpdatePerFrame();
}

Task BattleCtrlNx::StartUp(SceneArgs inArg)
{
    GameManager::ResetMainCamera(true);
    GameManager::SetNeverSleep(GameManager::ENeverSleep::Battle, true);
    co_await SceneNode::StartUp(inArg);
    // Loading must not begin under a fade that is still running.
    while (GameManager::IsFadeRunning())
        co_await NextFrame();
    // Without a bool among the arguments the pointer is null and the flag keeps its value.
    if (const bool* isDebug = ArgAt<bool>(inArg))
        isStartAsDebugBattle = *isDebug;
    if (const Ref<Scene> scene = GetGameObject()->GetScene())
        Scenes::SetActive(scene);
    FindRoots();
    *instance = this;
    InitPresentation();
    // From here `FrameStep` begins to load, which is why the roots, the instance and the
    // presentation come first.
    step = Step::LoadPre;
    // A new log takes the place of the one from `OnCreate`, which serves a battle that never comes
    // through `StartUp`.
    battleState->actionLog = std::make_shared<BattleActionLog>();
    co_await _waitBattleStart();
    BackUpTutorialQuality();
}

void BattleCtrlNx::FindRoots()
{
    btlChrRootGO = Find("units");
    cutRetRootGO = Find("cutRetUnits");
    btlSupRootGO = Find("objects");
    // Effects share the objects' root and have no node of their own.
    btlEffRootGO = btlSupRootGO;
    Live().FindEffectPool();
}

Task BattleCtrlNx::_waitBattleStart()
{
    // `StartWavePre` stands from one frame to the next before its task starts, so a look once a
    // frame meets it. `Idle` and `EndBattle` end the wait for a battle that stops before its first
    // wave, which would otherwise keep the loading screens up.
    while (step != Step::Idle && step != Step::StartWavePre && step != Step::EndBattle)
        co_await NextFrame();
    GameManager::CloseDownloadingUI();
    GameManager::CloseTipsLoadingUI();
}

// A tutorial plays at the lowest quality; the player's choice comes back when the battle is left.
void BattleCtrlNx::BackUpTutorialQuality()
{
    if (!GameManager::GetBattleData().IsTutorial())
        return;
    // The change is made on a copy and takes effect when that is saved.
    PrefsData::DATA_CONFIG config = GameManager::LoadConfig().Clone();
    bakupNextQuality = config.nextQuality;
    hasQualityBackup = true;
    config.nextQuality = EBattleQuality::Low;
    GameManager::SaveConfig(config);
}

void BattleCtrlNx::RestoreTutorialQuality()
{
    // Only a backup says that the quality was changed: going home leaves the tutorial, but not the lowered quality.
    if (!hasQualityBackup)
        return;
    // The settings are loaded afresh and only the quality is put back, so other settings saved
    // during the tutorial survive.
    PrefsData::DATA_CONFIG config = GameManager::LoadConfig().Clone();
    config.nextQuality = bakupNextQuality;
    GameManager::SaveConfig(config);
    // With the flag down, a second call cannot write the old quality over a later choice.
    hasQualityBackup = false;
}

Task BattleCtrlNx::CleanUp(SceneArgs inArg)
{
    RestoreTutorialQuality();
    TermPresentation();
    co_await SceneNode::CleanUp(inArg);
    co_await UnloadBattleResources();
    GameManager::GetBattleData().Reset(false);
    // The resources and the skill parameters are let go before `UnloadUnusedAssets`, so this
    // controller no longer holds them when it runs.
    btlcmnres = {};
    battleState->SetSkillParam({});
    if (*instance == Ref<BattleCtrlNx>(this))
        *instance = nullptr;
    co_await GameManager::UnloadUnusedAssets();
    GameManager::SetNeverSleep(GameManager::ENeverSleep::Battle, false);
    // The battle may end at a raised or forced speed, which would carry over into the next scene.
    Time::SetScale(1);
}

Task BattleCtrlNx::ProcEndBattle()
{
    // A fade already running is let finish before the battle's own begins.
    while (GameManager::IsFadeRunning())
        co_await NextFrame();
    co_await GameManager::FadeOut(EndFadeSeconds);
    // The parties go once the screen has faded out, so their removal is not seen.
    RemoveParty(EnemyTeam);
    RemoveParty(ClientTeam);
    co_await UnloadRetireWindow();
    // A return that was asked for wins over a retry.
    if (isRetryQuest && !isReturnTitle && !isReturnHome && !isReturnRaidMenu) {
        // Cleared before the retry runs, so that the end of the new battle is not taken for
        // another retry.
        isRetryQuest = false;
        co_await RetryQuest_Coroutine();
        // The retry can itself end in a return to the title, and then the battle is left below.
        // Otherwise it goes on in this same scene and nothing is left.
        if (!isReturnTitle)
            co_return;
    }
    Leave();
}

namespace {

// The order of the tests is the priority: a debug battle goes back to its own root even when a
// return to the title was asked for. The returns home and to the raid menu also clear the selected
// quest's data, so this is to be called once, on leaving.
Destination ChooseDestination(EBattleMode mode, bool isDebug, bool isReturnTitle, bool isReturnHome,
                              bool isReturnRaidMenu, bool isWinClient)
{
    using EMode = EBattleMode;
    if (isDebug)
        return {.rootTag = DebugBattleRoot};
    if (isReturnTitle)
        return {.rootTag = RootTag::Title};
    UserData& user = GameManager::GetUserData();
    if (isReturnHome) {
        user.SelectQuestTemp().Clear();
        return {.startMenu = EMenuType::Home};
    }
    if (isReturnRaidMenu) {
        user.SelectQuestTemp().Clear();
        return {.startMenu = EMenuType::MultiRaid};
    }
    switch (mode) {
    case EMode::Quest:
        // The story after the battle is for a win; a lost quest, or one without a script, goes to
        // the plain menu.
        if (isWinClient && !user.SelectQuestTemp().AfterBattleAdventureScriptID().empty())
            return {.rootTag = RootTag::Adventure};
        return {};
    case EMode::NestInvEnemy:
        if (isWinClient)
            return {.rootTag = RootTag::NestInvasion};
        return {.startMenu = EMenuType::NestInvationList};
    // Boss battles go back to the list whether won or lost, unlike the enemy battle above.
    case EMode::NestInvBossSingle:
    case EMode::NestInvBossMulti:
        return {.startMenu = EMenuType::NestInvationList};
    case EMode::PvE:
        // Each league's battle goes back to that league: a first-league battle has the opponent it was offered.
        if (user.SelectPvETemp().PvEUserOpponentID() != 0)
            return {.startMenu = EMenuType::PvEMatchMenu};
        return {.startMenu = EMenuType::NewPvEMatchMenu};
    case EMode::Tower: {
        const auto floor = user.SelectTowerFloor();
        // The floor and its details may each be absent, so both are tested before the story is
        // asked about; without them the way leads to the tower's menu.
        if (isWinClient && floor && floor->QuestDetailData() && floor->QuestDetailData()->IsExistAfterBattleAdventure())
            return {.rootTag = RootTag::Adventure};
        return {.startMenu = EMenuType::Tower};
    }
    case EMode::MultiRaid:
        return {.startMenu = EMenuType::MultiRaid};
    default:
        return {};
    }
}

} // namespace

void BattleCtrlNx::Leave()
{
    const Destination to = ChooseDestination(battleState->terms.mode, isStartAsDebugBattle, isReturnTitle, isReturnHome,
                                             isReturnRaidMenu, IsWinClient());
    // `startMenu` counts only for the menu. The last branch takes the root that has no function of
    // its own, the debug one.
    if (to.rootTag == RootTag::Menu)
        GameManager::GotoMenuPart({.startMenuType = to.startMenu}, LeaveFadeSeconds);
    else if (to.rootTag == RootTag::Adventure)
        GameManager::GotoAdventurePart({}, LeaveFadeSeconds);
    else if (to.rootTag == RootTag::NestInvasion)
        GameManager::GotoNestInvationPart(LeaveFadeSeconds);
    else if (to.rootTag == RootTag::Title)
        GameManager::ReturnTitle();
    else
        RequestChangeRoot({.rootTag = to.rootTag, .fadeOutTime = LeaveFadeSeconds});
}

void BattleCtrlNx::InitPresentation()
{
    Live().Open();
    initVoice();
}

void BattleCtrlNx::TermPresentation()
{
    // The sound manager may already be gone when the battle closes.
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(SoundManager::CH_VOICE, false);
    GameManager::ResetMainCamera(false);
    Live().Close();
}

void BattleCtrlNx::SetupCmdInputCamera(const BtlPartyDesc& desc)
{
    // A battle without a presentation has no camera to set up.
    if (Presenter().Exists())
        Live().SetUpCommandCamera(desc.DefaultCameraID(), desc.InputCameraID());
}

void BattleCtrlNx::UpdatePerFrame()
{
    Live().Update();
    // Applied anew each frame, so a change of step or of the chosen speed takes hold without
    // anyone reporting it. On entering `WaveMain_CmdSel` at high speed, the scale drops to 1 here.
    ApplyBattleSpeed();
    updateVoice();
}

void BattleCtrlNx::LateUpdatePerFrame()
{
    Live().LateUpdate();
}

void BattleCtrlNx::ClearCommandSelection()
{
    Presenter().ResetCmdOvra(nullptr, false);
}

Task BattleCtrlNx::ProcLoad()
{
    // Set before the first wait, or the next frame would still find `LoadPre` and start a second
    // load.
    step = Step::Loading;
    while (!AssetBundleManager::IsInitialized())
        co_await NextFrame();
    constexpr int FirstWaveBits = 1;
    // Unloading first makes the load start afresh even if this wave was loaded before.
    co_await Live().UnloadWave(FirstWaveBits);
    co_await Live().LoadWave(FirstWaveBits);
    Live().SetUpStage(LoadingSystemCameraID());
    createDefaultAttack();
    Live().PrepareSequences();
    // This lets `FrameStep` go on to the parties, so it must come after all that they rely on.
    step = Step::LoadPost;
}

// A league battle films with the standard set; the others with their first party's camera. The stage is set up as
// the hand-over is loaded, before the battle takes what it is fought under, so this reads the record itself.
std::string BattleCtrlNx::LoadingSystemCameraID() const
{
    const BattleData& data = GameManager::GetBattleData();
    // The tests run left to right, so `front()` is not reached on an empty list. A missing first
    // party gets the standard set as well.
    if (data.IsPvE() || data.PartyDescList().empty() || !data.PartyDescList().front())
        return "scam_00";
    return data.PartyDescList().front()->DefaultCameraID();
}

const BattleSkillParam* BattleCtrlNx::skillParam() const
{
    return Live().SkillParam();
}

const BattleSeqParam::Data* BattleCtrlNx::seqParam() const
{
    return Live().SeqParam();
}

const Resource* BattleCtrlNx::cmdCamParam() const
{
    return Live().CmdCamParam();
}

std::function<int(BattleLoadElem&)> BattleCtrlNx::LoadCallback()
{
    // Loading can outlast the controller, so the callback holds a `Ref` and not `this`; once the
    // controller is gone it takes nothing and gives 0.
    return [self = Ref<BattleCtrlNx>(this)](BattleLoadElem& elem) { return self ? self->cbLoadAssets(elem) : 0; };
}

int BattleCtrlNx::cbLoadAssets(BattleLoadElem& elem)
{
    return Live().TakeLoaded(elem);
}

void BattleCtrlNx::createDefaultAttack()
{
    const struct {
        // A reference to the field in `battleState`, so the assignment in the loop fills that
        // field directly.
        std::shared_ptr<BtlSkillNx>& skill;
        EBtlSkillType type;
    } builtIn[] = {
        {battleState->defaultNormalAttack, EBtlSkillType::SysAttack},
        {battleState->defaultChainAttack, EBtlSkillType::SysChain},
        {battleState->defaultContinueRessurec, EBtlSkillType::SysContinueRessurec},
    };
    for (const auto& [skill, type] : builtIn) {
        // A skill made earlier is kept, so running this again after another load makes no
        // duplicates.
        if (skill)
            continue;
        // The built-in skills get a row made on the spot, filled in for their type by
        // `SetSysSkill`.
        auto row = std::make_shared<MASTER_DATA_SKILL>();
        row->SetSysSkill(type);
        skill = BtlSkillNx::NewInstance(NewCtrlNo(), row, 1, {});
    }
}

Task BattleCtrlNx::UnloadBattleResources()
{
    return Live().UnloadAll();
}

Task BattleCtrlNx::UnloadRetireWindow()
{
    // `ProcEndBattle` awaits this before it retries or leaves, so neither begins while the window
    // is still being unloaded.
    co_await GameManager::UnloadSysWindow(Menu::ESysWindowType::CmnRetire, true);
}

} // namespace VQX::Battle
