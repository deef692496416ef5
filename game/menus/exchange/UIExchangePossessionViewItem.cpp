/*
 * Shows what an exchange costs beside what the player owns. SetData chooses the icon for the kind
 * of payment and hands over to RefreshNum, which can also be called alone when just the count
 * changes. Both bind the parts first, so neither depends on OnCreate having run.
 */
#include "game/menus/exchange/UIExchangePossessionViewItem.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(UIExchangePossessionViewItem, "VQX.Menu.UIExchangePossessionViewItem");

namespace {

using GameDefine::EPresentType;

} // namespace

void UIExchangePossessionViewItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    payText_GO = Find("ItemIcon/Text");
    icon_Image = Find<ImageAssetController>("ItemIcon/Icon_image");
    needNum_Text = Find<TextController>("Text_Label00/Text_Num00");
    haveNum_Text = Find<TextController>("Text_Label01/Text_Num00");
}

void UIExchangePossessionViewItem::SetData(const UserPresentData& present, int count)
{
    Awake();
    // The paid and the general type share one icon below, so this text is what tells them apart.
    payText_GO->SetActive(present.PresentType() == EPresentType::ZelvoMoney_Paid);
    ShowIcon(present);
    RefreshNum(present, count);
}

void UIExchangePossessionViewItem::ShowIcon(const UserPresentData& present)
{
    switch (present.PresentType()) {
    case EPresentType::Item:
        icon_Image->SetActive(true);
        if (const auto master = GameManager::GetMasterData_Item(present.PresentContent()))
            icon_Image->LoadImage(UIDefine::CreateItemIconBundleName(master->IconPictureMasterID()),
                                  master->IconPictureMasterID());
        break;
    case EPresentType::ZelvoMoney:
    case EPresentType::ZelvoMoney_Paid:
        icon_Image->SetActive(true);
        icon_Image->SetImage(GameManager::GetMoneyIconImage(GameDefine::ECurrencyType::ZelvoMoney_All));
        break;
    case EPresentType::GameMoney:
        icon_Image->SetActive(true);
        icon_Image->SetImage(GameManager::GetMoneyIconImage(GameDefine::ECurrencyType::GameMoney));
        break;
    // Other types have no icon here, but their amounts are still written.
    default:
        icon_Image->SetActive(false);
        break;
    }
}

// The need is worked out in 64 bits, so that a large count never wraps into an affordable one.
void UIExchangePossessionViewItem::RefreshNum(const UserPresentData& present, int count)
{
    Awake();
    // The cast applies before the multiplication; on the finished product it would come too late.
    const std::int64_t need = static_cast<std::int64_t>(count) * present.PresentNum();
    const std::int64_t have = GameManager::GetUserData().HaveNum_ByPresentData(present);
    needNum_Text->SetText(std::to_string(need));
    haveNum_Text->SetText(std::to_string(have));
    // Owning exactly the need is enough: 3 exchanges at 50 need 150, so 150 keeps the default
    // colour and 149 takes the shortage colour.
    haveNum_Text->SetTextColor(have < need ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

} // namespace VQX::Menu
