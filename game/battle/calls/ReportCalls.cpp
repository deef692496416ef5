#include "game/battle/calls/ReportCalls.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/battle/calls/BattleStart.h"
#include "game/battle/flow/RunningBattle.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/data/wire/quests/TowerRecords.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;
using Battle::ReportRaidData;
using Progress = GameDefine::EQuestProgressStatus;
using Floor = std::shared_ptr<UserTowerFloorData>;
using RaidQuest = std::shared_ptr<UserMultiRaidQuestData>;

struct Sortie {
    std::function<std::shared_ptr<UserPartyData>()> partySource;
};

PerRun<Sortie> sortie;

template <class Reply>
Reply ReplyOf(const ContactResult& result)
{
    return Json::Parse<Reply>(result.resultStr).value_or(Reply{});
}

// A retry has no party screen, and goes by the stored selection.
int CombatPower(bool isRetry)
{
    std::shared_ptr<UserPartyData> party;
    if (isRetry)
        party = GetUserData().PartySack().GetSelectedData(true);
    else if (sortie->partySource)
        party = sortie->partySource();
    return party ? party->CalcCombatPower() : 0;
}

// The party that fights goes with the start: the one that the party screen sent off last, which its retries fight
// with again. Without one (a floor that has no battle is started from the tower's list) the server keeps to the
// party it knows.
Nested<RequestUpdateUserPartyData> FightingParty()
{
    const std::shared_ptr<UserPartyData> party = sortie->partySource ? sortie->partySource() : nullptr;
    if (!party)
        return {};
    return RequestUpdateUserPartyData(*party);
}

ContactResult NothingSelected()
{
    Log::Error("There is no selected run to report");
    return {.errorCode = GameDefine::VQXErrorCode::Error_UnKnown,
            .errorAction = GameDefine::VQXErrorAction::ReturnTitle};
}

bool IsAfterBattle(Progress status)
{
    return status == Progress::StartAdvAfterBtl || status == Progress::EndQuest;
}

// Acts on a report that the server has taken. The result of a battle has been kept as the report's reply was read.
Task EnterStep(Progress status, std::function<void(const ContactResult&)> setUpBattle, Outcome<ContactResult> result)
{
    if (status == Progress::StartBtl) {
        setUpBattle(*result);
        co_await PrepareBattle(result);
    }
    if (result->IsSuccess())
        GetUserData().SelectQuestTemp().SetProgress(status);
}

// The reply tells the player's rank as the server now keeps it. The player file's summary takes it, so that the status
// bar and the profile agree with the result page.
template <class Reply>
void KeepPlayerRank(const Reply& reply)
{
    if (!reply.new_user_rank)
        return;
    const auto& rank = *reply.new_user_rank;
    PlayerFiles::SaveRank(rank.rank, rank.exp, GetMasterSack().GetRankLeftExp(rank.exp));
}

void KeepBattleResult(const ResponseQuestBattleResult& reply)
{
    GetBattleData().SetBattleResult(reply);
    KeepPlayerRank(*reply.ReportData());
}

// The server has applied a battle's result by the time it replies, so a reply that cannot be read fails the report,
// as an answer that is no reply does, and never shows as a result with nothing earned.
ApiCall& ReadingTheResult(ApiCall& report, Progress status)
{
    if (IsAfterBattle(status))
        report.OnReply<ResponseQuestBattleResult>(KeepBattleResult);
    return report;
}

bool HasFailed(const Outcome<ContactResult>& result, std::string_view step)
{
    if (result->IsError())
        Log::Info("{} has failed: {}", step, static_cast<int>(result->errorCode));
    return result->IsError();
}

// Calls back when the steps have ended, whichever way.
Task RunReport(Task steps, Outcome<ContactResult> result, DelegateContactEnd callback)
{
    co_await std::move(steps);
    if (callback)
        callback(*result);
}

// The tower

ApiCall ReceiveFloor(const Floor& floor, int isRetry)
{
    RequestQuestReceived request;
    request.select_friend_user_id = GetUserData().BattleFriendUserID();
    request.combat_power = CombatPower(isRetry != 0);
    request.is_retry = isRetry;
    request.user_party_data = FightingParty();

    const auto openRun = [floor](const ResponseRecieveTowerFloorDetailData& reply) {
        const int temporaryId = reply.tower_event_received->user_tower_temporary_id;
        GetUserData().SetTowerTemporaryId(temporaryId);
        GetUserData().SelectQuestTemp().SetRecieveTower(*floor, temporaryId);
    };
    return ApiCall::Post(OSTREL_API_CMD_POST_TOWER_RECEIVED)
        .Id(floor->TowerFloorMasterID())
        .Body(request)
        .OnReply<ResponseRecieveTowerFloorDetailData>(openRun);
}

Progress FirstStepOf(const UserQuestDetailData& quest)
{
    if (quest.IsExistBeforeBattleAdventure())
        return Progress::StartAdvBeforeBtl;
    if (!quest.IsWithoutBattle())
        return Progress::StartBtl;
    return quest.IsExistAfterBattleAdventure() ? Progress::StartAdvAfterBtl : Progress::StartQuest;
}

// A floor without a battle has no result screen to hand over what its end gives: the money and the items of the reply
// go to the player at once.
void TakeFloorsGifts(const ResponseQuestBattleResult& reply)
{
    const auto& given = *reply.ReportData();
    const HeldGoods::OneWrite keptOnce;
    UserData& player = GetUserData();
    if (given.drop_game_money > 0)
        player.SetGameMoney(player.GameMoney() + given.drop_game_money);
    for (const auto& drop : given.drop_item_list)
        player.AddNum_Item_ByMasterID(drop.item_master_id, drop.num - drop.over_num);
}

bool EndsFloorWithoutBattle(const UserQuestDetailData& quest, Progress status)
{
    const bool isPlainStart = status == Progress::StartQuest && FirstStepOf(quest) == Progress::StartQuest;
    return quest.IsWithoutBattle() && (status == Progress::EndQuest || isPlainStart);
}

ApiCall ReportFloor(const UserTowerFloorData& floor, Progress status)
{
    const UserQuestDetailData& quest = *floor.QuestDetailData();
    const bool wasSentWithStory = status == Progress::EndQuest && quest.IsExistAfterBattleAdventure();

    RequestTowerQuestReport request;
    request.user_tower_temporary_id = GetUserData().TowerTemporaryId();
    request.towerFloorDetailMasterId = floor.TowerFloorMasterID();
    request.status = static_cast<int>(status);
    request.with_battle_data = status == Progress::StartBtl;
    request.with_battle_result = IsAfterBattle(status) && !quest.IsWithoutBattle() && !wasSentWithStory;
    if (request.with_battle_result)
        request.RequestTowerQuestBattleEnemyResultData();
    ApiCall report = ApiCall::Put(OSTREL_API_CMD_PUT_TOWER_REPORT).Id(floor.TowerFloorMasterID()).Body(request);
    if (EndsFloorWithoutBattle(quest, status))
        report.OnReply<ResponseQuestBattleResult>(TakeFloorsGifts);
    return ReadingTheResult(report, status);
}

void SetUpTowerBattle(const Floor& floor, const ContactResult& report)
{
    auto stage = ReplyOf<ResponseTowerFloorDetail>(report);
    if (auto& detail = stage.tower_event_report->quest_detail_data; !detail)
        detail.MakePresent().quest_detail_master_id = floor->TowerFloorMasterID();

    const auto party = ReplyOf<ResponseTowerFloorDetailBattle>(report);
    ResponseBattleOrganization organization;
    organization.date = party.date;
    organization.battle_organization_data = ResponseBattleOrganization::Data{
        .user_battle_data = party.tower_event_report->user_battle_data,
        .friend_leader_data = party.tower_event_report->friend_leader_data,
        .skill_list = party.tower_event_report->skill_list,
        .skill_effect_list = party.tower_event_report->skill_effect_list,
    };

    BattleData& battle = BeginHandOver(BattleData::EMode::Tower, Battle::IsBattleRunning());
    battle.SetupQuestDetail(stage);
    battle.SetupBattleOrganization(organization);
}

Task TowerSteps(Progress status, int isRetry, std::function<bool()> isStepWaiting, Outcome<ContactResult> result)
{
    const Floor floor = GetUserData().SelectTowerFloor();
    if (!floor) {
        result.Set(NothingSelected());
        co_return;
    }
    if (status == Progress::StartQuest) {
        co_await ReceiveFloor(floor, isRetry).Send(result.Setter());
        if (HasFailed(result, "Opening the tower floor"))
            co_return;
        status = FirstStepOf(*floor->QuestDetailData());
    }

    floor->SetProgStatus(status);
    GetUserData().SelectQuestTemp().SetProgress(status);
    co_await ReportFloor(*floor, status).Send(result.Setter());
    if (HasFailed(result, "The tower report"))
        co_return;

    while (isStepWaiting && isStepWaiting())
        co_await NextFrame();
    co_await EnterStep(status, std::bind_front(SetUpTowerBattle, floor), result);
}

// Raids

// The `relief_` keys name the run to join: another player's, the player's own, or none yet.
RequestRaidQuestRecieved RequestToOpen(const UserMultiRaidQuestData& quest, int isRetry)
{
    const UserData& player = GetUserData();
    RequestRaidQuestRecieved request;
    if (const auto event = player.SelMultiRaidEventData())
        request.raid_event_master_id = event->RaidEventMasterId();
    request.raid_quest_master_id = quest.RaidQuestMasterId();
    request.raid_consumption_rate_master_id = player.SelMultiRaidConsumptionRateMasterId();
    request.combat_power = CombatPower(isRetry != 0);
    request.user_party_data = FightingParty();
    if (quest.HasReliefData()) {
        request.relief_user_id = quest.RaidReliefData().user_id;
        request.relief_user_raid_quest_id = quest.RaidReliefData().user_raid_quest_id;
    } else if (quest.UserQuestID() != 0) {
        request.relief_user_id = player.UserID();
        request.relief_user_raid_quest_id = quest.UserQuestID();
    }
    return request;
}

// The server takes the raid's stamina as it opens the run, which the meter has shown since the run's preparation:
// the server's refusal gives the spend back. An answer lost on the way back keeps it, since the server has most likely
// made the spend: the player can only try the same call again, which the server answers as it did, or go to the title.
void GiveBackRaidSpendIfRefused(const ContactResult& outcome)
{
    UserData& player = GetUserData();
    if (outcome.IsWebApiError())
        player.RaidStaminaData().GiveBackSpend(player.LocalNowTime());
}

ApiCall ReceiveRaid(const RaidQuest& quest, const std::shared_ptr<ReportRaidData>& boss, int isRetry)
{
    const auto openRun = [quest, boss](const ResponseRecieveRaidQuestDetailData& reply) {
        GetUserData().RaidStaminaData().SettleSpend();
        GetUserData().SelectQuestTemp().SetRecieveRaid(reply, reply.user_raid_temporary_id);
        GetUserData().SetRaidTemporaryId(reply.user_raid_temporary_id);
        boss->TakeQuest(*reply.raid_quest_data);
        boss->combatPower = quest->RaidBossCombatPower();
        quest->SetUserQuestID(reply.user_raid_quest_id);
    };
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_RECEIVED)
        .Body(RequestToOpen(*quest, isRetry))
        .OnReply<ResponseRecieveRaidQuestDetailData>(openRun);
}

bool IsLastWaveAlive(const BattleData& battle)
{
    return std::ranges::any_of(battle.ResultInfo().units, [&](const auto& unit) {
        return !unit->IsClientTeam() && unit->WaveIndex + 1 == battle.WaveMax() && unit->NowHp != 0;
    });
}

ApiCall ReportRaidStep(const UserMultiRaidQuestData& quest, Progress status)
{
    RequestRaidQuestReport request;
    request.user_raid_temporary_id = GetUserData().RaidTemporaryId();
    request.raid_status = static_cast<int>(status);
    request.battle_result_status = GetBattleData().ResultInfo().raid_result_status;
    if (IsAfterBattle(status) && quest.ScriptId().empty()) {
        request.RequestRaidQuestBattleEnemyResultData();
        if (IsLastWaveAlive(GetBattleData()))
            request.raid_status = static_cast<int>(Progress::RaidBossAlive);
    }
    ApiCall report = ApiCall::Put(OSTREL_API_CMD_PUT_RAID_REPORT).Body(request);
    // The battle's end reads the raid's own result from the same reply.
    if (IsAfterBattle(status))
        report.OnReply<ResponseMultiRaidBattleBossResultData>(KeepPlayerRank<ResponseMultiRaidBattleBossResultData>);
    return ReadingTheResult(report, status);
}

void SetUpRaidBattle(const std::shared_ptr<ReportRaidData>& boss, const ContactResult& report)
{
    const auto party = ReplyOf<ResponseRaidQuestDetailBattle>(report);
    ResponseBattleOrganization organization;
    organization.date = party.date;
    organization.battle_organization_data.MakePresent() = *party.raid_battle_data;
    boss->TakeBattle(*party.raid_battle_data);

    BattleData& battle = BeginHandOver(BattleData::EMode::MultiRaid, Battle::IsBattleRunning());
    battle.SetupQuestDetail(ReplyOf<ResponseRaidQuestDetail>(report));
    battle.SetupBattleOrganizationRaid(organization, *boss);
}

Task RaidSteps(Progress status, int isRetry, Outcome<ContactResult> result)
{
    const RaidQuest quest = GetUserData().SelMultiRaidQuestData();
    if (!quest) {
        result.Set(NothingSelected());
        co_return;
    }
    const auto boss = std::make_shared<ReportRaidData>();
    if (status == Progress::StartQuest) {
        co_await ReceiveRaid(quest, boss, isRetry).Send(result.Setter());
        if (HasFailed(result, "Opening the raid")) {
            GiveBackRaidSpendIfRefused(*result);
            co_return;
        }
        status = quest->ScriptId().empty() ? Progress::StartBtl : Progress::StartAdvBeforeBtl;
    }

    co_await ReportRaidStep(*quest, status).Send(result.Setter());
    if (!HasFailed(result, "The raid report"))
        co_await EnterStep(status, std::bind_front(SetUpRaidBattle, boss), result);
}

} // namespace

Task ReportQuest(Progress, DelegateContactEnd, int)
{
    co_return;
}

Task ReportTowerQuest(Progress inNextProgress, DelegateContactEnd inCallback, int is_retry,
                      std::function<bool()> cbStepWait)
{
    const Outcome<ContactResult> result;
    return RunReport(TowerSteps(inNextProgress, is_retry, std::move(cbStepWait), result), result,
                     std::move(inCallback));
}

Task ReportRaid(Progress inNextProgress, DelegateContactEnd inCallback, int is_retry)
{
    const Outcome<ContactResult> result;
    return RunReport(RaidSteps(inNextProgress, is_retry, result), result, std::move(inCallback));
}

void SetSortiePartySource(std::function<std::shared_ptr<UserPartyData>()> source)
{
    sortie->partySource = std::move(source);
}

} // namespace VQX::GameManager
