#include "engine/base/Fault.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleHud.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleUnit.h"

// What the battle's course asks of the stage, the presentation, and of the rules that the next issue builds. In a
// battle without its HUD (headless) nothing is shown, so the parts of the presentation that are missing are not asked.
namespace VQX::Battle {
namespace {

void PresentationNotBuilt(std::string_view what)
{
    if (BattleHud::Exists())
        NotBuilt(what);
}

} // namespace

void BattleCtrlNx::ShowMainCamera(bool isOn)
{
    if (!cameraCtrl)
        return;
    if (const Ref<Camera> camera = cameraCtrl->CameraMain())
        camera->GetGameObject()->SetActive(isOn);
}

void BattleCtrlNx::RequestBaseSelectCamera()
{
    PresentationNotBuilt("the command-select base camera");
}

void BattleCtrlNx::PlayWaveVoice()
{
    PresentationNotBuilt("the voice WaveChange_Default");
}

void BattleCtrlNx::PlaySupportVoice(const Ref<BattleObject>&)
{
    PresentationNotBuilt("the voice AffterSupport_Default");
}

Task BattleCtrlNx::PresentReinforcement(Ref<BattleUnit>)
{
    PresentationNotBuilt("the reinforcement's banner, button animations and voices");
    co_return;
}

Task BattleCtrlNx::RequestNotifyCoroutine(bool)
{
    PresentationNotBuilt("RequestNotifyCoroutine");
    co_return;
}

Task BattleCtrlNx::NotifyDot_Coroutine()
{
    PresentationNotBuilt("NotifyDot_Coroutine");
    co_return;
}

Task BattleCtrlNx::GeneratePerform(bool)
{
    NotBuilt("GeneratePerform");
    co_return;
}

void BattleCtrlNx::SupplyEnemySupportCard(int)
{
    // A league opponent's first hand stays empty until its automatic card use is built.
    if (IsPveMode())
        NotBuilt("SupplyEnemySupportCard");
}

void BattleCtrlNx::AddAIWait(BattleUnit&, int)
{
    NotBuilt("BattleUnitAI::AddWaitCounter");
}

void BattleCtrlNx::ApplyTakeHeal(const Ref<BattleUnit>&, int, const BtlDamageInfo&)
{
    NotBuilt("BattleUnit::ApplyTakeHeal");
}

} // namespace VQX::Battle
