#include "engine/canvas/KeptDrawing.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

PerRun<int> pictureCount;

} // namespace

ENGINE_COMPONENT(KeptDrawing, "KeptDrawing");

int KeptDrawing::PictureCount()
{
    return *pictureCount;
}

KeptDrawing::Use KeptDrawing::UseFor(const Look& now)
{
    // A frame may be painted more than once (a glyph atlas that grows, a benchmark's second look): each compares
    // with the frame before.
    const std::int64_t frame = Time::FrameCount();
    if (seen && seenInFrame != frame) {
        last = seen;
        lastInFrame = seenInFrame;
    }
    seen = now;
    seenInFrame = frame;
    // Moving from the frame before: one painted after frames that were not (a picture taken now and then) may
    // stand still.
    const bool isMoving = last && lastInFrame == frame - 1 && now.origin != last->origin;
    const bool isShown = picture && now.content == shown.content && (now.phase == shown.phase || isMoving);
    const bool isSteady = last && now.content == last->content;
    return isShown ? Use::Place : isSteady ? Use::Keep : Use::DrawLayers;
}

void KeptDrawing::Keep(const DrawList& drawn, const PixelRect& area, const Look& now)
{
    if (!picture || picture->Width() != area.width || picture->Height() != area.height) {
        Release();
        picture = MakeAsset<RenderTexture>(area.width, area.height);
        ++*pictureCount;
    }
    Gl::Device& device = Gl::Device::Get();
    device.Clear(picture->DeviceSurface(), {0, 0, area.width, area.height}, Color::Clear());
    device.SubmitMoved(picture->DeviceSurface(), drawn, {-area.x, -area.y});
    shown = now;
    corner = {area.x, area.y};
}

PixelRect KeptDrawing::PlaceFor(Vector2 origin) const
{
    const Vector2 moved = origin - shown.origin;
    return {corner.x + RoundToInt(moved.x), corner.y + RoundToInt(moved.y), picture->Width(), picture->Height()};
}

void KeptDrawing::Release()
{
    if (picture)
        --*pictureCount;
    picture = nullptr;
    last.reset();
    seen.reset();
}

void KeptDrawing::OnEnable()
{
    CanvasNode::Enter(&CanvasNode::kept, *this);
}

void KeptDrawing::OnDisable()
{
    CanvasNode::Leave(&CanvasNode::kept, *this);
    Release();
}

void KeptDrawing::OnDestroy()
{
    Release();
}

} // namespace Engine
