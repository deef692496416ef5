/*
 * Lists the purchase limit of each age band and offers two ways out: close, or go on to confirm
 * the age. OnCreate finds the rows and binds the buttons, and Set then fills the rows, so OnCreate
 * has to run first. Both buttons end in OnAnswer and differ only in the flag they pass.
 */
#include "game/menus/premium/SysCmnZelvoMoneyBuyErrorDialogWindow.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/player/profile/CesaData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnZelvoMoneyBuyErrorDialogWindow, "VQX.Menu.SysCmnZelvoMoneyBuyErrorDialogWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view CloseButton = "ButtonView/Button_OK";
constexpr std::string_view ConfirmButton = "ButtonView/Button_Restriction";

} // namespace

void SysCmnZelvoMoneyBuyErrorDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton(CloseButton, Bind(this, [](SysCmnZelvoMoneyBuyErrorDialogWindow& window) { window.OnAnswer(false); }),
               ESECommonUI::Cancel);
    // The two views are copied into strings because they cannot be joined with + directly.
    closeButton_Text = FindPart<TextController>(std::string(CloseButton) + "/" + std::string(ButtonTextPath));
    closeButton_Text->SetText(GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    BindButton(ConfirmButton, Bind(this, [](SysCmnZelvoMoneyBuyErrorDialogWindow& window) { window.OnAnswer(true); }));
    for (int band = 0; band < BandNum; ++band) {
        // The scene objects count from 1 and the array from 0: band 0 is Deta1 and band 2 is
        // Deta3.
        const Ref<GameObject> row =
            Body()->Find(fmt::format("Dialog_Widget/Dialog_BuyError_00/Asset_RestrictionDetails/Deta{}", band + 1));
        cesaItem[band] = {.top_GO = row,
                          .age_Text = row->Find<TextController>("Text_Label"),
                          .limit_Text = row->Find<TextController>("Text_Text")};
    }
}

void SysCmnZelvoMoneyBuyErrorDialogWindow::Set(Settings newSettings)
{
    settings = std::move(newSettings);
    const CesaData& brackets = GameManager::GetCesaData();
    for (int band = 0; band < BandNum; ++band) {
        // The row index doubles as the bracket index, so rows appear in the order of the brackets,
        // and those past BandNum are not read.
        const std::optional<CesaLimitData> row = brackets.GetLimitData_ByIndex(band);
        // An index without a bracket gives null, and both texts are still set from it. The pointer
        // leads into this pass's local, so it must not be kept.
        const CesaLimitData* shown = row ? &*row : nullptr;
        cesaItem[band].age_Text->SetText(GameManager::GetCesaAgeRangeText(shown));
        cesaItem[band].limit_Text->SetText(GameManager::GetCesaMoneyLimitText(shown));
    }
    Open();
}

void SysCmnZelvoMoneyBuyErrorDialogWindow::OnAnswer(bool isRequestAgeConfirm)
{
    Answer(settings.endCallback, Result{.isRequestAgeConfirm = isRequestAgeConfirm});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyBuyErrorWindow(Menu::SysCmnZelvoMoneyBuyErrorDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnZelvoMoneyBuyErrorDialogWindow>(Menu::ESysWindowType::CmnZelvoMoneyBuyError,
                                                                 std::move(settings));
}

} // namespace VQX::GameManager
