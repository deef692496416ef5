/*
 * Builds rows of objects by name or from a parent's children, and shows part of a row by switching
 * each object on or off. A part that was not found stays in the row as null, so the marks after it
 * keep their index.
 */
#include "game/ui/icons/parts/MarkRow.h"

#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

MarkRow MarkRow::Numbered(const ObjectQueries& from, std::string_view prefix, int first, int count,
                          std::string_view suffix)
{
    MarkRow row;
    for (int index = 0; index < count; ++index)
        row.marks.push_back(FindPart(from, fmt::format("{}{}{}", prefix, first + index, suffix)));
    return row;
}

MarkRow MarkRow::Copies(const ObjectQueries& from, std::string_view name, int count, std::string_view suffix)
{
    MarkRow row;
    // The suffix follows the copy number: the name "Star" with the suffix "/On" gives "Star/On",
    // then "Star (1)/On".
    for (int index = 0; index < count; ++index)
        row.marks.push_back(FindPart(from, CopyName(name, index).append(suffix)));
    return row;
}

MarkRow MarkRow::ChildrenOf(Ref<GameObject> parent)
{
    return parent ? MarkRow(parent->Children()) : MarkRow();
}

// A count of 0 or less hides the whole row, and one past the end shows all of it.
void MarkRow::ShowFirst(int count) const
{
    for (int index = 0; index < std::ssize(marks); ++index)
        Show(marks[index], index < count);
}

void MarkRow::ShowOnly(int shown) const
{
    for (int index = 0; index < std::ssize(marks); ++index)
        Show(marks[index], index == shown);
}

void SelectionCount::Bind(const ObjectQueries& from)
{
    plate = FindHidden(from, "SALE");
    number = FindOrAdd<TextController>(plate, "ICON_SaleBase/Text_Number");
}

void SelectionCount::Set(int count) const
{
    Show(plate, count > 0);
    Write(number, count);
}

} // namespace VQX
