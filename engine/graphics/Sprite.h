#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

// The edges of a nine-sliced picture, which keep their size when it is stretched. In canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// A texture as an image shows it: with a size on the canvas and, if it stretches, a border.
class Sprite : public Resource {
public:
    explicit Sprite(Asset<Texture> texture, SpriteBorder border = {}, float pixelsPerUnit = 1);

    static Asset<Sprite> Create(Asset<Texture> texture, SpriteBorder border = {}, float pixelsPerUnit = 1);

    const Asset<Texture>& GetTexture() const { return texture; }
    const SpriteBorder& Border() const { return border; }
    // In canvas units.
    Vector2 Size() const { return size; }
    // The part of the texture that it shows, which is all of it.
    Rect UvRect() const { return {0, 0, 1, 1}; }

private:
    Asset<Texture> texture;
    SpriteBorder border;
    Vector2 size;
};

} // namespace Engine
