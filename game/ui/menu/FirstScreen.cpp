/*
 * Picks the screen on which the menus open, from an override, a finished quest or the requested
 * menu, in that order. The override and the name of the previous scene are kept in one shared
 * memory.
 */
#include "game/ui/menu/FirstScreen.h"

#include "engine/base/PerRun.h"
#include "game/data/player/UserData.h"
#include "game/ui/menu/MenuHooks.h"

namespace VQX::Menu {
namespace {

using MenuDefine::EMenuType;

struct Memory {
    std::string _previousScene;
    std::optional<EMenuType> overriddenType;
    SceneArgs overriddenArg;
};

PerRun<Memory> memory;

} // namespace

void MenuSceneCtrl::Set_PreviousScene(std::string name)
{
    memory->_previousScene = std::move(name);
}

FirstScreen ChooseFirstScreen(EMenuType startMenuType)
{
    // Taking the override also clears it, so it applies to a single start.
    const std::optional<EMenuType> overridden = std::exchange(memory->overriddenType, {});
    SceneArgs overriddenArg = std::exchange(memory->overriddenArg, {});
    const UserData& player = GameManager::GetUserData();
    const auto afterQuest = InstalledMenuHooks().afterQuest;
    if (!overridden && !player.ReturnMenuQuestDetailID().empty() && afterQuest)
        return afterQuest(player);

    const EMenuType type = overridden.value_or(startMenuType);
    if (type == EMenuType::None || type == EMenuType::Home)
        return {};
    // Going back leads home: ItemList opens with the history Home, while None and Home open the
    // home screen with no history.
    return {.menuType = type, .startUpArg = std::move(overriddenArg), .history = {EMenuType::Home}};
}

const std::string& PreviousScene()
{
    return memory->_previousScene;
}

void OverrideFirstScreen(EMenuType menuType, SceneArgs startUpArg)
{
    memory->overriddenType = menuType;
    memory->overriddenArg = std::move(startUpArg);
}

} // namespace VQX::Menu
