#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {
class ButtonController;
class UINumberTexture;
struct UserGachaPanelData;
} // namespace VQX

namespace VQX::Menu {

class UIGachaPanelItemSimple;

// The small sheet on a panel gacha's page of the list, with its next-sheet and detail buttons.
class UIGachaPanelView : public Component {
public:
    static constexpr int ITEM_MAX = 9;

    void SetActive(bool active);
    void SetData(const UserGachaPanelData& sheet);
    Ref<ButtonController> NextButton();
    Ref<ButtonController> DetailButton();

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();

    bool isAwake = false;
    Ref<ButtonController> next_Button;
    Ref<ButtonController> detail_Button;
    Ref<UINumberTexture> sheetNow_Num;
    Ref<GameObject> panelContent_Trans;
    Ref<GameObject> panel_GO;
    std::vector<Ref<UIGachaPanelItemSimple>> panel_ItemList;
};

} // namespace VQX::Menu
