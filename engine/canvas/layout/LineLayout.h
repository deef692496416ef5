#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

// Lines its children up along one axis. They keep their own sizes unless the group is told to control them.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float newSpacing);
    // Whether the children get the sizes they ask for (see LayoutSource).
    void SetControl(bool width, bool height);
    // Whether every child takes a share of the spare room.
    void SetExpand(bool width, bool height);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    void ListFields(Fields& fields) override;

protected:
    explicit LineLayout(Axis lineAxis) : lineAxis(lineAxis) {}

private:
    bool Controls(Axis axis) const { return axis == AxisX ? controlWidth : controlHeight; }
    bool Expands(Axis axis) const { return axis == AxisX ? expandWidth : expandHeight; }
    std::vector<LayoutSize> Wishes(const std::vector<RectTransform*>& members, Axis axis) const;
    LayoutSize Combine(const std::vector<LayoutSize>& wishes, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis lineAxis;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

// A row, from left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(AxisX) {}
};

// A column, from top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(AxisY) {}
};

} // namespace Engine
