#pragma once

#include "engine/base/Math.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Component.h"

namespace Engine {

// Overrides the size that its object asks of a layout group, or keeps the object out of the group.
class LayoutElement : public Component, public LayoutSource {
public:
    bool IsIgnored() const { return ignore; }
    void SetIgnored(bool ignored);

    // A negative coordinate states no wish.
    void SetMin(Vector2 size);
    void SetPreferred(Vector2 size);
    void SetFlexible(Vector2 shares);

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    void MarkDirty();

    bool ignore = false;
    Vector2 min{-1, -1};
    Vector2 preferred{-1, -1};
    Vector2 flexible{-1, -1};
};

} // namespace Engine
