#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/presentation/notify/DamageSize.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/UnitTypes.h"

#include <memory>
#include <string>

namespace VQX::Battle {

class BattleObject;
class BattleUnit;
struct BtlEventArgs;

namespace BattleDefine {
enum class EVoiceType;
}

// The kinds of system pop-up.
enum class EBtlEffSysType {
    DontAct,
    Miss,
    Jingi,
    Sword,
    JingiEffect,
    SupportSeal,
    Formation,
    Ressurec,
    DontCounter,
    NoResponse
};
// The reactions a unit plays by itself, as the notifications ask for them.
enum class ENotifyAnim { Step = 8, Damage = 9, Death = 10, Dodge = 11, IdleOrBad = 1101 };

// Everything the notifications show goes through here: the HUD's pop-ups and gauges, the hit and token effects with
// their sounds, voices, the units' reactions and deaths, the camera and the support hand. It is the notifications'
// part of the battle's presenter (flow/BattlePresenter.h), which a notification is handed (`NotifyContext`).
class NotifyStage {
public:
    virtual ~NotifyStage() = default;

    // Pop-ups, at a unit's pop-up anchor of a place; none where the object has no such anchor.
    virtual bool HasPopAnchor(BattleObject& object, int place) = 0;
    virtual void PlayDamage(BattleObject& target, int place, int value, EDamageSz size,
                            GameDefine::EAttributeType attribute, bool isCrit, bool isBreak, float delay) = 0;
    virtual void PlayHeal(BattleObject& target, int place, int value, float delay) = 0;
    // A value of -1 shows no number.
    virtual void PlayActivateSkillEffect(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                         int arg) = 0;
    virtual void PlayTakeSkillEffect(BattleObject& target, int place, EBtlEffectType type, float delay) = 0;
    virtual void PlayTakeSkillEffectWithHeal(BattleObject& target, int place, EBtlEffectType type, int value,
                                             float delay, int arg) = 0;
    virtual void PlaySys(BattleObject& target, int place, EBtlEffSysType kind, float delay, Vector2 offset) = 0;
    virtual bool IsPopDisp() = 0;
    // Pop-ups hidden by a special move's camera.
    virtual bool IsDispOffAllPop() = 0;
    virtual void ShowAllPops() = 0;
    virtual void UnlockFastForward() = 0;

    // The pop-up place of a kind of hit; its effect and sound at the target.
    virtual int HitPopPlace(int codeHash) = 0;
    virtual void PlayHitEffect(int codeHash, BattleObject& target) = 0;
    // The display entry of an effect kind: its pop order, and its effect of kind 0 or 1 at the object (false when it
    // has none). The sound plays with it unless asked not to.
    virtual int PopOrder(EBtlEffectType type) = 0;
    virtual bool PlayKindEffect(EBtlEffectType type, int kind, BattleObject& object, bool isWithSound) = 0;
    virtual void PlaySE(const std::string& bank, const std::string& cue) = 0;
    // None speaks as the battle itself (the navigator, the wave's call).
    virtual void PlayVoice(BattleDefine::EVoiceType type, BattleObject* speaker) = 0;
    // The voice that receiving an effect gives the target.
    virtual void PlayEffectVoice(EBtlEffectType type, BattleObject* source, BattleObject& target) = 0;
    virtual bool IsVoicePlaying() = 0;

    // The HUD's gauges and icons.
    virtual void OnChangeHp(BattleUnit& unit, bool isNotify) = 0;
    virtual void OnChangeOhgi(BattleUnit& unit) = 0;
    virtual void OnChangeLine(BattleUnit& unit) = 0;
    virtual void OnKilledUnit(BattleUnit& unit) = 0;
    virtual void OnUpdateTokens(BattleUnit& unit) = 0;

    // The units on the stage.
    virtual void SetShown(BattleUnit& unit, bool isShown) = 0;
    virtual void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                              const std::shared_ptr<BtlEventArgs>& trigger) = 0;
    virtual bool IsReacting(BattleUnit& unit) = 0;
    virtual void StartDeath(BattleUnit& unit) = 0;
    virtual bool IsDying(BattleUnit& unit) = 0;
    virtual void LiftIdleBlock(BattleUnit& unit) = 0;

    // The camera and the screen.
    virtual bool IsCameraAtBase() = 0;
    virtual void RequestBaseSelectCamera() = 0;
    virtual bool IsFadeRunning() = 0;

    // The support hand and points, and the raid's break.
    virtual Task ShuffleReturn() = 0;
    virtual Task Reshuffle() = 0;
    virtual Task AddSupportPoints(int value) = 0;
    virtual void SupplyEnemySupportPoints(int value) = 0;
    virtual void PlayRaidBreak() = 0;
    virtual bool IsFastForward() = 0;
};

} // namespace VQX::Battle
