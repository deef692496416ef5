/*
 * Builds a Holding from the player's data and draws it into a viewer. The factories for currencies
 * set currencyIcon, while OfItem sets itemMasterID instead, and Show picks the icon by which of
 * them is there. Amounts are read when the Holding is made, so it does not follow later changes.
 */
#include "game/ui/menu/dialogs/costs/Holding.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

using GameDefine::ECurrencyType;

Holding Holding::OfGameMoney()
{
    const UserData& player = GameManager::GetUserData();
    return {
        .amount = player.GameMoney(), .shownAmount = player.GameMoney_Disp(), .currencyIcon = ECurrencyType::GameMoney};
}

// The caller chooses the icon, since the amount is the same whichever one is shown.
Holding Holding::OfZelvoMoney(ECurrencyType icon)
{
    const UserData& player = GameManager::GetUserData();
    return {.amount = player.ZelvoMoney(), .shownAmount = player.ZelvoMoney_Disp(), .currencyIcon = icon};
}

Holding Holding::OfPaidZelvoMoney()
{
    const UserData& player = GameManager::GetUserData();
    return {.amount = player.ZelvoMoney_Pay(),
            .shownAmount = player.ZelvoMoney_Pay_Disp(),
            .currencyIcon = ECurrencyType::ZelvoMoney_Pay};
}

Holding Holding::OfItem(const std::string& masterID)
{
    // One count fills both fields, so an item's number is shown just as it is compared.
    const int count = GameManager::GetUserData().GetItemHaveNum_ByMasterID(masterID);
    return {.amount = count, .shownAmount = count, .itemMasterID = masterID};
}

void Holding::Show(const GameObject& viewer, std::string_view iconPath, std::string_view numberPath) const
{
    viewer.Find<TextController>(numberPath)->SetText(std::to_string(shownAmount));

    const Ref<ImageAssetController> icon = viewer.Find<ImageAssetController>(iconPath);
    // The currency icon comes first; the item's master row is looked up when there is none.
    if (currencyIcon)
        icon->SetImage(GameManager::GetMoneyIconImage(*currencyIcon));
    else if (const auto item = GameManager::GetMasterData_Item(itemMasterID))
        icon->LoadImage(UIDefine::CreateItemIconBundleName(item->IconPictureMasterID()), item->IconPictureMasterID());
}

} // namespace VQX::Menu
