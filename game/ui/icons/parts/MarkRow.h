#pragma once

#include "engine/scene/ObjectQueries.h"
#include "game/ui/icons/IconFwd.h"

#include <vector>

namespace VQX {

// Objects that stand for a count, such as stars, or for one choice among several.
class MarkRow {
public:
    // "Star1", "Star2"... from `first` on.
    static MarkRow Numbered(const ObjectQueries& from, std::string_view prefix, int first, int count,
                            std::string_view suffix = {});
    // "Star", "Star (1)", "Star (2)"...
    static MarkRow Copies(const ObjectQueries& from, std::string_view name, int count, std::string_view suffix = {});
    static MarkRow ChildrenOf(Ref<GameObject> parent);

    MarkRow() = default;
    explicit MarkRow(std::vector<Ref<GameObject>> marks) : marks(std::move(marks)) {}

    void ShowFirst(int count) const;
    // None for an index outside the row.
    void ShowOnly(int index) const;

private:
    std::vector<Ref<GameObject>> marks;
};

// The plate "SALE", which counts how many of a thing are picked.
class SelectionCount {
public:
    void Bind(const ObjectQueries& from);
    // Hidden below 1.
    void Set(int count) const;

private:
    Ref<GameObject> plate;
    Ref<TextController> number;
};

} // namespace VQX
