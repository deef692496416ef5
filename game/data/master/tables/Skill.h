#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/tables/SkillEffect.h"

#include <optional>

namespace VQX {

// When a passive skill runs.
struct SkillExecParam {
    Battle::EBtlNxExecCondition condition{};
    Battle::EBtlNxExecCount count{};
    int chance = 0; // percent
    Battle::EBtlNxExecJudge judge{};
    Battle::EBtalSkillComparisonTarget comparisonTarget{};
    int comparisonValue = 0; // percent
    Battle::EBtalSkillComparisonOperator comparisonOperator{};
};

struct SkillEffectDuration {
    Battle::EBtlSklTokenDuration kind{};
    int value = 0;
};

// An effect type with the strength step that its row gives it.
struct SkillForce {
    Battle::EBtlEffectType type{};
    int step = 0;
};

// A skill of a unit, a support card, a sword or an enemy, with up to three effects.
//
// An effect's strength comes in two stages. Its row stores a step, which the skill's level and its owner's limit
// breaks raise; MASTER_DATA_SKILL_EFFECT_FORCE then turns the raised step into the number that the battle uses.
class MASTER_DATA_SKILL : public MasterRecord<MASTER_DATA_SKILL> {
public:
    static constexpr int SKILL_EFFECT_NUM = 3;
    // The last slot holds only what a counter attack adds.
    static constexpr int SKILL_EFFECT_NORMAL_NUM = 2;
    static constexpr int AllSlots = -1;

    // How many steps a level adds for a type of skill.
    static int GetIncForceValueByLevel(Battle::EBtlSkillType type, int level, const LimitBreakList& limitBreaks = {});
    static int CalcSupportSkillLevel(int supportCardLevel);
    // Icon 0 is the large one and 1 the small one.
    static std::string GetSkillEffectIconMasterID(Battle::EBtlEffectType type, int iconNumber);
    static std::string GetSkillEffectText(Battle::EBtlEffectType type);
    static bool IsDispForceNum(Battle::EBtlEffectType) { return false; }

    void SetData(const ResponseMasterDataSkill& row);
    // Makes an empty record one of the battle's own three skills; any other type changes nothing.
    void SetSysSkill(Battle::EBtlSkillType type);
    void Expansion_FromSack(const MasterSack& sack);

    bool IsOhgi() const { return SkillType() == Battle::EBtlSkillType::OhgiAl; }
    bool IsSupport() const { return SkillType() == Battle::EBtlSkillType::Support; }
    bool IsWeapon() const { return SkillType() == Battle::EBtlSkillType::Sword; }
    GameDefine::ESkillType CommonSkillType() const;
    bool IsLeverage() const;
    int GetUseGauge(int level) const;
    SkillExecParam GetExecParam() const;

    std::string SkillName() const;
    // The description as it is stored, and with its tokens replaced: [f0_601] is the step of effect type 601 in slot
    // 0, [v01601] its value of kind 1, [t] and [t1] the duration of slot 0 and 1, [a] the attribute, [r] the chance.
    std::string Obsolete_Desc() const;
    std::string GetDescription(int level, GameDefine::EAttributeType ownerAttribute,
                               const LimitBreakList& limitBreaks = {}) const;
    std::string SkillIconMasterID() const { return GetSkillEffectIconMasterID(EffMain(), 0); }
    std::string SkillIconText() const { return GetSkillEffectText(EffMain()); }
    // Here and below, the type Invalid stands for the skill's main effect.
    std::string GetSkillIconText(Battle::EBtlEffectType type) const { return GetSkillEffectText(OrMainEffect(type)); }

    // The raised step of a type in a slot; 0 where the slot lacks it, or the type has no effect detail.
    int GetForceValueByEffect(int level, int slot, Battle::EBtlEffectType type,
                              const LimitBreakList& limitBreaks = {}) const;
    // The type and the step, not raised, at a position of a slot; none where nothing takes effect.
    std::optional<SkillForce> GetForceValueByIndex(int level, int slot, int position,
                                                   const LimitBreakList& limitBreaks = {}) const;
    // What the skill's permanent effects add to a parameter, or take from it.
    int GetPermanentStatusUp(GameDefine::EUnitParameterType parameter, int level,
                             const LimitBreakList& limitBreaks = {}, int slot = AllSlots) const;
    int GetPermanentStatusUp(Battle::EBtlParamName parameter, int level, const LimitBreakList& limitBreaks = {},
                             int slot = AllSlots) const;

    // These give none for a slot without an effect.
    std::shared_ptr<MASTER_DATA_SKILL_EFFECT> _getSkillEffect(int slot) const
    {
        return ElementOrEmpty(expSkillEffects, slot);
    }
    std::optional<SkillTarget> GetTargetParam(int slot) const;
    std::optional<SkillEffectDuration> GetEffectDuration(int slot) const;
    Battle::EBtlEffCond GetForceCondl(int slot, Battle::EBtlEffectType type) const;

    MasterInt ID;
    MasterText SkillMasterID;
    MasterValue<Battle::EBtlSkillType> SkillType;
    MasterValue<GameDefine::EAttributeType> Attribute;
    MasterValue<Battle::EBtlNxEffKind> EffKind;
    MasterValue<Battle::EBtlEffectType> EffMain;
    MasterValue<Battle::EBtlSklUseCond> UseCond;
    MasterInt HitNum;
    MasterValue<Battle::EBtlNxHitPrm> HitPrm;

private:
    Battle::EBtlEffectType OrMainEffect(Battle::EBtlEffectType type) const;
    int RaiseStep(int step, Battle::EBtlEffectType type, int level, const LimitBreakList& limitBreaks) const;
    // The main values of a type, summed over the normal slots or in one of them.
    int SumOfValues(Battle::EBtlEffectType type, int level, const LimitBreakList& limitBreaks, int onlySlot) const;

    MasterInt gauge;
    MasterValues<int, 8> passive;
    MasterValues<std::string, SKILL_EFFECT_NUM> skillEffectMasterIDs;
    MasterText skillNameTextMasterID;
    MasterText skillDescTextMasterID;
    std::array<std::shared_ptr<MASTER_DATA_SKILL_EFFECT>, SKILL_EFFECT_NUM> expSkillEffects;
    std::shared_ptr<MASTER_DATA_SKILL_TEXT> expSkillNameText;
    std::shared_ptr<MASTER_DATA_SKILL_TEXT> expSkillDescText;
};

} // namespace VQX
