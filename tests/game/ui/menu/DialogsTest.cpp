/*
 * Opens the system dialogs through GameManager, answers them as a player would and checks what
 * their callbacks report. A dialog runs as a task. Its callback writes into an Outcome that the
 * test holds, and Answer is given the task together with the button to press, so the result is
 * read after the dialog has closed. Most answers also name a picture of the dialog. The last two
 * tests look at what is passed on to the browser instead.
 */
#include "engine/canvas/Text.h"
#include "engine/device/Desktop.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnInformationDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/menu/web/ExternalBrowser.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using Select = SysCmnSelectDialogWindow;
using Variable = SysCmnSelectVariableDialogWindow;

class Dialogs : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }
};

TEST_F(Dialogs, MessagesReportTheirButton)
{
    // Stays false until the dialog calls the setter, so a dialog that closes without reporting
    // fails the check.
    const Outcome<bool> titled;
    const TaskHandle run = GameManager::CreateDecideWindow({.title = "お知らせ",
                                                            .text = "灯籠の火が<color=#c8452f>戻りました</color>。",
                                                            .endCallback = titled.SetterOf(true)});
    Expect("Text_Dialog_Title", "お知らせ");
    Answer(run, "Button_No", "dialog-decide.png");
    EXPECT_TRUE(titled);

    Answer(GameManager::CreateDecideWindow({.text = "保存しました。"}), "Button_No", "dialog-decide-untitled.png");

    const Outcome<bool> informed;
    Answer(GameManager::CreateCmnInformationWindow({"夜番の心得\n\n灯りを絶やさぬこと。", informed.SetterOf(true)}),
           "Button_No", "dialog-information.png");
    EXPECT_TRUE(informed);
}

TEST_F(Dialogs, AChoiceReportsTheSideAndItsLabel)
{
    const Outcome<Select::Result> answer;
    Select::Settings settings{.title = "確認",
                              .text = "遠征に出発しますか？",
                              .leftButtonLabel = "stay",
                              .rightButtonLabel = "go",
                              .endCallback = answer.Setter()};
    Answer(GameManager::CreateSelectWindow(settings), "Button_Yes", "dialog-select.png");
    // The right button is Button_Yes and reports "go"; the left is Button_No and reports "stay".
    EXPECT_TRUE(IsYes(answer));
    EXPECT_EQ(answer->label, "go");

    settings.title.clear();
    // The full path names the untitled canvas, so this fails if an empty title still opens the
    // titled one. The second result overwrites the first in the same Outcome.
    Answer(GameManager::CreateSelectWindow(settings),
           "Canvas_Cmn_Dialog_000_Select_NoTitle/" + std::string(Select::BodyPath) + "/ButtonView/Button_No",
           "dialog-select-untitled.png");
    EXPECT_FALSE(IsYes(answer));
    EXPECT_EQ(answer->label, "stay");
}

TEST_F(Dialogs, AnAutomaticChoiceIgnoresThePlayer)
{
    const Outcome<Select::Result> answer;
    const TaskHandle run =
        GameManager::CreateSelectWindow({.endCallback = answer.Setter(), .autobutton = Select::AutoButton::Right});
    // The tap must have no effect: a second later there is still no answer, and then the dialog
    // picks its right side by itself. The sleep has to stay shorter than the dialog's own delay.
    Tap("Button_No");
    Sleep(1);
    EXPECT_FALSE(answer);
    WaitForEnd(run);
    EXPECT_TRUE(IsYes(answer));
}

TEST_F(Dialogs, AListOfButtonsReportsTheLabelOrNoneWhenForcedShut)
{
    using enum Variable::EButtonType;
    const Outcome<Variable::Result> answer;
    // A button is given by its kind, the text it shows and its label. The label is also part of
    // the object's name, so "Update" is pressed as Button_Update and comes back as the result.
    const TaskHandle run =
        GameManager::CreateSelectVariableWindow({.title = "通信エラー",
                                                 .msgText = "通信できませんでした。",
                                                 .endCallback = answer.Setter(),
                                                 .buttonInfoList = {{Normal, "閉じる", "Close"},
                                                                    {Normal, "公式サイト", "Site"},
                                                                    {Yellow, "更新", "Update"},
                                                                    {Decide, "タイトルへ", "Title"}}});
    Answer(run, "Button_Update", "dialog-variable.png");
    EXPECT_EQ(answer->label, "Update");

    // The Outcome still holds "Update" from the first dialog, so an empty label below proves that
    // the forced close called the callback again.
    const TaskHandle waiting = GameManager::CreateSelectVariableWindow({.endCallback = answer.Setter()});
    // The window has to be up before it can be fetched and closed.
    Wait("Canvas_Cmn_Dialog_000_SelectVariable");
    GameManager::SysWindowInstance().As<Variable>()->ForceClose();
    WaitForEnd(waiting);
    EXPECT_EQ(answer->label, "");
}

TEST_F(Dialogs, TheStoreOpensOnlyForAPlayerWhoAgreesToReview)
{
    // The refusal comes first because the list of opened addresses is not cleared between the two:
    // after a Yes it could no longer be empty.
    Answer(GameManager::StartTask(GameManager::CreateAppReview()), "Button_No");
    EXPECT_TRUE(Desktop::OpenedUrls().empty());
    Answer(GameManager::StartTask(GameManager::CreateAppReview()), "Button_Yes");
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(GameDefine::APP_STORE_URL()));
}

// An address that no browser opens (here one that is refused, as no display lets this run fail otherwise) is said,
// with the address, rather than dropped.
TEST_F(Dialogs, AnAddressThatNoBrowserOpensIsToldWithTheAddress)
{
    OpenInBrowser("ftp://support.example/vantrell");
    Expect("Text_Dialog_Title", "ブラウザを開けません");
    Expect("Text_Dialog_Text_000", "ftp://support.example/vantrell");
    Shot("dialog-browser-failed.png");
    Tap("Button_No");
    Gone("Canvas_Cmn_Dialog_000_Decide");
    // An address that was refused must not be listed as opened either.
    EXPECT_TRUE(Desktop::OpenedUrls().empty());
}

} // namespace
} // namespace VQX::Menu
