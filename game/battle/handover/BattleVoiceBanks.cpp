/*
 * Joins a unit's id, its variation and a suffix for the kind of bank into the name that is asked
 * for.
 */
#include "game/battle/handover/BattleVoiceBanks.h"

#include <fmt/format.h>

namespace VQX::Battle::BattleDefine {

std::string CreateVoiceBank(EVoiceBankType bankType, const std::string& id, int variation,
                            const std::string& inSeasonEventCode)
{
    if (id.empty())
        return {};
    // The variation is padded to two digits: id "A1", variation 2 and season "S3" give
    // "VO_BTL_A1_02_ENT_S3" for an entry, and without a season "VO_BTL_A1_02_ENT".
    const std::string stem = fmt::format("VO_BTL_{}_{:02}_", id, variation);
    const std::string season = inSeasonEventCode.empty() ? "" : "_" + inSeasonEventCode;
    switch (bankType) {
    case EVoiceBankType::Common:
        return stem + "CMN";
    case EVoiceBankType::Player:
        return stem + "PL";
    case EVoiceBankType::Enter:
        return stem + "ENT" + season;
    case EVoiceBankType::Victory:
        return stem + "VIC" + season;
    // The id is already the bank's full name, so variation and season play no part.
    case EVoiceBankType::Ohgi:
        return id;
    case EVoiceBankType::Support:
        return stem + "SPT";
    case EVoiceBankType::Navi:
        return fmt::format("{}_{:02}_RAID_BATTLE_00", id, variation);
    }
    return {};
}

} // namespace VQX::Battle::BattleDefine
