#include "game/menus/premium/SysCmnZelvoMoneyBuyResultDialogWindow.h"

#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnZelvoMoneyBuyResultDialogWindow, "VQX.Menu.SysCmnZelvoMoneyBuyResultDialogWindow");

namespace {

constexpr std::string_view Body = "Dialog_Widget/Dialog_Consumption_000";

std::string PartOf(std::string_view part)
{
    return std::string(Body) + "/" + std::string(part);
}

} // namespace

void SysCmnZelvoMoneyBuyResultDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    Body()->Find(YesButtonPath)->SetActive(false);
    BindButton(NoButtonPath, Bind(this, &SysCmnZelvoMoneyBuyResultDialogWindow::OnClose),
               SoundDefine::ESECommonUI::Cancel);
    SetButtonText(NoButtonPath, GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    Body()->Find(PartOf("Asset_Simple"))->SetActive(false);
}

// The balances are shown whole: a result is read closely, and has room.
void SysCmnZelvoMoneyBuyResultDialogWindow::Set(Settings newSettings)
{
    settings = std::move(newSettings);
    SetTitle(GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_BUY_RESULT_TITLE"));
    SetPartText(PartOf("Text_Dialog_Text_000"),
                GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_BUY_RESULT_MESSAGE"));
    const UserData& player = GameManager::GetUserData();
    Body()->Find(PartOf("Asset_Full"))->SetActive(true);
    SetPartText(PartOf("Asset_Full/Text_Num00"), std::to_string(player.ZelvoMoney_Pay()));
    SetPartText(PartOf("Asset_Full/Text_Num01"), std::to_string(player.ZelvoMoney_Free()));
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
