#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/core/run/Hosting.h"
#include "game/ui/toolkit/images/KeptPicture.h"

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

// The picture behind all screens: the child "Image" of the menu root's canvas. It keeps the picture it showed before
// the present one, and that picture's bundle open, so that going back to the screen just left (home, most of all)
// shows it again without decoding it anew, which costs a frame of a software device's time.
class MenuBGCtrl {
public:
    explicit MenuBGCtrl(GameObject& root);
    MenuBGCtrl(const MenuBGCtrl&) = delete;
    MenuBGCtrl& operator=(const MenuBGCtrl&) = delete;
    ~MenuBGCtrl();

    // At `pace`, the load takes the bundle manager's end (see GameManager::Pace).
    void LoadBG(const std::string& id, GameManager::Pace pace = GameManager::Pace::NextLook);
    void LoadBG_WWW(std::string url);
    void UnLoadBG();
    // Goes on as the picture's load ends: at once with GameManager::Pace::AtOnce, else as it looks again.
    Task AwaitBG(GameManager::Pace pace) const;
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
    KeptPicture kept;
};

} // namespace VQX::Menu
