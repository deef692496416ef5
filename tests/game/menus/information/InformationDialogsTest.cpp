/*
 * Opens information dialogs over a blank menu, answers each by button and checks what follows: how
 * often the end callback ran, or whether a quit was asked for.
 */
#include "game/menus/information/InformationDialogs.h"

#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using InformationDialogsTest = MenuTest;

TEST_F(InformationDialogsTest, APageReportsItsEndOnce)
{
    OpenBlankMenu();
    // The callback holds its own share of the counter, so it stays valid however long a dialog
    // keeps the settings.
    const auto ends = std::make_shared<int>(0);
    const Menu::InformationSettings settings{.endCallback = [ends] { ++*ends; }};

    Answer(GameManager::CreateSys_Notice_Dialog(settings), "Button_Close", "page-notice.png");
    EXPECT_EQ(*ends, 1);
    Answer(GameManager::CreateSysNestInvationLisDialogWindow(settings), "Button_Close", "page-nests.png");
    EXPECT_EQ(*ends, 2);
}

TEST_F(InformationDialogsTest, OnlyTheEndOfServiceQuits)
{
    OpenBlankMenu();
    Answer(GameManager::CreateSysTutorialSkip_Dialog(), "Button_Yes", "tutorial-skip.png");
    Answer(GameManager::CreateSys_CameraAndWriteStoragePermissions_Dialog(), "Button_Close", "permissions.png");
    EXPECT_FALSE(HasQuit());

    // Not handed to Answer, because the text has to be read before the button is tapped.
    GameManager::CreateSys_NoCommunication_Dialog();
    Expect("Dialog_Widget", "サービスが終了いたしました。");
    Tap("Button_Close");
    EXPECT_TRUE(HasQuit());
}

} // namespace
} // namespace VQX::Testing
