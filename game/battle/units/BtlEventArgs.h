#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattleParty;
class BattleUnit;
class BtlEffectToken;
class BtlSkillNx;

// What an event is about. 3, 5, 6 and 7 hold places and are never raised.
enum class BtlEventType {
    Unknown = 0,
    TokenFailed = 1,
    TokenBegin = 2,
    __03 = 3,
    TokenEndByEffect = 4,
    __05 = 5,
    __06 = 6,
    __07 = 7,
    TokenEnd_Failed = 8,
    TokenProlong = 9,
    TokenBegin_Failed = 10,
    TokenProlong_Failed = 11,
    Activate = 101,
    UnitJoinBattle = 200,
    UnitInit = 201,
    UnitChangeLine = 202,
    UnitPostDamage = 302,
    UnitPostHeal = 307,
    UnitKill = 310,
    UnitResurrect = 311,
    UnitAddOhgGauge = 312,
    PartyEffect = 350,
    SupportUse = 351,
    FreezeUnthaw = 352,
    StartWaveStep = 501,
    FirstPassiveStep = 502,
    SecondPassiveStep = 503,
    PostExecuteOhgi = 504,
    PassiveConditionNoDisp = 505,
    PassiveCondition = 506,
};

// Everything that skills may react to, or that the player is shown, is one of these records. The controller keeps
// them in its event list until the presentation or a step takes them.
struct BtlEventArgs {
    BtlEventArgs() = default;
    explicit BtlEventArgs(BtlEventType type) : eventType(type) {}
    virtual ~BtlEventArgs() = default;

    BtlEventType eventType = BtlEventType::Unknown;
};

// An event between battle objects.
struct BtlEventArgs_Units : BtlEventArgs {
    using BtlEventArgs::BtlEventArgs;

    BtlEventType _EventType() const { return eventType; }

    Ref<BattleObject> source; // who caused it
    Ref<BattleObject> target; // whom it happened to
    std::shared_ptr<BattleParty> targetParty;
    std::array<std::int32_t, 4> values{};
    std::shared_ptr<BtlEventArgs_Units> reflectEvent;
    std::shared_ptr<BtlEventArgs_Units> lifeStealEvent;
};

// A skill's act, damage, a heal or a kill, with the tags of the hit.
struct BtlEventArgs_Skill : BtlEventArgs_Units, DamageTagProperties<BtlEventArgs_Skill> {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    int Damage() const { return values[0]; }
    int PrevHp() const { return values[1]; }
    int NextHp() const { return values[2]; }
    int DamageCut() const { return damageCut; }
    // Empty without a skill.
    std::string _SkillMasterId() const;

    bool TstTag(EBtlDamageTagBit tag) const { return tagBits.TstTag(tag); }
    void SetTag(EBtlDamageTagBit tag, bool isOn) { tagBits.SetTag(tag, isOn); }

    // Takes what a hit was: its skill, tags, attribute, effect, chain, and its cut only when it was cut.
    void SetDamageInfo(const BtlDamageInfo& dmg);

    std::shared_ptr<BtlSkillNx> skill;
    BtlDamageFlag tagBits;
    GameDefine::EAttributeType attrib{};
    EBtlEffectType effType = EBtlEffectType::Invalid;
    int damageCut = 0;
    std::vector<Ref<BattleUnit>> chainList;
    Ref<BattleUnit> chainSource;
    std::vector<Ref<BattleObject>> selectedTargets0;
    std::vector<Ref<BattleObject>> selectedTargets1;
};

// An effect token began, ended or was prolonged.
struct BtlEventArgs_Token : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    EBtlEffectType TrigerEffectType() const { return static_cast<EBtlEffectType>(values[0]); }
    EBtlEffectType SrcEffectType() const { return static_cast<EBtlEffectType>(values[1]); }

    std::shared_ptr<BtlSkillNx> skill;
    std::shared_ptr<BtlEffectToken> token;
};

struct BtlEventArgs_ChangeLine : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    int PrevSlot() const { return values[0]; }
    int PrevLine() const { return values[1]; }
    int NextSlot() const { return values[2]; }
    int NextLine() const { return values[3]; }

    int HealValue = 0; // what the formation restored
};

// `values[0]` is the step the gauge was given.
struct BtlEventArgs_AddOhgGauge : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    EBtlEffectType TriggerEffectType() const;
};

// 0: a rise was blocked; 1: a fall was.
struct BtlEventArgs_BlkOhgGauge : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    int blkType = 0;
};

struct BtlEventArgs_BlkStopOhgGauge : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;

    int blkType = 1;
};

struct BtlEventArgs_FreezeUnthaw : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;
};

struct BtlEventArgs_SupportUse : BtlEventArgs_Units {
    using BtlEventArgs_Units::BtlEventArgs_Units;
};

} // namespace VQX::Battle
