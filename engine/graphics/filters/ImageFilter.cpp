/*
 * Gathers a camera's enabled filters and gives the fallbacks for the optional ways to draw. Those
 * for AddInPlace and RenderParts throw std::logic_error, so a filter that reports AddsInPlace or a
 * Reach has to override the one that goes with it.
 */
#include "engine/graphics/filters/ImageFilter.h"

#include "engine/graphics/Camera.h"

#include <stdexcept>

namespace Engine {

std::vector<Ref<ImageFilter>> ImageFilter::ChainOf(const Camera& camera)
{
    std::vector<Ref<ImageFilter>> chain = camera.GetComponents<ImageFilter>();
    std::erase_if(chain, [](const Ref<ImageFilter>& filter) { return !filter->IsEnabled(); });
    return chain;
}

void ImageFilter::AddInPlace(const Camera&, const RenderTexture&, const PixelRect&)
{
    throw std::logic_error("this filter needs a picture of its own");
}

void ImageFilter::AddInPlaceOver(const Camera& camera, const RenderTexture& target, const PixelRect& area,
                                 const FilterGround&)
{
    // Makes no use of the ground: the whole area is added to anew each time.
    AddInPlace(camera, target, area);
}

std::optional<GroundReach> ImageFilter::ReachOver(const FilterGround&, const RenderTexture&, const PixelRect&) const
{
    return std::nullopt;
}

void ImageFilter::RenderParts(const Camera&, const RenderTexture&, std::span<const PicturePart>, const RenderTexture&)
{
    throw std::logic_error("this filter takes in the whole picture");
}

} // namespace Engine
