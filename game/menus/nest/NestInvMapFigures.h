#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace VQX {
class NestInvMapData;
class NestInvMapPanelData;
} // namespace VQX

// The numbers the nest map draws, apart from the objects that draw them.
namespace VQX::NestInvMapFigures {

using Engine::Vector2;

// The two digit pictures of a counter, which stops at 99.
struct CounterDigits {
    int tens = 0;
    int ones = 0;
};
CounterDigits DigitsOf(int count);

// The keys still to find; none once the player holds as many as the boss needs, or more.
int MissingKeyNum(const NestInvMapData& map);
// A unit's gauge never reads above its maximum.
int ShownGaugeValue(int now, int max);

// "Map_02_01" for column 2, row 1.
std::string PanelObjectName(int column, int row);
// A panel's tap button carries its place as "02:01"; a part that does not parse reads 0.
std::string PanelLabel(int column, int row);
struct PanelPlace {
    int column = 0;
    int row = 0;
};
PanelPlace PanelPlaceOf(std::string_view label);

// The checkerboard: picture 1 where exactly one of column and row is odd.
int PanelFacePicture(int column, int row);
// The star picture for a star count; a panel without stars shows none.
std::optional<int> StarPicture(int starNum);

// An unseen panel looks `Normal`, or `Search` when the player stands next to it; a processed one `Empty`.
enum class EUIPanelState { Empty = 0, Normal = 1, Search = 2 };
struct PanelLook {
    EUIPanelState state = EUIPanelState::Normal;
    bool treasure = false; // also for a key
    bool recover = false;
    bool boss = false;
    bool bossLocked = false;
    std::optional<int> starPicture;
};
// What a panel shows when the map is built.
PanelLook PanelLookOf(const NestInvMapPanelData& panel, bool isAdjacentPlayer, bool isBossLocked);
// What an unseen panel changes to after a move; a panel seen or processed keeps its look.
std::optional<EUIPanelState> RefreshedPanelState(const NestInvMapData& map, int index);
// Whether a panel takes a touch while the player chooses: never the player's own; a step next to the player (the boss
// only with its keys), a processed panel, or one beside a processed panel (again not a locked boss).
bool AcceptsTouch(const NestInvMapData& map, int index);

// Where a panel sits, as an anchored position: the grid centred on the template's place, row 0 at the top.
Vector2 PanelPosition(int column, int row, int width, int height, Vector2 panelSize, Vector2 templatePosition);

} // namespace VQX::NestInvMapFigures
