#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>

namespace VQX {

class TextController;

// Two numbers with a slash between them: the children "leftValue", "slash" and "rightValue", made where missing.
class ValueController : public Component {
public:
    // Which end of the row lies at its origin.
    enum class EValueAlignment { Left, Right };

    void SetLeftValue(int value);
    void SetRightValue(int value);
    EValueAlignment Alignment() const { return alignment; }
    void SetAlignment(EValueAlignment newAlignment);
    void RefreshAll();

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<TextController> BindText(const char* name, const char* initialText);
    void Arrange();

    EValueAlignment alignment = EValueAlignment::Left;
    int leftValue = 0;
    int rightValue = 0;
    std::array<Ref<TextController>, 3> texts;
    bool isAwake = false;
};

EnumNames NamesOf(ValueController::EValueAlignment);

} // namespace VQX
