/*
 * Sets up the whole battle HUD from its main scene through the facade and checks what the facade
 * hands out, how it switches parts on and off, and what is left when it goes. The fixture loads
 * the scene but leaves Init to the cases, so that they can look at the facade before it or make
 * one of their own.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/core/define/Display.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/support/game/ResidentTest.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

class FacadeTest : public Testing::ResidentTest {
protected:
    // The facade member is constructed before this body runs, so it exists before its scene does;
    // Init must come after the load.
    FacadeTest() { SceneLoader::Load(BattleDefine::SCENENAME_UI_MAIN, SceneLoader::Mode::Additive); }

    BattleUICtrl hud;
};

TEST_F(FacadeTest, TheMainSceneGivesEveryPartAndItsCanvasesTheirPlaces)
{
    // A name that is not the HUD's scene makes Init return false and leaves the facade
    // uninitialised, yet a later Init with the right name still succeeds.
    EXPECT_FALSE(hud.Init("BTLBG_01"));
    EXPECT_FALSE(hud.IsInitialized());
    ASSERT_TRUE(hud.Init(BattleDefine::SCENENAME_UI_MAIN));
    EXPECT_TRUE(hud.IsInitialized());
    EXPECT_TRUE(hud.StageInfo() && hud.Message() && hud.OvraButtonCtrl() && hud.SupportCtrl() && hud.UpperCtrl());
    EXPECT_TRUE(hud.AutoButton() && hud.FFButton() && hud.OptionButton() && hud.Production() && hud.CmdCtrl());
    ASSERT_TRUE(hud.CanvasResident() && hud.CanvasProUpper2());
    EXPECT_EQ(hud.CanvasResident()->SortingOrder(), GameDefine::RENDER_SORT_ORDER_BTL_RESIDENT);
    EXPECT_EQ(hud.CanvasProUpper()->SortingOrder(), GameDefine::RENDER_SORT_ORDER_BTL_UPPER_PRO);
    // The parts start hidden, and the command panel with no unit.
    EXPECT_FALSE(hud.OvraButtonCtrl()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(hud.CmdCtrl()->AssignedUnit());
    EXPECT_FALSE(hud.GetOvraButtonAssingedUnit(GameDefine::ESlot::SlotBench));
}

// The parts hold the facade that set them up by a handle: once it is gone a tap reaches no window of it.
TEST_F(FacadeTest, APartThatOutlivesItsFacadeOpensNothing)
{
    // Declared outside the inner scope, so the handle to the button lives on when the facade is
    // destroyed at the closing brace.
    Ref<UIBattleOptionButton> button;
    {
        BattleUICtrl shortLived;
        ASSERT_TRUE(shortLived.Init(BattleDefine::SCENENAME_UI_MAIN));
        button = shortLived.OptionButton();
    }
    ASSERT_TRUE(button);
    button->OnPushOptionButton();
    EXPECT_FALSE(GameManager::IsSystemWindowOpenReqest());
}

TEST_F(FacadeTest, BlocksNestAndSwitchesActOnlyOnAChange)
{
    ASSERT_TRUE(hud.Init(BattleDefine::SCENENAME_UI_MAIN));
    // The call returns the state from before it: false, then true, then true. Blocks are not
    // counted, since a single release after two blocks switches the blocker off; a nested caller
    // therefore has to put back the value it was given.
    EXPECT_FALSE(hud.SetBlockButton(true));
    EXPECT_TRUE(hud.SetBlockButton(true));
    EXPECT_TRUE(hud.SetBlockButton(false));
    EXPECT_FALSE(hud.BlockButton_Block()->GetGameObject()->IsActiveSelf());

    // The first argument asks for the resident parts to be off, the second applies the request
    // even when the state is already so. The row is hidden after Init although the switch stands
    // at shown, so only the forced call brings it up.
    hud.SetDispOffResident(false, false); // already on: nothing changes
    EXPECT_FALSE(hud.OvraButtonCtrl()->GetGameObject()->IsActiveSelf());
    hud.SetDispOffResident(false, true);
    EXPECT_TRUE(hud.OvraButtonCtrl()->GetGameObject()->IsActiveSelf());
    hud.SetDispOffResident(true, false);
    EXPECT_TRUE(hud.IsDispOffResident());
    EXPECT_FALSE(hud.OvraButtonCtrl()->GetGameObject()->IsActiveSelf());

    hud.Term();
    EXPECT_FALSE(hud.IsInitialized());
}

} // namespace
} // namespace VQX::Battle
