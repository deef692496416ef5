/*
 * Drives the background image of the menu root's canvas. The image and its resizer sit on the same
 * child, "Image", and the canvas draws through whatever camera SetTargetCamera hands over. Both
 * load methods take hold of the present picture before they start the new load, then move it into
 * `kept`, so one earlier picture is held beside the shown one. AwaitBG and IsBGLoadError then
 * report on the load just started.
 */
#include "game/ui/menu/MenuBGCtrl.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "game/core/define/Display.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/layout/RectTransformResizer.h"

namespace VQX::Menu {

MenuBGCtrl::MenuBGCtrl(GameObject& root)
    : canvas(root.GetOrAddComponent<Canvas>()), bg_Image(FindOrAdd<ImageController>(root, "Image")),
      resizer(FindOrAdd<RectTransformResizer>(root, "Image"))
{
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    resizer->AddSettings({.screenRatio = GameDefine::SCREEN_16_9_RATIO, .rectSize = {1280, 1280}});
    resizer->AddSettings({.screenRatio = GameDefine::SCREEN_2_0_RATIO, .rectSize = {1580, 1580}});
}

// Defined here, where the types that the header only declares are complete.
MenuBGCtrl::~MenuBGCtrl() = default;

// The picture shown until now is kept once the new one's load holds its bundle, so that a kept bundle shown again
// is never let go in between. A change to the same picture keeps the one kept before.
void MenuBGCtrl::LoadBG(const std::string& id, GameManager::Pace pace)
{
    const std::string bundle = UIDefine::GetCommonBGBundleName(id);
    KeptPicture previous = bundle != bg_Image->BundleName() ? KeptPicture(*bg_Image) : KeptPicture();
    bg_Image->SetErrCheck(true);
    bg_Image->SetLoadPace(pace);
    bg_Image->LoadImage(bundle, id);
    // An empty `previous` leaves `kept` as it is; a filled one replaces the older picture held
    // there.
    if (previous)
        kept = std::move(previous);
}

void MenuBGCtrl::LoadBG_WWW(std::string url)
{
    KeptPicture previous(*bg_Image);
    bg_Image->LoadImage_WWW(std::move(url), true, false, false);
    if (previous)
        kept = std::move(previous);
}

void MenuBGCtrl::UnLoadBG()
{
    // Gives up the kept picture as well as the shown one.
    kept = {};
    bg_Image->UnLoadImage();
}

Task MenuBGCtrl::AwaitBG(GameManager::Pace pace) const
{
    // The polling branch captures its own reference to the image, not this object.
    if (pace == GameManager::Pace::AtOnce)
        co_await ImageWidget::AwaitLoaded(bg_Image);
    else
        co_await WaitWhile([image = bg_Image] { return image->IsLoading(); });
}

bool MenuBGCtrl::IsBGLoadError() const
{
    return bg_Image->IsLoadError();
}

void MenuBGCtrl::SetVisibleBG(bool isVisible)
{
    bg_Image->SetEnable(isVisible);
}

void MenuBGCtrl::RefreshSize()
{
    resizer->RefreshSize();
}

void MenuBGCtrl::SetTargetCamera(Ref<Camera> camera)
{
    canvas->SetWorldCamera(std::move(camera));
}

void MenuBGCtrl::SetSortOrder(int order)
{
    canvas->SetSortingOrder(order);
}

} // namespace VQX::Menu
