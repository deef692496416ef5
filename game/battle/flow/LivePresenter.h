#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/flow/BattlePresenter.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace VQX::Battle {

namespace BattleSeqParam {
class Data;
}

class BattleCtrlNx;
class BattleLoadElem;
class BattleSkillParam;
class OstrelEffectInstance;
class OstrelEffectManager;
struct OstrelEffectSpawn;
class UIBattlePopupCtrl;
class UIBattleProduction;
class UIBattleSupportCtrl;

// The battle's own presenter, which its controller makes: the HUD's part asks the controller's HUD (LivePresenter.cpp),
// the stage's part its camera, effects and voices (LivePresenterStage.cpp), and the notifications' part both
// (LivePresenterNotices.cpp). Without the controller, or its HUD, each call does nothing. It also makes and drives the
// controller's stage, HUD and effect pool, and loads the waves' assets (LivePresenterLife.cpp): that show is the
// controller's own, which runs whichever presenter is installed.
class LivePresenter final : public BattlePresenter {
public:
    explicit LivePresenter(const Ref<BattleCtrlNx>& ctrl);

    // The show's life. The stage (the camera rigs, the background, the character view) is made with the controller,
    // the effect pool found with the scene's roots; the HUD is made as the scene opens and goes as it closes, with the
    // character view and the sequences' templates; the cameras and the HUD step every frame.
    void MakeStage();
    void FindEffectPool();
    void Open();
    void Close();
    void Update();
    void LateUpdate();
    // The registry's assets of the waves in the bits, and all of them with their bundles as the battle is left.
    Task UnloadWave(int waveBits);
    Task LoadWave(int waveBits);
    Task UnloadAll();
    // Once the first wave is loaded: the stage's camera and the system cameras of that id, the character view (with a
    // HUD), and the sequences' templates; then each wave's command-input camera.
    void SetUpStage(const std::string& systemCameraId);
    void PrepareSequences();
    // Once the party is made, while the loading screen covers the stage: the device is given the stage's and the
    // party's meshes and pictures.
    void PrepareStageForDevice();
    // Likewise for the models of the first wave's enemies, which are built once the loading screen has closed: the
    // reduced triangles of their meshes are made, which each enemy's copy of them takes.
    void PrepareEnemyModels(const std::vector<std::string>& modelIds);
    void SetUpCommandCamera(const std::string& defaultCameraId, const std::string& inputCameraId);
    // A retry starts with no sequence playing and no cutscene holding the camera.
    void ForgetSequences();
    // What the registry loads passes here: the common resource is kept, the HUD's scenes and the background's taken.
    int TakeLoaded(BattleLoadElem& elem);
    // The common resource's parameters and texts; none (empty) while it is not loaded.
    const BattleSkillParam* SkillParam() const;
    const BattleSeqParam::Data* SeqParam() const;
    const Resource* CmdCamParam() const;
    std::string CommonText(int hash) const;
    // The camera that films the stage; none before it is set up.
    Ref<Camera> StageCamera() const;
    // The command phase's picture window: the unit framed in it, and the window shown or hidden.
    void FrameInWipe(const Ref<BattleUnit>& unit);
    void SetWipeShown(bool isOn);
    // Ends once none of the effects plays, or after the time-out; a time-out of 0 or less does not wait even for
    // running effects. The effects are records of the controller's pool as they stand now, and the wait holds their
    // spawns: a record is handed out again once its effect has ended, and the effect it plays then is not one of these.
    static Task WaitForEffects(const std::vector<OstrelEffectInstance*>& effects, float timeout);
    // The same for spawns of `pool`.
    static Task WaitForSpawns(Ref<OstrelEffectManager> pool, std::vector<OstrelEffectSpawn> spawns, float timeout);

    // The HUD.
    bool Exists() override;
    void CreatePartyItems(int count, int minPops) override;
    void UpdateSupportGaugeDispValue() override;
    void ShowSupportPanel(bool isOn) override;
    void CreateSupportWork(const Ref<BattleSupport>& card) override;
    bool AddSupport(const Ref<BattleSupport>& card, bool isSkip) override;
    void CancelSupportAll() override;
    void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party) override;
    void OnUpdateTurn() override;
    void OnExecOrder(const std::shared_ptr<BattleOrder>& order) override;
    void SetStageNum(int number) override;
    void ResetDropNum(int normal, int rare) override;
    void ResetOvras(int clientTeam) override;
    void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce) override;
    void SetDispOffResident(bool isOff, bool isForce) override;
    void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify) override;
    bool SetBlockButton(bool isOn) override;
    void SetLockFF(bool isLock) override;
    void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn) override;
    void DispOnWave(bool isLeague) override;
    void DispOnBreak() override;
    bool IsDispZenmetsu() override;
    void DispOnZemetsu() override;
    void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback) override;
    void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback) override;
    void ShowCommandTurn(int turn) override;
    void SetCommandInputOpen(bool isOpen) override;
    void OnChangeOhgiAll() override;
    bool IsDispWave() override;
    void InitDrop() override;
    Ref<BattleUnit> CommandPanelUnit() override;
    void BeginCommandInput(Outcome<BattleCommands> commands) override;
    void FinishCommandInput(bool isForced) override;
    void ShowCommands(const BattleCommands& commands) override;
    bool IsSupportDetailOpen() override;
    void SwitchAutoOff() override;
    void ShowAuto(BattleData::EAutoType type) override;
    void CloseCommandInput() override;
    Task CloseCommandWindows() override;
    Task PlayStartAct() override;
    void SetBlackLettersEnable(bool isEnable) override;
    void RemoveSupportIcon(const Ref<BattleSupport>& card) override;
    bool IsDispVictory(BattleData::EMode mode) override;
    void DispOffVictory(BattleData::EMode mode) override;
    void OpenContinueConfirm(int autoSeconds) override;
    bool IsSelectWindowOpen() override;
    bool IsContinueChosen() override;
    void OpenRetireConfirmOnLose(int autoSeconds) override;
    bool IsRetireWindowOpen() override;
    bool IsRetireChosen() override;
    void ClearForRetry() override;

    // The stage and the voices.
    void ShowMainCamera(bool isOn) override;
    void RequestBaseSelectCameraAnim() override;
    void RequestFixCamera(Vector3 position, Quaternion rotation) override;
    void RequestCameraShot(const CameraShot& shot) override;
    void ShakeCamera(const CameraShake& shake) override;
    void BlurCamera(bool isOn) override;
    void RaiseCameraBase(ECameraRig rig, float raise) override;
    Ref<Camera> FilmCutscene(const CutsceneFilming& filming) override;
    void PauseCameraIdle() override;
    void ShowBackground(bool isOn) override;
    void ActivateBackgroundScene() override;
    void HoldCameraForCutscene(std::shared_ptr<BattleFCMDWork> work, Ref<Camera> filming,
                               CameraRestore restore) override;
    bool StartSkipEffect(const Ref<BattleObject>& source) override;
    bool IsSkipEffectPlaying() override;
    int SequenceModelSize(BattleUnit& unit) override;
    Task PresentReinforcement(Ref<BattleUnit> joining, Ref<BattleUnit> fallen) override;
    void PlaySupportVoice(const Ref<BattleObject>& source) override;
    void SetVoiceAnalyzer(bool isOn) override;

    void ShowProduction(const HudProduction& production) override;
    void HideProduction(EHudProduction kind) override;
    bool IsProductionShown(EHudProduction kind) override;
    void ShakeUnitButton(BattleUnit& unit) override;

    // The notifications.
    bool HasPopAnchor(BattleObject& object, int place) override;
    void PlayDamage(BattleObject& target, int place, int value, EDamageSz size, GameDefine::EAttributeType attribute,
                    bool isCrit, bool isBreak, float delay) override;
    void PlayHeal(BattleObject& target, int place, int value, float delay) override;
    void PlayActivateSkillEffect(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                 int arg) override;
    void PlayTakeSkillEffect(BattleObject& target, int place, EBtlEffectType type, float delay) override;
    void PlayTakeSkillEffectWithHeal(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                     int arg) override;
    void PlaySys(BattleObject& target, int place, EBtlEffSysType kind, float delay, Vector2 offset) override;
    bool IsPopDisp() override;
    bool IsDispOffAllPop() override;
    void ShowAllPops() override;
    void UnlockFastForward() override;
    int HitPopPlace(int codeHash) override;
    void PlayHitEffect(int codeHash, BattleObject& target) override;
    int PopOrder(EBtlEffectType type) override;
    bool PlayKindEffect(EBtlEffectType type, int kind, BattleObject& object, bool isWithSound) override;
    void PlaySE(const std::string& bank, const std::string& cue) override;
    void PlayVoice(BattleDefine::EVoiceType type, BattleObject* speaker) override;
    void PlayEffectVoice(EBtlEffectType type, BattleObject* source, BattleObject& target) override;
    bool IsVoicePlaying() override;
    void OnChangeHp(BattleUnit& unit, bool isNotify) override;
    void OnChangeOhgi(BattleUnit& unit) override;
    void OnChangeLine(BattleUnit& unit) override;
    void OnKilledUnit(BattleUnit& unit) override;
    void OnUpdateTokens(BattleUnit& unit) override;
    void SetShown(BattleUnit& unit, bool isShown) override;
    void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                      const std::shared_ptr<BtlEventArgs>& trigger) override;
    bool IsReacting(BattleUnit& unit) override;
    void StartDeath(BattleUnit& unit) override;
    bool IsDying(BattleUnit& unit) override;
    void LiftIdleBlock(BattleUnit& unit) override;
    bool IsCameraAtBase() override;
    void RequestBaseSelectCamera() override;
    bool IsFadeRunning() override;
    Task ShuffleReturn() override;
    Task Reshuffle() override;
    Task AddSupportPoints(int value) override;
    void SupplyEnemySupportPoints(int value) override;
    void PlayRaidBreak() override;
    bool IsFastForward() override;

private:
    void TakeCommonResource(const BattleLoadElem& elem);
    BattleUICtrl* Hud() const;
    Ref<UIBattleSupportCtrl> Hand() const;
    Ref<UIBattleProduction> Production() const;
    UIBattlePopupCtrl* Pops() const;

    Ref<BattleCtrlNx> ctrl;
};

} // namespace VQX::Battle
