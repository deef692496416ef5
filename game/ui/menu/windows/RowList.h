#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace VQX::Menu {

// The rows of a dialog's list: copies of a hidden pattern, beside it. In a scroll view, their buttons pass drags on.
class RowList {
public:
    RowList() = default;
    explicit RowList(Ref<GameObject> pattern);

    Ref<GameObject> Add();
    void Clear();
    void ScrollToTop() const;
    // For buttons that the rows have gained since they were added, such as those of icons.
    void PassDragsOn() const;
    const std::vector<Ref<GameObject>>& Rows() const { return rows; }

private:
    Ref<GameObject> pattern;
    std::vector<Ref<GameObject>> rows;
};

// Writes the label at a path from a row.
void SetRowText(const GameObject& row, std::string_view path, const std::string& text);

} // namespace VQX::Menu
