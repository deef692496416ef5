/*
 * Sets up the page table for sword reinforcement when the component is created, then picks the
 * opening page from the arguments when the menu starts. The paging itself is left to the base
 * class, which gets the rows first and the choice of page afterwards.
 */
#include "game/menus/swords/MenuOkatanaStrengthenCtrl.h"

#include "game/menus/swords/MenuOkatanaList.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaStrengthenCtrl, "VQX.Menu.MenuOkatanaStrengthenCtrl");

namespace {

using Page = MenuOkatanaStrengthenCtrl::EOkatanaMenuHierarchy;

MenuHierarchyCtrl::SHierarchyInfo PageRow(Page page, const char* scene, const char* pageClass, SceneArgs arguments)
{
    return {.hierarchy = static_cast<int>(page),
            .sceneName = scene,
            .bundleName = MenuOkatanaStrengthenCtrl::SCENE_BUNDLE,
            .arg = std::move(arguments),
            .codeType = SceneNodeType::Named(std::string("VQX.Menu.") + pageClass),
            .rootObjectName = std::string("Canvas_") + scene};
}

} // namespace

void MenuOkatanaStrengthenCtrl::OnCreate()
{
    MenuHierarchyCtrl::OnCreate();
    // Two rows name the same scene, so they also share the root "Canvas_Okatana_Reinforcement";
    // only the page number and the class differ.
    AddHierarchyInfoList({
        PageRow(Page::List, "List_okatana_okatana", "MenuOkatanaList", {MenuOkatanaList::ProcessType::Strengthe}),
        PageRow(Page::ReinforcementSelect, "Okatana_Reinforcement", "MenuOkatanaReinforcement", {}),
        PageRow(Page::ReinforcementResult, "Okatana_Reinforcement", "MenuScene", {}),
    });
}

// A sword's user id as the first argument opens its reinforcement at once; otherwise the list comes first.
Task MenuOkatanaStrengthenCtrl::StartUp(SceneArgs arguments)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a first
    // argument that is not a std::string opens the list too.
    const auto* swordId = arguments.empty() ? nullptr : std::any_cast<std::string>(&arguments.front());
    Page first = Page::List;
    if (swordId) {
        // The id is copied out here because swordId points into arguments, which is moved away
        // below.
        tempId = *swordId;
        startMenu = static_cast<int>(Page::ReinforcementSelect);
        first = Page::ReinforcementSelect;
    } else {
        startMenu = static_cast<int>(Page::List);
    }
    co_await MenuHierarchyCtrl::StartUp(std::move(arguments));
    co_await OpenFirstHierarchy(static_cast<int>(first));
}

} // namespace VQX::Menu
