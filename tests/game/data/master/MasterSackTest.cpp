/*
 * Checks the sack that holds the master data: which tables a group covers, how rows are linked
 * after one or several loads, and what the lookups answer. Load passes a JSON text and a group to
 * GameManager, and the tests then ask the shared sack. That sack belongs to GameManager and not to
 * the test object, so tests that need a fresh state in between call Clear. Other tests pin the
 * choice among repeated rows, the level curves, the dates of links and the answers for unknown
 * IDs.
 */
#include "game/data/master/Coefficient.h"
#include "game/data/master/rows/ResourceRows.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/master/tables/Title.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Voice.h"
#include "tests/game/data/master/MasterDataTest.h"

namespace VQX {
namespace {

using enum EMasterClassGroup;
using GameDefine::EPresentType;
using testing::ElementsAre;
using testing::IsEmpty;
using MasterSackTest = Testing::MasterDataTest;

const std::string OneCard = R"(
    "MASTER_DATA_CARD": [{"card_master_id": "C", "character_master_id": "OVRA_0001", "rarity": 3}],
    "MASTER_DATA_CHARACTER": [{"character_master_id": "OVRA_0001", "character_name": "灯里"}])";

TEST_F(MasterSackTest, GroupsCoverTheirTables)
{
    EXPECT_EQ(sack.GetMasterClassDataNames(AllGroups).size(), 65u);
    EXPECT_EQ(sack.GetMasterClassDataNames(Login).size(), 55u);
    EXPECT_EQ(sack.GetMasterClassDataNames(OffLine).size(), 56u);
    EXPECT_EQ(sack.GetMasterClassDataNames(FromLocal).size(), 61u);
    EXPECT_THAT(sack.GetMasterClassDataNames(CardBoard),
                ElementsAre("MASTER_DATA_CARD_BOARD", "MASTER_DATA_CARD_BOARD_RARE", "MASTER_DATA_CARD_BOARD_ADDRESS"));
    // Holds before anything is loaded, so for this group the answer alone does not prove that a
    // load took place.
    EXPECT_TRUE(sack.IsExistMasterDatas(Item));
    EXPECT_EQ(sack.GetMasterClassInfomation("MASTER_DATA_NOTHING").Group(), None);

    // The text has two of the group's tables, yet the whole group then counts as loaded: a table
    // missing from the text is taken as empty. The load for CardBoard below has no tables at all
    // and works the same way.
    Load(OneCard, OffLine);
    EXPECT_TRUE(sack.IsExistMasterDatas(OffLine));
    EXPECT_FALSE(sack.IsExistMasterDatas(CardBoard));
    Load("", CardBoard);
    EXPECT_TRUE(sack.IsExistMasterDatas(OffLine | CardBoard));
    // Once the group is there, none of its tables may still be waiting to be linked.
    for (const std::string& name : sack.GetMasterClassDataNames(OffLine))
        EXPECT_FALSE(sack.GetMasterClassInfomation(name).IsNeedExpansionData()) << name;

    // Held across the Clear to show that a row in use outlives the sack's own hold on it.
    const auto card = sack.GetUnitCard("C");
    sack.Clear();
    EXPECT_FALSE(sack.IsExistMasterDatas(MainUnit));
    EXPECT_FALSE(sack.GetUnitCard("C"));
    EXPECT_EQ(card->Rarity(), 3);
}

// A second load without a clear links its new rows too, and the rows that linked to the old ones.
TEST_F(MasterSackTest, LinksWhenTheOtherTablesAreThereAlsoOnASecondLoad)
{
    // The text includes the character, but only the tables of the requested group are read, so the
    // card has nothing to link to yet.
    Load(OneCard, MainUnit);
    EXPECT_FALSE(sack.GetUnitCard("C")->exp_character_master_data);
    Load(OneCard, Login);
    EXPECT_EQ(sack.GetUnitCard("C")->exp_character_master_data, sack.GetCharacter("OVRA_0001"));
    // Compares with the sack's current character, so a card still linked to the row of the
    // previous load would fail.
    Load(OneCard, Login);
    EXPECT_EQ(sack.GetUnitCard("C")->exp_character_master_data, sack.GetCharacter("OVRA_0001"));

    // Only the costumes come again: the card links to the new row.
    const std::string dressed = R"(
        "MASTER_DATA_CARD": [{"card_master_id": "C", "character_master_id": "OVRA_0001", "costume_master_id": "CST"}],
        "MASTER_DATA_CHARACTER": [{"character_master_id": "OVRA_0001"}],
        "MASTER_DATA_COSTUME": [{"costume_master_id": "CST"}])";
    Load(dressed, Login);
    // Holding the first row also keeps its address from being reused, which makes the comparison
    // of pointers below reliable.
    const auto firstCostume = sack.GetCostume("CST");
    // The text repeats the card, but the group takes in the costumes only. The card row therefore
    // stays and must be linked anew.
    Load(dressed, Costume);
    EXPECT_NE(sack.GetCostume("CST"), firstCostume);
    EXPECT_EQ(sack.GetUnitCard("C")->exp_costume_master_data, sack.GetCostume("CST"));
    // Linking must also work from the start again after a Clear.
    sack.Clear();
    Load(OneCard, Login);
    EXPECT_TRUE(sack.GetUnitCard("C")->exp_character_master_data);
}

TEST_F(MasterSackTest, RefusesWhatIsNoMasterDataAndKeepsWhatItHas)
{
    EXPECT_FALSE(GameManager::GetMasterDataRoot());
    Load(OneCard);
    // An empty text, an array, a null and an object that breaks off are refused, and the earlier
    // rows remain.
    for (const char* text : {"", "[]", "null", R"({"MASTER_DATA_CARD": [)"})
        EXPECT_FALSE(GameManager::CallbackMasterData(text, OffLine)) << text;
    EXPECT_EQ(sack.GetCharacterName("OVRA_0001"), "灯里");
}

TEST_F(MasterSackTest, EveryTableSurvivesEmptyAndMistypedRows)
{
    // Starts with a member that is no table, which also lets every table be appended with a
    // leading comma.
    std::string tables = R"("unknown": 1)";
    for (const std::string& name : sack.GetMasterClassDataNames(AllGroups))
        tables += ", \"" + name + R"(": [{}, null, 7, {"rarity": "x", "id": [], "unknown": {}}, {}])";
    Load(tables);

    EXPECT_FALSE(sack.GetUnitCard(""));
    EXPECT_FALSE(sack.GetSkill(""));
    EXPECT_THAT(sack.GetItems_ByCategory(""), IsEmpty());
    // The rows without an ID share the empty key and give one entry in the list. The lookups above
    // still answer null for an empty ID.
    EXPECT_THAT(sack.GetUnitCardIDList(), ElementsAre(""));
}

TEST_F(MasterSackTest, AnswersAbsentBeforeAnyLoad)
{
    EXPECT_EQ(sack.GetCharacterName("X"), "");
    EXPECT_EQ(sack.GetIntProperty("X"), std::nullopt);
    // The kind of absence differs by lookup: a price is -1, the experience left is 0, a property
    // is nullopt and a row is null.
    EXPECT_EQ(sack.GetExpeditionFramePrice(2), -1);
    EXPECT_EQ(sack.GetRankLeftExp(0), 0);
    EXPECT_FALSE(sack.GetSupportCharaLevelByExp(1, 0));
    EXPECT_FALSE(sack.GetTitle_ByIndex(0));
    EXPECT_THAT(sack.GetWeaponLevelExpList(1), IsEmpty());
}

TEST_F(MasterSackTest, RarityOfAnUnknownIdIsMinusOne)
{
    Load(OneCard);
    EXPECT_EQ(sack.Get_RarityData_ByMasterID("C", EPresentType::UnitCard), 3);
    // Costumes are the exception: an unknown one answers 1, not -1.
    EXPECT_EQ(sack.Get_RarityData_ByMasterID("X", EPresentType::Costume), 1);
    for (const auto type : {EPresentType::UnitCard, EPresentType::Weapon, EPresentType::Item, EPresentType::SupportCard,
                            EPresentType::Amulet, EPresentType::Formation, EPresentType::GameMoney})
        EXPECT_EQ(sack.Get_RarityData_ByMasterID("X", type), -1);
}

TEST_F(MasterSackTest, TheFirstRowOfAKeyWinsAndPositionsKeepAll)
{
    Load(R"(
        "MASTER_DATA_TITLE": [{"title_master_id": "A", "title_name": "1"}, {"title_master_id": "B", "title_name": "2"},
                              {"title_master_id": "A", "title_name": "3"}],
        "MASTER_DATA_OUTGAME_ITEM": [{"item_master_id": "I", "item_category_master_id": "K", "item_name": "1"},
                                     {"item_master_id": "I", "item_category_master_id": "K", "item_name": "2"}],
        "MASTER_DATA_ITEM_CATEGORY": [{"item_category_master_id": "K", "item_category_name": "鍵"}],
        "MASTER_DATA_STAMINA_RECOVER_ITEM": [
            {"sutamina_recover_item_master_id": "S", "sutamina_recover_item_kind": "zelvo_money"},
            {"sutamina_recover_item_master_id": "S", "sutamina_recover_item_kind": "item", "sutamina_recover_item_value": "I"}],
        "MASTER_DATA_CARD_BOARD": [{"card_board_master_id": "a", "card_board_landmas_master_id": "bc", "card_board_relation06": "1"},
                                   {"card_board_master_id": "ab", "card_board_landmas_master_id": "c", "card_board_relation06": "2"}],
        "MASTER_DATA_AMULET": [{"amulet_master_id": "B"}, {"amulet_master_id": "A"}])");

    EXPECT_EQ(sack.GetTitle("A")->TitleName(), "1");
    // Titles are counted without repeats: the second A is dropped, so index 1 is B and index 2 is
    // already outside.
    EXPECT_EQ(sack.GetTitleNum(), 2);
    EXPECT_EQ(sack.GetTitle_ByIndex(1)->TitleName(), "2");
    EXPECT_FALSE(sack.GetTitle_ByIndex(2));
    EXPECT_FALSE(sack.GetTitle_ByIndex(-1));

    EXPECT_EQ(sack.GetItemName("I"), "1");
    // The repeated item is hidden from the lookup by ID but still listed in its category, and it
    // is linked to the category as well.
    EXPECT_EQ(sack.GetItems_ByCategory("K").at(1)->CategoryName(), "鍵");
    EXPECT_TRUE(sack.GetStaminaRecoverItem("S")->IsZelvoMoney());
    // By position the second row is found although its ID is taken. It is the one of kind "item",
    // so it links to I.
    EXPECT_EQ(sack.GetStaminaRecoverItem_ByIndex(1)->expItemMasterData, sack.GetItem("I"));
    // Written one after the other, "a" with "bc" and "ab" with "c" are the same text, so the two
    // parts of the key must be kept apart.
    EXPECT_EQ(sack.GetUnitCardBoardMap("ab", "c")->Relation(5), "2");
    // The IDs come sorted, not in the order of the rows.
    EXPECT_THAT(sack.GetAmuletIDList(), ElementsAre("A", "B"));
}

TEST_F(MasterSackTest, ReadsTheCurvesOfRanksFormationsAndSupports)
{
    Load(R"(
        "MASTER_DATA_RANK": [{"rank": 1, "exp": 0, "max_expedition": 1}, {"rank": 2, "exp": 50, "max_expedition": 1},
                             {"rank": 5, "exp": 400, "max_expedition": 2}, {"rank": 3, "exp": 120, "max_expedition": 2}],
        "MASTER_DATA_FORMATION_LEVEL": [{"rarity": 3, "level": 12, "exp": 90}, {"rarity": 1, "level": 20, "exp": 10}],
        "MASTER_DATA_SUPPORT_CHARA_LEVEL": [{"rarity": 1, "level": 2, "exp": 100}, {"rarity": 1, "level": 1, "exp": 10},
                                            {"rarity": 1, "level": 3, "exp": 300}])");

    // Rank 2 begins at 50, so 50 are left from 0. At 400 the last rank is reached and nothing is
    // left.
    EXPECT_EQ(sack.GetRankLeftExp(0), 50);
    EXPECT_EQ(sack.GetRankLeftExp(400), 0);
    // Ranks 5 and 3 both allow two expeditions. The lower rank is the answer, although its row
    // comes later.
    EXPECT_EQ(sack.GetExpeditionAddFrameRankByFrameNum(2), 3);
    EXPECT_EQ(sack.GetFormationLevelTable(3, 12)->Exp(), 90);
    // The maximum is taken per rarity, so level 20 of rarity 1 does not count.
    EXPECT_EQ(sack.FormationLevelMax(3), 12);
    // The row needs 90, so with 5 there are 85 left.
    EXPECT_EQ(sack.GetFormationLeftExp(3, 5), 85);
    // Having less than level 1 requires, 9 against 10, gives no row at all, unlike a sword, which
    // stays at level 1.
    EXPECT_FALSE(sack.GetSupportCharaLevelByExp(1, 9));
    EXPECT_EQ(sack.GetSupportCharaLevelByExp(1, 100)->Level(), 2);
    EXPECT_EQ(sack.GetSupportCharaLevelByExp(1, 9999)->Level(), 3);
}

TEST_F(MasterSackTest, PicksTheLinkInForce)
{
    Load(R"("MASTER_DATA_URL": [
        {"id": 1, "url_master_id": "HELP", "url": "first", "update_date": "2021-06-01 00:00:00"},
        {"id": 2, "url_master_id": "HELP", "url": "as old", "update_date": "2021-06-01 00:00:00"},
        {"id": 3, "url_master_id": "HELP", "url": "scheduled", "update_date": "2020-01-01 00:00:00",
         "start_date": "2022-01-01 00:00:00", "end_date": "2022-02-01 00:00:00"}])");
    // Outside its dates the scheduled link is ignored. The other two have the same update date,
    // and the first of them wins.
    EXPECT_EQ(sack.GetUrl("HELP", {2021, 12, 31}), "first");
    // The start date itself is included, and a link in force wins although its update date is the
    // oldest.
    EXPECT_EQ(sack.GetUrl("HELP", {2022, 1, 1}), "scheduled");
    // The end date is excluded, so the scheduled link is already over at that moment.
    EXPECT_EQ(sack.GetUrl("HELP", {2022, 2, 1}), "first");

    std::int64_t latest = 0;
    EXPECT_FALSE(sack.IsCheckNeedUpdateUrlMaster(0, latest));
    // Copied because each call hands back the newest update time through its second argument. The
    // first call serves only to learn that time.
    const std::int64_t before = latest;
    EXPECT_FALSE(sack.IsCheckNeedUpdateUrlMaster(before, latest));
    // An update is needed only if the given time is later than the newest one held; an equal time
    // is not enough.
    EXPECT_TRUE(sack.IsCheckNeedUpdateUrlMaster(before + 1, latest));

    // A row marked as deleted removes the link with its ID, so the second one takes over. Its
    // update time still counts as the newest, which is why a time 10 seconds later needs no
    // further update.
    sack.UpdateUrlMaster({{.id = 1, .url_master_id = "HELP", .update_date = "2021-06-01 00:00:10", .deleted = 1}});
    EXPECT_EQ(sack.GetUrl("HELP", {2021, 12, 31}), "as old");
    EXPECT_FALSE(sack.IsCheckNeedUpdateUrlMaster(before + 10, latest));
    // Clear must also drop what came through UpdateUrlMaster.
    sack.Clear();
    EXPECT_EQ(sack.GetUrl("HELP", {2021, 12, 31}), "");
}

TEST_F(MasterSackTest, VoiceEventsHoldOneLineForEachCharacter)
{
    Load(R"("MASTER_DATA_VOICE": [{"voice_master_id": "V", "voice_word": "おかえり"}],
            "MASTER_DATA_VOICE_EVENT": [{"start_time": "22:30:00", "end_time": "24:00:00", "voice_master_id_0005": "V"}])");
    const auto event = sack.GetVoiceEventMaster(0);
    EXPECT_EQ(event->GetReadVoiceMaster_ByCharMasterID("OVRA_0005")->VoiceWord(), "おかえり");
    // Number 0, number 24, a malformed number and IDs without one find no column and give null.
    for (const char* id : {"OVRA_0000", "OVRA_0024", "OVRA_0-05", "OVRA", ""})
        EXPECT_FALSE(event->GetReadVoiceMaster_ByCharMasterID(id)) << id;
    EXPECT_EQ(event->StartTime(), TimeSpan(22, 30, 0));
    // An end of 24:00:00 is kept as a full 24 hours and does not wrap to 0, so it stays after the
    // start.
    EXPECT_EQ(event->EndTime(), TimeSpan(24, 0, 0));
}

TEST_F(MasterSackTest, ABoostOfAnUnknownTargetOrTypeIsNothing)
{
    Load(R"("MASTER_DATA_EVENT_BOOST_EFFECT": [
        {"event_boost_effect_id": "E", "event_boost_target_type": "weapon", "boost_effect_master_id": "BST_QST_0001",
         "boost_effect_amount00": 1, "boost_effect_amount10": 11},
        {"event_boost_effect_id": "E", "event_boost_target_type": "Sword", "boost_effect_master_id": "BST_BTL_9999"}])");
    const auto boosts = sack.GetEventBoostEffectMaster("E");
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_EQ(boosts[0]->EventCampaignTarget(), GameDefine::CampaignTarget::weapon);
    EXPECT_EQ(boosts[0]->EventCampaignGroup(), GameDefine::CampaignTypeGroup::BST_QST);
    // Amounts run from 00 to 10, and an index outside is moved to the nearest end: -3 reads column
    // 00 and 14 reads column 10.
    EXPECT_EQ(boosts[0]->GetAmount(-3), 1);
    EXPECT_EQ(boosts[0]->GetAmount(14), 11);
    // "Sword" is no known target. The type begins like a boost ID, but as it is unknown as a
    // whole, its group is None too.
    EXPECT_EQ(boosts[1]->EventCampaignTarget(), GameDefine::CampaignTarget::Nothing);
    EXPECT_EQ(boosts[1]->EventCampaignType(), GameDefine::CampaignType::Nothing);
    EXPECT_EQ(boosts[1]->EventCampaignGroup(), GameDefine::CampaignTypeGroup::None);
}

TEST_F(MasterSackTest, KnowsWhatACostumeCannotBeWornWith)
{
    Load(
        R"("MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND": [{"costume_master_id": "C", "nofit_accessory_kind_id03": "MASK"}],
            "MASTER_DATA_ACCESSORY": [{"accessory_master_id": "A", "icon_accesory_id": "ACC01"}])");
    EXPECT_TRUE(sack.IsAccessoryNoFitKind("C", "MASK"));
    // The columns that were left out must not match an empty kind.
    EXPECT_FALSE(sack.IsAccessoryNoFitKind("C", ""));
    EXPECT_EQ(sack.GetAccessory("A")->IconAccessoryLargeID(), "ACC01_L");
}

TEST(CoefficientList, IgnoresLayoutAndDefaultsToOne)
{
    // Spaces and line breaks are removed even inside quotes, so "reinforce Num" is found as
    // reinforceNum. A name that is not in the list gives 1, which changes nothing when multiplied.
    const auto list = CoefficientList::FromText("[\r\n  {\n \"id\": \"reinforce Num\",\n \"num\": 1.5 }\n]");
    EXPECT_EQ(list.GetNum("reinforceNum"), 1.5f);
    EXPECT_EQ(list.GetNum("sameWeaponNum"), 1.0f);
}

} // namespace
} // namespace VQX
