/*
 * Keeps a list of texts and works out from the time of day whose turn it is. TakeDueEntry
 * remembers the index it last gave, so a caller can ask again and again and gets an entry only
 * when the turn changes.
 */
#include "game/ui/toolkit/text/TextSwitch.h"

#include "game/ui/toolkit/TimeOfDay.h"
#include "game/ui/toolkit/UIDefine.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX {

void TextSwitch::SetSwitch(std::string text, Color color)
{
    if (std::ranges::find(entries, text, &Entry::text) == entries.end())
        entries.push_back({std::move(text), color});
}

void TextSwitch::RemoveSwitch(std::string_view text)
{
    std::erase_if(entries, [text](const Entry& entry) { return entry.text == text; });
}

void TextSwitch::ClearSwitch()
{
    entries.clear();
    switchTimeOffset = 0;
    // No entry has this index, so the next one due is handed out even if it is the first.
    useTextIndex = -1;
}

void TextSwitch::ResetSwitchTiming()
{
    switchTimeOffset = TimeOfDayMsec();
}

void TextSwitch::SwitchToDifference(int before, int after, std::string afterText)
{
    // Widened first, since the difference of two ints can overflow an int.
    const std::int64_t difference = std::int64_t{after} - before;
    if (difference > 0) {
        SetSwitch(std::move(afterText), UIDefine::POSITIVE_STATUS_FONT_COLOR);
        SetSwitch(fmt::format("↑{}", difference), UIDefine::DIFFERENCE_UP_FONT_COLOR);
    } else {
        SetSwitch(std::move(afterText), UIDefine::NEGATIVE_STATUS_FONT_COLOR);
        SetSwitch(fmt::format("↓{}", -difference), UIDefine::DIFFERENCE_DOWN_FONT_COLOR);
    }
    ResetSwitchTiming();
}

std::optional<TextSwitch::Entry> TextSwitch::TakeDueEntry()
{
    if (entries.empty())
        return std::nullopt;
    const int now = TimeOfDayMsec();
    const bool hasDayChanged = switchTimeOffset > now;
    // The time of day starts again at midnight, and an offset from the day before would make the
    // index negative.
    if (hasDayChanged)
        switchTimeOffset = 0;

    const int index = (now - switchTimeOffset) / UIDefine::TOGGLE_CHANGE_SPEED_MSEC % TextSwitchNum();
    if (std::exchange(useTextIndex, index) == index)
        return std::nullopt;
    return entries[index];
}

} // namespace VQX
