/*
 * Gathers one turn's unit commands into a list that keeps at most one entry per unit as long as
 * entries come in through Put. Of fills it that way from the units' records, and Find and TypeOf
 * read it back.
 */
#include "game/battle/flow/turn/BattleCommands.h"

#include <algorithm>

namespace VQX::Battle {

BattleCommands BattleCommands::Of(EDoneCmdSel done, const std::vector<Ref<BattleUnit>>& units)
{
    BattleCommands taken{.done = done};
    for (const Ref<BattleUnit>& unit : units)
        if (const BattleUnit::CmdSelWork* work = unit ? unit->CmdSel() : nullptr)
            taken.Put(unit, *work);
    return taken;
}

const BattleUnit::CmdSelWork* BattleCommands::Find(const BattleUnit& unit) const
{
    // Matches by the unit's address. The pointer returned must not be kept across a Put, which may
    // grow the vector and move its entries.
    const auto found =
        std::ranges::find_if(commands, [&unit](const Command& command) { return command.unit.Get() == &unit; });
    return found == commands.end() ? nullptr : &found->work;
}

BattleUnit::CmdSelType BattleCommands::TypeOf(const BattleUnit& unit) const
{
    const BattleUnit::CmdSelWork* work = Find(unit);
    return work ? work->type : BattleUnit::CmdSelType::None;
}

void BattleCommands::Put(const Ref<BattleUnit>& unit, const BattleUnit::CmdSelWork& work)
{
    const auto found = std::ranges::find_if(commands, [&unit](const Command& command) { return command.unit == unit; });
    if (found == commands.end())
        commands.push_back({unit, work});
    else
        found->work = work;
}

} // namespace VQX::Battle
