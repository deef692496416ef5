/*
 * Turns a kind of spending into a message, a view of what the player has and a no or yes question.
 * SpendingOf maps the use type to a text key, a present type and a Holding; ComposeMessage and Set
 * then work from that one record. Set shows at most one of two viewers, may disable the yes
 * button, and opens the window last. OnPush turns the pressed button into a Result for the
 * callback.
 */
#include "game/ui/menu/dialogs/costs/SysCmnConsumptionDialogWindow.h"

#include "engine/base/Format.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/costs/Holding.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;
using Settings = SysCmnConsumptionDialogWindow::Settings;
using enum SysCmnConsumptionDialogWindow::UseType;

constexpr std::string_view WidgetPath = "Dialog_Widget/Dialog_Consumption_000";

// What a kind of spending is called, and what it is taken from.
struct Spending {
    const char* textKey;
    // Passed with the holding's item ID to look up the name put in the message.
    EPresentType presentType;
    Holding holding;
};

std::optional<Spending> SpendingOf(const Settings& settings)
{
    switch (settings.useType) {
    case ZelvoMoney_All:
    case ZelvoMoney_ShowAll:
        return Spending{"CMN_WINDOW_CONSUMPTION_USE_ZELVO_MONEY", EPresentType::ZelvoMoney,
                        Holding::OfZelvoMoney(GameDefine::ECurrencyType::ZelvoMoney_Pay)};
    // Here the shortage test counts the paid money alone, though the viewer shows the free part
    // too.
    case ZelvoMoney_Pay:
        return Spending{"CMN_WINDOW_CONSUMPTION_USE_ZELVO_MONEY_PAY", EPresentType::ZelvoMoney,
                        Holding::OfPaidZelvoMoney()};
    case GameMoney:
        return Spending{"CMN_WINDOW_CONSUMPTION_USE_GAMEMONEY", EPresentType::GameMoney, Holding::OfGameMoney()};
    case Item:
        return Spending{"CMN_WINDOW_CONSUMPTION_USE_ITEM", EPresentType::Item,
                        Holding::OfItem(settings.userItemMasterID)};
    // A ticket is held as an item, so just the wording differs from the case above.
    case Ticket:
        return Spending{"CMN_WINDOW_CONSUMPTION_USE_TICKET", EPresentType::Item,
                        Holding::OfItem(settings.userItemMasterID)};
    case None:
        break;
    }
    return std::nullopt;
}

std::string ComposeMessage(const Settings& settings, const std::optional<Spending>& spending)
{
    std::string message;
    if (spending) {
        const std::string name =
            GameManager::GetAttachmentItemName(spending->presentType, spending->holding.itemMasterID);
        message = Format(GameManager::GetResidentText(spending->textKey), name, settings.useNum);
    }
    // A filled line brings its own line break, so an empty action with a filled option leaves no
    // blank line between.
    for (const std::string& line : {settings.strAction, settings.strOption}) {
        if (!line.empty())
            message += "\n" + line;
    }
    return message;
}

} // namespace

VQX_COMPONENT(SysCmnConsumptionDialogWindow, "VQX.Menu.SysCmnConsumptionDialogWindow");

void SysCmnConsumptionDialogWindow::Set(Settings settings)
{
    endCallBack = std::move(settings.endCallBack);
    const std::optional<Spending> spending = SpendingOf(settings);
    SetTitle(settings.strTitle);
    SetPartText("Dialog_Widget/Dialog_Consumption_000/Text_Dialog_Text_000", ComposeMessage(settings, spending));

    const bool showsBothParts = settings.useType == ZelvoMoney_ShowAll || settings.useType == ZelvoMoney_Pay;
    const Ref<GameObject> simpleViewer = Body()->Find(WidgetPath)->Find("Asset_Simple");
    const Ref<GameObject> fullViewer = Body()->Find(WidgetPath)->Find("Asset_Full");
    // None has no spending, so both viewers are hidden.
    simpleViewer->SetActive(spending && !showsBothParts);
    fullViewer->SetActive(showsBothParts);
    if (showsBothParts) {
        // A Holding carries the amount of one source, so the two parts are read from the player's
        // data here.
        SetRowText(*fullViewer, "Text_Num00", std::to_string(GameManager::GetUserData().ZelvoMoney_Pay_Disp()));
        SetRowText(*fullViewer, "Text_Num01", std::to_string(GameManager::GetUserData().ZelvoMoney_Free_Disp()));
    } else if (spending) {
        spending->holding.Show(*simpleViewer);
    }

    BindNoAndYes(Bind(this, &SysCmnConsumptionDialogWindow::OnPush));
    // The true amount is compared, not the one capped for the screen. With 250 held and 300 to
    // spend, yes is disabled if isNotEnoughButtonDisableMode is set, and otherwise can still be
    // pressed; with 300 held there is no shortage.
    const bool isShort = (spending ? spending->holding.amount : 0) < settings.useNum;
    FindPart<ButtonController>(YesButtonPath)->SetEnable(!(isShort && settings.isNotEnoughButtonDisableMode));
    Open();
}

void SysCmnConsumptionDialogWindow::OnPush(PUSH_BUTTON button)
{
    Answer(endCallBack, Result{.isCancel = button == PUSH_BUTTON::LEFT});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnConsumptionWindow(Menu::SysCmnConsumptionDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnConsumptionDialogWindow>(Menu::ESysWindowType::CmnConsumption, std::move(settings));
}

} // namespace VQX::GameManager
