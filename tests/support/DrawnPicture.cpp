/*
 * Clears an off-screen target of its own to a fixed colour before submitting the list, so that
 * pixels the list leaves alone are known when it is read back.
 */
#include "tests/support/DrawnPicture.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/Device.h"

namespace Engine::Testing {

namespace {
constexpr Color Backdrop{0.1f, 0.2f, 0.3f, 1};
}

Bitmap DrawnPicture(const DrawList& list, int width, int height)
{
    const RenderTexture target(width, height);
    Gl::Device::Get().Clear(target.DeviceSurface(), {0, 0, width, height}, Backdrop);
    Gl::Device::Get().Submit(target.DeviceSurface(), list);
    return target.ReadPixels();
}

} // namespace Engine::Testing
