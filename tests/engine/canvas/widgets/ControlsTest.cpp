/*
 * Drives the slider, toggle, dropdown and input field with injected pointer and text input, as a
 * player would. Each test builds the control's children first and adds the control itself last, on
 * a shared frame that spans 100 to 300 across and 500 to 540 up the screen. The text editor's
 * filtering rules are tested on their own, without a scene.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

constexpr Vector2 Elsewhere{1000, 100};

class ControlsTest : public PointerTest {
protected:
    Ref<Text> AddText(std::string name)
    {
        return AddRect(frame, std::move(name), {0, 0, 200, 40})->GetGameObject()->AddComponent<Text>();
    }

    // Injected text and keys can take several frames to arrive, so this steps until none is
    // waiting.
    void RunInput()
    {
        while (Input::Inject::IsPending())
            Step();
    }

    Ref<RectTransform> frame = AddImage(screen, "Control", {100, 500, 200, 40});
    Ref<GameObject> object = frame->GetGameObject();
};

TEST_F(ControlsTest, ASliderJumpsToAPressButNotUnderAGraspedHandle)
{
    const auto handle = AddImage(frame, "Handle", {-10, 0, 20, 40});
    const auto slider = object->AddComponent<Slider>();

    Tap({150, 520});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(handle->ScreenBounds(nullptr).Center().x, 150);
    // The press lands on the handle, 8 right of its centre, so only the movement counts: 0.25 + 4
    // / 200 = 0.27. A jump to the pointer would give 0.31.
    Drag({158, 520}, {162, 520}, 1);
    EXPECT_NEAR(slider->Value(), 0.27f, 0.001f);
    // The drag is still held here, and a pointer far past the right end stops at the full value.
    MoveTo(Elsewhere);
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(ControlsTest, AToggleFlipsOnlyWhileItIsInteractable)
{
    const auto mark = AddImage(frame, "Checkmark", {0, 0, 40, 40})->GetGameObject();
    const auto toggle = object->AddComponent<Toggle>();
    EXPECT_FALSE(mark->IsActiveSelf());

    Tap({150, 520});
    toggle->SetInteractable(false);
    Tap({150, 520});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->IsActiveSelf());
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndClosesOnAPickOrAClickBeside)
{
    const auto label = AddText("Label");
    const auto list = AddImage(frame, "Template", {0, -90, 200, 90});
    list->SetActive(false);
    const auto viewport = AddRect(list, "Viewport", {0, 0, 200, 90});
    AddImage(AddRect(viewport, "Content", {0, 0, 200, 30}), "Item", {0, 0, 200, 30})
        ->GetGameObject()
        ->AddComponent<Toggle>();
    // Added after the control, it covers the area where the list opens, so the pick below succeeds
    // only if the list takes the tap first.
    AddImage(screen, "Neighbour", {0, 0, 400, 500});
    const auto dropdown = object->AddComponent<Dropdown>();
    dropdown->AddOptions({"一", "二", "三"});

    Tap({150, 520});
    EXPECT_TRUE(dropdown->IsOpen());
    // The three rows of 30 hang below the control from 500 down to 410, so 425 is in the third.
    Tap({150, 425});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(label->GetText(), "三");

    Tap({150, 520});
    Tap(Elsewhere);
    EXPECT_FALSE(dropdown->IsOpen());
    // Closing without a pick keeps the earlier choice.
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(ControlsTest, AnInputFieldTakesConvertedTextAtItsCaret)
{
    const auto label = AddText("Text");
    const auto placeholder = AddText("Placeholder");
    const auto field = object->AddComponent<InputField>();
    field->SetCharacterLimit(4);
    std::vector<std::string> changes;
    field->valueChanged.Subscribe([&](const std::string& text) { changes.push_back(text); });

    Tap({150, 520});
    Input::Inject::Compose("かたな");
    RunInput();
    EXPECT_EQ(label->GetText(), "かたな");
    EXPECT_FALSE(placeholder->IsEnabled());

    Input::Inject::Text("刀だ");
    Input::Inject::KeyPress(Key::Backspace);
    RunInput();
    // A tap at the text's left edge puts the caret before the one character left. The limit of 4
    // then has room for three of the five typed.
    Tap({101, 520});
    Input::Inject::Text("とても長い");
    RunInput();
    // The composition was shown in the label but is absent here: only committed edits are
    // announced.
    EXPECT_EQ(changes, (std::vector<std::string>{"刀だ", "刀", "とても刀"}));

    Tap(Elsewhere);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST(TextEditorTest, DropsWhatTheRulesRefuse)
{
    // Rules, typed text and what is kept. A single line drops breaks and tabs, and a minus counts
    // only in front. The second character of the limit case needs two UTF-16 units, so it does not
    // fit after the first.
    const std::tuple<TextEditor::Rules, std::string, std::string> cases[] = {
        {{}, "a\nb\t", "ab"},
        {{.multiline = true}, "a\r\nb", "a\nb"},
        {{.limit = 2}, "a𠮷", "a"},
        {{.contentType = ContentType::Integer}, "-1-2.5x", "-125"},
        {{.contentType = ContentType::Decimal}, "1.2.5", "1.25"},
        {{.contentType = ContentType::Alphanumeric}, "aあ 1", "a1"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.Insert(typed, rules);
        EXPECT_EQ(editor.Text(), kept);
    }
}

} // namespace
} // namespace Engine::Testing
