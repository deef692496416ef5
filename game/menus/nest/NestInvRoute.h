#pragma once

#include <functional>
#include <vector>

namespace VQX::NestInvRoute {

// A grid cell: column x, row y.
struct Step {
    int x = 0;
    int y = 0;

    bool operator==(const Step&) const = default;
};

// The cells to walk, from the one next to the player to the chosen one.
struct Route {
    std::vector<Step> stepList;

    int StepNum() const { return static_cast<int>(stepList.size()); }
};

// The grid a walk may cross: a cell is open once it has been processed.
struct RouteGrid {
    int width = 0;
    int height = 0;
    std::function<bool(int index)> isProcessed; // index = column + row * width
};

// A breadth-first flood from the player over processed cells. Where several paths are shortest, it prefers the
// neighbours up, right, down, left. When the flood misses the target the route holds the target alone: the walk then
// tries that one step, as the map has always done.
Route GetAutoRoute(const RouteGrid& grid, Step target, Step player);

} // namespace VQX::NestInvRoute
