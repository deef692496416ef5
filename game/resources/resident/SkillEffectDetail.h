#pragma once

#include "engine/assets/Asset.h"
#include "game/core/define/EffectType.h"

#include <functional>
#include <string>
#include <vector>

namespace VQX::Battle {

// How one type of skill effect is shown and classed.
struct SEDParam {
    const std::string& IconL() const { return icon0; }
    const std::string& IconS() const { return icon1; }
    const std::string& Pop0() const { return pop0; }
    const std::string& Pop1() const { return pop1; }

    bool IsPlus() const { return (bits & 0x1) != 0; }
    bool IsBuff() const { return (bits & 0x2) != 0; }
    bool IsDebuff() const { return (bits & 0x4) != 0; }
    bool IsStAli() const { return (bits & 0x8) != 0; }
    bool IsKeep() const { return (bits & 0x10) != 0; }
    // Whether the random buff (262), debuff (423) or ailment (422) may choose it.
    bool IsSEF262() const { return (bits & 0x20) != 0; }
    bool IsSEF423() const { return (bits & 0x40) != 0; }
    bool IsSEF422() const { return (bits & 0x80) != 0; }
    bool IsNotRemove() const { return (bits & 0x100) != 0; }

    void ListFields(Fields& fields);

    std::string sed_master_id;
    std::string disp_text_id; // its caption in the skill text table
    std::string icon0;
    std::string icon1;
    std::string pop0; // the label when it is received
    std::string pop1; // the label when it takes effect
    std::string eff0_name;
    int eff0_place = 0;
    std::string eff1_name;
    int eff1_place = 0;
    std::string se0_bank;
    std::string se0_cue;
    int pop_ord = 0;
    int bits = 0;
    EBtlEffectType effType = EBtlEffectType::Invalid;
};

// The details of all effect types in use. An effect whose type has none has no strength.
class SkillEffectDetailData : public Resource {
public:
    // The first detail of a type, or null.
    const SEDParam* Find(EBtlEffectType type) const;

    void ListFields(Fields& fields);

    std::vector<SEDParam> data;
};

// Skills take the details from the running battle, and otherwise from the resident resources. Each of the two installs
// its lookup while it has details, and an empty one when it lets them go.
using SkillEffectDetailSource = std::function<const SEDParam*(EBtlEffectType)>;
void SetResidentSkillEffectDetails(SkillEffectDetailSource source);
void SetBattleSkillEffectDetails(SkillEffectDetailSource source);

const SEDParam* FindSkillEffectDetail(EBtlEffectType type);

// Has the thread that makes it find the details in `details` alone until it goes, as `ThreadMasterSack` has it read
// other tables.
class ThreadSkillEffectDetails {
public:
    explicit ThreadSkillEffectDetails(const SkillEffectDetailData& details);
    ~ThreadSkillEffectDetails();
    ThreadSkillEffectDetails(const ThreadSkillEffectDetails&) = delete;
    ThreadSkillEffectDetails& operator=(const ThreadSkillEffectDetails&) = delete;

private:
    const SkillEffectDetailData* previous;
};

} // namespace VQX::Battle
