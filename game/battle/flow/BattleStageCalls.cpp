#include "engine/base/Fault.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleHud.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/ovras/UIBattleOvraButton.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/presentation/BattleVoices.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/core/util/Util.h"

// What the battle's course asks of the stage and the presentation (the cameras, the voices, the reinforcement's entry,
// the notices of a performance and of the damage over time), and the two rules it applies itself: an enemy's added
// wait and a heal. A battle without its HUD (headless) shows nothing.
namespace VQX::Battle {
void BattleCtrlNx::ShowMainCamera(bool isOn)
{
    if (!cameraCtrl)
        return;
    if (const Ref<Camera> camera = cameraCtrl->CameraMain())
        camera->GetGameObject()->SetActive(isOn);
}

void BattleCtrlNx::RequestBaseSelectCamera()
{
    if (BattleHud::Exists())
        GetNotifyStage().RequestBaseSelectCamera();
}

void BattleCtrlNx::PlayWaveVoice()
{
    PlayVoice(BattleDefine::EVoiceType::WaveChange_Default, nullptr);
}

// One of the card's side who stands on the field answers it.
void BattleCtrlNx::PlaySupportVoice(const Ref<BattleObject>& source)
{
    const auto party = source ? source->Party() : nullptr;
    if (!party)
        return;
    std::vector<Ref<BattleUnit>> speakers;
    party->GetUnitsBy(speakers, [](BattleUnit& unit) { return !unit.IsDead() && !unit.IsBench(); });
    if (!speakers.empty())
        PlayVoice(BattleDefine::EVoiceType::AffterSupport_Default,
                  speakers[Util::GetRandomInt(0, static_cast<int>(speakers.size()))]);
}

// The fallen unit's button leaves, the joining unit takes its place with its reaction, its voice and its button.
Task BattleCtrlNx::PresentReinforcement(Ref<BattleUnit> joining, Ref<BattleUnit> fallen)
{
    BattleUICtrl* hud = BattleHud::Facade();
    const Ref<UIBattleProduction> banners = hud ? hud->Production() : nullptr;
    const Ref<UIBattleOvraButtonCtrl> buttons = hud ? hud->OvraButtonCtrl() : nullptr;
    if (banners)
        banners->DispOnFriendInc();
    if (buttons) {
        buttons->PlayAnim(fallen, UIBattleOvraButton::BTL_MainIcon_OUT);
        while (joining && buttons && buttons->IsPlayAnim(fallen))
            co_await NextFrame();
    }
    if (!joining)
        co_return;
    joining->PlayNotifyAnim(BattleUnit::EUnitAnimType::Reinforce, false, nullptr);
    PlayVoice(BattleDefine::EVoiceType::Reinforce_Base, joining);
    if (hud)
        hud->OnReinforceUnit(joining, static_cast<GameDefine::ESlot>(joining->Slot()));
    if (buttons)
        buttons->PlayAnim(joining, UIBattleOvraButton::BTL_MainIcon_IN);
    BattleHud::SetActionEnd(joining, true);
    while (joining && buttons && buttons->IsPlayAnim(joining))
        co_await NextFrame();
    while (banners && banners->IsDispFriendInc())
        co_await NextFrame();
    if (joining)
        PlayVoice(BattleDefine::EVoiceType::Reinforce_Resp, joining);
}

void BattleCtrlNx::StartNotice(Task notice)
{
    isEndNotifyCoroutine = false;
    notifyCoroutine = Start(std::move(notice));
}

// The units' damage reactions are left out of the pops, except with the performance skip on for other orders than an
// attack.
Task BattleCtrlNx::RequestNotifyCoroutine(bool isIgnorePerfSkip)
{
    if (BattleNotifyHooks::RequestNotifyCoroutine(*this, true, isIgnorePerfSkip))
        while (!isEndNotifyCoroutine && notifyCoroutine)
            co_await NextFrame();
    notifyCoroutine = {};
}

// Damage over time is dealt by the notification, so it runs without the HUD too.
Task BattleCtrlNx::NotifyDot_Coroutine()
{
    co_await BattleNotifyHooks::NotifyDot_Coroutine(this);
}

void BattleCtrlNx::AddAIWait(BattleUnit& unit, int amount)
{
    if (BattleUnitAI* ai = unit.AICtrl())
        ai->AddWaitCounter(amount, true);
}

// The unit heals itself, as the lowered maximum that it regains is its own.
void BattleCtrlNx::ApplyTakeHeal(const Ref<BattleUnit>& unit, int amount, const BtlDamageInfo& info)
{
    BtlDamageInfo record = info;
    unit->ApplyTakeHeal(amount, unit.Get(), &record, false);
}

} // namespace VQX::Battle
