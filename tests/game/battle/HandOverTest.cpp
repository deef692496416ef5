/*
 * Checks the record that carries a battle's parties, stage and results between the screens that
 * prepare it, the battle, and the report sent afterwards. Served replies are fed through the
 * set-up calls, and the tests read back slots, positions, parameters and tallies. Smaller tests
 * cover the seed, the action log, seasonal voices and effect conditions. The last ones replace the
 * record's asset loader with one that writes down its calls, which shows the order of loading and
 * clean-up.
 */
#include "engine/scene/GameObject.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BattleSeed.h"
#include "game/battle/handover/HandOverAssets.h"
#include "game/battle/presentation/BattleSoundParam.h"
#include "game/battle/presentation/loading/LoadedHandOverAssets.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/run/HubValues.h"
#include "game/core/util/Random_MT.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "tests/game/data/records/RecordsTest.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

using namespace HttpDefine;
using Member = BtlPartyCharaDesc;
using testing::ElementsAre;

// Keeps the party's own order, so a test sees both who was added last and which slot each member
// got.
std::vector<int> SlotsOf(const BtlPartyDesc& party)
{
    std::vector<int> slots;
    for (const auto& member : party.charas)
        slots.push_back(member->slot());
    return slots;
}

class HandOverTest : public Testing::RecordsTest {
protected:
    // Builds the common organization reply out of the tower's report, which holds the same user
    // and friend data under another name.
    static ResponseBattleOrganization TowerOrganization()
    {
        const auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        return organization;
    }

    // The mode and the quest come before the organization, whose call gives back the player's
    // party. The reference points into the shared record and is good only until the party is set
    // up again or reset.
    const BtlPartyDesc& SetUpTower()
    {
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        return *battle.SetupBattleOrganization(TowerOrganization());
    }

    // This is the game's one record, not a copy, so code that asks GameManager for it sees what a
    // test has set up.
    BattleData& battle = GameManager::GetBattleData();
};

TEST_F(HandOverTest, AStageSkipsAbsentWavesAndEmptyPlaces)
{
    SetUpTower();
    ASSERT_EQ(battle.WaveMax(), 2);
    EXPECT_EQ(battle.GetBGMID(1), "18_sys_mamono");

    const BtlPartyDesc& first = *battle.QuestDesc()->parties[0];
    EXPECT_THAT(SlotsOf(first), ElementsAre(0, 1));
    EXPECT_EQ(first.charas[1]->line(), GameDefine::ELine::Back);
    EXPECT_EQ(first.charas[1]->GetInitialParam(EBtlParamName::Life, false), 600);
    EXPECT_EQ(first.charas[1]->GetInitialParam(EBtlParamName::ResPoison, false), 20);

    const Member& boss = *battle.QuestDesc()->parties[1]->charas[0];
    EXPECT_TRUE(boss.IsBoss() && boss.IsEnterDemoUnit && boss.IsMob());
    EXPECT_EQ(boss.GetMotionID(Member::EMotionType::Chain), "en0001_chn");

    // No positions are found for index 2, yet the places come back filled; a caller has to look at
    // isFound to tell the two cases apart.
    EXPECT_FALSE(battle.GetWavePositions(2).isFound);
    EXPECT_EQ(battle.GetWavePositions(2).positions[0], Vector3(-2, 0, -1.5f));
    // The floor's enemies stand at -x; asked for the client side, the same pattern turns to +x.
    EXPECT_EQ(BattleData::CreatePositions(first.partyData_Enemy->exp_battle_pattern_master_data, true).centerPos.x,
              2.5f);
}

TEST_F(HandOverTest, AFriendTakesTheFirstFreeSlotOrElseTheBench)
{
    const BtlPartyDesc& party = SetUpTower();
    // The player's own members hold slots 0 and 2. The friend is added last and takes slot 1, the
    // first one free.
    EXPECT_THAT(SlotsOf(party), ElementsAre(0, 2, 1));
    EXPECT_EQ(party.charas[2]->is_friend, 1);
    // Exactly one of the player's first two members plays the entrance, whichever it is, and the
    // friend does not.
    EXPECT_NE(party.charas[0]->IsEnterDemoUnit, party.charas[1]->IsEnterDemoUnit);
    EXPECT_FALSE(party.charas[2]->IsEnterDemoUnit);
    EXPECT_EQ(party.supports.at(0)->SupportCharaMasterID(), "SUP_0002_02");
    EXPECT_EQ(party.charas[0]->GetCostumeModelID(Member::ECostumeType::Body), "CST_0002");
    // The season's number ends up in the cue's suffix: 3 gives EV03.
    GameManager::GetHubValues().TestSeasonEventNo = 3;
    EXPECT_EQ(party.charas[0]->GetSoundID(Member::ESoundType::Entry), "VO_BTL_OVRA_0002_00_ENT_EV03");

    ResponseBattleOrganization full = TowerOrganization();
    auto& units = full.battle_organization_data->user_battle_data->units;
    // Places 1 and 3 were empty. With both filled the player's members take slots 0 to 3, which
    // leaves slot 4 to the friend.
    units[1] = units[3] = units[2];
    EXPECT_THAT(SlotsOf(*battle.SetupBattleOrganization(full)), ElementsAre(0, 1, 2, 3, 4));
    // Setting up the same player's organization a second time replaces the party instead of adding
    // another.
    EXPECT_EQ(battle.PartyDescList().size(), 1);
}

TEST_F(HandOverTest, TheResultsAreTalliedByUnitAndReported)
{
    const Member& leader = *SetUpTower().charas[0];
    const Member& enemy = *battle.QuestDesc()->parties[0]->charas[0];
    EXPECT_EQ(battle.GetUnitResultIndex("1001"), 5); // after the five enemies of both waves
    // The count is one past the last index, so it gives no result, just as an unknown id does.
    EXPECT_FALSE(battle.GetUnitResult(battle.UnitResult_Count()));
    EXPECT_FALSE(battle.GetUnitResult("nobody"));

    battle.ResultInfo().SetUnitResult_MaxHp(leader, 900);
    // The same call with the same 900 changes only the player's unit; the enemy's result keeps the
    // 520 it was set up with.
    battle.ResultInfo().SetUnitResult_MaxHp(enemy, 900);
    EXPECT_EQ(battle.GetUnitResult("1001")->InitialHp, 900);
    EXPECT_EQ(battle.GetUnitResult(0)->InitialHp, 520);

    EXPECT_FALSE(battle.GetDropBoxNumTotal().IsAny());
    // Drops count towards the total only when the enemy that holds them is dead.
    battle.ResultInfo().AddUnitResult_Dead(enemy);
    EXPECT_THAT(battle.GetDropBoxNumTotal(), testing::FieldsAre(2, 1));
    // The hits add up to 800 while the largest stays 500, since the later 300 must not replace it.
    // The special move is noted twice but reported once.
    for (const int hit : {500, 300}) {
        battle.ResultInfo().AddUnitResult_Damage(enemy, hit);
        battle.ResultInfo().AddUnitResult_MaxDamage(enemy, hit);
        battle.ResultInfo().AddResultUseOhgiIDs("SKL_1");
    }

    ClientBattleResultData report;
    report.SetData(true);
    EXPECT_EQ(report.party_life_list.size(), 3);
    EXPECT_THAT(report.kill_enemy_uuid_list, ElementsAre("0000abcd-0001"));
    EXPECT_THAT(report.boss_damage_list.at(0), testing::FieldsAre("0000abcd-0001", 800, 0, 500, 0, false));
    EXPECT_THAT(report.use_ohgi_ids, ElementsAre("SKL_1"));
}

TEST_F(HandOverTest, ALeagueHasTwoPartiesEvenOfOneOwner)
{
    auto ranked = Served<ResponseNewPvEBattleReceive>("pvp/battle_start/_");
    // Both sides now belong to the same user. Parties told apart by owner alone would fall into
    // one here.
    ranked.pvp_battle->opponent_battle_data->user_battle_data->user_id = 1;
    battle.SetupBattleOrganizationNewPvE(ranked);
    ASSERT_EQ(battle.PartyDescList().size(), 2);
    EXPECT_EQ(battle.PartyDescList()[0]->charas[0]->GetInitialParam(EBtlParamName::Life, true), 900 + 100);
    EXPECT_EQ(battle.PartyDescList()[1]->charas[0]->GetInitialParam(EBtlParamName::Life, false), 1000 + 40);
    EXPECT_TRUE(battle.GetUnitResult("7001")->IsClientTeam());
    // The reserved number is the first draw of a generator seeded with 12345, so the same seed
    // gives the same value again. Count is no reservation and gives 0.
    EXPECT_EQ(battle.GetRndReserved(BattleData::ERndReserved::WaveAgiCnv_00), Random_MT(12345).GetInt(0, 100));
    EXPECT_EQ(battle.GetRndReserved(BattleData::ERndReserved::Count), 0);

    // The record is emptied so that the two parties counted below can come only from the second
    // reply.
    battle.Reset(false);
    auto first = Served<ResponsePvEBattleReceive>("pve/battle/_");
    first.match_pve_opponent_list->opponent_battle_data->user_battle_data->user_id = 1;
    battle.SetupBattleOrganizationPvE(first);
    EXPECT_EQ(battle.PartyDescList().size(), 2);
    EXPECT_EQ(battle.WaveMax(), 1);
    EXPECT_EQ(battle.BackGround(), "BTLBG_10_B");
    EXPECT_EQ(battle.pvpLimitTurn, 8);
    EXPECT_TRUE(battle.pveEffectEnemyOvraParam.IsEmpty());
}

TEST_F(HandOverTest, ARaidTakesOnlyBattleBoostsAndALargeGaugeDoesNotOverflow)
{
    // The raid's data is moved into the common organization reply; the optional part has to be
    // made present before it can be assigned.
    ResponseBattleOrganization organization;
    organization.battle_organization_data.MakePresent() =
        *Served<ResponseRaidQuestDetailBattle>("raid/report").raid_battle_data;
    battle.SetupBattleOrganizationRaid(organization, {.breakHPPercent = 0, .breakMax = 400000});
    // 400,000 comes out a hundredfold, as 40,000,000. One more factor of 100 on the way would make
    // 4,000,000,000, beyond the 2,147,483,647 that a 32-bit int holds.
    EXPECT_EQ(battle.raidParamData.breakHP, 40000000);
    ASSERT_EQ(battle.boostEffectList.size(), 1);
    EXPECT_TRUE(battle.boostEffectList[0].all);
    EXPECT_EQ(battle.boostEffectList[0].value, 30);
}

TEST(BattleSeedTest, TheTemporaryIdComesBeforeTheFirstEnemysUuid)
{
    struct Case {
        std::int64_t temporaryId;
        const char* uuid;
        int seed;
    };
    // The id counts by its low 32 bits: 4294967297 leaves 1, while 4294967296 leaves 0 and hands
    // over to the uuid. There the first part between dashes that reads as a 32-bit hex number is
    // the seed: abcd is 43981, zz is passed over for 12, which is 18, and ffffffff wraps to -1.
    // Nine digits are too many, so the next part counts, its spaces ignored. A 0x prefix or a plus
    // sign does not read, and with no part left the seed is 0.
    constexpr Case Cases[] = {
        {4294967297, "ab", 1},
        {4294967296, "0000abcd-1111", 43981},
        {0, "zz-12", 18},
        {0, "ffffffff", -1},
        {0, "1ffffffff- 2 ", 2},
        {0, "0x1-+1", 0},
        {0, "-", 0},
        {0, "", 0},
    };
    for (const Case& each : Cases) {
        ResponseMasterDataBattleStage_Deep stage;
        // Only this one place in this one wave is filled, which makes its uuid the first enemy's.
        stage.wave_battle_party_master_id[1].MakePresent().enemy_uuid[1] = each.uuid;
        EXPECT_EQ(BattleUtil::GenerateSeed(stage, each.temporaryId), each.seed) << each.uuid;
    }
}

TEST(BattleActionLogTest, ASkillAtTheWavesStartJoinsItsFirstTurn)
{
    ActionLog action;
    // A is targeted twice on purpose: both of its damages are to be gathered under its first
    // entry, and the second stays empty.
    action.SetBeforeTargets({{.character_card_id = "A"}, {.character_card_id = "B"}, {.character_card_id = "A"}});
    action.AddDamage("A", 10);
    action.AddDamage("B", 70);
    action.AddDamage("A", 20);

    BattleActionLog log;
    log.StartWave(DateTime(2021, 6, 1, 13, 5, 9));
    // This is logged before any turn has started, so it has to wait for turn 1, where it becomes
    // the first of two actions.
    log.AddActionLog({.skill_id = "SKL_START"}, 0);
    log.StartTurn(1);
    log.AddActionLog(action, 1);
    // A turn without actions is still sent, which is why the wave has two turns.
    log.StartTurn(2);
    log.Complete(DateTime(2021, 6, 2, 0, 10, 0), true);

    const RequestPvpBattleActionLog sent = log.ConvertRequestDataBattleActionLog();
    // The dates are written with a twelve-hour clock and no morning or afternoon mark: 13:05
    // becomes 01:05, and ten past midnight becomes 12:10.
    EXPECT_EQ(sent.battle_start_date, "2021-06-01 01:05:09");
    EXPECT_EQ(sent.battle_end_date, "2021-06-02 12:10:00");
    EXPECT_EQ(sent.max_damage, 70);
    ASSERT_EQ(sent.waves.at(0).turns.size(), 2);
    const auto& actions = sent.waves[0].turns[0].actions;
    ASSERT_EQ(actions.size(), 2);
    EXPECT_THAT(actions[1].damages.at(0).damages, ElementsAre(10, 20));
    EXPECT_THAT(actions[1].damages.at(2).damages, testing::IsEmpty());
}

TEST(BattleSoundParamTest, ASeasonEventComesEveryYearStrictlyBetweenItsDates)
{
    BattleSoundParam sounds;
    // The first event's start cannot be read as a date; it must neither match nor keep the search
    // from reaching the second.
    sounds.events = {{"EV00", "never", "2020-12-31 00:00:00"}, {"EV01", "2020-02-01 00:00:00", "2020-02-29 12:00:00"}};
    // The years are left out of the comparison, so a season of 2020 matches in 2021 even though
    // its last day, 29 February, is missing there. The start itself is outside, as the next check
    // shows.
    EXPECT_EQ(sounds.GetEventVoice("2021-02-28 23:00:00"), "EV01");
    EXPECT_EQ(sounds.GetEventVoice("2021-02-01 00:00:00"), "");
    EXPECT_EQ(sounds.GetEventVoice(""), "");
}

TEST(BattleSoundParamTest, ASeasonOverTheNewYearMatchesOnBothSidesOfIt)
{
    BattleSoundParam sounds;
    // Once the years are dropped the start, 20 December, lies after the end, 10 January, so a
    // plain between would never match.
    sounds.events = {{"WINTER", "2020-12-20 00:00:00", "2021-01-10 00:00:00"}};
    EXPECT_EQ(sounds.GetEventVoice("2021-12-24 12:00:00"), "WINTER");
    EXPECT_EQ(sounds.GetEventVoice("2022-01-05 12:00:00"), "WINTER");
    EXPECT_EQ(sounds.GetEventVoice("2022-06-01 12:00:00"), "");
}

TEST(EffectClassesTest, AStatsConditionIsMetByItsPassiveFormToo)
{
    // A passive effect meets the condition of its plain form, but a stronger kind of poison does
    // not count as poison.
    EXPECT_TRUE(BattleDefine::CheckExecCond(nullptr, EBtlNxExecCondition::AgiUp, EBtlEffectType::AgiUp_Psv));
    EXPECT_FALSE(BattleDefine::CheckExecCond(nullptr, EBtlNxExecCondition::Poison, EBtlEffectType::BadPoison));
    EXPECT_TRUE(BattleDefine::IsApplyMenChangeEffect(EBtlEffectType::DmgCut, EBtlParamName::Life));
    EXPECT_FALSE(BattleDefine::IsApplyMenChangeEffect(EBtlEffectType::LifeUp, EBtlParamName::Life));
}

// The show's assets of a record, which write down what the record tells them.
class ToldAssets final : public HandOverAssets {
public:
    // The list belongs to the fixture and is only referred to here, so it can still be read when
    // the record and these assets are gone.
    explicit ToldAssets(std::vector<std::string>& told) : told(told) {}

    void ForgetRegistrations() override { told.emplace_back("forget"); }
    void RegisterFrom(const BattleData& /*battle*/) override { told.emplace_back("register"); }
    Task LoadResident(bool isReload) override
    {
        told.emplace_back(isReload ? "reload resident" : "load resident");
        // An empty task leaves the set-up nothing to wait for.
        return {};
    }
    void CleanupResident() override { told.emplace_back("clean up resident"); }
    const Asset<BattleResidentResource>& Resident() const override { return none; }
    Asset<BattleSoundParam> ResidentSoundParam() const override { return nullptr; }
    Asset<OstrelAvatarParam> ResidentAvatarParam() const override { return nullptr; }
    std::string SeasonEventOn(const std::string& /*date*/) const override { return {}; }

private:
    std::vector<std::string>& told;
    // Resident() returns a reference, so the empty asset has to live as long as the object does.
    Asset<BattleResidentResource> none;
};

class HandOverAssetsTest : public Engine::Testing::EngineTest {
protected:
    HandOverAssetsTest()
    {
        InstallHandOverAssets([this] { return std::make_unique<ToldAssets>(told); });
    }
    // The factory put in by the constructor holds this fixture's address, so the game's own is put
    // back before the fixture goes.
    ~HandOverAssetsTest() override { InstallHandOverAssets(MakeLoadedHandOverAssets); }

    std::vector<std::string> told;
};

TEST_F(HandOverAssetsTest, ARetryKeepsTheRegistryAndTheSetUpLoadsTheResidentBeforeItRegisters)
{
    BattleData battle;
    // With true, as for a retry, the registrations are left alone; with false below they are
    // forgotten.
    battle.Reset(true);
    EXPECT_THAT(told, testing::IsEmpty());

    battle.Reset(false);
    // The set-up is a task that runs over frames and needs a component to run on. Its handle turns
    // false when it has finished, which the stepping below waits for.
    const TaskHandle setUp =
        GameObject::Create("Host")->AddComponent<BattleUnit>()->Start(battle.FinalizeBattleSetup());
    ASSERT_TRUE(StepUntil([&setUp] { return !setUp; }));
    battle.CleanupResidentResource();
    EXPECT_THAT(told, ElementsAre("forget", "load resident", "register", "clean up resident"));
}

TEST_F(HandOverAssetsTest, WithoutTheShowsAssetsARecordLoadsNothing)
{
    // With no factory the set-up must still run to its end, and the getters answer with nothing
    // instead of failing. The fixture's destructor puts the game's factory back here as well.
    InstallHandOverAssets(nullptr);
    BattleData battle;
    battle.Reset(false);
    const TaskHandle setUp =
        GameObject::Create("Host")->AddComponent<BattleUnit>()->Start(battle.FinalizeBattleSetup());
    ASSERT_TRUE(StepUntil([&setUp] { return !setUp; }));
    EXPECT_FALSE(battle.IsLoadedResidentResource());
    EXPECT_FALSE(battle.ResidentResource());
    EXPECT_FALSE(battle.GetAvatarBaseModel());
}

} // namespace
} // namespace VQX::Battle
