#include "game/data/player/UserData.h"
#include "tests/game/menus/growth/GrowthSteps.h"
#include "tests/support/game/GameTest.h"

#include <string>

namespace VQX::Testing {
namespace {

// 2004's materials: 2003 of its house and 2006 of another, 720 each.
constexpr const char* ChooseTwoMaterials = R"steps(
tap Button_Menu_Member
screen Member
tap Button_Reinforcement
screen Strengthening
tap "BUTTON_TAB (1)"
sleep 0.5
tap "Scroll View_Support/Viewport/Content/11"
expect Canvas_List_supportSelect 強化に使うサポート
sleep 1
drag "Scroll View" 0 300
sleep 1
tap "Scroll View/Viewport/Content/19"
tap "Scroll View/Viewport/Content/21"
expect Text_Cost_00/Text_number 1440
)steps";

// The server takes the price from the player; the client's balance must follow, or the next choice is checked
// against money that is gone.
TEST_F(GameTest, AReinforcementLowersTheMoneyByWhatItCost)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
tap BUTTON_decision/BUTTON_DECIDE
expect Asset_saleTotalData/anim_slideIn/Text_totalCost 1440
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
)steps");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 240);
}

// The member list counts the cards held: the two materials are gone at once, not at the next title fetch.
TEST_F(GameTest, TheMemberListCountsTheMaterialsSpentAsGone)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
tap BUTTON_decision/BUTTON_DECIDE
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
tap SupportResult/Anchor_main/anim_main/ButtonTap
server called api/v1/my/support_chara 3
expect Asset_listAll/Text_label 素材を選んでください
menu CardList
tap "BUTTON_TAB (1)"
expect ValueObj_WithImage_Owned/leftValue 11
)steps");
}

// 2006 is locked elsewhere after it was chosen: the reinforcement screen learns of it only from its own reload, and
// must then neither count nor send it.
TEST_F(GameTest, AMaterialLockedSinceItWasChosenIsDroppedAfterTheReload)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
server put 1 support_chara_list "{\"user_support_chara_id\": 2006, \"user_id\": 1, \"support_chara_master_id\": \"SUP_0004_01\", \"level\": 1, \"exp\": 15, \"remainin_exp\": 35, \"limit_break_count\": 0, \"is_lock\": 1, \"created\": \"2020-03-11 20:00:00\"}"
tap BUTTON_decision/BUTTON_DECIDE
expect Asset_saleTotalData/anim_slideIn/Text_totalCost 720
expect Asset_saleTotalData/anim_slideIn/Text_totalExp 247
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
)steps");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 960);
}

} // namespace
} // namespace VQX::Testing
