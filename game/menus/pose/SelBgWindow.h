#pragma once

#include "game/menus/dressup/SelBgWindowBase.h"

namespace VQX::Menu::KigaePose {

// The pose screen's background window, on "Asset/Window/Bg".
class SelBgWindow : public SelBgWindowBase {
public:
    explicit SelBgWindow(Ref<GameObject> root);

protected:
    std::string ItemName(const KigaeBgData& background) const override;
};

} // namespace VQX::Menu::KigaePose
