/*
 * Fills item icons from a master record or from the player's own. SetData resolves the player's
 * item to its master and hands that to SetMasterData, so both routes draw alike. Setters wake the
 * icon before they touch a part, and the newer icon's BindParts runs the older one's first,
 * because its badge is looked up below the gfx found there.
 */
#include "game/ui/icons/items/UIItemIcon2.h"

#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIItemIcon, "VQX.UIItemIcon");
VQX_COMPONENT(UIItemIcon2, "VQX.UIItemIcon2");

void UIItemIcon::SetMasterData(const std::shared_ptr<MASTER_DATA_ITEM>& item)
{
    Awake();
    // No item, or a rarity below 1, counts as rarity 1, so a base and a frame are drawn even for
    // an empty icon.
    const int rarity = item ? std::max(item->Rarity(), 1) : 1;
    ShowRarity(rarity, {GameManager::GetItemIconBaseImage, GameManager::GetItemIconFrameImage});
    if (!item)
        return;
    const std::string pictureId = item->IconPictureMasterID();
    ShowLoadedImage(picture, UIDefine::CreateItemIconBundleName(pictureId), pictureId);
}

void UIItemIcon::SetData(const std::shared_ptr<UserItemData>& item)
{
    const auto master = UserItemData::IsNullOrEmpty(item) ? nullptr : item->readMasterItem;
    SetMasterData(master);
    // SetMasterData returns early without a master, so a reused icon would keep the previous
    // item's picture.
    if (!master)
        HideImage(picture);
}

void UIItemIcon::SetNum(int count)
{
    Awake();
    Show(countPlate, count >= 1);
    if (countDigits)
        countDigits->SetNum(count);
}

void UIItemIcon::BindParts()
{
    BindFrame("Mask/ICN_04_OITEM");
    countPlate = FindHidden(*gfx, "TextImage");
    countDigits = FindOrAdd<UINumberTexture>(countPlate, "Contents");
    FindHidden(*gfx, "Asset_state_new", Part::Optional);
}

void UIItemIcon2::SetNew(bool isShown)
{
    Awake();
    Show(newBadge, isShown);
}

void UIItemIcon2::BindParts()
{
    UIItemIcon::BindParts();
    newBadge = FindHidden(*gfx, "Announce_Upper/Image");
}

} // namespace VQX
