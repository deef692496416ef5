#pragma once

#include "engine/graphics/DrawList.h"

#include <vector>

namespace Engine {

// Rectangles of the list's view that share no pixel and together cover all that its triangles and meshes may cover,
// each grown by `margin` pixels, out to a grid of a few pixels, and kept within the view. A mesh counts by the box
// around it in the world, or by its cover boxes where it has them (a skinned mesh's, one for each bone), a ground
// shadow by those boxes laid flat; one that reaches behind the eye covers the whole view. Boxes apart stay apart
// although they overlap others: three figures in a row, each with her sword and shadow, cover their own rectangles, not
// the one around all three.
std::vector<PixelRect> DrawnAreas(const DrawList& list, int margin);

// Rectangles of the list's view that share no pixel and together cover all that its flat triangles may cover, each
// triangle by its box within its clip, out to a grid of `step` pixels: the few places that a picture of them holds
// anything.
std::vector<PixelRect> FlatCover(const DrawList& list, int step);

// The rectangle grown, to the right and up where the view leaves room and else to the left and down, to a size that
// is a multiple of `step` or the view's own, so that pictures of its size can be lent again in later frames.
PixelRect RoundedWithin(const PixelRect& rect, const PixelRect& view, int step);

} // namespace Engine
