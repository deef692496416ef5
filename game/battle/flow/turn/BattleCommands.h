#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleUnit.h"

#include <vector>

namespace VQX::Battle {

// How a turn's command input ended (the HUD's `BattleUICtrl::EDoneCmdSel`): still open, every unit has its command
// (the player's last choice, automatic battle, or nobody able to take one), or cut short by the developers' start.
enum class EDoneCmdSel { None, Normal, Force };

// The player's commands of one turn. The HUD drafts them while the player chooses and hands them back as one value when
// the input ends; the command phase writes them into its units' records, adds the automatic commands there and turns
// the whole into orders.
struct BattleCommands {
    struct Command {
        Ref<BattleUnit> unit;
        BattleUnit::CmdSelWork work;
    };

    EDoneCmdSel done = EDoneCmdSel::None;
    std::vector<Command> commands;

    // The commands of these units as their records hold them now; a unit without a record gives none.
    static BattleCommands Of(EDoneCmdSel done, const std::vector<Ref<BattleUnit>>& units);

    // None for a unit that has no command here.
    const BattleUnit::CmdSelWork* Find(const BattleUnit& unit) const;
    // `None` for a unit that has no command here.
    BattleUnit::CmdSelType TypeOf(const BattleUnit& unit) const;
    // Replaces the unit's command, or adds it.
    void Put(const Ref<BattleUnit>& unit, const BattleUnit::CmdSelWork& work);
};

} // namespace VQX::Battle
