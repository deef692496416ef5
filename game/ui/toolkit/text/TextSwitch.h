#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VQX {

// Texts that a label shows in turn, each in its own colour, timed by the wall clock.
class TextSwitch {
public:
    struct Entry {
        std::string text;
        Color color;
    };

    bool IsTextSwitch() const { return !entries.empty(); }
    int TextSwitchNum() const { return static_cast<int>(entries.size()); }
    // A text that is there already is ignored.
    void SetSwitch(std::string text, Color color);
    void RemoveSwitch(std::string_view text);
    // The label keeps the text and the colour that it shows.
    void ClearSwitch();
    // Starts again from the first text.
    void ResetSwitchTiming();

protected:
    ~TextSwitch() = default;

    // Alternates a changed value, written as `afterText`, with an arrow and the difference.
    void SwitchToDifference(int before, int after, std::string afterText);
    // The entry to show now, if its turn has just come.
    std::optional<Entry> TakeDueEntry();

private:
    std::vector<Entry> entries;
    int switchTimeOffset = 0;
    int useTextIndex = -1;
};

} // namespace VQX
