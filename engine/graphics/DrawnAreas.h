#pragma once

#include "engine/graphics/DrawList.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class PictureSignature;

// The pixels of the view that the points, in clip space, lie over, out to whole pixels and within the view; all of
// the view where one of them lies behind the eye or is no number; none for no points.
std::optional<PixelRect> PixelsUnder(std::span<const DrawList::ClipVertex> points, const PixelRect& view);

// Rectangles of the list's view that share no pixel and together cover all that its triangles and meshes may cover,
// each grown by `margin` pixels, out to a grid of a few pixels, and kept within the view. A mesh counts by the box
// around it in the world, or by its cover boxes where it has them (a skinned mesh's, one for each bone), a ground
// shadow by those boxes laid flat; one that reaches behind the eye covers the whole view. Boxes apart stay apart
// although they overlap others: three figures in a row, each with her sword and shadow, cover their own rectangles, not
// the one around all three.
//
// Before the list is drawn its meshes' cover boxes are not known yet: `AroundEach` counts each mesh by its one box in
// the world alone, which its bones' boxes lie within, and leaves the cover boxes to be made once it is drawn.
enum class MeshBoxes : std::uint8_t { AsDrawn, AroundEach };
std::vector<PixelRect> DrawnAreas(const DrawList& list, int margin, MeshBoxes boxes = MeshBoxes::AsDrawn);

// Rectangles of the list's view that share no pixel and together cover all that its flat triangles may cover, each
// triangle by its box within its clip, out to a grid of `step` pixels: the few places that a picture of them holds
// anything.
std::vector<PixelRect> FlatCover(const DrawList& list, int step);

// All that triangles' pixels take from the state that they are drawn in.
void AddStateTo(PictureSignature& signature, const DrawState& state);

// One flat triangle of a list as drawn: a signature of all that its pixels depend on (its corners, its batch's state
// and how the device draws that batch), and the pixels that it may touch within its clip.
struct FlatPiece {
    std::uint64_t signature = 0;
    PixelRect area;
    // Its first corner in the list's vertices.
    int vertex = 0;
    // Whether no stencil mask is open where it is drawn, nor does it open or close one, and no material has marked
    // the stencil before it: the list may be drawn from it on by itself. A mask's shape is drawn by all of its
    // triangles, and what the mask holds shows only where one of them was drawn, so the list is never drawn from one
    // of them on.
    bool isOutsideMasks = true;
};

// The list's flat triangles that touch its view, in the order in which they are drawn; none for a list whose
// pixels its triangles alone do not tell: one with meshes, or with a shader that reads what lies behind it or places
// the corners itself.
std::optional<std::vector<FlatPiece>> FlatPieces(const DrawList& list);

// Where two drawings of a view may differ, by their pieces: the pixels of the pieces of each that the other lacks, or
// draws in another order, as rectangles on a grid of `step` pixels within the view. Elsewhere both draw the same
// pieces in the same order, so that their pixels are the same.
std::vector<PixelRect> ChangedAreas(std::span<const FlatPiece> before, std::span<const FlatPiece> now,
                                    const PixelRect& view, int step);

// For each piece of `now`, the piece of `before` that it is taken to be, in an order that both keep, as ChangedAreas
// shares them out; none for a piece that `before` lacks.
std::vector<std::optional<std::size_t>> PartnersInOrder(std::span<const FlatPiece> before,
                                                        std::span<const FlatPiece> now);

// Rectangles that share no pixel and hold all of the given ones, at most `most` of them: those whose joining adds
// the fewest pixels are joined first, and any two whose joining adds fewer than a rectangle is worth.
std::vector<PixelRect> JoinedCover(std::vector<PixelRect> rects, std::size_t most, std::int64_t pixelsWorthARect = 0);

// The rectangle grown, to the right and up where the view leaves room and else to the left and down, to a size that
// is a multiple of `step` or the view's own, so that pictures of its size can be lent again in later frames.
PixelRect RoundedWithin(const PixelRect& rect, const PixelRect& view, int step);

} // namespace Engine
