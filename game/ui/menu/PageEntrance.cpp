#include "game/ui/menu/PageEntrance.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"

namespace VQX::Menu::PageEntrance {
namespace {

// The layer of a page that its opening fades in.
constexpr const char* MainLayerPath = "anchor_main/anim_main";

Ref<Canvas> CanvasOf(const Ref<MenuScene>& page)
{
    return page ? page->GetComponent<Canvas>() : nullptr;
}

void SetShown(const Ref<MenuScene>& page, bool isShown)
{
    if (const Ref<Canvas> canvas = CanvasOf(page))
        canvas->SetEnabled(isShown);
}

bool IsShown(const Ref<MenuScene>& page)
{
    const Ref<Canvas> canvas = CanvasOf(page);
    return !canvas || canvas->IsEnabled();
}

} // namespace

Task ShowFromOpening(Ref<MenuScene> page)
{
    // A page without the standard layer has no opening to wait for.
    const Ref<CanvasGroup> layer = page ? page->Find<CanvasGroup>(MainLayerPath) : nullptr;
    if (!layer)
        co_return;
    SetShown(page, false);
    while (page && layer && !IsShown(page) && layer->Alpha() >= 1)
        co_await NextFrame();
    SetShown(page, true);
}

void Show(const Ref<MenuScene>& page)
{
    SetShown(page, true);
}

} // namespace VQX::Menu::PageEntrance
