#pragma once

#include "engine/graphics/DrawList.h"

namespace Engine {

class Canvas;
struct CanvasNode;
class GameObject;
struct GraphicMesh;
class Graphic;
class KeptDrawing;
class PictureSignature;

// One walk down a canvas that adds its graphics to a draw list, under the groups and masks around each. What an
// object with a KeptDrawing draws goes into the list as one picture, where it can.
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

    // A walk down what one object keeps, which sums up in `content` all that it draws in its own terms, and draws
    // all of it, wherever it lies, into a list of its own.
    CanvasPainter(const Canvas& canvas, DrawList& list, const GameObject& keptRoot, PictureSignature& content)
        : canvas(canvas), list(list), keptRoot(&keptRoot), content(&content)
    {}

    void PaintTree(const GameObject& object, Scope scope);
    // Returns whether it drew the object's tree, as one picture or as nothing at all where none of it would be seen.
    bool PaintKept(const GameObject& object, KeptDrawing& kept, const Scope& scope);
    void PlaceKept(const KeptDrawing& kept, Vector2 origin, const Matrix4& localToClip, const Scope& scope);
    void AddToContent(const GameObject& object, const CanvasNode& node);
    void AddToContent(const GraphicMesh& mesh, const DrawState& state, Color32 tint);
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
    const GameObject* keptRoot = nullptr;
    PictureSignature* content = nullptr;
    // Whether a graphic of the kept tree draws beyond the clips around the tree.
    bool isUnmaskedWithin = false;
};

} // namespace Engine
