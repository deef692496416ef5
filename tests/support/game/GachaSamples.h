#pragma once

#include "game/data/records/gacha/UserGachaSack.h"

#include <string>

// Gacha banners as a reply would have filled them, for the screens that no reply fills any more. Each group is named
// by what it shows; the sample player holds ten of the plain ticket and 250 festival lanterns.
namespace VQX::Testing::GachaSamples {

// Five premium gachas: one spent, then a single, an eleven, a daily single for paid currency, and one more.
inline constexpr const char* Normal = "GRP_NORMAL";
// Two ticket gachas and one for more game money than anyone has.
inline constexpr const char* Ticket = "GRP_TICKET";
inline constexpr const char* StepUp = "GRP_STEPUP";
// Box 43, paid in festival lanterns: 1 draw for 80 up to 4, and 2 for 300 up to 6. Two prizes are gone.
inline constexpr const char* Box = "GRP_BOX";
// Box 150 of an event that has ended.
inline constexpr const char* EventBox = "GRP_EVENT_BOX";
// Sheet 2 of a panel gacha: nine cells, three of them still open.
inline constexpr const char* Panel = "GRP_PANEL";

// All six, in the order above.
UserGachaSack Sack();
// A sack of one panel group whose sheet has `cells` cells.
UserGachaSack PanelSack(int cells);

std::shared_ptr<UserRewardData> Reward(GameDefine::EPresentType type, const std::string& content, int num);

} // namespace VQX::Testing::GachaSamples
