/*
 * Sets up the dashboard at rest: creation finds the animator and hides its three mission panels,
 * and each start-up puts the animation back to its stay state.
 */
#include "game/ui/overlays/MenuDashBoard.h"

#include "engine/animation/Animator.h"

namespace VQX::Menu {
namespace {

constexpr const char* Stay = "CMN_DASHBOARD_STAY";
constexpr const char* ANIM_HASH_LIST[] = {Stay, "CMN_DASHBOARD_IN", "CMN_DASHBOARD_OUT"};

} // namespace

VQX_COMPONENT(MenuDashBoard, "VQX.Menu.MenuDashBoard");

void MenuDashBoard::OnCreate()
{
    MenuScene::OnCreate();
    main_Animator = Find<Animator>("anchor_DashboardWindow/Asset_DashboardWindow");
    for (const char* panel : {"Con_mission1", "Con_mission2", "Con_mission3"})
        main_Animator->Find(panel)->SetActive(false);
}

Task MenuDashBoard::StartUp(SceneArgs inArg)
{
    co_await MenuScene::StartUp(std::move(inArg));
    // Clears the triggers first, or an in or out left pending could still fire after the stay.
    for (const char* trigger : ANIM_HASH_LIST)
        main_Animator->ResetTrigger(trigger);
    main_Animator->SetTrigger(Stay);
}

} // namespace VQX::Menu
