/*
 * Checks that goods the player gains, spends or sells reach the files on disk and not just the
 * collections in memory. Calls to a test server, direct changes of an item count and the HeldGoods
 * functions each lead to a write of the player file and the working copy. A test then either reads
 * the files or empties the collections and fills them again from the player file. A disk that
 * refuses writes shows what the listener is told and that neither file changes.
 */
#include "game/data/player/HeldGoods.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/network/calls/StoreCalls.h"
#include "tests/support/FullDisk.h"
#include "tests/support/game/HubTest.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::GameManager {
namespace {

using Operation = std::shared_ptr<ContactWebApiOperation>;

// The id is a pointer to a member, used as the projection of the search, so one helper serves
// records whose id fields have different names.
template <class Row>
bool HasId(const std::vector<Row>& rows, int Row::* id, int wanted)
{
    return std::ranges::find(rows, wanted, id) != rows.end();
}

// Each test starts from the sample player, logged in to a server of its own, with that player's
// file kept in sample for comparison and for putting it back.
class HeldGoodsTest : public Testing::HubTest {
protected:
    void SetUp() override
    {
        // The server runs before the rest of the set-up, since the login further down needs it to
        // answer.
        StartServer();
        HubTest::SetUp();
        Testing::LoadSamplePlayer();
        Testing::ServerTest::LogInAsTheFixedPlayer();
        // Read last, so that it holds the player file as the login left it.
        sample = PlayerFiles::LoadUserData().value();
    }

    void Await(const Operation& call)
    {
        // The lambda holds its own copy of the shared pointer, so the operation lives for as long
        // as the wait asks about it.
        WaitUntil("the call to end", [call] { return call->IsDone(); });
    }

    // As the next login fills the collections: from the player file alone.
    static void Restart()
    {
        // Emptying comes first: without it a record that was only in memory would still be found,
        // and a missing write would go unseen.
        GetUserData().Init();
        UserDataSet(PlayerFiles::LoadUserData().value());
    }

    PrefsData::DATA_USER sample;
    // Static because the listener is a plain function without an object. It keeps its value from
    // one test to the next, so a test that reads it resets it first.
    static inline SaveFailure told = SaveFailure::None;
    static void Tell(SaveFailure failure) { told = failure; }
};

// Each fetch of a collection, with a reply of one record that the sample player does not hold.
TEST_F(HeldGoodsTest, WhatAFetchBringsIsHeldAfterARestart)
{
    const auto& sword = sample.weapon_list->weapon_list.front();
    const auto& amulet = sample.user_amulet_list->user_amulet_list.front();
    const auto& formation = sample.formation_list.front();
    const auto& support = sample.support_chara_list->support_chara_list.front();
    const auto& card = sample.card_list.front();
    // The fetch and the check are stored as functions, so they run inside the loop, once the reply
    // is in place and again after the restart.
    struct Case {
        const char* kind;
        std::string endpoint;
        std::string reply;
        std::function<Operation()> fetch;
        std::function<bool()> isHeld;
    };
    // The new ids, such as 1999 and 2999, are not in the sample, while the master ids of the
    // cards, equipment and formation are borrowed from its records. The doubled braces in the
    // formatted replies come out as single ones.
    const Case cases[] = {
        {"items", "api/v1/my/item", R"({"item_list": [{"user_item_id": 8001, "item_master_id": "OITEM_LB_0000",
            "num": 255}]})",
         [] { return UpdateItemSack(); },
         [] { return GetUserData().GetItemHaveNum_ByMasterID("OITEM_LB_0000") == 255; }},
        {"unit cards", "api/v1/my/card",
         fmt::format(R"({{"card_list": [{{"user_card_id": 1999, "user_id": 1, "card_master_id": "{}"}}]}})",
                     card.card_master_id),
         [] { return UpdateUnitCardSack_Contact(); },
         [] { return GetUserData().GetUserData_UnitCard_ByID(1999) != nullptr; }},
        {"support cards", "api/v1/my/support_chara",
         fmt::format(R"({{"support_chara_list": [{{"user_support_chara_id": 2999, "user_id": 1,
            "support_chara_master_id": "{}"}}]}})",
                     support.support_chara_master_id),
         [] { return UpdateSupportCardSack_Contact(); },
         [] { return GetUserData().GetUserData_SupportCard_ByID(2999) != nullptr; }},
        {"swords", "api/v1/my/weapon",
         fmt::format(R"({{"weapon_list": [{{"user_weapon_id": 3999, "user_id": 1, "weapon_master_id": "{}"}}],
            "limit": 100, "level": 1}})",
                     sword.weapon_master_id),
         [] { return UpdateWeaponSack(); }, [] { return GetUserData().GetUserData_Weapon_ByID(3999) != nullptr; }},
        {"amulets", "api/v1/my/amulet",
         fmt::format(R"({{"user_amulet_list": [{{"user_amulet_id": 4999, "user_id": 1, "amulet_master_id": "{}"}}],
            "limit": 100, "level": 1}})",
                     amulet.amulet_master_id),
         [] { return UpdateAmuletSack(); }, [] { return GetUserData().GetUserData_Amulet_ByID(4999) != nullptr; }},
        {"formations", "api/v1/my/formation",
         fmt::format(R"({{"user_formation_list": [{{"user_formation_id": 5999, "user_id": 1,
            "formation_master_id": "{}"}}]}})",
                     formation.formation_master_id),
         [] { return UpdateFormationSack(DelegateContactEnd{}); },
         [] { return GetUserData().GetUserData_Formation_ByID(5999) != nullptr; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        // The reply has to be set before the fetch is started, as the call may reach the server at
        // once.
        Server().SetReply(test.endpoint, test.reply);
        Await(test.fetch());
        EXPECT_TRUE(test.isHeld()) << "as the reply gave it";
        Restart();
        EXPECT_TRUE(test.isHeld()) << "after a restart";
        // Puts the sample back, so that the next collection is tested without the record this one
        // added.
        Testing::ReloadPlayer(sample);
    }
}

// The rewards of a battle, and what a step spends, are added to the items without a fetch; a reply's list of them is
// written once, as it has been taken whole.
TEST_F(HeldGoodsTest, ItemsGivenOrSpentWithoutAFetchAreHeldAfterARestart)
{
    const int before = GetUserData().GetItemHaveNum_ByMasterID("OITEM_LB_0000");
    const auto playerFile = Files::Read(GameDefine::USER_DATA_PATH());
    {
        // While this object lives, changes are made in memory only; the file is compared inside
        // the block for that reason. The write is due when the block ends.
        const HeldGoods::OneWrite keptOnce;
        GetUserData().AddNum_Item_ByMasterID("OITEM_LB_0000", 5);
        GetUserData().AddNum_Item_ByMasterID("OITEM_NEW_0001", 4);
        EXPECT_EQ(Files::Read(GameDefine::USER_DATA_PATH()), playerFile) << "held back";
    }
    // Outside the block this change is written on its own. Together with the 5 from before, the
    // count ends at before + 3.
    GetUserData().AddNum_Item_ByMasterID("OITEM_LB_0000", -2);
    Restart();
    EXPECT_EQ(GetUserData().GetItemHaveNum_ByMasterID("OITEM_LB_0000"), before + 3);
    EXPECT_EQ(GetUserData().GetItemHaveNum_ByMasterID("OITEM_NEW_0001"), 4);
}

// A sale takes the sold records out of both files; the working copy's favourite stays on its card when a step changes
// that card.
TEST_F(HeldGoodsTest, ASaleAndAStepChangeBothFilesAndKeepTheFavourite)
{
    // The ids are copied from the sample, which stays as it was, so they can still be looked for
    // after the sale.
    const int sword = sample.weapon_list->weapon_list.front().user_weapon_id;
    const int amulet = sample.user_amulet_list->user_amulet_list.front().user_amulet_id;
    const int support = sample.support_chara_list->support_chara_list.front().user_support_chara_id;
    HeldGoods::KeepSale({.supportCardIds = {support}, .swordIds = {sword}, .amuletIds = {amulet}});

    PrefsData::DATA_USER marked = PlayerFiles::LoadTempUserData().value();
    // Marked in the working copy alone. The grown card below is made from the sample and does not
    // carry this mark, so replacing the whole record would lose it.
    marked.card_list.front().is_favorite = 1;
    ASSERT_EQ(PlayerFiles::ReplaceWorkingCopy(marked), SaveFailure::None);
    ResponseUserCardData_Shallow grown = sample.card_list.front();
    grown.board_level += 5;
    HeldGoods::KeepUnitCard(grown);

    // The sale and the step must show in both files; the mark is then looked for in the working
    // copy only.
    for (const auto& file : {PlayerFiles::LoadUserData().value(), PlayerFiles::LoadTempUserData().value()}) {
        EXPECT_FALSE(HasId(file.weapon_list->weapon_list, &ResponseUserWeaponData_Shallow::user_weapon_id, sword));
        EXPECT_FALSE(
            HasId(file.user_amulet_list->user_amulet_list, &ResponseUserAmuletData_Shallow::user_amulet_id, amulet));
        EXPECT_FALSE(HasId(file.support_chara_list->support_chara_list,
                           &ResponseUserSupportCard_Shallow::user_support_chara_id, support));
        EXPECT_EQ(file.card_list.front().board_level, grown.board_level);
    }
    EXPECT_EQ(PlayerFiles::LoadTempUserData()->card_list.front().is_favorite, 1);
    Restart();
    EXPECT_FALSE(GetUserData().GetUserData_Weapon_ByID(sword));
}

// A write that fails is told, and leaves both files as they were.
TEST_F(HeldGoodsTest, AFailedWriteIsToldAndLeavesBothFiles)
{
    told = SaveFailure::None;
    const HeldGoods::ListenerInPlace telling(Tell);
    // Both files are read before the disk fills up, to be compared byte for byte after the failed
    // change.
    const auto playerFile = Files::Read(GameDefine::USER_DATA_PATH());
    const auto workingCopy = Files::Read(GameDefine::TEMP_USER_DATA_PATH());
    {
        // Bound to the block, so the disk accepts writes again before the files are compared.
        const Engine::Testing::FullDisk full;
        GetUserData().AddNum_Item_ByMasterID("OITEM_LB_0000", 5);
    }
    EXPECT_EQ(told, SaveFailure::NotWritten);
    EXPECT_EQ(Files::Read(GameDefine::USER_DATA_PATH()), playerFile);
    EXPECT_EQ(Files::Read(GameDefine::TEMP_USER_DATA_PATH()), workingCopy);
}

// A listener put in place for a while, as a test puts none, gives back the one it found: the game's goes on telling.
TEST_F(HeldGoodsTest, AListenerPutInPlaceForAWhileGivesBackTheOneItFound)
{
    told = SaveFailure::None;
    const HeldGoods::ListenerInPlace telling(Tell);
    {
        // Declared before the full disk, so it is still in place during the failed write and is
        // removed after it.
        const HeldGoods::ListenerInPlace none(nullptr);
        const Engine::Testing::FullDisk full;
        GetUserData().AddNum_Item_ByMasterID("OITEM_LB_0000", 5);
    }
    EXPECT_EQ(told, SaveFailure::None) << "told while none was in place";
    {
        // The same failure again, now with the first listener back: only this one may change told.
        const Engine::Testing::FullDisk full;
        GetUserData().AddNum_Item_ByMasterID("OITEM_LB_0000", 5);
    }
    EXPECT_EQ(told, SaveFailure::NotWritten);
}

} // namespace
} // namespace VQX::GameManager
