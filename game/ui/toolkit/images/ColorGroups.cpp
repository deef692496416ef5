/*
 * Passes one colour, or one palette index, on to lists of pictures and labels, skipping empty
 * entries. ColorGroupSet also watches its colour in OnUpdate.
 */
#include "game/ui/toolkit/images/ColorGroups.h"

#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX {

VQX_COMPONENT(ColorGroupSet, "VQX.ColorGroupSet");
VQX_COMPONENT(ColorGroupSimple, "VQX.ColorGroupSimple");

void ColorGroupSet::SetColor(Color newColor)
{
    color = newColor;
    // Kept in step, so that OnUpdate doesn't apply the same colour again.
    oldCol = newColor;
    for (const Ref<ImageAssetController>& image : images) {
        if (image)
            image->SetColor(color);
    }
    for (const Ref<TextController>& text : texts)
        ExtTextController::SetTextColor_Safe(text, color);
}

void ColorGroupSet::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, color, images, texts);
}

void ColorGroupSet::OnUpdate()
{
    // Catches a colour that was written straight into the field, without SetColor.
    if (color != oldCol)
        SetColor(color);
}

void ColorGroupSimple::SetGroup(int index, bool force)
{
    // The index is stored even if it is negative. One already stored through SetUseColorIndex
    // counts as unchanged, so it needs `force` to reach the lists.
    const bool hasChanged = std::exchange(useColorIndex, index) != index;
    if (index < 0 || !(hasChanged || force))
        return;
    for (const Ref<ImageAssetController>& image : images) {
        if (image)
            image->SetImageColor(index);
    }
    for (const Ref<TextController>& text : texts) {
        if (text)
            text->SetTextColor(index);
    }
}

void ColorGroupSimple::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, useColorIndex, images, texts);
}

} // namespace VQX
