/*
 * Sets up the strengthening hub as three linked screens and chooses the first one to open.
 * OnCreate adds the table of screens to the base class, and StartUp later names one of them by its
 * enum number.
 */
#include "game/menus/members/MenuStrengtheningCtrl.h"

#include "game/menus/members/MenuMemberCardList.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuStrengtheningCtrl, "VQX.Menu.MenuStrengtheningCtrl");

namespace {

using Hierarchy = StrengtheningHost::EStrengthenMenuHierarchy;

// The enum value cast to int identifies a screen, and StartUp passes the same cast to
// OpenFirstHierarchy. Keep both sides on the enum.
std::vector<MenuHierarchyCtrl::SHierarchyInfo> HIERARCHY_INFO_LIST()
{
    return {
        {.hierarchy = static_cast<int>(Hierarchy::List),
         .sceneName = "List_Kyoka",
         .arg = {MenuMemberCardList::ListType::Select},
         .codeType = SceneNodeType::Named("VQX.Menu.MenuMemberCardList"),
         .rootObjectName = "Canvas_List_Kyoka"},
        {.hierarchy = static_cast<int>(Hierarchy::StrengthenSelect),
         .sceneName = "Support_Reinforcement2",
         .bundleName = "menu/member/scene-ui-reinforcement2",
         .codeType = SceneNodeType::Named("VQX.Menu.MenuSupportReinforcement2"),
         .rootObjectName = "Canvas_Support_Reinforcement"},
        {.hierarchy = static_cast<int>(Hierarchy::MaterialSelect),
         .sceneName = "List_supportSelect",
         .codeType = SceneNodeType::Named("VQX.Menu.MenuSupportMaterialList"),
         .rootObjectName = "Canvas_List_supportSelect"},
    };
}

} // namespace

void MenuStrengtheningCtrl::OnCreate()
{
    StrengtheningHost::OnCreate();
    AddHierarchyInfoList(HIERARCHY_INFO_LIST());
}

// A support card's id as text opens its reinforcement at once; otherwise the card list, on the unit tab.
Task MenuStrengtheningCtrl::StartUp(SceneArgs arguments)
{
    co_await StrengtheningHost::StartUp(arguments);
    // The pointer form of any_cast gives null for another type, so an argument that is not a
    // std::string opens the card list, as no argument does.
    const std::string* supportID = arguments.empty() ? nullptr : std::any_cast<std::string>(&arguments.front());
    Hierarchy first = Hierarchy::List;
    if (supportID) {
        tempId = *supportID;
        startMenu = 1;
        first = Hierarchy::StrengthenSelect;
    } else {
        startMenu = 0;
    }
    // Set before the first screen opens, because the card list reads its tab from the host.
    listTabType = MemberTabType::MainUnit;
    co_await OpenFirstHierarchy(static_cast<int>(first));
}

} // namespace VQX::Menu
