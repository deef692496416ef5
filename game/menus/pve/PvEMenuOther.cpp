/*
 * Asks the parent league controller for the main mode when a finger lifts, unless a mode change is
 * already pending or the parent is something else.
 */
#include "game/menus/pve/PvEMenuOther.h"

#include "engine/device/Input.h"
#include "game/menus/pve/PvEMenuControler.h"

namespace VQX::Menu {

VQX_COMPONENT(PvEMenuOther, "VQX.Menu.PvEMenuOther");

void PvEMenuOther::OnUpdate()
{
    const Ref<PvEMenuControler> league = ParentNode().As<PvEMenuControler>();
    if (!league || !Input::PointerUp())
        return;
    if (league->ModeChangeInterbal() < 1 && !league->IsChange())
        league->SetNextMode(PvEMenuControler::PVE_MODE::MAIN);
}

} // namespace VQX::Menu
