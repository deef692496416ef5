#pragma once

#include <string_view>

// The sample player's ways into a raid's battle, as a player goes, for the battle tests.
namespace VQX::Testing::RaidRoutes {

// The canal's great void from the raid lobby, through the raids' story, the party arranged automatically, at the
// lowest stamina rate, until the first command phase takes its commands.
inline constexpr std::string_view IntoTheCanalVoidsBattle = R"(
login
screen Home
tap Button_Menu_MultiRaid
reach adventure
tap SkipButton
wait Button_Yes
tap Button_Yes
reach menu
expect Info/Image/TextTitle 大虚を選んで
sleep 0.8
drag "Page/Quest/Scroll View/Viewport/Content/QuestRow_02/Item" 0 420
sleep 0.6
expect "Page/Quest/Scroll View/Viewport/Content/QuestRow_04/Item" 運河の大虚
tap "Page/Quest/Scroll View/Viewport/Content/QuestRow_04/Item"
wait BUTTON_Auto
sleep 1
tap BUTTON_Auto
wait Check_2_262144
tap Check_2_262144
tap Button_Decision
gone Check_2_262144
sleep 1
tap BUTTON_DECIDE
wait ButtonView/BtnUse2
sleep 0.5
tap ButtonView/BtnUse2
wait Canvas_Cmn_Dialog_000_Expansion/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes
tap Canvas_Cmn_Dialog_000_Expansion/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes
reach battle
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
sleep 1
)";

} // namespace VQX::Testing::RaidRoutes
