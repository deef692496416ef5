#pragma once

#include <string>

namespace VQX::Battle::BattleDefine {

enum class EVoiceBankType { Common, Player, Enter, Victory, Ohgi, Support, Navi };

// The name of a unit's voice bank; empty for an empty id. Entries and victories have a bank for each season event.
std::string CreateVoiceBank(EVoiceBankType bankType, const std::string& id, int variation,
                            const std::string& inSeasonEventCode);

} // namespace VQX::Battle::BattleDefine
