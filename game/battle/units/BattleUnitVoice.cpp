// What a unit says on each occasion: its voice banks and the cue of every situation.
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/util/Util.h"

#include <fmt/format.h>

#include <array>

namespace VQX::Battle {
namespace {

using BattleDefine::EVoiceType;
using Sound = BtlPartyCharaDesc::ESoundType;

// Which of the unit's banks a situation speaks from.
enum class Bank { None, PL, CMN, WIN, ENT, LED };

// How a situation's cue is made: a fixed suffix, one with a random variant, or a rule of its own.
enum class Form { Fixed, Random, Exchange, NoExchange, Season, Condition, Leader };

// A default entry has no bank, and GetVoiceCue turns it away before reading the suffix. Exchange
// and NoExchange rows leave the suffix null, so they must return before any formatting.
struct Situation {
    Bank bank = Bank::None;
    Form form = Form::Fixed;
    const char* suffix = nullptr; // "{0}" is the cue prefix
    int randomMax = 0;            // included
};

// Rows are matched to EVoiceType by position alone, so a new enumerator needs its row at the same
// place. Too many rows do not compile, but too few do, and leave silent default entries at the
// end.
constexpr int SituationCount = static_cast<int>(EVoiceType::Max);
constexpr int LeaderSuffixLength = 2;

// Every situation, in the order of `EVoiceType`.
constexpr std::array<Situation, SituationCount> Situations{{
    {Bank::PL, Form::Fixed, "{0}_DODGE_01"},
    {Bank::CMN, Form::Fixed, "{0}_CRITICAL_00"},
    {Bank::CMN, Form::Exchange},
    {Bank::CMN, Form::Random, "{0}_ATTACK_{1:02}", 2},
    {Bank::PL, Form::Fixed, "{0}_DODGE_00"},
    {Bank::CMN, Form::Fixed, "{0}_DAMAGE_03"},
    {Bank::CMN, Form::Random, "{0}_DAMAGE_{1:02}", 2},
    {Bank::CMN, Form::Exchange},
    {Bank::CMN, Form::Fixed, "{0}_DEATH_00"},
    {Bank::CMN, Form::Fixed, "{0}_STUN_00"},
    {Bank::CMN, Form::Fixed, "{0}_BLIND_00"},
    {Bank::CMN, Form::Fixed, "{0}_BIND_00"},
    {Bank::CMN, Form::Fixed, "{0}_DOT_00"},
    {Bank::CMN, Form::Fixed, "{0}_DEBUFF_00"},
    {Bank::CMN, Form::Fixed, "{0}_BERSERK_00"},
    {Bank::CMN, Form::Random, "{0}_COUNTER_{1:02}", 0},
    {Bank::PL, Form::Exchange},
    {Bank::PL, Form::Fixed, "{0}_DEATH_01"},
    {Bank::PL, Form::Fixed, "{0}_BEAT_00"},
    {Bank::CMN, Form::Fixed, "{0}_RESURRECT_00"},
    {Bank::CMN, Form::Fixed, "{0}_HEAL_00"},
    {Bank::CMN, Form::Fixed, "{0}_BUFF_00"},
    {Bank::CMN, Form::Fixed, "{0}_BERSERK_00"},
    {Bank::PL, Form::Random, "{0}_LEAD_{1:02}", 1},
    {Bank::PL, Form::Random, "{0}_FOLLOW_{1:02}", 1},
    {Bank::WIN, Form::Fixed, "{0}_VICTORY_04"},
    {Bank::WIN, Form::Fixed, "{0}_VICTORY_05"},
    {Bank::WIN, Form::Season, "{0}_VICTORY_{1}"},
    {Bank::WIN, Form::Fixed, "{0}_VICTORY_05"},
    {Bank::WIN, Form::Condition, "{0}_VICTORY_{1:02}"},
    {},
    {},
    {Bank::PL, Form::Fixed, "{0}_LOSE_00"},
    {Bank::ENT, Form::Fixed, "{0}_START_04"},
    {Bank::ENT, Form::Fixed, "{0}_START_05"},
    {Bank::ENT, Form::Season, "{0}_START_{1}"},
    {Bank::ENT, Form::Fixed, "{0}_START_05"},
    {Bank::ENT, Form::Condition, "{0}_START_{1:02}"},
    {},
    {Bank::LED, Form::Leader, "{0}_JINGI_{1}"},
    {},
    {},
    {},
    {},
    {Bank::PL, Form::Fixed, "{0}_CMD_PINCH_01"},
    {Bank::PL, Form::Fixed, "{0}_CMD_PINCH_00"},
    {Bank::PL, Form::Fixed, "{0}_GAUGEMAX_00"},
    {Bank::PL, Form::Random, "{0}_CMD_NORMAL_{1:02}", 1},
    {Bank::PL, Form::NoExchange},
    {Bank::PL, Form::NoExchange},
    {Bank::PL, Form::Condition, "{0}_WAVE_{1:02}"},
    {Bank::PL, Form::Fixed, "{0}_FRIEND_00"},
    {Bank::PL, Form::Fixed, "{0}_FRIEND_01"},
    {Bank::PL, Form::Fixed, "{0}_IDLE_00"},
    {Bank::PL, Form::Fixed, "{0}_CONTINUE_00"},
    {Bank::PL, Form::Fixed, "{0}_SUPPORT_00"},
    {Bank::CMN, Form::Fixed, "{0}_FORWARD_00"},
    {Bank::CMN, Form::Fixed, "{0}_BACKWARD_00"},
    {Bank::PL, Form::Fixed, "{0}_LEVELUP_00"},
    {},
    {},
    {Bank::PL, Form::Fixed, "{0}_FRIENDSHIP_0000"},
}};

// Keeps the first non-empty value, so running CacheVoiceBanks again fills only what is still
// empty.
void FillOnce(std::string& field, const std::string& value)
{
    if (field.empty())
        field = value;
}

} // namespace

// The checks run from most to least urgent and the first that holds wins: a unit near death with a
// full gauge speaks of its danger, not of the gauge.
EVoiceType BattleUnit::CommandVoice()
{
    std::vector<Ref<BattleUnit>> dead;
    if (const auto party = Party())
        party->GetUnitsBy(dead, [](BattleUnit& member) { return member.IsDead(); });
    const int maxGauge = Status().MaxGauge();
    if (BattleUtil::IsNearDeath(NowHp(), Life(), false))
        return EVoiceType::CmdInput_NearDeath;
    if (!dead.empty())
        return EVoiceType::CmdInput_AllyDead;
    // The test for at least 1 keeps out units without a gauge, whose 0 of 0 would otherwise count
    // as full.
    if (maxGauge >= 1 && Status().NowGauge() == maxGauge)
        return EVoiceType::CmdInput_GaugeFull;
    return EVoiceType::CmdInput_Default;
}

// Needs the unit's data to be set. The cue prefix always holds at least "IGV_" afterwards, so
// GetVoiceCue can take an empty prefix to mean that this has not run.
void BattleUnit::CacheVoiceBanks()
{
    FillOnce(cacheSoundBank_CMN, data->GetSoundID(Sound::Common));
    FillOnce(cacheSoundIGVStr, fmt::format("IGV_{}", data->SoundMasterID()));
    const BattleState* battle = Battle();
    if (IsClientTeam()) {
        // The PL bank is only for the battle's client party, while other units of the client team
        // still get their entry and victory banks. A bank left empty silences every situation that
        // speaks from it.
        if (battle && battle->ClientParty() == Party())
            FillOnce(cacheSoundBank_PL, data->GetSoundID(Sound::Player));
        FillOnce(cacheSoundBank_ENT, data->GetSoundID(Sound::Entry));
        FillOnce(cacheSoundBank_WIN, data->GetSoundID(Sound::Victory));
    }
    FillOnce(cacheSoundBank_LED, data->GetSoundID(static_cast<Sound>(static_cast<int>(Sound::Skill0) + 2)));
}

// Callers must go by the result, not by the contents of out: a refusal can leave the bank filled
// in, and an exchange succeeds with a bank but an empty cue.
bool BattleUnit::GetVoiceCue(VoiceCue& out, EVoiceType voiceType)
{
    out = {};
    const int index = static_cast<int>(voiceType);
    // Guards the table access below; Max itself is out of range too.
    if (cacheSoundIGVStr.empty() || index < 0 || index >= SituationCount)
        return false;
    const Situation& situation = Situations[index];
    switch (situation.bank) {
    case Bank::None:
        return false;
    case Bank::PL:
        out.bank = cacheSoundBank_PL;
        break;
    case Bank::CMN:
        out.bank = cacheSoundBank_CMN;
        break;
    case Bank::WIN:
        out.bank = cacheSoundBank_WIN;
        break;
    case Bank::ENT:
        out.bank = cacheSoundBank_ENT;
        break;
    case Bank::LED:
        out.bank = cacheSoundBank_LED;
        break;
    }
    if (out.bank.empty())
        return false;
    const std::string& prefix = cacheSoundIGVStr;
    switch (situation.form) {
    case Form::Exchange:
        return true; // the voice pool plays these exchanges between two units itself
    case Form::NoExchange:
        return false;
    case Form::Fixed:
        // The pattern comes from the table, so fmt checks it at run time, and a malformed one
        // throws instead of failing to compile. With a sound master id of 12, "{0}_DODGE_01" gives
        // "IGV_12_DODGE_01".
        out.cue = fmt::format(fmt::runtime(situation.suffix), prefix);
        break;
    case Form::Random:
        // The 1 is added to include randomMax: for attacks a maximum of 2 picks among
        // "_ATTACK_00", "_ATTACK_01" and "_ATTACK_02", while the counter's 0 leaves only
        // "_COUNTER_00".
        out.cue = fmt::format(fmt::runtime(situation.suffix), prefix, Util::GetRandomInt(0, situation.randomMax + 1));
        break;
    case Form::Season:
        out.cue = fmt::format(fmt::runtime(situation.suffix), prefix, Terms().seasonEventCode);
        break;
    case Form::Condition:
        // The unit's data picks the variant, padded to two digits: a result of 3 in the wave row
        // ends in "_WAVE_03".
        out.cue = fmt::format(fmt::runtime(situation.suffix), prefix, data->GetVoiceConditionResult());
        break;
    case Form::Leader:
        // A bank name too short for its two-digit ending has no cue (instead of cutting into nothing).
        if (out.bank.size() < LeaderSuffixLength)
            return false;
        // The cue takes its ending from the bank's own name: a bank ending in "07" gives
        // "_JINGI_07".
        out.cue =
            fmt::format(fmt::runtime(situation.suffix), prefix, out.bank.substr(out.bank.size() - LeaderSuffixLength));
        break;
    }
    return !out.cue.empty();
}

} // namespace VQX::Battle
