/*
 * Shows a comment and one holding, with a button that closes the window and reports nothing.
 * HoldingOf picks the Holding for the item type, Show draws it, and Set opens the window once
 * everything is filled in.
 */
#include "game/ui/menu/dialogs/costs/SysCmnPossessionConfirmDialogWindow.h"

#include "game/ui/menu/dialogs/costs/Holding.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {
namespace {

using ItemType = SysCmnPossessionConfirmDialogWindow::ItemType;

Holding HoldingOf(ItemType type, const std::string& itemMasterID)
{
    switch (type) {
    case ItemType::ZelvoMoney:
        return Holding::OfZelvoMoney(GameDefine::ECurrencyType::ZelvoMoney_Pay);
    case ItemType::GameMoney:
        return Holding::OfGameMoney();
    // None would land here as well, so Set checks for it before calling.
    default:
        return Holding::OfItem(itemMasterID);
    }
}

} // namespace

VQX_COMPONENT(SysCmnPossessionConfirmDialogWindow, "VQX.Menu.SysCmnPossessionConfirmDialogWindow");

void SysCmnPossessionConfirmDialogWindow::Set(const Settings& settings)
{
    SetTitle(settings.strTitle);
    SetMessage(settings.strComment);
    // With None the viewer is left as the layout has it.
    if (settings.itemType != ItemType::None) {
        const Ref<GameObject> viewer =
            Body()->Find("Dialog_Widget/Dialog_TextOnly_000/Asset_saleTotalData/anim_slideIn");
        // This layout names its icon and number differently from the defaults of Show, so both
        // paths are given.
        HoldingOf(settings.itemType, settings.itemMasterID).Show(*viewer, "ICN_04_CMN", "Text_totalCost");
    }
    BindButton(CloseButtonPath, Bind(this, &SysCmnDialogWindow::Close, true), SoundDefine::ESECommonUI::Cancel);
    Open();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnPossessionConfirmWindow(Menu::SysCmnPossessionConfirmDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnPossessionConfirmDialogWindow>(Menu::ESysWindowType::CmnPossessionConfirm,
                                                                std::move(settings));
}

} // namespace VQX::GameManager
