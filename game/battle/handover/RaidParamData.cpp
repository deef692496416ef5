/*
 * Gathers a raid's settings from two server replies into ReportRaidData, then copies them into
 * RaidParamData for the battle. TakeQuest must come before TakeBattle, which replaces the turn
 * limit and adds to the break maximum, and SetData comes last because it derives breakHP from the
 * finished values.
 */
#include "game/battle/handover/RaidParamData.h"

#include "game/data/wire/raid/RaidQuestRecords.h"

namespace VQX::Battle {
namespace {

constexpr int HighestDangerRate = 5;
constexpr int Percent = 100;

int BrokenHundredths(int breakMax, int shareLeft)
{
    // Multiplied in 64 bits, since two ints can overflow 32. A breakMax of 1000 with 2500 of the
    // gauge gone gives 2500000, and so 25000 hundredths; fractions are cut off.
    const std::int64_t product = std::int64_t{breakMax} * (WholeBreakGauge - shareLeft);
    const auto hundredths = static_cast<std::int64_t>(static_cast<float>(product) / Percent);
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(hundredths, Limits::min(), Limits::max()));
}

} // namespace

void ReportRaidData::TakeQuest(const ResponseRaidQuestReceived& quest)
{
    dangerRate = quest.raid_quest_danger_rate;
    dangerMax = HighestDangerRate;
    limitTurn = quest.raid_battle_limitturn;
    raid_special_attack_types = ParseSpecialAttackTypes(quest.raid_special_attack_type);
    raid_quest_special_mention = quest.raid_quest_special_mention;
    breakMax = quest.raid_boss_base_breakdmg;
    HPColor = quest.raid_boss_hp_color;
}

void ReportRaidData::TakeBattle(const HttpDefine::ResponseRaidQuestDetailBattle::Data& battle)
{
    const auto& rate = *battle.raid_event_consumption_rate_data;
    limitTurn = battle.change_battle_limitturn;
    // Adds to the base that TakeQuest set, so a second call without a new TakeQuest would count
    // the bonus twice.
    breakMax += battle.raid_boss_add_breakdmg;
    staminaPowerAttack = rate.raid_attack_damage_scale / Percent;
    staminaPowerOhgi = rate.raid_ohgi_damage_scale / Percent;
    staminaBreakBase = rate.raid_break_base;
    breakHPPercent = battle.raid_break_point;
}

void RaidParamData::SetData(const ReportRaidData& report)
{
    staminaPowerAttack = report.staminaPowerAttack;
    staminaPowerOhgi = report.staminaPowerOhgi;
    staminaBreakBase = report.staminaBreakBase;
    combatPower = report.combatPower;
    raid_special_attack_types = report.raid_special_attack_types;
    raid_quest_special_mention = report.raid_quest_special_mention;
    dangerRate = report.dangerRate;
    dangerMax = report.dangerMax;
    limitTurn = report.limitTurn;
    // The share left is kept as received, while breakHP holds the part already broken.
    breakPerRaw = report.breakHPPercent;
    breakHP = BrokenHundredths(report.breakMax, report.breakHPPercent);
    breakMax = report.breakMax;
    HPColor = report.HPColor;
}

} // namespace VQX::Battle
