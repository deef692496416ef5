#pragma once

#include "game/menus/tower/MenuTowerMain.h"

#include <vector>

namespace VQX {
class ImageAssetController;
}

namespace VQX::Menu {

// The attributes of a floor's enemies: one icon for each, in attribute order.
class MenuTowerMain::AttributeCtrl {
public:
    // The icons are the children "Img_0" onwards; all start hidden.
    explicit AttributeCtrl(Ref<GameObject> icons);

    void SetData(const std::shared_ptr<UserQuestDetailData>& quest);
    int AttributeNum() const;
    void Dispose() { iconList.clear(); }

private:
    Ref<GameObject> topGO;
    std::vector<Ref<ImageAssetController>> iconList;
};

} // namespace VQX::Menu
