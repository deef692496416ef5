#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Outcome.h"
#include "engine/scene/Task.h"
#include "game/battle/flow/BattleTimeParam.h"
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleSoundCues.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleVoices.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/Obscured.h"
#include "game/core/define/Errors.h"
#include "game/core/save/Config.h"
#include "game/ui/scenes/SceneNode.h"

#include "engine/base/Math.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Template;
}

namespace VQX::GameManager {
struct ContactResult;
}

namespace VQX::Battle {

namespace BattleSeqParam {
class Data;
}

class BattleActionLog;
struct BattleCommands;
class BattleBackground;
class BattleCameraCtrl;
class BattleCharaRender;
class BattleCommonResource;
class BattleFCMDWork;
class BattleObject;
class BattleParty;
class BattlePerformance;
class BattlePresenter;
class BattleResourceLoader;
class LivePresenter;
class BattleSkillParam;
class BattleSupport;
class BattleUICtrl;
class BattleUnit;
class BattleLoadElem;
class BtlEffectToken;
class BtlPartyDesc;
struct BtlDamageInfo;
class BtlSkillNx;
class OstrelEffectInstance;
class OstrelEffectManager;
class BattleVoicePool;
struct tContinueInfo;

// The controller of the battle's root scene "battlenx", on its object "BattleCtrl". It alone knows how far the battle
// has come: a step machine that its frame step moves on, the events, the time scale and why the battle ends. It owns
// the battle that the rules are handed (`Battle()`: the parties, the waiting orders, the wave and the turn) and takes
// up what they raise (`BattleCourse`). The stage, the presentation and the HUD reach it through `Instance()`.
class BattleCtrlNx : public SceneNode, public BattleCourse {
public:
    BattleCtrlNx();
    ~BattleCtrlNx() override;

    enum class Step {
        Idle,
        LoadPre,
        Loading,
        LoadPost,
        InitPartyPre,
        InitPartyWait,
        InitPartyPost,
        StartWavePre,
        StartWaveWait,
        StartWavePost,
        WaveMain_CmdSel,
        WaveMain_Perform,
        EndWavePre,
        EndWaveWait,
        StartResultPre,
        StartResultWait,
        ResultMain,
        StartReturnTitle,
        StartReturnHome,
        StartReturnRaidMenu,
        EndBattle,
    };

    // A wave ended by `ForceWin` or `ForceDefeat` is the client's; by `Retire`, `ForceLose` or `TurnOver` the enemy's.
    enum class EExitCode { Invalid = -1, FromResult, Retire, ForceWin, ForceLose, ForceDefeat, TurnOver };

    enum class ContinueStep {
        Invalid = -1,
        ConfirmContinue,
        Consumption,
        ConfirmRetire,
        Decide_Continue,
        Decide_Lose,
        Decide_ReturnTitle,
    };

    // How the passives of a step are shown.
    enum class ENotifyPassiveMode { Hidden, Disp, PerDisp, PassiveCondition };

    // The timings that the scene sets (flow/BattleTimeParam.h).
    using PARAM = BattleTimeParam;

    using PartyPtr = std::shared_ptr<BattleParty>;
    using UnitTest = std::function<bool(const Ref<BattleUnit>&)>;
    using ObjectTest = std::function<bool(const Ref<BattleObject>&)>;

    static constexpr int ClientTeamDefault = BattleState::ClientTeam;
    static constexpr int EnemyTeamDefault = BattleState::EnemyTeam;
    static constexpr int VOICEINST_MAX = 32;
    static constexpr int PlacementCount = BattleState::PlacementCount;

    // The running controller, or none.
    static Ref<BattleCtrlNx> Instance();
    // The banks and cues played in this frame, so that each plays once.
    static std::set<std::pair<std::string, std::string>>& SoundPlayOneFrame();

    void ListFields(Fields& fields) override;

    Task StartUp(SceneArgs inArg) override;
    Task CleanUp(SceneArgs inArg) override;

    // The frame step; the wave start runs it once more itself, so that the turn loop starts in the same frame.
    void FrameStep();

    // A tutorial battle plays at the lowest quality; the player's choice comes back when the battle is left.
    void BackUpTutorialQuality();
    void RestoreTutorialQuality();

    // Step queries, for the HUD.
    Step GetStep() const { return step; }
    void SetStep(Step inStep) { step = inStep; }
    bool IsStep_WaveCommandSelect() const { return step == Step::WaveMain_CmdSel; }
    bool IsStep_WavePerform() const { return step == Step::WaveMain_Perform; }
    bool IsStep_Result() const;
    bool IsStep_Junction() const;

    // Only `Retire` and the forced codes are taken; the wave notices them at its next check.
    void ExitBattle(EExitCode code);
    EExitCode ExitCode() const { return exitCode; }
    // A negative scale gives the step's own back at once.
    void SetTimeScaleForce(float inTimeScale);
    // The step's time scale, or the forced one; negative for one that leaves the engine's as it is.
    float BattleTimeScale() const;
    // A positive number for every battle object and skill.
    int NewCtrlNo() { return battleState->NewCtrlNo(); }
    // What the battle is fought under (`BattleState::terms`) and the record it tallies in, from the hand-over.
    void TakeHandOver();
    void ResetBtlConst();
    void _playBGM();
    std::string GetText(int inHash) const;

    // The unit wipe (BattleUnitWipe.cpp): one client unit alone in the picture window while its command is chosen;
    // none puts every client unit back and closes the window.
    void DispUnitWipe(const Ref<BattleUnit>& inUnit);
    void _SetUnitWipeFlag(bool isOn);

    // Voices and sound effects (BattleCtrlVoices.cpp, over presentation/voices). Each frame lets one voice through,
    // and each sound plays once.
    BattleVoicePool& Voices();
    void initVoice();
    void resetAllVoice();
    // Works out who speaks; always false.
    bool PlayVoice(BattleDefine::EVoiceType inVoiceType, Ref<BattleObject> inUnit, std::string inCueName = {});
    void ReqVoiceInst(BattleDefine::EVoiceType inVoiceType, Ref<BattleObject> source, std::string inDirectCueName);
    void updateVoice();
    bool IsPlayVoiceAny();
    // 0 when nothing plays.
    static int PlaySound(const std::string& bankName, const std::string& cueName, int ch);
    static int PlaySE(const std::string& bankName, const std::string& cueName);
    static int PlaySE(BattleDefine::ESECue inSECue);

    // Accessors.
    static constexpr int ClientTeam = ClientTeamDefault;
    static constexpr int EnemyTeam = EnemyTeamDefault;
    // The battle that the rules are handed; it lives as long as the controller.
    BattleState& Battle() const { return *battleState; }
    const Ref<OstrelEffectManager>& EffMan() const { return effMan; }
    const std::shared_ptr<BattleBackground>& BGCtrl() const { return bgCtrl; }
    const std::shared_ptr<BattleCameraCtrl>& CameraCtrl() const { return cameraCtrl; }
    const PARAM& timeParam() const { return param; }
    const Asset<Template>& ShadowPrefab() const { return shadowPrefab; }
    const Ref<GameObject>& BtlChrRootGO() const { return btlChrRootGO; }
    const Ref<GameObject>& BtlSupRootGO() const { return btlSupRootGO; }
    const Ref<GameObject>& BtlEffRootGO() const { return btlEffRootGO; }
    const Ref<GameObject>& CutRetRootGO() const { return cutRetRootGO; }
    const Asset<BattleCommonResource>& CommonResource() const { return btlcmnres; }
    // The registry of the battle's assets, which its presenter handed it as the stage was made; none in a battle run
    // without one.
    BattleResourceLoader* Registry() const { return registry; }
    // The common resource's parameters; none while it is not loaded.
    const BattleSkillParam* skillParam() const;
    const BattleSeqParam::Data* seqParam() const;
    const Resource* cmdCamParam() const;
    const std::shared_ptr<BtlSkillNx>& DefaultNormalAttack() const { return battleState->defaultNormalAttack; }
    const std::shared_ptr<BtlSkillNx>& DefaultChainAttack() const { return battleState->defaultChainAttack; }
    const std::shared_ptr<BtlSkillNx>& DefaultContinueRessurec() const { return battleState->defaultContinueRessurec; }
    BattleActionLog* GetActionLog() const { return battleState->actionLog.get(); }
    RaidLocalData& GetRaidLocalData() { return battleState->raidLocalData; }
    // What the boss's life bar asks as it shows a hit: the break gauge's shown share follows it (RaidBreak.cpp).
    void UpdateRaidBreakShown();
    // None before the start-up and after the clean-up, and in a battle run without its screens.
    BattleUICtrl* Hud() const { return battleUICtrl.get(); }
    // Everything the battle shows goes through its presenter: the battle's own, or the one installed in its place (a
    // test's recorder). None installed gives the battle's own back.
    BattlePresenter& Presenter() const { return *presenter; }
    const std::shared_ptr<BattlePresenter>& SharedPresenter() const { return presenter; }
    void SetPresenter(std::shared_ptr<BattlePresenter> installed);
    bool IsFullSkip() const;
    // The configuration skips the performances, or the battle runs fast.
    bool IsPerfSkip() const;
    // Where a world point seen by the battle's main camera lies in the local space of the target's parent on its
    // canvas (BattleScreenPoints.cpp); false when it lies behind the camera or there is nothing to project with.
    bool ConvertWorldToUILocalPos(Vector3& retLocalPos, const Ref<Transform>& inTargetTransform, Vector3 inPos3D) const;
    bool IsPveMode() const;
    bool IsUISkip() const { return false; }
    bool IsDispDebug() const { return false; }
    bool IsDebug_DisableSupportIcon() const { return false; }
    bool IsDebugNoDeath() const { return false; }
    bool IsDebugForceCrit() const { return battleState->IsDebugForceCrit(); }
    bool IsDebugForceDodge() const { return battleState->IsDebugForceDodge(); }

    // The command phase (BattleCommandPhase.cpp).
    Task _cmdSelectStartCoroutine(bool isAfterContinue);
    Task _cmdSelectEndCoroutine();
    void _resetCommand();
    // The client's units of the unit buttons, in their order, that pass the test.
    std::vector<Ref<BattleUnit>> CommandSlotUnits(const std::function<bool(const Ref<BattleUnit>&)>& test) const;
    Ref<BattleUnit> _getFirstCommandUnit();
    void _requestCmdInputCamera();
    void _decideAutoCommand(const Ref<BattleUnit>& inUnit);
    // Gives an automatic command to each unit of the unit buttons that has none (only the berserk ones, or all).
    void DecideAutoCommands(bool isOnlyBerserk);
    void _lotteryAIACT();
    // A touch while the parties are made or a wave starts turns automatic battle off.
    void updateAutoFlagBeforeEnter();

    // Parties (BattleParties.cpp).
    Task ProcInitParty();
    Task CreatePartyCoroutine(int team, int waveIndex);
    Task CreatePartyUnit(std::shared_ptr<BtlPartyDesc> partyDesc, int team, int unitIndex);
    bool CreatePartySupport(const std::shared_ptr<BtlPartyDesc>& partyDesc, int team, int index);
    bool CreatePartyFormation(const std::shared_ptr<BtlPartyDesc>& partyDesc, int inTeam, int index);
    bool CreateNavi(const std::shared_ptr<BtlPartyDesc>& partyDesc, int team);
    bool RemoveParty(int team);
    void RemovePartyAll();
    PartyPtr GetPartyFromTeam(int team) const { return battleState->GetPartyFromTeam(team); }
    PartyPtr ClientParty() const { return GetPartyFromTeam(ClientTeam); }
    PartyPtr EnemyParty() const { return GetPartyFromTeam(EnemyTeam); }
    int GetPartyCount() const { return static_cast<int>(battleState->partyHolder.size()); }
    PartyPtr GetPartyFromIndex(int index) const;
    void GetUnitsBy(std::vector<Ref<BattleUnit>>& units, const UnitTest& condition) const
    {
        battleState->GetUnitsBy(units, condition);
    }
    void GetObjsBy(std::vector<Ref<BattleObject>>& objs, const ObjectTest& condition) const
    {
        battleState->GetObjsBy(objs, condition);
    }
    void FuncUnitsBy(const std::function<void(const Ref<BattleUnit>&)>& action) const
    {
        battleState->FuncUnitsBy(action);
    }
    void GetAllUnits(std::vector<Ref<BattleUnit>>& units) const;
    void GetAllUnits(std::vector<Ref<BattleObject>>& objs) const;
    // A negative team is any. With `isPreferdFront`, back-line units are left out when any stands in front.
    void GetUnitsBy_OLD(std::vector<Ref<BattleUnit>>& units, int team, bool isIncludeDead, bool isIncludeBench,
                        bool isPreferdFront) const;
    void SetDispUnitAll(bool isVisible, int team);
    void SetBlockSwitchWaitAnimAll(bool isBlock);
    void ResetPosUnitAll();
    Ref<BattleUnit> GetUnitFromUserCardId(int userCardId) const;
    Ref<BattleUnit> GetUnitFromUUID(const std::string& uuid) const;

    // Placement (BattlePlacement.cpp). Indices 0-7 are the client's side, 8-15 the enemy's.
    static int GetCharacterPlacementIndex(int team, int slot, int line);
    static bool GetCharacterPlacementSlotLine(int inIndex, int& team, int& slot, int& line);
    Vector3 GetCharacterPlacement(int inTeam, int inSlot, int line) const
    {
        return battleState->GetCharacterPlacement(inTeam, inSlot, line);
    }
    Vector3 GetCharacterPlacementOfs(int inTeam, int inSlot, int line) const
    {
        return battleState->GetCharacterPlacementOfs(inTeam, inSlot, line);
    }
    float GetBaseRotY(int team) const { return battleState->GetBaseRotY(team); }
    Vector3 GetCenterPlacement(int team) const { return battleState->GetCenterPlacement(team); }
    void SetCenterPlacement(Vector3 inPos, bool isClientSide) { battleState->SetCenterPlacement(inPos, isClientSide); }
    void SetCharacterPlacement(const std::array<Vector3, 8>& patternPositions, bool isClientSide)
    {
        battleState->SetCharacterPlacement(patternPositions, isClientSide);
    }

    // Events (BattleEvents.cpp). Each raising operation also hands its record to `DispatchEvent`.
    std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_Skill(BtlEventType eventType, Ref<BattleObject> source,
                                                            Ref<BattleObject> target, std::shared_ptr<BtlSkillNx> skill,
                                                            bool isDispatch,
                                                            std::vector<Ref<BattleObject>> selectedTargets0 = {},
                                                            std::vector<Ref<BattleObject>> selectedTargets1 = {});
    std::shared_ptr<BtlEventArgs_Token>
    DispatchEvent_Token(std::shared_ptr<BtlEffectToken> effectToken, Ref<BattleObject> source, Ref<BattleUnit> target,
                        BtlEventType eventType, bool isDispatch, EBtlEffectType inTriggerEffType,
                        std::shared_ptr<BtlSkillNx> skill, EBtlEffectType srcEffType) override;
    std::shared_ptr<BtlEventArgs_AddOhgGauge>
    DispatchEvent_AddOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0) override;
    std::shared_ptr<BtlEventArgs_BlkOhgGauge> DispatchEvent_BlkAddOhgGauge(Ref<BattleObject> source,
                                                                           Ref<BattleObject> target, bool isDispatch,
                                                                           int value0) override;
    std::shared_ptr<BtlEventArgs_BlkOhgGauge> DispatchEvent_BlkSubOhgGauge(Ref<BattleObject> source,
                                                                           Ref<BattleObject> target, bool isDispatch,
                                                                           int value0) override;
    std::shared_ptr<BtlEventArgs_BlkStopOhgGauge> DispatchEvent_BlkStopOhgGauge(Ref<BattleObject> source,
                                                                                Ref<BattleObject> target,
                                                                                bool isDispatch, int value0) override;
    // None for no target.
    std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_UnitDamage(Ref<BattleObject> source, Ref<BattleObject> target,
                                                                 int damage, int prevHp, int nextHp,
                                                                 const BtlDamageInfo* damageInfo,
                                                                 BtlEventType eventType, bool isDispatch) override;
    std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_PartyEffect(Ref<BattleObject> source,
                                                                  std::shared_ptr<BattleParty> target,
                                                                  BtlEventType eventType, bool isDispatch) override;
    std::shared_ptr<BtlEventArgs_SupportUse> DispatchEvent_SupportUse(BtlEventType eventType, Ref<BattleObject> source,
                                                                      Ref<BattleObject> target);
    std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_UnitKill(Ref<BattleObject> killer, Ref<BattleObject> killed,
                                                               int damage, const BtlDamageInfo* damageInfo,
                                                               bool isDispatch) override;
    std::shared_ptr<BtlEventArgs_FreezeUnthaw> DispatchEvent_FreezeUnthaw(Ref<BattleObject> source,
                                                                          Ref<BattleObject> target) override;
    void DispatchEvent(const std::shared_ptr<BtlEventArgs>& eventArgs, bool isDispatchSkill) override;
    void _DoSkill(const std::function<void(const std::shared_ptr<BtlSkillNx>&, const Ref<BattleUnit>&)>& action);
    void _clearPassiveFlag();
    void _clearExecCountSkill();
    bool _existsEventOnCurPerf(const std::function<bool(const BtlEventArgs&)>& condition) const override;
    std::vector<std::shared_ptr<BtlEventArgs>>& EventsList() { return battleState->eventsList; }

    // Passive steps (BattlePassives.cpp).
    static ENotifyPassiveMode NotifyPassiveModeOf(BtlEventType trigger);
    Task ExecNotifyPassive_Coroutine(BtlEventType inEvt, Ref<BattleObject> source);
    void _notifyGeneratePassiveEvents(const std::vector<Ref<BattleUnit>>& sources, EBtlSkillType inSkillType,
                                      const std::shared_ptr<BtlEventArgs>& inTriggerEvent);
    static void _stripOverwriteToken(std::vector<std::shared_ptr<BtlEventArgs>>& inEvents);
    static bool _existsSourceUnitEventToken(const std::vector<std::shared_ptr<BtlEventArgs>>& inEvents,
                                            const Ref<BattleUnit>& sourceUnit);
    Task _notifyDisplayPassiveEvents_Coroutine(std::vector<Ref<BattleUnit>> sources, EBtlSkillType inSkillType,
                                               std::shared_ptr<BtlEventArgs> evArg,
                                               std::vector<std::shared_ptr<BtlEventArgs>> inEvents, bool isInOnlyPop);
    static void
    _collectUnitsEventTargetList(const std::vector<std::shared_ptr<BtlEventArgs>>& workEventList,
                                 std::vector<std::vector<std::shared_ptr<BtlEventArgs_Units>>>& retEventListList,
                                 const std::function<bool(const BtlEventArgs&)>& fnChk);

    // Kills, lure and tallies (BattleKills.cpp).
    void OnKilledUnit(const std::shared_ptr<BtlEventArgs>& inEventArg);
    bool IsLastAliveUnit() const { return battleState->IsLastAliveUnit(); }
    void _applyInitialDeadState();
    Ref<BattleUnit> _getLuredUnit(const Ref<BattleUnit>& sourceUnit);
    void _AddResultInfoFromOrder(const BattleOrder& order);

    // Orders: the least that kills and waves need of them.
    std::shared_ptr<BattleOrder> NewOrder(BattleOrder::Kind kind, Ref<BattleObject> source);
    std::shared_ptr<BattleOrder> FindOrderBy(BattleOrder::Kind kind) const;
    // The first waiting order of that kind from that source.
    std::shared_ptr<BattleOrder> FindOrderBy(BattleOrder::Kind kind, const Ref<BattleObject>& source) const;
    // The support hand's reservations (BattleSupportOrders.cpp). None for a card without a skill.
    std::shared_ptr<BattleOrder> NewSupportOrder(const Ref<BattleSupport>& source, Ref<BattleObject> mainTarget);
    bool CancelOrder(const std::shared_ptr<BattleOrder>& order);
    // What the support hand asks as it reserves and cancels: the card's order of this turn stands while the card is
    // reserved (made on its chosen target if it has none) and is cancelled once it is not. Whether one stands.
    bool KeepSupportOrder(const Ref<BattleSupport>& card, bool isReserved, const Ref<BattleObject>& target);
    // A card that cannot take effect, which the player uses all the same, as the hand asks: it costs a leverage card
    // all the gauge that its side's reserved cards leave, any other its use cost less the party's reduction, which the
    // hand shows; its party spends that (and with a card that is no leverage card, the cost reduction of the turn);
    // then, once the hand has taken the card out, it goes to the discard pile as a played card does.
    int UnusableSupportCost(const Ref<BattleSupport>& card) const;
    void SpendUnusableSupport(const Ref<BattleSupport>& card);
    void DiscardSupport(const Ref<BattleSupport>& card);
    // The orders of a turn (BattleOrders.cpp). Each queues what it makes; none where the source lacks the skill.
    std::shared_ptr<BattleOrder> NewAttackOrder(const Ref<BattleUnit>& sourceUnit,
                                                Ref<BattleObject> mainTarget) override;
    std::shared_ptr<BattleOrder> NewOhgiOrder(const Ref<BattleObject>& source, int index, Ref<BattleObject> mainTarget,
                                              int indexCMD);
    std::shared_ptr<BattleOrder> NewCounterOrder(const Ref<BattleObject>& source, Ref<BattleObject> mainTarget,
                                                 bool isCounter) override;
    // Removes the unit's orders made by that AI command; how many.
    int CancelOrder(const Ref<BattleUnit>& inUnit, int indexCMD) override;
    bool _isExistSupportOrder(const std::shared_ptr<BattleParty>& inParty) const;
    // Writes the commands that the HUD handed back into the units' records, which only the battle writes.
    void TakeCommands(const BattleCommands& commands);
    // Turns the units' commands and the enemies' AI commands into orders.
    void GenerateOrder();
    void ClearOrder(bool isClearSupport);
    static int _sortOrderFunc(const BattleOrder& lhs, const BattleOrder& rhs);
    void SortOrders();

    // The performance of orders (BattlePerform.cpp).
    Task GeneratePerform(bool isOnlySystemOrder);
    void DropSpentOrders();
    void TakeUpSystemOrder(const std::shared_ptr<BattleOrder>& order, std::size_t position);
    Task TryPerform(std::shared_ptr<BattleOrder> order, Outcome<bool> performed);
    std::shared_ptr<BattlePerformance> _GeneratePerfAct(const std::shared_ptr<BattleOrder>& order,
                                                        const Ref<BattleObject>& source,
                                                        const std::shared_ptr<BtlSkillNx>& skill,
                                                        const std::vector<Ref<BattleObject>>& selectedTargets0,
                                                        const std::vector<Ref<BattleObject>>& selectedTargets1);
    bool RequestActPerform(const std::shared_ptr<BattlePerformance>& inPerf, const Ref<BattleObject>& inSource);
    Task _procEnemySkillSkipCoroutine(std::shared_ptr<BattleOrder> order);
    Task WaitPopups();
    bool CheckAbleToAct(const BattleOrder& order, BattleUnit* unit);
    bool SettleTargets(const std::shared_ptr<BattleOrder>& order, const Ref<BattleObject>& source, Task& notice);
    std::vector<Ref<BattleUnit>> DropUnableChainMembers(BattleOrder& order);
    Task ExecuteChain(std::shared_ptr<BattleOrder> order);
    Task ExecuteSingle(std::shared_ptr<BattleOrder> order, Ref<BattleObject> source);
    void FinishOrder(const std::shared_ptr<BattleOrder>& order, const Ref<BattleObject>& source, bool isFailed);

    // The end of the battle (BattleResult.cpp).
    struct ResultOutcome {
        bool isWin = false;
        bool isRetire = false;
        bool isTurnOver = false;
    };
    ResultOutcome DecideResultOutcome() const;
    Task ProcStartResult();
    Task StageBattleEnd(ResultOutcome outcome);
    void HideHudForResult();
    // The unit that will speak of the player's rank rising keeps its mouth still on the result.
    void StopLevelUpUnitLipsynch();
    Task ReportRaidResult(bool isWin);
    Task ReportQuestResult(bool isWin);
    Task ReportLeagueResult(bool isWin);
    // Reports a league battle with its action log; `onFinished` hears the contact, `onUiError` the screen's error.
    Task SetPvpResult(bool isWon, std::function<void(const GameManager::ContactResult&)> onFinished,
                      std::function<void(bool)> onUiError);
    void FinishResult();
    // The result screen's run (BattleResultScreenRun.cpp): the settings each mode's reply gives, then the screen.
    enum class ResultScreenPath { RaidWin, RaidLoss, Quest };
    Menu::BattleResultSetting NewResultSetting();
    Menu::BattleResultSetting QuestResultSetting(const Network::HttpDefine::ResponseQuestBattleResult::Data& data);
    Menu::BattleResultSetting RaidResultSetting(const ResponseMultiRaidBattleBossResultData& reply, bool isWin);
    // Loads the screen over the battle, hands it the settings and waits for it; the step that leaves it is set.
    Task RunResultScreen(Menu::BattleResultSetting setting, ResultScreenPath path);
    // For the league: the contact of a failed load, and the screen's own error exits.
    struct ResultScreenEnd {
        GameManager::ContactResult contact;
        bool isLoaded = false;
        bool isReturnTitle = false;
        bool isReturnHome = false;
        bool isReturnRaidMenu = false;
        bool isRetryQuest = false;
    };
    Task LoadResultScreen(Menu::BattleResultSetting setting, std::shared_ptr<ResultScreenEnd> end);
    std::shared_ptr<Menu::RewardFriendlyRateData> FriendlyRatePage() const;
    // What the team's waiting support orders cost, in queue order: the first at the party's reduced cost with
    // `inIsCostBuff`, and the whole gauge as soon as one of them is a leverage card.
    int GetSupportOrderCostByTeam(int team, bool inIsCostBuff) const;
    std::vector<std::shared_ptr<BattleOrder>>& WaitOrders() { return battleState->waitOrders; }

    // System sequences and waits (BattleSequences.cpp).
    Task StartSystemSequenceCoroutine(EBattleActionType actionType);
    static Task WaitForSecondsFunc(float inSeconds);
    static Task WaitForNotifyAnimFunc(std::vector<Ref<BattleUnit>> units);
    // The effects are records of the controller's pool as they stand now; the wait holds their spawns.
    static Task WaitForEffectsFunc(std::vector<OstrelEffectInstance*> effects, float inTimeout);
    Task CheckTutorial();
    // What starts a battle's tutorial for a quest, wave and turn; the tutorial's area installs it.
    using TutorialTrigger = bool (*)(std::string_view questId, int wave, int turn);
    static void InstallTutorialTrigger(TutorialTrigger trigger);

    // Waves and turns (BattleWaves.cpp).
    Task ProcStartWave();
    Task ProcRunWave(bool isAfterContinue);
    Task ProcEndWave();
    Task _EndTurnCoroutine(bool isGoResult);
    // A turn's performances and end-of-turn phases, after its command phase: until the turn or the wave has ended;
    // `waveEnded` is set when it was the wave.
    Task RunPerformances(Outcome<bool> waveEnded = {});
    void _incTurn();
    int WaveIndex() const { return battleState->waveIndex; }
    int WaveTurnCount() const { return battleState->waveTurnCount; }
    void SetWaveTurnCount(int value) { battleState->waveTurnCount = value; }
    int GlobalTurnCount() const { return battleState->globalTurnCount; }
    void SetGlobalTurnCount(int value) { battleState->globalTurnCount = value; }
    int StartLimitTurn() const { return battleState->raidLocalData.startLimitTurn; }
    int RemainTurn() const { return StartLimitTurn() - WaveTurnCount() + 1; }
    int PvpStartLimitTurn() const { return pvpStartLimitTurn; }
    void SetPvpStartLimitTurn(int value) { pvpStartLimitTurn = value; }
    int PvpRemainTurn() const { return PvpStartLimitTurn() - WaveTurnCount() + 1; }
    bool _isLastWave() const;
    bool _isRemainTurnZero() const;
    bool IsPvpRemainTurnZero() const;
    bool _isExistEndWaveOrder() const;
    bool _isNeedDeadCoroutine() const;
    int WaveWinTeam() const { return waveWinTeam; }
    bool IsWinClient() const { return waveWinTeam == ClientTeam; }
    bool IsGoResult() const;

    // Support cards and points (BattleSupply.cpp).
    Task supplySupportCoroutine(int addSupportValue, int inAddSupNum, bool isUser);
    Task supplySupportCoroutine_AddValue(int addSupportValue, bool isUser);
    Task supplySupportCoroutine_AddCard(int inAddSupNum, bool isSkip);
    Task SPAddSubCoroutine(int addSupportValue);

    // Campaign boosts (BattleBoosts.cpp).
    void ApplyCampaignBoosts();

    // The continue snapshot (BattleContinue.cpp).
    std::string _continueGetData() const;
    std::shared_ptr<tContinueInfo> _continueLoadFunc();
    bool _continueApplyFunc(tContinueInfo& continueInfo);
    Task _continueConfirmCoroutine();
    Task _continueDoCoroutine();
    static std::string _getContinueID(const Ref<BattleObject>& object);
    Ref<BattleObject> _getBattleObjFromContinueID(const std::string& id) const;
    // Where a snapshot puts the battle.
    void SetWaveState(int wave, int turn, int gturn);

    // What the last order's performance produced; only the performance sets them.
    BtlEvt curEvt = BtlEvt::None;
    std::shared_ptr<BattleOrder> curOrder;
    const std::shared_ptr<BattlePerformance>& CurPerf() const { return curPerf; }
    // The notice of the performance being played, one at a time: the notifications start it and tell when it has
    // shown everything, which may come before its task has ended. It is held until the wave loop has seen it end, so
    // that the request after an action does not show again what the action's sequence has already shown.
    bool IsNoticeHeld() const { return notifyCoroutine.has_value(); }
    void StartNotice(Task notice);
    void EndNotice() { isEndNotifyCoroutine = true; }
    // Does what a notice does of the rules at its turn and the last one did not (BattleNoticeCalls.cpp); after each
    // notice, or after a pass that nothing showed.
    void SettleAfterNotices();
    std::array<Ref<BattleUnit>, 2> waveLastOrderUnits; // client side, enemy side
    Ref<BattleObject> levelUpVoiceUnit;
    Ref<BattleObject> connectVoiceUnit;
    bool isRetryQuest = false;
    std::vector<Ref<BattleObject>> supportSkillTargets;
    bool _isWaitNotifyEffect = false;
    bool isInitializedRender3D = false;
    // The off-screen character view of the command phase's picture window.
    std::shared_ptr<BattleCharaRender> charaRender;
    ContinueStep continueStep = ContinueStep::Invalid;
    std::string nxtBgmID = "07_bt_usually";
    std::string curBgmID;
    Vector3 cmdInputCameraPos{0.98f, 2.3f, -3.42f};
    Vector3 cmdInputCameraRot{17.721f, -39.789f, 2.903f};

    // What a story over the battle changes (BattleStoryHooks.cpp).
    void AdvImmortalityOn(int inTargetTeam, int inTargetCharIdx);
    void AdvImmortalityOff(int inTargetTeam, int inTargetCharIdx);
    void applyImmortal(bool isOn, int inTargetTeam, int inTargetCharIdx);
    void AdvTurnPointAdd(int inTargetTeam, int inTargetCharIdx, int inValue);
    void AdvSupportPointAdd(int inValue);
    std::vector<Ref<BattleUnit>> SelectStoryUnits(int inTargetTeam, int inTargetCharIdx) const;

    // The retry from the result (BattleRetry.cpp): a new attempt, the reset of `_clearRetry`, and the load again.
    Task RetryQuest_Coroutine();
    void LeaveRetryByError(GameDefine::VQXErrorAction action);
    void _clearRetry();
    bool IsReturnTitle() const { return isReturnTitle; }
    bool IsReturnHome() const { return isReturnHome; }

    // After every result report: the device may sleep again.
    void OnPostResultContact();
    // The result screen's rank and bond rises: the chosen unit speaks once.
    void UserLevelUpCallback();
    void UserFriendlyRateUpCallback();

    // The league opponent's support cards (BattleAutoSupport.cpp).
    enum class SupportEffectType {
        None = -1,
        ToAllyHeal,
        ToAllyResurrection,
        ToAllyRemoveAllStatusAbnormality,
        ToAllyRemoveDot,
        ToAllyRemoveParalysis,
        ToAllyRemoveStatusAbnormality,
        ToAllyRemoveDebuff,
        ToEnemyParalysis,
        ToEnemyBlind,
        ToEnemySkillCountIncrement,
        ToEnemyRemoveBuff,
        ToEnemyStatusAbnormalityOrDebuff,
        ToAllyBuff,
        ToEnemyFixDamage,
    };
    struct SupportSkillPriorityData {
        Ref<BattleSupport> support;
        SupportEffectType type = SupportEffectType::None;
        int costSp = 0;
    };
    void SupplyEnemySpAndSupportCard();
    void SupplyEnemySp(int addSupportValue);
    void SupplyEnemySupportCard(int inAddSupNum);
    void OrderEnemySupportSkillAuto();
    static SupportEffectType GetSupportEffectType(const BattleSupport& card);
    static bool IsValidUseCondition(const BattleSupport& card, SupportEffectType type,
                                    const std::vector<Ref<BattleObject>>& targets);
    bool IsValidTargets(const std::vector<Ref<BattleObject>>& targets, const BattleSupport& card,
                        SupportEffectType type) const;
    static bool IsTargetedSupport(const std::vector<Ref<BattleObject>>& targets);
    static Ref<BattleObject> SelectTarget(const BattleSupport& card, SupportEffectType type,
                                          const std::vector<Ref<BattleObject>>& targets);
    static bool IsLeverageSupport(const BattleSupport& card);
    std::vector<SupportSkillPriorityData> supportSortList;

    // Which ailments each removal effect clears.
    static const std::map<EBtlEffectType, std::vector<EBtlEffectType>>& RemoveStatusAbnormalityTable();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAfterAnimation() override;
    void OnDestroy() override;

private:
    // The battle's own presenter makes and drives the controller's stage, HUD and effect pool.
    friend class LivePresenter;

    void FindRoots();
    void InitPresentation();
    void TermPresentation();
    void UpdatePerFrame();
    void LateUpdatePerFrame();
    void ApplyBattleSpeed();
    void StartStepTask(Task task);
    void ClearCommandSelection();
    Task ProcLoad();
    Task _waitBattleStart();
    void createDefaultAttack();
    Task ProcEndBattle();
    Task UnloadBattleResources();
    Task UnloadRetireWindow();
    void Leave();
    void InitTurnLimits();
    // A raid's boss as the wave's opponents stand: the last of them that is a boss, alive and on the field.
    void RecordRaidBoss();
    void SetupCmdInputCamera(const BtlPartyDesc& desc);
    std::string LoadingSystemCameraID() const;
    Task RunPassivesOfParty(ENotifyPassiveMode mode, std::vector<Ref<BattleUnit>> sources,
                            std::shared_ptr<BtlEventArgs> trigger);
    Task RunPassivePass(std::vector<Ref<BattleUnit>> sources, EBtlSkillType skillType,
                        std::shared_ptr<BtlEventArgs> trigger);
    Ref<BattleUnit> ChooseSystemSequenceUnit(EBattleActionType actionType);
    // The wave's course (BattleWaves.cpp).
    Task BuildWaveEnemies(int constructWaveIndex);
    Task LoadWaveResources(int waveBits);
    int cbLoadAssets(BattleLoadElem& elem);
    std::function<int(BattleLoadElem&)> LoadCallback();
    void PrepareFirstWaveHud();
    Task PlayFirstWaveEntry();
    Task ResumeFromContinue();
    // `taken` is set once the turn's commands have become orders.
    Task RunCommandPhase(bool isAfterContinue, Outcome<bool> taken);
    // The command phase (BattleCommandPhase.cpp).
    void ShowCommandTurn(bool isTurnOver);
    Task SupplyTurnSupport(bool isAfterContinue);
    void OpenCommandInput();
    void EndWaveDuringCommandInput();
    Task WaitCommandInput(Outcome<BattleCommands> commands);
    void GenerateEnemyOrders();
    Task RunTurnEndPhases();
    bool IsWaveWipedOut() const;
    Task AfterAction();
    void MarkActed(const std::shared_ptr<BattlePerformance>& performance);
    Task ShowReinforcement();
    Task EndWaveByOrder();
    void ClearPerformance();
    void EndTurnOfUnit(const Ref<BattleUnit>& unit, bool isGoResult);
    void HealLoweredLife(const Ref<BattleUnit>& unit, const BtlEffectToken& token);
    Task GoToResult();
    void MoveNextCardToHand(BattleParty& party);
    void DrawNextCard(BattleParty& party, bool isIntoHand, bool isSkip);
    void _updateWaveResultData();
    // What the course asks of the notifications and the loading, and the rules it applies itself
    // (BattleNoticeCalls.cpp). The base camera's selection, while the HUD is there.
    void RequestBaseSelectCamera();
    Task RequestNotifyCoroutine(bool isIgnorePerfSkip);
    Task ClearNoticeWhenEnded();
    Task NotifyDot_Coroutine();
    void ReviveBlessedFallen();
    static bool HasSupportTargets(const BattleSupport& card, const std::vector<Ref<BattleObject>>& targets,
                                  const char* pass);
    void OrderSupportCard(const Ref<BattleSupport>& card, SupportEffectType type,
                          const std::vector<Ref<BattleObject>>& targets);
    void PlayOrDiscardCheapest(int gauge);
    void AddAIWait(BattleUnit& unit, int amount);
    void ApplyTakeHeal(const Ref<BattleUnit>& unit, int amount, const BtlDamageInfo& info);

    void ApplyPlacementPattern(const std::string& patternID, bool isClientSide);
    std::shared_ptr<BtlPartyDesc> ChoosePartyDesc(int team, int waveIndex, bool& isWaveParty);
    void _tryApplyAgiConvert(int index);

    // The battle's own show, which the controller drives whichever presenter is installed.
    LivePresenter& Live() const { return *ownPresenter; }

    std::shared_ptr<BattleUICtrl> battleUICtrl;
    std::shared_ptr<LivePresenter> ownPresenter;
    std::shared_ptr<BattlePresenter> presenter;
    std::shared_ptr<BattleVoicePool> voicePool;
    Ref<OstrelEffectManager> effMan;
    std::shared_ptr<BattleState> battleState = std::make_shared<BattleState>();
    std::shared_ptr<BattleBackground> bgCtrl;
    PARAM param;
    Asset<Template> shadowPrefab;
    Asset<BattleCommonResource> btlcmnres;
    BattleResourceLoader* registry = nullptr; // the hand-over record's, which outlives every battle
    Ref<GameObject> btlChrRootGO;
    Ref<GameObject> btlSupRootGO;
    Ref<GameObject> btlEffRootGO;
    Ref<GameObject> cutRetRootGO;
    bool isReturnTitle = false;
    bool isReturnHome = false;
    bool isReturnRaidMenu = false;
    int pvpStartLimitTurn = 0;
    EBattleQuality bakupNextQuality = EBattleQuality::Invalid;
    bool hasQualityBackup = false;
    Step step = Step::Idle;
    std::shared_ptr<BattleCameraCtrl> cameraCtrl;
    bool isStartAsDebugBattle = false;
    EExitCode exitCode = EExitCode::FromResult;
    float battleTimeScaleForce = -1;
    EncInt waveWinTeam = -1;
    int orderNoGen = 0;
    std::shared_ptr<BattlePerformance> curPerf;
    bool isEndNotifyCoroutine = false;
    std::optional<TaskHandle> notifyCoroutine;
    // The turn loop's state.
    int skipTurnEnd = 0; // the end-of-turn phases already run in this turn
};

} // namespace VQX::Battle

namespace VQX {
using Battle::BattleCtrlNx;
}
