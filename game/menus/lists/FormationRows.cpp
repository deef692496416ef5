/*
 * Makes one row object for each of the player's formations, then reorders and hides these same
 * rows for a sort result without making them anew. Build has to come before Place, which finds the
 * rows by formation id.
 */
#include "game/menus/lists/FormationRows.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIFormationListItem2.h"

#include <algorithm>
#include <string>

namespace VQX::Menu {

void FormationRows::Build(ListPage& page, const RowHandlers& handlers)
{
    Clear();
    const UserFormationSack& formations = GameManager::GetUserData().FormationSack();
    int index = 0;
    for (const auto& item :
         MenuListAll2::CreateItem<UIFormationListItem2>(page.View(), page.Pattern(), formations.DataNum())) {
        const auto formation = formations.GetData_ByIndex(index++);
        const int id = formation->UserFormationID();
        item->GetGameObject()->SetName("Formation_" + std::to_string(id));
        item->Icon()->SetParentScrollRect(page.View());
        item->SetData(formation);
        BindRowButtons(*item, id, handlers);
        rows.push_back({id, item});
    }
}

void FormationRows::Place(const SortInfo<SortItemInfo<int>>& sorted) const
{
    for (int position = 0; position < sorted.ItemInfoNum(); ++position) {
        const auto entry = sorted.GetItemInfo(position);
        const auto row = std::ranges::find(rows, entry.id, &Row::userFormationID);
        // A sorted id without a row is passed over; a row whose id is not in the result keeps its
        // visibility.
        if (row == rows.end())
            continue;
        row->item->GetGameObject()->SetActive(entry.isDisplay);
        // Hidden rows take a position too. Working upward leaves the rows already placed alone:
        // the row for position 2 comes from behind 0 and 1.
        row->item->GetGameObject()->SetSiblingIndex(position);
    }
}

void FormationRows::Clear()
{
    for (const Row& row : rows) {
        if (row.item)
            row.item->GetGameObject()->Destroy();
    }
    // Drops the references along with the objects, so that Place cannot reach a destroyed row.
    rows.clear();
}

} // namespace VQX::Menu
