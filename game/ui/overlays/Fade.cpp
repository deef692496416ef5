#include "game/ui/overlays/Fade.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/overlays/LetterBox.h"

namespace VQX::GameManager {
namespace {

// An opaque fade and the letter box's bars over it: all that a covered screen shows.
struct ScreenCover {
    Color color;
    unsigned letterBoxBars = 0;
    bool operator==(const ScreenCover&) const = default;
};

struct State {
    Ref<Canvas> fadeCanvas;
    Ref<FadeCtrl> fadeCtrl;
    // What covered the whole screen in the last frame; none where something showed through or over it.
    std::optional<ScreenCover> lastCover;
};

PerRun<State> state;

// Whether none of its graphics shows: the wait plate, for one, is clear for its first moments.
bool ShowsNothing(const Canvas& canvas)
{
    return std::ranges::all_of(canvas.GraphicsInDrawOrder(), [](const Graphic* graphic) {
        return graphic->Tint().a <= 0 || CanvasGroup::CombinedAlpha(*graphic->GetGameObject()) <= 0;
    });
}

// Whether it may draw over the fade canvas. A renderer counts where its camera sees it and it sorts after the canvas,
// as the title's petals do not, but for an idle particle system (the touch effects wait so, above everything).
bool MayDrawOver(const Drawable& drawable, const Canvas& fadeCanvas)
{
    if (const auto* canvas = dynamic_cast<const Canvas*>(&drawable))
        return canvas->IsShown() && canvas->IsDrawnOver(fadeCanvas) && !IsLetterBoxCanvas(*canvas) &&
               !ShowsNothing(*canvas);
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&drawable); particles && !particles->IsAlive())
        return false;
    const Camera* fadeCamera = fadeCanvas.EventCamera().Get();
    return drawable.IsSeenBy(fadeCamera) &&
           drawable.SortKeyFor(fadeCamera) > fadeCanvas.SortingCanvas().SortKeyFor(fadeCamera);
}

// Whether anything is drawn over the fade: a canvas above it, or a camera that draws after its own.
bool IsAnythingOverFade()
{
    const Canvas& fadeCanvas = *state->fadeCanvas;
    const Camera* fadeCamera = fadeCanvas.EventCamera().Get();
    for (const Drawable* drawable : Drawable::All()) {
        if (MayDrawOver(*drawable, fadeCanvas))
            return true;
    }
    return std::ranges::any_of(Camera::All(), [fadeCamera](const Camera* camera) {
        return !camera->TargetTexture() && camera->Depth() > fadeCamera->Depth();
    });
}

// What covers the whole screen in this frame, if the fade does.
std::optional<ScreenCover> Cover()
{
    const Ref<FadeCtrl> fade = Fade();
    const bool isOpaque = fade && fade->FadeColor().a >= 1 && state->fadeCanvas->IsShown();
    if (!isOpaque || !state->fadeCanvas->EventCamera() || IsAnythingOverFade())
        return std::nullopt;
    return ScreenCover{.color = fade->FadeColor(), .letterBoxBars = LetterBoxBars()};
}

// A screen that stays covered by the same colour shows nothing new, so its frames need neither be drawn nor wait out
// their time: the title's start, for one, loads its first screen under white. A cover's first frame is new, and is
// most likely followed by such frames.
void NoteUnchangedCover()
{
    if (!state->fadeCanvas)
        return;
    const std::optional<ScreenCover> cover = Cover();
    if (!cover)
        state->lastCover.reset();
    else if (std::exchange(state->lastCover, cover) == cover)
        Application::MarkPictureUnchanged();
    else
        Application::MarkPictureCover();
}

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
    Frame::Join(Frame::Phase::Layout, NoteUnchangedCover);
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
