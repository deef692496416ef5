#pragma once

#include "engine/base/EnumNames.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

// Gives its rectangle the size that its text, picture or layout group asks for.
class SizeFitter : public RectComponent, public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    void SetFit(Fit horizontal, Fit vertical);

    void Arrange(Axis axis) override;
    bool ArrangesChildren() const override { return false; }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;

private:
    Fit width = Fit::None;
    Fit height = Fit::None;
};

EnumNames NamesOf(SizeFitter::Fit);

} // namespace Engine
