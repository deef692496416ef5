#pragma once

#include <cstdint>

// What other families of calls ask of the expeditions.
namespace VQX::Testing {

class Player;

// Whether the card has a place in one of the player's expedition teams, away or at home. The game offers such a card
// neither for sale nor as a material, and the server takes it for neither: its team's report would find it gone.
bool IsInExpeditionTeam(const Player& player, std::int64_t userSupportCharaId);

} // namespace VQX::Testing
