#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/canvas/widgets/TextEditor.h"
#include "engine/device/Input.h"

namespace Engine {

class Image;
class Text;

// Lets the player type into its label. A press gives it the keyboard; a press elsewhere, or Enter in a field of one
// line, takes it away again.
class InputField : public Selectable {
public:
    Event<const std::string&> valueChanged;
    Event<const std::string&> editEnded;

    // Without what the input method is still converting.
    const std::string& GetText() const { return text; }
    // The field's rules apply to this text as they do to a typed one.
    void SetText(std::string_view newText);

    // In UTF-16 units; 0 is none.
    void SetCharacterLimit(int limit);
    void SetContentType(ContentType type);
    // Whether Enter begins a new line.
    void SetMultiline(bool isMultiline);

    // Unless they are set, these are the descendants "Text" and "Placeholder".
    Ref<Text> Label();
    Ref<Text> Placeholder();

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ShowValue() override;

private:
    void TakeInput();
    void PressKey(Key key);
    void MoveCaretByLines(float lines);
    void TakeEditedText();
    void ShowCaret();
    void ScrollToCaret(const Rect& caretBox);
    void PlaceMark(Ref<Image>& mark, const char* name, const Rect& box, bool isShown);
    Rect CaretBox(int index);

    std::string text;
    TextEditor::Rules rules;
    Ref<Text> label;
    Ref<Text> placeholder;

    TextEditor editor;
    std::string composition;
    bool wasJustPressed = false;
    float blinkTime = 0;
    // How far the label is moved to keep the caret in sight.
    Vector2 scroll{};
    Ref<Image> caret;
    Ref<Image> compositionLine;
};

} // namespace Engine
