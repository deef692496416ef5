#include "engine/graphics/filters/ImageFilter.h"

#include "engine/graphics/Camera.h"

namespace Engine {

std::vector<Ref<ImageFilter>> ImageFilter::ChainOf(const Camera& camera)
{
    std::vector<Ref<ImageFilter>> chain = camera.GetComponents<ImageFilter>();
    std::erase_if(chain, [](const Ref<ImageFilter>& filter) { return !filter->IsEnabled(); });
    return chain;
}

} // namespace Engine
