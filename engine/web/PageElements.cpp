#include "engine/web/PageElements.h"

// The library's own kinds of element, whose headers need its main one first.
#include <litehtml/litehtml.h>

#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>

namespace Engine {

namespace {

using litehtml::css_element_selector;
using litehtml::css_selector;
using litehtml::element;

// The library keeps a table's grid of rows and columns whole, a cell of a hundred bytes for each, with as many columns
// as its widest row spans: a row of cells each spanning a thousand columns over a few thousand rows, a page of tens of
// kilobytes, would take gigabytes.
constexpr std::int64_t MaxTableCells = 200'000;

bool HasDisplay(const element& candidate, std::initializer_list<litehtml::style_display> displays)
{
    return std::ranges::find(displays, candidate.get_display()) != displays.end();
}

// As the library reads a cell's span: a number at the start of the attribute, at least one column or row.
std::int64_t SpanOf(const element& cell, const char* attribute)
{
    return std::max(1, static_cast<int>(std::strtol(cell.get_attr(attribute, "1"), nullptr, 10)));
}

// Calls `take` with each of the element's children that shows as one of `wanted`, and with theirs within its children
// that show as a table's groups of rows, as the library finds a table's rows and a row's cells.
template <class Take>
void ForEachWithin(const element& holder, std::initializer_list<litehtml::style_display> wanted, const Take& take)
{
    for (std::size_t index = 0; index < holder.get_children_count(); ++index) {
        const element::ptr child = holder.get_child(static_cast<int>(index));
        const bool isGroup =
            child->get_children_count() > 0 &&
            HasDisplay(*child, {litehtml::display_table_row_group, litehtml::display_table_header_group,
                                litehtml::display_table_footer_group});
        if (isGroup)
            ForEachWithin(*child, wanted, take);
        else if (HasDisplay(*child, wanted))
            take(*child);
    }
}

// No fewer than the cells of the table's grid: each row is at most as wide as its own cells' spans and those of every
// cell that spans rows, and the grid has as many columns as its widest row.
std::int64_t GridCellsAtMost(const element& table)
{
    std::int64_t rows = 0;
    std::int64_t widestRow = 0;
    std::int64_t spanningDown = 0;
    ForEachWithin(table, {litehtml::display_table_row}, [&](const element& row) {
        ++rows;
        std::int64_t width = 0;
        ForEachWithin(row, {litehtml::display_table_cell}, [&](const element& cell) {
            const std::int64_t columns = SpanOf(cell, "colspan");
            width += columns;
            spanningDown += SpanOf(cell, "rowspan") > 1 ? columns : 0;
        });
        widestRow = std::max(widestRow, width);
    });
    return rows * (widestRow + spanningDown);
}

// Each way of matching or laying out that can be repeated past a linear cost goes through here. A step refused leaves
// the element unmatched or unlaid, so that what remains of the page's layout ends soon.
template <class Tag>
class BudgetedElement final : public Tag {
public:
    BudgetedElement(const std::shared_ptr<litehtml::document>& document, std::shared_ptr<LayoutBudget> budget)
        : Tag(document), budget(std::move(budget))
    {}

    void apply_stylesheet(const litehtml::css& stylesheet) override
    {
        if (!budget->IsSpent())
            Tag::apply_stylesheet(stylesheet);
    }

    // A table's grid is made here, and not at all for one that would be too large.
    void init() override
    {
        if (IsTable() && GridCellsAtMost(*this) > MaxTableCells)
            budget->GiveUp();
        if (!budget->IsSpent())
            Tag::init();
    }

    int select(const css_selector& selector, bool applyPseudo) override
    {
        return budget->Spend(1) ? Tag::select(selector, applyPseudo) : litehtml::select_no_match;
    }
    // A compound costs as many checks as it has conditions.
    int select(const css_element_selector& selector, bool applyPseudo) override
    {
        return budget->Spend(1 + std::ssize(selector.m_attrs)) ? Tag::select(selector, applyPseudo)
                                                               : litehtml::select_no_match;
    }
    element::ptr find_ancestor(const css_selector& selector, bool applyPseudo, bool* isPseudo) override
    {
        return budget->Spend(1) ? Tag::find_ancestor(selector, applyPseudo, isPseudo) : nullptr;
    }

    // These look through all of this element's children for the one asked about.
    element::ptr find_adjacent_sibling(const element::ptr& child, const css_selector& selector, bool applyPseudo,
                                       bool* isPseudo) override
    {
        return SpendOnChildren() ? Tag::find_adjacent_sibling(child, selector, applyPseudo, isPseudo) : nullptr;
    }
    element::ptr find_sibling(const element::ptr& child, const css_selector& selector, bool applyPseudo,
                              bool* isPseudo) override
    {
        return SpendOnChildren() ? Tag::find_sibling(child, selector, applyPseudo, isPseudo) : nullptr;
    }
    bool is_nth_child(const element::ptr& child, int step, int offset, bool ofType) const override
    {
        return SpendOnChildren() && Tag::is_nth_child(child, step, offset, ofType);
    }
    bool is_nth_last_child(const element::ptr& child, int step, int offset, bool ofType) const override
    {
        return SpendOnChildren() && Tag::is_nth_last_child(child, step, offset, ofType);
    }
    bool is_only_child(const element::ptr& child, bool ofType) const override
    {
        return SpendOnChildren() && Tag::is_only_child(child, ofType);
    }

    // A table's layout goes through its grid's every cell, each time it is laid out.
    int render(int x, int y, int maxWidth, bool isSecondPass) override
    {
        const std::int64_t gridCells =
            this->m_grid ? std::int64_t(this->m_grid->rows_count()) * this->m_grid->cols_count() : 0;
        return budget->Spend(RenderSteps + gridCells) ? Tag::render(x, y, maxWidth, isSecondPass) : 0;
    }
    int render_inline(const element::ptr& container, int maxWidth) override
    {
        return budget->Spend(RenderSteps) ? Tag::render_inline(container, maxWidth) : 0;
    }
    int place_element(const element::ptr& child, int maxWidth) override
    {
        return budget->Spend(RenderSteps) ? Tag::place_element(child, maxWidth) : 0;
    }

    // An element that holds floats looks through all of them for each line and each float placed beside them; any
    // other asks its parent.
    int get_line_left(int y) override { return SpendOnFloats() ? Tag::get_line_left(y) : 0; }
    int get_line_right(int y, int defaultRight) override
    {
        return SpendOnFloats() ? Tag::get_line_right(y, defaultRight) : defaultRight;
    }
    void get_line_left_right(int y, int defaultRight, int& left, int& right) override
    {
        if (SpendOnFloats())
            Tag::get_line_left_right(y, defaultRight, left, right);
        else
            std::tie(left, right) = std::pair(0, defaultRight);
    }
    int find_next_line_top(int top, int width, int defaultRight) override
    {
        return SpendOnFloats() ? Tag::find_next_line_top(top, width, defaultRight) : top;
    }
    void add_float(const element::ptr& floated, int x, int y) override
    {
        if (SpendOnFloats())
            Tag::add_float(floated, x, y);
    }
    void update_floats(int dy, const element::ptr& parent) override
    {
        if (SpendOnFloats())
            Tag::update_floats(dy, parent);
    }
    int get_floats_height(litehtml::element_float side) const override
    {
        return SpendOnFloats() ? Tag::get_floats_height(side) : 0;
    }
    int get_left_floats_height() const override { return SpendOnFloats() ? Tag::get_left_floats_height() : 0; }
    int get_right_floats_height() const override { return SpendOnFloats() ? Tag::get_right_floats_height() : 0; }

private:
    // A layout of an element does far more than a step of matching: its lines, its boxes.
    static constexpr std::int64_t RenderSteps = 16;

    bool IsTable() const { return HasDisplay(*this, {litehtml::display_table, litehtml::display_inline_table}); }

    bool SpendOnChildren() const { return budget->Spend(1 + static_cast<std::int64_t>(this->get_children_count())); }
    bool SpendOnFloats() const
    {
        return budget->Spend(1 + std::ssize(this->m_floats_left) + std::ssize(this->m_floats_right));
    }

    std::shared_ptr<LayoutBudget> budget;
};

using ElementMaker = element::ptr (*)(const std::shared_ptr<litehtml::document>&, std::shared_ptr<LayoutBudget>);

template <class Tag>
element::ptr Make(const std::shared_ptr<litehtml::document>& document, std::shared_ptr<LayoutBudget> budget)
{
    return std::make_shared<BudgetedElement<Tag>>(document, std::move(budget));
}

// The tags that the library makes an element of their own kind for; every other is a plain tag.
constexpr std::pair<std::string_view, ElementMaker> KindsOfTag[] = {
    {"br", Make<litehtml::el_break>},    {"p", Make<litehtml::el_para>},      {"img", Make<litehtml::el_image>},
    {"table", Make<litehtml::el_table>}, {"td", Make<litehtml::el_td>},       {"th", Make<litehtml::el_td>},
    {"link", Make<litehtml::el_link>},   {"title", Make<litehtml::el_title>}, {"a", Make<litehtml::el_anchor>},
    {"tr", Make<litehtml::el_tr>},       {"base", Make<litehtml::el_base>},   {"body", Make<litehtml::el_body>},
    {"div", Make<litehtml::el_div>},     {"font", Make<litehtml::el_font>},
};

// The library keeps its list item's kind, which numbers ordered lists, to itself; a style or a script holds only its
// text, and matches or lays out nothing. The library makes these.
constexpr std::string_view MadeByTheLibrary[] = {"li", "style", "script"};

} // namespace

element::ptr MakePageElement(const char* tag, const std::shared_ptr<litehtml::document>& document,
                             std::shared_ptr<LayoutBudget> budget)
{
    for (const auto& [name, make] : KindsOfTag) {
        if (name == tag)
            return make(document, std::move(budget));
    }
    if (std::ranges::find(MadeByTheLibrary, tag) != std::end(MadeByTheLibrary))
        return nullptr;
    return Make<litehtml::html_tag>(document, std::move(budget));
}

} // namespace Engine
