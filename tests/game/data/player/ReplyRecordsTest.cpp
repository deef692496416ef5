/*
 * Feeds server replies, most of them written as JSON text inside the test, into the player's
 * records and checks what the records answer. The usual path is text to `FromJson`, then to a
 * sack's set or update call, then to its queries, so one small reply shows parsing, joining,
 * filtering and sorting together. Several replies leave out a row or a field on purpose, to fix
 * what a record does with the gap. Where `Clone` is tested, the copy must stand apart from its
 * source or carry the same values.
 */
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/home/UserHomeAdventure.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/rewards/UserMailSack.h"
#include "game/data/player/rewards/UserMissionSack.h"
#include "game/data/player/wardrobe/UserCharacterData.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

TEST_F(PlayerTest, MailsAreFilteredByStateAndAttachment)
{
    UserMailSack box;
    // The reply's own `date` is the present time for the filters. Mail 1 ends one second after it
    // and is effective, while mail 2 ends exactly on it and is not. Mail 4 points at attachment 9,
    // which the list does not have.
    box.CreateRecvMailData(FromJson<ResponseRecvMailList>(R"({"date": "2020-04-01 12:00:00",
        "mail_list": [{"recv_mail_id": 1, "mail_attachment_id": 1, "effective_date": "2020-04-01 12:00:01"},
                      {"recv_mail_id": 2, "mail_attachment_id": 2, "effective_date": "2020-04-01 12:00:00"},
                      {"recv_mail_id": 3, "mail_attachment_id": 3, "is_receipted": true},
                      {"recv_mail_id": 4, "mail_attachment_id": 9}],
        "attachment_list": [
            {"mail_attachment_id": 1, "mail_attachment_type": "item"},
            {"mail_attachment_id": 2, "mail_attachment_type": "unit_card", "mail_attachment_content": "CARD_0002_01"},
            {"mail_attachment_id": 3, "mail_attachment_type": "support_chara", "mail_attachment_content": "SUP_0001_02"}]})"));

    using enum UserMailSack::ERecvMailFilter;
    // Combined flags must all hold, so `NonReceipted | Effective` leaves only mail 1. Mails 3 and
    // 4 have no effective date and count as not effective. Mail 4, without an attachment row,
    // passes the card, non-card and rare filters alike, so these filters only drop a mail whose
    // attachment is known not to fit.
    const std::pair<UserMailSack::ERecvMailFilter, std::vector<int>> cases[] = {
        {None, {1, 2, 3, 4}}, {NonReceipted | Effective, {1}}, {Receipted, {3}},       {CardOnly, {2, 3, 4}},
        {NonCard, {1, 4}},    {RareOnly, {1, 3, 4}},           {RareCardOnly, {3, 4}}, {NonEffective, {2, 3, 4}},
    };
    for (const auto& [filter, expected] : cases) {
        std::vector<int> ids;
        for (const auto& mail : box.GetRecvMailList(filter))
            ids.push_back(mail->mailID);
        // The filter's number is printed because a failure inside the loop would not tell which
        // case it came from.
        EXPECT_EQ(ids, expected) << static_cast<int>(filter);
    }
}

TEST_F(PlayerTest, ReceivedPresentsAreMergedByWhatWasListedOrWhatWasGiven)
{
    UserMailSack box;
    // All three rows share the content "A", so merging has to keep items and cards apart by type.
    // The third row lists a card but gives three items in its place.
    box.CreateRecvPresentData(FromJson<ResponseRecvMailGetPresentsResult>(R"({"mail_attachment_result": [
        {"mail_attachment_type": "item", "mail_attachment_content": "A", "mail_attachment_num": 2},
        {"mail_attachment_type": "unit_card", "mail_attachment_content": "A", "mail_attachment_num": 1, "limit_break": true},
        {"mail_attachment_type": "unit_card", "mail_attachment_content": "A", "mail_attachment_num": 1,
         "conversion_attachment_type": "item", "conversion_attachment_context": "A", "conversion_attachment_num": 3}]})"));

    // What was given: 2 items and 3 from the conversion make 5, beside the one card that stayed a
    // card.
    EXPECT_THAT(CollectIds(box.GetRecvActualPresentBulkList(), &UserPresentData::PresentNum), ElementsAre(5, 1));
    // What was listed: 2 items, and 1 + 1 cards, as the conversion is left out of this count.
    EXPECT_THAT(CollectIds(box.GetRecvExpectPresentBulkList(), &UserPresentData::PresentNum), ElementsAre(2, 2));
    EXPECT_THAT(box.GetUnitLimitBreakInfoList(), ElementsAre(testing::FieldsAre("A", 1)));

    const auto converted = box.GetRecvPresentConvertDataList().at(0);
    // The clone must own its converted present too. If it shared that object with its source,
    // setting 0 here would also change the 3 read below.
    converted->Clone()->ConvPresentData()->SetPresentNum(0);
    EXPECT_EQ(converted->ActualPresentNum(), 3);
}

TEST_F(PlayerTest, AMissionNeedsItsGroupSetAndReward)
{
    UserMissionSack missions;
    // A mission finds its set by both id and number, and its reward through the group with the
    // same set id. Mission 3 asks for set number 7, which no set row has, so it is dropped and two
    // missions remain.
    missions.SetData(FromJson<ResponseMissionListRootData>(R"({"mission_list": {
        "user_mission_list": [{"user_mission_id": 1, "mission_set_master_id": "S", "comp_num": 10, "now_num": 10},
                              {"user_mission_id": 2, "mission_set_master_id": "S", "is_reward_end": 1},
                              {"user_mission_id": 3, "mission_set_master_id": "S", "mission_set_no": 7}],
        "mission_set_list": [{"mission_set_master_id": "S", "tab_name": "Weekly"}],
        "mission_group_list": [{"mission_set_master_id": "S", "mission_reward_master_id": "R"}],
        "mission_reward_list": [{"mission_reward_master_id": "R", "mail_attachment_num": 1},
                                {"mission_reward_master_id": "R", "mail_attachment_num": 2}]}})"));

    using enum UserMissionData::ETabType;
    EXPECT_EQ(missions.GetDatas(Weekly).size(), 2u);
    // Two reward rows share the id "R", and the later one wins, which gives 2 and not 1 or 3.
    EXPECT_EQ(missions.GetData(0)->Reward()->ExpectPresentNum(), 2);
    // Mission 1 has reached 10 of 10 and its reward is still waiting. Mission 2 is left out
    // because its reward has ended.
    EXPECT_THAT(missions.GetPossibleRecvRewardMissinIDs(All), ElementsAre(1));
    EXPECT_EQ(missions.GetPossibleRecvRewardMissionNum(All), 0);
    // A negative result puts the first argument ahead of the second.
    EXPECT_LT(UserMissionSack::_compare(missions.GetData(0), missions.GetData(1)), 0);
}

TEST_F(PlayerTest, MaterialsSortLackingFirstThenSwordsThenByRarity)
{
    UserWeaponRecipeSack recipes;
    // The recipes read item rows through this delegate, so it is set before the reply is taken in
    // and sorted.
    recipes.SetReadMasterItemDataDelegate(GameManager::GetMasterData_Item);
    // The materials come in exactly the reverse of the wanted order, so a sort that did nothing
    // would fail. Material 5 is needed and lacking, 4 is a weapon, 3 and 2 are items with a master
    // row, and 1 has no master row and goes last.
    recipes.UpdateSack(FromJson<ResponseUserWeaponRecipeSack>(R"({"weapon_recipe_list": [
        {"weapon_recipe_master_id": "abc", "weapon_recipe_material_list": [
            {"user_item_id": 1, "item_master_id": "GONE"},
            {"user_item_id": 2, "item_master_id": "OITEM_WM_0001"},
            {"user_item_id": 3, "item_master_id": "OITEM_WM_0002"},
            {"user_item_id": 4, "item_master_id": "SWD_0001", "master_type": "weapon"},
            {"user_item_id": 5, "item_master_id": "OITEM_WM_0000", "item_need_num": 1}]}]})"));
    const auto recipe = recipes.GetRecipe_ByRecipeMasterID("abc");
    recipe->MaterialSort();

    // User ids run from 5 down to 1, so index 0 must hold 5 and index 4 must hold 1.
    for (int index = 0; index < recipe->MaterialNum(); ++index)
        EXPECT_EQ(recipe->GetMaterial_ByIndex(index)->ItemUserId(), 5 - index);
    // One lacking material, number 5, is enough to make the whole recipe short.
    EXPECT_FALSE(recipe->IsMaterialEnough());
    EXPECT_TRUE(GameManager::IsNewItem(96354));
}

TEST_F(PlayerTest, AFriendHasOnlyThePartsThatHerRowFills)
{
    UserFriendSack friends;
    // The weapon has an id and a master id but no `user_id`, while the battle data itself names
    // user 2. Only the weapon's own owner field counts.
    friends.UpdateSack(FromJson<ResponseUserFriendSackRootData>(R"({"friend_list": [{"target_user_id": 2, "status": 1,
        "friend_battle_data": {"user_id": 2, "card_data": {"user_card_id": 9, "card_master_id": "CARD_0008_02"},
                               "weapon_data": {"user_weapon_id": 7, "weapon_master_id": "SWD_0001"}}}]})"));

    const auto profile = friends.GetFriendDatas_ByState(GameDefine::EFriendStatus::Wait).at(0)->Profile();
    EXPECT_TRUE(profile->IsEmptyEquipWeapon()) << "a sword without an owner is none";
    // With the weapon counted as none, the friend's power is that of the card alone, and equals
    // that of the sample player's card 1012.
    EXPECT_EQ(profile->CalcCombatPower(), player.GetUserData_UnitCard_ByID(1012)->CombatPower());
    // The clone holds a card object of its own, not the one of its source.
    EXPECT_NE(profile->Clone()->UnitCardData(), profile->UnitCardData());
}

TEST_F(PlayerTest, TheTitlePlatePrefersATitleThatStandsAlone)
{
    // A copy of the row, so that the title added below does not change `file`.
    ResponseUserMixedData row = *file.user_mixed_data;
    EXPECT_EQ(UserPlayerMixedData::Create(row)->TitleEquipedName(), "新米の隊長");
    // The new title is added behind the one the sample wears and still wins, so it is chosen by
    // its type and not by its place in the list.
    row.title_equiped_list.push_back({.title_type = 2, .title_name = "独り", .title_image_id = "PLATE"});
    EXPECT_EQ(UserPlayerMixedData::Create(row)->TitleEquipedName(), "独り");
    EXPECT_EQ(UserPlayerMixedData::Create(row)->Clone()->TitleEquipedBGImageID(), "PLATE");
}

TEST(UserCharacterDataTest, WearsWhatHerDeepRowNests)
{
    const auto character = UserCharacterData::Create(FromJson<ResponseUserCharacterData_Deep>(
        R"({"equip_user_accessory_id02": {"user_accessory_id": 4, "accessory_master_id": {"model_master_id01": "M"}}})"));
    // Field `02` is slot 1, because slots count from 0. The other slots, -1 included, answer 0 or
    // an empty text and do not fail.
    for (int slot = -1; slot <= 3; ++slot) {
        EXPECT_EQ(character->GetEquipAccUserCostumeID(slot), slot == 1 ? 4 : 0);
        EXPECT_EQ(character->GetEquipAcsCostumeModelID(slot), slot == 1 ? "M" : "");
    }
    EXPECT_EQ(character->GetEquipBodyCostumeModelID(), "");
}

TEST(UserHomeAdventureTest, TheFirstToEndComesFirst)
{
    UserHomeAdventure stories;
    // Ids are chosen so that the sorted index equals the id. The unreadable date of story 0 sorts
    // before every real one, 1 and 2 end on the same day and keep the lower id first, and 3 ends
    // last.
    stories.SetData(FromJson<ResponseUserHomeAdventure>(R"({"user_home_adventure_list": [
        {"user_home_adventure_id": 3, "end_date": "2020-05-03"}, {"user_home_adventure_id": 1, "end_date": "2020-05-01"},
        {"user_home_adventure_id": 2, "end_date": "2020-05-01"}, {"user_home_adventure_id": 0, "end_date": "?"}]})"));
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(stories.userHomeAdventureList.at(index), stories.GetHomeAdventureDataById(index));
}

} // namespace
} // namespace VQX::Testing
