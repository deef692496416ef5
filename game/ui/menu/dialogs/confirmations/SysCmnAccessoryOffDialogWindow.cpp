/*
 * Lists accessories in a dialog with a close button. The factory hands the settings to RunWindow,
 * and Set stores the callback, fills the texts, binds the button and opens the window before it
 * builds the rows. Closing passes the stored callback to Answer.
 */
#include "game/ui/menu/dialogs/confirmations/SysCmnAccessoryOffDialogWindow.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/player/wardrobe/UserCostumeData.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {
namespace {

void FillRow(const GameObject& row, const MASTER_DATA_ACCESSORY& accessory)
{
    // One icon ID both builds the bundle's name and names the image to load with it.
    const std::string icon = accessory.IconAccessoryID();
    row.Find<ImageAssetController>("gfx/Image_Icon")->LoadImage(UIDefine::CreateAccessoryIconBundleName(icon), icon);
    SetRowText(row, "gfx/Text_Name", accessory.AccessoryName());
}

} // namespace

VQX_COMPONENT(SysCmnAccessoryOffDialogWindow, "VQX.Menu.SysCmnAccessoryOffDialogWindow");

void SysCmnAccessoryOffDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetPartText(DescriptionPath, settings.text);
    BindButton(CloseButtonPath, Bind(this, &SysCmnAccessoryOffDialogWindow::OnPushClose),
               SoundDefine::ESECommonUI::Cancel);
    Open();

    RowList rows(Body()->Find("Dialog_Widget/AccessoryList/Accessory"));
    for (const std::shared_ptr<UserAccessoryData>& accessory : settings.accessoryList) {
        // A null pointer or an accessory without a master row is skipped before a row is added, so
        // three entries with one null give at most two rows.
        if (const auto master =
                accessory ? GameManager::GetMasterData_Accessory(accessory->AccessoryMasterID()) : nullptr)
            FillRow(*rows.Add(), *master);
    }
}

void SysCmnAccessoryOffDialogWindow::OnPushClose()
{
    Answer(endCallback);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAccessoryOffWindow(Menu::SysCmnAccessoryOffDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnAccessoryOffDialogWindow>(Menu::ESysWindowType::CmnAccessoryOff, std::move(settings));
}

} // namespace VQX::GameManager
