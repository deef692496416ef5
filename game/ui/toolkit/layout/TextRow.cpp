/*
 * Collects the row's children once and hands them to ArrangeRow whenever the row may have changed.
 * One list holds the texts, for lookup by name, and the other holds the entries to arrange, in
 * child order. The lists are read after a call of Awake, so the methods work before creation too.
 * Setting a text does not arrange the row directly; the callback on the text's vertices does.
 */
#include "game/ui/toolkit/layout/TextRow.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX {

void TextRow::SetAlignment(EGroupAlignment newAlignment)
{
    alignment = newAlignment;
    RefreshAll();
}

void TextRow::SetPinTextObjName(std::string name)
{
    pinTextObjName = std::move(name);
    RefreshAll();
}

void TextRow::RefreshAll()
{
    Awake();
    ArrangeRow(rectList, alignment, pinTextObjName);
}

Ref<TextEx> TextRow::GetTextEx(std::string_view name)
{
    return FindByName(Texts(), name);
}

void TextRow::SetText(std::string_view name, std::string text)
{
    if (const Ref<TextEx> entry = GetTextEx(name))
        entry->SetBodyText(std::move(text));
}

void TextRow::SetTextColor(std::string_view name, Color color)
{
    if (const Ref<TextEx> entry = GetTextEx(name))
        entry->SetBodyTextColor(color);
}

void TextRow::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, alignment, pinTextObjName);
}

void TextRow::OnCreate()
{
    RefreshAll();
}

const std::vector<Ref<TextEx>>& TextRow::Texts()
{
    Awake();
    return textExList;
}

void TextRow::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    for (const Ref<GameObject>& child : GetGameObject()->Children()) {
        const Ref<TextEx> text = child->GetComponent<TextEx>();
        if (text) {
            text->SetAutoResizeRect(true);
            // Refreshed before the callback is set, so that this first update does not arrange a
            // row that is still being collected.
            text->RefreshText();
            text->SetCallbackUpdateVertices(Bind(this, &TextRow::RefreshAll));
            textExList.push_back(text);
        }
        if (text || TakesAnyChild())
            rectList.push_back(child->GetComponent<RectTransform>());
    }
}

} // namespace VQX
