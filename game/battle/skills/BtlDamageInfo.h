#pragma once

#include "engine/scene/Ref.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/UnitTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattleUnit;
class BtlSkillNx;

// The tags of one hit or heal, by bit number.
enum class EBtlDamageTagBit {
    Invalid = -1,
    AtkDamage,
    OhgDamage,
    Heal,
    LifeSteal,
    AttribWin,
    AttribLose,
    Dot,
    Regen,
    Miss,
    Crit,
    Break,
    Ressurec,
    Invincible,
    InvinciblePierce,
    Big,
    ChnDmgUpSingle,
    ChnDmgUpMember,
    ChnDmgUpAttribSingle,
    ChnDmgUpAttribMember,
    AttribAssim,
    Guts,
    SureDge,
    SureHit,
    DmgCut,
    DmgCutPierce,
    ChainLast,
    LifeUp,
    ContinueRessurec,
    LifeSteal_Psv,
    Counter,
    Fix,
    AttackBreak,
};

// One boolean property for each tag, for any type that answers TstTag and SetTag.
template <class Tagged>
class DamageTagProperties {
    using T = EBtlDamageTagBit;

public:
#define VQX_DAMAGE_TAG(property, tag)                                                                                  \
    bool property() const { return Self().TstTag(T::tag); }                                                            \
    void Set##property(bool on) { Self().SetTag(T::tag, on); }
    VQX_DAMAGE_TAG(IsAtkDmg, AtkDamage)
    VQX_DAMAGE_TAG(IsOhgDmg, OhgDamage)
    VQX_DAMAGE_TAG(IsHeal, Heal)
    VQX_DAMAGE_TAG(IsLifeSteal, LifeSteal)
    VQX_DAMAGE_TAG(IsAttribWin, AttribWin)
    VQX_DAMAGE_TAG(IsAttribLose, AttribLose)
    VQX_DAMAGE_TAG(IsDot, Dot)
    VQX_DAMAGE_TAG(IsRegen, Regen)
    VQX_DAMAGE_TAG(IsMiss, Miss)
    VQX_DAMAGE_TAG(IsCrit, Crit)
    VQX_DAMAGE_TAG(IsBreak, Break)
    VQX_DAMAGE_TAG(IsRessurec, Ressurec)
    VQX_DAMAGE_TAG(IsInvincible, Invincible)
    VQX_DAMAGE_TAG(IsInvinciblePierce, InvinciblePierce)
    VQX_DAMAGE_TAG(IsBig, Big)
    VQX_DAMAGE_TAG(IsChnDmgUpSingle, ChnDmgUpSingle)
    VQX_DAMAGE_TAG(IsChnDmgUpMember, ChnDmgUpMember)
    VQX_DAMAGE_TAG(IsChnDmgUpAttribSingle, ChnDmgUpAttribSingle)
    VQX_DAMAGE_TAG(IsChnDmgUpAttribMember, ChnDmgUpAttribMember)
    VQX_DAMAGE_TAG(IsAttribAssim, AttribAssim)
    VQX_DAMAGE_TAG(IsGuts, Guts)
    VQX_DAMAGE_TAG(IsSureDge, SureDge)
    VQX_DAMAGE_TAG(IsSureHit, SureHit)
    VQX_DAMAGE_TAG(IsDmgCut, DmgCut)
    VQX_DAMAGE_TAG(IsDmgCutPierce, DmgCutPierce)
    VQX_DAMAGE_TAG(IsChainLast, ChainLast)
    VQX_DAMAGE_TAG(IsLifeUp, LifeUp)
    VQX_DAMAGE_TAG(IsContinueRessurec, ContinueRessurec)
    VQX_DAMAGE_TAG(IsLifeSteal_Psv, LifeSteal_Psv)
    VQX_DAMAGE_TAG(IsCounter, Counter)
    VQX_DAMAGE_TAG(IsFix, Fix)
    VQX_DAMAGE_TAG(IsAttackBreak, AttackBreak)
#undef VQX_DAMAGE_TAG

private:
    const Tagged& Self() const { return static_cast<const Tagged&>(*this); }
    Tagged& Self() { return static_cast<Tagged&>(*this); }
};

// The 32 tags of a hit or heal as one word. Tag t is the bit 1 << (t & 31); Invalid names none.
class BtlDamageFlag : public DamageTagProperties<BtlDamageFlag> {
public:
    BtlDamageFlag() = default;
    explicit BtlDamageFlag(std::int32_t inBits) : tagBits(inBits) {}

    std::int32_t Value() const { return tagBits; }
    void SetValue(std::int32_t bits) { tagBits = bits; }
    bool TstTag(EBtlDamageTagBit tag) const
    {
        return tag != EBtlDamageTagBit::Invalid && (static_cast<std::uint32_t>(tagBits) & MaskOf(tag)) != 0;
    }
    void SetTag(EBtlDamageTagBit tag, bool isOn)
    {
        if (tag == EBtlDamageTagBit::Invalid)
            return;
        const auto bits = static_cast<std::uint32_t>(tagBits);
        tagBits = static_cast<std::int32_t>(isOn ? bits | MaskOf(tag) : bits & ~MaskOf(tag));
    }

private:
    static std::uint32_t MaskOf(EBtlDamageTagBit tag) { return 1U << (static_cast<unsigned>(tag) & 31U); }

    std::int32_t tagBits = 0;
};

// What one hit or heal was: its skill, effect kind, attribute, chain, damage cut and tags. Built fresh for each hit,
// filled by the damage computation and the unit's application, then copied into the event that reports it.
struct BtlDamageInfo : DamageTagProperties<BtlDamageInfo> {
    BtlDamageInfo() = default;
    // A HealValue or HealRate record is tagged Heal.
    BtlDamageInfo(std::shared_ptr<BtlSkillNx> inSkill, EBtlEffectType inEffType, std::int32_t inBits = 0)
        : skill(std::move(inSkill)), tagBits(inBits), effType(inEffType)
    {
        if (inEffType == EBtlEffectType::HealValue || inEffType == EBtlEffectType::HealRate)
            SetIsHeal(true);
    }

    // Replaces the skill and the whole tag word; keeps the rest.
    void Reset(std::shared_ptr<BtlSkillNx> inSkill, std::int32_t inBits)
    {
        skill = std::move(inSkill);
        tagBits.SetValue(inBits);
    }

    bool TstTag(EBtlDamageTagBit tag) const { return tagBits.TstTag(tag); }
    void SetTag(EBtlDamageTagBit tag, bool isOn) { tagBits.SetTag(tag, isOn); }

    // The attribute a source's skill attacks with: the skill's own, else the unit's, else Invalid.
    static GameDefine::EAttributeType GetSkillAttribute(const BattleObject* source, const BtlSkillNx* skill);

    std::shared_ptr<BtlSkillNx> skill; // none for a life steal
    BtlDamageFlag tagBits;
    EBtlEffectType effType = EBtlEffectType::Invalid;
    GameDefine::EAttributeType attrib = GameDefine::EAttributeType::Invalid;
    std::int32_t chainNum = 0;
    Ref<BattleUnit> chainSource;
    std::vector<Ref<BattleUnit>> chainList; // the controller's chain members at the hit
    std::int32_t damageCut = 0;
};

} // namespace VQX::Battle
