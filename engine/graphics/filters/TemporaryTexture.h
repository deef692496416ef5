#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/RenderTexture.h"

namespace Engine {

// A render texture lent for the length of a pass. What it held before is left in it; textures of the same size are
// handed out again, so that filtering each frame makes none.
class TemporaryTexture {
public:
    TemporaryTexture(int width, int height);
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture();

    const RenderTexture& operator*() const { return *texture; }
    const RenderTexture* operator->() const { return texture.Get(); }
    const Asset<RenderTexture>& Get() const { return texture; }

private:
    Asset<RenderTexture> texture;
};

} // namespace Engine
