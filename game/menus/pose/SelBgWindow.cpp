/*
 * Adapts the shared background window to the pose screen, naming items by their background's id.
 */
#include "game/menus/pose/SelBgWindow.h"

namespace VQX::Menu::KigaePose {

SelBgWindow::SelBgWindow(Ref<GameObject> root) : SelBgWindowBase(std::move(root), "SelBgWindow") {}

std::string SelBgWindow::ItemName(const KigaeBgData& background) const
{
    return "BgItem_" + background.id;
}

} // namespace VQX::Menu::KigaePose
