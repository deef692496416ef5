/*
 * Finds a row's children by name, and sets the row again when the layout pass calls for it.
 */
#include "game/ui/toolkit/layout/RectTransformGroup.h"

#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX {

VQX_COMPONENT(RectTransformGroup, "VQX.RectTransformGroup");

Ref<ImageAssetController> RectTransformGroup::GetImageAssetController(std::string_view name) const
{
    return Find<ImageAssetController>(name);
}

void RectTransformGroup::SetPinHide(bool hides)
{
    if (const Ref<GameObject> pin = PinTextObjName().empty() ? nullptr : Find(PinTextObjName()))
        pin->SetActive(!hides);
}

void RectTransformGroup::Arrange(Axis axis)
{
    // Setting the row moves entries along x alone, so the pass for the other axis has nothing to
    // do.
    if (axis == AxisX)
        RefreshAll();
}

} // namespace VQX
