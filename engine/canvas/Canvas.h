#pragma once

#include "engine/graphics/Drawable.h"

namespace Engine {

class Graphic;
struct ScaleRule;

enum class RenderMode {
    // Over the pictures of all cameras; one world unit is one pixel.
    ScreenSpaceOverlay,
    // On a plane that fills its camera's view, and for that camera alone. With no camera it is an overlay.
    ScreenSpaceCamera,
    // Wherever its object is, for every camera that sees its layer.
    WorldSpace,
};
EnumNames NamesOf(RenderMode);

// Draws the graphics on and below its object, parents before children. A canvas inside another takes the mode and the
// camera of the outermost, and keeps its place among the other graphics unless it overrides the sorting.
class Canvas : public Drawable {
public:
    // The nearest canvas on or above an active object.
    static Canvas* Around(const GameObject& object);

    void ListFields(Fields& fields) override;

    RenderMode GetRenderMode() const { return Root().mode; }
    void SetRenderMode(RenderMode newMode);
    Ref<Camera> WorldCamera() const { return Root().camera; }
    void SetWorldCamera(Ref<Camera> newCamera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance);
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides) { overrideSorting = overrides; }

    const Canvas& Root() const;
    bool IsRoot() const { return Outer() == nullptr; }
    // The canvas whose place in the drawing order this one shares: itself, or one around it.
    const Canvas& SortingCanvas() const;
    // Whether it and all canvases around it are enabled.
    bool IsShown() const;
    // The camera through which screen points reach it; none for an overlay.
    Ref<Camera> EventCamera() const;
    // Pixels to a canvas unit.
    float ScaleFactor() const;

    // The enabled graphics that it draws, back to front: those of inner canvases too, unless they override the sorting.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Whether its graphics cover those of the other. False for two that share their place in the order.
    bool IsDrawnOver(const Canvas& other) const;

    bool IsSeenBy(const Camera* viewer) const override;
    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static void FitAll();

    Canvas* Outer() const;
    Vector2 ViewSize() const;
    // The rule of this canvas's scaler, or the default one.
    ScaleRule Rule() const;
    // Gives the outermost canvas the size and place of its view.
    void Fit();

    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera;
    float planeDistance = 100;
    bool overrideSorting = false;
};

} // namespace Engine
