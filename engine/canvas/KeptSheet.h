#pragma once

#include "engine/graphics/DrawList.h"

#include <optional>

namespace Engine {

class RenderTexture;

// The one picture that every KeptDrawing is drawn into, each in a cell of its own, so that a list's rows are laid
// down as quads of one texture in one draw: with a picture of its own for each of its 28 rows, a frame of the card
// list took a software device longer in all than drawing their layers, its main thread waiting on its drawing
// threads, though it had far fewer pixels to blend.
//
// Cells are cut from shelves that run across the sheet, each shelf holding cells of one size, rounded up so that
// rows which differ by a pixel share one. The sheet is made with its first cell and goes with its last.
namespace KeptSheet {

// Its size, in pixels: a card list's rows and their neighbours fit twice over, and eight rows as wide as the screen.
inline constexpr int Width = 2048;
inline constexpr int Height = 1024;

// A free cell for a picture of that size, whose lower left corner is returned with that size; none where the sheet
// has no room left for it, or it is larger than the sheet.
std::optional<PixelRect> Take(int width, int height);
// Gives back a cell that Take returned.
void Give(const PixelRect& cell);
// The sheet, while it holds any cell.
const RenderTexture* Picture();
// How many cells are taken, for tests and benchmarks.
int CellCount();

} // namespace KeptSheet
} // namespace Engine
