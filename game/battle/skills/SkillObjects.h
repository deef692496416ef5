#pragma once

#include <memory>

namespace VQX::Battle {

class BattleObject;
class BattleUnit;
struct BtlDamageInfo;
struct BtlEventArgs_Skill;

// The object as a unit, or null for a support card, a formation place or nothing. For the length of a call.
BattleUnit* AsUnit(BattleObject* object);
const BattleUnit* AsUnit(const BattleObject* object);

// A unit takes damage or a heal that the rules have worked out: the unit's own rules (invincibility, guts, kills,
// counters, revival, heal tokens) apply there, and the event it dispatches comes back; none when it was refused.
std::shared_ptr<BtlEventArgs_Skill> TakeDamage(BattleUnit& unit, int damage, BattleObject* source,
                                               const BtlDamageInfo& record);
std::shared_ptr<BtlEventArgs_Skill> TakeHeal(BattleUnit& unit, int heal, BattleObject* healer,
                                             const BtlDamageInfo& record);

} // namespace VQX::Battle
