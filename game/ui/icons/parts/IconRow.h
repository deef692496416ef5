#pragma once

#include "game/ui/icons/parts/BadgeSlots.h"
#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

namespace VQX {

// A list's row that is a button, with a name and an icon in a loader.
class IconRow : public BoundView {
public:
    Ref<ButtonController> Button();
    Ref<UIIconLoader> Icon();
    // Shows or hides the selection frame.
    virtual void SetSelect(bool isSelected);

protected:
    void BindRow(std::string_view loaderPath, std::string_view namePath = "Text_Name");

    Ref<ButtonController> button;
    Ref<UIIconLoader> iconLoader;
    Ref<TextController> nameText;
    Ref<ImageAssetController> selectFrame;
};

// What the rows of swords and amulets share. Badges and the grey-out stay until they are changed.
class EquipmentRow : public IconRow {
public:
    void SetSaleNum(int count);
    void SetButtonPushEnable(bool takesInput);
    virtual void SetGrayFilter(bool isGray, bool takesInput);

    void SetNewIconActive(bool isShown);
    // In a party, and on the unit that is lent to other players.
    void SetEquipIconActive(bool isShown);
    void SetReliefEquipIconActive(bool isShown);
    // These two also colour the selection frame.
    void SetRemoveButtonVisible(bool isShown);
    void SetEquipButtonVisible(bool isShown);

protected:
    void BindEquipmentRow(std::string_view loaderPath, std::string_view lowerSlotPath);
    void SetBadge(Badge badge, bool isShown);

    BadgeSlots badges;

private:
    SelectionCount saleCount;
};

} // namespace VQX
