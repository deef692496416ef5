#pragma once

// Steps of journeys that the growth tests share.
namespace VQX::Testing::GrowthSteps {

// From the home screen: three amulets sold at the facility bring 1680, and the game is back home.
inline constexpr const char* EarnMoney = R"steps(
tap Button_Menu_SchoolInstitution
screen SchoolInstitution
tap Button_Sail
screen SellItem
tap "BUTTON_TAB (2)"
tap "Scroll View_Gohu/Viewport/Content/4"
tap "Scroll View_Gohu/Viewport/Content/2"
tap "Scroll View_Gohu/Viewport/Content/1"
tap Button_Decide
tap Button_Yes
tap Button_Yes
server called api/v1/itemshop/sell
tap Button_Close
sleep 1
back
screen SchoolInstitution
sleep 1
back
screen Home
)steps";

// From the home screen through メンバー and 強化 to the growth board of unit 1006.
inline constexpr const char* OpenBoardOf1006 = R"steps(
tap Button_Menu_Member
screen Member
tap Button_Reinforcement
screen Strengthening
drag "Scroll View_Main" 0 300
sleep 0.5
tap "Scroll View_Main/Viewport/Content/22"
screen Reinforce_Unit
expect ValueObj_level/leftValue 11
sleep 1
)steps";

} // namespace VQX::Testing::GrowthSteps
