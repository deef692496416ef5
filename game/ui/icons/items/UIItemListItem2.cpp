/*
 * Fills the rows that list a player's items. Both kinds of row go through ShowItem, which writes
 * the texts and has the loader make the icon; they differ in the paths they bind and in what they
 * keep. The newer row holds on to the item and its icon for its owner, while the older one drops
 * the result and has a new mark instead.
 */
#include "game/ui/icons/items/UIItemListItem2.h"

#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIItemListItem2, "VQX.UIItemListItem2");
VQX_COMPONENT(UIItemListItem, "VQX.UIItemListItem");

Ref<UIItemIcon2> ItemRow::ShowItem(const std::shared_ptr<UserItemData>& item)
{
    Awake();
    const bool isEmpty = UserItemData::IsNullOrEmpty(item);
    const auto master = isEmpty ? nullptr : item->readMasterItem;
    // Without a master both texts are written blank, so a reused row does not keep the last item's
    // name and count.
    Write(nameText, master ? master->ItemName() : "");
    Write(countText, master ? std::to_string(item->Num()) : "");
    if (!iconLoader)
        return nullptr;
    if (isEmpty) {
        iconLoader->HideIcon();
        return nullptr;
    }
    const Ref<GameObject> icon = iconLoader->CreateIcon_Item(master);
    // None when the object made by the loader carries no UIItemIcon2, so callers have to check the
    // result.
    return icon ? icon->GetComponent<UIItemIcon2>() : nullptr;
}

void UIItemListItem2::SetData(const std::shared_ptr<UserItemData>& item)
{
    itemData = item;
    // Replaced at each fill, and none after an empty item.
    itemIcon = ShowItem(item);
}

void UIItemListItem2::BindParts()
{
    BindRow("Prefab_Icon_Item");
    countText = FindOrAdd<TextController>(*this, "Asset_Num/Text_Num");
    HideImage(FindOrAdd<ImageAssetController>(*this, "Announce_Upper/Image", Part::Optional));
    FindHidden(*this, "SALE", Part::Optional);
    if (iconLoader)
        iconLoader->CreateIcon(UIDefine::EIconType::Item);
}

void UIItemListItem::SetNewIconActive(bool isShown)
{
    Awake();
    Show(newMark, isShown);
}

void UIItemListItem::BindParts()
{
    BindRow("gfx/ObjectIcons", "gfx/Text_name");
    countText = FindOrAdd<TextController>(*this, "gfx/Text_number");
    newMark = FindHidden(*this, "gfx/Asset_state_new");
    FindHidden(*this, "gfx/SALE", Part::Optional);
}

} // namespace VQX
