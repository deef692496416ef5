#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class UIIconLoader;
struct UserGachaPanelItemData;
} // namespace VQX

namespace VQX::Menu {

// A cell of the small sheet on the gacha list: the prize, the stamp of a taken cell and the tag of a special one.
class UIGachaPanelItemSimple : public Component {
public:
    // None hides the cell.
    void SetData(const UserGachaPanelItemData* cell);

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();

    bool isAwake = false;
    Ref<GameObject> special_GO;
    Ref<GameObject> getStamp_GO;
    Ref<UIIconLoader> icon_Loader;
};

} // namespace VQX::Menu
