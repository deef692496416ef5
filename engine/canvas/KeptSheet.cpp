#include "engine/canvas/KeptSheet.h"

#include "engine/assets/Asset.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Engine::KeptSheet {
namespace {

// Cell sides are rounded up to this, so that rows of a list placed a fraction of a pixel apart, whose pictures differ
// by a pixel in size, take cells of one size.
constexpr int CellStep = 8;

int RoundedUp(int side)
{
    return (side + CellStep - 1) / CellStep * CellStep;
}

struct Shelf {
    int y = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<bool> isTaken;

    int TakenCount() const { return static_cast<int>(std::ranges::count(isTaken, true)); }
};

struct Sheet {
    Asset<RenderTexture> picture;
    // From the bottom up, with no room between them.
    std::vector<Shelf> shelves;
    int taken = 0;

    int Top() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().cellHeight; }
};

PerRun<Sheet> sheet;

std::optional<PixelRect> TakeOnShelf(Shelf& shelf, int width, int height)
{
    const auto free = std::ranges::find(shelf.isTaken, false);
    if (free == shelf.isTaken.end())
        return std::nullopt;
    *free = true;
    const auto slot = static_cast<int>(free - shelf.isTaken.begin());
    return PixelRect{slot * shelf.cellWidth, shelf.y, width, height};
}

std::optional<PixelRect> TakeOnNewShelf(int width, int height)
{
    const int cellWidth = RoundedUp(width);
    const int cellHeight = RoundedUp(height);
    const int y = sheet->Top();
    if (y + cellHeight > Height)
        return std::nullopt;
    const auto cells = static_cast<std::size_t>(Width / cellWidth);
    sheet->shelves.push_back({.y = y, .cellWidth = cellWidth, .cellHeight = cellHeight, .isTaken = {}});
    sheet->shelves.back().isTaken.resize(cells, false);
    return TakeOnShelf(sheet->shelves.back(), width, height);
}

// An empty shelf low enough for the cells is cut anew into cells of their size: a screen's rows of one size may
// follow another's of a smaller one.
std::optional<PixelRect> TakeOnEmptyShelf(int width, int height)
{
    const int cellHeight = RoundedUp(height);
    for (Shelf& shelf : sheet->shelves) {
        if (shelf.TakenCount() == 0 && shelf.cellHeight >= cellHeight) {
            shelf.cellWidth = RoundedUp(width);
            shelf.isTaken.assign(static_cast<std::size_t>(Width / shelf.cellWidth), false);
            return TakeOnShelf(shelf, width, height);
        }
    }
    return std::nullopt;
}

// Shelves left empty at the top are given back to the room above, and the sheet's memory with the last of them.
void TrimEmptyShelves()
{
    while (!sheet->shelves.empty() && sheet->shelves.back().TakenCount() == 0)
        sheet->shelves.pop_back();
    if (sheet->shelves.empty())
        sheet->picture = nullptr;
}

} // namespace

std::optional<PixelRect> Take(int width, int height)
{
    if (width <= 0 || height <= 0 || width > Width || height > Height)
        return std::nullopt;
    const int cellWidth = RoundedUp(width);
    const int cellHeight = RoundedUp(height);
    std::optional<PixelRect> cell;
    for (Shelf& shelf : sheet->shelves) {
        if (shelf.cellWidth == cellWidth && shelf.cellHeight == cellHeight &&
            (cell = TakeOnShelf(shelf, width, height)))
            break;
    }
    if (!cell)
        cell = TakeOnNewShelf(width, height);
    if (!cell)
        cell = TakeOnEmptyShelf(width, height);
    if (!cell)
        return std::nullopt;
    if (!sheet->picture)
        sheet->picture = MakeAsset<RenderTexture>(Width, Height);
    ++sheet->taken;
    return cell;
}

void Give(const PixelRect& cell)
{
    if (!sheet.IfMade())
        return;
    const auto shelf = std::ranges::find(sheet->shelves, cell.y, &Shelf::y);
    if (shelf == sheet->shelves.end() || cell.x % shelf->cellWidth != 0 || RoundedUp(cell.width) != shelf->cellWidth)
        return;
    const auto slot = static_cast<std::size_t>(cell.x / shelf->cellWidth);
    if (slot >= shelf->isTaken.size() || !shelf->isTaken[slot])
        return;
    shelf->isTaken[slot] = false;
    --sheet->taken;
    TrimEmptyShelves();
}

const RenderTexture* Picture()
{
    const Sheet* made = sheet.IfMade();
    return made ? made->picture.Get() : nullptr;
}

int CellCount()
{
    const Sheet* made = sheet.IfMade();
    return made ? made->taken : 0;
}

} // namespace Engine::KeptSheet
