/*
 * Opens the quest detail window and the raid boss's window over a blank menu and checks what they
 * show. Helper functions fill server-shaped records and turn them into the data objects the
 * windows take. Each fixture loads its window inactive, and a test then passes Settings to Open,
 * reads texts and visibility by path, and taps buttons to see the window close or a callback fire.
 * The quest window also serves tower floors, so several checks are about which of its button
 * groups is showing.
 */
#include "engine/base/Outcome.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/quests/QuestRecords.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuRaidDetailWindow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

// These paths start below the window's own object, as Find expects. Tap searches from the canvas,
// so the tests put "Canvas_Quest_Detail/" in front of them.
constexpr const char* Window = "anchor_main/anim_Main/Asset_QuestBase/";
constexpr const char* Panel = "anchor_main/anim_Main/Asset_QuestBase/QuestDetail/";
constexpr const char* TowerButtons = "anchor_main/anim_Main/Asset_QuestBase/Asset_Tower_Material/";

ResponseQuestMissionData Mission(std::string name, int now, int goal)
{
    ResponseQuestMissionData mission;
    // Gives different ids to missions that differ in goal or progress, as long as progress stays
    // below 10: 1 of 1 becomes 12 and 0 of 1 becomes 11.
    mission.user_mission_id = goal * 10 + now + 1;
    mission.comp_num = goal;
    mission.now_num = now;
    mission.mission_name = std::move(name);
    mission.mission_reward_data->mail_attachment_type = "game_money";
    mission.mission_reward_data->mail_attachment_num = 500;
    return mission;
}

std::shared_ptr<UserQuestDetailData> Quest(std::vector<ResponseQuestMissionData> missions)
{
    ResponseQuestDetailData row;
    row.quest_detail_master_id = "QST_0101";
    row.quest_detail_name = "消えた灯";
    row.consumption_stamina = 8;
    row.wave_num = 3;
    row.special_mention = "夜更けの通りに小さな虚が群れている。";
    row.enemy_aggregate_data->combat_power = 1200;
    row.enemy_aggregate_data->character_attribute_list.push_back({.character_attribute = "ATTRI_KAI", .count = 3});
    row.quest_reward->mail_attachment_type = "zelvo_money";
    row.quest_reward->mail_attachment_num = 5;
    // Slots 0 and 3 are filled and those between are left as they are, so a test can tell whether
    // the icons keep their slots or close up.
    row.special_attack_type[0] = "SED_200";
    row.special_attack_type[3] = "SED_201";
    row.quest_star_list = std::move(missions);
    const auto quest = std::make_shared<UserQuestDetailData>();
    quest->SetData(row);
    return quest;
}

std::shared_ptr<UserTowerFloorData> Floor(bool isOnlyShow, int classType)
{
    ResponseUserTowerFloorData row;
    // This id is what the start callback receives when the floor's button is tapped.
    row.tower_floor_detail_master_id = "TWR_FLOOR_02";
    row.tower_floor_detail_name = "二の間";
    row.use_training_point = 2;
    row.quest_mission_set_master_id = "MSET_TWR_02";
    row.tower_floor_class_name = "力";
    row.tower_floor_class_type = classType;
    row.tower_floor_type_name = "斬撃";
    row.is_only_show = isOnlyShow;
    return UserTowerFloorData::Create(row);
}

class QuestDetailWindowTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        const Ref<MenuScene> screen = Root().NowMenuScene();
        // Loaded inactive, the window exists but stays hidden until a test calls Open. The load
        // runs over several frames, so it has to end before ChildMenu is asked for the window.
        const TaskHandle load =
            screen->LoadChildMenu<MenuQuestDetailWindow>({.assetName = "Quest_Detail", .isLoadedNonActive = true});
        WaitForEnd(load);
        window = screen->ChildMenu<MenuQuestDetailWindow>();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use a null window.
        ASSERT_TRUE(window);
    }

    std::string TextOf(const std::string& path) { return window->Find<TextController>(path)->GetText(); }
    // Asks about the whole hierarchy, so a part whose own flag is on still counts as hidden when a
    // parent is off. The path must exist, since the result of Find is used unchecked.
    bool IsShown(const std::string& path) { return window->Find(path)->IsActiveInHierarchy(); }

    Ref<MenuQuestDetailWindow> window;
};

TEST_F(QuestDetailWindowTest, AQuestShowsItsCostEnemiesAttacksAndMissions)
{
    const auto group = std::make_shared<UserQuestGroupData>();
    group->GroupName = "ふつう";
    // The first mission stands at 1 of 1 and counts as done, the second at 0 of 1.
    window->Open(
        {.detailData = Quest({Mission("クリアする", 1, 1), Mission("誰も倒れずにクリア", 0, 1)}), .groupData = group});
    Sleep(0.5);
    Shot("quest-detail.png");

    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(TextOf(std::string(Panel) + "Text_QuestTitle"), "消えた灯");
    EXPECT_EQ(TextOf(std::string(Panel) + "TabInfo/Content/Difficult/Text_Difficult"), "ふつう");
    EXPECT_EQ(TextOf(std::string(Panel) + "TabInfo/Content/Stamina/Text_StaminaNum"), "8");
    EXPECT_EQ(TextOf(std::string(Panel) + "Power/Text_Power_Num"), "1200");
    EXPECT_EQ(TextOf(std::string(Panel) + "BattleNum/Text_Battle_Num"), "3");
    // The path ends in the first digit of a two-digit slot number, so adding "3" gives SkillSet03.
    // Slots 0 and 3 show while 1 and 5 stay hidden: an icon keeps its place in the list and does
    // not move up to fill a gap.
    const std::string icons = std::string(Panel) + "SpecialAttack/Prefab_Icon_SkillSet/Prefab_Icon_SkillSet0";
    EXPECT_EQ((std::array{IsShown(icons + "0"), IsShown(icons + "1"), IsShown(icons + "3"), IsShown(icons + "5")}),
              (std::array{true, false, true, false}));
    // Rows are numbered the same way. Two missions use rows 00 and 01, so row 02 must be hidden,
    // and the done mark shows on the first alone.
    const std::string missions = std::string(Panel) + "MissionReward/Scroll View/Viewport/Content/Img_Window_004_0";
    EXPECT_TRUE(IsShown(missions + "0/Img_Symbol_001")) << "done";
    EXPECT_FALSE(IsShown(missions + "1/Img_Symbol_001"));
    EXPECT_FALSE(IsShown(missions + "2"));
    EXPECT_FALSE(IsShown(std::string(Panel) + "MissionReward/Scroll View/Text_Blank"));
    EXPECT_FALSE(IsShown(std::string(Window) + "Asset_Tower_Material"));

    Tap("Canvas_Quest_Detail/" + std::string(Panel) + "Button_Close");
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(QuestDetailWindowTest, AQuestWithoutMissionsOrRewardSaysSo)
{
    const auto quest = Quest({});
    // Quest() sets a reward of 5, which has to be emptied here for the reward's title and frame to
    // be hidden.
    quest->ClearRewardData()->Clear();
    // Without a group, the difficulty comes from the wording passed in directly.
    window->Open({.detailData = quest, .directDiffcultText = "むずかしい"});

    EXPECT_TRUE(IsShown(std::string(Panel) + "MissionReward/Scroll View/Text_Blank"));
    EXPECT_FALSE(IsShown(std::string(Panel) + "MissionReward/Text_Title_000"));
    EXPECT_FALSE(IsShown(std::string(Panel) + "MissionReward/Img_Window_004"));
    EXPECT_EQ(TextOf(std::string(Panel) + "TabInfo/Content/Difficult/Text_Difficult"), "むずかしい");
}

TEST_F(QuestDetailWindowTest, AFloorStartsOnlyWhenItCanBeClimbed)
{
    struct Case {
        const char* what;
        bool isOnlyShow;
        bool isPointsShort;
        bool hasStart;
        bool isEnabled;
        bool isLocked;
    };
    // The button is enabled when there is a callback and the floor is not merely shown. The lock
    // follows other conditions: it appears for a floor only shown or for too few points. Too few
    // points therefore gives a button that looks locked but still takes a tap, while a missing
    // callback gives a disabled button without a lock.
    const Case cases[] = {
        {"a floor to climb", false, false, true, true, false},
        {"a floor only shown", true, false, true, false, true},
        {"too few points", false, true, true, true, true},
        {"no way to start", false, false, false, false, false},
    };
    for (const Case& floor : cases) {
        SCOPED_TRACE(floor.what);
        // Made anew for each case, so an id received in an earlier one cannot satisfy the check
        // below.
        Outcome<std::string> started;
        MenuQuestDetailWindow::Settings settings{.towerFloorData = Floor(floor.isOnlyShow, 2),
                                                 .isTowerStaminaEmpty = floor.isPointsShort};
        if (floor.hasStart)
            settings.callBackQuestStart = started.Setter();
        // The same window is used throughout, and a case with a disabled button leaves it open.
        // The third case therefore opens over the second, and Open has to replace what the earlier
        // floor set.
        window->Open(settings);
        // Within the tower's button group, Button_Retire is the button that starts the floor.
        const auto start = window->Find<ButtonController>(std::string(TowerButtons) + "Button_Retire");
        EXPECT_EQ(start->IsEnable(), floor.isEnabled);
        EXPECT_EQ(window->Find<ImageAssetController>(std::string(TowerButtons) + "Button_Retire/gfx/Img_Lock")
                      ->IsActiveSelf(),
                  floor.isLocked);
        // A floor is paid for in training points, so the stamina part is hidden.
        EXPECT_FALSE(IsShown(std::string(Panel) + "TabInfo/Content/Stamina"));
        EXPECT_EQ(TextOf(std::string(Panel) + "TabInfo/Content/TYPE/Txt_TYPEName"), "斬撃");
        if (floor.isEnabled) {
            Sleep(0.3); // as a player sees the window before touching it
            Tap("Canvas_Quest_Detail/" + std::string(TowerButtons) + "Button_Retire");
            // Reached with too few points as well: the window passes the tap on and closes,
            // leaving the shortage to whoever gave the callback.
            EXPECT_EQ(*started, "TWR_FLOOR_02");
            EXPECT_FALSE(window->IsOpen());
        }
    }
    // The callback does nothing, but its presence keeps the button enabled, so the picture shows
    // it enabled and locked together.
    window->Open({.towerFloorData = Floor(false, 2), .isTowerStaminaEmpty = true, .callBackQuestStart = [](auto&) {}});
    Sleep(0.5);
    Shot("quest-detail-floor.png");
}

TEST_F(QuestDetailWindowTest, InBattleAFloorClosesWithTheOrdinaryButtonAndCanBeGivenUp)
{
    Outcome<bool> gaveUp;
    // Set before Open, so opening must not undo it. The lambda holds a copy of the Outcome, and
    // the check at the end relies on copies sharing one result.
    window->SetActiveBattleButon(true, [gaveUp] { gaveUp.Set(true); });
    window->Open({.towerFloorData = Floor(false, 1)});

    EXPECT_FALSE(IsShown(std::string(Window) + "Asset_Tower_Material"));
    EXPECT_TRUE(IsShown(std::string(Panel) + "Button_Close"));
    // Has the same name as the tower's start button but sits in the in-battle group, where it
    // gives the floor up.
    Tap("Canvas_Quest_Detail/" + std::string(Window) + "Asset_InGame_Material/Button_Retire");
    EXPECT_TRUE(gaveUp.IsDone());
}

// The raid boss's window over an empty screen, as the battle loads it.
class RaidDetailWindowTest : public Testing::MenuTest {
protected:
    static constexpr const char* Boss = "anchor_main/anim_Main/Asset_QuestBase/QuestDetail/BattleInfo/BossInfo/";

    void SetUp() override
    {
        OpenBlankMenu();
        const Ref<MenuScene> screen = Root().NowMenuScene();
        WaitForEnd(screen->LoadChildMenu<MenuRaidDetailWindow>(
            {.assetName = "Battle_Win_RaidDetail", .isLoadedNonActive = true}));
        window = screen->ChildMenu<MenuRaidDetailWindow>();
        ASSERT_TRUE(window);
    }

    // Adds the boss panel's path itself, so a text outside that panel, such as the quest title,
    // has to be looked up through the window.
    std::string TextOf(const std::string& path) { return window->Find<TextController>(Boss + path)->GetText(); }
    Ref<GameObject> Part(const std::string& path) { return window->Find(Boss + path); }

    Ref<MenuRaidDetailWindow> window;
};

TEST_F(RaidDetailWindowTest, TheBossShowsItsLevelNameBreakAttributeAndHp)
{
    // Two sources meet here: the title and the power of 1200 come from the quest, while level,
    // name, HP, break and attribute come from the settings.
    window->Open({.detailData = Quest({}),
                  .directDiffcultText = "超級",
                  .level = 80,
                  .name = "大提灯の主",
                  .hpnow = 61200,
                  .hpmax = 90000,
                  .breakPercent = 35,
                  .attributeType = GameDefine::EAttributeType::Kai});
    Sleep(0.5);
    Shot("raid-detail.png");

    EXPECT_EQ(TextOf("Text_LevelNum"), "80");
    EXPECT_EQ(TextOf("Text_EnemyName"), "大提灯の主");
    EXPECT_EQ(TextOf("BREAK/Text_BreakValue"), "35%");
    EXPECT_EQ(TextOf("Asset_popHpGauge/Asset_Gauges/NumNow_Text"), "61200");
    EXPECT_EQ(TextOf("Asset_popHpGauge/Asset_Gauges/NumMax_Text"), "90000");
    EXPECT_EQ(TextOf("Difficult/Text_Difficult"), "超級");
    EXPECT_EQ(TextOf("Power/Text_Power_Num"), "1200");
    EXPECT_EQ(
        window->Find<TextController>("anchor_main/anim_Main/Asset_QuestBase/QuestDetail/Text_QuestTitle")->GetText(),
        "消えた灯");
    // The image index depends on the attribute: Kai gives 2 here, and the next test expects 0 for
    // Zan and 6 for Chi.
    EXPECT_EQ(Part("Img_Zokusei_000")->GetComponent<ImageAssetController>()->UseImageAssetIndex(), 2);
    EXPECT_FALSE(window->Find("anchor_main/anim_Main/Asset_QuestBase/Asset_Tower_Material")->IsActiveInHierarchy());

    Tap("Canvas_Battle_Win_RaidDetail/anchor_main/anim_Main/Asset_QuestBase/QuestDetail/Button_Close");
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(RaidDetailWindowTest, TheAttributeAndDifficultyShowOnlyWhereThereAreSome)
{
    struct Case {
        GameDefine::EAttributeType attribute;
        bool isShown;
        int image;
    };
    // Invalid comes first, so the Zan case also proves that a hidden image is shown again when the
    // window is reopened without being closed. Its image number is a filler and is not compared.
    for (const Case& row :
         {Case{GameDefine::EAttributeType::Invalid, false, 0}, Case{GameDefine::EAttributeType::Zan, true, 0},
          Case{GameDefine::EAttributeType::Chi, true, 6}}) {
        window->Open({.detailData = Quest({}), .attributeType = row.attribute});
        const auto image = Part("Img_Zokusei_000");
        EXPECT_EQ(image->IsActiveSelf(), row.isShown) << static_cast<int>(row.attribute);
        if (row.isShown)
            EXPECT_EQ(image->GetComponent<ImageAssetController>()->UseImageAssetIndex(), row.image);
        EXPECT_FALSE(Part("Difficult")->IsActiveSelf()) << "no group and no wording";
    }
    const auto group = std::make_shared<UserQuestGroupData>();
    group->GroupName = "上級";
    window->Open({.detailData = Quest({}), .groupData = group});
    EXPECT_EQ(TextOf("Difficult/Text_Difficult"), "上級");

    MenuRaidDetailWindow::Settings settings{.level = 3, .name = "虚", .attributeType = GameDefine::EAttributeType::Ten};
    // Clear resets the level and name but leaves the attribute, so code that reuses a Settings
    // object has to set the attribute again itself.
    settings.Clear();
    EXPECT_EQ(settings.level, 0);
    EXPECT_TRUE(settings.name.empty());
    EXPECT_EQ(settings.attributeType, GameDefine::EAttributeType::Ten) << "kept";
}

} // namespace
} // namespace VQX::Menu
