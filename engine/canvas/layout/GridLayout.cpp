/*
 * Lays out members in equal cells. Shape turns the member count into columns and rows, and Extent
 * turns a number of cells into a length; Measure and Arrange both build on them. With neither
 * count fixed, the shape follows the current width, so the width must be settled before the height
 * is measured.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(GridLayout, "GridLayout");

namespace {

// Keeps rounding from costing a column that fits exactly.
constexpr float FitTolerance = 0.01f;

// Seven members at three per line give (7 + 2) / 3 = 3 lines. perLine must be at least 1.
int DivideRoundingUp(int count, int perLine)
{
    return (count + perLine - 1) / perLine;
}

} // namespace

void GridLayout::SetCellSize(Vector2 size)
{
    cell = size;
    MarkDirty();
}

void GridLayout::SetSpacing(Vector2 newSpacing)
{
    spacing = newSpacing;
    MarkDirty();
}

void GridLayout::SetColumns(int count)
{
    columns = count;
    // Shape looks at rows first, so a leftover row count would override the columns.
    rows = 0;
    MarkDirty();
}

LayoutSize GridLayout::Measure(Axis axis)
{
    const int cells = Shape(static_cast<int>(Members().size()))[axis];
    const float size = Extent(axis, cells) + TotalPadding(axis);
    // A grid free to wrap can shrink to a single column, so its minimum width is one cell, or none
    // when it is empty.
    const bool canWrap = axis == AxisX && columns <= 0 && rows <= 0;
    return {.min = canWrap ? Extent(axis, std::min(cells, 1)) + TotalPadding(axis) : size, .preferred = size};
}

void GridLayout::Arrange(Axis axis)
{
    const std::vector<RectTransform*> members = Members();
    const glm::ivec2 shape = Shape(static_cast<int>(members.size()));
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));

    int index = 0;
    for (RectTransform* member : members) {
        // With two rows, index 2 lands in column 1, row 0; with three columns and no fixed rows,
        // it lands in column 2, row 0.
        const glm::ivec2 place =
            rows > 0 ? glm::ivec2(index / shape.y, index % shape.y) : glm::ivec2(index % shape.x, index / shape.x);
        member->PlaceFromTopLeft(axis, start + static_cast<float>(place[axis]) * (cell + spacing)[axis], cell[axis]);
        ++index;
    }
}

void GridLayout::ListFields(Fields& fields)
{
    LayoutGroup::ListFields(fields);
    FIELDS(fields, cell, spacing, columns, rows);
}

glm::ivec2 GridLayout::Shape(int memberCount)
{
    if (memberCount == 0)
        return {0, 0};
    if (rows > 0)
        return {DivideRoundingUp(memberCount, rows), std::min(rows, memberCount)};

    const float pitch = cell.x + spacing.x;
    // A row has one gap fewer than cells, so one spacing is added to the room. Cells of 100 with
    // spacing 10 in a room of 320 give 330 / 110 = 3. A pitch of zero or less cannot be divided by
    // and puts all members in one row.
    const int fitting = pitch > 0 ? FloorToInt((Room(AxisX) + spacing.x + FitTolerance) / pitch) : memberCount;
    // At least one column, even where no cell fits, keeps the divisions by the shape valid.
    const int perRow = Clamp(columns > 0 ? columns : fitting, 1, memberCount);
    return {perRow, DivideRoundingUp(memberCount, perRow)};
}

float GridLayout::Extent(Axis axis, int cells) const
{
    // Leaves out the gap after the last cell: 3 * 110 - 10 = 320.
    return cells > 0 ? static_cast<float>(cells) * (cell + spacing)[axis] - spacing[axis] : 0;
}

} // namespace Engine
