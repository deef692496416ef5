#pragma once

namespace VQX::Battle {

// The three sizes of a damage number: large where the hit's attribute wins, small where it loses. The notices choose
// it and the HUD's damage pop-up draws it, so it lies below both.
enum class EDamageSz { S, M, L, Count };

} // namespace VQX::Battle
