#pragma once

namespace VQX::Battle {

class BattleObject;
class BattleUnit;

// The object as a unit, or null for a support card, a formation place or nothing. For the length of a call.
BattleUnit* AsUnit(BattleObject* object);
const BattleUnit* AsUnit(const BattleObject* object);

} // namespace VQX::Battle
