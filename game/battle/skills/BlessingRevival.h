#pragma once

#include <memory>

namespace VQX::Battle {

class BattleUnit;
class BtlEffectToken;
struct BtlEventArgs_Skill;

// The blessing that revives a dead unit: a temporary one before a permanent one, the shorter first; none for no unit.
std::shared_ptr<BtlEffectToken> _getBlessingToken_Notiy(const BattleUnit* targetUnit);

// A fallen unit rises by its blessing, healed by the share of its life that the blessing's strength gives, from the
// blessing's giver; the revival spends that blessing. The heal's event comes back; none when the unit holds no blessing
// or is alive (which the heal refuses).
std::shared_ptr<BtlEventArgs_Skill> ReviveByBlessing(BattleUnit& unit);

} // namespace VQX::Battle
