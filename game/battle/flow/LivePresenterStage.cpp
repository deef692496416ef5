/*
 * Moves and films the stage on request and reports back what the battle's course has to wait for.
 * Camera and background requests pass through the battle controller and lapse when it, or the part
 * they need, is missing. The skipped skill's effect is started by one method and polled by
 * another, tied together by a shared control number. The reinforcement is a coroutine that plays
 * HUD, unit and voice steps in a fixed order and tests its handles again after waiting, since they
 * may go away between frames.
 */
#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/filters/CameraMotionBlur.h"
#include "engine/graphics/filters/MotionBlur.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/ovras/UIBattleOvraButton.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/stage/BattleBackground.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAssets.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"

// The stage's part of the battle's own presenter: the cameras, the skipped skill's effect, the reinforcement's entry
// and the voices that the battle's course asks for.
namespace VQX::Battle {
namespace {

constexpr std::string_view SkipEffectCode = "PS_BUFF_OFF";
// StartSkipEffect stamps this number on its effect and IsSkipEffectPlaying asks for it, so both
// must use the same value.
constexpr int SkipEffectCtrlNo = 0xFFFF;
constexpr int NoticePlace = -1; // the object itself

} // namespace

void LivePresenter::ShowMainCamera(bool isOn)
{
    if (!ctrl || !ctrl->CameraCtrl())
        return;
    // The camera's whole game object is switched, not the camera component alone.
    if (const Ref<Camera> camera = ctrl->CameraCtrl()->CameraMain())
        camera->GetGameObject()->SetActive(isOn);
}

void LivePresenter::RequestBaseSelectCameraAnim()
{
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, {}, Quaternion(1, 0, 0, 0), -1, {}, -1,
                                        -1);
}

void LivePresenter::RequestFixCamera(Vector3 position, Quaternion rotation)
{
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->RequestAnim(BattleCameraCtrl::ReqType::Fix, position, rotation, -1, {}, -1, -1);
}

void LivePresenter::RequestCameraShot(const CameraShot& shot)
{
    // The optional rotation is passed as a pointer into the caller's shot, or as null when the
    // shot has none. It is valid only as long as that shot lives.
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->RequestAnim(shot.kind, shot.position, shot.rotation, shot.startTime, shot.controller,
                                        shot.nearClip, shot.farClip,
                                        shot.mainCameraRotation ? &*shot.mainCameraRotation : nullptr);
}

void LivePresenter::ShakeCamera(const CameraShake& shake)
{
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->Shake(shake.seconds, shake.strengthXZ, shake.strengthY, shake.vibrato, shake.randomness);
}

// The main camera's blurs, whichever of the two it carries.
void LivePresenter::BlurCamera(bool isOn)
{
    const Ref<Camera> camera = ctrl && ctrl->CameraCtrl() ? ctrl->CameraCtrl()->CameraMain() : nullptr;
    if (!camera)
        return;
    // Each blur is looked up on its own: a camera with both has both switched, and one with
    // neither is left as it is.
    if (const Ref<CameraMotionBlur> blur = camera->GetGameObject()->GetComponent<CameraMotionBlur>())
        blur->SetEnabled(isOn);
    if (const Ref<MotionBlur> blur = camera->GetGameObject()->GetComponent<MotionBlur>())
        blur->SetEnabled(isOn);
}

void LivePresenter::RaiseCameraBase(ECameraRig rig, float raise)
{
    CameraAnimSet* set = ctrl && ctrl->CameraCtrl() ? ctrl->CameraCtrl()->GetAnimSet(rig) : nullptr;
    if (!set || !set->cameraBaseTr)
        return;
    // The change is relative and adds up: raising by 0.5 twice lifts the base by 1. To take a
    // raise back, pass the same amount as a negative number.
    Vector3 base = set->cameraBaseTr->LocalPosition();
    base.y += raise;
    set->cameraBaseTr->SetLocalPosition(base);
}

// Without a camera controller the cutscene keeps the camera it brought along.
Ref<Camera> LivePresenter::FilmCutscene(const CutsceneFilming& filming)
{
    return ctrl && ctrl->CameraCtrl() ? ctrl->CameraCtrl()->CameraForCutscene(filming) : filming.own;
}

void LivePresenter::PauseCameraIdle()
{
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->PauseIfSysBseAnim();
}

void LivePresenter::ShowBackground(bool isOn)
{
    if (ctrl && ctrl->BGCtrl())
        ctrl->BGCtrl()->SetRootActive(isOn);
}

void LivePresenter::ActivateBackgroundScene()
{
    if (ctrl && ctrl->BGCtrl())
        ctrl->BGCtrl()->SetActiveScene();
}

// Both handles are taken by value and moved on to the camera controller. If there is none, they
// are given up when the call returns.
void LivePresenter::HoldCameraForCutscene(std::shared_ptr<BattleFCMDWork> work, Ref<Camera> filming,
                                          CameraRestore restore)
{
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->HoldForCutscene(std::move(work), std::move(filming), restore);
}

// True means that an effect was really started. On false there is nothing for IsSkipEffectPlaying
// to find from this call.
bool LivePresenter::StartSkipEffect(const Ref<BattleObject>& source)
{
    const Asset<Template> prefab = BattleUnitAssets::LoadedTemplate(SkipEffectCode);
    if (!prefab || !source || !ctrl || !ctrl->EffMan())
        return false;
    // The source's own transform is the starting value, so a source without parameters still has
    // an anchor. GetEffTr can replace it along with the rest.
    Ref<Transform> bone = source->GetTransform();
    Vector3 offset{0};
    Vector3 rotation{0};
    float scale = 1;
    if (const BattleSeqParam::UnitParam* param = source->SeqUnitParam())
        param->GetEffTr(NoticePlace, source, bone, offset, rotation, scale);
    OstrelEffectInstance* effect = ctrl->EffMan()->AddEffect(prefab, source, true, bone, offset, rotation, scale);
    if (!effect)
        return false;
    // The number can be set only once the instance exists, and without it the effect would play
    // but the poll would not find it.
    effect->ctrlNo = SkipEffectCtrlNo;
    return true;
}

bool LivePresenter::IsSkipEffectPlaying()
{
    return ctrl && ctrl->EffMan() && ctrl->EffMan()->IsPlayingByCtrlNo(SkipEffectCtrlNo);
}

int LivePresenter::SequenceModelSize(BattleUnit& unit)
{
    const BattleSeqParam::UnitParam* seq = unit.SeqUnitParam();
    // A unit without sequence parameters counts as size 0.
    return seq ? static_cast<int>(seq->model_size) : 0;
}

// The banner shows first, the fallen unit's button leaves, and the new unit enters once that is
// over. The closing voice waits for both the button and the banner. Missing HUD parts skip their
// steps, and their waits end at once.
Task LivePresenter::PresentReinforcement(Ref<BattleUnit> joining, Ref<BattleUnit> fallen)
{
    BattleUICtrl* hud = Hud();
    const Ref<UIBattleProduction> banners = hud ? hud->Production() : nullptr;
    const Ref<UIBattleOvraButtonCtrl> buttons = hud ? hud->OvraButtonCtrl() : nullptr;
    if (banners)
        banners->DispOnFriendInc();
    if (buttons) {
        buttons->PlayAnim(fallen, UIBattleOvraButton::BTL_MainIcon_OUT);
        // The wait also ends when the joining unit or the buttons disappear, so a lost object
        // cannot stall the battle.
        while (joining && buttons && buttons->IsPlayAnim(fallen))
            co_await NextFrame();
    }
    // Tested after the wait, not before, because frames may have passed. The banner and the
    // outgoing button have played even when nobody joins.
    if (!joining)
        co_return;
    joining->PlayNotifyAnim(BattleUnit::EUnitAnimType::Reinforce, false, nullptr);
    PlayVoice(BattleDefine::EVoiceType::Reinforce_Base, joining.Get());
    // The HUD learns of the unit before its button is asked to play the entry animation.
    if (hud)
        hud->OnReinforceUnit(joining, static_cast<GameDefine::ESlot>(joining->Slot()));
    if (buttons)
        buttons->PlayAnim(joining, UIBattleOvraButton::BTL_MainIcon_IN);
    // Set before the waits below, so the unit's action state does not depend on how long the HUD
    // animates.
    SetActionEnd(joining, true);
    while (joining && buttons && buttons->IsPlayAnim(joining))
        co_await NextFrame();
    // The banner may outlast the button, and the response voice must not start while it is still
    // shown.
    while (banners && banners->IsDispFriendInc())
        co_await NextFrame();
    if (joining)
        PlayVoice(BattleDefine::EVoiceType::Reinforce_Resp, joining.Get());
}

void LivePresenter::PlaySupportVoice(const Ref<BattleObject>& source)
{
    const auto party = source ? source->Party() : nullptr;
    if (!party)
        return;
    std::vector<Ref<BattleUnit>> speakers;
    // Fallen and benched units do not speak. If nobody is left, the list stays empty and no index
    // is drawn.
    party->GetUnitsBy(speakers, [](BattleUnit& unit) { return !unit.IsDead() && !unit.IsBench(); });
    // With three speakers the valid indexes are 0 to 2, so this relies on GetRandomInt leaving out
    // its upper bound.
    if (!speakers.empty())
        PlayVoice(BattleDefine::EVoiceType::AffterSupport_Default,
                  speakers[Util::GetRandomInt(0, static_cast<int>(speakers.size()))].Get());
}

void LivePresenter::SetVoiceAnalyzer(bool isOn)
{
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(SoundManager::CH_VOICE, isOn);
}

} // namespace VQX::Battle
