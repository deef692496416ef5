/*
 * Answers questions about one sheet by scanning its cells, and from them decides whether the
 * player may move on to the next sheet.
 */
#include "game/data/records/gacha/UserGachaPanelData.h"

namespace VQX {

std::shared_ptr<UserGachaPanelItemData> UserGachaPanelData::GetItemData_ByPanelIndex(int panelIndex) const
{
    return FindRecord(itemData, &UserGachaPanelItemData::PanelIndex, panelIndex);
}

bool UserGachaPanelData::IsSettingSpecialItem() const
{
    return std::ranges::any_of(itemData, [](const auto& cell) { return cell->IsSpecial(); });
}

bool UserGachaPanelData::IsCompleteSpecial() const
{
    // Also true for a sheet without special cells, because each cell then passes, so
    // `IsPossibleNextSheet` asks `IsSettingSpecialItem` first.
    return std::ranges::all_of(itemData, [](const auto& cell) { return !cell->IsSpecial() || cell->IsComplete(); });
}

bool UserGachaPanelData::IsPossibleNextSheet() const
{
    const bool isFinished = IsSettingSpecialItem() ? IsCompleteSpecial() : IsCompleteNowSheetAllItem();
    return isFinished && HasNextSheet();
}

} // namespace VQX
