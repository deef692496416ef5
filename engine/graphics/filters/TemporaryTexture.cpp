#include "engine/graphics/filters/TemporaryTexture.h"

#include "engine/base/PerRun.h"

#include <algorithm>

namespace Engine {
namespace {

// Beyond these, a returned texture is let go: the sizes that are wanted have changed.
constexpr std::size_t MaxSpares = 16;

PerRun<std::vector<Asset<RenderTexture>>> spares;

} // namespace

TemporaryTexture::TemporaryTexture(int width, int height)
{
    const Vector2 size(std::max(width, 1), std::max(height, 1));
    const auto spare = std::ranges::find_if(*spares, [size](const auto& texture) { return texture->Size() == size; });
    if (spare != spares->end()) {
        texture = *spare;
        spares->erase(spare);
    } else {
        texture = MakeAsset<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

TemporaryTexture::~TemporaryTexture()
{
    if (spares->size() >= MaxSpares)
        spares->erase(spares->begin());
    spares->push_back(std::move(texture));
}

} // namespace Engine
