/*
 * Takes a quest's or raid's stage and seed from SetupQuestDetail and its party from one of the
 * organization calls, while a league gets its parties, bonuses, background, music and seed from a
 * single call. Both ways meet in _setupBattleOrganization_Party, which lists the party and makes
 * its result records. Skill and AI rows of a reply are in force only while a RowOverrides lives,
 * so anything that looks them up has to be built within its scope. FinalizeBattleSetup belongs at
 * the end, since it registers what the record holds by then.
 */
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BattleSeed.h"
#include "game/battle/handover/HandOverAssets.h"
#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleStage.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/League.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/wire/league/LeagueBattleRecords.h"

// How the hand-over is filled from the server's replies: the quest's or floor's detail and its stage, both sides'
// parties, the campaign boosts, the season's event, a league's two sides, and the seed.
namespace VQX::Battle {
namespace {

constexpr const char* DefaultLeagueBackground = "BTLBG_10_B";
constexpr const char* DefaultLeagueBgm = "42_bt_pve_arr_4816_Loop";

// While it lives, the skills and AI controls that came with a reply stand in for the master data's.
class RowOverrides {
public:
    // The rows go into the one shared master sack, and the destructor clears them there, so two of
    // these must not overlap: the end of the inner one would take the rows of the outer one with
    // it.
    template <class Reply>
    explicit RowOverrides(const Reply& reply)
    {
        GameManager::GetMasterSack().SetOverrideData_Skill(reply.skill_list, reply.skill_effect_list);
        // Compiled only for a reply type that has an ai_list; with the others the AI controls are
        // left alone.
        if constexpr (requires { reply.ai_list; })
            GameManager::GetMasterSack().SetOverrideData_AICtl(reply.ai_list);
    }

    ~RowOverrides()
    {
        // Runs on every way out of the scope, exceptions included, so that one reply's rows do not
        // answer the lookups of the next.
        GameManager::GetMasterSack().ClearOverrideData_Skill();
        GameManager::GetMasterSack().ClearOverrideData_AICtl();
    }

    // A copy would clear the rows at its own end while the first object still needs them.
    RowOverrides(const RowOverrides&) = delete;
    RowOverrides& operator=(const RowOverrides&) = delete;
};

std::shared_ptr<UserPartyData> CreateParty(const BattleData::Organization::Data& organization)
{
    auto party = std::make_shared<UserPartyData>();
    party->SetData_Deep(*organization.user_battle_data);
    return party;
}

// None when no friend comes along.
std::shared_ptr<UserPartyUnitData> CreateFriendLeader(const HttpDefine::ResponseFriendLeaderData& row)
{
    if (row.card_data->user_id == 0)
        return nullptr;
    auto unit = std::make_shared<UserPartyUnitData>();
    unit->SetLeader(false);
    unit->SetLine(static_cast<GameDefine::ELine>(row.place));
    unit->SetMainUnit(*row.card_data);
    unit->SetEquipWeapon(*row.weapon_data);
    unit->SetEquipUnit(*row.append_card_id01);
    unit->SetEquipAmulet(*row.amulet_data);
    return unit;
}

ParamCalculator::SPveEffectOvraParamElement CreateBonus(const std::vector<ResponseMasterDataPveEffectOvra>& rows)
{
    return {MASTER_DATA_PVE_EFFECT_OVRA::CreateList(rows)};
}

} // namespace

void BattleData::SetupQuestDetail(const HttpDefine::ResponseTowerFloorDetail& reply)
{
    const ResponseMasterDataBattleStage_Deep& stage = *reply.tower_event_report;
    const int seed = BattleUtil::GenerateSeed(stage, stage.user_quest_temporary_id);
    Log::Info("* SetupQuestDetail:{} seed:{}", stage.battle_stage_master_id, seed);
    _setupBattleData(stage, seed);
}

void BattleData::SetupQuestDetail(const HttpDefine::ResponseRaidQuestDetail& reply)
{
    const ResponseMasterDataBattleStage_Deep& stage = *reply.raid_battle_data;
    // The raid's temporary id is read from the user data and not from the reply, so it has to be
    // stored there before this call.
    _setupBattleData(stage, BattleUtil::GenerateSeed(stage, GameManager::GetUserData().RaidTemporaryId()));
}

void BattleData::_setupBattleData(const ResponseMasterDataBattleStage_Deep& stage, int seed)
{
    // Comes first so that whatever is looked up while the stage and its result records are built
    // finds the reply's rows.
    const RowOverrides overrides(stage);
    questDesc = std::make_shared<BtlQuestDesc>();
    questDesc->Init(MASTER_DATA_BATTLE_STAGE::Create(stage));
    // An empty id tells that the stage has no quest detail; the two fields then stay as Init left
    // them.
    if (const ResponseQuestDetailData& detail = *stage.quest_detail_data; !detail.quest_detail_master_id.empty()) {
        questDesc->questDetailData = UserQuestDetailData::Create(detail);
        questDesc->questGroupName = detail.quest_group_name;
    }
    result.CreateUnitResultByQuestDesc(*questDesc);
    _initRndSeed(seed);
}

BattleData::Party BattleData::SetupBattleOrganization(const Organization& organization)
{
    // The mode has to be set before this, because a boss battle gets no season event.
    ChooseSeasonEvent(organization.date);
    return _setupBattleOrganization(*organization.battle_organization_data);
}

BattleData::Party BattleData::SetupBattleOrganizationRaid(const Organization& organization, const ReportRaidData& raid)
{
    // A raid is fought without a season event, so the code of an earlier battle must not linger.
    seasonEventCode.clear();
    raidParamData.SetData(raid);
    return _setupBattleOrganization(*organization.battle_organization_data);
}

void BattleData::ChooseSeasonEvent(const std::string& date)
{
    // Cleared first, so that the tutorial, a boss battle and a run without assets end with an
    // empty code.
    seasonEventCode.clear();
    if (IsTutorial())
        Log::Info("チュートリアル中です！");
    else if (assets && !IsBossBattle())
        seasonEventCode = assets->SeasonEventOn(date);
}

// A party of the same owner is replaced.
BattleData::Party BattleData::_setupBattleOrganization(const Organization::Data& organization)
{
    const RowOverrides overrides(organization);
    const std::shared_ptr<UserPartyData> party = CreateParty(organization);
    // The new party has to exist by now, as its owner's id is what the old ones are compared with.
    std::erase_if(partyDescList, [&](const Party& old) { return old->partyData_User->UserID() == party->UserID(); });
    AddBoosts(organization.event_boost_effect_list);
    return _setupBattleOrganization_Party(party, CreateFriendLeader(*organization.friend_leader_data));
}

BattleData::Party BattleData::_setupBattleOrganization_Party(std::shared_ptr<UserPartyData> party,
                                                             std::shared_ptr<UserPartyUnitData> friendLeader)
{
    // The pointer is copied out of the list, so it stays good when the list grows. Init precedes
    // the result records, which are made from the filled party.
    const Party desc = partyDescList.emplace_back(std::make_shared<BtlPartyDesc>());
    desc->Init(std::move(party), std::move(friendLeader));
    result.CreateUnitResultByPartyDesc(*desc);
    return desc;
}

void BattleData::AddBoosts(const std::vector<ResponseMasterDataEventBoostEffect>& rows)
{
    for (const auto& boost : MASTERDATA_EVENT_BOOST_EFFECT::CreateList(rows)) {
        // Effects that do not act in battle are passed over; the rest are added behind the entries
        // already in the list.
        if (!boost->IsBattleCampaignType())
            continue;
        boostEffectList.push_back({
            .boostEffectData = boost,
            .all = boost->Content() == "all",
            .targetId = boost->VariousMasterID(),
            .value = boost->BoostEffectAmount(),
            .boostTypeKind = boost->EventCampaignType(),
            .boostTargetKind = boost->EventCampaignTarget(),
        });
    }
}

void BattleData::SetupBattleOrganizationPvE(const HttpDefine::ResponsePvEBattleReceive& reply)
{
    constexpr int SeedLimit = std::numeric_limits<int>::max();

    const auto& match = *reply.match_pve_opponent_list;
    SetupLeague(*match.user_battle_data, *match.opponent_battle_data, match.battle_stage_master_id,
                match.battle_bgm_id);
    pveEffectOvraParam = CreateBonus(match.common_bonus_ovra_list);
    // The seed is drawn here and not taken from the reply, so setting up twice from one reply can
    // give different rolls.
    _initRndSeed(Util::GetRandomInt(-SeedLimit, SeedLimit));
}

void BattleData::SetupBattleOrganizationNewPvE(const HttpDefine::ResponseNewPvEBattleReceive& reply)
{
    const auto& battle = *reply.pvp_battle;
    const auto& match = *battle.match_pvp_opponent_list;
    SetupLeague(*battle.user_battle_data, *battle.opponent_battle_data, match.battle_stage_master_id,
                match.battle_bgm_id);
    pveEffectOvraParam = CreateBonus(match.ally_bonus_ovra_list);
    pveEffectEnemyOvraParam = CreateBonus(match.enemy_bonus_ovra_list);
    // With the seed from the reply, the same reply gives the same reserved rolls each time.
    _initRndSeed(battle.seed);
    pvpLimitTurn = battle.turn_limit;
}

// There are two parties even when both have one owner.
void BattleData::SetupLeague(const Organization::Data& player, const Organization::Data& opponent,
                             const std::string& stageID, const std::string& bgmID)
{
    // Emptied as a whole, since replacing by owner would drop the first side when a player meets a
    // party of their own.
    partyDescList.clear();
    for (const Organization::Data* side : {&player, &opponent}) {
        // One for each pass, so the player's rows are gone before the opponent's are set. The
        // player goes first, which fixes the order of the list.
        const RowOverrides overrides(*side);
        _setupBattleOrganization_Party(CreateParty(*side), nullptr);
    }
    // The stage's id itself serves as the background's name.
    _backgroundPvE = stageID.empty() ? DefaultLeagueBackground : stageID;
    _bgmPvE = bgmID.empty() ? DefaultLeagueBgm : bgmID;
}

std::string BattleData::GetDefaultPvpBgmId()
{
    return DefaultLeagueBgm;
}

void BattleData::_initRndSeed(int seed)
{
    // Seeding and these draws belong together: another number of reserved rolls would shift every
    // later draw of the same seed.
    BattleUtil::InitRandomSeed(seed);
    for (int& roll : rndReserved)
        roll = BattleUtil::GetRandomInt(0, 100);
}

Task BattleData::FinalizeBattleSetup()
{
    // Registration waits for the load to end and reads this object as it is then, so the object
    // has to outlive the task.
    co_await LoadResidentResource(false);
    if (assets)
        assets->RegisterFrom(*this);
}

} // namespace VQX::Battle
