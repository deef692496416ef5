/*
 * Shows a balance in one of two panes: one with separate paid and free counts of the premium
 * currency, and one with an icon and a single count that serves both game money and items.
 * StartView_ByGachaGroupData picks the view from what the group's gachas cost and reads the
 * player's balance. Each StartView_ method then runs Awake, switches panes through Show and writes
 * its numbers. The numbers are copied into the texts, so a changed balance needs another call.
 */
#include "game/menus/gacha/UIGachaPossessionViewItem.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaPossessionViewItem, "VQX.Menu.UIGachaPossessionViewItem");

void UIGachaPossessionViewItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    zelvoMoneyViewer.top_GO = Find("Asset_ZelvoMoney");
    zelvoMoneyViewer.payNum_Text = zelvoMoneyViewer.top_GO->Find<TextController>("Text_Num00");
    zelvoMoneyViewer.freeNum_Text = zelvoMoneyViewer.top_GO->Find<TextController>("Text_Num01");
    itemViewer.top_GO = Find("Asset_Item");
    itemViewer.icon_Image = itemViewer.top_GO->Find<ImageAssetController>("ICN_04_OITEM");
    itemViewer.num_Text = itemViewer.top_GO->Find<TextController>("Text_Num00");
    // Brings the panes in line with nowView at once, so that they are not both left as the scene
    // had them.
    Show(nowView);
}

void UIGachaPossessionViewItem::Show(EView view)
{
    nowView = view;
    zelvoMoneyViewer.top_GO->SetActive(view == EView::ZelvoMoney);
    // EView::None matches neither test, so it hides both panes.
    itemViewer.top_GO->SetActive(view == EView::Money || view == EView::Item);
}

// The first match wins: premium currency, then game money, then items. A group that takes both
// premium currency and an item shows only the currency.
void UIGachaPossessionViewItem::StartView_ByGachaGroupData(const UserGachaGroupData& group)
{
    const UserData& player = GameManager::GetUserData();
    if (group.IsExistPayZelvoMoneyData()) {
        StartView_ZelvoMoney(player.ZelvoMoney_Pay_Disp(), player.ZelvoMoney_Free_Disp());
        return;
    }
    if (group.IsExistPayGameMoneyData()) {
        StartView_GameMoney(player.GameMoney_Disp());
        return;
    }
    const std::vector<std::string> items = group.GetPayItemMasterIDList();
    const bool isBox = group.GroupGachaType() == UserGachaData::EGachaType::Box;
    // The pane has room for one item. With two or more in the list, a box group shows the first
    // and other groups show nothing. The empty test also protects front() below.
    if (items.empty() || (items.size() > 1 && !isBox))
        StartView_None();
    else
        StartView_Item(items.front(), player.GetItemHaveNum_ByMasterID(items.front()));
}

void UIGachaPossessionViewItem::StartView_ZelvoMoney(int inPayNum, int inFreeNum)
{
    Awake();
    Show(EView::ZelvoMoney);
    zelvoMoneyViewer.payNum_Text->SetText(std::to_string(inPayNum));
    zelvoMoneyViewer.freeNum_Text->SetText(std::to_string(inFreeNum));
}

void UIGachaPossessionViewItem::StartView_GameMoney(int inNum)
{
    Awake();
    Show(EView::Money);
    // Switched on again because an earlier StartView_Item may have hidden it.
    itemViewer.icon_Image->SetActive(true);
    itemViewer.icon_Image->SetImage(GameManager::GetMoneyIconImage(GameDefine::ECurrencyType::GameMoney));
    itemViewer.num_Text->SetText(std::to_string(inNum));
}

void UIGachaPossessionViewItem::StartView_Item(const std::string& inMasterID, int inNum)
{
    Awake();
    Show(EView::Item);
    const auto item = GameManager::GetMasterData_Item(inMasterID);
    // An item that the master data does not know loses its icon, but its count is still written.
    itemViewer.icon_Image->SetActive(static_cast<bool>(item));
    if (item)
        itemViewer.icon_Image->LoadImage(UIDefine::CreateItemIconBundleName(item->IconPictureMasterID()),
                                         item->IconPictureMasterID());
    itemViewer.num_Text->SetText(std::to_string(inNum));
}

void UIGachaPossessionViewItem::StartView_None()
{
    Awake();
    Show(EView::None);
}

} // namespace VQX::Menu
