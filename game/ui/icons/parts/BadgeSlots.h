#pragma once

#include "engine/scene/ObjectQueries.h"
#include "game/ui/icons/IconFwd.h"

#include <array>

namespace VQX {

enum class BadgeSlot { Upper, Middle, Lower, LowerThird, Num };

// A small status picture: one of the list of a slot's widget.
struct Badge {
    BadgeSlot slot = BadgeSlot::Upper;
    int image = 0;
    bool blinks = false;
};

// The places of an icon or row where badges appear. A slot shows its badges in turn, and is hidden while it has none.
class BadgeSlots {
public:
    // Takes the slots that `from` has, and empties them.
    void Bind(const ObjectQueries& from, std::string_view lowerPath = "Announce_Lower/Image");
    void Set(Badge badge, bool isShown);
    void Clear();

private:
    std::array<Ref<ImageAssetController>, static_cast<size_t>(BadgeSlot::Num)> slots;
};

} // namespace VQX
