#pragma once

#include "engine/canvas/text/Typeface.h"
#include "engine/graphics/Texture.h"

namespace Engine {

// A texture that glyph images are packed into, in shelves of similar height.
class GlyphAtlas : public Texture {
public:
    // The clear rim around each image, which lets its edge fade out between pixels.
    static constexpr int Margin = 1;

    GlyphAtlas();

    // The texture coordinates of the image with its margin; nothing if there is no room left.
    std::optional<Rect> Add(const GlyphImage& image);
    // Drops every image, and grows if it still can.
    void Reset();

    bool IsPixelAligned() const override { return true; }
    Gl::Surface& DeviceSurface() const override;

private:
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    std::vector<Shelf> shelves;
    std::vector<std::uint8_t> coverage; // Bottom row first.
    // The rows that the device has not been given yet.
    mutable int firstStaleRow = 0;
    mutable int staleRowsEnd = 0;
};

} // namespace Engine
