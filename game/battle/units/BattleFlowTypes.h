#pragma once

namespace VQX::Battle {

// What kind of act a battle object performs. The system sequences are `Enter` to `Pullout`.
enum class EBattleActionType { Action, NoGauge, NoTarget, Enter, Win, Lose, Pullout, Chain };

// What the performance of an order produced.
enum class BtlEvt { None, Action, EndWave, Reinforce };

} // namespace VQX::Battle
