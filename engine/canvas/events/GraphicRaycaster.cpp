/*
 * Finds the graphics under a screen point by walking the canvases front to back and each canvas's
 * graphics from last drawn to first. CastRay does the search; All and Foremost differ only in the
 * limit they give it. Whether a graphic counts depends on its raycaster, which compares the frame
 * noted in OnCreate with the current one.
 */
#include "engine/canvas/events/GraphicRaycaster.h"

#include "engine/base/StableSort.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <limits>
#include <ranges>

namespace Engine {

ENGINE_COMPONENT(GraphicRaycaster, "GraphicRaycaster");

namespace {

// A graphic with no raycaster on its way up cannot be hit.
bool HasEnabledRaycaster(const Graphic& graphic)
{
    const Ref<GraphicRaycaster> raycaster = graphic.GetComponentInParent<GraphicRaycaster>();
    return raycaster && raycaster->TakesHits();
}

// What is drawn into a texture is not on the screen.
bool IsOnScreen(const Canvas& canvas)
{
    const Ref<Camera> camera = canvas.EventCamera();
    return !camera || !camera->TargetTexture();
}

std::vector<Canvas*> CanvasesFrontToBack()
{
    std::vector<Canvas*> canvases;
    for (Drawable* drawable : Drawable::All()) {
        auto* canvas = dynamic_cast<Canvas*>(drawable);
        if (canvas && &canvas->SortingCanvas() == canvas && IsOnScreen(*canvas))
            canvases.push_back(canvas);
    }
    // Being drawn over another canvas sorts as "less", which puts the topmost first. Ties keep the
    // order of Drawable::All.
    StableSort(canvases, [](const Canvas* first, const Canvas* second) { return first->IsDrawnOver(*second); });
    return canvases;
}

std::vector<RaycastHit> CastRay(Vector2 screenPoint, std::size_t limit)
{
    std::vector<RaycastHit> hits;
    for (const Canvas* canvas : CanvasesFrontToBack()) {
        const Ref<Camera> camera = canvas->EventCamera();
        const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
        for (Graphic* graphic : std::views::reverse(graphics)) {
            // The search for a raycaster comes last, so it runs only for graphics that the point
            // really hits.
            if (!graphic->RaycastTarget() || !graphic->IsHit(screenPoint, camera.Get()) ||
                !HasEnabledRaycaster(*graphic))
                continue;
            hits.push_back({graphic->GetGameObject(), camera});
            // Checked after the push, so the limit must be at least 1.
            if (hits.size() == limit)
                return hits;
        }
    }
    return hits;
}

} // namespace

void GraphicRaycaster::OnCreate()
{
    madeInFrame = Time::FrameCount();
}

// A raycaster made in frame 40 takes no hits in that frame's Events phase and takes them from
// frame 41 on. Outside that phase only the enabled state counts.
bool GraphicRaycaster::TakesHits() const
{
    // Made in this frame before its events, by a load's completion, it has not been drawn yet.
    return IsEnabled() && !(madeInFrame == Time::FrameCount() && Frame::IsRunning(Frame::Phase::Events));
}

std::vector<RaycastHit> GraphicRaycaster::All(Vector2 screenPoint)
{
    return CastRay(screenPoint, std::numeric_limits<std::size_t>::max());
}

RaycastHit GraphicRaycaster::Foremost(Vector2 screenPoint)
{
    const std::vector<RaycastHit> hits = CastRay(screenPoint, 1);
    return hits.empty() ? RaycastHit{} : hits.front();
}

} // namespace Engine
