#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace VQX {
class ImageController;
class RectTransformResizer;
} // namespace VQX

namespace VQX::Menu {

// The picture behind all screens: the child "Image" of the menu root's canvas.
class MenuBGCtrl {
public:
    explicit MenuBGCtrl(GameObject& root);

    void LoadBG(const std::string& id);
    void LoadBG_WWW(std::string url);
    void UnLoadBG();
    bool IsLoadingBG() const;
    bool IsBGLoadError() const;

    void SetVisibleBG(bool isVisible);
    // For the shape that the screen has now.
    void RefreshSize();
    void SetTargetCamera(Ref<Camera> camera);
    void SetSortOrder(int order);

private:
    Ref<Canvas> canvas;
    Ref<ImageController> bg_Image;
    Ref<RectTransformResizer> resizer;
};

} // namespace VQX::Menu
