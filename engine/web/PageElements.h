#pragma once

#include <cstdint>
#include <memory>

namespace litehtml {
class document;
class element;
} // namespace litehtml

namespace Engine {

// The work that the layout of one page may do. The layout library matches the descendant and sibling parts of a
// selector by trying every ancestor or earlier sibling with the whole rest of the selector, so that a rule of a few
// hundred bytes over a few dozen nested elements costs it hours; and it lays a table's cells out again for every table
// around them. Each step of matching a selector against an element and each layout of an element spends one, and a
// page that would spend more is given up.
class LayoutBudget {
public:
    // Some two thousand times what a page of the sample world spends (8,700 at most), twice what 20,000 paragraphs
    // do, and at most a second or so of a release build's work.
    static constexpr std::int64_t MaxSteps = 20'000'000;

    // False once there is no more: the step is then not to be taken.
    bool Spend(std::int64_t steps)
    {
        left -= steps;
        return left >= 0;
    }
    // For work that the page would ask past any budget.
    void GiveUp() { left = -1; }
    bool IsSpent() const { return left < 0; }
    std::int64_t Spent() const { return MaxSteps - left; }

private:
    std::int64_t left = MaxSteps;
};

// An element of this tag, of the library's own kind for it, that spends the budget as it is matched and laid out; null
// for a tag whose element the library is to make itself.
std::shared_ptr<litehtml::element> MakePageElement(const char* tag, const std::shared_ptr<litehtml::document>& document,
                                                   std::shared_ptr<LayoutBudget> budget);

} // namespace Engine
