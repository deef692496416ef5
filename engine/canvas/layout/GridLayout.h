#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

// Puts its children into cells of one size, row by row. With a fixed number of rows it fills column by column.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return cell; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 newSpacing);
    // 0 takes as many columns as fit.
    void SetColumns(int count);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    void ListFields(Fields& fields) override;

private:
    // The columns and rows that this many members occupy.
    glm::ivec2 Shape(int memberCount);
    float Extent(Axis axis, int cells) const;

    Vector2 cell{100, 100};
    Vector2 spacing{};
    int columns = 0;
    int rows = 0;
};

} // namespace Engine
