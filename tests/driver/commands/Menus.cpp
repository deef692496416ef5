#include "tests/driver/Menus.h"

#include "game/menus/gacha/draw/GachaDrawRecording.h"
#include "game/menus/quests/QuestSettings.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

namespace Journey {
namespace {

// A quest list also takes its kind and list: "menu QuestStoryDetailSelect KND_0001 daily"; the growth board its unit
// card: "menu Reinforce_Unit 1006"; the draw presentation a recorded draw: "menu GachaEffect ten".
void Menu(Driver& driver, Arguments arguments)
{
    if (arguments.empty()) {
        OpenBlankMenu(driver);
        return;
    }
    const VQX::MenuDefine::EMenuType type = MenuTypeOf(arguments[0]);
    if (arguments.size() == 1) {
        OpenMenu(driver, type);
        return;
    }
    if (type == VQX::MenuDefine::EMenuType::Reinforce_Unit && arguments.size() == 2) {
        OpenMenu(driver, type, {std::stoi(arguments[1])});
        return;
    }
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    std::optional<VQX::SceneArgs> start = VQX::Menu::QuestListArgumentsOf(type, words);
    if (!start)
        start = VQX::Menu::GachaDrawArgumentsOf(type, words);
    if (!start)
        throw Failure(fmt::format("the menu {} opens with a quest kind and a list at most", arguments[0]));
    OpenMenu(driver, type, std::move(*start));
}
JOURNEY_COMMAND("menu [TYPE] WORDS...", Menu);

void Screen(Driver& driver, Arguments arguments)
{
    WaitForMenu(driver, MenuTypeOf(arguments[0]));
}
JOURNEY_COMMAND("screen TYPE", Screen);

} // namespace
} // namespace Journey
