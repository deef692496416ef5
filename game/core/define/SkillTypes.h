#pragma once

#include <string_view>

namespace VQX::Battle {

// Whose skill it is: an ally's or an enemy's special move, a support card's, a passive, or one of the battle's own.
enum class EBtlSkillType {
    Invalid,
    OhgiAl,
    Support,
    OhgiEn,
    Leader,
    Jingi,
    Sword,
    SysAttack = 100,
    SysChain,
    SysContinueRessurec,
};

// The type that the beginning of a skill's id stands for.
EBtlSkillType GetSkillTypeFromSkillMasterID(std::string_view skillMasterID);

// What a skill is for, as the AI sees it.
enum class EBtlNxEffKind { Invalid, Heal, Buff, Damage, Debuff, Support, Special };

// How a skill's hits are spread over its targets.
enum class EBtlNxHitPrm { Invalid, None, Mult, MultRndDef, MultRndSpread };

// What uses up the duration of an effect.
enum class EBtlSklTokenDuration { None, Turn, GiveDmg, RecvDmg, GutsExec };

// What makes a passive skill run.
enum class EBtlNxExecCondition {
    Default,
    Wave1StartupStep,
    PerWaveTurn01FirstPassiveStep,
    SecondPassiveStep,
    RecieveDamage,
    TakeDamage,
    TakeCritical,
    RecieveCritical,
    Dodge,
    TakeDamage_ChainLastMember,
    RecieveDamageAndNearDeath,
    Killing,
    Deading,
    LineChange,
    SupportUse,
    PassiveCondition,
    ExecutedOhgi,
    Poison = 100,
    Bleed,
    BlkChn,
    Paralysis,
    BlkOhg,
    Blind,
    AnyStAli,
    AnyBuff,
    AnyDebuff,
    Freeze,
    BadPoison,
    OffUp = 200,
    DefUp,
    PhyUp,
    MenUp,
    AgiUp,
    ConUp,
    DgeUp,
    CriUp,
    LsUp,
    BerserkBuff = 240,
    OhgAdd = 400,
    OhgDec,
};

// How often a passive skill may run.
enum class EBtlNxExecCount { Invalid, PerCheck, PerWave, PerBattle, PerBattleStart };

// Whether its chance stays the same or adds up until it is met.
enum class EBtlNxExecJudge { Invalid, Fix, Accum };

// What PassiveCondition compares, and how.
enum class EBtalSkillComparisonTarget { None, HP, SpecialGauge };

enum class EBtalSkillComparisonOperator { None, MoreThenEqual, LessThan };

// The parameters of a unit in battle.
enum class EBtlParamName {
    Invalid = -1,
    Off,
    Def,
    Phy,
    Men,
    Life,
    Agi,
    Con,
    Dge,
    Cri,
    Ls,
    GiveAtkDmg,
    ResAtkDmg,
    GiveOhgDmg,
    ResOhgDmg,
    ResPoison,
    ResBleed,
    ResBlkChn,
    ResParalysis,
    ResBlkOhg,
    ResBlind,
    ResOhgMinus,
    ResOhgStop,
    ResFreeze,
    Count,
};

} // namespace VQX::Battle
