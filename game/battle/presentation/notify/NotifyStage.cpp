#include "game/battle/presentation/notify/NotifyStage.h"

#include "engine/base/PerRun.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleData.h"
#include "game/battle/flow/BtlEventArgs.h"
#include "game/battle/flow/RaidLocalData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/presentation/BattleVoices.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Battle {
namespace {

BattleCtrlNx* Ctrl()
{
    return BattleCtrlNx::Instance().Get();
}

BattleUICtrl* Hud()
{
    return BattleUICtrl::Instance();
}

// What a part of the battle that is not there yet would show: reported once a run, then passed over.
void Missing(const char* what)
{
    static PerRun<std::set<std::string>> reported;
    if (reported->insert(what).second)
        NotBuilt(what);
}

// The battle's own stage: its HUD, units, camera and controller.
class LiveNotifyStage final : public NotifyStage {
public:
    bool HasPopAnchor(BattleObject& object, int /*place*/) override { return object.SeqUnitParam() != nullptr; }
    void PlayDamage(BattleObject&, int, int, EDamageSz, GameDefine::EAttributeType, bool, bool, float) override
    {
        Missing("the battle's damage pop-ups");
    }
    void PlayHeal(BattleObject&, int, int, float) override { Missing("the battle's heal pop-ups"); }
    void PlayActivateSkillEffect(BattleObject&, int, EBtlEffectType, int, float, int) override
    {
        Missing("the battle's effect pop-ups");
    }
    void PlayTakeSkillEffect(BattleObject&, int, EBtlEffectType, float) override
    {
        Missing("the battle's effect pop-ups");
    }
    void PlayTakeSkillEffectWithHeal(BattleObject&, int, EBtlEffectType, int, float, int) override
    {
        Missing("the battle's effect pop-ups");
    }
    void PlaySys(BattleObject&, int, EBtlEffSysType, float, Vector2) override
    {
        Missing("the battle's system pop-ups");
    }
    bool IsPopDisp() override { return false; }
    bool IsDispOffAllPop() override { return Hud() && Hud()->IsDispOffAllPop(); }
    void ShowAllPops() override
    {
        if (Hud())
            Hud()->SetDispOffAllPop(false, false, false);
    }
    void UnlockFastForward() override { BattleUICtrl::SetLockFF(false); }

    int HitPopPlace(int /*codeHash*/) override { return 0; }
    void PlayHitEffect(int /*codeHash*/, BattleObject& /*target*/) override { Missing("the battle's hit effects"); }
    int PopOrder(EBtlEffectType type) override
    {
        const SEDParam* detail = FindSkillEffectDetail(type);
        return detail ? detail->pop_ord : 0;
    }
    bool PlayKindEffect(EBtlEffectType, int, BattleObject&, bool) override
    {
        Missing("the battle's effect templates of effect kinds");
        return false;
    }
    void PlaySE(const std::string& bank, const std::string& cue) override { BattleCtrlNx::PlaySE(bank, cue); }
    void PlayVoice(BattleDefine::EVoiceType type, BattleObject& speaker) override
    {
        if (BattleCtrlNx* ctrl = Ctrl())
            ctrl->PlayVoice(type, &speaker);
    }
    void PlayEffectVoice(EBtlEffectType type, BattleObject* /*source*/, BattleObject& target) override
    {
        PlayVoice(BattleDefine::GetVoiceTypeFromEffect_BD(type), target);
    }
    bool IsVoicePlaying() override
    {
        BattleCtrlNx* ctrl = Ctrl();
        return ctrl && ctrl->IsPlayVoiceAny();
    }

    void OnChangeHp(BattleUnit& unit, bool isNotify) override
    {
        if (Hud())
            Hud()->OnChangeHp(&unit, isNotify);
    }
    void OnChangeOhgi(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnChangeOhgi(&unit);
    }
    void OnChangeLine(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnChangeLine(&unit);
    }
    void OnKilledUnit(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnKilledUnit(&unit);
    }
    void OnUpdateTokens(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnUpdateTokens(&unit);
    }

    void SetShown(BattleUnit& unit, bool isShown) override { unit.SetDispChara(isShown); }
    void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                      const std::shared_ptr<BtlEventArgs>& trigger) override
    {
        unit.PlayNotifyAnim(static_cast<BattleUnit::EUnitAnimType>(kind), isCheck, trigger);
    }
    bool IsReacting(BattleUnit& unit) override { return unit.IsPlayNotifyAnim(); }
    void StartDeath(BattleUnit& unit) override { unit.StartDeadCoroutine(); }
    bool IsDying(BattleUnit& unit) override { return unit.IsPlayDeadCoroutine(); }
    void LiftIdleBlock(BattleUnit& unit) override { unit.SetBlockSwitchWaitAnim(false); }

    bool IsCameraAtBase() override
    {
        BattleCtrlNx* ctrl = Ctrl();
        return !ctrl || !ctrl->CameraCtrl() || ctrl->CameraCtrl()->IsPlayBase();
    }
    void RequestBaseSelectCamera() override
    {
        if (BattleCtrlNx* ctrl = Ctrl(); ctrl && ctrl->CameraCtrl())
            ctrl->CameraCtrl()->RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, {}, Quaternion(1, 0, 0, 0), -1, {},
                                            -1, -1);
    }
    bool IsFadeRunning() override { return GameManager::IsFadeRunning(); }

    Task ShuffleReturn() override
    {
        Missing("the support hand's shuffle-return animation");
        co_return;
    }
    Task Reshuffle() override
    {
        Missing("the support hand's reshuffle animation");
        co_return;
    }
    Task AddSupportPoints(int value) override
    {
        if (BattleCtrlNx* ctrl = Ctrl())
            co_await ctrl->SPAddSubCoroutine(value);
    }
    void SupplyEnemySupportPoints(int value) override
    {
        BattleCtrlNx* ctrl = Ctrl();
        const auto party = ctrl ? ctrl->EnemyParty() : nullptr;
        if (party && value != 0)
            party->SetSupportGauge(party->SupportGauge() + value);
    }
    void PlayRaidBreak() override
    {
        if (BattleCtrlNx* ctrl = Ctrl())
            ctrl->GetRaidLocalData().PlayBreak(false);
    }
    bool IsFastForward() override { return GameManager::GetBattleData().IsEnableFF(); }
};

PerRun<std::shared_ptr<NotifyStage>> installed;

} // namespace

NotifyStage& GetNotifyStage()
{
    if (!*installed)
        *installed = std::make_shared<LiveNotifyStage>();
    return **installed;
}

void SetNotifyStage(std::shared_ptr<NotifyStage> stage)
{
    *installed = std::move(stage);
}

} // namespace VQX::Battle
