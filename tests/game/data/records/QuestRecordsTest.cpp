/*
 * Checks the quest, tower and story records, from parsing a served reply to resuming a run after
 * login. The tests on replies fill a sack, read through its tree and set an empty reply; the login
 * tests pass JSON to the game manager, call SetReversionData and then read the player's selected
 * quest. Others drive a key past its end with the player's clock, or build the story library from
 * master rows and the saved player file. Times are relative to the fixed Now, which is 12:00:00 on
 * 2021-06-01.
 */
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestKindStatusGroupSack.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/story/AdvScriptOptimization.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using GameDefine::EQuestEndAfterType;
using GameDefine::EQuestProgressStatus;
using testing::ElementsAre;
using QuestRecordsTest = RecordsTest;

TEST_F(QuestRecordsTest, TheQuestTreeIsFilledAndEmptied)
{
    using enum UserQuestClassificationSack::GroupTagStatus;
    UserQuestClassificationSack sack;
    sack.SetData(Served<ResponseQuestClassificationListData>("quest/kind/_"));

    const auto quest = sack.GetDetailData_ByMasterID("QST_0001");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->ConsumptionStamina(), 5);
    EXPECT_EQ(quest->battleData.GetAttibuteCount(GameDefine::EAttributeType::Kai), 3);
    EXPECT_EQ(quest->ClearRewardData()->ExpectPresentNum(), 5);
    EXPECT_EQ(quest->GetMissionData_ByIndex(0)->RewardData()->ExpectPresentNum(), 500);
    EXPECT_FALSE(quest->IsMissionComplete());
    EXPECT_FALSE(quest->IsSetEndDate());
    EXPECT_TRUE(sack.GetClassData_ByIndex(0)->IsLockReleasedCondition());
    EXPECT_FALSE(sack.GetClassData_ByIndex(0)->GetGroupData_ByIndex(0)->IsMissionComplete());
    EXPECT_EQ(sack.GetGroupTagStatus(0, 0), Open);
    // Close is the answer for group 1 here and also for group 0 once the sack is empty, so a
    // caller gets a status even when there is no data.
    EXPECT_EQ(sack.GetGroupTagStatus(0, 1), Close);

    sack.SetData({});
    EXPECT_EQ(sack.DataNum(), 0);
    EXPECT_EQ(sack.GetGroupTagStatus(0, 0), Close);
}

TEST_F(QuestRecordsTest, SpecialAttacksAreNumbersOrZero)
{
    // Every SED_ in front is dropped, so SED_SED_3 gives 3, and a bare 12 is accepted too. Text
    // that is no number, empty text and a number too large for an int all give 0.
    const auto types = ParseSpecialAttackTypes({"SED_12", "12", "SED_SED_3", "SED_X", "", "SED_99999999999"});
    // The indexes run from -1 to 6, one step outside the six entries at both ends, and those two
    // give 0 as well.
    EXPECT_THAT((std::array{types(-1), types(0), types(1), types(2), types(3), types(4), types(5), types(6)}),
                ElementsAre(0, 12, 12, 3, 0, 0, 0, 0));
}

TEST_F(QuestRecordsTest, AKeyThatRunsOutWhileInUseIsReportedOnce)
{
    for (const auto& [keyEnd, expected] : {std::pair{"2021-06-01 12:00:01", 1}, {"", 0}}) {
        // The loop below leaves the clock three seconds ahead, so it is set back before the next
        // chapter is filled. Otherwise a key ending at 12:00:01 could have run out before the
        // chapter ever saw it in use.
        player.SetLocalNowTime(Now);
        UserQuestClassificationData chapter;
        chapter.SetData(
            {.quest_classification_condition_item_master_id = "OITEM_KY_0000", .user_key_end_date = keyEnd});
        int reports = 0;
        chapter.SetCallbackCheckConditionEvent([&](auto&, auto) { ++reports; });

        // The checks run at 12:00:00 to 12:00:03 and the key ends at 12:00:01. Several checks find
        // it run out, but only one may report it. A chapter with no key date was never open, so it
        // reports nothing.
        for (int second = 0; second < 4; ++second) {
            player.SetLocalNowTime(Now.AddSeconds(second));
            chapter.UpdateCheckCondition();
        }
        EXPECT_EQ(reports, expected);
        // Both cases end locked, one because the key ran out and one because there was no key.
        EXPECT_TRUE(chapter.IsLockItemCondition());
    }
}

TEST_F(QuestRecordsTest, TheQuestKindsAreOneGroupTypedByTheLastRow)
{
    UserQuestKindStatusGroupSack kinds;
    // Both rows land in one group, and the last one gives it its type. Asking for Tower therefore
    // finds nothing, while Story finds a group with two entries.
    kinds.SetData({{.quest_kind_type = "tower"}, {.quest_kind_type = "story"}});
    EXPECT_FALSE(kinds.GetStatusGroupData(GameDefine::EQuestKindType::Tower));
    EXPECT_EQ(kinds.GetStatusGroupData(GameDefine::EQuestKindType::Story)->StatusDataNum(), 2);

    kinds.SetData(GameManager::GetMasterDataRoot()->MASTER_DATA_QUEST_KIND);
    EXPECT_TRUE(kinds.GetStatusGroupData(GameDefine::EQuestKindType::Story)) << "the sample must end with a story";
}

TEST_F(QuestRecordsTest, TheLoginResumesAQuest)
{
    // The status 2000 is read as StartBtl, and a clear status of 1000 does not count as cleared.
    // The temporary id is above the 32-bit range, so it must be kept in a 64-bit type all the way.
    GameManager::CallbackLogin(R"({"quest_temporary_data": {"quest_detail_master_id": "QST_0001", "status": 2000,
        "clear_status": 1000, "continue_data": "snapshot", "user_quest_temporary_id": 5000000000,
        "quest_detail_data": {"quest_group_master_id": "GRP_0001", "quest_end_after_type": "MENU"}}})");
    GameManager::SetReversionData();

    // A reference to the player's own record, so the quest prepared at the end of the test is seen
    // through it.
    const UserQuestTemporaryData& run = player.SelectQuestTemp();
    EXPECT_EQ(run.QuestGroupID(), "GRP_0001");
    EXPECT_EQ(run.Progress(), EQuestProgressStatus::StartBtl);
    EXPECT_EQ(run.QuestEndAfterType(), EQuestEndAfterType::Menu);
    EXPECT_EQ(run.ContinueData(), "snapshot");
    EXPECT_EQ(run.UserQuestTemporaryId(), 5'000'000'000);
    EXPECT_FALSE(run.IsClear());
    EXPECT_TRUE(run.DetailMasterData());
    EXPECT_EQ(GameManager::NestInvMap().PanelNum(), 0);

    // Preparing another quest must also drop the resumed progress, or the new quest would seem to
    // have started its battle.
    player.SetPrepareReceiveQuestData("KND_0001", GameDefine::EQuestKindType::Story, "QST_0002", "", "", 0);
    EXPECT_EQ(run.QuestDetailID(), "QST_0002");
    EXPECT_EQ(run.Progress(), EQuestProgressStatus::None);
}

TEST_F(QuestRecordsTest, TheLoginResumesATowerFloorWithoutItsSnapshot)
{
    GameManager::CallbackLogin(R"({"tower_temporary_data": {"user_tower_temporary_id": 7, "status": 2000,
        "is_now_top": true, "continue_data": "snapshot",
        "tower_floor_detail_data": {"tower_floor_detail_master_id": "TWR_FLOOR_01"}}})");
    GameManager::SetReversionData();

    const UserQuestTemporaryData& run = player.SelectQuestTemp();
    EXPECT_EQ(run.QuestDetailID(), "TWR_FLOOR_01");
    EXPECT_EQ(run.Progress(), EQuestProgressStatus::StartBtl);
    EXPECT_TRUE(run.IsWithoutBattle());
    // The reply has a snapshot, but a tower floor is resumed without it, unlike a quest, which
    // keeps its own.
    EXPECT_EQ(run.ContinueData(), "");
    EXPECT_EQ(run.QuestEndAfterType(), EQuestEndAfterType::None);
    EXPECT_EQ(player.TowerTemporaryId(), 7);
    EXPECT_TRUE(player.SelectTowerFloor()->IsLateData());
    // The clone does not take over the progress: it answers None although the run is at StartBtl.
    EXPECT_EQ(player.SelectTowerFloor()->Clone()->ProgStatus(), EQuestProgressStatus::None);
}

TEST_F(QuestRecordsTest, TheTowerIsFilledAndEmptied)
{
    UserTowerSack tower;
    tower.SetData(Served<ResponseUserTowerData>("tower"));

    EXPECT_EQ(tower.EventData()->UserTrainingPoint(), 10);
    EXPECT_EQ(tower.EventData()->GetUnitUseCountLeft("CARD_0001_02"), 2);
    EXPECT_EQ(tower.EventData()->GetUnitUseCountLeft("CARD_0001_01"), 3);
    EXPECT_EQ(tower.GetFloorDataForMasterID("TWR_FLOOR_01")->TrainingPoint(), 1);
    EXPECT_TRUE(tower.GetAreaDataForMasterID("TWR_LAYER_01")->IsNew());
    EXPECT_FALSE(tower.GetAreaDataForMasterID("TWR_LAYER_01")->IsLock());

    // An empty reply takes away the event and its floors, so a lookup by id gives nothing instead
    // of an old floor.
    tower.SetData({});
    EXPECT_TRUE(tower.IsEmptyEvent());
    EXPECT_FALSE(tower.GetFloorDataForMasterID("TWR_FLOOR_01"));
}

TEST_F(QuestRecordsTest, FloorsAreCountedAndOpenedFromTheBottom)
{
    const auto floor = [](std::string area, std::string id, int status, bool isOnlyShow) {
        return ResponseUserTowerFloorData{.tower_floor_detail_master_id = id,
                                          .tower_layer_master_id = area,
                                          .is_only_show = isOnlyShow,
                                          .status = status};
    };
    UserTowerEventData event;
    // Three areas from the bottom up: low is finished, mid opens one second after Now, and top has
    // one floor that is only shown.
    event.SetData({.tower_event_max_use_times = 3,
                   .tower_layer_list =
                       {{.tower_layer_master_id = "low",
                         .tower_floor_detail_list = {floor("low", "1", 2000, false), floor("low", "2", 2000, false)}},
                        {.tower_layer_master_id = "mid",
                         .tower_layer_start_date = "2021-06-01 12:00:01",
                         .tower_floor_detail_list = {floor("mid", "3", 1000, false)}},
                        {.tower_layer_master_id = "top", .tower_floor_detail_list = {floor("top", "4", 0, true)}}},
                   .user_tower_use_card_list = {{.card_master_id = "tired", .use_num = 5}}});

    const auto& areas = event.DataList();
    EXPECT_TRUE(areas[0]->IsComplete());
    EXPECT_FALSE(areas[1]->IsComplete());
    EXPECT_TRUE(areas[1]->IsLock());
    // The top area has no start date, yet it is locked, and a floor with status 0 does not make it
    // new.
    EXPECT_TRUE(areas[2]->IsLock());
    EXPECT_FALSE(areas[2]->IsNew());
    EXPECT_EQ(event.GetLatestFloorData()->TowerFloorMasterID(), "3");
    // Floors are counted through all areas: two in low and one in mid come before floor 4, so its
    // index is 3.
    EXPECT_EQ(event.GetFloorIndex(event.GetFloorDataForMasterID("4")), 3);
    EXPECT_TRUE(event.IsLastFloorData("4"));
    // The unit was used 5 times where 3 are allowed, and the rest stops at 0 instead of going to
    // -2.
    EXPECT_EQ(event.GetUnitUseCountLeft("tired"), 0);
}

TEST_F(QuestRecordsTest, TheLibraryOffersCharacterEpisodesOnlyFromThePlayerFile)
{
    ResponseMasterDataRoot root;
    const auto add = [&](std::string id, int kind, std::string chapter, int character) {
        auto& row = root.MASTER_DATA_ADVENTURE_SCRIPT.emplace_back();
        row = {.adventure_script_master_id = id,
               .adventure_script_kind = kind,
               .adventure_script_classification = chapter};
        // Set after the row is assigned, since the assignment replaces the whole row and would
        // wipe the mark.
        row.adenture_appearance.at(character) = 1;
    };
    add("main1", 0, "MAIN", 0);
    add("main2", 0, "MAIN", 1);
    add("main3", 0, "MAIN", 2);
    add("guest", 1, "CHARA_99", 0);
    add("seventh", 1, "CHARA_07", 7);
    add("sixth", 1, "CHARA_06", 6);
    add("locked", 1, "CHARA_08", 8);
    GameManager::CallbackMasterData(Json::Write(root), EMasterClassGroup::OffLine);

    UserAdventureScriptSack episodes;
    // SetData reads the player file, so nothing is offered until one is saved, even though the
    // master rows are loaded.
    episodes.SetData();
    EXPECT_EQ(episodes.DataNum(), 0) << "there is no player file yet";

    PrefsData::DATA_USER file;
    // The id unknown has no master row, and locked is left out on purpose: a row of kind 1 must
    // not appear unless the file lists it.
    for (const char* id : {"guest", "seventh", "sixth", "main2", "unknown"})
        file.adv_list.push_back({.adventure_script_master_id = id});
    PrefsData::SaveUserData(file);
    episodes.SetData();
    // Built from the sack after it is filled.
    const AdvScriptOptimization index(episodes);

    const auto main = index.GetClassificationDataById(0, "MAIN");
    // The main story is offered in full, though the file lists only main2, which comes first.
    EXPECT_THAT(main->GetSortInfo_ByCondition(0).DisplayIds(), ElementsAre("main2", "main1", "main3"));
    // Each bit stands for a character index: 0b101 asks for 0 and 2, which are main1 and main3,
    // and leaves out main2 with character 1.
    EXPECT_THAT(main->GetSortInfo_ByCondition(0b101).DisplayIds(), ElementsAre("main1", "main3"));
    EXPECT_FALSE(index.GetClassificationById("locked"));

    const auto characters = index.GetKindDataById("sixth");
    characters->sortCharaQuest();
    ASSERT_EQ(characters->ClassNum(), 3);
    EXPECT_EQ(characters->GetDataByIndex(0)->classificationId, "CHARA_06");
    // The sort number is not simply the number in the chapter's name, as none of the three names
    // has 24.
    EXPECT_EQ(characters->GetDataByIndex(2)->SortNumber(), 24);
}

} // namespace
} // namespace VQX::Testing
