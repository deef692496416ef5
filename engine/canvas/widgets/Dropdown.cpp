/*
 * Keeps a chosen index into a list of options and opens a temporary list from which to choose.
 * `Show` clones the template, makes a row for each option and puts a click-catching blocker behind
 * the list. A click on a row leads to `Pick`, which closes the list and passes the index to
 * `SetValue`; a click on the blocker just closes it. `ShowValue` brings the label and the open
 * rows into line with the index.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/base/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_COMPONENT(Dropdown, "Dropdown");

namespace {

constexpr int ListOrder = 30000;

void DrawInFront(GameObject& object, int order)
{
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    // The layer is taken from the root canvas, so that the order is compared with others of that
    // same layer.
    canvas->SetSortingLayer(canvas->Root().GetSortingLayer());
    canvas->SetSortingOrder(order);
    canvas->SetOverrideSorting(true);
}

} // namespace

void Dropdown::SetValue(int index)
{
    const int before = value;
    // With three options, 7 becomes 2 and -1 becomes 0. The display is refreshed in any case, but
    // the event is raised just for a new index.
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    ShowValue();
    if (value != before)
        valueChanged.Raise(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& added)
{
    options.insert(options.end(), added.begin(), added.end());
    ShowValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    // The index returns to 0 without a `valueChanged`.
    value = 0;
    ShowValue();
}

std::string Dropdown::Caption() const
{
    return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::Show()
{
    // An open list is left as it is, so a second call adds no second copy.
    if (list || !IsActiveAndEnabled() || !IsInteractable() || !BindPart(listTemplate, "Template"))
        return;

    list = listTemplate->GetGameObject()->Clone(GetGameObject());
    list->SetName(std::string(ListName));
    list->SetActive(true);
    DrawInFront(*list, ListOrder);
    if (const Ref<Toggle> pattern = list->GetComponentInChildren<Toggle>())
        AddRows(*pattern);
    AddBlocker();
}

void Dropdown::Hide()
{
    rows.clear();
    // Both members are emptied before anything is torn down, so `IsOpen` is already false by then,
    // and a repeated call finds nothing to do.
    for (const Ref<GameObject>& part : {std::exchange(list, {}), std::exchange(blocker, {})}) {
        if (part) {
            part->SetActive(false);
            part->Destroy();
        }
    }
}

void Dropdown::OnPointerClick(PointerEvent&)
{
    Show();
}

void Dropdown::ListFields(Fields& fields)
{
    Selectable::ListFields(fields);
    FIELDS(fields, value, options, label, listTemplate);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::ShowValue()
{
    if (BindPart(label, "Label"))
        label->SetText(Caption());
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (rows[index])
            rows[index]->SetOn(index == value);
    }
}

void Dropdown::AddRows(Toggle& pattern)
{
    RectTransform& patternRect = pattern.OwnRect();
    RectTransform* content = patternRect.ParentRect();
    // The height is read while the pattern still exists; `patternRect` must not be used after
    // `DestroyNow` below.
    const float height = patternRect.Size().y * static_cast<float>(options.size());
    for (int index = 0; index < std::ssize(options); ++index)
        AddRow(patternRect, index);
    // The pattern is one of the copied list's own rows. It goes once every row has been cloned
    // from it, or it would show as an extra option.
    pattern.GetGameObject()->DestroyNow();

    // A short list gives up the height that it does not need.
    if (RectTransform* viewport = content->ParentRect(); viewport && viewport != &OwnRect()) {
        RectTransform& frame = *list->GetComponent<RectTransform>();
        // Three rows of 20 in a viewport of 200 leave 140 unused, and the frame shrinks by that
        // much. Rows that overfill the viewport take nothing off.
        frame.SetSize(AxisY, frame.Size().y - std::max(viewport->Size().y - height, 0.0f));
        content->PlaceFromTopLeft(AxisY, 0, height);
    } else {
        content->SetSize(AxisY, height);
    }
    // The rows exist only now, so the chosen one is marked here.
    ShowValue();
}

void Dropdown::AddRow(RectTransform& pattern, int index)
{
    const Ref<GameObject> object = pattern.GetGameObject()->Clone(pattern.GetGameObject()->Parent());
    object->SetName(fmt::format("Item {}", index));
    if (const Ref<Text> text = object->GetComponentInChildren<Text>())
        text->SetText(options[index]);

    const Ref<Toggle> row = object->GetComponent<Toggle>();
    // Rows are stacked by index: at a height of 20, row 2 starts 40 below the top.
    row->OwnRect().PlaceFromTopLeft(AxisY, pattern.Size().y * static_cast<float>(index), pattern.Size().y);
    row->clicked.Subscribe(Bind(this, &Dropdown::Pick, index));
    rows.push_back(row);
}

void Dropdown::AddBlocker()
{
    const Canvas* canvas = Canvas::Around(*GetGameObject());
    // Without a canvas the list still opens, but no click outside it closes it.
    if (!canvas)
        return;
    blocker = GameObject::Create("Blocker", canvas->Root().GetGameObject());
    blocker->AddComponent<RectTransform>()->FillParent();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->clicked.Subscribe(Bind(this, &Dropdown::Hide));
    // One below the list, so that the blocker does not cover the rows.
    DrawInFront(*blocker, ListOrder - 1);
}

void Dropdown::Pick(int index)
{
    // Closing comes first, so that a handler of `valueChanged` finds the list shut and may open it
    // again.
    Hide();
    SetValue(index);
}

} // namespace Engine
