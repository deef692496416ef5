#pragma once

#include "game/battle/handover/BattleVoiceBanks.h"
#include "game/core/define/BattleDefine.h"
#include "game/core/define/EffectType.h"

#include <string>

namespace VQX::Battle {
class BattleState;
}

namespace VQX::Battle::BattleDefine {

// The occasions on which a unit speaks.
enum class EVoiceType {
    Invalid = -1,
    Attack_Dodge,
    Attack_Critical,
    Attack_Kakeai,
    Attack_Default,
    Damage_Dodge,
    Damage_Big,
    Damage_Default,
    Death_Kakeai,
    Death_Default,
    Paralysis,
    Blind,
    BlkChn,
    PoisonOrBlood,
    StatusDown,
    Berserk,
    Counter,
    Death_AllyResp_Kakeai,
    Death_AllyResp_Default,
    Defeat_Enemy,
    Positive_Ressurect,
    Positive_Heal,
    Positive_Buff,
    Positive_Berserk,
    Chain_Base,
    Chain_Resp,
    Win_vP,
    Win_Nest,
    Win_Event,
    Win_Raid,
    Win_Default,
    Lose_RaidPullout,
    Lose_Raid,
    Lose_Default,
    Enter_PvE,
    Enter_Nest,
    Enter_Event,
    Enter_Raid,
    Enter_Default,
    Ohgi_Default,
    Leader_Default,
    SupportExec_Attack,
    SupportExec_Buff,
    SupportExec_Default,
    SupportDraw_Default,
    CmdInput_NearDeath,
    CmdInput_AllyDead,
    CmdInput_GaugeFull,
    CmdInput_Default,
    Kakeai_Base,
    Kakeai_Resp,
    WaveChange_Default,
    Reinforce_Base,
    Reinforce_Resp,
    CmdInput_Idle,
    Continue_Default,
    AffterSupport_Default,
    ChangeLine_Front,
    ChangeLine_Back,
    LevelUp,
    Navi_OpenEmergency,
    Navi_Win,
    ConnectUp,
    Max,
};

enum class EVoiceGroup {
    Invalid = -1,
    Attack,
    Damage,
    DamageNotify,
    DeathAlly,
    DeathEnemy,
    Positive,
    ChainBase,
    ChainResp,
    Win,
    Lose,
    Enter,
    Ohgi,
    Leader,
    SupportUse,
    SupportDraw,
    CmdInput,
    Kakeai0,
    Kakeai1,
    Wave,
    Reinforce,
    ReinforceResp,
    Idle,
    Continue,
    SupportEnd,
    ChangeLine,
    LevelUp,
};

// The group every voice type belongs to; the navigator's and unknown types have none.
EVoiceGroup GetVoiceGroup(EVoiceType inVoiceType);

// The voice a unit gives for an effect it receives, as the battle it fights in classes the effect.
EVoiceType GetVoiceTypeFromEffect_BD(const BattleState* battle, EBtlEffectType inEffectType);

} // namespace VQX::Battle::BattleDefine
