/*
 * Keeps the badges of an icon or row in four slots, each a widget with a list of pictures. Set
 * adds or removes one picture and then lets the list decide whether the slot is seen. Slots that a
 * template lacks stay empty and are skipped.
 */
#include "game/ui/icons/parts/BadgeSlots.h"

#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX {

void BadgeSlots::Bind(const ObjectQueries& from, std::string_view lowerPath)
{
    const auto slotAt = [&from](std::string_view path) {
        return FindOrAdd<ImageAssetController>(from, path, Part::Optional);
    };
    // The order has to match BadgeSlot, whose values index this array.
    slots = {slotAt("Announce_Upper/Image"), slotAt("Announce_Middle/Image"), slotAt(lowerPath),
             slotAt("Announce_Lower3/Image")};
    Clear();
}

void BadgeSlots::Set(Badge badge, bool isShown)
{
    const Ref<ImageAssetController> slot = slots[static_cast<size_t>(badge.slot)];
    if (!slot)
        return;
    if (isShown)
        slot->SetImgAssetSwitch(badge.image);
    else
        slot->RemoveImgAssetSwitch(badge.image);
    if (isShown && badge.blinks)
        slot->SetBlink(true);
    // Not simply isShown: with pictures 0 and 1 in a slot, removing 0 leaves it visible for 1.
    slot->SetEnable(slot->IsImgAssetSwitch());
}

void BadgeSlots::Clear()
{
    for (const Ref<ImageAssetController>& slot : slots) {
        if (!slot)
            continue;
        slot->ClearImgAssetSwitch();
        slot->SetEnable(false);
    }
}

} // namespace VQX
