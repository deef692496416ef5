/*
 * Checks how expedition replies become the player's teams and areas, and how a team changes the
 * state of the support cards in it. The fixture gives the player five support cards, and the tests
 * build teams from their ids. The player holds both the teams and the cards, so a card's condition
 * can be read through its team or through the card sack.
 */
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

class ExpeditionRecordsTest : public RecordsTest {
protected:
    // The cards 201 to 204 are of one school, and 205 is of another.
    ExpeditionRecordsTest()
    {
        ResponseUserSupportCardSackRootData cards;
        // The ids follow the order of the list, so SUP_9100_01 gets 204 and SUP_0001_01 gets 205.
        int id = 201;
        for (const char* masterID : {"SUP_0004_01", "SUP_0004_02", "SUP_0004_03", "SUP_9100_01", "SUP_0001_01"})
            cards.support_chara_list.push_back(
                {.user_support_chara_id = id++, .user_id = 1, .support_chara_master_id = masterID, .level = 1});
        player.UpdateSupportCardSack(cards);
    }

    // A reference to the player's own sack, so what a test changes through the player shows here
    // as well.
    UserExpeditionSack& teams = player.GetUserExpeditionSack();
};

TEST_F(ExpeditionRecordsTest, TeamsMarkTheirMembers)
{
    player.UpdateUserExpedition(Served<ResponseExpeditionTeamData>("my/expedition"), true);
    const auto team = teams.GetDataOfIndex(7);
    EXPECT_EQ(team->GetMenberNum(), 1);
    EXPECT_EQ(team->GetListIndexByUserId(201), 1);
    EXPECT_TRUE(team->readUserSupList[1]->IsExpedition_Wait());

    // The team comes in with index -1 but is found at index 0 afterwards. Its one member is 202,
    // so once the conditions are refreshed 201 is free again and 202 is on the expedition.
    teams.OverwriteData(
        {-1,
         {.user_expedition_id = 1, .expedition_master_id = "EXP_0001", .status = 1, .user_support_chara_id = {202}},
         false});
    player.RefreshSupConditonForExpedition();
    EXPECT_EQ(teams.GetDataOfEspeditionId("EXP_0001")->index, 0);
    EXPECT_TRUE(player.SupCardSack().GetDataByID(201)->IsConditionFree());
    EXPECT_TRUE(player.SupCardSack().GetDataByID(202)->IsExpedition_Doing());

    player.UpdateUserExpedition({}, true);
    EXPECT_FALSE(teams.GetDataOfIndex(0));
}

TEST_F(ExpeditionRecordsTest, TheTimeLeft)
{
    const auto timeLeft = [](int status, std::string returnDate) {
        return ExpeditionTeam(0, {.status = status, .return_date = returnDate}, false).GetLastExpeditionTime(Now);
    };
    // Now is 12:00:00, so a return at 12:01:30 leaves one minute and thirty seconds. A date
    // already past and a text that is no date both give zero, not a negative span or an error.
    EXPECT_EQ(timeLeft(1, "2021-06-01 12:01:30"), TimeSpan(0, 1, 30));
    EXPECT_EQ(timeLeft(1, "2021-06-01 11:00:00"), TimeSpan());
    EXPECT_EQ(timeLeft(1, "soon"), TimeSpan());
    // Status 0 gives -1 tick whatever the date says, which can be told apart from the zero of a
    // team that is due back.
    EXPECT_EQ(timeLeft(0, "2021-06-01 12:01:30"), TimeSpan::FromTicks(-1));
}

TEST_F(ExpeditionRecordsTest, OnlyAFullTeamOfOneSchoolHasTheBonus)
{
    // The fourth member is in turn of the same school, of another school, no card at all, and an
    // id the player does not hold.
    for (const int fourth : {204, 205, 0, 999})
        EXPECT_EQ(ExpeditionTeam(0, {.user_support_chara_id = {201, 202, 203, fourth}}, true).IsBonus(), fourth == 204);
}

TEST_F(ExpeditionRecordsTest, AnAreaListsEachKnownDropOnce)
{
    auto reply = Served<ResponseExpeditionMapData>("expedition");
    reply.expedition_list.at(0).fuge_success_expedition_drop_master_id.push_back(
        {"more", {{"", "OITEM_RM_0000"}, {"", "OITEM_LOST"}}});

    // The group added above names OITEM_RM_0000 and OITEM_LOST, yet the list ends at two entries.
    const auto drops = ExpeditionPoint(reply).GetDataOfExpeditionId("EXP_0001")->GetAllDropItem();
    ASSERT_EQ(drops.size(), 2);
    EXPECT_EQ(drops[0].num, 2);
    EXPECT_EQ(drops[1].itemData->ItemMasterID(), "OITEM_RM_0001");
    EXPECT_FALSE(ExpeditionPoint(ResponseExpeditionMapData{}).GetDataOfIndex(0));
    EXPECT_TRUE(ExpeditionPointData(ResponseExpeditionPoint{}).GetAllDropItem().empty());
}

} // namespace
} // namespace VQX::Testing
