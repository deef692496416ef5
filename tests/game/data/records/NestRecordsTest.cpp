/*
 * Checks the nest invasion records: a run resumed from the login reply, and the list of nests with
 * its filters. The first test writes a small map into a login reply, sends it through the same
 * calls as a real login and questions the resulting map about positions, moves, keys and items.
 * The second changes one nest step by step and counts how many nests each filter lets through.
 */
#include "game/data/records/nest/NestInvData.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using NestRecordsTest = RecordsTest;

TEST_F(NestRecordsTest, TheLoginResumesARun)
{
    auto login = Served<HttpDefine::ResponseLogin>("login2");
    auto& run = login.user_invasion_map_data.MakePresent();
    run.nest_invasion_data.MakePresent() = {.nest_invasion_quest_master_id = "NEST_0001", .without_continue = 1};
    // The snapshot is stored beside the map and comes back through TempReversionContinueData.
    run.continue_data = "snapshot";
    // start  boss   enemy
    // key    empty  treasure
    run.map.MakePresent() = {.arrangement_key_num = 2,
                             .panel_list = {{.discover = true, .processed = true},
                                            {.type = "boss"},
                                            {.type = "enemy"},
                                            {.discover = true, .type = "key"},
                                            {.type = "unheard of"},
                                            {.type = "treasure"}},
                             .possession_attachment_list = {{.mail_attachment_content = "OITEM_WM_0000"},
                                                            {.mail_attachment_content = "OITEM_LOST"}},
                             .battle_possession_list = {{"OITEM_LB_0000"}},
                             .map_width = 3,
                             .map_height = 2,
                             .key_num = 1};
    // The login goes in as JSON text, so the run is also written and parsed on the way.
    // SetReversionData comes after it, as it works on what the login left behind.
    GameManager::CallbackLogin(Json::Write(login));
    GameManager::SetReversionData();

    EXPECT_TRUE(GameManager::GetNestInvData().RecieveData().IsWithoutContinue());
    EXPECT_EQ(GameManager::GetNestInvData().TempReversionContinueData(), "snapshot");
    // A copy, so the key count set below does not reach the manager's map, and clearing the
    // manager does not empty this one.
    NestInvMapData map = GameManager::NestInvMap();
    // The map is 3 wide and 2 high, so panel 5 is at x = 5 % 3 = 2. Panel 6 is past the end and
    // gives -1, and x = 3 is outside the row.
    EXPECT_EQ(map.GetPanelPosX(5), 2);
    EXPECT_EQ(map.GetPanelPosY(6), -1);
    EXPECT_FALSE(map.GetPanelData(3, 0));
    EXPECT_TRUE(map.IsAdjacentPlayer(-1, 0));
    EXPECT_TRUE(map.IsMoveablePanel(3, true));
    EXPECT_FALSE(map.IsMoveablePanel(4, true));
    // The start panel is marked processed but is not counted.
    EXPECT_EQ(map.ProcessedPanelNum(), 0);
    EXPECT_EQ(map.MapClosedTreasureBoxNum(), 1);
    EXPECT_EQ(map.PossessionNormalItemNum(), 1);
    EXPECT_EQ(map.PossessionRareItemNum(), 1);
    // Both map items count, though the newest of them has no master row to return.
    EXPECT_EQ(map.GetPossessionItemNum(NestInvMapData::EPossessionType::Map), 2);
    EXPECT_FALSE(map.GetMapPossettionNewestItemMaster());

    // The boss is next to the processed start, but the map asks for 2 keys and the player has 1.
    // It opens once the key count reaches 2.
    EXPECT_FALSE(map.IsAdjacentProcessed(map.GetPanelBossIndex()));
    map.NowKeyNum = 2;
    EXPECT_TRUE(map.IsAdjacentProcessed(map.GetPanelBossIndex()));

    GameManager::ClearDataStore();
    EXPECT_EQ(GameManager::NestInvMap().PanelNum(), 0);
    map.SetData({});
    EXPECT_EQ(map.GetPanelPosX(0), -1);
}

TEST_F(NestRecordsTest, ANeededItemNarrowsTheListButKeepsNobodyFromTheBoss)
{
    using Sack = UserNestInvasionSack;
    const auto nest = std::make_shared<UserNestInvasionData>();
    nest->NeedItemMasterID = "OITEM_KY_0000";
    nest->NeedItemNum = 2;
    Sack nests;
    // The list shares the nest with the test, so the later change of its status is seen by the
    // counts.
    nests.dataList = {nest};
    EXPECT_FALSE(nest->IsPossibleReceive());

    nest->Status = GameDefine::ENestInvasionStatus::Boss;
    // The missing items do not matter once the boss is reached, but the ItemCondition filter still
    // leaves the nest out until the player has both.
    EXPECT_TRUE(nest->IsPossibleReceive());
    EXPECT_EQ(nests.GetDataListNum(Sack::Boss), 1);
    EXPECT_EQ(nests.GetDataListNum(Sack::Boss, Sack::ETabType::Limited), 0);
    EXPECT_EQ(nests.GetDataListNum(Sack::Boss | Sack::ItemCondition), 0);

    player.AddNum_Item_ByMasterID("OITEM_KY_0000", 2);
    EXPECT_EQ(nests.GetDataListNum(Sack::Boss | Sack::ItemCondition), 1);
    // ItemCondition only narrows a state such as Boss; alone it selects nothing, even when the
    // items are there.
    EXPECT_EQ(nests.GetDataListNum(Sack::ItemCondition), 0);
}

} // namespace
} // namespace VQX::Testing
