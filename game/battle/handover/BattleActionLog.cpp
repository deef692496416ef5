/*
 * Records the skills of a battle by wave, turn and action, and converts the record into the
 * request types sent to the server. StartWave, Turn and AddActionLog fill the last wave while the
 * battle runs; Complete then stamps the end and searches the whole log for the largest hit. The
 * conversion goes down the same tree level by level through ConvertAll, so Complete has to come
 * before it for the end date and maximum to be filled in.
 */
#include "game/battle/handover/BattleActionLog.h"

#include "game/data/wire/league/LeagueBattleRecords.h"

namespace VQX::Battle {
namespace {

using namespace HttpDefine;

// The server expects the 12-hour clock, with nothing to tell morning from afternoon.
constexpr std::string_view DatePattern = "yyyy-MM-dd hh:mm:ss";

// Keeps order and count, so an empty list stays empty. Since `convert` is a plain function
// pointer, both element types are deduced from the function passed in.
template <class Entry, class Converted>
std::vector<Converted> ConvertAll(const std::vector<Entry>& entries, Converted (*convert)(const Entry&))
{
    std::vector<Converted> converted;
    std::ranges::transform(entries, std::back_inserter(converted), convert);
    return converted;
}

RequestPvpEffectLog ConvertRequestDataEffectLog(const EffectLog& effect)
{
    return {.type = effect.type, .value = effect.value, .turn = effect.turn};
}

RequestPvpCharacterInfoLog ConvertRequestDataCharacterInfoLog(const CharacterInfoLog& character)
{
    return {
        .team_index = character.team_index,
        .character_index = character.character_index,
        .character_card_id = character.character_card_id,
        .effects = ConvertAll(character.effects, ConvertRequestDataEffectLog),
    };
}

RequestPvpDamageLog ConvertRequestDataDamageLog(const DamageLog& slot)
{
    return {.damages = std::vector<int>(slot.damages.begin(), slot.damages.end())};
}

RequestPvpActionLog ConvertRequestDataActionLog(const ActionLog& action)
{
    return {
        .source_character = ConvertRequestDataCharacterInfoLog(action.source_character),
        .skill_type = action.skill_type,
        .skill_id = action.skill_id,
        .level = action.level,
        .before_targets = ConvertAll(action.before_targets, ConvertRequestDataCharacterInfoLog),
        .damages = ConvertAll(action.damages, ConvertRequestDataDamageLog),
        .after_targets = ConvertAll(action.after_targets, ConvertRequestDataCharacterInfoLog),
    };
}

RequestPvpTurnLog ConvertRequestDataTurnLog(const TurnLog& turn)
{
    return {.actions = ConvertAll(turn.actions, ConvertRequestDataActionLog)};
}

RequestPvpWaveLog ConvertRequestDataWaveLog(const WaveLog& wave)
{
    return {.turns = ConvertAll(wave.turns, ConvertRequestDataTurnLog)};
}

// Looks for a single hit, not a sum: slots of {120, 80} and {200} give 200. An action without hits
// gives 0.
int LargestHit(const ActionLog& action)
{
    int largest = 0;
    for (const DamageLog& slot : action.damages) {
        for (const int hit : slot.damages)
            largest = std::max(largest, hit);
    }
    return largest;
}

} // namespace

void ActionLog::SetBeforeTargets(std::vector<CharacterInfoLog> targets)
{
    before_targets = std::move(targets);
    // Slot i of the damages belongs to target i, which AddDamage relies on. Calling this again
    // drops the hits recorded so far.
    damages.assign(before_targets.size(), {});
}

void ActionLog::AddDamage(const std::string& targetMasterID, int amount)
{
    // Only the first slot with the id takes the hit, and an id that is not among the targets is
    // dropped without notice.
    for (std::size_t slot = 0; slot < before_targets.size() && slot < damages.size(); ++slot) {
        if (before_targets[slot].character_card_id == targetMasterID) {
            damages[slot].damages.emplace_back(amount);
            return;
        }
    }
}

void BattleActionLog::StartWave(DateTime now)
{
    battle_start_date = now.ToString(DatePattern);
}

// Finds the turn in the last wave and makes it if needed. A count of 3 in an empty wave creates
// three turns and returns index 2; a count below 1 is taken as 1. Existing turns are never cut
// off. The reference holds only until the list grows again.
TurnLog& BattleActionLog::Turn(int waveTurnCount)
{
    std::vector<TurnLog>& turns = waves.back().turns;
    const std::size_t count = std::max(waveTurnCount, 1);
    turns.resize(std::max(turns.size(), count));
    return turns[count - 1];
}

void BattleActionLog::AddActionLog(ActionLog action, int waveTurnCount)
{
    Turn(waveTurnCount).actions.push_back(std::move(action));
}

void BattleActionLog::Complete(DateTime now, bool isEnableAuto)
{
    battle_end_date = now.ToString(DatePattern);
    isAuto = isEnableAuto;
    SetMaxDamageLog();
}

void BattleActionLog::SetMaxDamageLog()
{
    for (const WaveLog& wave : waves) {
        for (const TurnLog& turn : wave.turns) {
            // The maximum only rises, so a second run over the same log gives the same value.
            for (const ActionLog& action : turn.actions)
                max_damage = std::max<int>(max_damage, LargestHit(action));
        }
    }
}

RequestPvpBattleActionLog BattleActionLog::ConvertRequestDataBattleActionLog() const
{
    return {
        .battle_start_date = battle_start_date,
        .battle_end_date = battle_end_date,
        .max_damage = max_damage,
        .isAuto = isAuto,
        .waves = ConvertAll(waves, ConvertRequestDataWaveLog),
    };
}

} // namespace VQX::Battle
