/*
 * Fills a two-button dialog that can set a cost against what the player holds, and answers with
 * the button pushed. The create function hands the settings to RunWindow, Set writes the texts and
 * buttons from them, and ShowComparison adds the two amounts when a cost type is given. A push
 * ends in OnPush, which answers the callback that Set stored. Nothing else of the settings is
 * kept, so whatever a later step needs must be stored in Set.
 */
#include "game/ui/menu/dialogs/costs/SysCmnShortageDialogWindow.h"

#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/costs/Holding.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

using CostType = SysCmnShortageDialogWindow::CostType;

// The item ID counts in the default case alone, which serves Item. None would land there too, so
// Set keeps it out.
Holding HoldingOf(CostType type, const std::string& itemMasterID)
{
    switch (type) {
    case CostType::ZelvoMoney_All:
        return Holding::OfZelvoMoney(GameDefine::ECurrencyType::ZelvoMoney_All);
    case CostType::ZelvoMoney_Pay:
        return Holding::OfPaidZelvoMoney();
    case CostType::GameMoney:
        return Holding::OfGameMoney();
    default:
        return Holding::OfItem(itemMasterID);
    }
}

} // namespace

VQX_COMPONENT(SysCmnShortageDialogWindow, "VQX.Menu.SysCmnShortageDialogWindow");

void SysCmnShortageDialogWindow::Set(Settings settings)
{
    endCallBack = std::move(settings.endCallBack);
    SetTitle(settings.strTitle);
    SetPartText("Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000", settings.strMsg);
    SetButtonText(NoButtonPath, settings.strLeftButton);
    SetButtonText(YesButtonPath, settings.strRightButton);
    BindNoAndYes(Bind(this, &SysCmnShortageDialogWindow::OnPush));
    // A button that is left on its own moves to the middle.
    FindPart<ButtonController>(NoButtonPath)->SetActive(!settings.isLeftButtonInvisible);
    FindPart<ButtonController>(YesButtonPath)->SetActive(!settings.isRightButtonInvisible);
    if (settings.costType != CostType::None)
        ShowComparison(settings);
    Open();
}

void SysCmnShortageDialogWindow::ShowComparison(const Settings& settings) const
{
    const Holding holding = HoldingOf(settings.costType, settings.userItemMasterID);
    // The cost starts as a copy of the holding, so both viewers present the same resource and
    // differ in the amount. With 50 held and a costNum of 80, the copy shows 80 and the original
    // still shows 50.
    Holding cost = holding;
    cost.shownAmount = settings.costNum;

    const Ref<GameObject> costViewer = Body()->Find("Dialog_Widget/Dialog_Compare_000/Cost");
    const Ref<GameObject> holdingViewer = Body()->Find("Dialog_Widget/Dialog_Compare_000/Current");
    cost.Show(*costViewer);
    holding.Show(*holdingViewer);

    // Both viewers get the same label, and items share theirs with the currencies that are not
    // ZelvoMoney_Pay.
    const char* labelKey = settings.costType == CostType::ZelvoMoney_Pay ? "CMN_STR_PAY" : "CMN_STR_TOTAL";
    for (const Ref<GameObject>& viewer : {costViewer, holdingViewer})
        SetRowText(*viewer, "Text_Label00", GameManager::GetResidentText(labelKey));
}

void SysCmnShortageDialogWindow::OnPush(PUSH_BUTTON button)
{
    Answer(endCallBack, Result{.isPushLeft = button == PUSH_BUTTON::LEFT});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnShortageWindow(Menu::SysCmnShortageDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnShortageDialogWindow>(Menu::ESysWindowType::CmnShortage, std::move(settings));
}

} // namespace VQX::GameManager
