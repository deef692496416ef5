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

void MenuBGCtrl::LoadBG(const std::string& id)
{
    bg_Image->SetErrCheck(true);
    bg_Image->LoadImage(UIDefine::GetCommonBGBundleName(id), id);
}

void MenuBGCtrl::LoadBG_WWW(std::string url)
{
    bg_Image->LoadImage_WWW(std::move(url), true, false, false);
}

void MenuBGCtrl::UnLoadBG()
{
    bg_Image->UnLoadImage();
}

bool MenuBGCtrl::IsLoadingBG() const
{
    return bg_Image->IsLoading();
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
