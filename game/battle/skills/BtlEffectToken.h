#pragma once

#include "engine/scene/Ref.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"

#include <memory>

namespace VQX::Battle {

class BattleObject;
class BtlSkillNx;

// One buff, debuff, ailment or passive state held by a unit: who gave it, by which skill, of which kind and strength,
// and how long it lasts. The holder's status keeps at most one token of each kind.
class BtlEffectToken {
public:
    // A duration below 0 is eternal; this one also resists ordinary removal.
    static constexpr int DurationNotRemovable = -2;

    BtlEffectToken() = default;

    void Setup(BattleObject* inSource, BattleObject* inTarget, std::shared_ptr<BtlSkillNx> inSkill,
               EBtlEffectType inEffectType, int inForceValue, EBtlSklTokenDuration durationType, int durationValue);
    void _setDuration(EBtlSklTokenDuration inDurationType, int inDurationValue);

    // The giver and the holder, for the length of a call. The giver is read even after it left the battle (an enemy
    // of an earlier wave), as long as its party keeps it; null once nobody does.
    BattleObject* Source() const { return source.lock().get(); }
    BattleObject* Target() const { return target.lock().get(); }
    const std::shared_ptr<BtlSkillNx>& Skill() const { return skill; }
    EBtlEffectType EffectType() const { return effectType; }
    int ForceValue() const { return forceValue; }

    EBtlSklTokenDuration DurationType() const { return _durationType; }
    void SetDurationType(EBtlSklTokenDuration value) { _durationType = value; }
    int Duration() const { return _durationValue; }
    void SetDuration(int value) { _durationValue = value; }
    bool IsEternal() const { return _durationValue < 0; }
    bool IsRemovable() const { return _durationValue != DurationNotRemovable; }
    bool IsForciblyRemovable() const { return true; }

    // Strength parameter `no` of the token's kind at its strength.
    int GetForceParam(int no) const;
    bool IsForceParam(int no) const;
    // What the token adds to one parameter of its holder (negative for a decrease).
    int GetParam(EBtlParamName paramName) const;

    // Both return the duration afterwards; an eternal token keeps its own.
    int AddDuration(int value);
    int ProgressDuration(int progress, EBtlSklTokenDuration inWhatTiming);

private:
    std::weak_ptr<BattleObject> source;
    std::weak_ptr<BattleObject> target;
    std::shared_ptr<BtlSkillNx> skill;
    EBtlEffectType effectType = EBtlEffectType::Invalid;
    int forceValue = 0;
    EBtlSklTokenDuration _durationType = EBtlSklTokenDuration::None;
    int _durationValue = 0;
};

} // namespace VQX::Battle
