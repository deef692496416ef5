#pragma once

#include "game/ui/icons/parts/IconRow.h"

namespace VQX {

// What the rows of owned items share.
class ItemRow : public IconRow {
public:
    void Destroy() { GetGameObject()->Destroy(); }

protected:
    // Gives the icon, or none for an item that cannot be shown.
    Ref<UIItemIcon2> ShowItem(const std::shared_ptr<UserItemData>& item);

    Ref<TextController> countText;
};

// An owned item, with its name and how many the player holds.
class UIItemListItem2 : public ItemRow {
public:
    void SetData(const std::shared_ptr<UserItemData>& item);

    Ref<UIItemIcon2> ItemIcon() const { return itemIcon; }
    const std::shared_ptr<UserItemData>& ItemData() const { return itemData; }

protected:
    void BindParts() override;

private:
    Ref<UIItemIcon2> itemIcon;
    std::shared_ptr<UserItemData> itemData;
};

// The older row.
class UIItemListItem : public ItemRow {
public:
    void SetData(const std::shared_ptr<UserItemData>& item) { ShowItem(item); }
    void SetNewIconActive(bool isShown);

protected:
    void BindParts() override;

private:
    Ref<GameObject> newMark;
};

} // namespace VQX
