/*
 * Owns the image layers and addresses them by number, each one running its own states.
 */
#include "game/story/scene/AdventureImageManager.h"

#include "engine/canvas/Image.h"
#include "game/story/scene/StoryLayers.h"

#include <algorithm>

namespace VQX::Adv {

Ref<AdventureImage> AdventureImageManager::Layer(int inLayer) const
{
    return inLayer >= 0 && inLayer < LAYER_MAX ? mImageList[inLayer] : nullptr;
}

void AdventureImageManager::SetMonochrome(int inLayer, Color color, float fadeInTime)
{
    // One material serves all layers, since each layer fades a copy of its own.
    if (const Ref<AdventureImage> image = Layer(inLayer))
        image->SetMaterial(*matMonochrome, color, fadeInTime);
}

void AdventureImageManager::CloseAll(float fadeOutTime)
{
    // Also discards the images that are still waiting in their layers.
    for (const Ref<AdventureImage>& image : mImageList)
        image->Close(fadeOutTime);
}

bool AdventureImageManager::IsBusy() const
{
    return std::ranges::any_of(mImageList, &AdventureImage::IsBusy);
}

void AdventureImageManager::OnCreate()
{
    using enum StoryLayer;
    // The place in this list is the layer number that scripts use, so the order must stay.
    mImageList = {
        AttachTo<AdventureImage>(SystemLayer, "Image00"),     AttachTo<AdventureImage>(SystemLayer, "Image01"),
        AttachTo<AdventureImage>(FieldLayer, "Root/Image02"), AttachTo<AdventureImage>(FieldLayer, "Root/Image03"),
        AttachTo<AdventureImage>(BGLayer, "Root/Image04"),    AttachTo<AdventureImage>(BGLayer, "Root/Image05"),
    };
    // The filter's material is taken from an image in the system layer, which must be there by
    // now.
    matMonochrome = FindLayer(SystemLayer)->Find<Image>("MonochromeMaterial")->GetMaterial();
}

} // namespace VQX::Adv
