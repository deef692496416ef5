/*
 * Lists the gachas that can be paid with a ticket the player holds, and reports the chosen one.
 * Set stores the settings, opens the window and starts ListOnceOpen, which waits for the animation
 * and then adds the rows. A row's button and the close button both end in OnChoose, with a Result
 * bound in advance.
 */
#include "game/ui/menu/dialogs/costs/SysCmnSelectTicketWindow.h"

#include "engine/animation/Animator.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnSelectTicketWindow, "VQX.Menu.SysCmnSelectTicketWindow");

void SysCmnSelectTicketWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    rows = RowList(Body()->Find("Dialog_Widget/Dialog_Gacha_Ticket/Scroll View/Viewport/Content/Prefab_Gacha_Ticket"));
    BindButton(CloseButtonPath, Bind(this, &SysCmnSelectTicketWindow::OnChoose, Result{.isCancel = true}),
               SoundDefine::ESECommonUI::Cancel);
}

void SysCmnSelectTicketWindow::Set(Settings newSettings)
{
    // Kept as a member because the list may be built frames later, and the callback is needed at
    // the press, after Set has returned.
    settings = std::move(newSettings);
    Open();
    Start(ListOnceOpen());
}

Task SysCmnSelectTicketWindow::ListOnceOpen()
{
    const Ref<GameObject> list = Body()->Find("Dialog_Widget");
    // The list stays hidden until the opening animation has ended, which is checked once a frame.
    list->SetActive(false);
    while (!WaitForAnimatorBase::IsCurrentAnimPlayEnd(Find<Animator>("anchor_main/anim_main")))
        co_await NextFrame();

    list->SetActive(true);
    for (const std::shared_ptr<UserGachaData>& gacha : settings.gachaDatas) {
        // Gachas paid in another way get no row.
        if (gacha->PayType() == UserGachaData::EPayType::Item)
            AddRow(*gacha);
    }
    rows.PassDragsOn();
}

void SysCmnSelectTicketWindow::AddRow(const UserGachaData& gacha)
{
    const int count = GameManager::GetUserData().GetItemHaveNum_ByMasterID(gacha.PayItemMasterID());
    const auto ticket = GameManager::GetMasterData_Item(gacha.PayItemMasterID());
    // Returning before rows.Add means that a ticket with a count of 0, or without a master row,
    // leaves no empty row behind.
    if (count <= 0 || !ticket)
        return;

    const Ref<GameObject> row = rows.Add();
    SetRowText(*row, "Text_Name", ticket->ItemName());
    SetRowText(*row, "Text_Description", ticket->FlavorText());
    SetRowText(*row, "Asset_HaveNum/Text_Num", std::to_string(count));
    row->Find<UIIconLoader>("Prefab_Icon_Item")->CreateIcon_Item(ticket);
    // The gacha is reported, not the ticket, so two gachas that take the same ticket get a row
    // each.
    const Result choice = {.selectGachaInnerID = gacha.InnerID()};
    row->Find<ButtonController>("Button_shosyu")
        ->SetPushCallback(Bind(this, &SysCmnSelectTicketWindow::OnChoose, choice));
}

void SysCmnSelectTicketWindow::OnChoose(const Result& result)
{
    Answer(settings.endCallBack, result);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSelectTicketWindow(Menu::SysCmnSelectTicketWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSelectTicketWindow>(Menu::ESysWindowType::CmnSelectTicket, std::move(settings));
}

} // namespace VQX::GameManager
