#include "game/battle/hud/BattleUICtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Battle {
namespace {

using Select = Menu::SysCmnSelectDialogWindow;
using PUSH_BUTTON = Menu::PUSH_BUTTON;
using Mode = BattleUICtrl::ESelectWindowMode;

constexpr int PressesYes = 1;

class BattleWindowsTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    BattleUICtrl hud;
};

TEST_F(BattleWindowsTest, AQuestionDroppedWhileAnotherWindowIsPendingAnswersNo)
{
    // An automatic yes, as an auto-retrying battle gives to the give-up question.
    hud.OpenSelectWindow(Mode::ContinueConfirm, PressesYes);
    ASSERT_TRUE(hud.IsOpenSelectWindow());
    WaitUntil("the automatic yes", [this] { return !hud.IsOpenSelectWindow(); });
    EXPECT_EQ(hud.GetSelectWindowRet(), PUSH_BUTTON::RIGHT);

    // Another window holds the slot: the question is never shown, and nobody reads the old yes.
    const TaskHandle other = GameManager::CreateSelectWindow({.text = "ほかの確認"});
    WaitUntil("the other window", [] { return GameManager::IsSystemWindowOpenReqest(); });
    hud.OpenSelectWindow(Mode::CancelSupConfrim, 0);
    EXPECT_FALSE(hud.IsOpenSelectWindow());
    EXPECT_EQ(hud.GetSelectWindowRet(), PUSH_BUTTON::LEFT);
    hud.OpenForcedUse(nullptr, 20);
    EXPECT_EQ(hud.GetForcedUsedWindowRet(), PUSH_BUTTON::LEFT);
    Answer(other, "Button_No");
}

TEST_F(BattleWindowsTest, TheBlockerIsHandedBackAndWithoutOneNothingIsBlocked)
{
    EXPECT_FALSE(hud.SetBlockButton(true));
    EXPECT_EQ(BattleUICtrl::Instance(), &hud);
    hud.Term();
    EXPECT_EQ(BattleUICtrl::Instance(), nullptr);
}

} // namespace
} // namespace VQX::Battle
