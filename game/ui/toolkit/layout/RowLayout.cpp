/*
 * Places entries side by side along x in two passes: the first measures how far the origin lies
 * from the row's left end, and the second sets each entry from there. Null and inactive entries
 * are skipped in both, so they leave no gap.
 */
#include "game/ui/toolkit/layout/RowLayout.h"

#include "engine/canvas/RectTransform.h"

namespace VQX {

ENUM_NAMES(EGroupAlignment, Left, Right, Center_Pin, Left_Pin, Right_Pin)

namespace {

bool TakesRoom(const Ref<RectTransform>& entry)
{
    return entry && entry->IsActiveSelf();
}

// From the row's left end.
float OriginOf(std::span<const Ref<RectTransform>> entries, EGroupAlignment alignment, std::string_view pinName)
{
    if (alignment == EGroupAlignment::Left)
        return 0;
    const float shareOfPin = alignment == EGroupAlignment::Left_Pin     ? 0
                             : alignment == EGroupAlignment::Center_Pin ? 0.5f
                                                                        : 1;
    float before = 0;
    for (const Ref<RectTransform>& entry : entries) {
        if (!TakesRoom(entry))
            continue;
        // With widths 100, 40 and 60 and the second entry as the pin, Center_Pin gives 100 + 20 =
        // 120, so the row starts at -120. Right ignores the pin and gives 200.
        if (alignment != EGroupAlignment::Right && entry->Name() == pinName)
            return before + entry->Size().x * shareOfPin;
        before += entry->Size().x;
    }
    return before;
}

} // namespace

void ArrangeRow(std::span<const Ref<RectTransform>> entries, EGroupAlignment alignment, std::string_view pinName)
{
    float left = -OriginOf(entries, alignment, pinName);
    for (const Ref<RectTransform>& entry : entries) {
        if (!TakesRoom(entry))
            continue;
        Vector3 position = entry->LocalPosition();
        // A position is that of the pivot: an entry 40 wide whose left edge is at -20 stands at 0
        // with a pivot of 0.5.
        position.x = left + entry->Size().x * entry->Pivot().x;
        if (position != entry->LocalPosition())
            entry->SetLocalPosition(position);
        left += entry->Size().x;
    }
}

} // namespace VQX
