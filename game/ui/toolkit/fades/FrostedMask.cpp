/*
 * Sends the blur level to the material as a whole number, when it differs from the level sent
 * last.
 */
#include "game/ui/toolkit/fades/FrostedMask.h"

#include "engine/canvas/Image.h"

namespace VQX {

VQX_COMPONENT(FrostedMask, "VQX.FrostedMask");

void FrostedMask::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, maskLevel);
}

void FrostedMask::OnUpdate()
{
    if (maskLevel == beforeMaskLevel)
        return;
    if (const Ref<Image> image = GetComponent<Image>()) {
        image->GetMaterial()->SetInt("_Radius", ToInt(maskLevel));
        // Stored only after sending, so without an Image the next update tries again.
        beforeMaskLevel = maskLevel;
    }
}

} // namespace VQX
