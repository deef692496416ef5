#include "engine/canvas/KeptDrawing.h"

#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/KeptSheet.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Time.h"

namespace Engine {

ENGINE_COMPONENT(KeptDrawing, "KeptDrawing");

int KeptDrawing::PictureCount()
{
    return KeptSheet::CellCount();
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
    const bool isShown = cell && now.content == shown.content && (now.phase == shown.phase || isMoving);
    const bool isSteady = last && now.content == last->content;
    return isShown ? Use::Place : isSteady ? Use::Keep : Use::DrawLayers;
}

bool KeptDrawing::Keep(const DrawList& drawn, const PixelRect& area, const Look& now)
{
    // A cell of another size goes back, but the looks stay: the next frame still tells a move from the last.
    if (!cell || cell->width != area.width || cell->height != area.height) {
        GiveCell();
        cell = KeptSheet::Take(area.width, area.height);
        if (!cell)
            return false;
    }
    Gl::Surface& sheet = KeptSheet::Picture()->DeviceSurface();
    Gl::Device& device = Gl::Device::Get();
    device.Clear(sheet, *cell, Color::Clear());
    device.SubmitMoved(sheet, drawn, {cell->x - area.x, cell->y - area.y}, *cell);
    shown = now;
    corner = {area.x, area.y};
    return true;
}

PixelRect KeptDrawing::PlaceFor(Vector2 origin) const
{
    const Vector2 moved = origin - shown.origin;
    return {corner.x + RoundToInt(moved.x), corner.y + RoundToInt(moved.y), cell->width, cell->height};
}

const RenderTexture* KeptDrawing::Picture() const
{
    return cell ? KeptSheet::Picture() : nullptr;
}

void KeptDrawing::GiveCell()
{
    if (cell)
        KeptSheet::Give(*cell);
    cell.reset();
}

void KeptDrawing::Release()
{
    GiveCell();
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
