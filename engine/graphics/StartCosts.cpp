/*
 * Keeps running totals over a frame's pieces, so that every candidate start is priced in a single
 * pass. AddDrawn, AddChanged and Weigh share those totals and the grid's two arrays, and must be
 * called in drawing order, since Weigh records whatever the totals hold at that moment.
 * DrawnBefore, Find and Best read the records afterwards.
 */
#include "engine/graphics/StartCosts.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// The pixels that both rectangles hold: as PixelRect::Intersection, here where it is called for every piece and area.
PixelRect Overlap(const PixelRect& first, const PixelRect& second)
{
    const int left = std::max(first.x, second.x);
    const int bottom = std::max(first.y, second.y);
    const int right = std::min(first.x + first.width, second.x + second.width);
    const int top = std::min(first.y + first.height, second.y + second.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

// A triangle covers about half of its box; a quad's two triangles, the whole of it.
constexpr std::int64_t BoxesOfATriangle = 2;

} // namespace

std::int64_t PixelsDrawn(const FlatPiece& piece, std::span<const PixelRect> within)
{
    std::int64_t pixels = 0;
    for (const PixelRect& area : within)
        pixels += Overlap(piece.area, area).Pixels();
    // Halving the sum, not each share, rounds once: overlaps of 3 and 5 pixels give 4, where
    // halves taken singly would give 1 + 2.
    return pixels / BoxesOfATriangle;
}

// The redrawn areas are only viewed, so they must outlive the calls to AddDrawn. The total is
// summed from the member, as the parameter has been moved from by then. The step must be positive.
StartCosts::StartCosts(std::span<const PixelRect> redrawn, const PixelRect& screen, int step,
                       std::vector<std::int64_t> drawnWithin)
    : redrawn(redrawn), screen(screen), step(step), columns((screen.width + step - 1) / step),
      screenPixels(screen.Pixels()), drawnWithin(std::move(drawnWithin)),
      drawn(std::accumulate(this->drawnWithin.begin(), this->drawnWithin.end(), std::int64_t{0}))
{
    // The entry for no pieces: from here on, `before` holds one more entry than pieces added, so
    // its last index is the next piece's.
    before.push_back({});
    const int rows = (screen.height + step - 1) / step;
    layers.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(std::max(rows, 0)), 0);
    isChanged.assign(layers.size(), false);
}

// The far ends are exclusive. With a step of 8 and the screen at 0, a run from 5 of length 10 ends
// on pixel 14, so it meets columns 0 and 1: left 0, right 2.
StartCosts::Span StartCosts::SpanOf(const PixelRect& area) const
{
    const PixelRect within = Overlap(area, screen);
    if (within.IsEmpty())
        return {};
    return {.within = within,
            .left = (within.x - screen.x) / step,
            .right = (within.x + within.width - 1 - screen.x) / step + 1,
            .bottom = (within.y - screen.y) / step,
            .top = (within.y + within.height - 1 - screen.y) / step + 1};
}

// How many pixels of the cell at `index` along an axis the run from `start` of `length` covers.
int StartCosts::CoveredOf(int index, int start, int length, int screenStart) const
{
    // Holds only for a cell that the run meets, as SpanOf's do; elsewhere the difference may be
    // negative. The run from 5 of length 10 covers 3 pixels of cell 0 and 7 of cell 1.
    const int cellStart = screenStart + index * step;
    return std::min(cellStart + step, start + length) - std::max(cellStart, start);
}

void StartCosts::AddDrawn(const FlatPiece& piece)
{
    // A piece lies within its view, and that within the screen.
    drawnBefore += drawnWithin.at(before.size() - 1);
    drawnWhole += piece.area.Pixels() / BoxesOfATriangle;
    before.push_back({.within = drawnBefore, .whole = drawnWhole});
    // What changes lies within the redrawn areas, so the layers count there alone.
    for (const PixelRect& area : redrawn)
        AddLayer(Overlap(piece.area, area));
}

// A layer over a cell already changed is charged to the update at once; over any other it waits in
// `layers`, for AddChanged to charge if the cell changes later.
void StartCosts::AddLayer(const PixelRect& area)
{
    const Span span = SpanOf(area);
    for (int row = span.bottom; row < span.top; ++row) {
        const std::int64_t height = CoveredOf(row, span.within.y, span.within.height, screen.y);
        const std::size_t first = CellOf(row, 0);
        for (int column = span.left; column < span.right; ++column) {
            const std::int64_t pixels = height * CoveredOf(column, span.within.x, span.within.width, screen.x);
            const std::size_t cell = first + static_cast<std::size_t>(column);
            layers[cell] += pixels;
            if (isChanged[cell])
                update += pixels / BoxesOfATriangle;
        }
    }
}

void StartCosts::AddChanged(const PixelRect& area)
{
    const Span span = SpanOf(area);
    // Without this, an area off the screen would still add an empty rectangle to the changed list.
    if (span.within.IsEmpty())
        return;
    for (int row = span.bottom; row < span.top; ++row) {
        const std::int64_t height = CoveredOf(row, screen.y + row * step, step, screen.y);
        for (int column = span.left; column < span.right; ++column) {
            const std::size_t cell = CellOf(row, column);
            // The picture is cleared there and drawn again with every layer beneath the start.
            if (!isChanged[cell]) {
                // Marked so that a cell is cleared and charged only once. With a step of 8 and 100
                // pixels of layers, it adds 64 + 50.
                isChanged[cell] = true;
                update += height * CoveredOf(column, screen.x + column * step, step, screen.x) +
                          layers[cell] / BoxesOfATriangle;
            }
        }
    }
    const int right = std::min(screen.x + span.right * step, screen.x + screen.width);
    const int top = std::min(screen.y + span.top * step, screen.y + screen.height);
    const PixelRect onGrid{screen.x + span.left * step, screen.y + span.bottom * step,
                           right - (screen.x + span.left * step), top - (screen.y + span.bottom * step)};
    // On the grid, a quad's two triangles, or a text's glyphs side by side, mostly give the rectangle of the one
    // before.
    if (changed.empty() || changed.back() != onGrid)
        changed.push_back(onGrid);
}

bool StartCosts::MaySaveMore() const
{
    // No later start can have more drawn before it than the whole frame, nor a smaller update, so
    // this difference bounds what any of them saves.
    return drawn - update > bestSaving;
}

void StartCosts::Weigh(const StillStart& start)
{
    bestSaving = std::max(bestSaving, drawnBefore - update);
    weighed.push_back({.start = start,
                       .drawnBefore = drawnBefore,
                       .drawnWholeBefore = drawnWhole,
                       .update = update,
                       .changes = changed.size()});
}

std::optional<StartCosts::Drawn> StartCosts::DrawnBefore(std::size_t count) const
{
    return count < before.size() ? std::optional(before[count]) : std::nullopt;
}

const StartCosts::Weighed* StartCosts::Find(const StillStart& start) const
{
    // The pointer leads into `weighed`, so a later Weigh may invalidate it.
    const auto found = std::ranges::find(weighed, start, &Weighed::start);
    return found == weighed.end() ? nullptr : &*found;
}

const StartCosts::Weighed& StartCosts::Best(const StillStart& kept) const
{
    const auto savingOf = &StartCosts::SavingOf;
    const std::int64_t firstSaving = savingOf(weighed.front());
    const std::int64_t bestSaving = savingOf(*std::ranges::max_element(weighed, {}, savingOf));
    const auto isNearlyAsGood = [&](const Weighed& start) {
        // Gains are measured from the first start's saving. With savings of 100, 170, 180 and 200,
        // the bar is three quarters of 100: 170 gains 70 and fails, 180 gains 80 and passes.
        return (savingOf(start) - firstSaving) * NearlyAsMuch.second >= (bestSaving - firstSaving) * NearlyAsMuch.first;
    };
    if (bestSaving <= firstSaving)
        return weighed.front();
    const auto keptOne = std::ranges::find(weighed, kept, &Weighed::start);
    if (keptOne != weighed.end() && isNearlyAsGood(*keptOne))
        return *keptOne;
    // Always finds one, as the best start passes its own test.
    return *std::ranges::find_if(weighed, isNearlyAsGood);
}

} // namespace Engine
