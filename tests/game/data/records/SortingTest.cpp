/*
 * Pins down the order and the choice of records that the player's lists show for a sort key, a
 * direction, refinement bits and ids to put first. Most tests either fill a player file and load
 * it into the game, or hand a reply to a sack of their own, then compare the ids from
 * GetSortInfo_ByCondition with tables of expected ones. The master values that decide an order
 * stand beside the records that are set up. The last test covers the slots that remember a scene's
 * choice.
 */
#include "game/data/player/PlayerFile.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/records/sorting/ListSlots.h"
#include "game/data/records/sorting/TowerUseCounts.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using enum MenuDefine::EListOrderType;
using enum MenuDefine::EListSortType;
using testing::ElementsAre;
using Ids = std::vector<int>;

// A way to sort and refine, and the ids that it shows.
struct ListCase {
    MenuDefine::EListOrderType order;
    MenuDefine::EListSortType key;
    // The expected ids in display order, without placeholders.
    Ids shown;
    // Bits of the sack under test; 0 refines nothing. The same bit may mean something else in
    // another sack.
    int refinement = 0;
    // Ids that go ahead of the others, whatever the key and direction say.
    Ids top = {};
};

// Sort takes a ListCase and returns the sort info. It is called anew for each case, so a lambda
// that captures by reference sees what the test changed between two calls of ExpectLists.
template <class Sort>
void ExpectLists(Sort sort, const std::vector<ListCase>& cases)
{
    for (int number = 0; const ListCase& list : cases) {
        Ids shown = sort(list).DisplayIds();
        // Ids from PlaceholderIdBase up belong to no owned record. Without this step each table
        // would have to name them too.
        std::erase_if(shown, [](int id) { return id >= PlaceholderIdBase; });
        EXPECT_EQ(shown, list.shown) << "case " << number;
        ++number;
    }
}

std::string March(int day)
{
    return DateTime(2020, 3, day).ToString();
}

ResponseUserCardData_Shallow Unit(int id, std::string masterID, int level, bool isLock = false)
{
    return {.user_card_id = id, .user_id = 1, .card_master_id = masterID, .is_lock = isLock, .board_level = level};
}

ResponseUserWeaponData_Shallow Sword(int id, std::string masterID, int level)
{
    return {.user_weapon_id = id, .user_id = 1, .weapon_master_id = masterID, .level = level};
}

class SortingTest : public RecordsTest {
protected:
    // A test fills the file first and calls this afterwards, since the player's sacks get their
    // records from it here.
    void LoadFile()
    {
        PrefsData::SaveUserData(file);
        PrefsData::SaveTempUserData(file);
        GameManager::UserDataSet(file);
    }

    void OwnUnits()
    {
        file.card_list = {
            Unit(1, "CARD_0001_01", 30),       // rarity 1, Zan, KMF, みならいひもり
            Unit(2, "CARD_0001_03", 10, true), // rarity 4, Ten, KMF, あかつきをよぶやいば
            Unit(3, "CARD_0002_01", 10),       // rarity 2, Totu, MNO, みかがみのけんし
            Unit(4, "CARD_0002_03", 20),       // rarity 4, Chi, MNO, そうかいのいっせん
        };
        // The dates run against the ids: card 1 gets 9 March and card 4 gets 6 March, so sorting
        // by date cannot pass by leaving the ids as they were.
        for (auto& card : file.card_list)
            card.created = March(10 - card.user_card_id);
        LoadFile();
    }

    void OwnSupport(int id, std::string masterID, int level, std::string created)
    {
        // A list that is already present is kept, so repeated calls add up.
        file.support_chara_list.MakePresent().support_chara_list.push_back({.user_support_chara_id = id,
                                                                            .user_id = 1,
                                                                            .support_chara_master_id = masterID,
                                                                            .level = level,
                                                                            .created = created});
    }

    PrefsData::DATA_USER file;
};

TEST_F(SortingTest, UnitCards)
{
    using Sack = UserUnitCardSack;
    OwnUnits();
    const auto sort = [&](const ListCase& list) {
        return player.UnitCardSack().GetSortInfo_ByCondition(list.order, list.key, list.refinement, 0xFF, list.top);
    };
    // Levels of cards 2 and 3 tie at 10, and 3 comes first in both directions. Bits widen the
    // choice: rarity 1 or Chi shows 1 and 4. A top id is shown even if the bits leave it out, as
    // card 2 is under MNO. Two top ids, given as 3 and 1, come out as 1, 3, which is neither the
    // order given nor descending rarity.
    ExpectLists(sort, {
                          {Asc, Rarity, {1, 3, 2, 4}},
                          {Desc, Rarity, {2, 4, 3, 1}}, // ties ascend in both directions
                          {Asc, Level, {3, 2, 4, 1}},
                          {Desc, Level, {1, 4, 3, 2}},
                          {Asc, GetDate, {4, 3, 2, 1}},
                          {Asc, Name, {2, 4, 3, 1}},
                          {Desc, PRM_OFF, {2, 4, 3, 1}},
                          {Desc, USE_COUNT, {1, 3, 2, 4}},
                          {Desc, Sale, {1, 2, 3, 4}, 0, {4}}, // a key of other lists sorts nothing
                          {Desc, Rarity, {3, 2, 4, 1}, 0, {3}},
                          {Desc, Rarity, {1, 3, 2, 4}, 0, {3, 1}},
                          {Asc, Rarity, {2}, Sack::REFINEMENT_BIT_FAVORITE},
                          {Asc, Rarity, {1, 3, 4}, Sack::REFINEMENT_BIT_NON_FAVORITE},
                          {Asc, Rarity, {1, 4}, Sack::REFINEMENT_BIT_RARITY_1 | Sack::REFINEMENT_BIT_ATTRIBUTE_CHI},
                          {Asc, Rarity, {2, 3, 4}, Sack::REFINEMENT_BIT_AFFILIATION_MNO, {2}},
                          {Asc, Rarity, {}, 1 << 14},
                      });

    // Card 4 now counts 3 uses and the others 1 each, so it moves to the front. The rest keep the
    // order they had when no source was set: 1, 3, 2.
    Sorting::SetTowerUseCountSource([](const std::string& card) { return card == "CARD_0002_03" ? 3 : 1; });
    ExpectLists(sort, {{Desc, USE_COUNT, {4, 1, 3, 2}}});
}

TEST_F(SortingTest, HiddenRecordsKeepTheirEntriesAndTopPriorityBeatsThePredicates)
{
    OwnUnits();
    const UserUnitCardSack& cards = player.UnitCardSack();
    const auto isNotOwned = [](const UserUnitCardData& card) { return !card.isHaveCard(); };
    const auto isRare = [](const UserUnitCardData& card) { return card.Rarity_FromMaster() > 1; };

    // A predicate that returns true hides the card. Cards 2 and 3 are rare and go, card 1 stays,
    // and card 4 stays in spite of its rarity because it is a top id.
    const auto info = cards.GetSortInfo_ByCondition(Asc, Rarity, 0, 0, {4}, {isNotOwned, isRare});

    // Hidden cards keep an entry with isDisplay off, so the number of entries is that of the sack
    // and not of the cards shown.
    EXPECT_EQ(info.ItemInfoNum(), cards.Num());
    EXPECT_EQ(info.DisplayNum(), 2);
    EXPECT_TRUE(info.GetItemInfo(0).isTopPriority);
    // A position before the first or past the last entry gives an empty entry instead of failing.
    EXPECT_EQ(info.GetItemInfo(-1).id, 0);
    EXPECT_FALSE(info.GetItemInfo(info.ItemInfoNum()).isDisplay);
    EXPECT_THAT(cards.GetDatas_BySortInfos(info), ElementsAre(cards.GetDataByID(4), cards.GetDataByID(1)));
    // Ids that the sack does not hold are left out, not returned as null.
    EXPECT_TRUE(UserUnitCardSack().GetDatas_BySortInfos(info).empty());
}

TEST_F(SortingTest, SupportCards)
{
    using Sack = UserSupportCardSack;
    // Cards 1 and 2 are one second apart and tie by date, with 1 first in both directions. Card 3
    // is two seconds after card 1, which is enough to part them.
    OwnSupport(1, "SUP_0001_01", 9, "2020-03-01 00:00:01"); // rarity 1, KMF, gauge 20
    OwnSupport(2, "SUP_0001_03", 5, "2020-03-01 00:00:00"); // rarity 4, KMF, gauge 35
    OwnSupport(3, "SUP_0002_02", 5, "2020-03-01 00:00:03"); // rarity 2, MNO, gauge 25
    LoadFile();
    // Captured by reference, so that filling it later changes the lists that sort returns.
    Ids bottom;
    const auto sort = [&](const ListCase& list) {
        return player.SupCardSack().GetSortInfo_ByCondition(list.order, list.key, list.refinement, list.top, bottom);
    };
    ExpectLists(sort, {
                          {Desc, Rarity, {2, 3, 1}},
                          {Desc, Level, {1, 3, 2}},
                          {Asc, GetDate, {1, 2, 3}}, // a second apart is a tie
                          {Desc, GetDate, {3, 1, 2}},
                          {Desc, Name, {2, 3, 1}},
                          {Asc, SP, {1, 3, 2}},
                          {Asc, Rarity, {3, 2}, Sack::REFINEMENT_BIT_AFFILIATION_MNO | Sack::REFINEMENT_BIT_RARITY_4},
                      });

    // Card 3 now goes last in both directions and is shown even where the bits ask for rarity 1,
    // which it does not have. An id named in both lists goes to the top.
    bottom = {3};
    ExpectLists(sort, {
                          {Asc, Rarity, {1, 2, 3}},
                          {Desc, Rarity, {2, 1, 3}},
                          {Asc, Rarity, {1, 3}, Sack::REFINEMENT_BIT_RARITY_1},
                          {Asc, Rarity, {3, 1, 2}, 0, {3}},
                      });
}

TEST_F(SortingTest, DatesThatChainWithinASecondLoseNoCard)
{
    const UserSupportCardSack& cards = player.SupCardSack();
    player.UpdateSupportCardSack({});
    // Neighbours are one second apart and tie, but cards two places apart do not: 12:00:00 ties
    // with 11:59:59, and that with 11:59:58, yet the first and third differ. Such ties do not
    // carry over, which std::sort does not allow in a comparison, so the test asks that each id
    // survives and leaves the order open.
    for (int index = 0; index < cards.Num(); ++index)
        cards.GetDataByIndex(index)->GetDate = Now.AddSeconds(-index).ToString();

    for (const auto order : {Asc, Desc})
        EXPECT_THAT(cards.GetSortInfo_ByCondition(order, GetDate).DisplayIds(),
                    testing::UnorderedElementsAreArray(cards.GetUserCardIdList()));
}

TEST_F(SortingTest, Swords)
{
    using Sack = UserWeaponSack;
    file.weapon_list.MakePresent().weapon_list = {
        Sword(1, "SWD_0013", 10), // rarity 4, at its highest level, ぎょうこう
        Sword(2, "SWD_0008", 6),  // rarity 3, for character 3 only, no limit breaks, いなびかり
        Sword(3, "SWD_0014", 6),  // rarity 4, すいげつ
        Sword(4, "SWD_0015", 2),  // rarity 4, せいそう
    };
    LoadFile();
    // Captured by reference and switched on for the last lists.
    bool isLimitBreak = false;
    const auto sort = [&](const ListCase& list) {
        return player.WeaponSack().GetSortInfo_ByCondition(list.order, list.key, list.refinement, list.top, {},
                                                           isLimitBreak);
    };
    // Strengthen is the key that follows the level here. Level sorts nothing: ascending, it would
    // have to start with sword 4 at level 2. A sword for one character passes that character's bit
    // alone, while the others pass the bits of both characters asked for.
    ExpectLists(sort, {
                          {Desc, Rarity, {1, 3, 4, 2}},
                          {Desc, Strengthen, {1, 2, 3, 4}},
                          {Asc, Name, {2, 1, 3, 4}},
                          {Asc, Level, {1, 2, 3, 4}},
                          {Asc, Rarity, {1, 3, 4}, Sack::REFINEMENT_BIT_OVRA_23},
                          {Asc, Rarity, {2, 1, 3, 4}, Sack::REFINEMENT_BIT_OVRA(3)},
                      });
    // Sword 2 is first by name, so both sides mean the same sword and what differs is the object.
    const auto shown = player.WeaponSack().GetDatas_BySortInfos(sort({Asc, Name, {}}));
    EXPECT_NE(shown.at(0), player.WeaponSack().GetDataByID(2)) << "swords are fetched as copies";

    isLimitBreak = true;
    // Sword 2 has no limit breaks and drops out unless it is a top id. The key no longer decides:
    // Name and Sale both give 3, 1, 4, though 1 comes before 3 by name.
    ExpectLists(sort, {{Asc, Name, {3, 1, 4}}, {Desc, Sale, {3, 1, 4}}, {Asc, Name, {2, 3, 1, 4}, 0, {2}}});
}

TEST_F(SortingTest, RecipesOfUnknownSwordsComeLast)
{
    using Sack = UserWeaponRecipeSack;
    ResponseUserWeaponRecipeSack reply;
    // No master sword belongs to SWD_LOST, so its recipe has nothing to sort by. It must come last
    // ascending and descending, and still first when it is a top id.
    reply.weapon_recipe_list = {{.weapon_recipe_master_id = "lost", .weapon_master_id = "SWD_LOST"},
                                {.weapon_recipe_master_id = "dear", .weapon_master_id = "SWD_0013", .pay_value = 101},
                                {.weapon_recipe_master_id = "cheap", .weapon_master_id = "SWD_0008", .pay_value = 100}};
    Sack recipes;
    recipes.UpdateSack(reply);
    // Exactly the price of the cheap recipe and one short of the dear one, which tests the edge of
    // WEAPON_FORM_OK.
    player.SetGameMoney(100);

    EXPECT_THAT(recipes.GetSortInfo_ByCondition(Asc, Rarity).DisplayIds(), ElementsAre("cheap", "dear", "lost"));
    EXPECT_THAT(recipes.GetSortInfo_ByCondition(Desc, PRM_OFF).DisplayIds(), ElementsAre("dear", "cheap", "lost"));
    EXPECT_THAT(recipes.GetSortInfo_ByCondition(Asc, Name, 0, {"lost"}).DisplayIds(),
                ElementsAre("lost", "cheap", "dear"));
    EXPECT_THAT(recipes.GetSortInfo_ByCondition(Asc, Name, Sack::REFINEMENT_BIT_WEAPON_FORM_OK).DisplayIds(),
                ElementsAre("cheap"));
    EXPECT_THAT(recipes.GetSortInfo_ByCondition(Asc, Name, Sack::REFINEMENT_BIT_OVRA_23).DisplayIds(),
                ElementsAre("dear"));
}

TEST_F(SortingTest, RefinesOfUnknownSwordsComeLast)
{
    ResponseUserWeaponRefineSack reply;
    // The three rows share one recipe, so whatever parts them comes from the sword that is
    // refined.
    for (const ResponseUserWeaponData_Shallow& sword :
         {Sword(7, "SWD_LOST", 1), Sword(123, "SWD_0001", 1), Sword(9, "SWD_0008", 1)})
        reply.weapon_smelting_recipe_list.push_back(
            {sword, ResponseUserWeaponRecipeData{.weapon_recipe_master_id = "recipe", .weapon_master_id = "SWD_0013"}});
    UserWeaponRefineSack refines;
    refines.UpdateSack(reply);

    EXPECT_EQ(refines.GetSortInfo_ByCondition(Asc, Rarity).DisplayIds(), (Ids{123, 9, 7}));
    // Top ids are compared as text here: "0123" does not match sword 123, and the list stays as
    // the key sorts it.
    EXPECT_EQ(refines.GetSortInfo_ByCondition(Desc, PRM_OFF, 0, {"0123"}).DisplayIds(), (Ids{9, 123, 7}));
    EXPECT_EQ(refines.GetSortInfo_ByCondition(Desc, PRM_OFF, 0, {"123"}).DisplayIds(), (Ids{123, 9, 7}));
    EXPECT_EQ(refines.GetSortInfo_ByCondition(Asc, Name, refines.REFINEMENT_BIT_RARITY_3).DisplayIds(), Ids{9});
    // Three rows fill positions 0 to 2. The empty entry has the id -1 here, where unit cards have
    // 0.
    EXPECT_EQ(refines.GetSortInfo_ByCondition(Asc, Name).GetItemInfo(3).id, -1);
}

TEST_F(SortingTest, AmuletsItemsAndFormations)
{
    file.user_amulet_list.MakePresent().user_amulet_list = {
        {.user_amulet_id = 1, .amulet_master_id = "AMU_0004"},
        {.user_amulet_id = 2, .amulet_master_id = "AMU_0002", .is_lock = 1},
        {.user_amulet_id = 3, .amulet_master_id = "AMU_0007"}};
    file.item_list = {{1, 1, "OITEM_WM_0000", 1}, {2, 1, "OITEM_SB_0040", 1}, {3, 1, "OITEM_EV_0000", 1}};
    file.formation_list = {{.user_formation_id = 1, .formation_master_id = "FRM_0003", .level = 2},
                           {.user_formation_id = 2, .formation_master_id = "FRM_0002", .level = 2},
                           {.user_formation_id = 3, .formation_master_id = "FRM_0001", .level = 1}};
    LoadFile();
    // The sack must come in by reference: the inner lambda is used after listOf has returned and
    // has to refer to the player's sack, not to a parameter that is gone.
    const auto listOf = [](auto& sack) {
        return [&](const ListCase& list) {
            return sack.GetSortInfo_ByCondition(list.order, list.key, list.refinement, list.top);
        };
    };

    ExpectLists(
        listOf(player.AmuletSack()),
        {
            {Desc, Rarity, {3, 1, 2}},
            {Desc, PRM_DEF, {3, 2, 1}},
            {Asc, Name, {2, 3, 1}},
            {Asc, Rarity, {2, 3}, UserAmuletSack::REFINEMENT_BIT_FAVORITE | UserAmuletSack::REFINEMENT_BIT_RARITY_4},
        });
    // Each item passes exactly one of the three kinds of bit, so together the last three cases
    // show the whole sack.
    ExpectLists(listOf(player.ItemSack()), {
                                               {Asc, Name, {1, 3, 2}},
                                               {Desc, Sale, {2, 1, 3}},
                                               {Asc, Name, {2}, UserItemSack::REFINEMENT_BIT_UNIT_MATERIAL},
                                               {Asc, Name, {1}, UserItemSack::REFINEMENT_BIT_WEAPON_MATERIAL},
                                               {Asc, Name, {3}, UserItemSack::REFINEMENT_BIT_OTHER},
                                           });
    // Formations 1 and 2 tie at level 2, and 2 comes first, so the id does not settle this tie.
    ExpectLists(listOf(player.FormationSack()),
                {
                    {Desc, Level, {2, 1, 3}},
                    {Asc, Name, {3, 2, 1}},
                    {Desc, PRM_OFF, {2, 3, 1}},
                    {Asc, Name, {2, 1}, UserFormationSack::REFINEMENT_BIT_AGI | UserFormationSack::REFINEMENT_BIT_PHY},
                });
}

TEST_F(SortingTest, FriendsComeBeforeRequests)
{
    using enum GameDefine::EFriendStatus;
    ResponseUserFriendSackRootData reply;
    const auto add = [&](int id, GameDefine::EFriendStatus status, std::string card, int rank, std::string lastActive) {
        ResponseUserProfileData profile{.user_id = id};
        // Without a card the profile gets a card id of 0, which stands for a friend who shows
        // none.
        profile.card_data = Unit(card.empty() ? 0 : 1, card, 1);
        profile.user_mixed_data = ResponseUserMixedData{.last_active_date = lastActive, .rank = rank};
        reply.friend_list.push_back({id, static_cast<int>(status), profile});
    };
    add(1, Wait, "CARD_0001_03", 30, "2020-10-01");
    add(2, Accept, "CARD_0003_01", 20, "2020-01-01");
    add(3, Apply, "", 10, "2020-9-01");
    UserFriendSack friends;
    friends.UpdateSack(reply);

    const auto sort = [&](const ListCase& list) {
        return friends.GetSortInfo_ByCondition(list.order, list.key, list.refinement, 0xFF, list.top);
    };
    // The accepted friend comes first in either direction, though her rank of 20 lies between the
    // others; only a top id goes ahead of her. Dates compare as text, so "2020-10-01" precedes
    // "2020-9-01" because 1 is less than 9. Sale is not a key of this list and leaves even the
    // status aside.
    ExpectLists(sort, {
                          {Asc, PlayerRank, {2, 3, 1}},
                          {Desc, PlayerRank, {2, 1, 3}},
                          {Desc, PlayerRank, {3, 2, 1}, 0, {3}},
                          {Asc, LoginTime, {2, 1, 3}}, // as text
                          {Desc, Power, {2, 1, 3}},
                          {Asc, Sale, {1, 2, 3}},
                          {Asc, Rarity, {2}, UserFriendSack::REFINEMENT_BIT_SPECIAL_TYPE_SUP},
                          {Asc, Rarity, {1}, UserFriendSack::REFINEMENT_BIT_AFFILIATION_KMF},
                      });
    EXPECT_EQ(sort({Asc, Name, {}}).GetItemInfo(0).status, Accept);
}

TEST_F(SortingTest, TheSlotsLastUntilTheStoreIsCleared)
{
    using GameManager::ESceneUseSort;
    // The accessors return references to the slots, so assigning through them is how a scene's
    // choice is stored.
    GameManager::SortType(ESceneUseSort::ItemList) = Sale;
    GameManager::RefinementBitList(ESceneUseSort::ItemList)[1] = 4;
    EXPECT_EQ(GameManager::SortType(ESceneUseSort::ItemList), Sale);

    GameManager::ClearDataStore();

    // Clearing brings back the defaults, Name and no bits, and not the values set above.
    EXPECT_EQ(GameManager::SortType(ESceneUseSort::ItemList), Name);
    EXPECT_THAT(GameManager::RefinementBitList(ESceneUseSort::ItemList), testing::Each(0));
}

} // namespace
} // namespace VQX::Testing
