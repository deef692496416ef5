/*
 * Shows an item's icon, name, description and count. Set takes the master row from the owned item
 * if there is one and from the settings otherwise, then opens the window, or ends it when no row
 * is found.
 */
#include "game/menus/details/SysDetailsItemWindow2.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {
namespace {

// Given to the icon in place of a count when there is no owned item, which keeps that case apart
// from an owned item whose count is 0.
constexpr int NoCount = -1;

} // namespace

VQX_COMPONENT(SysDetailsItemWindow2, "VQX.Menu.SysDetailsItemWindow2");

void SysDetailsItemWindow2::Set(Settings settings)
{
    Prepare(std::move(settings.endCallback));
    const std::shared_ptr<UserItemData>& owned = settings.data;
    // Owned data wins here. If it has no master row the window ends, even when mstItemData is set.
    const std::shared_ptr<MASTER_DATA_ITEM> master = owned ? owned->readMasterItem : settings.mstItemData;
    if (!master) {
        End();
        return;
    }

    const Ref<UIItemIcon2> icon = FindPart<UIItemIcon2>("ReSize_ItemIcon_Item/ItemIcon_Item2");
    if (owned)
        icon->SetData(owned);
    else
        icon->SetMasterData(master);
    icon->SetNum(owned ? owned->Num() : NoCount);
    SetPartText("Asset_name/Text_Name", master->ItemName());
    SetPartText("Asset_name/Text_Description", master->FlavorText());
    Open();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsItemWindow(Menu::SysDetailsItemWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsItemWindow2>(Menu::ESysWindowType::DetailsItem, std::move(settings), isCached);
}

// Passes only the master row, so the window shows no count even for an item that the player has.
TaskHandle CreateDetailsItemWindow(const std::string& itemMasterID, Menu::SysDetailsWindow::EndCallback endCallback,
                                   bool isCached)
{
    return CreateDetailsItemWindow(
        {.mstItemData = GetMasterData_Item(itemMasterID), .endCallback = std::move(endCallback)}, isCached);
}

} // namespace VQX::GameManager
