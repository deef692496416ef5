#include "engine/assets/Resources.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/windows/WindowTable.h"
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

// Mended: a window whose scene could not be used was used unchecked, and whoever waited for it to close waited for
// ever. Here the scenes load but hold no window: the question is a no, the buttons come back and the closer ends.
TEST_F(BattleWindowsTest, AWindowThatCannotBeUsedAnswersNoGivesTheButtonsBackAndLetsItsCloserEnd)
{
    const Asset<GameManager::SysWindowTableAsset> rows =
        Resources::Load<GameManager::SysWindowTableAsset>("SysWindowTable");
    ASSERT_TRUE(rows);
    const std::vector<GameManager::SSysWindowInfo> kept = rows->infoList;
    for (GameManager::SSysWindowInfo& row : rows->infoList) {
        if (row.windowType == Menu::ESysWindowType::BtlForcedUse || row.windowType == Menu::ESysWindowType::CmnRetire)
            row.rootObjectName = "Canvas_NotThere";
    }

    hud.OpenForcedUse(nullptr, 20);
    WaitUntil("the forced use to give up", [this] { return !hud.IsOpenForcedUseWindow(); });
    EXPECT_EQ(hud.GetForcedUsedWindowRet(), PUSH_BUTTON::LEFT);
    EXPECT_FALSE(hud.SetBlockButton(false)) << "the buttons were given back";

    hud.OpenRetireConfirm(BattleUICtrl::EOpenRetire::Option, 0);
    const TaskHandle closing = GameManager::StartTask(hud.CloseRetireWindowCoroutine());
    WaitUntil("the closer to end", [&closing] { return !closing; });
    EXPECT_FALSE(hud.IsOpenRetireWindow());
    EXPECT_EQ(hud.GetRetireWindowRet(), PUSH_BUTTON::LEFT);
    rows->infoList = kept;
}

} // namespace
} // namespace VQX::Battle
