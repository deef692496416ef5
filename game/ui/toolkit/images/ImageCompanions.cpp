/*
 * Implements the sprite lookup, the clean-up of a RawImage when its object is destroyed, and the
 * field lists of these components.
 */
#include "game/ui/toolkit/images/ImageCompanions.h"

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Sprite.h"
#include "game/ui/toolkit/ListIndex.h"

namespace VQX {

VQX_COMPONENT(SpriteList, "VQX.SpriteList");
VQX_COMPONENT(AutoDestroyRawImage, "VQX.AutoDestroyRawImage");
VQX_COMPONENT(ImageAssetStripMarker, "VQX.ImageAssetStripMarker");

Asset<Sprite> SpriteList::GetSprite(int no) const
{
    return IndexInto(sprite_list, no) >= 0 ? sprite_list[no] : nullptr;
}

void SpriteList::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, sprite_list);
}

void AutoDestroyRawImage::OnDestroy()
{
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (!image)
        return;
    image->SetTexture({});
    // The default material is not this image's own, so it must not be unloaded. The check and the
    // unload come before SetMaterial, which drops the image's reference to the copy.
    if (image->GetMaterial() != Graphic::DefaultMaterial())
        image->GetMaterial()->Unload();
    image->SetMaterial({});
}

void ImageAssetStripMarker::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isClearImageAssetBank);
}

} // namespace VQX
