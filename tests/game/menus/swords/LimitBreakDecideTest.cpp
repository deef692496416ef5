#include "game/core/run/Session.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Menu {
namespace {

constexpr const char* LimitBreakCall = "api/v1/weapon_reinforce/3011";

constexpr const char* ToMaterials = R"(login
server start
restart
login
menu SchoolInstitution
tap Button_Kobo
tap Button_OkatanaLimitBreak
screen WeaponLimitBreak
sleep 1
tap Content/1
wait BUTTON_DECIDE
sleep 1)";

class LimitBreakDecideTest : public Testing::GameTest {};
using LimitBreakOpeningTest = Testing::GameTest;

// Offline the list of swords cannot be fetched as the limit break opens; the player's タイトルへ takes the game to the
// title, where the switcher went on to open the list that had gone with the menu.
TEST_F(LimitBreakOpeningTest, AListThatCannotBeFetchedLeadsToTheTitle)
{
    Play(R"(login
menu SchoolInstitution
tap Button_Kobo
tap Button_OkatanaLimitBreak
wait Canvas_Cmn_Dialog_000_Select_NoTitle
tap ButtonView/Button_Yes
reach title)");
}

// A rare material and a reinforced one are asked about in turn; "いいえ" to the second sends nothing.
TEST_F(LimitBreakDecideTest, BothWarningsComeBeforeTheCall)
{
    Play(ToMaterials);
    GameManager::GetUserData().SetGameMoney(1000);
    Play(R"(tap Content/2
expect Asset_Select/anim_slideIn/ValueObj/leftValue 1
drag Viewport 0 500
sleep 1
tap Content/7
expect Asset_Select/anim_slideIn/ValueObj/leftValue 2
tap BUTTON_DECIDE
expect Canvas_Cmn_Dialog_000_Check_01 レアリティの高い
sleep 1
shot sword-limit-break-rarity.png
tap ButtonView/Button_Yes
expect Canvas_Cmn_Dialog_000_Check_01 強化済み
tap ButtonView/Button_No
gone Canvas_Cmn_Dialog_000_Check_01
expect Asset_Select/anim_slideIn/ValueObj/leftValue 2)");
    EXPECT_TRUE(Server().CallsTo(LimitBreakCall).empty());
}

// The money a limit break costs is taken from the money the game shows, as the server takes it.
TEST_F(LimitBreakDecideTest, ALimitBreaksPriceLeavesTheMoneyShown)
{
    Play(ToMaterials);
    Play(R"(server merge 1 user_mixed_data "{\"game_money\": 1000}")");
    GameManager::GetUserData().SetGameMoney(1000);
    Play(R"(tap Content/2
expect Asset_Select/anim_slideIn/ValueObj/leftValue 1
tap BUTTON_DECIDE
expect Canvas_Cmn_Dialog_000_Check_01 レアリティの高い
tap ButtonView/Button_Yes
expect Canvas_Cmn_Dialog_000_Check_01 強化済み
tap ButtonView/Button_Yes
server called api/v1/weapon_reinforce/3011
server has 1 user_mixed_data game_money 250
wait ButtonNext)");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 250);
}

// A material locked after it was chosen stops the limit break with the lock dialog, and nothing is sent.
TEST_F(LimitBreakDecideTest, ALockedMaterialIsRefusedWithoutACall)
{
    Play(ToMaterials);
    Play(R"(drag Viewport 0 500
sleep 1
tap Content/8
expect Asset_Select/anim_slideIn/ValueObj/leftValue 1)");
    UserWeaponSack& swords = GameManager::GetUserData().WeaponSack();
    for (const int id : swords.GetUserWeaponIdList()) {
        const auto sword = swords.GetDataByID(id);
        if (sword->MasterWeaponID() == "SWD_0001" && sword->Level() == 1)
            sword->SetIsLock(true);
    }
    Play(R"(tap BUTTON_DECIDE
expect Canvas_Cmn_Dialog_000_Decide 保護された御刀
sleep 0.5
shot sword-limit-break-lock.png
tap ButtonView/Button_No
gone Canvas_Cmn_Dialog_000_Decide
expect Asset_Select/anim_slideIn/ValueObj/leftValue 1
tap BUTTON_DECIDE
expect Canvas_Cmn_Dialog_000_Decide 保護された御刀)");
    EXPECT_TRUE(Server().CallsTo(LimitBreakCall).empty());
}

} // namespace
} // namespace VQX::Menu
