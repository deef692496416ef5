#pragma once

namespace Engine {

class RectTransform;
class Transform;

// Also the index of the matching coordinate of a vector.
enum Axis : int { AxisX, AxisY };

// What a rectangle asks for along one axis. A negative value states no wish.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    // Its share of the room that is left once everyone has the preferred size.
    float flexible = -1;
};

// A component that has a say in how large its rectangle should be. It calls Layout::MarkDirty when its answer changes.
class LayoutSource {
public:
    // Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
    virtual LayoutSize Measure(Axis axis) = 0;
    // Among the sources of one object the highest priority wins, then the largest wish.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// A component that places its children, or sizes its own rectangle, in the layout pass.
class LayoutController {
public:
    virtual void Arrange(Axis axis) = 0;
    virtual bool ArrangesChildren() const { return true; }

protected:
    ~LayoutController() = default;
};

// The layout pass runs after the late hooks, and only over what was marked.
namespace Layout {

// Asks for a new layout of whatever depends on this object's size. Cheap where nothing does.
void MarkDirty(Transform& transform);

// The combined wish of the object's enabled sources; never negative.
LayoutSize Measure(RectTransform& rect, Axis axis);

// Runs the pass now, for code that must read the sizes it leads to.
void Flush();

// How many trees have been laid out in this run.
int RebuildCount();

} // namespace Layout
} // namespace Engine
