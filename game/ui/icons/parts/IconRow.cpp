/*
 * Runs the shared parts of list rows: button, name, icon loader and selection frame, and for
 * equipment also badges and a sale count. The public setters wake the row first, directly or
 * through Button() or SetBadge, so they may be called before it is created. Most equipment marks
 * are just a Badge constant passed on to the row's slots.
 */
#include "game/ui/icons/parts/IconRow.h"

#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

namespace {

// This and the next two share the Upper slot under different picture numbers, so a row can carry
// them at the same time and removing one leaves the others.
constexpr Badge NewBadge{BadgeSlot::Upper, 0};
constexpr Badge EquipBadge{BadgeSlot::Upper, 1};
constexpr Badge ReliefEquipBadge{BadgeSlot::Upper, 2};
constexpr Badge RemoveBadge{BadgeSlot::Lower, 0};
constexpr Badge PutOnBadge{BadgeSlot::Lower, 2};

// The pictures of the selection frame.
constexpr int RemoveFrame = 0;
constexpr int PutOnFrame = 1;

} // namespace

Ref<ButtonController> IconRow::Button()
{
    Awake();
    return button;
}

Ref<UIIconLoader> IconRow::Icon()
{
    Awake();
    return iconLoader;
}

void IconRow::SetSelect(bool isSelected)
{
    Awake();
    Show(selectFrame, isSelected);
}

void IconRow::BindRow(std::string_view loaderPath, std::string_view namePath)
{
    button = GetGameObject()->GetOrAddComponent<ButtonController>();
    iconLoader = FindOrAdd<UIIconLoader>(*this, loaderPath);
    nameText = FindOrAdd<TextController>(*this, namePath);
    selectFrame = FindOrAdd<ImageAssetController>(*this, "Image_SelectFrame", Part::Optional);
    // Hidden until SetSelect(true), whichever picture the frame has.
    Show(selectFrame, false);
}

void EquipmentRow::SetSaleNum(int count)
{
    Awake();
    saleCount.Set(count);
}

void EquipmentRow::SetButtonPushEnable(bool takesInput)
{
    Button()->SetPushEnable(takesInput);
    // The icon in the loader has a button of its own, which would go on taking pushes if only the
    // row's were disabled. It may not exist yet, so both steps are checked.
    if (iconLoader && iconLoader->Button())
        iconLoader->Button()->SetPushEnable(takesInput);
}

// Look and input are separate: a row can be grey and still take pushes, for instance to explain
// why it cannot be chosen.
void EquipmentRow::SetGrayFilter(bool isGray, bool takesInput)
{
    Button()->SetSurfaceDisable(isGray);
    SetButtonPushEnable(takesInput);
}

void EquipmentRow::SetNewIconActive(bool isShown)
{
    SetBadge(NewBadge, isShown);
}

void EquipmentRow::SetEquipIconActive(bool isShown)
{
    SetBadge(EquipBadge, isShown);
}

void EquipmentRow::SetReliefEquipIconActive(bool isShown)
{
    SetBadge(ReliefEquipBadge, isShown);
}

void EquipmentRow::SetRemoveButtonVisible(bool isShown)
{
    // Also wakes the row, so selectFrame is bound by the time it is used below.
    SetBadge(RemoveBadge, isShown);
    // Hiding the badge leaves the frame's picture alone. The remove and put-on setters share this
    // frame, so when both are shown the later call decides its picture.
    if (isShown)
        ShowListedImage(selectFrame, RemoveFrame);
}

void EquipmentRow::SetEquipButtonVisible(bool isShown)
{
    SetBadge(PutOnBadge, isShown);
    if (isShown)
        ShowListedImage(selectFrame, PutOnFrame);
}

// The lower slot's path is passed in because it differs between rows, while the other slots have
// fixed paths.
void EquipmentRow::BindEquipmentRow(std::string_view loaderPath, std::string_view lowerSlotPath)
{
    BindRow(loaderPath);
    badges.Bind(*this, lowerSlotPath);
    saleCount.Bind(*this);
}

void EquipmentRow::SetBadge(Badge badge, bool isShown)
{
    Awake();
    badges.Set(badge, isShown);
}

} // namespace VQX
