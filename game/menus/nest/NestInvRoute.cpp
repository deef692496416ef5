#include "game/menus/nest/NestInvRoute.h"

#include <algorithm>
#include <array>
#include <optional>

namespace VQX::NestInvRoute {
namespace {

constexpr int Closed = -1;
constexpr int Open = 0;
constexpr int PlayerLevel = 1;

// Up, right, down, left: the order decides between paths of one length.
constexpr std::array<Step, 4> NeighbourOffsets{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

class Flood {
public:
    Flood(const RouteGrid& grid, Step target, Step player)
        : grid(grid), cellNum(grid.width * grid.height), levels(std::max(cellNum, 0), Closed)
    {
        for (int index = 0; index < cellNum; ++index) {
            const Step cell = CellOf(index);
            if (cell == player)
                levels[index] = PlayerLevel;
            else if (cell == target)
                levels[index] = cellNum; // the target's mark: no wave reaches so far
            else
                levels[index] = grid.isProcessed && grid.isProcessed(index) ? Open : Closed;
        }
    }

    // The level at which a wave touched the target, or 0.
    int Spread()
    {
        for (int level = PlayerLevel; level < cellNum; ++level) {
            if (SpreadFrom(level))
                return level;
        }
        return 0;
    }

    // From the target back towards the player, the first neighbour of each lower level.
    std::vector<Step> WalkBack(Step target, int foundLevel) const
    {
        std::vector<Step> path{target};
        Step at = target;
        for (int level = foundLevel; level > PlayerLevel; --level) {
            if (const std::optional<Step> next = NeighbourAt(at, level)) {
                path.push_back(*next);
                at = *next;
            }
        }
        return path;
    }

private:
    Step CellOf(int index) const { return {index % grid.width, index / grid.width}; }
    bool Inside(Step cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < grid.width && cell.y < grid.height; }
    int IndexOf(Step cell) const { return cell.x + cell.y * grid.width; }

    // Marks the open neighbours of every cell at `level`; true as soon as one of them is the target.
    bool SpreadFrom(int level)
    {
        for (int index = 0; index < cellNum; ++index) {
            if (levels[index] != level)
                continue;
            for (const Step offset : NeighbourOffsets) {
                const Step next{CellOf(index).x + offset.x, CellOf(index).y + offset.y};
                if (!Inside(next))
                    continue;
                int& mark = levels[IndexOf(next)];
                if (mark == cellNum)
                    return true;
                if (mark == Open)
                    mark = level + 1;
            }
        }
        return false;
    }

    std::optional<Step> NeighbourAt(Step cell, int level) const
    {
        for (const Step offset : NeighbourOffsets) {
            const Step next{cell.x + offset.x, cell.y + offset.y};
            if (Inside(next) && levels[IndexOf(next)] == level)
                return next;
        }
        return std::nullopt;
    }

    const RouteGrid& grid;
    int cellNum;
    std::vector<int> levels;
};

} // namespace

Route GetAutoRoute(const RouteGrid& grid, Step target, Step player)
{
    if (grid.width <= 0 || grid.height <= 0)
        return {};
    Flood flood(grid, target, player);
    std::vector<Step> path = flood.WalkBack(target, flood.Spread());
    std::ranges::reverse(path);
    return {std::move(path)};
}

} // namespace VQX::NestInvRoute
