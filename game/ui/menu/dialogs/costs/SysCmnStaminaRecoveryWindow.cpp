/*
 * Builds a list of stamina offers and answers with the ID of the one chosen, or with a cancel.
 * OnCreate takes the row prefab and binds the close button, so it must run before Set, which adds
 * one row for each offer. The helpers above the class turn an offer into its title, description
 * and icon. Row pushes and the close button both end in OnChoose, which answers the stored
 * callback. The window spends and recovers nothing itself.
 */
#include "game/ui/menu/dialogs/costs/SysCmnStaminaRecoveryWindow.h"

#include "engine/base/Format.h"
#include "engine/canvas/Text.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using Offer = MASTER_DATA_STAMINA_RECOVER_ITEM;

constexpr int QuestKind = 1;
constexpr int LeagueKind = 2;

struct Stamina {
    // Points to a string literal, so it stays valid however long the struct is kept.
    const char* nameKey;
    int maximum;
};

Stamina StaminaOf(const Offer& offer)
{
    const UserData& player = GameManager::GetUserData();
    // A kind other than 1 or 2 is treated as raid stamina, so a new kind needs its own case here
    // to get its own name and maximum.
    switch (offer.StaminaKind()) {
    case QuestKind:
        return {"CMN_WINDOW_SUTAMINA", player.QuestStaminaMaxValue()};
    case LeagueKind:
        return {"CMN_WINDOW_PVE_SUTAMINA", player.PvEStaminaMaxValue()};
    default:
        return {"CMN_STR_STAMINA_RAID", player.RaidStaminaMaxValue()};
    }
}

// For display only: the server decides. In single precision, 30 % of 50 comes to 16.
int RecoveredAmount(const Offer& offer, int maximum)
{
    // RecoverPercent holds a plain amount when the flag is off: 30 then means 30 points, whatever
    // the maximum.
    if (!offer.IsParsent())
        return offer.RecoverPercent();
    return static_cast<int>(
        std::ceil(static_cast<float>(offer.RecoverPercent()) / 100.0f * static_cast<float>(maximum)));
}

std::string TitleOf(const Offer& offer)
{
    const std::string name = offer.IsItem()
                                 ? GameManager::GetAttachmentItemName(GameDefine::EPresentType::Item, offer.ItemID())
                                 : GameManager::GetResidentText("CMN_STR_ZELVO_MONEY");
    // A name of "Potion" and an ItemNum of 3 give "Potion 3個". The counter is fixed here, while
    // the name comes from the master data or the resident texts.
    return Format("{0} {1}個", name, offer.ItemNum());
}

std::string DescriptionOf(const Offer& offer)
{
    const Stamina stamina = StaminaOf(offer);
    // The resident text receives the title, the stamina's name and the amount in this order, so
    // its placeholders depend on the order of the arguments.
    return Format(GameManager::GetResidentText("CMN_WINDOW_STAMINA_RECOVARY"), TitleOf(offer),
                  GameManager::GetResidentText(stamina.nameKey), RecoveredAmount(offer, stamina.maximum));
}

void ShowIcon(UIIconLoader& icon, const Offer& offer)
{
    // An item's icon is made from its master row. Currency goes through a present record built on
    // the spot, which also carries the amount.
    if (offer.IsItem())
        icon.CreateIcon_Item(GameManager::GetMasterData_Item(offer.ItemID()));
    else
        icon.CreateIcon_ByPresentData(
            UserPresentData::Create(GameDefine::EPresentType::ZelvoMoney, "", "", offer.ItemNum()));
}

} // namespace

VQX_COMPONENT(SysCmnStaminaRecoveryWindow, "VQX.Menu.SysCmnStaminaRecoveryWindow");

void SysCmnStaminaRecoveryWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    rows =
        RowList(Body()->Find("Dialog_Widget/Dialog_Present_Bulk/Scroll View/Viewport/Content/Prefab_StaminaRecovery"));
    BindButton(CloseButtonPath, Bind(this, &SysCmnStaminaRecoveryWindow::OnChoose, Result{.isCancel = true}),
               SoundDefine::ESECommonUI::Cancel);
}

// The runner has shown the window. It does not open, and so makes no sound.
void SysCmnStaminaRecoveryWindow::Set(Settings settings)
{
    endCallBack = std::move(settings.endCallBack);
    // An empty list adds no rows and leaves the close button as the way out.
    for (const std::shared_ptr<Offer>& offer : settings.recoverItemList)
        AddRow(*offer);
    rows.PassDragsOn();
}

void SysCmnStaminaRecoveryWindow::AddRow(const Offer& offer)
{
    const Ref<GameObject> row = rows.Add();
    SetRowText(*row, "Text_Name", TitleOf(offer));
    const Ref<TextController> description = row->Find<TextController>("Text_Description");
    // Rich text is switched on before the description goes in, so that markup in it is rendered
    // and not shown as typed.
    description->TextSystem()->SetSupportRichText(true);
    description->SetText(DescriptionOf(offer));
    const Ref<UIIconLoader> icon = row->Find<UIIconLoader>("Prefab_Icon_Item");
    ShowIcon(*icon, offer);

    // A currency offer is usable whatever the balance, and the sack is not searched for it. An
    // item offer needs an entry in the sack.
    const bool isUsable = !offer.IsItem() || GameManager::GetUserData().ItemSack().GetDataByMasterID(offer.ItemID());
    const Ref<ButtonController> rowButton = row->GetComponent<ButtonController>();
    row->Find("black")->SetActive(!isUsable);
    rowButton->SetEnable(isUsable);
    // A dimmed row has its texts and icon by now but gets no callback, so a push on its icon
    // cannot choose the offer either.
    if (!isUsable)
        return;

    // The choice carries the offer's ID and not the offer, and the row and its icon answer with
    // the same one.
    const Result choice = {.recoveryID = offer.StaminaRecoverItemMasterID()};
    for (const Ref<ButtonController>& button : {rowButton, icon->Button()}) {
        // The icon may have no button of its own; then the row alone takes the push.
        if (button)
            button->SetPushCallback(Bind(this, &SysCmnStaminaRecoveryWindow::OnChoose, choice));
    }
}

void SysCmnStaminaRecoveryWindow::OnChoose(const Result& result)
{
    Answer(endCallBack, result);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateStaminaRecovaryWindow(Menu::SysCmnStaminaRecoveryWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnStaminaRecoveryWindow>(Menu::ESysWindowType::CmnStaminaRecovary, std::move(settings));
}

} // namespace VQX::GameManager
