/*
 * Checks how a sword's gains are grouped by level, and what its detail window shows for an owned
 * sword, a result, an unowned sword and a long growth table. The window tests open it through
 * `CreateDetailsWeaponWindow`, switch tabs by tapping, read texts and icons, and close it by
 * answering its task.
 */
#include "game/data/master/rows/WeaponRows.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/details/WeaponGrowthPage.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/game/menus/details/DetailsTest.h"

namespace VQX::Testing {
namespace {

using namespace GameManager;
using enum GameDefine::EUnitParameterType;
using testing::ElementsAre;
using Gain = MASTER_DATA_WEAPON::SReleaseParameter;

// Its level is 8 of 10.
constexpr int Sword = 3010;

int ReachedRowCount()
{
    // A row counts as reached when the red of its base image is exactly 1.
    return std::ranges::count_if(Journey::FindActive("Image_Base_01"), [](const Ref<GameObject>& base) {
        return base->GetComponent<ImageAssetController>()->GetColor().r == 1;
    });
}

TEST(SwordGrowth, OnlyGainsOfAttackAreSummed)
{
    // Levels come in the order of their first entry, so 3 stands before 2. The attack gains 5 and
    // 3 of level 3 join into 8 at the place of the first, while the two defence gains stay apart.
    const auto levels =
        Menu::GroupByLevel({{3, PRM_DEF, 2}, {2, PRM_OFF, 4}, {3, PRM_OFF, 5}, {3, PRM_DEF, 1}, {3, PRM_OFF, 3}});
    ASSERT_EQ(levels.size(), 2);
    EXPECT_THAT(levels[0].gains, ElementsAre(Gain{3, PRM_DEF, 2}, Gain{3, PRM_OFF, 8}, Gain{3, PRM_DEF, 1}));
    EXPECT_THAT(levels[1].gains, ElementsAre(Gain{2, PRM_OFF, 4}));
}

TEST_F(DetailsTest, AnOwnedSwordShowsHowFarItHasCome)
{
    // Marked as new here so that the last check can see the mark gone.
    AddNewItem(Sword);
    const TaskHandle run = CreateDetailsWeaponWindow(Sword, CountEnd());
    Picture("sword-status");

    Tap("BUTTON_TAB_Reinforced");
    Picture("sword-growth");
    EXPECT_FALSE(IsShown("Asset_unitName"));
    // The page counts one lower than the data: level 8 reads as 7, and the next row reads as 8.
    EXPECT_EQ(TextAt("Text_Okatana_Level"), "7");
    EXPECT_EQ(ReachedRowCount(), 7);
    EXPECT_EQ(TextOf(Wait("Image_Next")->Find("../Text_Level")), "8");
    EXPECT_EQ(TextsAt("Text_Technicallevel").size(), 3);
    EXPECT_FALSE(IsShown("Button_Arrow_L") || IsShown("Button_Arrow_R"));

    Tap("BUTTON_TAB_Comment");
    Picture("sword-story");
    EXPECT_TRUE(IsShown("Asset_unitName"));
    Close(run);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(IsNewItem(Sword));
}

TEST_F(DetailsTest, AResultLeavesNoTraceInTheCachedWindow)
{
    const auto title = [this] {
        return Wait("FloatingTitle_Text")->GetComponent<ImageAssetController>()->UseImageAssetIndex();
    };
    const auto before = Player().WeaponSack().GetDataByID(Sword, true);
    // The window takes a before and an after. The raised level goes on a clone, so the two stand
    // one level apart, 8 and 9.
    const auto after = before->Clone();
    after->SetLevel(before->Level() + 1);
    TaskHandle run =
        CreateDetailsWeaponWindow({.data = before,
                                   .dataAfter = after,
                                   .detailType = Menu::SysDetailsWeaponWindow2::WeaponDetailType::LimitBreakResult,
                                   .bgDisable = true});
    Picture("sword-result");
    EXPECT_EQ(title(), 4);
    EXPECT_TRUE(IsShown("anim_Levelup"));
    EXPECT_FALSE(IsShown("anim_frostdMask"));
    Close(run);

    // Opened by master id alone, with no owned sword behind it; the title, level-up animation and
    // mask must all differ from the result's.
    run = CreateDetailsWeaponWindow({.masterWeaponIdToSimple = "SWD_0010"});
    Picture("sword-unowned");
    EXPECT_EQ(title(), 0);
    EXPECT_FALSE(IsShown("anim_Levelup"));
    EXPECT_TRUE(IsShown("anim_frostdMask"));
    Tap("BUTTON_TAB_Reinforced");
    EXPECT_EQ(TextAt("Text_Okatana_Level"), "-");
    EXPECT_EQ(ReachedRowCount(), 0);
    Close(run);
}

TEST_F(DetailsTest, ALongGrowthTableTurnsItsPages)
{
    // Gains start at level 2, so 13 levels make 12 rows: ten on the first page and two on the
    // second.
    constexpr int TopLevel = 13;
    ResponseMasterDataWeapon row;
    row.weapon_name = "千年樹";
    row.weapon_reinforce_max = TopLevel;
    const auto addGain = [&row](int level, const char* parameter) {
        auto& gain = row.weapon_reinforce_param_list.emplace_back();
        gain.weapon_level = level;
        gain.parameter_master_id = parameter;
        gain.parameter_value = level * 10;
    };
    for (int level = 2; level <= TopLevel; level++)
        addGain(level, "PRM_OFF");
    for (const char* parameter : {"PRM_HP", "PRM_CRI", "PRM_LS"})
        addGain(TopLevel, parameter);
    row.weapon_reinforce_skill_list.emplace_back().weapon_level = TopLevel;

    const TaskHandle run = CreateDetailsWeaponWindow(Sword, {});
    Tap("BUTTON_TAB_Reinforced");
    // Only the page gets the long table; the window around it was opened for the ordinary sword.
    Wait("Asset_Reinforce")->GetComponent<Menu::WeaponGrowthPage>()->SetData(MASTER_DATA_WEAPON::Create(row), 12);
    Picture("sword-growth-long");
    EXPECT_THAT(TextsAt("Text_Level"), ElementsAre("11", "12"));
    // Level 13 has four gains of 130, of which three are expected among these numbers.
    EXPECT_THAT(TextsAt("Text_Number"), ElementsAre("120", "130", "130", "130"));
    EXPECT_TRUE(IsShown("Text_Acquisition"));
    EXPECT_FALSE(IsShown("Button_Arrow_R"));

    Tap("Button_Arrow_L");
    EXPECT_EQ(TextsAt("Text_Level").size(), 10);
    EXPECT_FALSE(IsShown("Button_Arrow_L") || IsShown("Text_Acquisition"));
    Tap("Button_Arrow_R");
    // The page counter, back on the second page.
    EXPECT_EQ(TextAt("Asset_Page/ValueObj_WithImage/leftValue"), "2");
    Close(run);
}

} // namespace
} // namespace VQX::Testing
