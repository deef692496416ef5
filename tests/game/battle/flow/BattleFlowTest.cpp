#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/JsonValue.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/GameObject.h"
#include "game/avatar/AvatarLipsynch.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/RunningBattle.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/presentation/sequence/steps/BattleSeqFlowSteps.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/save/Config.h"
#include "game/core/util/Random_MT.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleAI.h"
#include "game/data/master/rows/BattleRows.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/wire/battle/BattleStartRecords.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "tests/server/GameServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/RecordingPresenter.h"
#include "tests/support/game/SampleMasterData.h"
#include "tests/support/game/WithoutNotices.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace VQX::Battle {
namespace {

using namespace HttpDefine;

template <class Reply>
Reply Served(std::string_view endpoint)
{
    const std::string path = fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), endpoint);
    return Json::Parse<Reply>(Files::Read(path).value()).value();
}

using Testing::WithoutNotices;

constexpr std::string_view ForceTable = "MASTER_DATA_SKILL_EFFECT_FORCE";

// A tower battle on the sample's floor, with the controller in a scene and no HUD.
class BattleFlowTest : public Testing::EngineTest {
protected:
    BattleFlowTest()
    {
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
    }

    // With each text replaced in the reply.
    void SetUpTower(const std::vector<std::pair<std::string, std::string>>& edits = {})
    {
        const std::string path =
            fmt::format("{}/api/v1/tower/report/TWR_FLOOR_01.json", Testing::GameServer::RepliesFolder());
        std::string text = Files::Read(path).value();
        for (const auto& [from, to] : edits)
            text = Strings::Replace(text, from, to);
        const auto reply = Json::Parse<ResponseTowerFloorDetailBattle>(text).value();
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Json::Parse<ResponseTowerFloorDetail>(text).value());
        battle.SetupBattleOrganization(organization);
    }

    // The sample's strengths with these lists of "SEF_{type}_{kind}" added, for effects that its skills lack.
    static void AddForces(std::initializer_list<std::pair<std::string, std::vector<int>>> forces)
    {
        JsonValue master = JsonValue::Parse(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes()).value();
        JsonValue::Array rows = master[ForceTable].Items();
        for (const auto& [id, values] : forces) {
            JsonValue::Array list;
            for (const int value : values)
                list.emplace_back(value);
            rows.emplace_back(JsonValue::Object{{"sef_master_id", id}, {"f", list}});
        }
        master.Set(ForceTable, rows);
        ASSERT_TRUE(GameManager::CallbackMasterData(master.ToString(), EMasterClassGroup::OffLine));
    }

    void StartFirstWave()
    {
        SetUpTower();
        Run(ctrl->ProcInitParty());
        Run(ctrl->ProcStartWave());
    }

    void EndWaveByOrder()
    {
        ctrl->curEvt = BtlEvt::EndWave;
        Run(ctrl->RunPerformances());
    }

    // The battle's built-in attack, which the loading would have made.
    static void SystemAttack(const std::shared_ptr<BattleOrder>& order)
    {
        auto row = std::make_shared<MASTER_DATA_SKILL>();
        row->SetSysSkill(EBtlSkillType::SysAttack);
        order->skill = BtlSkillNx::NewInstance(1, row, 1, {});
    }

    // A token of the kind at the sample's first strength, for two turns; the unit's HP before it acts.
    static int Afflict(const Ref<BattleUnit>& unit, EBtlEffectType type)
    {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, type, MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(type, 1),
                     EBtlSklTokenDuration::Turn, 2);
        unit->Status().AddEffectToken(token);
        return unit->NowHp();
    }

    void Run(Task task)
    {
        const TaskHandle handle = ctrl->Start(std::move(task));
        ASSERT_TRUE(StepUntil([&handle] { return !handle; }));
    }

    Testing::ExpectedFaults notBuilt; // the enemy AI, the command phase and the presentation
    BattleData& battle = GameManager::GetBattleData();
    Ref<GameObject> root = GameObject::Create("BattleCtrl");
    Ref<GameObject> units = GameObject::Create("units", root);
    Ref<GameObject> objects = GameObject::Create("objects", root);
    Ref<BattleCtrlNx> ctrl = root->AddComponent<BattleCtrlNx>();
};

TEST_F(BattleFlowTest, ThePartiesAreBuiltWithTheirHpAndGauge)
{
    SetUpTower();
    Run(ctrl->ProcInitParty());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::InitPartyPost);
    const auto client = ctrl->ClientParty();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->UnitCount(), 3);
    EXPECT_EQ(client->SupportGauge(), 40);

    Run(ctrl->CreatePartyCoroutine(ctrl->EnemyTeam, 0));
    const auto enemy = ctrl->EnemyParty();
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->UnitCount(), 2);
    EXPECT_EQ(enemy->GetUnitFromIndex(1)->NowHp(), 600);
}

TEST_F(BattleFlowTest, TheFirstWaveDealsTheHandAndReachesTheCommandPhase)
{
    StartFirstWave();
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::WaveMain_CmdSel);
    EXPECT_EQ(ctrl->WaveTurnCount(), 1);
    ASSERT_TRUE(ctrl->EnemyParty());
    // The sample's party has one card: it enters the hand, and there is no next card.
    EXPECT_EQ(ctrl->ClientParty()->GetSupportNum(BattleParty::EBelong::Hand), 1);
    EXPECT_EQ(ctrl->ClientParty()->SupportGauge(), 40); // the first turn's supply adds nothing
}

TEST_F(BattleFlowTest, AWonWaveLeadsToTheNextAndTheLastToTheResult)
{
    StartFirstWave();
    EndWaveByOrder();
    EXPECT_EQ(ctrl->WaveWinTeam(), ctrl->ClientTeam);
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::EndWavePre);
    EXPECT_EQ(ctrl->WaveTurnCount(), 2); // the end of the wave ended its turn too
    Run(ctrl->ProcEndWave());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::StartWavePre);
    EXPECT_EQ(ctrl->WaveIndex(), 1);
    EXPECT_FALSE(ctrl->EnemyParty());
    EXPECT_EQ(ctrl->WaveWinTeam(), -1);

    Run(ctrl->ProcStartWave());
    EXPECT_EQ(ctrl->WaveTurnCount(), 1);
    EndWaveByOrder();
    EXPECT_EQ(ctrl->WaveTurnCount(), 1); // the battle's end does not count a turn
    Run(ctrl->ProcEndWave());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::StartResultPre);
}

TEST_F(BattleFlowTest, AWipedOutPartyLosesAndATowerOffersNoContinue)
{
    StartFirstWave();
    ctrl->ClientParty()->FuncUnitsBy([](BattleUnit& unit) { unit.SetNowHp(0); });
    Run(ctrl->RunPerformances());
    EXPECT_EQ(ctrl->WaveWinTeam(), ctrl->EnemyTeam);
    Run(ctrl->ProcEndWave());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::StartResultPre);
}

// Nothing else would end a wave whose enemies all fell without an order to end it.
TEST_F(BattleFlowTest, EnemiesThatAllFellWithoutAnOrderStillEndTheWave)
{
    StartFirstWave();
    ctrl->EnemyParty()->FuncUnitsBy([](BattleUnit& unit) { unit.SetNowHp(0); });
    ASSERT_TRUE(ctrl->WaitOrders().empty());
    Run(ctrl->RunPerformances());
    EXPECT_EQ(ctrl->WaveWinTeam(), ctrl->ClientTeam);
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::EndWavePre);
}

TEST_F(BattleFlowTest, TheTurnsEndChargesTheGaugeByTheChargeTokensAndCountsTheTurn)
{
    StartFirstWave();
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    const auto give = [&unit](EBtlEffectType type) {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, type, 0, EBtlSklTokenDuration::Turn, 3);
        unit->Status().AddEffectToken(token);
    };
    EXPECT_EQ(unit->Status().TurnCharge(), 1);
    give(EBtlEffectType::AddOhgCharge1);
    EXPECT_EQ(unit->Status().TurnCharge(), 2);
    give(EBtlEffectType::AddOhgCharge2);
    EXPECT_EQ(unit->Status().TurnCharge(), 4);
    give(EBtlEffectType::OhgGaugeChargeStop);
    EXPECT_EQ(unit->Status().TurnCharge(), 0);

    Run(ctrl->_EndTurnCoroutine(false));
    EXPECT_EQ(ctrl->WaveTurnCount(), 2);
    EXPECT_EQ(ctrl->GlobalTurnCount(), 2);
    Run(ctrl->_EndTurnCoroutine(true));
    EXPECT_EQ(ctrl->WaveTurnCount(), 2);
}

// The floor's run seeds 7, whose reserved rolls are 15 for the first wave and 92 for the second.
TEST_F(BattleFlowTest, SlowEnemiesOfAWaveWhoseRollFallsBelowTheTuningCatchUpWithTheClient)
{
    SetUpTower({{"9007199254740993", "8589934599"},
                {R"("battle_enemy_master_id": "ENEMY_0001")",
                 R"("battle_enemy_master_id": "ENEMY_0001", "dex": 50, "dex_diff": 5)"},
                {R"("battle_enemy_master_id": "ENEMY_0002")", R"("battle_enemy_master_id": "ENEMY_0002", "dex": 40)"},
                {R"("INIT_0002")", R"("INIT_0002", "dex": 70)"},
                {R"("INIT_0003")", R"("INIT_0003", "dex": 80)"},
                {R"("INIT_0006")", R"("INIT_0006", "dex": 90)"}});
    EXPECT_EQ(battle.GetRndReserved(BattleData::ERndReserved::WaveAgiCnv_00), 15);
    EXPECT_EQ(battle.GetRndReserved(static_cast<BattleData::ERndReserved>(1)), 92);
    Run(ctrl->ProcInitParty());
    const int clientAverage = ctrl->ClientParty()->GetAverageAgi();
    ASSERT_EQ(clientAverage, 80);

    Run(ctrl->CreatePartyCoroutine(ctrl->EnemyTeam, 0));
    const auto first = ctrl->EnemyParty();
    EXPECT_EQ(first->GetUnitFromIndex(0)->Agi(), 75);
    EXPECT_EQ(first->GetUnitFromIndex(1)->Agi(), 85);
    ctrl->RemoveParty(ctrl->EnemyTeam);
    Run(ctrl->CreatePartyCoroutine(ctrl->EnemyTeam, 1));
    EXPECT_EQ(ctrl->EnemyParty()->GetUnitFromIndex(0)->Agi(), 40);
}

TEST_F(BattleFlowTest, TheFrontLineLuresFirstAndAFailedRollPassesOn)
{
    StartFirstWave();
    const Ref<BattleUnit> source = ctrl->ClientParty()->GetUnitFromIndex(0);
    const auto enemy = ctrl->EnemyParty();
    const Ref<BattleUnit> front = enemy->GetUnitFromIndex(0);
    const Ref<BattleUnit> back = enemy->GetUnitFromIndex(1);
    front->SetLine(GameDefine::ELine::Front);
    back->SetLine(GameDefine::ELine::Back);
    const auto lure = [](const Ref<BattleUnit>& unit, EBtlEffectType type, int percent) {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, type, percent, EBtlSklTokenDuration::Turn, 3);
        unit->Status().AddEffectToken(token);
    };
    EXPECT_FALSE(ctrl->_getLuredUnit(source));
    lure(back, EBtlEffectType::CompoPas_Immortal, 100);
    lure(front, EBtlEffectType::Lure, 0);
    EXPECT_EQ(ctrl->_getLuredUnit(source), back);
    EXPECT_FALSE(ctrl->_getLuredUnit(nullptr));
}

std::vector<std::pair<std::string, std::string>> FiveCards()
{
    std::string cards;
    for (const int slot : {1, 3, 4, 5})
        cards += fmt::format(R"("user_support_chara_id0{0}": {{"user_support_chara_id": 200{0}, "level": 1,
            "support_chara_master_id": {{"support_chara_master_id": "SUP_0002_02", "rarity": 2}}}}, )",
                             slot);
    return {{R"("user_support_chara_id02")", cards + R"("user_support_chara_id02")"}};
}

// The first hand: three cards and the next one, drawn in the same order from the same seed.
TEST_F(BattleFlowTest, TheFirstHandIsDealtAlikeFromTheSameSeed)
{
    const auto dealt = [this] {
        SetUpTower(FiveCards());
        Run(ctrl->ProcInitParty());
        Run(ctrl->ProcStartWave());
        const auto party = ctrl->ClientParty();
        const auto& descs = party->Desc->supports;
        std::vector<std::ptrdiff_t> order;
        for (const auto belong : {BattleParty::EBelong::Hand, BattleParty::EBelong::Deck})
            for (int i = 0; i < party->GetSupportNum(belong); ++i)
                order.push_back(std::ranges::find(descs, party->GetSupport(belong, i)->DataPtr()) - descs.begin());
        EXPECT_EQ(party->GetSupportNum(BattleParty::EBelong::Hand), 3);
        EXPECT_EQ(party->GetSupportNum(BattleParty::EBelong::Deck), 2);
        ctrl->RemovePartyAll();
        return order;
    };
    const auto first = dealt();
    EXPECT_EQ(first.size(), 5);
    EXPECT_EQ(dealt(), first);
}

TEST_F(BattleFlowTest, ARaidsPartyStartsWithAFullGaugeAndItsTurnLimitAndNavigator)
{
    SetUpTower({{R"("now_life06": 600,)", R"("now_life06": 600, "is_boss06": 1,)"}}); // the first wave's second void
    battle.SetMode(BattleData::EMode::MultiRaid);
    battle.raidParamData.limitTurn = 7;
    battle.raidParamData.breakMax = 400;
    battle.raidParamData.breakHP = 8000;
    Run(ctrl->ProcInitParty());
    const auto client = ctrl->ClientParty();
    EXPECT_EQ(client->SupportGauge(), 100);
    EXPECT_TRUE(client->GetNavi());
    EXPECT_EQ(ctrl->StartLimitTurn(), 7);
    EXPECT_EQ(ctrl->RemainTurn(), 7);
    EXPECT_EQ(ctrl->GetRaidLocalData().breakMax, 40000);
    EXPECT_EQ(ctrl->GetRaidLocalData().breakValue, 8000);

    // The wave's boss is the raid's, for the rules and the kills, with no HUD to find it.
    Run(ctrl->ProcStartWave());
    std::vector<Ref<BattleUnit>> bosses;
    ctrl->GetUnitsBy(bosses, [](const Ref<BattleUnit>& unit) { return unit->Data().IsBoss(); });
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(ctrl->GetRaidLocalData().bossUnit, bosses.front());
}

TEST_F(BattleFlowTest, TheGaugeEventsAreRecordsOfTheirOwnKindsAndTypes)
{
    StartFirstWave();
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    ctrl->EventsList().clear();
    const auto add = ctrl->DispatchEvent_AddOhgGauge(unit, unit, false, 3);
    EXPECT_EQ(add->TriggerEffectType(), EBtlEffectType::Invalid);
    add->values[0] = -2;
    EXPECT_EQ(add->TriggerEffectType(), EBtlEffectType::DecOhgGauge2);
    EXPECT_EQ(ctrl->DispatchEvent_BlkAddOhgGauge(unit, unit, false, 1)->blkType, 0);
    EXPECT_EQ(ctrl->DispatchEvent_BlkSubOhgGauge(unit, unit, false, 1)->blkType, 1);
    const auto stop = ctrl->DispatchEvent_BlkStopOhgGauge(unit, unit, false, 1);
    EXPECT_EQ(stop->blkType, 1);
    EXPECT_EQ(stop->eventType, BtlEventType::UnitAddOhgGauge);
    const auto token = ctrl->DispatchEvent_Token(nullptr, unit, unit, BtlEventType::TokenBegin, false,
                                                 EBtlEffectType::Invalid, nullptr, EBtlEffectType::Invalid);
    EXPECT_EQ(token->TrigerEffectType(), EBtlEffectType::Invalid);
    EXPECT_FALSE(ctrl->DispatchEvent_UnitDamage(unit, nullptr, 5, 10, 5, nullptr, BtlEventType::UnitPostDamage, true));
    EXPECT_EQ(ctrl->DispatchEvent_Skill(BtlEventType::Activate, unit, unit, nullptr, false)->_SkillMasterId(), "");
    EXPECT_EQ(ctrl->EventsList().size(), 6);
}

// A lowered maximum HP that lapses at the turn's end gives the HP it took back, at the sample's strength.
TEST_F(BattleFlowTest, ALapsedLoweredLifeHealsBackAtTheTurnsEnd)
{
    StartFirstWave();
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    const int force = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(EBtlEffectType::LifePerDown, 1);
    ASSERT_GT(force, 0) << "the sample's rows give the type a strength";
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(unit.Get(), unit.Get(), nullptr, EBtlEffectType::LifePerDown, force, EBtlSklTokenDuration::Turn, 1);
    unit->Status().AddEffectToken(token);
    const int healed =
        -BtlSkillNx::CalcParamDownPercentValue(unit.Get(), unit.Get(), EBtlEffectType::LifePerDown, force, 0);
    ASSERT_GT(healed, 0);
    unit->SetNowHp(1);

    Run(ctrl->_EndTurnCoroutine(false));
    EXPECT_EQ(unit->NowHp(), 1 + healed);
}

// The turn end heals and deals damage over time pass by pass and shows what each pass did: the numbers shown are the
// lives gained and lost, the regeneration's before the poison's, and nothing is left collected afterwards.
TEST_F(BattleFlowTest, TheTurnEndShowsEachPassOfItsHealsAndDamageAsItDealsThem)
{
    StartFirstWave();
    const Ref<BattleUnit> regenerating = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> poisoned = ctrl->EnemyParty()->GetUnitFromIndex(0);
    regenerating->SetNowHp(1);
    const int regeneratingHp = Afflict(regenerating, EBtlEffectType::RegenValue);
    const int poisonedHp = Afflict(poisoned, EBtlEffectType::Poison);
    const auto stage = std::make_shared<Testing::RecordingPresenter>();
    ctrl->SetPresenter(stage);

    Run(BattleNotifyHooks::NotifyDot_Coroutine(ctrl));
    ctrl->SetPresenter(nullptr);
    ASSERT_GT(regenerating->NowHp(), regeneratingHp);
    ASSERT_LT(poisoned->NowHp(), poisonedHp);
    EXPECT_THAT(
        stage->Of({"activate"}),
        testing::ElementsAre(
            fmt::format("activate RegenValue {} {} @0.0", regenerating->NowHp() - regeneratingHp, regenerating->Name()),
            fmt::format("activate Poison {} {} @0.0", poisonedHp - poisoned->NowHp(), poisoned->Name())));
    EXPECT_TRUE(ctrl->EventsList().empty());
}

// The turn end's regeneration and poison are the rules' own, dealt though no notice shows them.
TEST_F(BattleFlowTest, TheTurnEndHealsAndPoisonsWithoutANotice)
{
    StartFirstWave();
    const WithoutNotices withoutNotices;
    const Ref<BattleUnit> regenerating = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> poisoned = ctrl->EnemyParty()->GetUnitFromIndex(0);
    regenerating->SetNowHp(1);
    const int regeneratingHp = Afflict(regenerating, EBtlEffectType::RegenValue);
    const int poisonedHp = Afflict(poisoned, EBtlEffectType::Poison);

    Run(BattleNotifyHooks::NotifyDot_Coroutine(ctrl));
    EXPECT_GT(regenerating->NowHp(), regeneratingHp);
    EXPECT_LT(poisoned->NowHp(), poisonedHp);
    EXPECT_TRUE(ctrl->EventsList().empty());
}

// A blessed void whose bleeding cannot be taken off (it outlasts death), felled by the turn end's poison: a shown
// battle revives it in the poison's notice, so that the bleeding pass after it meets it standing; a battle that shows
// nothing revives it after that pass too, not at the turn end's end.
TEST_F(BattleFlowTest, AUnitThatOnePassOfTheTurnEndFellsRisesBeforeTheNextShownOrNot)
{
    constexpr int RevivalPercent = 50;
    constexpr int BleedPercent = 10;
    AddForces({{"SEF_104_1", {RevivalPercent}}, {"SEF_401_1", {BleedPercent}}});
    StartFirstWave();
    const Ref<BattleUnit> felled = ctrl->EnemyParty()->GetUnitFromIndex(0);
    const auto fightTheTurnEnd = [&] {
        felled->SetNowHp(1);
        Afflict(felled, EBtlEffectType::Poison);
        for (const EBtlEffectType type : {EBtlEffectType::Blessing, EBtlEffectType::Bleed}) {
            auto token = std::make_shared<BtlEffectToken>();
            token->Setup(felled.Get(), felled.Get(), nullptr, type, 1, EBtlSklTokenDuration::Turn,
                         type == EBtlEffectType::Bleed ? BtlEffectToken::DurationNotRemovable : 2);
            felled->Status().AddEffectToken(token);
        }
        Run(BattleNotifyHooks::NotifyDot_Coroutine(ctrl));
        return felled->NowHp();
    };
    ctrl->SetPresenter(std::make_shared<Testing::RecordingPresenter>());
    const int shown = fightTheTurnEnd();
    EXPECT_EQ(shown, felled->Life() * (RevivalPercent - BleedPercent) / 100) << "risen, then bled";
    const WithoutNotices withoutNotices;
    EXPECT_EQ(fightTheTurnEnd(), shown);
    ctrl->SetPresenter(nullptr);
}

// A token that a later one of the same pass replaced is not shown; events are grouped by the unit they hit.
TEST_F(BattleFlowTest, OverwrittenTokensAreStrippedAndEventsGroupByTheirTarget)
{
    StartFirstWave();
    const Ref<BattleUnit> first = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> second = ctrl->ClientParty()->GetUnitFromIndex(1);
    const auto tokenOn = [](const Ref<BattleUnit>& unit, bool isHeld) {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, EBtlEffectType::AddOhgCharge1, 0, EBtlSklTokenDuration::Turn, 2);
        if (isHeld)
            unit->Status().AddEffectToken(token);
        auto event = std::make_shared<BtlEventArgs_Token>(BtlEventType::TokenBegin);
        event->target = unit;
        event->token = token;
        return event;
    };
    auto hit = std::make_shared<BtlEventArgs_Skill>(BtlEventType::UnitPostDamage);
    hit->target = first;
    std::vector<std::shared_ptr<BtlEventArgs>> events = {tokenOn(first, false), tokenOn(second, true), hit};
    BattleCtrlNx::_stripOverwriteToken(events);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], hit);

    std::vector<std::vector<std::shared_ptr<BtlEventArgs_Units>>> groups;
    BattleCtrlNx::_collectUnitsEventTargetList(events, groups, [](const BtlEventArgs&) { return true; });
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0][0]->target, Ref<BattleObject>(second));
    EXPECT_EQ(groups[1][0]->target, Ref<BattleObject>(first));
}

TEST_F(BattleFlowTest, TheTunedSpeedPlaysTheActionsWhileCommandsAreChosenAtOne)
{
    ASSERT_TRUE(GameManager::CallbackMasterData(
        R"({"MASTER_DATA_INT_PROPERTY": [{"int_property_master_id": "BtlSpdHigh", "value": 250}]})",
        EMasterClassGroup::OffLine));
    ctrl->ResetBtlConst();
    battle.SpeedType = BattleData::ESpeedType::High;
    ctrl->SetStep(BattleCtrlNx::Step::WaveMain_Perform);
    EXPECT_FLOAT_EQ(ctrl->BattleTimeScale(), 2.5f);
    ctrl->SetStep(BattleCtrlNx::Step::WaveMain_CmdSel);
    EXPECT_FLOAT_EQ(ctrl->BattleTimeScale(), 1);
    battle.SpeedType = BattleData::ESpeedType::Normal;
}

TEST_F(BattleFlowTest, TheFrontLineIsPreferredWhereItStandsAndTheLastUnitStanding)
{
    StartFirstWave();
    const auto party = ctrl->ClientParty();
    const Ref<BattleUnit> front = party->GetUnitFromIndex(0);
    party->GetUnitFromIndex(0)->SetLine(GameDefine::ELine::Front);
    party->GetUnitFromIndex(1)->SetLine(GameDefine::ELine::Back);
    party->GetUnitFromIndex(2)->SetLine(GameDefine::ELine::Back);
    std::vector<Ref<BattleUnit>> units;
    ctrl->GetUnitsBy_OLD(units, ctrl->ClientTeam, false, true, true);
    EXPECT_THAT(units, testing::ElementsAre(front));
    front->SetLine(GameDefine::ELine::Back);
    ctrl->GetUnitsBy_OLD(units, ctrl->ClientTeam, false, true, true);
    EXPECT_EQ(units.size(), 3);

    EXPECT_FALSE(ctrl->IsLastAliveUnit());
    ctrl->FuncUnitsBy([&front](const Ref<BattleUnit>& unit) {
        if (unit != front)
            unit->SetNowHp(0);
    });
    EXPECT_TRUE(ctrl->IsLastAliveUnit());
}

BattleData::boostData Boost(GameDefine::CampaignTarget target, const std::string& id, bool all,
                            MASTERDATA_EVENT_BOOST_EFFECT::BOOSTVALUEKIND kind)
{
    ResponseMasterDataEventBoostEffect row;
    row.boost_value_kind = static_cast<int>(kind);
    for (int i = 0; i < std::ssize(row.boost_effect_amount); ++i)
        row.boost_effect_amount[i] = 10 + 2 * i;
    auto effect = std::make_shared<MASTERDATA_EVENT_BOOST_EFFECT>();
    effect->SetData(row);
    return {.boostEffectData = effect,
            .all = all,
            .targetId = id,
            .boostTypeKind = GameDefine::CampaignType::BST_BTL_0000,
            .boostTargetKind = target};
}

// Each unit card is its own: the first owned and broken twice, the other owned by nobody.
TEST_F(BattleFlowTest, ABoostTakesTheAmountOfEachMatchsOwnCount)
{
    SetUpTower();
    Run(ctrl->ProcInitParty());
    const auto party = ctrl->ClientParty();
    const Ref<BattleUnit> broken = party->GetUnitFromIndex(0);
    const Ref<BattleUnit> other = party->GetUnitFromIndex(1);
    auto card = std::make_shared<UserUnitCardData>();
    card->MasterCardID = broken->Data().master_id();
    card->LimitBreakCount = 2;
    broken->Data().UserData()->readUserUnitCardData = card;
    using Kind = MASTERDATA_EVENT_BOOST_EFFECT::BOOSTVALUEKIND;
    battle.boostEffectList = {
        Boost(GameDefine::CampaignTarget::unit_card, broken->Data().master_id(), false, Kind::MAIN_LIMITBREAK),
        Boost(GameDefine::CampaignTarget::unit_card, other->Data().master_id(), false, Kind::MAIN_LIMITBREAK),
        Boost(GameDefine::CampaignTarget::amulet, broken->Data().master_id(), true, Kind::NONE),
    };
    ctrl->ApplyCampaignBoosts();
    EXPECT_EQ(broken->boostAttackNormal, 14);
    EXPECT_EQ(broken->boostAttackOhgi, 14);
    EXPECT_EQ(other->boostAttackNormal, 10);
    EXPECT_EQ(other->boostDefenceNormal, 0);

    // An entry for everyone counts once for each match; the totals are made anew at every wave start.
    battle.boostEffectList = {
        Boost(GameDefine::CampaignTarget::unit_card, broken->Data().master_id(), true, Kind::MAIN_LIMITBREAK)};
    ctrl->ApplyCampaignBoosts();
    EXPECT_EQ(other->boostAttackNormal, 14);
    EXPECT_EQ(broken->boostDatas.size(), 1);
    battle.boostEffectList.clear();
}

TEST_F(BattleFlowTest, AKillCallsTheBenchInOnceAndEndsTheWaveOnce)
{
    StartFirstWave();
    const auto enemy = ctrl->EnemyParty();
    const Ref<BattleUnit> first = enemy->GetUnitFromIndex(0);
    const Ref<BattleUnit> second = enemy->GetUnitFromIndex(1);
    first->SetNowHp(0);
    ctrl->DispatchEvent_UnitKill(second, first, 400, nullptr, false);
    EXPECT_TRUE(ctrl->WaitOrders().empty()); // one enemy stands
    second->SetNowHp(0);
    ctrl->DispatchEvent_UnitKill(first, second, 400, nullptr, true);
    ctrl->DispatchEvent_UnitKill(first, second, 400, nullptr, true);
    ASSERT_EQ(ctrl->WaitOrders().size(), 1);
    EXPECT_EQ(ctrl->WaitOrders()[0]->kind, BattleOrder::Kind::EndWave);
    EXPECT_EQ(ctrl->WaitOrders()[0]->source, Ref<BattleObject>(first));
    EXPECT_EQ(battle.GetUnitResult(second->Data().uuid())->DeadCount, 2);
    EXPECT_EQ(ctrl->EventsList().size(), 3);
}

// A raid's boss down ends the wave though its other voids stand, by the battle's terms, whatever the record says later.
TEST_F(BattleFlowTest, ABattleRunsUnderTheTermsItOpenedWithThoughTheRecordChanges)
{
    SetUpTower({{R"("now_life06": 600,)", R"("now_life06": 600, "is_boss06": 1,)"}});
    battle.SetMode(BattleData::EMode::MultiRaid);
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    battle.SetMode(BattleData::EMode::Quest);

    const Ref<BattleUnit> boss = ctrl->GetRaidLocalData().bossUnit;
    ASSERT_TRUE(boss);
    boss->SetNowHp(0);
    ctrl->DispatchEvent_UnitKill(ctrl->ClientParty()->GetUnitFromIndex(0), boss, 400, nullptr, true);
    ASSERT_EQ(ctrl->WaitOrders().size(), 1);
    EXPECT_EQ(ctrl->WaitOrders()[0]->kind, BattleOrder::Kind::EndWave);
}

TEST_F(BattleFlowTest, SupportPointsStopAtTheMaximumAndAtNothing)
{
    StartFirstWave();
    const auto party = ctrl->ClientParty();
    const struct {
        int before;
        int change;
        int after;
    } cases[] = {{95, 17, 100}, {40, -60, 0}, {40, 0, 40}, {0, 999, 100}};
    for (const auto& [before, change, after] : cases) {
        party->SetSupportGauge(before);
        party->OweSupportPoints(change); // as a skill effect's change is
        Run(ctrl->SPAddSubCoroutine(change));
        EXPECT_EQ(party->SupportGauge(), after) << before << " " << change;
        Run(ctrl->SPAddSubCoroutine(change)); // shown again, it is paid no more
        EXPECT_EQ(party->SupportGauge(), after) << before << " " << change;
    }
}

// A card's change of the support points reaches the gauge by the battle's rules, though no notice shows the card (none
// installed here): the gauge loses the card's cost and gains what its effect gives.
TEST_F(BattleFlowTest, ACardsSupportPointsReachTheGaugeWithoutANotice)
{
    StartFirstWave();
    const WithoutNotices withoutNotices;
    const auto party = ctrl->ClientParty();
    const Ref<BattleSupport> card = party->GetSupport(BattleParty::EBelong::Hand, 0);
    ASSERT_TRUE(card);
    ctrl->WaitOrders().clear();
    const auto order = ctrl->NewSupportOrder(card, nullptr);
    ASSERT_TRUE(order);
    order->skill = BtlSkillNx::NewInstance(1, GameManager::GetMasterData_Skill("SKL_ACT02_9013_4000"), 1,
                                           {}); // the sprites' cheer
    ASSERT_TRUE(order->skill);
    constexpr int Before = 50;
    party->SetSupportGauge(Before);

    Run(ctrl->RunPerformances());
    const int raised = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(EBtlEffectType::SPUp, 1, 0); // its strength 1
    EXPECT_GT(raised, 0);
    EXPECT_EQ(party->SupportGauge(), Before - order->skill->UseGauge() + raised);
}

// A raid boss whose break gauge a hit runs out breaks by the battle's rules, though no notice shows the hit.
TEST_F(BattleFlowTest, ARaidBossWhoseGaugeAHitRunsOutBreaksWithoutANotice)
{
    SetUpTower({{R"("now_life06": 600,)", R"("now_life06": 600, "is_boss06": 1,)"}}); // the first wave's second void
    battle.SetMode(BattleData::EMode::MultiRaid);
    battle.raidParamData.breakMax = 400;
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    const WithoutNotices withoutNotices;
    RaidLocalData& raid = ctrl->GetRaidLocalData();
    ASSERT_TRUE(raid.bossUnit);
    raid.breakValue = raid.breakMax - 1; // the least hit runs it out
    const Ref<BattleUnit> attacker = ctrl->ClientParty()->GetUnitFromIndex(0);
    attacker->Status().ClearFlagAll();
    ctrl->WaitOrders().clear();
    SystemAttack(ctrl->NewAttackOrder(attacker, raid.bossUnit));

    Run(ctrl->RunPerformances());
    EXPECT_TRUE(raid.breaking);
    EXPECT_TRUE(raid.userBreak); // this battle broke it, as its report says
    EXPECT_FALSE(raid.isChangeBreak);
    EXPECT_TRUE(raid.bossUnit->IsBreak());
}

// A support card's order, done or failed, sends the card to its party's discard pile at the battle's own hands, so that
// a battle with no HUD, as here, does not keep a played card in the hand.
TEST_F(BattleFlowTest, APlayedSupportCardGoesToTheDiscardPileWithoutAHud)
{
    StartFirstWave();
    const auto party = ctrl->ClientParty();
    const Ref<BattleSupport> card = party->GetSupport(BattleParty::EBelong::Hand, 0);
    ASSERT_TRUE(card);
    const auto stage = std::make_shared<Testing::RecordingPresenter>();
    ctrl->SetPresenter(stage);
    const ScopeExit unset([this] { ctrl->SetPresenter(nullptr); });
    for (const bool isFailed : {false, true}) {
        ASSERT_TRUE(party->MoveSupportBelong(card, BattleParty::EBelong::Hand)); // again, for the second order
        const int inHand = party->GetSupportNum(BattleParty::EBelong::Hand);
        const int discarded = party->GetSupportNum(BattleParty::EBelong::Discard);
        const auto order = ctrl->NewSupportOrder(card, ctrl->EnemyParty()->GetUnitFromIndex(0));
        ASSERT_TRUE(order);
        ctrl->FinishOrder(order, card, isFailed);
        EXPECT_EQ(party->GetSupportNum(BattleParty::EBelong::Hand), inHand - 1) << isFailed;
        EXPECT_EQ(party->GetSupportNum(BattleParty::EBelong::Discard), discarded + 1) << isFailed;
        EXPECT_EQ(party->GetSupport(BattleParty::EBelong::Discard, discarded), card) << isFailed;
    }
}

// A card that cannot take effect, used all the same, costs its use cost less the turn's reduction, which it ends: the
// battle reckons that cost itself, which the hand only shows.
TEST_F(BattleFlowTest, AnUnusableCardCostsItsUseLessTheTurnsReductionAndEndsIt)
{
    constexpr int Reduction = 5;
    StartFirstWave();
    const auto party = ctrl->ClientParty();
    const Ref<BattleSupport> card = party->GetSupport(BattleParty::EBelong::Hand, 0);
    ASSERT_TRUE(card);
    ASSERT_GT(card->GetUseGauge(), Reduction);
    party->SetSupportGauge(80);
    party->SetCostDownNow(Reduction);
    const int cost = card->GetUseGauge() - Reduction;
    EXPECT_EQ(ctrl->UnusableSupportCost(card), cost);
    ctrl->SpendUnusableSupport(card);
    EXPECT_EQ(party->SupportGauge(), 80 - cost);
    EXPECT_EQ(party->CostDownNow(), 0);
}

// The orders of one turn, as the sort leaves them: the card first, then by speed class and agility, the player's
// before the enemy's at equal agility.
TEST_F(BattleFlowTest, ATurnsOrdersRunCardFirstThenBySpeedClassAndAgility)
{
    StartFirstWave();
    const auto client = ctrl->ClientParty();
    const auto enemy = ctrl->EnemyParty();
    const Ref<BattleUnit> fast = client->GetUnitFromIndex(0);
    const Ref<BattleUnit> normal = client->GetUnitFromIndex(1);
    const Ref<BattleUnit> even = client->GetUnitFromIndex(2);
    const Ref<BattleUnit> evenEnemy = enemy->GetUnitFromIndex(0);
    const Ref<BattleUnit> slow = enemy->GetUnitFromIndex(1);
    const auto setAgi = [](const Ref<BattleUnit>& unit, int agi, EBtlEffectType speed) {
        unit->Param().values.SetValue(EBtlParamName::Agi, agi);
        unit->Status().ClearFlagAll();
        if (speed == EBtlEffectType::Invalid)
            return;
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, speed, 1, EBtlSklTokenDuration::Turn, 3);
        unit->Status().AddEffectToken(token);
    };
    setAgi(fast, 20, EBtlEffectType::Fast);
    setAgi(normal, 120, EBtlEffectType::Invalid);
    setAgi(even, 80, EBtlEffectType::Invalid);
    setAgi(evenEnemy, 80, EBtlEffectType::Invalid);
    setAgi(slow, 200, EBtlEffectType::Delay);
    ctrl->WaitOrders().clear();
    ctrl->NewAttackOrder(slow, fast);
    ctrl->NewAttackOrder(even, evenEnemy); // queued first, as the player's orders are
    ctrl->NewAttackOrder(evenEnemy, fast);
    ctrl->NewAttackOrder(normal, evenEnemy);
    ctrl->NewAttackOrder(fast, evenEnemy);
    const auto card = ctrl->NewSupportOrder(client->GetSupport(BattleParty::EBelong::Hand, 0), nullptr);
    auto counter = ctrl->NewCounterOrder(slow, fast, false);
    ctrl->SortOrders();
    std::vector<Ref<BattleObject>> sources;
    for (const auto& order : ctrl->WaitOrders())
        sources.push_back(order->source);
    std::vector<Ref<BattleObject>> expected{slow, fast, normal, even, evenEnemy, slow};
    if (card)
        expected.insert(expected.begin(), card->source);
    EXPECT_EQ(sources, expected); // the slow unit's counter still comes before every attack
    EXPECT_TRUE(ctrl->WaitOrders()[card ? 1 : 0]->counter);
}

// The support hand asks the battle for a card's order as it reserves and cancels cards, each time for every card it
// shows: a reserved card keeps one order on the target chosen for it, and a cancelled one keeps none; the battle
// records the card's selection as it takes it.
TEST_F(BattleFlowTest, AReservedCardKeepsOneOrderOnItsTargetUntilTheHandCancelsIt)
{
    StartFirstWave();
    const Ref<BattleSupport> card = ctrl->ClientParty()->GetSupport(BattleParty::EBelong::Hand, 0);
    ASSERT_TRUE(card && card->SkillData());
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    ctrl->WaitOrders().clear();
    const auto cardOrders = [this] {
        return std::ranges::count_if(ctrl->WaitOrders(),
                                     [](const auto& order) { return order->kind == BattleOrder::Kind::Support; });
    };

    EXPECT_FALSE(ctrl->KeepSupportOrder(card, false, target));
    EXPECT_FALSE(ctrl->KeepSupportOrder(nullptr, true, target));
    EXPECT_EQ(cardOrders(), 0);
    EXPECT_TRUE(ctrl->KeepSupportOrder(card, true, target));
    EXPECT_TRUE(ctrl->KeepSupportOrder(card, true, nullptr)); // asked again as another card is reserved
    ASSERT_EQ(cardOrders(), 1);
    EXPECT_EQ(ctrl->WaitOrders().front()->target, target);
    EXPECT_EQ(card->cmdSelType, BattleSupport::CmdSelType::Fire); // the card's record is the battle's to write
    EXPECT_EQ(card->cmdSelTargetObj, target);
    EXPECT_FALSE(ctrl->KeepSupportOrder(card, false, nullptr));
    EXPECT_EQ(cardOrders(), 0);
    EXPECT_EQ(card->cmdSelType, BattleSupport::CmdSelType::None);
    EXPECT_FALSE(card->cmdSelTargetObj);
}

// The small void's table: its slash weighs 3 and its black mist 2, and a void of level 3 or more weighs the mist 2
// more. With the slot's history cleared before each draw, the draws of the battle's seeded generator fall in those
// shares.
TEST_F(BattleFlowTest, TheSampleVoidsDrawTheirSkillsInTheSharesOfTheirTable)
{
    StartFirstWave();
    constexpr int Draws = 600;
    const auto mistShare = [](BattleUnit& enemy) {
        BattleUnitAI& ai = *enemy.AICtrl();
        int mists = 0;
        for (int draw = 0; draw < Draws; ++draw) {
            BattleUnitAI::tACT& slot = ai.GetACT(0);
            slot.now.act = BattleUnitAI::EActKind::Invalid;
            slot.prevActs.clear();
            ai.LotteryAct();
            mists += slot.now.act == BattleUnitAI::EActKind{2} ? 1 : 0;
        }
        return static_cast<double>(mists) / Draws;
    };
    const auto enemies = ctrl->EnemyParty();
    const Ref<BattleUnit> first = enemies->GetUnitFromIndex(0);
    const Ref<BattleUnit> sharper = enemies->GetUnitFromIndex(1);
    ASSERT_TRUE(first && first->AICtrl() && sharper && sharper->AICtrl());
    EXPECT_EQ(first->AICtrl()->CTLID(), "AI_ENEMY_0001");
    EXPECT_NEAR(mistShare(*first), 2.0 / 5, 0.05);   // level 1: 3 to 2
    EXPECT_NEAR(mistShare(*sharper), 4.0 / 7, 0.05); // level 3: 3 to 4
}

// The gatekeeper's call weighs nothing until its life falls below half (at exactly half it still weighs nothing); it is
// then drawn at once, fires in the same turn as its third skill, and never again.
TEST_F(BattleFlowTest, TheGatekeepersCallComesOnceItsLifeIsBelowHalf)
{
    SetUpTower({{R"("battle_ai_ctl_master_id01": "AI_ENEMY_0001")", R"("battle_ai_ctl_master_id01": "AI_ENEMY_0002")"},
                {R"("skill_motion_id02": "en0001_jin"
      },
      "enemy_uuid01")",
                 R"("skill_motion_id02": "en0001_jin",
        "skill_master_id03": "SKL_ACT10_0004", "skill_sequence_id03": "SEQ_ENE_LED"
      },
      "enemy_uuid01")"}});
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    const Ref<BattleUnit> gatekeeper = ctrl->EnemyParty()->GetUnitFromIndex(0);
    ASSERT_TRUE(gatekeeper && gatekeeper->AICtrl());
    BattleUnitAI& ai = *gatekeeper->AICtrl();
    ASSERT_EQ(ai.CTLID(), "AI_ENEMY_0002");
    const auto callIsPending = [&ai] { return ai.GetACT(1).now.act == BattleUnitAI::EActKind{3}; };

    // With slot 0 waiting, only the call's group is drawn from, and its weights of 0 draw no number.
    ai.GetACT(0).now.act = BattleUnitAI::EActKind{1};
    constexpr int Seed = 7;
    BattleUtil::InitRandomSeed(Seed);
    ai.LotteryAct();
    const int next = BattleUtil::GetRandomInt(0, 1000);
    BattleUtil::InitRandomSeed(Seed);
    EXPECT_EQ(next, BattleUtil::GetRandomInt(0, 1000));
    EXPECT_FALSE(callIsPending());
    gatekeeper->SetNowHp(gatekeeper->Life() / 2);
    ai.LotteryAct();
    EXPECT_FALSE(callIsPending());
    gatekeeper->SetNowHp(gatekeeper->Life() / 2 - 1);
    ai.LotteryAct();
    ASSERT_TRUE(callIsPending());
    EXPECT_EQ(ai.GetACT(1).now.wait, 0);

    ai.UpdateCMD();
    std::vector<int> skills;
    for (int index = 0; index < BattleUnitAI::CMD_MAX; ++index) {
        BattleOrder::Kind kind;
        int skill = -1;
        Ref<BattleObject> target;
        if (ai.GetCMD(index, kind, skill, target) && kind == BattleOrder::Kind::Ohgi)
            skills.push_back(skill);
    }
    EXPECT_THAT(skills, testing::Contains(2));
    ai.LotteryAct();
    EXPECT_FALSE(callIsPending());
    EXPECT_LT(ai.GetACT(1).now.next, 0);
}

TEST_F(BattleFlowTest, TheCommandsBecomeOrdersAndAChainOnlyJoinsAnAttack)
{
    StartFirstWave();
    const auto client = ctrl->ClientParty();
    const Ref<BattleUnit> leader = client->GetUnitFromIndex(0);
    const Ref<BattleUnit> special = client->GetUnitFromIndex(1);
    const Ref<BattleUnit> member = client->GetUnitFromIndex(2);
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    BattleCommands commands{.done = EDoneCmdSel::Normal};
    commands.Put(leader, {.type = BattleUnit::CmdSelType::Atk, .MainTarget = target});
    commands.Put(special, {.type = BattleUnit::CmdSelType::Ohg, .MainTarget = target});
    commands.Put(member, {.type = BattleUnit::CmdSelType::Chain0, .MainTarget = leader, .ChainCounter = 1});
    ctrl->TakeCommands(commands);
    ctrl->GenerateOrder();
    const auto attack = ctrl->FindOrderBy(BattleOrder::Kind::Attack, leader);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->chainUnits, std::vector<Ref<BattleUnit>>{member});
    EXPECT_FALSE(ctrl->FindOrderBy(BattleOrder::Kind::Attack, member));
    // The enemies' AI adds one order for each of them.
    int enemyOrders = 0;
    for (const auto& order : ctrl->WaitOrders())
        enemyOrders += order->source->Team() == ctrl->EnemyTeam ? 1 : 0;
    EXPECT_EQ(enemyOrders, 2);

    commands.Put(member, {.type = BattleUnit::CmdSelType::Chain1, .MainTarget = special, .ChainCounter = 1});
    ctrl->TakeCommands(commands);
    ctrl->GenerateOrder();
    EXPECT_TRUE(ctrl->FindOrderBy(BattleOrder::Kind::Attack, leader)->chainUnits.empty()); // no chain onto a special
}

TEST_F(BattleFlowTest, APerformedAttackHurtsItsTargetAndIsDoneWithoutAStage)
{
    StartFirstWave();
    const Ref<BattleUnit> attacker = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    attacker->Param().values.SetValue(EBtlParamName::Off, 2000);
    attacker->Status().ClearFlagAll();
    ctrl->WaitOrders().clear();
    SystemAttack(ctrl->NewAttackOrder(attacker, target));
    const int before = target->NowHp();
    Run(ctrl->GeneratePerform(false));
    EXPECT_EQ(ctrl->curEvt, BtlEvt::Action);
    ASSERT_TRUE(ctrl->CurPerf());
    EXPECT_TRUE(ctrl->CurPerf()->IsRequest());
    EXPECT_TRUE(ctrl->CurPerf()->IsDone()); // the actor that cannot present it leaves nothing to wait for
    EXPECT_LT(target->NowHp(), before);
    EXPECT_EQ(ctrl->CurPerf()->GetMainTarget(attacker), Ref<BattleObject>(target));
    EXPECT_TRUE(ctrl->WaitOrders().empty());
    EXPECT_EQ(ctrl->waveLastOrderUnits[0], attacker);
    // The performance is made of what the resolution returned: the hit, down to the HP the target was left with.
    const auto isTheHit = [&target](const std::shared_ptr<BtlEventArgs>& event) {
        const auto* hit = dynamic_cast<const BtlEventArgs_Skill*>(event.get());
        return hit && hit->eventType == BtlEventType::UnitPostDamage && hit->target == Ref<BattleObject>(target) &&
               hit->values[2] == target->NowHp();
    };
    EXPECT_EQ(std::ranges::count_if(ctrl->CurPerf()->eventList, isTheHit), 1);
    EXPECT_TRUE(ctrl->EventsList().empty());
}

// The rules revive a blessed unit that an attack killed, though no notice shows the action (none installed here).
TEST_F(BattleFlowTest, ABlessedUnitThatAnAttackKilledRisesWithoutANotice)
{
    StartFirstWave();
    const WithoutNotices withoutNotices;
    const Ref<BattleUnit> attacker = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    attacker->Status().ClearFlagAll();
    auto blessing = std::make_shared<BtlEffectToken>();
    blessing->Setup(target.Get(), target.Get(), nullptr, EBtlEffectType::Blessing, 1, EBtlSklTokenDuration::Turn, 2);
    target->Status().AddEffectToken(blessing);
    target->SetNowHp(1);
    ctrl->WaitOrders().clear();
    SystemAttack(ctrl->NewAttackOrder(attacker, target));

    Run(ctrl->RunPerformances());
    EXPECT_FALSE(target->IsDead());
    EXPECT_FALSE(target->Status().ExistsToken(EBtlEffectType::Blessing)); // the revival spent it
}

// A sequence's notice shows the performance that its actor was handed, whatever the battle last made: a chain
// member's attack (the parameter) shows its leader's, which holds the hits.
class HandedNoticeTest : public BattleFlowTest, public testing::WithParamInterface<bool> {};

TEST_P(HandedNoticeTest, ASequencesNoticeShowsThePerformanceItsActorWasHanded)
{
    StartFirstWave();
    const Ref<BattleUnit> actor = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    ASSERT_FALSE(ctrl->CurPerf()) << "no order has run";
    const auto lead = std::make_shared<BattlePerformance>();
    lead->Source = actor;
    auto hit = std::make_shared<BtlEventArgs_Skill>(BtlEventType::UnitPostDamage);
    hit->source = actor;
    hit->target = target;
    hit->values[0] = 1513;
    lead->eventList.push_back(hit);
    const auto member = std::make_shared<BattlePerformance>();
    member->Source = actor;
    member->ParentPerf = lead;
    const auto stage = std::make_shared<Testing::RecordingPresenter>();
    ctrl->SetPresenter(stage);
    actor->SwapPerfReq(GetParam() ? member : lead);

    BattleSeq_Notify().UpdateFCMD(actor, 0);
    StepUntil([&stage] { return !stage->Of({"damage"}).empty(); });
    actor->SwapPerfReq(nullptr);
    ctrl->SetPresenter(nullptr);
    EXPECT_THAT(stage->Of({"damage"}), testing::ElementsAre(testing::StartsWith("damage 1513 " + target->Name())));
}

INSTANTIATE_TEST_SUITE_P(OwnOrChainMembers, HandedNoticeTest, testing::Bool());

// The sample floor's first card (汐見 静流, 斬: Off 403, Phy 286, Men 312, Cri 0 in the reply) against its first void
// (小虚, 突, level 1: Def 140, Phy 160, Men 180, Dge 5), worked by hand with the tuning's defaults for a tower:
//
// Normal attack. O' = 403 / 2 = 201 (below the knee at 1200). P = 201 + 286 / 8 - 140 / 4 - 160 / 8 = 201 + 35 - 35
// - 20 = 181; rate 100 (no dealt, resisted or boosted damage), base 181. 斬 beats 突: advantage 80 % of 181 = 144.
// Sum 325, above the minimum of 5, so no redraw; no cut. The dodge chance is Clamp(5 + 0, 0, 80) = 5 %, one roll (it
// lands under the test's seed); a critical chance of 0 draws nothing.
//
// Special move (雫穿ち, one enemy: effect 300 at strength 6 for rarity 2, raised 3 steps by its level 2 to 9, a power
// of 200 + 8 x 8 = 264 %). Aimed at the void behind, it reaches the front line's, as its selection prefers.
// M' = 312 / 2 = 156, bottom 50. P = 50 + 286 / 8 + 156 - 180 / 8 - 140 / 8 - 160 / 8 = 50 + 35 + 156 - 22 - 17 - 20
// = 182; base 182; power 182 x 264 / 100 = 480. Advantage 80 % of 182 + 480 = 662: 529. Sum 1191, dealt whole (the
// event keeps it; the void had 195 left). Its effect is checked for sure hits and dodges only, never rolled for a
// dodge, and a special move rolls no critical: no draw at all.
TEST_F(BattleFlowTest, AnAttackAndASpecialMoveDealWhatTheFormulaGivesForTheRepliesParameters)
{
    StartFirstWave();
    const Ref<BattleUnit> card = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> voidUnit = ctrl->EnemyParty()->GetUnitFromIndex(0);
    ASSERT_EQ(std::tuple(card->Off(), card->Phy(), card->Men(), card->Cri()), std::tuple(403, 286, 312, 0));
    ASSERT_EQ(std::tuple(voidUnit->Def(), voidUnit->Phy(), voidUnit->Men(), voidUnit->Dge(), voidUnit->NowHp()),
              std::tuple(140, 160, 180, 5, 520));
    card->Status().ClearFlagAll();
    ctrl->WaitOrders().clear();

    // The hit the battle dealt to the void in the performance it made of the order, from a known seed.
    constexpr int Seed = 20260;
    const auto hitOf = [&]() -> std::shared_ptr<BtlEventArgs_Skill> {
        BattleUtil::InitRandomSeed(Seed);
        Run(ctrl->GeneratePerform(false));
        for (const auto& event : ctrl->CurPerf()->GetEvents_Units(card, voidUnit, true)) {
            if (event->eventType == BtlEventType::UnitPostDamage)
                return std::dynamic_pointer_cast<BtlEventArgs_Skill>(event);
        }
        return nullptr;
    };
    struct Expected {
        int damage;
        int hpBefore;
        int hpAfter;
    };
    // How many numbers the battle's generator gave since the hit's performance seeded it.
    const auto drawsSinceSeed = [&] {
        const int next = BattleUtil::GetRandomInt(0, 1 << 30);
        Random_MT replay(Seed);
        for (int draws = 0; draws < 32; ++draws) {
            if (replay.GetInt(0, 1 << 30) == next)
                return draws;
        }
        return -1;
    };
    const auto expectHit = [&](const std::shared_ptr<BtlEventArgs_Skill>& hit, Expected expected) {
        ASSERT_TRUE(hit);
        EXPECT_FALSE(hit->IsMiss());
        EXPECT_FALSE(hit->IsCrit());
        EXPECT_TRUE(hit->IsAttribWin());
        EXPECT_EQ(hit->DamageCut(), 0);
        EXPECT_EQ(hit->Damage(), expected.damage);
        EXPECT_EQ(hit->PrevHp(), expected.hpBefore);
        EXPECT_EQ(hit->NextHp(), expected.hpAfter);
    };

    SystemAttack(ctrl->NewAttackOrder(card, voidUnit));
    const auto attack = hitOf();
    expectHit(attack, {.damage = 325, .hpBefore = 520, .hpAfter = 195});
    EXPECT_TRUE(attack->IsAtkDmg());
    EXPECT_EQ(drawsSinceSeed(), 1) << "the dodge roll alone";

    ctrl->curEvt = BtlEvt::None;
    card->Status().SetNowGauge(card->Status().MaxGauge());
    ASSERT_TRUE(ctrl->NewOhgiOrder(card, 0, ctrl->EnemyParty()->GetUnitFromIndex(1), -1));
    const auto special = hitOf();
    expectHit(special, {.damage = 1191, .hpBefore = 195, .hpAfter = 0});
    EXPECT_TRUE(special->IsOhgDmg());
    EXPECT_EQ(drawsSinceSeed(), 0);
    EXPECT_TRUE(voidUnit->IsDead());
}

// A turn of automatic play from the floor's reply twice: its seed gives every hit, dodge and critical alike, so both
// sides end the turn with the same lives.
TEST_F(BattleFlowTest, TheSameReplyRepeatsEveryNumberOfATurn)
{
    const auto lives = [this] {
        std::vector<int> all;
        for (const auto& party : {ctrl->ClientParty(), ctrl->EnemyParty()})
            party->FuncUnitsBy([&all](BattleUnit& unit) { all.push_back(unit.NowHp()); });
        return all;
    };
    std::vector<int> before;
    const auto livesAfterATurn = [&] {
        StartFirstWave();
        before = lives();
        ctrl->WaitOrders().clear();
        for (int index = 0; const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(index); ++index) {
            unit->Status().ClearFlagAll();
            ctrl->_decideAutoCommand(unit);
        }
        ctrl->GenerateOrder();
        for (const auto& order : ctrl->WaitOrders())
            if (order->kind == BattleOrder::Kind::Attack && !order->skill)
                SystemAttack(order);
        Run(ctrl->RunPerformances());
        const std::vector<int> after = lives();
        ctrl->RemovePartyAll();
        return after;
    };
    const std::vector<int> first = livesAfterATurn();
    EXPECT_NE(first, before) << "the turn dealt something";
    EXPECT_EQ(livesAfterATurn(), first);
}

TEST_F(BattleFlowTest, AParalysedAttackerLosesItsOrder)
{
    StartFirstWave();
    const Ref<BattleUnit> attacker = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(0);
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(attacker.Get(), attacker.Get(), nullptr, EBtlEffectType::Paralysis, 1, EBtlSklTokenDuration::Turn, 3);
    attacker->Status().AddEffectToken(token);
    ctrl->WaitOrders().clear();
    SystemAttack(ctrl->NewAttackOrder(attacker, target));
    const int before = target->NowHp();
    Run(ctrl->GeneratePerform(false));
    EXPECT_EQ(ctrl->curEvt, BtlEvt::None);
    EXPECT_TRUE(ctrl->WaitOrders().empty());
    EXPECT_EQ(target->NowHp(), before);
}

TEST_F(BattleFlowTest, ALaterTurnGainsTheBaseAndTheShareOfTheTotalConAndOneCard)
{
    SetUpTower(FiveCards());
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    const auto client = ctrl->ClientParty();
    // One card of the first hand has been played.
    ASSERT_TRUE(
        client->MoveSupportBelong(client->GetSupport(BattleParty::EBelong::Hand, 0), BattleParty::EBelong::Discard));
    const int cons[] = {20, 40, 100};
    for (int i = 0; i < 3; ++i) {
        client->GetUnitFromIndex(i)->Param().values.SetValue(EBtlParamName::Con, cons[i]);
        client->GetUnitFromIndex(i)->Status().ClearFlagAll();
    }
    ctrl->SetGlobalTurnCount(2);
    const int gauge = client->SupportGauge();
    Run(ctrl->_cmdSelectStartCoroutine(false));
    EXPECT_EQ(client->SupportGauge(), gauge + 18); // 10 + 5 x 160 / 100
    EXPECT_EQ(client->GetSupportNum(BattleParty::EBelong::Hand), 3);
    EXPECT_EQ(client->GetSupportNum(BattleParty::EBelong::Deck), 1);
}

// The screen's hand holds three cards and the next one, as the party's piles count them: a later turn that finds it
// full draws none, and shows none drawn, whether a HUD shows the hand or not.
TEST_F(BattleFlowTest, ALaterTurnThatFindsTheHandFullDrawsNoCard)
{
    SetUpTower(FiveCards());
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    const auto client = ctrl->ClientParty();
    ASSERT_EQ(client->ShownSupportNum(), 4);
    const auto stage = std::make_shared<Testing::RecordingPresenter>();
    ctrl->SetPresenter(stage);
    const ScopeExit unset([this] { ctrl->SetPresenter(nullptr); });
    ctrl->SetGlobalTurnCount(2);
    Run(ctrl->_cmdSelectStartCoroutine(false));
    EXPECT_EQ(client->GetSupportNum(BattleParty::EBelong::Hand), 3);
    EXPECT_EQ(client->GetSupportNum(BattleParty::EBelong::Deck), 2);
    EXPECT_EQ(stage->Of({"AddSupport"}), std::vector<std::string>{});
}

// Automatic battle commands the units of the unit buttons, the client's unit of each slot, as the battle itself
// finds them: with no HUD at all, each unit that can take a command gets one.
TEST_F(BattleFlowTest, AutomaticBattleCommandsTheUnitOfEverySlotWithoutAHud)
{
    StartFirstWave();
    const auto client = ctrl->ClientParty();
    ctrl->_resetCommand();
    ctrl->DecideAutoCommands(false);
    for (int i = 0; i < client->UnitCount(); ++i) {
        const Ref<BattleUnit> unit = client->GetUnitFromIndex(i);
        EXPECT_NE(unit->CmdSel()->type, BattleUnit::CmdSelType::None) << unit->Slot();
        EXPECT_TRUE(unit->CmdSel()->MainTarget) << unit->Slot();
    }
}

TEST_F(BattleFlowTest, AutomaticCommandsTakeTheSpecialMoveOnlyWhenTheGaugePaysForIt)
{
    StartFirstWave();
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    const auto special = unit->GetSkillBy(EBtlSkillType::OhgiAl);
    ctrl->_decideAutoCommand(unit);
    EXPECT_EQ(unit->CmdSel()->type, BattleUnit::CmdSelType::Atk);
    EXPECT_TRUE(unit->CmdSel()->MainTarget);
    if (!special)
        return;
    unit->Status().SetNowGauge(unit->Status().MaxGauge());
    ctrl->_decideAutoCommand(unit);
    EXPECT_EQ(unit->CmdSel()->type, BattleUnit::CmdSelType::Ohg);
}

TEST_F(BattleFlowTest, AReportThatFailsLeavesForTheTitleWithoutAResult)
{
    StartFirstWave();
    ctrl->ExitBattle(BattleCtrlNx::EExitCode::ForceWin);
    Run(ctrl->ProcStartResult()); // the floor has no run on the server to report to
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::StartReturnTitle);
    EXPECT_EQ(battle.ResultInfo().raid_result_status, 1);
    EXPECT_EQ(battle.ResultInfo().turn, 1);
}

// The unit chosen to speak of the rank rising keeps its mouth still once the battle has ended.
TEST_F(BattleFlowTest, TheLevelUpVoicesUnitStopsItsLipsynchAtTheResult)
{
    StartFirstWave();
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<GameObject> model = GameObject::Create("model", unit->GetGameObject());
    model->SetAsFirstSibling();
    const Ref<AvatarLipsynch> lipsynch = model->AddComponent<AvatarLipsynch>();
    ctrl->levelUpVoiceUnit = unit;
    ctrl->ExitBattle(BattleCtrlNx::EExitCode::ForceWin);
    Run(ctrl->ProcStartResult());
    EXPECT_FALSE(lipsynch->IsEnabled());
}

// A won floor's reply as the result screen gets it: the pages in their order, money counted from before the reply.
TEST_F(BattleFlowTest, AWonFloorsReplyBecomesTheResultPagesAndUpdatesMoneyAndItemsFirst)
{
    StartFirstWave();
    ResponseQuestBattleResult::Data data;
    data.old_user_rank = ResponseQuestBattleResult::UserData{.rank = 14, .exp = 100};
    data.new_user_rank = ResponseQuestBattleResult::UserData{.rank = 15, .exp = 180};
    data.rank_master_list = {{.rank = 14, .exp = 150}, {.rank = 15, .exp = 300}};
    data.drop_game_money = 250;
    data.drop_item_list = {{.item_master_id = "OITEM_EV_0001", .num = 3, .over_num = 1, .bonus_num = 1}};
    data.old_quest_star_list.resize(2);
    data.new_quest_star_list.resize(1); // a shorter new list pairs only the index both have
    data.user_event_point_result_list.resize(2);
    data.sudden_quest_detail_data = ResponseQuestBattleResult::ResponseSuddenQuestDetailData{
        .quest_detail_master_id = "QST_SUDDEN", .quest_detail_name = "急襲"};
    UserData& user = GameManager::GetUserData();
    user.SetGameMoney(1000);
    const int itemsBefore = user.GetItemHaveNum_ByMasterID("OITEM_EV_0001");

    const Menu::BattleResultSetting setting = ctrl->QuestResultSetting(data);
    EXPECT_EQ(user.GameMoney(), 1250);
    EXPECT_EQ(user.GetItemHaveNum_ByMasterID("OITEM_EV_0001"), itemsBefore + 2);
    ASSERT_EQ(setting.rewardList.size(), 5);
    const auto& rank = dynamic_cast<const Menu::RewardRankPointData&>(*setting.rewardList[0]);
    EXPECT_EQ(std::tie(rank.nowLv, rank.newLv, rank.nowExp, rank.newExp), std::tuple(14, 15, 100, 180));
    EXPECT_THAT(rank.nextExp, testing::ElementsAre(150, 300));
    EXPECT_EQ(std::tie(rank.nowCoin, rank.newCoin), std::tuple(1000, 1250));
    EXPECT_EQ(dynamic_cast<const Menu::RewardBattleClearData&>(*setting.rewardList[1]).questStarList.size(), 1);
    const auto& items = dynamic_cast<const Menu::RewardGetItemData&>(*setting.rewardList[2]);
    ASSERT_EQ(items.itemList.size(), 1);
    EXPECT_EQ(items.itemList[0].bonusNum, 1);
    EXPECT_NE(dynamic_cast<const Menu::RewardEventPointData*>(setting.rewardList[4].get()), nullptr);
    EXPECT_EQ(setting.titleType, Menu::ResultTitleType::Win);
    EXPECT_FALSE(setting.isFriend);
    EXPECT_EQ(setting.suddinType, Menu::ResultEmergencyType::Sudden0);
    EXPECT_EQ(setting.suddinQuestName, "急襲");
}

// The server gives a mission's reward with the result that achieves it; the clear page shows it received, and the
// player's items take it then, once: a mission rewarded before, or not yet, gives nothing.
TEST_F(BattleFlowTest, AMissionsItemRewardGoesToThePlayersItemsWithTheResultThatGivesIt)
{
    StartFirstWave();
    const auto star = [](int isRewardEnd, std::string type) {
        ResponseQuestBattleResult::QuestStarData mission{.is_reward_end = isRewardEnd};
        auto& reward = mission.mission_reward_data.MakePresent();
        reward.mail_attachment_type = std::move(type);
        reward.mail_attachment_content = "OITEM_SB_0040";
        reward.mail_attachment_num = 2;
        return mission;
    };
    ResponseQuestBattleResult::Data data;
    data.old_quest_star_list = {star(0, "item"), star(1, "item"), star(0, "item"), star(0, "game_money")};
    data.new_quest_star_list = {star(1, "item"), star(1, "item"), star(0, "item"), star(1, "game_money")};
    UserData& user = GameManager::GetUserData();
    user.SetGameMoney(1000);
    const int itemsBefore = user.GetItemHaveNum_ByMasterID("OITEM_SB_0040");

    (void)ctrl->QuestResultSetting(data);
    EXPECT_EQ(user.GetItemHaveNum_ByMasterID("OITEM_SB_0040"), itemsBefore + 2);
    EXPECT_EQ(user.GameMoney(), 1000);
}

TEST_F(BattleFlowTest, ALostRaidOffersRetryOnlyWhileItRunsAndAnEmergencyOnlyByItsFirstEntry)
{
    StartFirstWave();
    ResponseMultiRaidBattleBossResultData reply;
    reply.old_user_rank = ResponseQuestBattleResult::UserData{.rank = 3};
    reply.new_user_rank = ResponseQuestBattleResult::UserData{.rank = 3};
    reply.old_user_raid_battle_score = RequestRaidBattleReceive{.total_battle_score = 100};
    reply.new_user_raid_battle_score = RequestRaidBattleReceive{.total_battle_score = 375};
    reply.raid_emergency_list.resize(2);
    reply.raid_emergency_list[1].raid_quest_name = "緊急";
    for (const int status : {3000, 4000}) {
        reply.server_raid_status = status;
        const Menu::BattleResultSetting setting = ctrl->RaidResultSetting(reply, false);
        EXPECT_EQ(setting.titleType, Menu::ResultTitleType::Withdrawal);
        EXPECT_TRUE(setting.isMulti);
        EXPECT_EQ(setting.isDispRetry, status != 4000);
        ASSERT_EQ(setting.rewardList.size(), 2);
        EXPECT_NE(dynamic_cast<const Menu::RewardRankData*>(setting.rewardList[0].get()), nullptr);
        const auto& boss = dynamic_cast<const Menu::RewardRaidBossDamageData&>(*setting.rewardList[1]);
        EXPECT_EQ(boss.getScore, 275);
        EXPECT_FALSE(boss.isEmergency);
    }
}

// The result screen's tap on an automatic re-battle (the screen's own test has no battle behind it).
TEST_F(BattleFlowTest, CallingAReBattleOffKeepsTheBattleAutomaticAndShowsItOnTheAutoButton)
{
    const auto stage = std::make_shared<Testing::RecordingPresenter>();
    ctrl->SetPresenter(stage);
    battle.AutoType = BattleData::EAutoType::AutoRetry;
    CancelAutoRetry();
    EXPECT_EQ(battle.AutoType, BattleData::EAutoType::Auto);
    EXPECT_THAT(stage->Of({"ShowAuto"}), testing::ElementsAre("ShowAuto 1"));

    ctrl->SetPresenter(nullptr);
}

TEST_F(BattleFlowTest, AStoryChoosesUnitsByTeamAndNumberAndAddsClampedSupportPoints)
{
    StartFirstWave();
    ctrl->AdvImmortalityOn(2, -1);
    int immortal = 0;
    ctrl->FuncUnitsBy([&immortal](const Ref<BattleUnit>& unit) { immortal += unit->IsImmortal() ? 1 : 0; });
    EXPECT_EQ(immortal, 5);
    const Ref<BattleUnit> second = ctrl->EnemyParty()->GetUnitFromIndex(1);
    ASSERT_GE(second->Data().UnitDataNo(), 1);
    ctrl->AdvImmortalityOff(1, second->Data().UnitDataNo());
    EXPECT_FALSE(second->IsImmortal());
    EXPECT_TRUE(ctrl->EnemyParty()->GetUnitFromIndex(0)->IsImmortal());
    EXPECT_TRUE(ctrl->SelectStoryUnits(2, 0).empty()); // numbers start at 1

    const Ref<BattleUnit> first = ctrl->ClientParty()->GetUnitFromIndex(0);
    const int gauge = first->Status().NowGauge();
    ctrl->AdvTurnPointAdd(0, 1, 1);
    EXPECT_EQ(first->Status().NowGauge(), std::min(gauge + 1, first->Status().MaxGauge()));

    ctrl->AdvSupportPointAdd(500);
    EXPECT_EQ(ctrl->ClientParty()->SupportGauge(), 100);
    ctrl->AdvSupportPointAdd(-500);
    EXPECT_EQ(ctrl->ClientParty()->SupportGauge(), 0);
}

TEST_F(BattleFlowTest, TheLastLivingUnitKeepsOneHpAndCountersOncePerSkill)
{
    StartFirstWave();
    ctrl->FuncUnitsBy([](const Ref<BattleUnit>& unit) { unit->SetNowHp(0); });
    const Ref<BattleUnit> last = ctrl->ClientParty()->GetUnitFromIndex(0);
    last->SetNowHp(100);
    BtlDamageInfo hit;
    last->ApplyTakeDamage(500, ctrl->EnemyParty()->GetUnitFromIndex(0).Get(), hit);
    EXPECT_EQ(last->NowHp(), 1);

    const Ref<BattleUnit> target = ctrl->EnemyParty()->GetUnitFromIndex(1);
    target->SetNowHp(500);
    auto counter = std::make_shared<BtlEffectToken>();
    counter->Setup(target.Get(), target.Get(), nullptr, EBtlEffectType::Counter, 1, EBtlSklTokenDuration::Turn, 3);
    target->Status().AddEffectToken(counter); // the sample's counter stance always strikes back
    ctrl->WaitOrders().clear();
    ctrl->Battle().turnCounter.clear();
    for (int hits = 0; hits < 2; ++hits) {
        BtlDamageInfo blow;
        target->ApplyTakeDamage(10, last.Get(), blow);
    }
    ASSERT_EQ(ctrl->WaitOrders().size(), 1);
    EXPECT_TRUE(ctrl->WaitOrders()[0]->counter);
    EXPECT_EQ(ctrl->WaitOrders()[0]->target, Ref<BattleObject>(last));
    ctrl->Battle().turnCounter.clear(); // the next skill execution may draw a counter again
    BtlDamageInfo later;
    target->ApplyTakeDamage(10, last.Get(), later);
    EXPECT_EQ(ctrl->WaitOrders().size(), 2);
}

// The sample's enemies have no AI table: each draws one of its two skills to use in three or four turns, and attacks
// until then.
TEST_F(BattleFlowTest, AnEnemyWithoutAnAITableAttacksUntilItsSkillIsDueAndItsWaitsMoveOnlyWhileItCanAct)
{
    SetUpTower({{R"("battle_ai_ctl_master_id01": "AI_ENEMY_0001",)", ""}});
    Run(ctrl->ProcInitParty());
    Run(ctrl->ProcStartWave());
    const Ref<BattleUnit> enemy = ctrl->EnemyParty()->GetUnitFromIndex(0);
    BattleUnitAI* ai = enemy->AICtrl();
    ASSERT_TRUE(ai);
    ai->LotteryAct();
    EXPECT_THAT(ai->GetWaitCounter(0), testing::AnyOf(3, 4));
    const int drawn = ai->GetACT(0).ActNoNow() - 1;
    EXPECT_THAT(drawn, testing::AnyOf(0, 1));
    ai->UpdateCMD();
    BattleOrder::Kind kind = BattleOrder::Kind::Invalid;
    int arg = 0;
    Ref<BattleObject> target;
    ASSERT_TRUE(ai->GetCMD(0, kind, arg, target));
    EXPECT_EQ(kind, BattleOrder::Kind::Attack);
    EXPECT_TRUE(target);
    EXPECT_FALSE(ai->GetCMD(1, kind, arg, target));

    ai->GetACT(0).SetWait(0);
    ai->UpdateCMD();
    ASSERT_TRUE(ai->GetCMD(0, kind, arg, target));
    EXPECT_EQ(kind, BattleOrder::Kind::Ohgi);
    EXPECT_EQ(arg, drawn);
    EXPECT_TRUE(target);

    // A pending act (as a continue puts it back) counts down at turn ends and moves with the gauge, within 0-9.
    ai->GetACT(0).SetActNoNow(1);
    ai->GetACT(0).SetWait(2);
    ai->AddWaitCounter(-1, true);
    EXPECT_EQ(ai->GetWaitCounter(0), 1);
    ai->AddWaitCounter(20, false);
    EXPECT_EQ(ai->GetWaitCounter(0), 9);

    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(enemy.Get(), enemy.Get(), nullptr, EBtlEffectType::Paralysis, 1, EBtlSklTokenDuration::Turn, 3);
    enemy->Status().AddEffectToken(token);
    ai->AddWaitCounter(-1, true);
    EXPECT_EQ(ai->GetACT(0).Wait(), 9);
    EXPECT_EQ(ai->GetWaitCounter(0), -1); // a stopped unit shows no countdown
    ai->UpdateCMD();
    EXPECT_FALSE(ai->GetCMD(0, kind, arg, target)); // and issues nothing
}

TEST_F(BattleFlowTest, ARetryRefusedByTheServerLeavesByItsActionAndAQuitFightsNoMore)
{
    using Action = GameDefine::VQXErrorAction;
    StartFirstWave();
    ctrl->ExitBattle(BattleCtrlNx::EExitCode::ForceWin);
    ctrl->LeaveRetryByError(Action::ReturnQuestMenu);
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::EndBattle);
    EXPECT_EQ(ctrl->ExitCode(), BattleCtrlNx::EExitCode::ForceWin); // not reset: the exit routes the finished battle
    ctrl->LeaveRetryByError(Action::ApplicationQuit);
    EXPECT_TRUE(ctrl->IsReturnTitle());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::EndBattle); // no restart at LoadPre
    ctrl->LeaveRetryByError(Action::ReturnHome);
    EXPECT_TRUE(ctrl->IsReturnHome());
    EXPECT_EQ(ctrl->GetStep(), BattleCtrlNx::Step::StartReturnHome);

    ctrl->NewAttackOrder(ctrl->ClientParty()->GetUnitFromIndex(0), nullptr);
    ctrl->_clearRetry();
    EXPECT_TRUE(ctrl->WaitOrders().empty());
    EXPECT_FALSE(ctrl->IsReturnTitle());
    EXPECT_TRUE(ctrl->IsReturnHome()); // survives the reset
    EXPECT_EQ(ctrl->ExitCode(), BattleCtrlNx::EExitCode::FromResult);
    EXPECT_EQ(ctrl->WaveTurnCount(), 1);
    EXPECT_EQ(ctrl->NewOrder(BattleOrder::Kind::Attack, nullptr)->no, 0); // the order numbers start again
}

TEST_F(BattleFlowTest, AnOpponentsParalysisCardIsOnlyWorthItOnAUnitStillFreeAndAimsThere)
{
    using Type = BattleCtrlNx::SupportEffectType;
    StartFirstWave();
    const Ref<BattleSupport> card = GameObject::Create("Card", objects)->AddComponent<BattleSupport>();
    const Ref<BattleUnit> stopped = ctrl->ClientParty()->GetUnitFromIndex(0);
    const Ref<BattleUnit> free = ctrl->ClientParty()->GetUnitFromIndex(1);
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(stopped.Get(), stopped.Get(), nullptr, EBtlEffectType::Paralysis, 1, EBtlSklTokenDuration::Turn, 3);
    stopped->Status().AddEffectToken(token);
    stopped->Status().SetNowGauge(stopped->Status().MaxGauge()); // nearer a full gauge, but already stopped
    const std::vector<Ref<BattleObject>> both{stopped, free};
    EXPECT_TRUE(BattleCtrlNx::IsValidUseCondition(*card, Type::ToEnemyParalysis, both));
    EXPECT_EQ(BattleCtrlNx::SelectTarget(*card, Type::ToEnemyParalysis, both), Ref<BattleObject>(free));
    EXPECT_FALSE(BattleCtrlNx::IsValidUseCondition(*card, Type::ToEnemyParalysis, {stopped}));
    EXPECT_FALSE(BattleCtrlNx::IsValidUseCondition(*card, Type::None, both));
    EXPECT_TRUE(BattleCtrlNx::IsValidUseCondition(*card, Type::ToEnemyFixDamage, both));
}

// A second-league battle, whose opponent plays its cards by itself: the sample's 応急手当 (a heal of one ally, cost
// 20), 目くらまし (blind on every enemy, 30) and 瓦落とし (fixed damage, 25) in its hand, nobody hurt.
class LeagueCardsTest : public BattleFlowTest {
protected:
    void SetUp() override
    {
        battle.SetMode(BattleData::EMode::PvE);
        battle.SetupBattleOrganizationNewPvE(Served<ResponseNewPvEBattleReceive>("pvp/battle_start/_"));
        Run(ctrl->ProcInitParty());
        Run(ctrl->ProcStartWave());
        ctrl->WaitOrders().clear();
        for (const char* id : {"SUP_0006_02", "SUP_0014_02", "SUP_0002_01"})
            hand.push_back(EnemyCard(id));
    }

    Ref<BattleSupport> EnemyCard(const std::string& masterId)
    {
        auto user = std::make_shared<UserSupportCardData>();
        user->readMasterSupCard = GameManager::GetMasterSack().GetSupport(masterId);
        user->readMasterSupCard->Expansion_FromSack(GameManager::GetMasterSack());
        auto desc = std::make_shared<BtlPartySupportDesc>();
        desc->supportData = std::make_shared<UserPartySupportData>();
        desc->supportData->readUserSupportCardData = user;
        const auto enemy = ctrl->EnemyParty();
        const Ref<BattleSupport> card = GameObject::Create("Card", objects)->AddComponent<BattleSupport>();
        card->SetParty(enemy);
        card->Init(desc, enemy->Team(), static_cast<int>(hand.size()));
        enemy->AddSupport(card);
        EXPECT_TRUE(enemy->MoveSupportBelong(card, BattleParty::EBelong::Hand));
        return card;
    }

    std::vector<Ref<BattleSupport>> hand;
};

// The heal comes first and is worth nothing with nobody hurt; the blind is ordered and leaves 5, too little for the
// damage. With a gauge of 1 nothing can be paid, not even the cheapest card, which stays in the hand.
TEST_F(LeagueCardsTest, TheOpponentOrdersItsCardsByKindAndCostAndOnlyWhatIsWorthIt)
{
    using Type = BattleCtrlNx::SupportEffectType;
    const Ref<BattleSupport> damage = hand[0], blind = hand[1], heal = hand[2];
    ASSERT_EQ(std::tuple(heal->GetUseGauge(), blind->GetUseGauge(), damage->GetUseGauge()), std::tuple(20, 30, 25));
    EXPECT_EQ(BattleCtrlNx::GetSupportEffectType(*heal), Type::ToAllyHeal);
    EXPECT_EQ(BattleCtrlNx::GetSupportEffectType(*blind), Type::ToEnemyBlind);
    EXPECT_EQ(BattleCtrlNx::GetSupportEffectType(*damage), Type::ToEnemyFixDamage);
    const auto enemy = ctrl->EnemyParty();

    enemy->SetSupportGauge(35);
    ctrl->OrderEnemySupportSkillAuto();
    ASSERT_EQ(ctrl->WaitOrders().size(), 1);
    EXPECT_EQ(ctrl->WaitOrders()[0]->kind, BattleOrder::Kind::Support);
    EXPECT_EQ(ctrl->WaitOrders()[0]->source, Ref<BattleObject>(blind));
    EXPECT_EQ(enemy->SupportGauge(), 35); // paid when it is performed
    EXPECT_EQ(enemy->GetSupportNum(BattleParty::EBelong::Hand), 3);

    ctrl->WaitOrders().clear();
    enemy->SetSupportGauge(1);
    ctrl->OrderEnemySupportSkillAuto();
    EXPECT_TRUE(ctrl->WaitOrders().empty());
    EXPECT_EQ(enemy->GetSupportNum(BattleParty::EBelong::Hand), 3);
    EXPECT_EQ(enemy->GetSupportNum(BattleParty::EBelong::Discard), 0);

    // Once one of its own is hurt the heal is worth it and comes first, leaving too little for the rest.
    const Ref<BattleUnit> hurt = enemy->GetUnitFromIndex(0);
    hurt->Status().SetNowHp(hurt->Life() / 2);
    enemy->SetSupportGauge(35);
    ctrl->OrderEnemySupportSkillAuto();
    ASSERT_EQ(ctrl->WaitOrders().size(), 1);
    EXPECT_EQ(ctrl->WaitOrders()[0]->source, Ref<BattleObject>(heal));
}

// An enemy unit that holds one special move, as an enemy row would give it.
class SkilledUnit : public BattleUnit {
public:
    void GiveSkill(std::shared_ptr<BtlSkillNx> skill) { skills.push_back(std::move(skill)); }
};

// Lanes 1 and 2 fire in the same turn and their commands are numbered 0 and 1: a delay finds each lane's own order.
TEST_F(BattleFlowTest, ADelayTakesBackTheOrderOfItsOwnLaneWhoseCommandNumberIsNotItsLane)
{
    StartFirstWave();
    const Ref<SkilledUnit> unit = GameObject::Create("Skilled", units)->AddComponent<SkilledUnit>();
    unit->SetParty(ctrl->EnemyParty());
    auto row = std::make_shared<MASTER_DATA_SKILL>();
    row->SetSysSkill(EBtlSkillType::SysAttack);
    unit->GiveSkill(BtlSkillNx::NewInstance(1, row, 1, {}));
    auto ctl = std::make_shared<MASTER_DATA_BATTLE_AI_CTL>();
    ctl->SetData_Deep(Json::Parse<ResponseMasterDataBattleAICtl_Deep>(R"({"battle_ai_ctl_master_id": "AI",
        "extra": "0,0,0",
        "battle_ai_act_master_id02": [{"battle_ai_act_master_id": "L1", "no": 0, "exec": 1, "act": 1, "next": 0}],
        "battle_ai_act_master_id03": [{"battle_ai_act_master_id": "L2", "no": 0, "exec": 1, "act": 1, "next": 0}]})")
                          .value());
    BattleUnitAI ai;
    ai.Init(unit, ctl, 0);
    ai.LotteryAct();
    ASSERT_EQ(ai.GetWaitCounter(1), 0);
    ASSERT_EQ(ai.GetWaitCounter(2), 0);
    ai.UpdateCMD();
    ctrl->WaitOrders().clear();
    for (int index = 0; index < BattleUnitAI::CMD_MAX; ++index) {
        BattleOrder::Kind kind = BattleOrder::Kind::Invalid;
        int arg = 0;
        Ref<BattleObject> target;
        if (ai.GetCMD(index, kind, arg, target))
            ctrl->NewOhgiOrder(unit, arg, target, index);
    }
    ASSERT_EQ(ctrl->WaitOrders().size(), 2);
    ctrl->CancelOrder(ctrl->WaitOrders()[1]); // lane 2's order has run

    ai.AddWaitCounter(1, false);
    EXPECT_TRUE(ctrl->WaitOrders().empty()); // lane 1 took back its own order
    EXPECT_EQ(ai.GetWaitCounter(1), 1);
    EXPECT_EQ(ai.GetWaitCounter(2), -1); // lane 2 keeps the delay for its next act
}

// Going home from a tutorial ends it: the quality must come back all the same.
TEST_F(BattleFlowTest, ATutorialsQualityComesBackEvenWhenItNoLongerCountsAsOne)
{
    PrefsData::DATA_CONFIG config = GameManager::LoadConfig().Clone();
    config.nextQuality = EBattleQuality::High;
    GameManager::SaveConfig(config);
    battle.SetMode(BattleData::EMode::Quest);
    GameManager::GetUserData().SelectQuestTemp().SetQuestDetailID("QST_01_00_01_01");
    ctrl->BackUpTutorialQuality();
    EXPECT_EQ(GameManager::LoadConfig().nextQuality, EBattleQuality::Low);

    GameManager::GetUserData().SelectQuestTemp().Clear();
    ctrl->RestoreTutorialQuality();
    EXPECT_EQ(GameManager::LoadConfig().nextQuality, EBattleQuality::High);
}

// A quest brought back from an interruption; the sample's stage stands in for its own.
class ContinueTest : public BattleFlowTest {
protected:
    void StartWithSnapshot(const std::string& snapshot)
    {
        SetUpTower();
        battle.SetMode(BattleData::EMode::Quest);
        GameManager::GetUserData().SelectQuestTemp().ContinueData = snapshot;
        Run(ctrl->ProcInitParty());
        Run(ctrl->ProcStartWave());
    }
};

TEST_F(ContinueTest, ASnapshotPutsTheUnitsAndCardsBackAndSkipsWhatItCannotPlace)
{
    StartWithSnapshot(R"({"id": "STAGE_TWR_01", "wave": 1, "turn": 3, "gturn": 5,
        "result": {"continueNum": 2, "units": [{"id": "1001", "recvDamage": 70, "deadCount": 1}, {"id": "nobody"}]},
        "units": [{"id": "1001", "slot": 1, "line": 1, "hp": 10}, {"id": "nobody", "hp": 1},
                  {"id": "1003", "slot": 9, "line": 0, "hp": 20}],
        "supports": [{"id": "0", "belong": 7}, {"id": "0", "belong": 1}]})"); // the sample owns no card
    EXPECT_EQ(ctrl->WaveIndex(), 1);
    EXPECT_EQ(ctrl->WaveTurnCount(), 4); // the revival starts the next turn
    EXPECT_EQ(ctrl->GlobalTurnCount(), 6);
    EXPECT_EQ(battle.ResultInfo().continueNum, 2);
    const BtlResultInfo::Unit tally = ctrl->Battle().Result()->FindUnitByUserCardID(1001);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->RecvDamage, 70); // the card's id, written out, names its tally
    EXPECT_EQ(tally->DeadCount, 1);
    const Ref<BattleUnit> first = ctrl->GetUnitFromUserCardId(1001);
    EXPECT_EQ(first->Slot(), 1);
    EXPECT_EQ(first->Line(), GameDefine::ELine::Back);
    EXPECT_NE(ctrl->GetUnitFromUserCardId(1003)->NowHp(), 20);
    // The first command phase after a continue fills the gauge and the hand.
    EXPECT_EQ(ctrl->ClientParty()->GetSupportNum(BattleParty::EBelong::Hand), 1);
    EXPECT_EQ(ctrl->ClientParty()->SupportGauge(), 100);
    EXPECT_TRUE(GameManager::GetUserData().SelectQuestTemp().ContinueData().empty());
}

TEST_F(ContinueTest, ASnapshotOfAnotherStageOrOfAWaveItLacksIsRefused)
{
    for (const char* snapshot :
         {R"({"id": "STAGE_TWR_02", "wave": 1, "turn": 3})", R"({"id": "STAGE_TWR_01", "wave": 2, "turn": 3})",
          R"({"id": "STAGE_TWR_01", "wave": -1, "turn": 3})"}) {
        StartWithSnapshot(snapshot);
        EXPECT_EQ(ctrl->WaveIndex(), 0) << snapshot;
        EXPECT_EQ(ctrl->WaveTurnCount(), 1) << snapshot;
        ctrl->RemovePartyAll();
    }
}

} // namespace
} // namespace VQX::Battle
