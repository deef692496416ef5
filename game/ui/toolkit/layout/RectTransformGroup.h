#pragma once

#include "engine/canvas/layout/Layout.h"
#include "game/ui/toolkit/layout/TextRow.h"

namespace VQX {

class ImageAssetController;

// A row of rich texts and pictures, such as a counter with its icon. The layout pass sets it again when a child
// changes.
class RectTransformGroup : public TextRow, public LayoutController {
public:
    // All by the child's name.
    Ref<TextEx> GetTextController(std::string_view name) { return GetTextEx(name); }
    Ref<ImageAssetController> GetImageAssetController(std::string_view name) const;
    void SetPinHide(bool hides);

    void Arrange(Axis axis) override;

private:
    bool TakesAnyChild() const override { return true; }
};

} // namespace VQX
