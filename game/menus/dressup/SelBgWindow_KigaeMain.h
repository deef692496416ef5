#pragma once

#include "game/menus/dressup/SelBgWindowBase.h"

namespace VQX::Menu {

// The dress-up screen's background window, on the screen's object "BG".
class SelBgWindow_KigaeMain : public SelBgWindowBase {
public:
    explicit SelBgWindow_KigaeMain(Ref<GameObject> root);

protected:
    std::string ItemName(const KigaeBgData& background) const override;
};

} // namespace VQX::Menu
