#pragma once

namespace Engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class KeptDrawing;
class Mask;
class RectMask;

// The components of one object that a canvas looks at. They enter themselves here while they are enabled (a canvas: for
// as long as it exists), so that a frame's walk over thousands of objects need not search each one's components.
struct CanvasNode {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
    KeptDrawing* kept = nullptr;

    bool operator==(const CanvasNode&) const = default;

    // Whether the object, met on a walk down from `drawing`, begins a canvas that is hidden or is drawn on its own.
    bool IsOutside(const Canvas& drawing) const;

    static CanvasNode Of(const GameObject& object);

    template <class T>
    static void Enter(T* CanvasNode::* slot, T& component)
    {
        CanvasNode node = Of(*component.GetGameObject());
        node.*slot = &component;
        Store(*component.GetGameObject(), node);
    }

    template <class T>
    static void Leave(T* CanvasNode::* slot, T& component)
    {
        CanvasNode node = Of(*component.GetGameObject());
        if (node.*slot == &component)
            node.*slot = nullptr;
        Store(*component.GetGameObject(), node);
    }

private:
    static void Store(const GameObject& object, const CanvasNode& node);
};

} // namespace Engine
