#pragma once

#include "engine/scene/Component.h"
#include "game/ui/toolkit/layout/RowLayout.h"

#include <string>
#include <vector>

namespace VQX {

class TextEx;

// Children side by side about its origin. Its rich texts take their own size, and each change of one sets the row
// again. The children are looked for once.
class TextRow : public Component {
public:
    EGroupAlignment Alignment() const { return alignment; }
    void SetAlignment(EGroupAlignment newAlignment);
    const std::string& PinTextObjName() const { return pinTextObjName; }
    void SetPinTextObjName(std::string name);
    void RefreshAll();

    // By the child's name; without such a text, nothing.
    Ref<TextEx> GetTextEx(std::string_view name);
    void SetText(std::string_view name, std::string text);
    void SetTextColor(std::string_view name, Color color);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

    // Whether children that are no rich texts are in the row too.
    virtual bool TakesAnyChild() const = 0;
    const std::vector<Ref<TextEx>>& Texts();

private:
    void Awake();

    EGroupAlignment alignment = EGroupAlignment::Left;
    std::string pinTextObjName;
    std::vector<Ref<RectTransform>> rectList;
    std::vector<Ref<TextEx>> textExList;
    bool isAwake = false;
};

} // namespace VQX
