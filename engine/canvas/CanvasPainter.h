#pragma once

#include "engine/graphics/DrawList.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// One walk down a canvas that adds its graphics to a draw list, under the groups and masks around each.
class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, DrawList& list) : canvas(canvas), list(list) {}

    void Paint();

private:
    // What an object inherits from those above it.
    struct Scope {
        float alpha = 1;
        std::optional<PixelRect> clip;
        std::uint8_t maskDepth = 0;
    };

    void PaintTree(const GameObject& object, Scope scope);
    void PaintChildren(const GameObject& object, const Scope& scope);
    void PaintMasked(const GameObject& object, Graphic& shape, const Scope& scope);
    void PaintGraphic(const GameObject& object, Graphic& graphic, const Scope& scope, MaskRole role);

    PixelRect ClipOf(const GameObject& object) const;
    Vector2 ToPixels(const Matrix4& localToClip, Vector2 point) const;
    Rect PixelBounds(const Matrix4& localToClip, const Rect& rect) const;
    float PixelsPerUnit(const Matrix4& localToClip) const;
    void AlignToPixels(Matrix4& localToClip, Vector2 anchor) const;

    const Canvas& canvas;
    DrawList& list;
};

} // namespace Engine
