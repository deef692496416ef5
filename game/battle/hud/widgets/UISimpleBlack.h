#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
}

namespace VQX::Battle {

// The dimming panel behind the battle's detail windows.
class UISimpleBlack : public Component {
public:
    void Init();
    void SetActive(bool isOn);
    void SetActiveAnim(bool isOn);
    // Keeps the colour.
    void SetAlplha(float alpha);

protected:
    void OnCreate() override;

private:
    Ref<GameObject> topGO;
    Ref<Animator> topAnimator;
    Ref<ImageAssetController> imageCtrl;
};

} // namespace VQX::Battle
