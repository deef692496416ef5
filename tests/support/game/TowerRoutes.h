#pragma once

#include <string_view>

// The sample player's way into a tower floor's battle, as a player goes, in steps that battle tests play in turn.
namespace VQX::Testing::TowerRoutes {

// From the home screen to the tower's floor list, through the first floor's story.
inline constexpr std::string_view ThroughTheFirstFloorsStory = R"(
login
screen Home
tap Button_Menu_Tower
expect EventTime/Text 開催期間
tap "Page/Area/AreaList/Scroll View/Viewport/Content/Area_Row_03"
expect Img_Symbol/TextArea 物見の塔
sleep 0.6
tap "Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_00"
reach adventure
tap SkipButton
wait Button_Yes
tap Button_Yes
reach menu
expect Img_Symbol/TextArea 物見の塔
)";

// Each sortie spends two of the day's ten training points: a test that sorties again and again fills them before each.
inline constexpr std::string_view FillTheTrainingPoints = R"(server merge 1 tower "{\"points\": 10}")";

// From the home screen to the floor list of the tower whose first floor's story has been seen.
inline constexpr std::string_view ToTheFloors = R"(
tap Button_Menu_Tower
expect EventTime/Text 開催期間
tap "Page/Area/AreaList/Scroll View/Viewport/Content/Area_Row_03"
expect Img_Symbol/TextArea 物見の塔
)";

// From the floor list to the second floor's sortie, the party arranged automatically, up to its last tap.
inline constexpr std::string_view ToTheSecondFloorsSortie = R"(
sleep 1.2
tap "Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_01"
wait Asset_Tower_Material/Button_Retire
sleep 0.6
tap Asset_Tower_Material/Button_Retire
wait BUTTON_Auto
sleep 1.5
tap BUTTON_Auto
expect Canvas_Cmn_Dialog_000_Decide 戦える回数
tap Button_No
wait Check_2_262144
tap Check_2_262144
tap Button_Decision
gone Check_2_262144
sleep 1
)";

// 出撃, until the first command phase takes its commands.
inline constexpr std::string_view IntoTheBattle = R"(
tap BUTTON_DECIDE
reach battle
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
sleep 1
)";

// Given up through the option button's retire question, back on the tower's floors.
inline constexpr std::string_view OutOfTheBattle = R"(
tap Button_option
wait Asset_InGame_Material/Button_Retire
sleep 0.6
tap Asset_InGame_Material/Button_Retire
wait Button_Yes
sleep 0.5
tap Button_Yes
reach menu
expect Img_Symbol/TextArea 物見の塔
)";

// From the floor list back to the home screen, through the list of areas.
inline constexpr std::string_view FromTheFloorsToHome = R"(
sleep 0.6
tap Button_Back
wait Area_Row_03
sleep 0.3
tap Button_Back
screen Home
)";

} // namespace VQX::Testing::TowerRoutes
