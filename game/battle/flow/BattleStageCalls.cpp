#include "engine/assets/Template.h"
#include "engine/base/Fault.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/ovras/UIBattleOvraButton.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BattleUnitAssets.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/run/Hosting.h"
#include "game/core/util/Util.h"

// What the battle's course asks of the stage and the presentation (the cameras, the voices, the reinforcement's entry,
// the notices of a performance, of the damage over time and of passives, the skipped skill's effect, the waves'
// assets), and the two rules it applies itself: an enemy's added wait and a heal. A battle without its HUD (headless)
// shows nothing.
namespace VQX::Battle {
namespace {

constexpr std::string_view SkipEffectCode = "PS_BUFF_OFF";
constexpr int SkipEffectCtrlNo = 0xFFFF;
constexpr int NoticePlace = -1; // the object itself

using Events = std::vector<std::shared_ptr<BtlEventArgs>>;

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
    if (Presenter().Exists())
        Presenter().RequestBaseSelectCamera();
}

void BattleCtrlNx::RequestBaseSelectCameraAnim()
{
    if (cameraCtrl)
        cameraCtrl->RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, {}, Quaternion(1, 0, 0, 0), -1, {}, -1, -1);
}

void BattleCtrlNx::RequestFixCamera(Vector3 position, Quaternion rotation)
{
    if (cameraCtrl)
        cameraCtrl->RequestAnim(BattleCameraCtrl::ReqType::Fix, position, rotation, -1, {}, -1, -1);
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
    BattleUICtrl* hud = Hud();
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
    Presenter().SetActionEnd(joining, true);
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

// The skipped enemy skill's effect (its sequence left out) on its source.
bool BattleCtrlNx::StartSkipEffect(const Ref<BattleObject>& source)
{
    const Asset<Template> prefab = BattleUnitAssets::LoadedTemplate(SkipEffectCode);
    if (!prefab || !source || !effMan)
        return false;
    Ref<Transform> bone = source->GetTransform();
    Vector3 offset{0};
    Vector3 rotation{0};
    float scale = 1;
    if (const BattleSeqParam::UnitParam* param = source->SeqUnitParam())
        param->GetEffTr(NoticePlace, source, bone, offset, rotation, scale);
    OstrelEffectInstance* effect = effMan->AddEffect(prefab, source, true, bone, offset, rotation, scale);
    if (!effect)
        return false;
    effect->ctrlNo = SkipEffectCtrlNo;
    return true;
}

bool BattleCtrlNx::IsSkipEffectPlaying() const
{
    return effMan && effMan->IsPlayingByCtrlNo(SkipEffectCtrlNo);
}

// A time-out of 0 or less does not wait even for running effects.
Task BattleCtrlNx::WaitForEffectsFunc(std::vector<OstrelEffectInstance*> effects, float inTimeout)
{
    if (effects.empty())
        co_return;
    float remaining = inTimeout;
    while (true) {
        if (remaining > 0)
            remaining -= Time::Delta();
        if (remaining <= 0)
            co_return;
        const bool isRunning =
            std::ranges::any_of(effects, [](const OstrelEffectInstance* effect) { return effect && !effect->IsEnd(); });
        if (!isRunning)
            co_return;
        co_await NextFrame();
    }
}

int BattleCtrlNx::SequenceModelSize(BattleUnit& unit)
{
    const BattleSeqParam::UnitParam* seq = unit.SeqUnitParam();
    return seq ? static_cast<int>(seq->model_size) : 0;
}

// A system pop over each unit whose own passive acted, then the notifications of what the passives did.
Task BattleCtrlNx::_notifyDisplayPassiveEvents_Coroutine(std::vector<Ref<BattleUnit>> sources,
                                                         EBtlSkillType inSkillType, std::shared_ptr<BtlEventArgs>,
                                                         Events inEvents, bool isInOnlyPop)
{
    if (inEvents.empty() || !Presenter().Exists())
        co_return;
    constexpr int PopPlace = 0;
    constexpr Vector2 PopOffset{0, 10};
    NotifyStage& stage = Presenter();
    const EBtlEffSysType kind = inSkillType == EBtlSkillType::Sword ? EBtlEffSysType::Sword : EBtlEffSysType::Jingi;
    bool isPopped = false;
    for (const Ref<BattleUnit>& unit : sources) {
        if (!unit || !_existsSourceUnitEventToken(inEvents, unit) || !stage.HasPopAnchor(*unit, PopPlace))
            continue;
        stage.PlaySys(*unit, PopPlace, kind, 0, PopOffset);
        isPopped = true;
    }
    while (isPopped && Presenter().Exists() && stage.IsPopDisp())
        co_await NextFrame();
    co_await BattleNotifyHooks::NotifyCore_Coroutine(this, std::move(inEvents), isInOnlyPop);
}

// The wave's assets: the last wave's unloaded, then this one's loaded.
Task BattleCtrlNx::LoadWaveResources(int waveBits)
{
    BattleResourceLoader* loader = BattleResourceLoader::Instance();
    if (loader)
        co_await loader->UnloadResourceCoroutine(waveBits);
    co_await GameManager::UnloadUnusedAssets();
    if (loader)
        co_await loader->LoadResourceCoroutine(LoadCallback(), BattleLoadKind::Invalid, waveBits);
}

} // namespace VQX::Battle
