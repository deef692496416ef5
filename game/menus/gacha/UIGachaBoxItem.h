#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class TextController;
class UIIconLoader;
struct UserGachaBoxItemData;
} // namespace VQX

namespace VQX::Menu {

// One prize in a box's list: what it is, how many remain, whether it is featured, and a dark cover once none remains.
class UIGachaBoxItem : public Component {
public:
    void SetData(const UserGachaBoxItemData& entry);
    Ref<UIIconLoader> IconLoader();

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();

    Ref<UIIconLoader> obj_Icon;
    Ref<TextController> name_Text;
    Ref<TextController> remaining_Text;
    Ref<TextController> remaining_Text_Talit;
    Ref<GameObject> obj_Special_Icon;
    Ref<GameObject> dark_image;
    Ref<TextController> text_Special;
    bool isAwake = false;
};

} // namespace VQX::Menu
