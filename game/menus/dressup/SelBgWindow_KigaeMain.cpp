#include "game/menus/dressup/SelBgWindow_KigaeMain.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace VQX::Menu {

SelBgWindow_KigaeMain::SelBgWindow_KigaeMain(Ref<GameObject> root)
    : SelBgWindowBase(std::move(root), "SelBgWindow_KigaeMain")
{}

// The template's name and the background's id, which the journeys tap.
std::string SelBgWindow_KigaeMain::ItemName(const KigaeBgData& background) const
{
    return fmt::format("{}_{}", TemplateName(), background.id);
}

} // namespace VQX::Menu
