#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/Device.h"

// What the benchmarks of views that stand still share.
namespace Engine::Bench {

// The screen keeps the last frame's picture, and a frame that draws no image filter redraws only what has changed in
// it since, which for a view that stands still is nothing at all. Cleared first, the next frame draws all of the view
// again, as the bare draw that clears its screen does.
inline void ClearTheScreen()
{
    const RenderTexture& screen = Graphics::ScreenTexture();
    Gl::Device::Get().Clear(screen.DeviceSurface(), {.width = screen.Width(), .height = screen.Height()},
                            Color::Black());
}

} // namespace Engine::Bench
