#pragma once

#include "engine/base/EnumNames.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"

#include <vector>

namespace Engine {

// Places its active children. Distances are counted as one reads: from the left and from the top.
class LayoutGroup : public RectComponent, public LayoutSource, public LayoutController {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    // Left, top, right, bottom.
    Vector4 Padding() const { return padding; }
    void SetPadding(Vector4 newPadding);
    void SetAlignment(Alignment alignment);

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    void MarkDirty();
    std::vector<RectTransform*> Members();
    float TotalPadding(Axis axis) const;
    // The size of the group's rectangle inside the padding.
    float Room(Axis axis);
    // Where something of this size starts when it is aligned in the room.
    float AlignedStart(Axis axis, float size);
    // How much of any spare room comes before what is aligned: none, half or all.
    float AlignmentShare(Axis axis) const;

private:
    Vector4 padding{};
    Alignment align = Alignment::TopLeft;
};

EnumNames NamesOf(LayoutGroup::Alignment);

} // namespace Engine
