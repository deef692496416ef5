/*
 * Turns the server's expedition areas into records that hold their possible drops, each joined
 * with its item's master row. The drop lists keep all that the server sent, and GetAllDropItem
 * makes the shorter list without repeats from them on each call.
 */
#include "game/data/records/expedition/ExpeditionPoint.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/wire/menus/ExpeditionRecords.h"

#include <unordered_set>

namespace VQX {
namespace {

// Flattens the drop groups into one list in the server's order. Repeated items stay, and so do
// items without a master row, whose itemData is then null; readers have to test it.
std::vector<ExpeditionItem> ItemsOf(const std::vector<ResponseExpeditionDrop>& dropGroups)
{
    std::vector<ExpeditionItem> items;
    for (const ResponseExpeditionDrop& group : dropGroups) {
        for (const ResponseExpeditionDrop::DropItem& drop : group.expedition_drop_item_master_id) {
            items.push_back({.dxpeditionDropItemMasterId = drop.expedition_drop_item_master_id,
                             .itemData = GameManager::GetMasterData_Item(drop.item_master_id),
                             .num = drop.num,
                             .probability = drop.probability});
        }
    }
    return items;
}

} // namespace

ExpeditionPointData::ExpeditionPointData(const ResponseExpeditionPoint& row)
{
    masterId = row.expedition_master_id;
    name = row.expedition_name;
    time = row.expedition_time;
    recommendStatus = row.expedition_recommend_status;
    recommendValue = row.expedition_recommend_value;
    successDropItemList = ItemsOf(row.success_expedition_drop_master_id);
    successExp = row.success_expedition_exp;
    fugeSuccessDropItemList = ItemsOf(row.fuge_success_expedition_drop_master_id);
    fugeSuccessExp = row.fuge_success_expedition_exp;
    startDate = row.start_date;
    endDate = row.end_date;
    immediateFeedbackValue = row.immediate_feedback_value;
}

std::vector<ExpeditionItem> ExpeditionPointData::GetAllDropItem() const
{
    std::vector<ExpeditionItem> items;
    std::unordered_set<std::string> seenIds;
    // The order of the two lists decides which entry is kept. If success drops A (num 1) and B,
    // and great success drops A (num 3) and C, the result is A (num 1), B, C.
    for (const auto* drops : {&successDropItemList, &fugeSuccessDropItemList}) {
        for (const ExpeditionItem& drop : *drops) {
            // The null test must come first, as the id is read from the master row. The insert
            // reports false for an id seen before, which drops the repeat.
            if (drop.itemData && seenIds.insert(drop.itemData->ItemMasterID()).second)
                items.push_back(drop);
        }
    }
    return items;
}

ExpeditionPoint::ExpeditionPoint(const ResponseExpeditionMapData& reply)
{
    for (const ResponseExpeditionPoint& row : reply.expedition_list)
        pointList.push_back(std::make_shared<ExpeditionPointData>(row));
}

std::shared_ptr<ExpeditionPointData> ExpeditionPoint::GetDataOfExpeditionId(const std::string& areaId) const
{
    return FindRecord(pointList, [&](const ExpeditionPointData& area) { return area.masterId == areaId; });
}

} // namespace VQX
