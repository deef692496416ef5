/*
 * Checks the windows that ask for a line of text or a comment: which input enables their button,
 * what they report and what gets saved. Both kinds report through the same callback, which stores
 * the latest result in the fixture. The comment tests also compare the saved player data before
 * and after, since a text can be reported without being saved.
 */
#include "engine/canvas/widgets/InputField.h"
#include "game/data/player/PlayerFiles.h"
#include "game/ui/menu/dialogs/input/SysLongInputFieldWindow.h"
#include "game/ui/menu/dialogs/input/SysShortInputFieldWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

class InputWindows : public Testing::MenuTest {
protected:
    // The text, whether it changed, and whether the window was cancelled.
    using Report = std::tuple<std::string, bool, bool>;

    void SetUp() override { OpenBlankMenu(); }

    SysLongInputFieldWindow::EndCallback Reporter()
    {
        // Captures the fixture, so the window must be done before the test ends. Each report
        // replaces the previous one.
        return [this](const std::string& text, bool isChanged, bool isCancelled) {
            report = {text, isChanged, isCancelled};
        };
    }

    TaskHandle AskForComment(bool isWithCancel)
    {
        return GameManager::CreateLongInputFieldWindow({.titleText = "コメント",
                                                        .enmptyFieldText = "ここに入力してください",
                                                        .defaultText = "こんばんは。",
                                                        .limitCharacter = 40,
                                                        .isWithCancel = isWithCancel,
                                                        .endCallback = Reporter()});
    }

    void Enter(const std::string& text)
    {
        // The tap comes first to give the field the focus, and the step afterwards lets the window
        // react before a button is checked. Typing adds to the text already in the field.
        Tap("InputField");
        Type(text);
        Step();
    }

    bool IsEnabled(std::string_view button) { return Wait(button)->GetComponent<ButtonController>()->IsEnable(); }
    // Loads the player data anew on each call, so it shows what was stored and not what a window
    // holds.
    static std::string SavedComment() { return PlayerFiles::LoadTempUserData()->user_mixed_data->user_comment; }

    Report report;
};

TEST_F(InputWindows, ANameNeedsMoreThanBlanksAndKeepsToOneShortLine)
{
    const TaskHandle run = GameManager::CreateShortInputFieldWindow({.titleText = "名前の入力",
                                                                     .descMessage = "隊長の名前を入力してください。",
                                                                     .emptyFieldText = "名前を入力",
                                                                     .limitCharacter = 6,
                                                                     .endCallback = Reporter()});
    Expect("Placeholder", "名前を入力");
    EXPECT_FALSE(IsEnabled("Button_OK"));
    // One full-width and one ordinary space: the field is not empty, but the button stays
    // disabled.
    Enter("　 ");
    EXPECT_FALSE(IsEnabled("Button_OK"));

    // The line break is dropped, which leaves two characters. Typing five more would make seven,
    // so the limit of 6 cuts the final よ and 暁の灯守たち remains.
    Wait("InputField")->GetComponent<InputField>()->SetText("暁\nの");
    Enter("灯守たちよ");
    Answer(run, "Button_OK", "window-name.png");
    EXPECT_EQ(report, Report("暁の灯守たち", true, false));

    // Deciding on the default text counts as unchanged, even though OK was pressed.
    Answer(GameManager::CreateShortInputFieldWindow({.defaultText = "暁", .endCallback = Reporter()}), "Button_OK");
    EXPECT_EQ(report, Report("暁", false, false));
}

TEST_F(InputWindows, ACommentIsSavedOnlyWhenItIsDecidedAndSafe)
{
    const std::string before = SavedComment();
    TaskHandle run = AskForComment(true);
    Enter("今夜もよろしく！");
    Answer(run, "Button_Cancel", "window-comment.png");
    // Cancelling reports the default text and not the edited one.
    EXPECT_EQ(report, Report("こんばんは。", false, true));
    EXPECT_EQ(SavedComment(), before);

    run = AskForComment(false);
    Enter("☃");
    Gone("Button_Cancel");
    Answer(run, "Button_Decision");
    // The text with ☃ reaches the callback as a changed and decided answer, yet the saved comment
    // stays as it was.
    EXPECT_EQ(report, Report("こんばんは。☃", true, false));
    EXPECT_EQ(SavedComment(), before);

    run = AskForComment(true);
    // An empty field disables the button. Clearing it also makes the text typed next the whole
    // comment, where it would otherwise follow the default.
    Wait("InputField")->GetComponent<InputField>()->SetText("");
    EXPECT_FALSE(IsEnabled("Button_Decision"));
    Enter("よろしく");
    Answer(run, "Button_Decision");
    EXPECT_EQ(SavedComment(), "よろしく");
}

} // namespace
} // namespace VQX::Menu
