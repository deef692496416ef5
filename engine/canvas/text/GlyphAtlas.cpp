/*
 * Packs glyph images into horizontal shelves in a copy of the texture kept in memory, and sends
 * the device only the band of rows changed since the last upload. Adding an image widens that
 * band; asking for the device surface uploads it and empties it again.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/graphics/gl/Surface.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int InitialSide = 1024;
constexpr int MaxSide = 4096;
constexpr int ShelfHeightStep = 4;

} // namespace

GlyphAtlas::GlyphAtlas() : Texture(InitialSide, InitialSide), coverage(InitialSide * InitialSide) {}

std::optional<Rect> GlyphAtlas::Add(const GlyphImage& image)
{
    const int paddedWidth = image.width + 2 * Margin;
    const int paddedHeight = image.height + 2 * Margin;
    Shelf* shelf = FindShelf(paddedWidth, paddedHeight);
    if (!shelf)
        return std::nullopt;

    const int left = shelf->used;
    shelf->used += paddedWidth;
    // Images come top row first while the atlas is stored bottom row first, so rows are written
    // downwards from here.
    const int topRow = shelf->bottom + Margin + image.height - 1;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.coverage[y * image.width], image.width, &coverage[(topRow - y) * width + left + Margin]);
    firstStaleRow = std::min(firstStaleRow, shelf->bottom);
    staleRowsEnd = std::max(staleRowsEnd, shelf->bottom + shelf->height);

    const auto side = static_cast<float>(width);
    return Rect{left / side, shelf->bottom / side, paddedWidth / side, paddedHeight / side};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int imageWidth, int imageHeight)
{
    // Heights are rounded up to a multiple of the step, so 13 becomes 16 and images of 13 to 16
    // share shelves. Only an exact match of the rounded height is accepted.
    const int shelfHeight = (imageHeight + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + imageWidth <= width)
            return &shelf;
    }
    const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    if (bottom + shelfHeight > height || imageWidth > width)
        return nullptr;
    // The pointer holds only until another shelf is added, which may move the list.
    return &shelves.emplace_back(Shelf{.bottom = bottom, .height = shelfHeight});
}

void GlyphAtlas::Reset()
{
    // At the largest side the atlas is merely emptied.
    width = std::min(width * 2, MaxSide);
    height = width;
    shelves.clear();
    coverage.assign(static_cast<std::size_t>(width) * height, 0);
    // Dropping the surface makes the next request create one of the new size and upload every row.
    surface.reset();
}

Gl::Surface& GlyphAtlas::DeviceSurface() const
{
    if (!surface) {
        surface = std::make_unique<Gl::Surface>(width, height, Gl::Surface::Format::Coverage);
        firstStaleRow = 0;
        staleRowsEnd = height;
    }
    if (firstStaleRow < staleRowsEnd)
        surface->WriteCoverageRows(firstStaleRow, staleRowsEnd - firstStaleRow, &coverage[firstStaleRow * width]);
    // An empty band, written so that the next minimum and maximum take over the first added rows.
    firstStaleRow = height;
    staleRowsEnd = 0;
    return *surface;
}

} // namespace Engine
