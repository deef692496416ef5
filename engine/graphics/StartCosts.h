#pragma once

#include "engine/graphics/DrawnAreas.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// Where the screen's views may be drawn from by themselves: the view, and the first of its pieces drawn (its count of
// pieces for none of them), where no stencil mask is open.
struct StillStart {
    std::size_t view = 0;
    std::size_t piece = 0;

    bool operator==(const StillStart&) const = default;
    auto operator<=>(const StillStart&) const = default;
};

// What a piece costs a software device where it is drawn: about half of its box, as a triangle covers.
std::int64_t PixelsDrawn(const FlatPiece& piece, std::span<const PixelRect> within);

// What drawing a frame's redrawn areas costs from each start on, over a picture kept of all that the views draw
// before it, in one currency: the pixels that the device blends or clears. A later start draws less within the
// areas, but the picture must be drawn anew each frame wherever a piece before the start differs from the last
// frame's, with every layer beneath the start there; and a start that has no picture yet costs one of the whole
// screen. Home's petals fall over the whole of its card and its ground, so a start past them would draw those again
// under every petal; a list's twinkles are few and small, so a start past its panel and its ground copies those in
// the whole of the areas for a few small areas drawn anew.
//
// The pieces are added in the order drawn, and each start is weighed where it comes between them. The picture's
// cover is counted on a grid of the given step from the screen's corner, as the changed areas lie.
class StartCosts {
public:
    // `drawnWithin`: what each of this frame's pieces, in the order drawn, draws within the redrawn areas.
    StartCosts(std::span<const PixelRect> redrawn, const PixelRect& screen, int step,
               std::vector<std::int64_t> drawnWithin);

    // A piece that this frame draws.
    void AddDrawn(const FlatPiece& piece);
    // A piece that this frame or the last draws and the other lacks, or draws in another order.
    void AddChanged(const PixelRect& area);
    // Weighs the start that comes after the pieces added so far.
    void Weigh(const StillStart& start);
    // Whether a start after those weighed may save more than the best of them: what changes before it only grows.
    bool MaySaveMore() const;

    struct Weighed {
        StillStart start;
        // What the pieces before it draw within the redrawn areas, and over the whole screen.
        std::int64_t drawnBefore = 0;
        std::int64_t drawnWholeBefore = 0;
        // What bringing a picture of all before it up to date costs, on the grid.
        std::int64_t update = 0;
        // How many of the changed areas lie before it.
        std::size_t changes = 0;
    };

    // The still start, weighed first.
    const Weighed& First() const { return weighed.front(); }
    // The start among those weighed; none where it was not.
    const Weighed* Find(const StillStart& start) const;
    // What a picture kept at the start saves each frame against drawing with none, on the grid.
    static std::int64_t SavingOf(const Weighed& weighed) { return weighed.drawnBefore - weighed.update; }
    // Whether a start that saves so much saves nearly as much as the best.
    static bool IsNearlyAsGood(std::int64_t saving, std::int64_t bestSaving)
    {
        return saving * NearlyAsMuch.second >= bestSaving * NearlyAsMuch.first;
    }
    // What the first so many pieces of the frame draw within the redrawn areas and over the whole screen; none where
    // fewer were added.
    struct Drawn {
        std::int64_t within = 0;
        std::int64_t whole = 0;
    };
    std::optional<Drawn> DrawnBefore(std::size_t count) const;
    // What drawing all of the redrawn areas costs, with no picture beneath.
    std::int64_t AllDrawn() const { return drawn; }
    // What drawing from the start on costs, where bringing its picture up to date costs `update`.
    std::int64_t CostFrom(const Weighed& weighed, std::int64_t update) const
    {
        return update + drawn - weighed.drawnBefore;
    }
    // What keeping a picture of all before a start costs, where the pieces before it draw so much over the whole
    // screen: the whole screen cleared and drawn up to it.
    std::int64_t KeepingCost(std::int64_t drawnWholeBefore) const { return screenPixels + drawnWholeBefore; }
    // The first start weighed that saves nearly as much as the best of them, the one whose picture is kept if that
    // is one of them: what stands still past a list's ground in one frame (a row drawn as layers between two moves)
    // moves in the next, and a start that moves keeps its picture anew. The first start weighed where none saves.
    const Weighed& Best(const StillStart& kept) const;
    // The changed areas that lie before the start, out to the grid.
    std::span<const PixelRect> ChangedBefore(const Weighed& weighed) const
    {
        return std::span(changed).first(weighed.changes);
    }

private:
    static constexpr std::pair<std::int64_t, std::int64_t> NearlyAsMuch{3, 4};

    // The cells of the grid that an area meets, as columns and rows from the first up to the last.
    struct Span {
        PixelRect within;
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
    };
    Span SpanOf(const PixelRect& area) const;
    void AddLayer(const PixelRect& area);
    int CoveredOf(int index, int start, int length, int screenStart) const;
    std::size_t CellOf(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }

    std::span<const PixelRect> redrawn;
    PixelRect screen;
    int step = 0;
    int columns = 0;
    std::int64_t screenPixels = 0;
    // For each cell of the grid, the pixels that the pieces added so far draw there, and whether the picture is drawn
    // anew there.
    std::vector<std::int64_t> layers;
    std::vector<bool> isChanged;
    std::vector<PixelRect> changed;
    std::vector<std::int64_t> drawnWithin;
    // What the pieces added draw, before each of them and after the last.
    std::vector<Drawn> before;
    std::int64_t drawn = 0;
    std::int64_t drawnBefore = 0;
    std::int64_t drawnWhole = 0;
    std::int64_t update = 0;
    std::int64_t bestSaving = 0;
    std::vector<Weighed> weighed;
};

} // namespace Engine
