#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Outcome.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleCameraShot.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/core/define/UnitTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {
struct BattleCommands;
class BattleFCMDWork;
struct BattleOrder;
class BattleObject;
class BattleParty;
class BattleUICtrl;
class BattleSupport;
class BattleUnit;

// The banners and cut-ins that a sequence shows on the HUD.
enum class EHudProduction { Start, Wave, Ohgi, SkillName, Support, Victory, Lose, Chain, Pullout };
Engine::EnumNames NamesOf(EHudProduction);

// One production to show, with what it names: the special move's or the support card's source, the chain's members,
// a skill's name and how long it shows (below 0, until it is taken down).
struct HudProduction {
    EHudProduction kind = EHudProduction::Start;
    Ref<BattleObject> source;
    std::vector<Ref<BattleUnit>> members;
    std::string skillName;
    float seconds = -1;
};

// Everything the battle's course shows goes through its presenter: the HUD's parts, the camera, the stage's effects,
// the voices and the waves' assets (below), and what the notifications show (`NotifyStage`). The controller owns one
// (`BattleCtrlNx::Presenter`): the battle's own (`LivePresenter`) asks the controller's HUD and stage, so that without
// them (headless, or while the scene is left) each call does nothing and each question answers as an empty HUD would;
// a test installs a recorder in its place (`BattleCtrlNx::SetPresenter`).
class BattlePresenter : public NotifyStage {
public:
    // Whether the battle has a HUD (none headless, or while the scene is left).
    virtual bool Exists() = 0;

    // Over-head panels for the enemies, and pops for at least `minPops`.
    virtual void CreatePartyItems(int count, int minPops) = 0;
    virtual void UpdateSupportGaugeDispValue() = 0;
    virtual void ShowSupportPanel(bool isOn) = 0;
    virtual void CreateSupportWork(const Ref<BattleSupport>& card) = 0;
    // False for a card without an icon.
    virtual bool AddSupport(const Ref<BattleSupport>& card, bool isSkip) = 0;
    virtual void CancelSupportAll() = 0;
    virtual void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party) = 0;

    virtual void OnUpdateTurn() = 0;
    virtual void OnExecOrder(const std::shared_ptr<BattleOrder>& order) = 0;
    virtual void SetStageNum(int number) = 0;
    virtual void ResetDropNum(int normal, int rare) = 0;
    virtual void ResetOvras(int clientTeam) = 0;
    virtual void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce) = 0;
    virtual void SetDispOffResident(bool isOff, bool isForce) = 0;
    virtual void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify) = 0;
    virtual bool SetBlockButton(bool isOn) = 0;
    // Fast-forward locked (or not) for the performance that starts, HUD or none.
    virtual void SetLockFF(bool isLock) = 0;
    virtual void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn) = 0;

    // Banners and pops; a pop's callback runs at once when there is none to show.
    virtual void DispOnWave(bool isLeague) = 0;
    virtual void DispOnBreak() = 0;
    virtual bool IsDispZenmetsu() = 0;
    virtual void DispOnZemetsu() = 0;
    virtual void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback) = 0;
    virtual void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback) = 0;

    // The command phase. The turn's number (shown up to 99), the affinity icons, the acted marks and the letterbox as
    // it opens; the unit buttons, the over-head panels, the support hand and the buttons take input while it is open.
    virtual void ShowCommandTurn(int turn) = 0;
    virtual void SetCommandInputOpen(bool isOpen) = 0;
    // The unit buttons' gauges, the wave banner, and where the drops fly to.
    virtual void OnChangeOhgiAll() = 0;
    virtual bool IsDispWave() = 0;
    virtual void InitDrop() = 0;
    // The unit the command panel is for.
    virtual Ref<BattleUnit> CommandPanelUnit() = 0;
    // The HUD fills `commands` once when the input ends (`FinishCommandInput` ends it from the battle's side) with
    // the commands the player chose, which it drafts on its own meanwhile.
    virtual void BeginCommandInput(Outcome<BattleCommands> commands) = 0;
    virtual void FinishCommandInput(bool isForced) = 0;
    // The unit buttons show the commands that the battle took, its automatic ones with them; the panel empties.
    virtual void ShowCommands(const BattleCommands& commands) = 0;
    virtual bool IsSupportDetailOpen() = 0;
    // A touch while a wave is prepared turns the automatic battle button off.
    virtual void SwitchAutoOff() = 0;
    // The automatic battle button shows that choice (the player changed it outside the HUD).
    virtual void ShowAuto(BattleData::EAutoType type) = 0;
    // Closing the phase: input and the panel's turn ended, the message line hidden; then its windows closed, the retire
    // and quest detail windows waited for; then the start-of-action banner played to its end; then the letterbox off.
    virtual void CloseCommandInput() = 0;
    virtual Task CloseCommandWindows() = 0;
    virtual Task PlayStartAct() = 0;
    virtual void SetBlackLettersEnable(bool isEnable) = 0;
    // Takes a queued support card's icon off the hand.
    virtual void RemoveSupportIcon(const Ref<BattleSupport>& card) = 0;

    // The end of a battle. The victory banner of the mode, and taking it down; the continue's question and the retire's
    // after a loss (each answered by its right button; an automatic retry answers after that many seconds); the unit
    // buttons, the hand, the command panel, the over-head panels and the stage info emptied for a retry.
    virtual bool IsDispVictory(BattleData::EMode mode) = 0;
    virtual void DispOffVictory(BattleData::EMode mode) = 0;
    virtual void OpenContinueConfirm(int autoSeconds) = 0;
    virtual bool IsSelectWindowOpen() = 0;
    virtual bool IsContinueChosen() = 0;
    virtual void OpenRetireConfirmOnLose(int autoSeconds) = 0;
    virtual bool IsRetireWindowOpen() = 0;
    virtual bool IsRetireChosen() = 0;
    virtual void ClearForRetry() = 0;

    // The stage. The main camera shown or hidden while a wave's assets change; the base camera's selection as a retry
    // has it, with or without the HUD; the fixed camera at a place, as the command phase has it.
    virtual void ShowMainCamera(bool isOn) = 0;
    virtual void RequestBaseSelectCameraAnim() = 0;
    virtual void RequestFixCamera(Vector3 position, Quaternion rotation) = 0;
    // What a sequence asks of the camera: a shot of its rigs, a shake, and its motion blur on or off. Without a camera
    // none does anything.
    virtual void RequestCameraShot(const CameraShot& shot) = 0;
    virtual void ShakeCamera(const CameraShake& shake) = 0;
    virtual void BlurCamera(bool isOn) = 0;
    // A rig's base raised by that much, for the size of the unit it films.
    virtual void RaiseCameraBase(ECameraRig rig, float raise) = 0;
    // What a cutscene asks of the camera: the camera it films with (none without a camera, but a scene's own); the idle
    // paused under it; and, as it ends, the camera held with the work it played in, its filming camera kept beside
    // the units until the camera's next shot, which first runs the restore and then takes the camera back.
    virtual Ref<Camera> FilmCutscene(const CutsceneFilming& filming) = 0;
    virtual void PauseCameraIdle() = 0;
    // The stage's background hidden under a special move's own scene and shown again after it, and its scene the
    // active one again once the cutscene has gone.
    virtual void ShowBackground(bool isOn) = 0;
    virtual void ActivateBackgroundScene() = 0;
    virtual void HoldCameraForCutscene(std::shared_ptr<BattleFCMDWork> work, Ref<Camera> filming,
                                       CameraRestore restore) = 0;
    // The skipped enemy skill's effect (its sequence left out) on its source; false when it has none to play.
    virtual bool StartSkipEffect(const Ref<BattleObject>& source) = 0;
    virtual bool IsSkipEffectPlaying() = 0;
    // How large a unit stands in its sequences (0 without parameters), which orders the end of a wave's speakers.
    virtual int SequenceModelSize(BattleUnit& unit) = 0;
    // The reinforcement's entry: the fallen unit's button leaves, the joining unit takes its place with its reaction,
    // its voice and its button (none joining: the button only leaves).
    virtual Task PresentReinforcement(Ref<BattleUnit> joining, Ref<BattleUnit> fallen) = 0;

    // The voices. One of a support card's side who stands on the field answers it; the units' mouths follow the voice
    // channel while it is on.
    virtual void PlaySupportVoice(const Ref<BattleObject>& source) = 0;
    virtual void SetVoiceAnalyzer(bool isOn) = 0;

    // The sequences. A production shown and taken down, and whether one of its kind still shows (victory and defeat
    // in the battle's mode); a unit's button shaken as a hit lands on the unit.
    virtual void ShowProduction(const HudProduction& production) = 0;
    virtual void HideProduction(EHudProduction kind) = 0;
    virtual bool IsProductionShown(EHudProduction kind) = 0;
    virtual void ShakeUnitButton(BattleUnit& unit) = 0;
};

} // namespace VQX::Battle
