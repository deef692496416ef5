/*
 * Checks the settings objects behind four growth windows without opening any window. A test fills
 * a settings object with materials, raises or an option, then reads back the grouped lists and
 * asks the condition method whether the release can be paid for. Materials go in with the number
 * needed and the number held, and the condition weighs them together with the money.
 */
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Item.h"
#include "game/menus/growth/MenuReinforceUnitChoiceWindows.h"
#include "game/menus/growth/MenuReinforceUnitGridCollectReleaseWindow.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

using Menu::MenuReinforceUnitFreeReleaseWindow;
using Menu::MenuReinforceUnitGridCollectReleaseWindow;
using Menu::MenuReinforceUnitGridReleaseWindow;
using Menu::MenuReinforceUnitOhgiLevelUpWindow;
using Param = GameDefine::EUnitParameterType;

// Makes a new object at each call, so two calls with the same ID give different pointers; entries
// can then merge only by their ID, not by identity.
std::shared_ptr<MASTER_DATA_ITEM> Item(const std::string& id, const std::string& category = "OITEM_CAT_SB_0010")
{
    auto item = std::make_shared<MASTER_DATA_ITEM>();
    item->ItemMasterID = id;
    item->ItemCategoryMasterID = category;
    return item;
}

TEST(GrowthWindowSettingsTest, AnItemNeededTwiceIsListedOnceWithTheSumAndWhatIsHeldAtFirst)
{
    MenuReinforceUnitGridReleaseWindow::Settings settings;
    settings.AddItem(Item("OITEM_SB_0010"), 2, 7);
    settings.AddItem(Item("OITEM_SB_1010"), 1, 1);
    // The needs add up, 2 + 3 = 5, while the held count stays at the 7 given first and the 99 is
    // dropped.
    settings.AddItem(Item("OITEM_SB_0010"), 3, 99);
    ASSERT_EQ(settings.itemInfo.size(), 2u);
    EXPECT_EQ(settings.itemInfo[0].needNum, 5);
    EXPECT_EQ(settings.itemInfo[0].haveNum, 7);

    settings.needGameMoney = 800;
    settings.haveGameMoney = 800;
    EXPECT_TRUE(settings.IsGameMoneyCondition()) << "exactly enough of everything";
    // Needs 2 with 1 held. The money is still exact at 800, so this material alone turns the
    // answer.
    settings.AddItem(Item("OITEM_SB_2000"), 2, 1);
    EXPECT_FALSE(settings.IsGameMoneyCondition()) << "one material short";
}

TEST(GrowthWindowSettingsTest, TheCollectiveWindowGroupsRaisesByParameterAndMaterialsByCategory)
{
    MenuReinforceUnitGridCollectReleaseWindow::Settings settings;
    settings.AddLevel(Param::PRM_MEN, 8);
    settings.AddLevel(Param::PRM_HP, 40);
    settings.AddLevel(Param::PRM_MEN, 12);
    ASSERT_EQ(settings.levelGroupList.size(), 2u);
    EXPECT_EQ(settings.levelGroupList[0].upParamValue, 20);
    EXPECT_EQ(settings.levelGroupList[0].levelCount, 2);
    // Counts the raises and not the groups: two of PRM_MEN and one of PRM_HP.
    EXPECT_EQ(settings.GetLevelUpCount(), 3);

    settings.haveGameMoney = 5000;
    EXPECT_FALSE(settings.IsGameMoneyCondition()) << "without any material money alone does not do";
    settings.AddItem(Item("OITEM_SB_0010", "A"), 4, 10);
    // "B" occurs only here, so a group for it would show that a need of 0 had been listed.
    settings.AddItem(Item("OITEM_SB_0011", "B"), 0, 0);
    settings.AddItem(Item("OITEM_SB_0012", "A"), 2, 2);
    settings.AddItem(nullptr, 3, 0);
    ASSERT_EQ(settings.itemGroupList.size(), 1u) << "a need of 0 and a missing item add nothing";
    EXPECT_EQ(settings.itemGroupList[0].itemList.size(), 2u);
    EXPECT_TRUE(settings.IsGameMoneyCondition());
    // One more than the 5000 held, with all materials still covered, so only the money can refuse.
    settings.needGameMoney = 5001;
    EXPECT_FALSE(settings.IsGameMoneyCondition());
}

TEST(GrowthWindowSettingsTest, AFreeOptionIsTakenOnlyWhenNotHeldAndAffordable)
{
    auto option = std::make_shared<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER>();
    option->CostGameMoney = 800;
    MenuReinforceUnitFreeReleaseWindow::Settings::SelectInfo info{.paramMaster = option};
    info.items[0] = {Item("OITEM_SB_0010"), 4, 4};
    EXPECT_TRUE(info.IsCondition(800));
    EXPECT_FALSE(info.IsCondition(799));
    info.items[1] = {Item("OITEM_SB_0020"), 4, 3};
    EXPECT_FALSE(info.IsCondition(800)) << "a material short";
    // Emptying the slot brings back the state that passed with 800, which leaves isLearning as the
    // only ground for refusal below.
    info.items[1] = {};
    info.isLearning = true;
    EXPECT_FALSE(info.IsCondition(800)) << "the option held now";
    EXPECT_FALSE(MenuReinforceUnitFreeReleaseWindow::Settings::SelectInfo{}.IsCondition(800)) << "no option";
}

TEST(GrowthWindowSettingsTest, ASpecialMoveStepWithoutMaterialsCannotBeTaken)
{
    MenuReinforceUnitOhgiLevelUpWindow::Settings settings;
    EXPECT_FALSE(settings.IsCondition());
    settings.AddItem(Item("OITEM_SB_3000"), 0, 5);
    EXPECT_FALSE(settings.IsCondition()) << "a need of 0 lists nothing";
    settings.AddItem(Item("OITEM_SB_3000"), 1, 1);
    // Held counts of 1 for 1 and 41 for 4 cover both needs; with the list no longer empty, the
    // step can be taken.
    settings.AddItem(Item("OITEM_SB_0040"), 4, 41);
    EXPECT_TRUE(settings.IsCondition());
}

} // namespace
} // namespace VQX::Testing
