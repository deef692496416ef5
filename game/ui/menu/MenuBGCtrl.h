#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/resources/bundles/AssetBundleManager.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
class Sprite;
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
    // What keeps a picture: the hold on its bundle, without which the bundle closes, and the picture itself, which
    // would otherwise be let go as unused at the next change of screen.
    struct Kept {
        AssetBundleManager::BundleLoad bundle;
        Asset<Sprite> picture;
    };

    // A hold of the picture shown now; none while it loads.
    Kept HoldShown();
    // In place of the picture kept so far, whose hold it lets go.
    void Keep(Kept next);

    Ref<Canvas> canvas;
    Ref<ImageController> bg_Image;
    Ref<RectTransformResizer> resizer;
    std::string shownBundle; // empty when the picture shown came from the web or there is none
    Kept kept;
};

} // namespace VQX::Menu
