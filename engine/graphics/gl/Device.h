#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/Program.h"
#include "engine/graphics/gl/Surface.h"

#include <map>
#include <memory>

namespace Engine::Gl {

// Turns draw lists into draw calls.
class Device {
public:
    // Makes the context too, if need be. Like the context, the device lasts as long as the process.
    static Device& Get();

    void Clear(Surface& target, const PixelRect& area, const Color& color);
    void Submit(Surface& target, const DrawList& list);
    // Copies `picture` to that area of the window, whose rest turns black.
    void Present(Surface& picture, const PixelRect& area);
    // Waits until all that was submitted has been drawn.
    void Finish();
    // Whether the shader compiles for this device.
    bool Compiles(const Shader& shader);

private:
    Device();

    void Draw(Surface& target, const DrawList::Batch& batch, const PixelRect& viewport);
    const Program& ProgramFor(const Shader& shader, bool cutsOutShape);
    void SetUniforms(const Program& program, const DrawState& state);
    void BindTexture(int unit, const Texture* texture, std::optional<int> mipLevel, bool repeats);
    void CopyBackdrop(const Surface& target);

    Surface white;
    std::unique_ptr<Surface> backdrop;
    std::map<std::pair<const Shader*, bool>, Program> programs;
};

} // namespace Engine::Gl
