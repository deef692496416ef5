/*
 * Lays out two numbers and the slash between them as a row, and keeps the row closed up as the
 * texts change width. Each setter stores its value and runs RefreshAll, which writes the numbers,
 * flushes the layout and calls Arrange; OnLateUpdate repeats the last two steps.
 */
#include "game/ui/toolkit/gauges/ValueController.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "game/ui/toolkit/layout/RowLayout.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX {

VQX_COMPONENT(ValueController, "VQX.ValueController");
ENUM_NAMES(ValueController::EValueAlignment, Left, Right)

void ValueController::SetLeftValue(int value)
{
    leftValue = value;
    RefreshAll();
}

void ValueController::SetRightValue(int value)
{
    rightValue = value;
    RefreshAll();
}

void ValueController::SetAlignment(EValueAlignment newAlignment)
{
    alignment = newAlignment;
    RefreshAll();
}

void ValueController::RefreshAll()
{
    // The first call, from OnCreate or from a setter that comes earlier, binds the children, so
    // they exist before they are written. A slash already in the scene keeps its own text.
    if (!std::exchange(isAwake, true))
        texts = {BindText("leftValue", ""), BindText("slash", "/"), BindText("rightValue", "")};
    ExtTextController::SetText_Safe(texts.front(), std::to_string(leftValue));
    ExtTextController::SetText_Safe(texts.back(), std::to_string(rightValue));
    // The sizes must be settled before Arrange reads them, or the row would use the widths of the
    // old numbers.
    Layout::Flush();
    Arrange();
}

void ValueController::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, alignment, leftValue, rightValue);
}

void ValueController::OnCreate()
{
    RefreshAll();
}

// The texts get their widths only while they are shown, and their owner may hide one at any time.
void ValueController::OnLateUpdate()
{
    Layout::Flush();
    Arrange();
}

Ref<TextController> ValueController::BindText(const char* name, const char* initialText)
{
    Ref<GameObject> child = Find(name);
    if (!child) {
        child = GameObject::Create(name, GetGameObject());
        child->AddComponent<Text>()->SetText(initialText);
    }
    child->GetOrAddComponent<SizeFitter>()->SetFit(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    return child->GetOrAddComponent<TextController>();
}

void ValueController::Arrange()
{
    std::array<Ref<RectTransform>, 3> rects;
    for (std::size_t index = 0; index < texts.size(); ++index)
        rects[index] = texts[index] ? texts[index]->GetRectTransform() : nullptr;
    ArrangeRow(rects, alignment == EValueAlignment::Left ? EGroupAlignment::Left : EGroupAlignment::Right);
}

} // namespace VQX
