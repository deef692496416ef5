#include "game/menus/growth/MenuReinforceUnitCtrl.h"
#include "game/menus/growth/MenuReinforceUnitWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/game/menus/growth/GrowthSteps.h"
#include "tests/support/game/GameTest.h"

#include <string>

namespace VQX::Testing {
namespace {

using Menu::MenuReinforceUnitCtrl;
using Menu::MenuReinforceUnitGridReleaseWindow;
using WindowStep = Menu::MenuReinforceUnitWindow::EStep;

Ref<MenuReinforceUnitGridReleaseWindow> ReleaseWindow()
{
    const Ref<MenuReinforceUnitCtrl> board = MenuReinforceUnitCtrl::Instance();
    return board ? board->ChildMenu<MenuReinforceUnitGridReleaseWindow>() : nullptr;
}

// A close that arrives while the window still opens ends it: the end of the opening must not put the window back to
// its choice, with its input already off, while it closes.
TEST_F(GameTest, AWindowClosedWhileItOpensEndsAndHandsTheBoardBack)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::OpenBoardOf1006 + "tap LAN_02_06\n");
    Ref<MenuReinforceUnitGridReleaseWindow> window;
    WaitUntil("the release window opening", [&window] {
        window = ReleaseWindow();
        return window && window->Step() == WindowStep::OpenAnim_Main;
    });
    Tap("Asset_learning/back_Button");
    bool choseAgain = false;
    WaitUntil("the release window closed", [&window, &choseAgain] {
        choseAgain = choseAgain || window->Step() == WindowStep::Select;
        return window->Step() == WindowStep::Idle;
    });
    EXPECT_FALSE(choseAgain);
    Play(R"steps(
sleep 0.5
tap LAN_02_06
expect Asset_learningData/Text_lv 2
)steps");
}

// The server has opened cells 3 and 6 and taken the money when the item list fails to come: the cells are drawn as
// open all the same, so the board does not show them as still to buy; all-release offers the 43 levels left of 45.
TEST_F(GameTest, CellsPaidForStayOpenWhenTheItemsFailToCome)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + GrowthSteps::OpenBoardOf1006 + R"steps(
server spoil api/v1/my/item 500
tap LAN_02_06
expect Asset_necessaryMoney/Text_necessary 800
tap Button_levelup
server called api/v1/card_board/open/1006 1
expect Canvas_Cmn_Dialog_000_Select 通信エラー
tap ButtonView/Button_No
gone Canvas_Cmn_Dialog_000_Select
expect ValueObj_level/leftValue 13
sleep 1
)steps");
    for (const std::string cell : {"LAN_02_03", "LAN_02_06"}) {
        const Ref<ImageAssetController> icon = Wait(cell + "/MAIN/ICN_SPH")->GetComponent<ImageAssetController>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->UseImageAssetIndex(), 1) << cell << " is drawn as still to open";
        EXPECT_FALSE(Wait(cell)->GetComponent<ButtonController>()->IsEnable()) << cell << " is still on offer";
    }
    Play(R"steps(
tap BUTTON_all/BUTTON_CMN_03_0
expect Asset_learning/Image_base "強化レベル +43"
)steps");
}

} // namespace
} // namespace VQX::Testing
