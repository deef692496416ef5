/*
 * Checks the rules behind the nest map without running a scene: the automatic route, the numbers,
 * names and looks of panels, and the asset names of the mini character. RouteOn feeds the route
 * search from a plain set of processed indexes, and SmallNest builds its map by passing a reply
 * through SetData. Both count panels row by row, so index = row * width + column.
 */
#include "game/data/records/nest/NestInvMapData.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvMapFigures.h"
#include "game/menus/nest/NestInvRoute.h"

#include <gtest/gtest.h>

#include <set>

namespace VQX {
namespace {

using NestInvRoute::Step;

// The returned steps leave out the player's own square and end with the target, which need not be
// processed itself.
std::vector<Step> RouteOn(int width, int height, std::set<int> processed, Step target, Step player)
{
    const NestInvRoute::RouteGrid grid{width, height, [&](int index) { return processed.contains(index); }};
    return NestInvRoute::GetAutoRoute(grid, target, player).stepList;
}

// In the 2 x 2 case indexes 0 and 3 are (0, 0) and (1, 1), and either would link the two ends.
// Seen from the target (1, 0), (1, 1) lies below and (0, 0) to the left, so the route runs through
// (1, 1).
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
    // With nothing processed there is no way to (2, 1), yet the answer is the target alone and not
    // an empty list.
    EXPECT_EQ(RouteOn(3, 2, {}, {2, 1}, {0, 0}), (std::vector<Step>{{2, 1}}));
    EXPECT_EQ(RouteOn(3, 2, {1, 4}, {1, 0}, {0, 0}), (std::vector<Step>{{1, 0}}));
    // A grid without panels is the case here that gives no steps at all.
    EXPECT_TRUE(RouteOn(0, 0, {}, {0, 0}, {0, 0}).empty());
}

TEST(NestMapFigures, CountersStopAt99AndMissingKeysAtNone)
{
    using NestInvMapFigures::DigitsOf;
    EXPECT_EQ(DigitsOf(12).tens, 1);
    EXPECT_EQ(DigitsOf(12).ones, 2);
    EXPECT_EQ(DigitsOf(2).tens, 0);
    EXPECT_EQ(DigitsOf(2).ones, 2);
    // Held at 99 before it is split, so 123 shows 9 and 9, not its last two digits.
    EXPECT_EQ(DigitsOf(123).tens, 9);
    EXPECT_EQ(DigitsOf(123).ones, 9);

    NestInvMapData map;
    map.MapKeyNum = 3;
    map.NowKeyNum = 1;
    EXPECT_EQ(NestInvMapFigures::MissingKeyNum(map), 2);
    map.NowKeyNum = 5;
    // 3 - 5 would be -2; surplus keys count as none missing.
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
    // A label that cannot be read gives column 0 and row 0.
    EXPECT_EQ(PanelPlaceOf("x").column, 0);
    EXPECT_EQ(PanelPlaceOf("x").row, 0);
    EXPECT_EQ(PanelFacePicture(3, 1), 0);
    EXPECT_EQ(PanelFacePicture(3, 2), 1);
    EXPECT_EQ(StarPicture(3), 2);
    EXPECT_FALSE(StarPicture(0));

    // 3 x 2 panels of 100 x 80 about (10, 20): row 0 above, the grid's middle on the template.
    const Vector2 size{100, 80}, base{10, 20};
    // x = 10 + (0 - 1) * 100 = -90 and y = 20 + (0.5 - 0) * 80 = 60, where 1 and 0.5 are the
    // middle column and row. y grows upwards, so row 1 comes out lower, at -20.
    EXPECT_EQ(PanelPosition(0, 0, 3, 2, size, base), Vector2(-90, 60));
    EXPECT_EQ(PanelPosition(2, 1, 3, 2, size, base), Vector2(110, -20));
}

// 3 x 2, the player on the start at (0, 0); (1, 0) fought; a treasure seen at (1, 1); the boss at (2, 1) wants a key.
NestInvMapData SmallNest(int keysHeld)
{
    ResponseNestInvasionMapData reply;
    reply.map_width = 3;
    reply.map_height = 2;
    reply.arrangement_key_num = 1;
    reply.key_num = keysHeld;
    auto panel = [](std::string type, bool discover, bool processed, int star = 0) {
        ResponseNestInvasionPanelData row;
        row.type = std::move(type);
        row.discover = discover;
        row.processed = processed;
        row.star = star;
        return row;
    };
    // Indexes 0 to 2 are the upper row and 3 to 5 the lower one. The tests below address panels by
    // these indexes, so a change of order here changes their meaning.
    reply.panel_list = {panel("empty", true, true),        panel("enemy", true, true, 1),
                        panel("enemy", false, false, 2),   panel("enemy", false, false, 1),
                        panel("treasure", true, false, 2), panel("boss", true, false, 3)};
    NestInvMapData map;
    map.SetData(reply);
    return map;
}

TEST(NestMapFigures, PanelsTakeTouchesNextToThePlayerOrToWhatWasProcessed)
{
    const NestInvMapData map = SmallNest(0);
    // Index 0 is the player's own square. 1 and 3 touch the player; 2 and 4 touch the processed 1.
    // The boss at 5 has only 2 and 4 beside it, neither of them processed.
    const std::vector<bool> accepts{false, true, true, true, true, false};
    for (int index = 0; index < map.PanelNum(); ++index)
        EXPECT_EQ(NestInvMapFigures::AcceptsTouch(map, index), accepts[index]) << "panel " << index;
}

TEST(NestMapFigures, APanelLooksAsFarAsItIsKnown)
{
    using NestInvMapFigures::EUIPanelState;
    using NestInvMapFigures::PanelLookOf;
    const NestInvMapData map = SmallNest(0);

    // Panel 1 was an enemy, but once processed it looks empty.
    EXPECT_EQ(PanelLookOf(*map.GetPanelData(1), true, true).state, EUIPanelState::Empty);
    const auto unseenNear = PanelLookOf(*map.GetPanelData(3), true, true);
    EXPECT_EQ(unseenNear.state, EUIPanelState::Search);
    EXPECT_FALSE(unseenNear.treasure);
    const auto treasure = PanelLookOf(*map.GetPanelData(4), false, true);
    EXPECT_EQ(treasure.state, EUIPanelState::Normal);
    EXPECT_TRUE(treasure.treasure);
    EXPECT_EQ(treasure.starPicture, 1);
    const auto boss = PanelLookOf(*map.GetPanelData(5), false, true);
    // The map asks for one key and SmallNest(0) holds none, hence the lock.
    EXPECT_TRUE(boss.boss && boss.bossLocked);
    EXPECT_FALSE(PanelLookOf(*map.GetPanelData(0), false, true).starPicture);

    // Of the unseen panels, 3 lies next to the player and becomes Search, while 2 borders only the
    // processed 1 and becomes Normal. 4 is already seen and 1 already processed, so neither gets a
    // new state.
    EXPECT_EQ(NestInvMapFigures::RefreshedPanelState(map, 3), EUIPanelState::Search);
    EXPECT_EQ(NestInvMapFigures::RefreshedPanelState(map, 2), EUIPanelState::Normal);
    EXPECT_FALSE(NestInvMapFigures::RefreshedPanelState(map, 4));
    EXPECT_FALSE(NestInvMapFigures::RefreshedPanelState(map, 1));
}

TEST(NestDefine, NamesTheMiniCharacterAndItsVoices)
{
    using namespace NestInvDefine;
    // Bundle names take the key in lower case, while image and voice bank names keep its case.
    EXPECT_EQ(CreateMiniCharBundleName("ABC"), "mini_char/abc");
    EXPECT_EQ(CreateMiniCharImageName("ABC", EMiniCharImageType::Battle), "LCI_ABC_002");
    EXPECT_EQ(CreateMiniCharVoiceBankName("ABC"), "ABC_MAMONO");
    EXPECT_EQ(CreateMiniCharVoiceBankBundleName("ABC"), "sound/abc_mamono");
    EXPECT_TRUE(IsAssetBundlePath_MiniChar("mini_char/abc"));
    EXPECT_FALSE(IsAssetBundlePath_MiniChar("minichar/abc"));
}

} // namespace
} // namespace VQX
