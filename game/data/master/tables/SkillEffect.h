#pragma once

#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/TargetTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// Whom an effect is aimed at.
struct SkillTarget {
    Battle::EBtlNxTargetTeam team{};
    Battle::EBtlNxTargetSelect select{};
    Battle::EBtlNxTargetRange range{};
};

// One effect of a skill: its target, its duration, and up to three effect types, each with a strength step and a
// condition. A position whose type is Invalid is empty.
class MASTER_DATA_SKILL_EFFECT : public MasterRecord<MASTER_DATA_SKILL_EFFECT> {
public:
    static constexpr int EFFECTTYPE_NUM = 3;

    void SetData(const ResponseMasterDataSkillEffect& row);

    SkillTarget GetTargetParam() const { return {team(), select(), range()}; }

    // By position.
    Battle::EBtlEffectType GetEffectType(int position) const { return ElementOrEmpty(et, position); }
    int GetForceValueByIndex(int position) const { return ev(position); }
    Battle::EBtlEffCond GetCondFromIndex(int position) const { return ec(position); }

    // By type: its first position, or -1, and what stands there.
    int GetEffectIndex(Battle::EBtlEffectType type) const;
    int GetForceValueByEffect(Battle::EBtlEffectType type) const { return ev(GetEffectIndex(type)); }
    Battle::EBtlEffCond GetCond(Battle::EBtlEffectType type) const { return ec(GetEffectIndex(type)); }

    MasterText SkillEffectMasterID;
    MasterValue<Battle::EBtlSklTokenDuration> Keep;
    MasterInt Turn;

private:
    MasterValue<Battle::EBtlNxTargetTeam> team;
    MasterValue<Battle::EBtlNxTargetSelect> select;
    MasterValue<Battle::EBtlNxTargetRange> range;
    std::array<Battle::EBtlEffectType, EFFECTTYPE_NUM> et{};
    MasterValues<int, EFFECTTYPE_NUM> ev;
    MasterValues<Battle::EBtlEffCond, EFFECTTYPE_NUM> ec;
};

// Turns the strength steps of one effect type into the numbers that the battle uses. Kind 0 is the type's main value;
// other kinds are further values of the same type.
class MASTER_DATA_SKILL_EFFECT_FORCE : public MasterRecord<MASTER_DATA_SKILL_EFFECT_FORCE> {
public:
    // The highest step: 50, or the length of the longest list that this run has loaded.
    static int FORCE_MAX();

    static std::string GetSEFID(Battle::EBtlEffectType type, int kind);
    static std::shared_ptr<MASTER_DATA_SKILL_EFFECT_FORCE> GetMasterData_SkillEffectForce(Battle::EBtlEffectType type,
                                                                                          int kind);
    static bool IsForceParam(Battle::EBtlEffectType type, int kind);
    // 0, with an error in the log, where the table has no such list.
    static int GetForceParam(Battle::EBtlEffectType type, int step, int kind = 0);

    void SetData(const ResponseMasterDataSkillEffectForce& row);

    // A step past the list has its last value, and one without a positive value has its first.
    int GetForce(int step) const;

    MasterText SkillEffectForceMasterID;

private:
    std::vector<MasterInt> forces;
};

} // namespace VQX
