/*
 * Exercises the player's collections against the sample save and the master data: what a lookup
 * returns, how counts and levels are limited, and what remains of a damaged or inconsistent file.
 * The fixture supplies file, the save as a structure, and player, whose collections are built from
 * it. Tests that need another state change file and save it, or write a broken file to disk, and
 * then rebuild or ask again. Boards, titles, affinities and poses are built directly from the same
 * data.
 */
#include "engine/base/Files.h"
#include "game/core/define/Paths.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UnitBoardMapData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/profile/UserTitleSack.h"
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/data/player/wardrobe/UserFriendlyRate.h"
#include "game/data/player/wardrobe/UserPose.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using GameDefine::ETitleEquipType;
using Status = UnitBoardGridData::EStatus;

// The map is created from the master ids alone, and UpdateGridAll then applies the card's
// progress, so statuses are meaningful only after it. Creation gives null for an unknown
// arrangement, so the card's ids must exist in the master data.
std::shared_ptr<UnitBoardMapData> BoardOf(const UserUnitCardData& card)
{
    const auto& master = *card.readMasterUnitCard;
    auto board = UnitBoardMapData::CreateNewMapData(master.BoardMapMasterID(), master.BoardRareMasterID());
    board->UpdateGridAll(card);
    return board;
}

TEST_F(PlayerTest, TheSamplePlayerAgreesWithTheMasterData)
{
    for (const auto& row : file.card_list) {
        const auto card = player.GetUserData_UnitCard_ByID(row.user_card_id);
        // An assertion that ends the test, because the card is dereferenced from here on.
        ASSERT_TRUE(card) << row.card_master_id;
        EXPECT_LE(card->LimitBreakCount(), card->LimitBreakMax_FromMaster());
        const auto board = BoardOf(*card);
        for (const auto& cell : row.board_list) {
            const auto grid = board->GetGridData_ByID(cell.card_board_landmas_master_id);
            // The cast to a reference throws if a saved cell is not a normal one. A saved cell
            // must also have led to a parameter row, or its bonus would be missing.
            EXPECT_TRUE(dynamic_cast<UnitBoardNormalGridData&>(*grid).ReleasedParamMasterData()) << grid->GridID();
        }
    }
    for (const auto& row : file.support_chara_list->support_chara_list) {
        const auto card = player.GetUserData_SupportCard_ByID(row.user_support_chara_id);
        // Level and remaining experience are stored beside the experience they follow from, so the
        // three have to agree with the master's level table.
        EXPECT_EQ(card->GetLevelByExp(row.exp), row.level);
        EXPECT_EQ(card->GetRemaininExp(row.exp), row.remainin_exp);
    }
    for (const auto& weapon : player.WeaponSack().DataList())
        EXPECT_EQ(weapon->readMasterWeapon->GetExpToLevel(weapon->Exp()), weapon->Level());
    for (const auto& item : player.ItemSack().DataList())
        EXPECT_TRUE(item->readMasterItem) << item->MasterItemID();
    // The save keeps the worn costume's id as text, while the sack looks it up by number.
    for (const auto& row : file.character_list)
        EXPECT_TRUE(player.CostumeSack().GetDataById(std::stoi(row.equip_user_costume_id))->readCostumeMaster);
    // The loop below would pass on an empty list without checking anything.
    EXPECT_THAT(file.adv_list, testing::Not(IsEmpty()));
    for (const auto& story : file.adv_list)
        EXPECT_TRUE(GameManager::GetMasterData_AdventureScript(story.adventure_script_master_id))
            << story.adventure_script_master_id;

    UserPose poses;
    poses.SetData();
    EXPECT_EQ(poses.poseList.at(1)->poseSlotList.at(0).pos, Vector3(-0.45f, 0, 0));
    EXPECT_TRUE(poses.poseList.at(1)->poseSlotList.at(0).IsUseCharaId("OVRA_0003"));
}

TEST_F(PlayerTest, UnownedCardsArePlaceholders)
{
    // A card of the master data that the player lacks still has a place in the list, with a
    // made-up user id from 90,000,001 on. IsHasData is true for it, so ownership has to be asked
    // of isHaveCard.
    const auto placeholder = player.UnitCardSack().GetDataByIndex(1);
    EXPECT_EQ(placeholder->MasterCardID(), "CARD_0001_02");
    EXPECT_EQ(placeholder->UserCardID(), 90'000'001);
    EXPECT_FALSE(placeholder->isHaveCard());
    EXPECT_TRUE(player.UnitCardSack().IsHasData("CARD_0001_02"));
    // The count is one past the last index and gives null.
    EXPECT_FALSE(player.UnitCardSack().GetDataByIndex(player.UnitCardNum()));
    EXPECT_FALSE(player.GetUserData_SupportCard_ByID(90'000'001)->isHaveCard());
}

TEST_F(PlayerTest, LookupsGiveTheStoredRecordOrACopy)
{
    // Equal pointers mean that a change through the result reaches the player's own record.
    // Support cards by index, and weapons, formations and items by id, come as a new copy on each
    // call, so changes to those are lost unless stored.
    EXPECT_EQ(player.GetUserData_UnitCard_ByID(1001), player.GetUserData_UnitCard_ByID(1001));
    EXPECT_EQ(player.GetUserData_SupportCard_ByID(2001), player.GetUserData_SupportCard_ByID(2001));
    EXPECT_EQ(player.GetUserData_Amulet_ByID(4001), player.GetUserData_Amulet_ByID(4001));
    EXPECT_NE(player.GetUserData_SupportCard_ByIndex(0), player.GetUserData_SupportCard_ByIndex(0));
    EXPECT_NE(player.GetUserData_Weapon_ByID(3001), player.GetUserData_Weapon_ByID(3001));
    EXPECT_NE(player.GetUserData_Formation_ByID(5001), player.GetUserData_Formation_ByID(5001));
    EXPECT_NE(player.GetUserData_Item_ByID(8001), player.GetUserData_Item_ByID(8001));

    // An amulet's master row is linked only on demand. The result of the call is ignored on
    // purpose: what counts is that the stored amulet has gained its link.
    EXPECT_FALSE(player.AmuletSack().DataList().at(1)->readMasterAmulet);
    player.AmuletSack().GetData_ByIndex(1, true);
    EXPECT_TRUE(player.AmuletSack().DataList().at(1)->readMasterAmulet);
}

TEST_F(PlayerTest, ACopyOfACardKeepsHerExtraSkillLocked)
{
    const auto copy = player.UnitCardSack().GetDataByID(1002, true);
    EXPECT_TRUE(copy->LimitBreakJingiPlusOpend());
    // The stored count is 2, and 2 + 9 is held at the maximum of 4. The extra skill, open on the
    // fresh copy, reads as locked after the count is raised, and the player's own card keeps its
    // 2.
    copy->AddLimitBreakCount(9);
    EXPECT_EQ(copy->LimitBreakCount(), 4);
    EXPECT_FALSE(copy->LimitBreakJingiPlusOpend());
    EXPECT_EQ(player.GetUserData_UnitCard_ByID(1002)->LimitBreakCount(), 2);
}

TEST_F(PlayerTest, TheFavouriteIsFoundWhateverTheOrderOfTheMasterRows)
{
    ResponseMasterDataRoot master = *GameManager::GetMasterDataRoot();
    std::ranges::reverse(master.MASTER_DATA_CARD);
    // The rows go back in as JSON, reversed, so the favourite can be found only by its id and not
    // by a position that happens to match.
    GameManager::CallbackMasterData(Json::Write(master), EMasterClassGroup::MainUnit);
    EXPECT_EQ(player.UnitCardSack().GetFavoriteData()->UserCardID(), 1002);

    // The index is worked out from the saved temporary file, so each change has to be written
    // before asking. A readable file without a favourite gives -1, while an unreadable one gives
    // 0, the first card.
    file.card_list.at(1).is_favorite = 0;
    PrefsData::SaveTempUserData(file);
    EXPECT_EQ(player.UnitCardSack().GetFavoriteIndex(), -1);
    ASSERT_TRUE(Files::Write(GameDefine::TEMP_USER_DATA_PATH(), "damaged"));
    EXPECT_EQ(player.UnitCardSack().GetFavoriteIndex(), 0);
}

TEST_F(PlayerTest, OnlyOwnedSupportCardsCountTowardsAFullParty)
{
    // Eleven are owned, beside two material cards.
    EXPECT_FALSE(player.SupCardSack().CheckMinimumNum({2001, 2002, 2003, 2012}));
    // The two lists differ only in the last id. 2012 does not count, which leaves three cards in
    // the first list against four here, and that turns the answer.
    EXPECT_TRUE(player.SupCardSack().CheckMinimumNum({2001, 2002, 2003, 2004}));
}

TEST_F(PlayerTest, AFileWithUnknownIdsDuplicatesAndMissingListsLoads)
{
    // Each list carries a different defect: a repeated master id, unknown master ids, a repeated
    // user id, a negative level, an entry without ids, and a limit break count far beyond the
    // maximum. Lists such as the support cards are absent altogether.
    ReloadPlayer(FromJson<PrefsData::DATA_USER>(R"({
        "card_list": [{"user_card_id": 1, "user_id": 1, "card_master_id": "CARD_0001_01", "limit_break_count": 99,
                       "board_list": [{"card_board_parameter_master_id": "GONE"}]},
                      {"user_card_id": 2, "user_id": 1, "card_master_id": "CARD_0001_01"},
                      {"user_card_id": 3, "user_id": 1, "card_master_id": "GONE"}],
        "weapon_list": {"weapon_list": [{"user_weapon_id": 7, "weapon_master_id": "GONE", "level": 3, "exp": 5},
                                        {"user_weapon_id": 7, "weapon_master_id": "SWD_0001", "level": -4}]},
        "user_amulet_list": {"user_amulet_list": [{"user_amulet_id": 8}]},
        "item_list": [{"item_master_id": "GONE", "num": 2}, {}],
        "formation_list": [{"user_formation_id": 9, "formation_master_id": "GONE"}],
        "costume_list": [{"user_costume_id": 10, "costume_master_id": "GONE"}]})"));

    // Only one card per master id is kept, and the first wins. Card 3 has no master row and is
    // dropped.
    EXPECT_TRUE(player.GetUserData_UnitCard_ByID(1));
    EXPECT_FALSE(player.GetUserData_UnitCard_ByID(2));
    EXPECT_FALSE(player.GetUserData_UnitCard_ByID(3));
    EXPECT_FALSE(player.GetUserData_Amulet_ByID(8));
    // The item with an unknown id still counts as a kind; the entry without an id does not.
    EXPECT_EQ(player.ItemNum(), 1);
    // Unlike a card, a formation with an unknown master id is kept, and answers with rarity 1.
    EXPECT_EQ(player.GetUserData_Formation_ByID(9)->Rarity(), 1);
    EXPECT_EQ(player.CostumeSack().GetModelIdByCostumeId("GONE"), "");
    EXPECT_THAT(player.CostumeSack().GetDatasByCharacterMasterId("OVRA_0001"), IsEmpty());

    // Of two weapons with the id 7 the first is kept, although only the second has a master row.
    const auto unknown = player.GetUserData_Weapon_ByID(7);
    EXPECT_EQ(unknown->MasterWeaponID(), "GONE");
    // Without a master row these values are all 0, and one sum checks them together. The ratio to
    // the next level is 1, as if the level were full, so no division by a missing range takes
    // place.
    EXPECT_EQ(unknown->SkillLevel() + unknown->sumParam() + unknown->reinforceMaterialCost() + unknown->MaxLevel(), 0);
    EXPECT_EQ(unknown->NextLevelExpRatio_FromMaster(), 1);
}

TEST_F(PlayerTest, AFileThatCannotBeReadLeavesTheNewMarksAlone)
{
    // One id each from the weapons, costumes and accessories, the three sacks that rebuild
    // refreshes.
    const std::array seen = {3001, 6010, 7011};
    const auto rebuild = [this] {
        player.UpdateWeaponSack();
        player.UpdateCostumeSack();
        player.UpdateAccessorySack();
    };
    EXPECT_TRUE(std::ranges::all_of(seen, GameManager::IsNewItem));
    // The marks are cleared as if the player had looked at the three items; from here on they must
    // not come back.
    GameManager::RemoveNewItem(seen);

    // The rebuild finds no items at all. If that empty result were taken as what the player owns,
    // the next good load would see everything as newly gained and mark it again.
    ASSERT_TRUE(Files::Write(GameDefine::USER_DATA_PATH(), "damaged"));
    rebuild();
    EXPECT_THAT(player.CostumeSack().GetUserCostumeIdList(), IsEmpty());

    // file still holds the good data in memory, so saving it replaces the damaged one. The added
    // costume is the only id not seen before, and so the only one to be marked.
    file.costume_list.push_back({.user_costume_id = 6031, .costume_master_id = "CST_0003_01"});
    PrefsData::SaveUserData(file);
    rebuild();
    EXPECT_TRUE(std::ranges::none_of(seen, GameManager::IsNewItem));
    EXPECT_TRUE(GameManager::IsNewItem(6031));
}

TEST_F(PlayerTest, ASwordPastItsReinforcement)
{
    // Level 8 of 10. Levels 6, 8, 9 and 10 are reached at 6000, 11200, 14400 and 18000.
    const auto sword = player.GetUserData_Weapon_ByID(3010);
    EXPECT_EQ(sword->beforeEXPLimitBreak(), 6000);
    EXPECT_EQ(sword->afterEXPLimitBreak(), 12160 - 6000);
    EXPECT_EQ(sword->RemaininExpMax(), 18000 - 12160);
    // The share of the way from level 8 to 9: (12160 - 11200) / (14400 - 11200) = 960 / 3200 =
    // 0.3.
    EXPECT_FLOAT_EQ(sword->NextLevelExpRatio_FromMaster(), 0.3f);
    // 800 at level 1 and 200 more for each level above it, so 2200 at level 8.
    EXPECT_EQ(sword->reinforceMaterialCost(), 800 + 7 * 200);
    EXPECT_EQ(sword->SkillLevel(), 3);
    // The two limits are separate: reinforcement is used up, yet level 8 is still below the limit
    // break maximum of 10.
    EXPECT_TRUE(sword->IsReineforceMaxLevel());
    EXPECT_FALSE(sword->IsMaxLevel_LimitBreak());

    // Removing entries keeps the others in their order.
    player.WeaponSack().RemoveDataByID(3001);
    player.WeaponSack().RemoveDataByID(3010);
    EXPECT_THAT(player.WeaponSack().GetUserWeaponIdList(),
                ElementsAre(3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3011));
}

TEST_F(PlayerTest, ItemKindsComeAndGoWithTheirCounts)
{
    const int kinds = player.ItemNum();
    // Taking away from an item must not create a new kind with a negative count.
    player.AddNum_Item_ByMasterID("OITEM_GC_0001", -5);
    EXPECT_EQ(player.ItemNum(), kinds);
    player.AddNum_Item_ByMasterID("OITEM_GC_0001", 99'990);
    // Together the two additions come to 100,010, which the limit cuts to 99,999.
    player.AddNum_Item_ByMasterID("OITEM_GC_0001", 20);
    EXPECT_EQ(player.GetItemHaveNum_ByMasterID("OITEM_GC_0001"), 99'999);
    // Taking more than there is removes the entry instead of leaving it at zero or below.
    player.ItemSack().AddNumByUserID(8001, -1000);
    EXPECT_FALSE(player.GetUserData_Item_ByID(8001));
}

TEST_F(PlayerTest, TheGrowthBoardOpensOutwardsFromItsCentre)
{
    // Gives the cells to open on the way to a cell, in order from the centre, as their child ids.
    const auto routeTo = [](const UnitBoardMapData& board, const std::string& id) {
        return CollectIds(board.GetReleaseRouteGridDataList(*board.GetGridData_ByID(id)), &UnitBoardGridData::ChildID);
    };
    const auto young = BoardOf(*player.GetUserData_UnitCard_ByID(1006));
    // Four stages outwards on one arm: opened, next to be opened, out of reach for now, and locked
    // until the awakening.
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_02")->Status(), Status::Released);
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_04")->Status(), Status::Possible);
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_07")->Status(), Status::Impossible);
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_13")->Status(), Status::Lock);
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_14")->GetLineStatus(0), UnitBoardGridData::ELineStatus::Lock);
    EXPECT_EQ(young->GetGridData_ByID("LAN_06_14")->GetLineType(0), UnitBoardGridData::ELineType::DEF);
    EXPECT_EQ(young->GetNonReleaseGridNum(), 5 * 9);
    // Even a locked cell has a route, which starts at the first cell not yet opened and ends with
    // the cell itself. The centre, an opened cell and cell 14, whose line is locked, have none.
    EXPECT_THAT(routeTo(*young, "LAN_06_13"), ElementsAre(3, 6, 9, 13));
    for (const char* id : {"LAN_00", "LAN_06_01", "LAN_06_14"})
        EXPECT_THAT(routeTo(*young, id), IsEmpty()) << id;

    const auto awakened = BoardOf(*player.GetUserData_UnitCard_ByID(1002));
    EXPECT_TRUE(awakened->GetAwakeGrid()->IsAwaked());
    // The same cell that is locked on the young card can be opened here, since this card's
    // awakening cell is done.
    EXPECT_EQ(awakened->GetGridData_ByID("LAN_06_13")->Status(), Status::Possible);
    EXPECT_EQ(awakened->GetNonReleaseGridNum(), 5 * 4);
    EXPECT_FALSE(UnitBoardMapData::CreateNewMapData("BOARD_0001", "GONE"));
}

TEST_F(PlayerTest, ATitleReplacesTheOneOfItsKind)
{
    UserTitleSack stored;
    stored.SetUserTitleData(true);
    stored.SetUserPresetData();
    // The clone is edited and stored stays as loaded, so Compare can tell whether anything has
    // changed.
    const auto edited = stored.Clone();

    // A refused title leaves the clone equal to the original.
    EXPECT_FALSE(edited->Equip(9001));
    EXPECT_TRUE(edited->Compare(stored));
    EXPECT_TRUE(edited->Equip(9005));
    EXPECT_TRUE(edited->Equip(9008));
    EXPECT_TRUE(edited->IsEquip("FT_0001", ETitleEquipType::Combo));
    EXPECT_EQ(edited->GetEquipData_ByTitleType(GameDefine::ETitleType::Back)->TitleMasterID(), "BT_0002");
    EXPECT_FALSE(edited->Compare(stored));

    edited->SelectPreset_ByEquipType(ETitleEquipType::Standalone);
    // Equip has written into the preset as well, so the selected preset now differs from the
    // stored one too.
    EXPECT_EQ(edited->GetPresetData_Select()->EquipUserTitleID_00(), 9008);
    EXPECT_FALSE(edited->CompareSelectPreset(stored));
}

TEST_F(PlayerTest, AffinitiesAreListedWithTheAskedCharacterFirst)
{
    UserFriendlyRate rates;
    rates.SetData(*file.all_friendly_rate_list);
    const auto partners = rates.GetDataList("OVRA_0002");
    // Ends the test on a wrong count, as both entries are read below.
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0]->CharacterMasterId02(), "OVRA_0001");
    EXPECT_TRUE(partners[0]->IsFriendlyRateLevelMax());
    EXPECT_EQ(partners[1]->CharacterMasterId02(), "OVRA_0005");
    // The same pair seen from the other side: whichever character is asked for comes first, and
    // the partner is in the second place.
    EXPECT_EQ(rates.GetDataList("OVRA_0001").at(0)->CharacterMasterId02(), "OVRA_0002");
}

TEST_F(PlayerTest, ThePoseTableGivesItsFirstRowsAndOnlyPosesWithSlots)
{
    KigaePoseTable table;
    // POSE_A appears twice, with a name only on the repeat, so an empty name shows that the first
    // row was taken. POSE_B points to a slot id that no slot row has.
    table.masPoseList = {{.pose_master_id = "POSE_A", .pos_x = -250, .pos_z = 5, .pose_slot_master_id = "SLOT_A"},
                         {.pose_master_id = "POSE_A", .pose_name = "repeat"},
                         {.pose_master_id = "POSE_B", .pose_slot_master_id = "SLOT_NONE"}};
    table.masPoseSlotList = {{.pose_slot_master_id = "SLOT_A", .character_master_id = "OVRA_0001", .rotate_y = 9000},
                             {.pose_slot_master_id = "SLOT_B"},
                             {.pose_slot_master_id = "SLOT_A", .character_master_id = "OVRA_9999"}};
    table.masPoseItemList = {{.pose_item_master_id = "PITEM", .pose_master_id = "POSE_A"}};

    EXPECT_EQ(table.GetMasterDataPose("POSE_A")->pose_name, "");
    // Ids are compared with regard to case.
    EXPECT_FALSE(table.GetMasterDataPose("pose_a"));
    EXPECT_EQ(table.GetMasterDataPoseItem("PITEM")->pose_master_id, "POSE_A");
    EXPECT_FALSE(table.GetMasterDataPoseItem("GONE"));
    // Slots differ from poses here: all rows with the id are returned, not just the first.
    EXPECT_EQ(table.GetMasterDataPoseSlot("SLOT_A").size(), 2u);
    EXPECT_THAT(table.GetMasterDataPoseSlot("SLOT_NONE"), IsEmpty());

    UserPose poses;
    poses.SetData();
    const size_t owned = poses.poseList.size();
    // POSE_B has no slots and GONE has no row, so both are passed over and only POSE_A is added
    // behind the poses already owned.
    poses.CreatePoseList({"POSE_B", "GONE", "POSE_A"}, table);
    ASSERT_EQ(poses.poseList.size(), owned + 1) << "appended, and only the pose that has slots";
    const UserPoseData& pose = *poses.poseList.back();
    // Positions are stored in hundredths: -250 becomes -2.5 and 5 becomes 0.05. Rotations are too,
    // so 9000 is 90 degrees.
    EXPECT_EQ(pose.pos, Vector3(-2.5f, 0, 0.05f));
    EXPECT_THAT(pose.poseAuthorityCharacterMasterList, IsEmpty());
    ASSERT_EQ(pose.poseSlotList.size(), 2u);
    EXPECT_EQ(pose.poseSlotList[0].rotate, Vector3(0, 90, 0));
    // A slot for OVRA_0001 refuses another character, while OVRA_9999 in the second slot does not
    // restrict it to that id: OVRA_0002 is accepted there.
    EXPECT_FALSE(pose.poseSlotList[0].IsUseCharaId("OVRA_0002"));
    EXPECT_TRUE(pose.poseSlotList[1].IsUseCharaId("OVRA_0002"));
}

} // namespace
} // namespace VQX::Testing
