/*
 * Gives the tests of detail windows a blank menu to open over, and short ways to read texts, take
 * pictures and close. The text readers wait for their object first, while `IsShown` looks at the
 * present moment, so a negative check means something once another part of the window has been
 * waited for.
 */
#pragma once

#include "engine/base/Strings.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {

// Opens detail windows over an empty menu.
class DetailsTest : public MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    static UserData& Player() { return GameManager::GetUserData(); }
    static bool IsShown(std::string_view path) { return !Journey::FindActive(path).empty(); }

    static std::string TextOf(const Ref<GameObject>& label) { return Strings::Trim(Journey::ShownText(*label)); }
    std::string TextAt(std::string_view path) { return TextOf(Wait(path)); }

    std::vector<std::string> TextsAt(std::string_view path)
    {
        // Without this wait a window still opening would give an empty list rather than its texts.
        Wait(path);
        std::vector<std::string> texts;
        for (const Ref<GameObject>& object : Journey::FindActive(path))
            texts.push_back(TextOf(object));
        return texts;
    }

    // Once the window stands still.
    void Picture(const std::string& name)
    {
        Wait("Button_Close");
        Sleep(0.5f);
        Shot("details-" + name + ".png");
    }

    void Close(const TaskHandle& run) { Answer(run, "Button_Close"); }

    // An end callback that counts its calls in `endCount`.
    auto CountEnd()
    {
        // Takes arguments of any kind, so it fits whatever the window passes. It holds `this`, so
        // it must not be called after the test ends.
        return [this](auto...) { endCount++; };
    }

    int endCount = 0;
};

} // namespace VQX::Testing
