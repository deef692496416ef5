#include "game/ui/overlays/Fade.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/ui/overlays/FadeCtrl.h"

namespace VQX::GameManager {
namespace {

struct State {
    Ref<Canvas> fadeCanvas;
    Ref<FadeCtrl> fadeCtrl;
};

PerRun<State> state;

} // namespace

void InitFade()
{
    const Ref<GameObject> object = Scenes::FindObject("System_FadeCanvas");
    if (!object)
        return;
    state->fadeCtrl = object->GetComponentInChildren<FadeCtrl>();
    state->fadeCanvas = object->GetComponentInChildren<Canvas>();
    state->fadeCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    state->fadeCanvas->SetWorldCamera(UICamera());
    state->fadeCanvas->SetSortingOrder(GameDefine::RENDER_SORT_ORDER_SYSTEM_FADE);
}

Ref<FadeCtrl> Fade()
{
    return state->fadeCtrl;
}

Ref<Canvas> FadeCanvas()
{
    return state->fadeCanvas;
}

Task FadeStart(float time, Color col, int pattern)
{
    // On the hub, so that it runs to its end even when the caller's screen goes.
    if (Fade())
        co_await StartTask(Fade()->FadeStart(time, col, pattern));
}

void FadeStartEx(float time, Color col, int pattern)
{
    StartTask(FadeStart(time, col, pattern));
}

Task FadeIn(float time)
{
    return FadeStart(time, Color::Clear());
}

Task FadeOut(float time)
{
    return FadeStart(time, Color::Black());
}

bool IsFadeRunning()
{
    return Fade() && Fade()->IsFadeRunning();
}

} // namespace VQX::GameManager
