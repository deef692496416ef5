/*
 * Runs a text field that holds the keyboard while it is focused. Each update feeds typed text,
 * keys and the input method's unfinished composition into `editor`; `TakeEditedText` then copies
 * the result to `text`, refreshes the label and raises `valueChanged` if the text differs. The
 * composition is shown at the caret but enters `text` only once it is typed or the focus ends. The
 * caret and the underline are images under the label, placed anew in each focused update.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Engine {

ENGINE_COMPONENT(InputField, "InputField");

namespace {

constexpr float MarkThickness = 2;
constexpr float BlinkSeconds = 1;

// One reference shared by all fields, so that at most one of them has the focus.
PerRun<Ref<InputField>> focused;

} // namespace

void InputField::SetText(std::string_view newText)
{
    // Both are compared because `text` can be filled from the fields while the editor is still
    // empty, as `OnCreate` finds it.
    if (newText == text && newText == editor.Text())
        return;
    editor.Replace(newText, rules);
    TakeEditedText();
}

void InputField::SetCharacterLimit(int limit)
{
    rules.limit = limit;
    // The present text goes through the rules again, so a lower limit takes effect at once.
    editor.Replace(text, rules);
    TakeEditedText();
}

void InputField::SetContentType(ContentType type)
{
    rules.contentType = type;
}

void InputField::SetMultiline(bool isMultiline)
{
    rules.multiline = isMultiline;
    ShowValue();
}

Ref<Text> InputField::Label()
{
    BindPart(label, "Text");
    return label;
}

Ref<Text> InputField::Placeholder()
{
    BindPart(placeholder, "Placeholder");
    return placeholder;
}

bool InputField::IsFocused() const
{
    return focused->Get() == this;
}

void InputField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // The former field must finish first: its `Unfocus` stops text entry, and after the start
    // below it would stop this field's.
    if (*focused)
        (*focused)->Unfocus();
    *focused = this;
    blinkTime = 0;
    const Canvas* canvas = Canvas::Around(*GetGameObject());
    Input::StartTextEntry(OwnRect().ScreenBounds(canvas ? canvas->EventCamera().Get() : nullptr));
}

void InputField::Unfocus()
{
    if (!IsFocused())
        return;
    *focused = {};
    // The focus is already given up here, so a handler that calls `Unfocus` again returns at once,
    // and `ShowCaret` hides the caret.
    Input::StopTextEntry();
    // What was still being converted is kept as it stands, since the player has seen it in the field.
    editor.Insert(std::exchange(composition, {}), rules);
    TakeEditedText();
    ShowCaret();
    // Handlers get a copy, which stays the same even if one of them sets a new text.
    editEnded.Raise(std::string(text));
}

void InputField::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    wasJustPressed = true;
    Focus();
    // `Focus` may have refused. During a composition the caret stays where the conversion began.
    if (!IsFocused() || !Label() || !composition.empty())
        return;
    if (const std::optional<Vector2> point =
            label->GetRectTransform()->ScreenToLocal(event.position, event.camera.Get()))
        editor.SetCaret(label->IndexAt(*point));
}

void InputField::ListFields(Fields& fields)
{
    Selectable::ListFields(fields);
    FIELDS(fields, text, label, placeholder);
    fields("contentType", rules.contentType);
    fields("limit", rules.limit);
    fields("multiline", rules.multiline);
}

void InputField::OnCreate()
{
    Selectable::OnCreate();
    SetText(std::string(text));
}

void InputField::OnUpdate()
{
    // The flag is cleared at each update, focused or not, so that a press on this field excuses
    // one update and no later press elsewhere.
    const bool isPressElsewhere = !std::exchange(wasJustPressed, false) && Input::PointerDown();
    if (!IsFocused())
        return;
    // Input comes before the loss of focus, so that what was typed in the same frame is kept.
    TakeInput();
    if (isPressElsewhere || !IsInteractable())
        Unfocus();
    blinkTime += Time::UnscaledDelta();
    ShowCaret();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    Unfocus();
}

void InputField::ShowValue()
{
    if (Label()) {
        // Typed markup is shown as plain characters.
        label->SetSupportRichText(false);
        label->SetWrap(rules.multiline);
        // With the caret between "ab" and "cd" and "x" being converted, the label shows "abxcd"
        // while `text` stays "abcd".
        label->SetText(editor.BeforeCaret() + composition + editor.AfterCaret());
    }
    if (Placeholder())
        placeholder->SetEnabled(text.empty() && composition.empty());
}

void InputField::TakeInput()
{
    // An idle frame leaves the blinking alone; any input restarts it with the caret lit.
    if (Input::TypedText().empty() && Input::Keys().empty() && Input::Composition() == composition)
        return;
    blinkTime = 0;
    composition = Input::Composition();
    editor.Insert(Input::TypedText(), rules);
    // The focus is checked for each key, since Enter can end it midway; the keys after it are
    // dropped.
    for (const Key key : Input::Keys()) {
        // While it converts, the keys are the input method's.
        if (composition.empty() && IsFocused())
            PressKey(key);
    }
    TakeEditedText();
}

void InputField::PressKey(Key key)
{
    switch (key) {
    case Key::Backspace:
        return editor.EraseBefore();
    case Key::Delete:
        return editor.EraseAfter();
    case Key::Left:
        return editor.MoveCaret(-1);
    case Key::Right:
        return editor.MoveCaret(1);
    case Key::Up:
        // Up is positive because y grows upwards.
        return MoveCaretByLines(1);
    case Key::Down:
        return MoveCaretByLines(-1);
    case Key::Home:
        return editor.MoveToLineStart();
    case Key::End:
        return editor.MoveToLineEnd();
    case Key::Enter:
        return rules.multiline ? editor.Insert("\n", rules) : Unfocus();
    }
}

void InputField::MoveCaretByLines(float lines)
{
    if (!rules.multiline || !Label())
        return;
    // Keys earlier in the same frame may have changed the editor, so the label is brought up to
    // date before it is measured. From a box at y 40 with a height of 20, one line up aims at 50 +
    // 20 = 70.
    ShowValue();
    const Rect box = CaretBox(editor.Caret());
    editor.SetCaret(label->IndexAt({box.x, box.Center().y + box.height * lines}));
}

void InputField::TakeEditedText()
{
    const std::string edited = editor.Text();
    // `text` is replaced before the event, so handlers that read the field see the new value.
    const bool hasChanged = std::exchange(text, edited) != edited;
    ShowValue();
    if (hasChanged)
        valueChanged.Raise(edited);
}

void InputField::ShowCaret()
{
    if (!Label())
        return;
    const Rect start = CaretBox(editor.Caret());
    // The caret stands behind the composition, whose length is counted in UTF-16 units.
    const Rect end = CaretBox(editor.Caret() + Strings::Utf16Length(composition));
    // Lit in the first half of each period: at 1.2 seconds it shows, at 1.7 it does not.
    const bool isLit = std::fmod(blinkTime, BlinkSeconds) < BlinkSeconds / 2;
    PlaceMark(caret, "Caret", end, IsFocused() && isLit);

    // A conversion that wraps is underlined on its last line.
    const float left = start.y == end.y ? start.x : label->GetRectTransform()->GetRect().x;
    PlaceMark(compositionLine, "Composition", {left, end.y, end.x - left, MarkThickness}, !composition.empty());
    // Without the focus the field goes back to the start of its text.
    ScrollToCaret(IsFocused() ? end : CaretBox(0));
}

void InputField::ScrollToCaret(const Rect& caretBox)
{
    RectTransform& rect = *label->GetRectTransform();
    const Rect view = rect.GetRect();
    const Axis axis = rules.multiline ? AxisY : AxisX;
    // These bound the shift that keeps the caret in view. For a view from 0 to 100 and a caret
    // from 130 to 132 they are -130 and -32, and the shift nearest to 0 is -32. If the caret is
    // larger than the view, the bounds cross and the shift is 0.
    const float least = (view.Min() - caretBox.Min())[axis];
    const float most = (view.Max() - caretBox.Max())[axis];

    Vector2 wanted{};
    wanted[axis] = least <= most ? Clamp(0.0f, least, most) : 0;
    // Replaces the former shift instead of adding to it: going from -20 to -32 moves the label by
    // -12.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + wanted - std::exchange(scroll, wanted));
}

void InputField::PlaceMark(Ref<Image>& mark, const char* name, const Rect& box, bool isShown)
{
    if (!mark && !isShown)
        return;
    if (!mark) {
        const Ref<GameObject> object = GameObject::Create(name, label->GetGameObject());
        object->AddComponent<RectTransform>();
        mark = object->AddComponent<Image>();
        // The mark must not catch presses meant for the field.
        mark->SetRaycastTarget(false);
    }
    // Caret boxes are measured from the label's pivot. With both anchors there, the box serves as
    // the offsets unchanged.
    const Vector2 origin = label->GetRectTransform()->Pivot();
    mark->GetRectTransform()->SetAnchors(origin, origin);
    mark->GetRectTransform()->SetOffsets(box.Min(), box.Max());
    mark->SetColor(label->GetColor());
    mark->SetEnabled(isShown);
}

Rect InputField::CaretBox(int index)
{
    Rect box = label->CaretRect(index);
    box.width = MarkThickness;
    return box;
}

} // namespace Engine
