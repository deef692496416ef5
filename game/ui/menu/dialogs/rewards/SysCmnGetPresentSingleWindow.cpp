/*
 * Fills a window with one present's icon, name and count, and reports the tap that ends it. Set
 * must come before DialogOpen: it hides the main anchor, which DialogOpen shows again after
 * opening. CreateCmnGetPresentSingleWindow does both in that order for a single use.
 */
#include "game/ui/menu/dialogs/rewards/SysCmnGetPresentSingleWindow.h"

#include "engine/base/Format.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnGetPresentSingleWindow, "VQX.Menu.SysCmnGetPresentSingleWindow");

void SysCmnGetPresentSingleWindow::Set(Settings settings)
{
    onBtnTapCallBack = std::move(settings.onBtnTapCallBack);
    // These two are inherited members, filled here so that they are in place when DialogOpen calls
    // Open.
    openWindowSeBankName = settings.openSeBankName;
    openWindowSeQueName = settings.openSeQueName;
    SetTitle(settings.strTitle);
    if (settings.presentData)
        ShowPresent(*settings.presentData);
    BindButton("ButtonTap", Bind(this, &SysCmnGetPresentSingleWindow::OnTap));

    Find("anchor_bg")->SetActive(!settings.isBgHide);
    // Showing it again replays its animation.
    Find("anchor_main")->SetActive(false);
}

void SysCmnGetPresentSingleWindow::ShowPresent(const UserPresentData& present) const
{
    const GameObject& widget = *Body()->Find("Dialog_Widget/Dialog_LoginBonus");
    widget.Find<UIIconLoader>("UI_Icon_Loader")
        ->CreateIcon_ByPresentData(present.PresentContent(), present.PresentType());

    const std::string name = GameManager::GetAttachmentItemName(present.PresentType(), present.PresentContent());
    const std::string countWord = GameManager::GetResidentText("CMN_STR_ITEM_COUNT_NAME");
    // Three of a thing named "Potion" with the count word "pcs" read "Potion ×3pcs", while the
    // number by the picture is a bare 3.
    SetRowText(widget, "Text_Name", Format("{0} ×{1}{2}", name, present.PresentNum(), countWord));
    SetRowText(widget, "Image_RewardNoBG/Item_Num", std::to_string(present.PresentNum()));
}

void SysCmnGetPresentSingleWindow::DialogOpen()
{
    Open();
    Find("anchor_main")->SetActive(true);
}

// The callback is kept, for a window that is opened again without being filled.
void SysCmnGetPresentSingleWindow::OnTap()
{
    // Answer gets a local copy, so nothing it does to its argument can empty the stored callback.
    EndCallback report = onBtnTapCallBack;
    Answer(report);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnGetPresentSingleWindow(Menu::SysCmnGetPresentSingleWindow::Settings settings)
{
    // The captured settings are const inside the lambda, so Set receives a copy and the lambda
    // stays usable. The cast to a reference throws if the window type is tied to another class.
    const auto handOver = [settings = std::move(settings)](Menu::SysWindow& window) {
        auto& present = dynamic_cast<Menu::SysCmnGetPresentSingleWindow&>(window);
        present.Set(settings);
        present.DialogOpen();
    };
    return RunWindow(Menu::ESysWindowType::CmnGetPresentSingle, false, handOver);
}

} // namespace VQX::GameManager
