/*
 * Checks the rules that keep a party valid, and that parties survive a login. Changes go through
 * the party's _Safe calls, which move or refuse cards, while tests that need an invalid party
 * write to its slots directly and then run the correction. Most results are read from the request
 * a party would send, where a 0 means an empty slot. The later tests write the presets to the
 * party file, load the player anew and restore them, which must drop cards that are no longer
 * owned.
 */
#include "game/data/master/rows/BoostRows.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/BoostEffectParamSack.h"
#include "game/data/player/party/DebugPartyInitDesc.h"
#include "game/data/player/party/PartyFile.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

// The sample's units. The first two are one character.
constexpr int Akari = 1001;
constexpr int OtherAkari = 1002;
constexpr int Shizuru = 1003;
constexpr int Kogane = 1005;
// Akari can hold this sword; the one below it is refused when armed on her and is accepted for
// Kogane.
constexpr int AnyonesSword = 3001;
constexpr int KoganesSword = 3007;

// Works on the preset the player has selected, and not on a copy, so changes made here are seen in
// the player's own party sack.
class PartyTest : public PlayerTest {
protected:
    PartyTest()
    {
        // The party and the counter are initialised before the constructor body runs, so the
        // subscription can use both.
        party->EventChangeParty.Subscribe([this](const UserPartyData&) { ++changes; });
    }

    // The last argument says whether the change is announced. Placing and appending stay silent
    // and arming does not, which matters wherever changes is checked.
    void Place(int index, int id) { party->SetMainUnit_Safe(index, player.GetUserData_UnitCard_ByID(id), false); }
    void Append(int index, int id) { party->SetEquipUnit_Safe(index, player.GetUserData_UnitCard_ByID(id), false); }
    void Arm(int index, int id) { party->SetEquipWeapon_Safe(index, player.GetUserData_Weapon_ByID(id), true); }
    // Built anew on each call, so every check sees the party as it is at that moment.
    RequestUpdateUserPartyData Saved() const { return RequestUpdateUserPartyData(*party); }

    std::shared_ptr<UserPartyData> party = player.PartySack().GetSelectedData();
    int changes = 0;
};

TEST_F(PartyTest, AUnitOrHerCharacterIsTakenFromWhereSheWas)
{
    // The first unit placed becomes the leader, and placing Shizuru afterwards does not change
    // that.
    Place(2, Akari);
    Arm(2, AnyonesSword);
    Place(1, Shizuru);
    EXPECT_THAT(Saved().is_leaders, ElementsAre(0, 0, 1, 0));

    // Moving Akari empties slot 2 altogether: her sword does not follow her. The lead does not
    // either, but passes to Shizuru in slot 1.
    Place(3, Akari);
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(0, Shizuru, 0, Akari));
    EXPECT_THAT(Saved().user_weapon_ids, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Saved().is_leaders, ElementsAre(0, 1, 0, 0));

    // A different card of the same character also counts as her, so slot 3 is emptied though its
    // id is not the one placed.
    Place(0, OtherAkari);
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(OtherAkari, Shizuru, 0, 0));
}

TEST_F(PartyTest, NoUnitIsBothMainAndAuxiliary)
{
    Place(0, Akari);
    Append(0, Kogane);
    // Kogane is already the auxiliary of this slot; becoming its main unit takes her out of the
    // auxiliary place.
    Place(0, Kogane);
    EXPECT_THAT(Saved().append01_user_card_ids, ElementsAre(0, 0, 0, 0));

    // The other direction: the main unit is made the auxiliary of her own slot, which leaves the
    // main place empty.
    party->SetEquipUnit_Safe(0, party->GetUnitData(0)->readUserUnitCardData, false);
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Saved().append01_user_card_ids, ElementsAre(Kogane, 0, 0, 0));
}

TEST_F(PartyTest, ASwordMovesBetweenSlotsAndStaysOnlyWithOneWhoCanWieldIt)
{
    Place(0, Akari);
    Place(1, Kogane);
    // Refused, as Akari cannot wield it, but the call still announces a change, hence the count of
    // 1.
    Arm(0, KoganesSword);
    EXPECT_THAT(Saved().user_weapon_ids, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(changes, 1);

    Arm(1, KoganesSword);
    // The sword is taken from slot 1 and does land with Akari this time. It is the correction that
    // compares sword and wielder and removes it.
    Arm(0, KoganesSword);
    EXPECT_THAT(Saved().user_weapon_ids, ElementsAre(KoganesSword, 0, 0, 0));
    party->CheckAndAdjustCorrectData(false);
    EXPECT_THAT(Saved().user_weapon_ids, ElementsAre(0, 0, 0, 0));
}

TEST_F(PartyTest, TheCorrectionClearsTheLowerOfTwoSlotsThatClashAndSparesAMissingCard)
{
    // An empty party has nothing to correct, so nothing is announced even though announcing is
    // asked for.
    party->CheckAndAdjustCorrectData(true);
    EXPECT_EQ(changes, 0);

    // 4242 and 4243 are ids the player does not own, and Akari stands in slots 1 and 3.
    const std::array ids = {4242, Akari, 4243, Akari};
    // Written straight to the slots, since the _Safe calls would take Akari out of slot 1 when she
    // is placed in slot 3.
    for (int index = 0; index < 4; ++index)
        party->GetUnitData(index)->SetMainUnit(ids[index]);
    party->GetUnitData(0)->SetEquipWeapon(KoganesSword);
    party->CheckAndAdjustCorrectData(true);

    // Of the two Akaris the one in slot 3 stays. The unknown ids stay as well, along with the
    // sword in slot 0, whose wielder cannot be looked up, and that slot gets the lead.
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(4242, 0, 4243, Akari));
    EXPECT_THAT(Saved().user_weapon_ids, ElementsAre(KoganesSword, 0, 0, 0));
    EXPECT_THAT(Saved().is_leaders, ElementsAre(1, 0, 0, 0));
    // Clearing a slot and choosing a leader were announced together, once.
    EXPECT_EQ(changes, 1);
}

TEST_F(PartyTest, SupportCardsAreRefusedInsteadOfMoved)
{
    const auto support = [this](int id) { return player.GetUserData_SupportCard_ByID(id); };
    // A card waiting for an expedition is refused, which is why 2002 is in the list below.
    support(2002)->SetCondition(GameDefine::ESupportCondition::Expedition_Wait);
    // Without an index the card goes to a free slot; the party was empty, so this is slot 0. A
    // second attempt with 2001 fails, as it is already in the party.
    EXPECT_TRUE(party->SetSupport_Safe(support(2001), false));
    for (const int refused : {2001, 2002, 2012})
        EXPECT_FALSE(party->SetSupport_Safe(support(refused), false)) << refused;
    // A null card clears the slot and counts as success. The total of 0 also shows that no refused
    // card slipped in.
    EXPECT_TRUE(party->SetSupport_Safe(0, nullptr, false));
    EXPECT_EQ(party->SupportDataSetNum(), 0);
}

TEST_F(PartyTest, AWorkingCopyIsIndependentAndReportsItsChanges)
{
    Place(0, Akari);
    UserPartySack working;
    working.Copy(player.PartySack());
    std::vector<int> changed;
    working.EventPartyParamChange.Subscribe([&](int presetID, const UserPartyData&) { changed.push_back(presetID); });
    EXPECT_TRUE(working.Compare(player.PartySack(), false));

    // Selecting another preset leaves the contents equal. Compare sees the difference unless its
    // second argument tells it to disregard the selection.
    working.ChangeSelectedData(5);
    EXPECT_FALSE(working.Compare(player.PartySack(), false));
    EXPECT_TRUE(working.Compare(player.PartySack(), true));

    working.GetPartyData_ByIndex(0)->ExchangeUnitData(0, 2);
    // Preset ids are one above their index. The selection reported the preset that was left (1)
    // and the one entered (6), and the exchange then reported 1.
    EXPECT_THAT(changed, ElementsAre(1, 6, 1));
    // The lead travels with the unit to slot 2, while the player's own party below still has Akari
    // in slot 0.
    EXPECT_TRUE(working.GetPartyData_ByIndex(0)->GetUnitData(2)->IsLeader());
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(Akari, 0, 0, 0));
}

TEST_F(PartyTest, ADeepReplyLeavesThePlayersOwnCardsAlone)
{
    Place(0, Akari);
    // This reply carries whole records in place of ids. It names no weapon, so the model of the
    // unit's sword is the default one of her character.
    party->SetData_Deep(FromJson<ResponseUserPartyData_Deep>(R"({"user_name": "客人", "place01": 1,
        "user_card_id01": {"user_card_id": 5, "card_master_id": {"card_master_id": "C", "character_master_id":
            {"character_master_id": {"character_master_id": "OVRA_0020", "default_weapon_model_master_id": "M"}}}},
        "user_support_chara_id08": {"user_support_chara_id": 6}})"));

    EXPECT_THAT(Saved().places, ElementsAre(1, 0, 0, 0));
    // The reply numbers its slots from 1, so support 08 is at index 7.
    EXPECT_EQ(party->SupportUserIDLists().at(7), 6);
    EXPECT_EQ(party->GetUnitData_ByMainUnitCharacterMasterID("OVRA_0020")->WeaponModelMasterID(), "M");
    // Akari was in the slot that the reply overwrote; her card must still be the player's own and
    // unchanged.
    EXPECT_EQ(player.GetUserData_UnitCard_ByID(Akari)->MasterCardID(), "CARD_0001_01");
}

TEST_F(PartyTest, ADebugDescriptionFillsAPartyOfItsOwnRecords)
{
    // Something to be replaced: the card of the description must take this slot without touching
    // Akari's record.
    Place(0, Akari);
    party->SetData_Debug(FromJson<DebugPartyInitDesc>(R"({"leader_no": 2,
        "card_master_id01": "CARD_0002_01", "weapon_master_id01": "SWD_0002", "amulet_master_id01": "AMU_0001",
        "acc3_master_id01": ["ACS_0001_01"], "place01": 1,
        "card_master_id02": "CARD_0003_02",
        "weapon_master_id03": "SWD_0001", "amulet_master_id03": "AMU_0001", "place03": 1,
        "card_master_id04": "CARD_0001_03", "amulet_master_id04": "AMU_0004",
        "friend_card_master_id": "CARD_0006_03",
        "support_master_id01": "SUP_0001_01", "support_master_id08": "SUP_0002_02",
        "formation_master_id": "FRM_0002"})"));

    // Each record takes its slot number as its id; slot 3 has no unit, so nothing of hers is kept.
    const RequestUpdateUserPartyData saved = Saved();
    // leader_no counts from 1, so 2 makes the unit at index 1 the leader.
    EXPECT_THAT(saved.is_leaders, ElementsAre(0, 1, 0, 0));
    // The line belongs to the slot, so slot 3 keeps it without a unit.
    EXPECT_THAT(saved.places, ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(saved.user_card_ids, ElementsAre(1, 2, 0, 4));
    EXPECT_THAT(saved.user_weapon_ids, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(saved.user_amulet_ids, ElementsAre(1, 0, 0, 4));
    EXPECT_THAT(saved.append01_user_card_ids, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(party->SupportUserIDLists(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 8));
    EXPECT_TRUE(party->IsSelected());
    EXPECT_TRUE(party->IsEmpty()); // its preset id is 0
    EXPECT_EQ(party->UserID(), 1);
    // Filling the party this way announces nothing.
    EXPECT_EQ(changes, 0);

    // The records are read from the master ids, owned by the party's owner, and are not the player's.
    const auto slot = [this](int index) { return party->GetUnitData(index); };
    EXPECT_EQ(slot(0)->CharacterMasterID(), "OVRA_0002");
    EXPECT_EQ(slot(0)->WeaponMasterID(), "SWD_0002");
    EXPECT_EQ(slot(0)->readUserAmuletData->readMasterAmulet->AmuletMasterID(), "AMU_0001");
    EXPECT_TRUE(slot(1)->readUserUnitCardData->isHaveCard());
    EXPECT_EQ(slot(3)->readUserAmuletData->AmuletMasterID(), "AMU_0004");
    EXPECT_EQ(party->GetSupportData(7)->readUserSupportCardData->MasterCardID(), "SUP_0002_02");
    EXPECT_EQ(party->UserFormationID(), 1);
    EXPECT_EQ(party->readUserFormationData->FormationMasterID(), "FRM_0002");
    EXPECT_GT(party->CalcCombatPower(), 0);
    EXPECT_EQ(player.GetUserData_UnitCard_ByID(Akari)->MasterCardID(), "CARD_0001_01");

    // An empty description leaves nothing of the last one, the formation included.
    party->SetData_Debug({});
    // Both counts are never negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(party->UnitDataNum() + party->SupportDataSetNum(), 0);
    EXPECT_TRUE(party->IsFormationEmpty());
    EXPECT_FALSE(party->readUserFormationData);
}

TEST_F(PartyTest, EventBoostsAreCollectedFilteredAndTotalled)
{
    Place(0, Akari);
    Place(1, Kogane);
    Arm(1, KoganesSword);
    const auto guest = UserProfileData::Create(FromJson<ResponseUserProfileData>(
        R"({"user_id": 2, "card_data": {"user_card_id": 9, "user_id": 2, "card_master_id": "CARD_0003_02"}})"));
    // Four amounts are given; the other seven entries of the array are zero.
    const std::array<int, 11> amounts = {10, 11, 12, 13};
    const auto effects = MASTERDATA_EVENT_BOOST_EFFECT::CreateList<ResponseMasterDataEventBoostEffect>({
        {"E", "unit_card", "CARD_0003_02", "BST_QST_0000", "quest", 1, amounts},
        {"E", "unit_card", "CARD_0001_01", "BST_QST_0000", "raid", 0, amounts},
        {"E", "weapon", "SWD_0008", "BST_BTL_0000", "self", 1, amounts},
    });
    BoostEffectParamSack boosts;
    boosts.AddData(party, guest, effects);
    // Finds the matching effects first and then totals them, so each expected list has one number
    // for each total, in the order they were made.
    const auto totalsOf = [&](const BoostEffectParamSack::Criteria& criteria) {
        std::vector<int> values;
        for (const auto& total : boosts.CreateBoostEffectParamTotals(boosts.FindEffectParams(criteria)))
            values.push_back(total.TotalValue());
        return values;
    };

    using GameDefine::CampaignTypeGroup;
    EXPECT_THAT(totalsOf({.campaignGroup = CampaignTypeGroup::BST_QST}), ElementsAre(10, 13 + 10));
    EXPECT_THAT(totalsOf({.playerUserID = 2}), ElementsAre(10));
    // The sword's boost is meant for "self": it is found with its wielder Kogane as the target,
    // and with Akari as the target there is nothing.
    EXPECT_THAT(totalsOf({.ownerUserID = KoganesSword, .targetPlayerUserID = 1, .targetUnitUserID = Kogane}),
                ElementsAre(10));
    EXPECT_THAT(totalsOf({.ownerUserID = KoganesSword, .targetPlayerUserID = 1, .targetUnitUserID = Akari}), IsEmpty());
}

// The parties the party screen saved come back at the next login, in the preset left selected, without a card the
// player sold since; a file kept for another player is left alone.
TEST_F(PartyTest, KeptPartiesComeBackAtTheNextLoginWithoutWhatIsNoLongerOwned)
{
    // Not 0, which is the selected preset after a fresh login, so the restored selection can be
    // told apart from the default.
    constexpr int Kept = 3;
    const auto preset = player.PartySack().GetPartyData_ByIndex(Kept);
    preset->SetMainUnit_Safe(0, player.GetUserData_UnitCard_ByID(Akari), false);
    preset->SetEquipWeapon_Safe(0, player.GetUserData_Weapon_ByID(AnyonesSword), false);
    preset->SetMainUnit_Safe(1, player.GetUserData_UnitCard_ByID(Shizuru), false);
    preset->SetUnitLine_Safe(1, GameDefine::ELine::Back);
    player.PartySack().ChangeSelectedData(Kept);
    // An assertion that ends the test, since nothing below would mean anything without the file.
    ASSERT_EQ(PartyFile::Keep(player.PartySack(), player.PlayerFileUserID()), SaveFailure::None);

    // Sold between two logins: the kept party still names Shizuru, but the player file no longer
    // has her.
    std::erase_if(file.card_list, [](const auto& card) { return card.user_card_id == Shizuru; });
    ReloadPlayer(file);
    EXPECT_EQ(player.PartySack().GetSelectedData()->UnitDataNum(), 0) << "a login alone fills no preset";
    PartyFile::Restore(player);
    EXPECT_EQ(player.PartySack().GetSelectedIndex(), Kept);
    const RequestUpdateUserPartyData back(*player.PartySack().GetPartyData_ByIndex(Kept));
    // Only the sold unit's slot is emptied. Akari keeps her slot, her sword and the lead.
    EXPECT_THAT(back.user_card_ids, ElementsAre(Akari, 0, 0, 0));
    EXPECT_THAT(back.user_weapon_ids, ElementsAre(AnyonesSword, 0, 0, 0));
    EXPECT_THAT(back.is_leaders, ElementsAre(1, 0, 0, 0));
    EXPECT_NE(player.PartySack().GetSelectedData()->GetUnitData(0)->readUserUnitCardData, nullptr)
        << "its records read";

    // Written under the id of a different player. Restore compares it with the player's own and
    // changes neither the selection nor the presets.
    ASSERT_EQ(PartyFile::Keep(player.PartySack(), player.PlayerFileUserID() + 1), SaveFailure::None);
    ReloadPlayer(file);
    PartyFile::Restore(player);
    EXPECT_EQ(player.PartySack().GetSelectedIndex(), 0);
    EXPECT_EQ(player.PartySack().GetPartyData_ByIndex(Kept)->UnitDataNum(), 0);
}

// The defence deck that the server accepted comes back with the presets: no reply gives it back at a login.
TEST_F(PartyTest, TheKeptDefenceDeckComesBackAtTheNextLogin)
{
    const auto deck = player.PartySack().GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX);
    deck->SetMainUnit_Safe(0, player.GetUserData_UnitCard_ByID(Akari), false);
    deck->SetEquipWeapon_Safe(0, player.GetUserData_Weapon_ByID(AnyonesSword), false);
    ASSERT_EQ(PartyFile::Keep(player.PartySack(), player.PlayerFileUserID()), SaveFailure::None);

    ReloadPlayer(file);
    // With these arguments the call returns the defence deck and not the selected preset.
    const auto empty = player.PartySack().GetSelectedData(false, true);
    EXPECT_EQ(empty->UnitDataNum(), 0) << "a login alone fills no deck";
    PartyFile::Restore(player);
    const auto back = player.PartySack().GetSelectedData(false, true);
    EXPECT_THAT(RequestUpdateUserPartyData(*back).user_card_ids, ElementsAre(Akari, 0, 0, 0));
    EXPECT_THAT(RequestUpdateUserPartyData(*back).user_weapon_ids, ElementsAre(AnyonesSword, 0, 0, 0));
    EXPECT_NE(back->GetUnitData(0)->readUserUnitCardData, nullptr) << "its records read for the league's top";
    // A power above zero needs a leader and records that can be read, so this checks both at once.
    EXPECT_GT(back->CalcCombatPower(), 0);
}

// A kept deck whose leader was sold since comes back corrected as the presets do: the next unit leads, and the sword
// of the emptied slot leaves it.
TEST_F(PartyTest, AKeptDefenceDeckWithoutItsLeaderComesBackWithTheNextUnitLeading)
{
    const auto deck = player.PartySack().GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX);
    deck->SetMainUnit_Safe(0, player.GetUserData_UnitCard_ByID(Akari), false);
    deck->SetEquipWeapon_Safe(0, player.GetUserData_Weapon_ByID(AnyonesSword), false);
    deck->SetMainUnit_Safe(1, player.GetUserData_UnitCard_ByID(Shizuru), false);
    ASSERT_EQ(PartyFile::Keep(player.PartySack(), player.PlayerFileUserID()), SaveFailure::None);

    // The sword is still owned, so it is the empty slot that makes it go, and not the sale.
    std::erase_if(file.card_list, [](const auto& card) { return card.user_card_id == Akari; });
    ReloadPlayer(file);
    PartyFile::Restore(player);
    const RequestUpdateUserPartyData back(
        *player.PartySack().GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX));
    EXPECT_THAT(back.user_card_ids, ElementsAre(0, Shizuru, 0, 0));
    EXPECT_THAT(back.user_weapon_ids, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(back.is_leaders, ElementsAre(0, 1, 0, 0));
}

// A card sold or spent while a preset holds it leaves the preset before the party menu copies it again.
TEST_F(PartyTest, ACardNoLongerHeldLeavesTheStoredPresets)
{
    // A support card, as these are held in a list of their own beside the four unit slots.
    constexpr int SoldSupport = 2001;
    party->SetMainUnit_Safe(0, player.GetUserData_UnitCard_ByID(Akari), false);
    ASSERT_TRUE(party->SetSupport_Safe(0, player.GetUserData_SupportCard_ByID(SoldSupport), false));
    // This empties the card from the player's collection only; the preset goes on naming its id
    // until the next call compares the two, so the order matters.
    player.SupCardSack().RemoveDataByID(SoldSupport);
    player.PartySack().LeaveOutWhatIsNotOwned(player);
    EXPECT_EQ(Saved().user_support_chara_ids[0], 0);
    // Akari is still owned and must not be touched by the clean-up.
    EXPECT_THAT(Saved().user_card_ids, ElementsAre(Akari, 0, 0, 0));
}

} // namespace
} // namespace VQX::Testing
