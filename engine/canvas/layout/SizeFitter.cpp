/*
 * Sets its own rectangle to the minimum or preferred size measured for it, separately per axis.
 * Changing the fit, enabling the component or editing its fields only marks the layout dirty; the
 * size itself changes in Arrange.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "engine/base/Fields.h"

namespace Engine {

ENGINE_COMPONENT(SizeFitter, "SizeFitter");

EnumNames NamesOf(SizeFitter::Fit)
{
    using enum SizeFitter::Fit;
    static constexpr EnumName Names[] = {{None, "none"}, {Min, "min"}, {Preferred, "preferred"}};
    return Names;
}

void SizeFitter::SetFit(Fit horizontal, Fit vertical)
{
    width = horizontal;
    height = vertical;
    Layout::MarkDirty(OwnRect());
}

void SizeFitter::Arrange(Axis axis)
{
    const Fit fit = axis == AxisX ? width : height;
    // Without a fit, the axis keeps whatever size it has.
    if (fit == Fit::None)
        return;
    const LayoutSize wish = Layout::Measure(OwnRect(), axis);
    OwnRect().SetSize(axis, fit == Fit::Min ? wish.min : wish.preferred);
}

void SizeFitter::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, width, height);
}

void SizeFitter::OnEnable()
{
    Layout::MarkDirty(OwnRect());
}

void SizeFitter::OnFieldsChanged()
{
    Layout::MarkDirty(OwnRect());
}

} // namespace Engine
