/*
 * Checks that replies keep their values on the way from JSON into the records and back, and that
 * the records interpret what they read as the game needs. ExpectReadsWhole parses a text into a
 * record, writes the record out again and lets ExpectKept walk both trees. Two tests apply this to
 * served replies, to literal texts and to a file for each record named in a table. The remaining
 * tests look at single fields, at the event that reading raises, at absent parts and at the player
 * file that is saved from a reply.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/data/wire/battle/BattleStartRecords.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/league/LeagueRankingRecords.h"
#include "game/data/wire/league/LeagueRecords.h"
#include "game/data/wire/league/RankedLeagueRecords.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/menus/GrowthRecords.h"
#include "game/data/wire/menus/NewsRecords.h"
#include "game/data/wire/menus/ShopRecords.h"
#include "game/data/wire/menus/StoryRecords.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/player/PlayerRecords.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/data/wire/quests/QuestRecords.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/data/wire/raid/RaidEventRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"
#include "game/data/wire/raid/RaidRankingRecords.h"
#include "game/data/wire/raid/RaidRewardRecords.h"
#include "game/data/wire/session/PaymentRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "game/data/wire/session/VersionRecords.h"
#include "tests/server/GameServer.h"

#include <gmock/gmock.h>

// The replies are the test server's files, which are written by hand.
namespace VQX {
namespace {

using HttpDefine::ResponseRootData;

// The file is taken for granted: value() is called without asking whether the read succeeded.
std::string ReplyText(std::string_view name)
{
    return Files::Read(fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), name)).value();
}

template <class Reply>
Reply Read(std::string_view name)
{
    return Json::Parse<Reply>(ReplyText(name)).value();
}

// The event list, which the test server makes from its own state.
constexpr std::string_view EventListText = R"({
    "return_status": 0,
    "event_list": [{
        "event_master_id": "EVT_0001", "event_name": "宵祭りの提灯集め", "event_type": 1, "is_event_ranking": 1,
        "start_date": "2020-01-01 00:00:00", "end_date": "2099-11-30 23:59:59",
        "reward_start_date": "2020-01-01 00:00:00", "reward_end_date": "2099-12-31 23:59:59"
    }],
    "user_notice_count": {"mission": 2}
})";

// Walks what was sent and looks up the same place in what was kept. The check runs one way: keys
// that the record adds when it is written, such as defaults, are not reported. An empty object or
// list has no value inside it and so compares nothing. The path grows with each step and serves
// both the failure message and the exception for the status.
void ExpectKept(const JsonValue& sent, const JsonValue& kept, const std::string& path)
{
    // Both loops run for any kind of value. An object has no items, a list has no members, and a
    // plain value has neither and goes straight to the comparison.
    for (const auto& [key, member] : sent.Members())
        ExpectKept(member, kept[key], path + "." + key);
    for (std::size_t index = 0; index < sent.Items().size(); ++index)
        ExpectKept(sent[index], kept[index], fmt::format("{}[{}]", path, index));
    // Not every record takes the status: the contact layer reads it apart.
    if (!sent.IsObject() && !sent.IsArray() && !path.ends_with("return_status"))
        EXPECT_EQ(kept.ToString(), sent.ToString()) << path;
}

// A key that the record misspells, or gives another type, would be dropped on the way.
template <class Reply>
void ExpectReadsWhole(std::string_view name, std::string text = {})
{
    // Without a text the name is an endpoint whose served reply is read. With one, the name is a
    // mere label for the failure message.
    if (text.empty())
        text = ReplyText(name);
    // The record is the only thing that carries values from one text to the other, so whatever it
    // has no member for is missing in the result. Both texts are then parsed, which keeps spacing
    // and the order of keys out of the comparison.
    const std::string written = Json::Write(Json::Parse<Reply>(text).value());
    ExpectKept(JsonValue::Parse(text).value(), JsonValue::Parse(written).value(), std::string(name));
}

TEST(ReplyRecords, EveryFamilyKeepsEveryValueOfItsReply)
{
    ExpectReadsWhole<HttpDefine::ResponseSetCoinGet>("coin.GET");
    ExpectReadsWhole<HttpDefine::ResponseMovieList>("movie/list");
    ExpectReadsWhole<HttpDefine::ResponseUserDataPost>("local/user_data");
    ExpectReadsWhole<HttpDefine::ResponseQuestBattleResult>("tower/report/_");
    ExpectReadsWhole<ResponseUserUnitBoardAwakening>("card_board/awakening/_");
    ExpectReadsWhole<ResponseUserWeaponRecipeSack>("weapon_recipe.GET");
    ExpectReadsWhole<ResponseQuestClassificationListData>("quest/kind/_");
    ExpectReadsWhole<ResponseUserTowerData>("tower");
    // Here the name is a label, since the text is passed along.
    ExpectReadsWhole<Menu::questEventConnection::responceEventList>("event", std::string(EventListText));
    ExpectReadsWhole<ResponseMultiRaidEvent>("raid");
    ExpectReadsWhole<ResponseUserPvEEventList>("pve/open");
    ExpectReadsWhole<ResposneUserSack_NewPvEData>("pvp/top");
    ExpectReadsWhole<ResponseUserExchangeSack>("exchange");
    ExpectReadsWhole<ResponseExpeditionMapData>("expedition");
    ExpectReadsWhole<ResponseExpeditionTeamData>("my/expedition");
    // The values are chosen to strain their types: 5000000000 is above 2147483647 and would not
    // survive a 32-bit id, and continue_data is a string that happens to hold JSON and must stay a
    // string. The nested maps and parties check that records inside records are written out as
    // well.
    ExpectReadsWhole<HttpDefine::ResponseLogin>("a login with interrupted runs", R"({
        "user_id": 1, "access_token": "token",
        "quest_temporary_data": {"status": 2000, "user_quest_temporary_id": 5000000000, "continue_data": "{}"},
        "tower_temporary_data": {"is_now_top": true, "party_data": {"user_battle_data": {"user_name": "隊長"}}},
        "user_invasion_map_data": {
            "nest_invasion_data": {"survival_minute": "60", "special_attack_type06": "ATTRI_MU"},
            "map": {"map_width": 1, "panel_list": [{"discover": true, "star": 2, "type": "enemy"}],
                    "character_life": [{"user_card_id": 101, "life": 900, "ohgi": 30}]}
        }
    })");
}

// Written from the records' key tables: between them, the files hold every key of every reply record, each record in
// full where it first appears and empty after that, with values of their types that no default has.
TEST(ReplyRecords, EveryKeyOfEveryRecordIsRead)
{
    using Expectation = void (*)(std::string_view, std::string);
    // Each name is both the label of a failure and the name of the file that is read, so a new
    // record needs a row here and a file that matches it. The functions are instances of one
    // template and can share a table because the record type does not show in their signature.
    const std::pair<std::string_view, Expectation> replies[] = {
        {"ResponseVersionInfos", ExpectReadsWhole<HttpDefine::ResponseVersionInfos>},
        {"ResponseUserSummarizeResidentPost", ExpectReadsWhole<HttpDefine::ResponseUserSummarizeResidentPost>},
        {"ResponseZelvoAccountCheck", ExpectReadsWhole<HttpDefine::ResponseZelvoAccountCheck>},
        {"ResponseZelvoGetPeople", ExpectReadsWhole<HttpDefine::ResponseZelvoGetPeople>},
        {"ResponseZelvoPutPeople", ExpectReadsWhole<HttpDefine::ResponseZelvoPutPeople>},
        {"ResponseZelvoGetCesa", ExpectReadsWhole<HttpDefine::ResponseZelvoGetCesa>},
        {"ResponseZelvoErrorData", ExpectReadsWhole<HttpDefine::ResponseZelvoErrorData>},
        {"ResponseSetCoinPost", ExpectReadsWhole<HttpDefine::ResponseSetCoinPost>},
        {"ResponseSetCoinPut", ExpectReadsWhole<HttpDefine::ResponseSetCoinPut>},
        {"ResponseSetCoinGet", ExpectReadsWhole<HttpDefine::ResponseSetCoinGet>},
        {"ResponseSerialCode", ExpectReadsWhole<HttpDefine::ResponseSerialCode>},
        {"ResponseDashBoard", ExpectReadsWhole<HttpDefine::ResponseDashBoard>},
        {"ResponseHomeMovieData", ExpectReadsWhole<HttpDefine::ResponseHomeMovieData>},
        {"ResponseMovieList", ExpectReadsWhole<HttpDefine::ResponseMovieList>},
        {"ResponseMovieInfo", ExpectReadsWhole<HttpDefine::ResponseMovieInfo>},
        {"ResponseMovieCookie", ExpectReadsWhole<HttpDefine::ResponseMovieCookie>},
        {"ResponseBattleOrganization", ExpectReadsWhole<HttpDefine::ResponseBattleOrganization>},
        {"ResponseQuestDetailBattle", ExpectReadsWhole<HttpDefine::ResponseQuestDetailBattle>},
        {"ResponseTowerFloorDetailBattle", ExpectReadsWhole<HttpDefine::ResponseTowerFloorDetailBattle>},
        {"ResponseRaidQuestDetailBattle", ExpectReadsWhole<HttpDefine::ResponseRaidQuestDetailBattle>},
        {"ResponsePvEBattleReceive", ExpectReadsWhole<HttpDefine::ResponsePvEBattleReceive>},
        {"ResponsePvEBattleResult", ExpectReadsWhole<HttpDefine::ResponsePvEBattleResult>},
        {"ResponseNewPvEBattleReceive", ExpectReadsWhole<HttpDefine::ResponseNewPvEBattleReceive>},
        {"ResponseNewPvPBattleResult", ExpectReadsWhole<HttpDefine::ResponseNewPvPBattleResult>},
        {"ResponseNativeToken", ExpectReadsWhole<HttpDefine::ResponseNativeToken>},
        {"ResponseCreateNativeSession", ExpectReadsWhole<HttpDefine::ResponseCreateNativeSession>},
        {"ResponseCheckFirstLogin", ExpectReadsWhole<HttpDefine::ResponseCheckFirstLogin>},
        {"ResponsePreLoginCheck", ExpectReadsWhole<HttpDefine::ResponsePreLoginCheck>},
        {"ResponseGetBaseURL_FromMasterServer", ExpectReadsWhole<HttpDefine::ResponseGetBaseURL_FromMasterServer>},
        {"ResponseInfomation", ExpectReadsWhole<HttpDefine::ResponseInfomation>},
        {"ResponseQuestDetail", ExpectReadsWhole<HttpDefine::ResponseQuestDetail>},
        {"ResponseTowerFloorDetail", ExpectReadsWhole<HttpDefine::ResponseTowerFloorDetail>},
        {"ResponseRaidQuestDetail", ExpectReadsWhole<HttpDefine::ResponseRaidQuestDetail>},
        {"ResponseDebugGetBattle", ExpectReadsWhole<HttpDefine::ResponseDebugGetBattle>},
        {"ResponseLogin", ExpectReadsWhole<HttpDefine::ResponseLogin>},
        {"ResponseUserDataPost", ExpectReadsWhole<HttpDefine::ResponseUserDataPost>},
        {"ResponseQuestBattleResult", ExpectReadsWhole<HttpDefine::ResponseQuestBattleResult>},
        {"ResponseMultiRaidBattleBossResultData", ExpectReadsWhole<ResponseMultiRaidBattleBossResultData>},
        {"ResponseUserUnitCardSack", ExpectReadsWhole<ResponseUserUnitCardSack>},
        {"ResponseUserCurrencyRootData", ExpectReadsWhole<ResponseUserCurrencyRootData>},
        {"ResponseUserFormationListRootData", ExpectReadsWhole<ResponseUserFormationListRootData>},
        {"ResponseUserUnitBoardGridOpen", ExpectReadsWhole<ResponseUserUnitBoardGridOpen>},
        {"ResponseUserUnitBoardBaseUp", ExpectReadsWhole<ResponseUserUnitBoardBaseUp>},
        {"ResponseUserUnitBoardLimitBreak", ExpectReadsWhole<ResponseUserUnitBoardLimitBreak>},
        {"ResponseUserUnitOhgiLevelUp", ExpectReadsWhole<ResponseUserUnitOhgiLevelUp>},
        {"ResponseReinforceSupportCardData", ExpectReadsWhole<ResponseReinforceSupportCardData>},
        {"ResponseReinforceWeaponData", ExpectReadsWhole<ResponseReinforceWeaponData>},
        {"ResponseUserWeaponRefineSack", ExpectReadsWhole<ResponseUserWeaponRefineSack>},
        {"ResponseCreateWeaponData", ExpectReadsWhole<ResponseCreateWeaponData>},
        {"ResponseQuestClassificationListData", ExpectReadsWhole<ResponseQuestClassificationListData>},
        {"ResponseUserTowerData", ExpectReadsWhole<ResponseUserTowerData>},
        {"ResponseUserHomeAdventure", ExpectReadsWhole<ResponseUserHomeAdventure>},
        {"ResponseUserHomeAdventureReq", ExpectReadsWhole<ResponseUserHomeAdventureReq>},
        {"ResponseMultiRaidEvent", ExpectReadsWhole<ResponseMultiRaidEvent>},
        {"ResponseRecieveRaidQuestDetailData", ExpectReadsWhole<ResponseRecieveRaidQuestDetailData>},
        {"ResponseMultiRaidQuestDetail", ExpectReadsWhole<ResponseMultiRaidQuestDetail>},
        {"ResponseMultiRaidReliefData", ExpectReadsWhole<ResponseMultiRaidReliefData>},
        {"ResponseMultiRaidQuestRewardMyList", ExpectReadsWhole<ResponseMultiRaidQuestRewardMyList>},
        {"ResponseMultiRaidEventReward", ExpectReadsWhole<ResponseMultiRaidEventReward>},
        {"ResponseMultiRaidRanking", ExpectReadsWhole<ResponseMultiRaidRanking>},
        {"ResponseMultiRaidEventRankingPartyData", ExpectReadsWhole<ResponseMultiRaidEventRankingPartyData>},
        {"ResponseMultiRaidQuestRankingPartyData", ExpectReadsWhole<ResponseMultiRaidQuestRankingPartyData>},
        {"ResponseUserPvEEventList", ExpectReadsWhole<ResponseUserPvEEventList>},
        {"ResposneUserProfilePvEList", ExpectReadsWhole<ResposneUserProfilePvEList>},
        {"ResponseUserPvERankingList", ExpectReadsWhole<ResponseUserPvERankingList>},
        {"ResposneUserSack_NewPvEData", ExpectReadsWhole<ResposneUserSack_NewPvEData>},
        {"ResponseUserNewPvERankingList", ExpectReadsWhole<ResponseUserNewPvERankingList>},
        {"ResponseUserNewPvEBattleResultLog", ExpectReadsWhole<ResponseUserNewPvEBattleResultLog>},
        {"ResponseNestInvasionBattleBossResultData.Data",
         ExpectReadsWhole<ResponseNestInvasionBattleBossResultData::Data>},
        {"ResponseUserSupportCardSackRootData", ExpectReadsWhole<ResponseUserSupportCardSackRootData>},
        {"ResponseUserWeaponSackRootData", ExpectReadsWhole<ResponseUserWeaponSackRootData>},
        {"ResponseUserAmuletListRootData", ExpectReadsWhole<ResponseUserAmuletListRootData>},
        {"ResponseUserItemSackRootData", ExpectReadsWhole<ResponseUserItemSackRootData>},
        {"ResponseUserTitleListRootData", ExpectReadsWhole<ResponseUserTitleListRootData>},
        {"ResponseUserStaminaData", ExpectReadsWhole<ResponseUserStaminaData>},
        {"ResponseLimitBreakItem", ExpectReadsWhole<ResponseLimitBreakItem>},
        {"ResponseUserUnitBoardAwakening", ExpectReadsWhole<ResponseUserUnitBoardAwakening>},
        {"ResponseUserWeaponRecipeSack", ExpectReadsWhole<ResponseUserWeaponRecipeSack>},
        {"ResponseRecieveTowerFloorDetailData", ExpectReadsWhole<ResponseRecieveTowerFloorDetailData>},
        {"ResponseUserPartyPvEList", ExpectReadsWhole<ResponseUserPartyPvEList>},
        {"ResponseUserPartyPvEResetList", ExpectReadsWhole<ResponseUserPartyPvEResetList>},
        {"ResposneUserSack_PvEEnemyTeamLReloadData", ExpectReadsWhole<ResposneUserSack_PvEEnemyTeamLReloadData>},
        {"ResponseExpeditionTeamData", ExpectReadsWhole<ResponseExpeditionTeamData>},
        {"ResponseExpeditionRecvData", ExpectReadsWhole<ResponseExpeditionRecvData>},
        {"ResponseUserExchangeSack", ExpectReadsWhole<ResponseUserExchangeSack>},
        {"ResponseExpeditionMapData", ExpectReadsWhole<ResponseExpeditionMapData>},
        {"ResponseExpeditionReportData", ExpectReadsWhole<ResponseExpeditionReportData>},
    };
    for (const auto& [name, expectReadsWhole] : replies)
        expectReadsWhole(name, Files::Read(fmt::format("{}/{}.json", WHOLE_REPLIES, name)).value());
}

// The slots count from 0 and the numbers from 1, so the opponent with the number 2 sits in slot 1.
// Empty slots stay where they are and later ones do not move up, which the party below shows with
// nothing in unit slot 1 and a card in slot 3.
TEST(ReplyRecords, NumberedKeysLandInTheirSlots)
{
    const auto reply = Read<ResposneUserSack_NewPvEData>("pvp/top");
    const auto& opponents = reply.pvp_top->opponents;
    EXPECT_EQ(opponents[1].target_no, 2);
    // A slot exists even if parts of its record were not sent; those must be tested before they
    // are followed.
    EXPECT_FALSE(opponents[2].opponent_user_gz_json_data);

    const auto& party = *opponents[0].opponent_battle_gz_json_data->user_battle_data;
    EXPECT_EQ(party.units[0].is_leader, 1);
    EXPECT_FALSE(party.units[1].user_card_id);
    // The names repeat because the keys hold whole records: user_card_id leads to the card, its
    // card_master_id to the master card, and that one's card_master_id to the text.
    EXPECT_EQ(party.units[3].user_card_id->card_master_id->card_master_id, "CARD_0006_01");
    EXPECT_EQ(party.user_support_chara_id[7]->user_support_chara_id, 5);

    EXPECT_EQ(Read<HttpDefine::ResponseUserDataPost>("local/user_data").adv_list.at(0).adenture_appearance[1], 1);
}

TEST(ReplyRecords, ReadingAnyRootReplyRaisesTheEventOnce)
{
    std::vector<std::string> dates;
    // The event belongs to the root type and not to one reply, so a subscriber hears of replies of
    // derived types too, here of an exchange reply.
    ResponseRootData::EventAfterDeserialize().Subscribe([&](const auto& reply) { dates.push_back(reply.date); });

    // The status alone makes this an error. The details in error_data are a part of their own and
    // stay absent when they are not sent, so code that handles an error cannot count on them.
    const auto reply = Json::Parse<ResponseUserExchangeSack>(R"({"return_status": 431, "date": "2021-06-01"})").value();
    // Writing a record must not raise the event, and neither must a text that breaks off, as the
    // next line has it. Either one would add a second date to the list.
    Json::Write(reply);
    Json::Parse<ResponseUserExchangeSack>(R"({"date": "cut sho)");

    EXPECT_THAT(dates, testing::ElementsAre("2021-06-01"));
    EXPECT_TRUE(reply.IsError());
    EXPECT_FALSE(reply.error_data);
}

TEST(ReplyRecords, AbsenceIsToldFromEmptiness)
{
    // Json::Read works on a record that is already filled and changes what its text names, so the
    // two reads below build on this reply and on each other.
    auto result = Read<HttpDefine::ResponseQuestBattleResult>("tower/report/_");
    Json::Read(R"({"quest_report": {"drop_exp": 7}})", result);
    // The quest report now exists with 7, yet ReportData still gives the 30 that the served reply
    // brought. A report without new_user_rank is not taken for the one that counts.
    EXPECT_EQ(result.ReportData()->drop_exp, 30);
    // An empty new_user_rank is present all the same, and that is enough for ReportData to turn to
    // the quest report. The 7 comes from the read before, since this text does not mention
    // drop_exp and so leaves it alone.
    Json::Read(R"({"quest_report": {"new_user_rank": {}}})", result);
    EXPECT_EQ(result.ReportData()->drop_exp, 7);

    const auto raid = Read<ResponseMultiRaidEvent>("raid");
    EXPECT_EQ(raid.raid_event_list.at(0).normal.at(0).user_raid_relief_data->raid_relief_status, -1);
}

TEST(ReplyRecords, TextsAreInterpreted)
{
    const auto events = Json::Parse<Menu::questEventConnection::responceEventList>(EventListText).value();
    // The date is ready once the reply has been parsed, with no further call. It comes from
    // end_date; the reward dates of the same event end a month later and would show a mix-up.
    EXPECT_EQ(events.event_list.at(0).EventEndDate, DateTime(2099, 11, 30, 23, 59, 59));

    // Year and month are the first two parts between dashes. A text without a dash, empty or not,
    // gives 1 and 1. A part that is no number gives 0, as the x does, and a third part is ignored,
    // so "x-4-1" becomes 0 and 4.
    const std::pair<const char*, std::pair<int, int>> birthdays[] = {
        {"2000-04", {2000, 4}}, {"", {1, 1}}, {"2000", {1, 1}}, {"x-4-1", {0, 4}}};
    for (const auto& [text, birthday] : birthdays) {
        HttpDefine::ResponseZelvoGetPeople account;
        // The text is interpreted when GetBirthDay is called, so setting the field is enough and
        // no reply has to be parsed.
        account.birthYearMonth = text;
        EXPECT_EQ(account.GetBirthDay(), birthday) << text;
    }
}

TEST(PlayerFile, KeepsTheWholeReply)
{
    PrefsData::DATA_USER fetched;
    fetched.SetData(Read<HttpDefine::ResponseUserDataPost>("local/user_data"));
    // Asserted and not just expected, because the loading below has nothing to work on if the save
    // fails.
    ASSERT_EQ(PrefsData::SaveUserData(fetched), PrefsData::EResult::Success);

    PrefsData::DATA_USER loaded;
    // Saving the user data must not create the temporary file as well. The check relies on no such
    // file being there from before, so a test that leaves one behind in the same place would upset
    // it.
    EXPECT_EQ(PrefsData::LoadTempUserData(loaded), PrefsData::EResult::Error_FileNotFound);
    ASSERT_EQ(PrefsData::LoadUserData(loaded), PrefsData::EResult::Success);
    // A plain value at the top level, checked by itself because the loop at the end passes over
    // those.
    EXPECT_EQ(loaded.response_time, "2021-06-01 12:00:00");

    const JsonValue sent = JsonValue::Parse(ReplyText("local/user_data")).value();
    // Written from the loaded record and not from the fetched one, so the values have gone through
    // SetData, the save and the load before they are compared with the reply.
    const JsonValue kept = JsonValue::Parse(Json::Write(loaded)).value();
    for (const auto& [key, part] : sent.Members()) {
        // Only objects and lists at the top level are compared. The file is a record of its own,
        // and the reply's plain values there, such as its status, need not appear in it under the
        // same key.
        if (part.IsObject() || part.IsArray())
            ExpectKept(part, kept[key], key);
    }
}

} // namespace
} // namespace VQX
