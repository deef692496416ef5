/*
 * Shows the paid and free balances after a purchase, with a single button to close. OnCreate looks
 * up the text parts and hides what this window does not use; Set writes through those handles, so
 * it must come second. The balances are read at that moment and stay as drawn until Set runs
 * again.
 */
#include "game/menus/premium/SysCmnZelvoMoneyBuyResultDialogWindow.h"

#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnZelvoMoneyBuyResultDialogWindow, "VQX.Menu.SysCmnZelvoMoneyBuyResultDialogWindow");

namespace {

// Inside the window's methods the inherited Body() hides this constant, so paths below it are
// built through PartOf, where the plain name still means the string.
constexpr std::string_view Body = "Dialog_Widget/Dialog_Consumption_000";

std::string PartOf(std::string_view part)
{
    return std::string(Body) + "/" + std::string(part);
}

} // namespace

void SysCmnZelvoMoneyBuyResultDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // With the yes button hidden, the no button is the one left, and it is relabelled as close
    // below.
    Body()->Find(YesButtonPath)->SetActive(false);
    BindButton(NoButtonPath, Bind(this, &SysCmnZelvoMoneyBuyResultDialogWindow::OnClose),
               SoundDefine::ESECommonUI::Cancel);
    btnClose_Text = FindPart<TextController>(std::string(NoButtonPath) + "/" + std::string(ButtonTextPath));
    btnClose_Text->SetText(GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    const Ref<GameObject> simple = Body()->Find(PartOf("Asset_Simple"));
    simple_viewer = {.top_GO = simple,
                     .icon_Image = simple->Find<ImageAssetController>("ICN_04_CHARGEMONEY_S"),
                     .num_Text = simple->Find<TextController>("Text_Num00")};
    // Only the top object is switched off; the handles in simple_viewer stay usable.
    simple->SetActive(false);
    const Ref<GameObject> full = Body()->Find(PartOf("Asset_Full"));
    // The numbering runs against the field order: Text_Num00 is the paid part and Text_Num01 the
    // free one. The product list numbers its texts differently, so paths cannot be copied between
    // the two.
    zelvoMoneyAll_Viewer = {.top_GO = full,
                            .freeNum_Text = full->Find<TextController>("Text_Num01"),
                            .payNum_Text = full->Find<TextController>("Text_Num00")};
}

// The balances are shown whole: a result is read closely, and has room.
void SysCmnZelvoMoneyBuyResultDialogWindow::Set(Settings newSettings)
{
    settings = std::move(newSettings);
    SetTitle(GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_BUY_RESULT_TITLE"));
    SetPartText(PartOf("Text_Dialog_Text_000"),
                GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_BUY_RESULT_MESSAGE"));
    const UserData& player = GameManager::GetUserData();
    // OnCreate leaves this view's active state as it finds it, so it is switched on here.
    zelvoMoneyAll_Viewer.top_GO->SetActive(true);
    zelvoMoneyAll_Viewer.payNum_Text->SetText(std::to_string(player.ZelvoMoney_Pay()));
    zelvoMoneyAll_Viewer.freeNum_Text->SetText(std::to_string(player.ZelvoMoney_Free()));
    Open();
}

void SysCmnZelvoMoneyBuyResultDialogWindow::OnClose()
{
    Answer(settings.endCallBack);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyBuyResultWindow(Menu::SysCmnZelvoMoneyBuyResultDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnZelvoMoneyBuyResultDialogWindow>(Menu::ESysWindowType::CmnZelvoMoneyBuyResult,
                                                                  std::move(settings));
}

} // namespace VQX::GameManager
