#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
class TextController;
class UIIconLoader;
struct UserGachaPanelItemData;
} // namespace VQX

namespace VQX::Menu {

// A cell of the panel board and of the detail window: its frame, prize and amount, the stamp of a taken cell and the
// tag of a special one, and the flash and the animation of the roulette.
class UIGachaPanelItemComplex : public Component {
public:
    // None hides the cell.
    void SetData(const UserGachaPanelItemData* cell);
    void SetActiveFlashImage(bool on);
    void SetDecideAnimActive(bool on);
    bool IsFlashing() const;

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();

    Ref<ImageAssetController> frame_Image;
    Ref<UIIconLoader> icon_Loader;
    Ref<GameObject> getStamp_GO;
    Ref<GameObject> spTag_GO;
    Ref<TextController> num_Text;
    Ref<GameObject> flash_Image;
    Ref<Animator> top_Animator;
    bool isAwake = false;
};

} // namespace VQX::Menu
