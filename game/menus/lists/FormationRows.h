#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/data/records/sorting/SortInfo.h"

#include <vector>

namespace VQX {
class UIFormationListItem2;
} // namespace VQX

namespace VQX::Menu {

class ListPage;
struct RowHandlers;

// The rows of a list of the player's formations, one for each formation, named "Formation_" and its user id, and
// placed and shown as a sort result says. Both the formation list and the party's formation choice show them.
class FormationRows {
public:
    struct Row {
        int userFormationID = 0;
        Ref<UIFormationListItem2> item;
    };

    // Destroys the rows there were, and makes one for each formation the player has, in the page's view.
    void Build(ListPage& page, const RowHandlers& handlers);
    // Puts the rows in the result's order and shows only those it displays.
    void Place(const SortInfo<SortItemInfo<int>>& sorted) const;
    void Clear();

    const std::vector<Row>& Rows() const { return rows; }

private:
    std::vector<Row> rows;
};

} // namespace VQX::Menu
