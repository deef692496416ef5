#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/growth/MenuLimitBreakUnitScreens.h"
#include "game/menus/growth/MenuReinforceUnitCtrl.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Testing {
namespace {

constexpr const char* FirstStar =
    "ReSize_CharacterCards/Asset_mainCard_new/gfx/Contents_Raritys_OverLimit/Icon_Rarity1";

// The cut-in lights the new count's stars a second after it starts; a unit that follows before then must not have
// them lit by the one before.
TEST_F(GameTest, TheCutInsDelayedStarsDoNotOutliveItsUnit)
{
    Play(R"(
server start
login
menu Reinforce_Unit 1007
tap BUTTON_limitBreak/BUTTON_CMN_03_0
tap Asset_Items_00/BUTTON_CMN_01_0
tap Button_Yes
wait anim_main/ReSize_CharacterCards/Asset_mainCard_new
sleep 0.3
)");
    const auto cutIn = Menu::MenuReinforceUnitCtrl::Instance()->ChildMenu<Menu::MenuLimitBreakUnitAnimation>();
    ASSERT_TRUE(cutIn);
    // The next unit breaks no limit more: its after count is 0, so nothing of its own lights a star.
    const auto next = GameManager::GetUserData().UnitCardSack().GetDataByID(1007);
    ASSERT_TRUE(next);
    const auto unbroken = std::make_shared<UserUnitCardData>(*next);
    unbroken->AddLimitBreakCount(-unbroken->LimitBreakCount());
    cutIn->Close();
    cutIn->StartAnimation(unbroken, unbroken);
    Sleep(1.5f);
    Play(std::string("gone ") + FirstStar);
}

} // namespace
} // namespace VQX::Testing
