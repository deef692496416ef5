#include "game/data/records/nest/NestInvMapData.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvMapFigures.h"
#include "game/menus/nest/NestInvRoute.h"

#include <gtest/gtest.h>

#include <set>

namespace VQX {
namespace {

using NestInvSceneCtrl::Step;

std::vector<Step> RouteOn(int width, int height, std::set<int> processed, Step target, Step player)
{
    const NestInvSceneCtrl::RouteGrid grid{width, height, [&](int index) { return processed.contains(index); }};
    return NestInvSceneCtrl::GetAutoRoute(grid, target, player).stepList;
}

TEST(NestRoute, WalksOverProcessedPanelsPreferringUpRightDownLeft)
{
    // 3 x 2: (1, 0) is index 1, (1, 1) index 4.
    EXPECT_EQ(RouteOn(3, 2, {1, 4}, {2, 1}, {0, 0}), (std::vector<Step>{{1, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(RouteOn(3, 1, {1}, {2, 0}, {0, 0}), (std::vector<Step>{{1, 0}, {2, 0}}));
    // Two shortest paths from (0, 1) to (1, 0): walking back from the target, down comes before left.
    EXPECT_EQ(RouteOn(2, 2, {0, 3}, {1, 0}, {0, 1}), (std::vector<Step>{{1, 1}, {1, 0}}));
}

TEST(NestRoute, AMissOrANeighbourGivesTheTargetAlone)
{
    EXPECT_EQ(RouteOn(3, 2, {}, {2, 1}, {0, 0}), (std::vector<Step>{{2, 1}}));
    EXPECT_EQ(RouteOn(3, 2, {1, 4}, {1, 0}, {0, 0}), (std::vector<Step>{{1, 0}}));
    EXPECT_TRUE(RouteOn(0, 0, {}, {0, 0}, {0, 0}).empty());
}

TEST(NestMapFigures, CountersStopAt99AndMissingKeysAtNone)
{
    using NestInvMapFigures::DigitsOf;
    EXPECT_EQ(DigitsOf(12).tens, 1);
    EXPECT_EQ(DigitsOf(12).ones, 2);
    EXPECT_EQ(DigitsOf(2).tens, 0);
    EXPECT_EQ(DigitsOf(2).ones, 2);
    EXPECT_EQ(DigitsOf(123).tens, 9);
    EXPECT_EQ(DigitsOf(123).ones, 9);

    NestInvMapData map;
    map.MapKeyNum = 3;
    map.NowKeyNum = 1;
    EXPECT_EQ(NestInvMapFigures::MissingKeyNum(map), 2);
    map.NowKeyNum = 5;
    EXPECT_EQ(NestInvMapFigures::MissingKeyNum(map), 0);

    EXPECT_EQ(NestInvMapFigures::ShownGaugeValue(1500, 1200), 1200);
    EXPECT_EQ(NestInvMapFigures::ShownGaugeValue(0, 1200), 0);
}

TEST(NestMapFigures, PanelsAreNamedLabelledAndPlacedByColumnAndRow)
{
    using namespace NestInvMapFigures;
    EXPECT_EQ(PanelObjectName(3, 2), "Map_03_02");
    EXPECT_EQ(PanelLabel(3, 1), "03:01");
    EXPECT_EQ(PanelPlaceOf("02:01").column, 2);
    EXPECT_EQ(PanelPlaceOf("02:01").row, 1);
    EXPECT_EQ(PanelPlaceOf("x").column, 0);
    EXPECT_EQ(PanelPlaceOf("x").row, 0);
    EXPECT_EQ(PanelFacePicture(3, 1), 0);
    EXPECT_EQ(PanelFacePicture(3, 2), 1);
    EXPECT_EQ(StarPicture(3), 2);
    EXPECT_FALSE(StarPicture(0));

    // 3 x 2 panels of 100 x 80 about (10, 20): row 0 above, the grid's middle on the template.
    const Vector2 size{100, 80}, base{10, 20};
    EXPECT_EQ(PanelPosition(0, 0, 3, 2, size, base), Vector2(-90, 60));
    EXPECT_EQ(PanelPosition(2, 1, 3, 2, size, base), Vector2(110, -20));
}

TEST(NestDefine, NamesTheMiniCharacterAndItsVoices)
{
    using namespace NestInvDefine;
    EXPECT_EQ(CreateMiniCharBundleName("ABC"), "mini_char/abc");
    EXPECT_EQ(CreateMiniCharImageName("ABC", EMiniCharImageType::Battle), "LCI_ABC_002");
    EXPECT_EQ(CreateMiniCharVoiceBankName("ABC"), "ABC_MAMONO");
    EXPECT_EQ(CreateMiniCharVoiceBankBundleName("ABC"), "sound/abc_mamono");
    EXPECT_TRUE(IsAssetBundlePath_MiniChar("mini_char/abc"));
    EXPECT_FALSE(IsAssetBundlePath_MiniChar("minichar/abc"));
}

} // namespace
} // namespace VQX
