/*
 * Takes a finished battle from its outcome to the step that leaves it. `ProcStartResult` fixes the
 * outcome, awaits the staging, then hands over to the reporting method for the battle's mode. That
 * method waits for the server's reply and either sets `step` to one of the return steps or runs
 * the result screen. Normal ends meet in `FinishResult`, which writes `ResultMain` to `step`, so a
 * path that has chosen a return step must leave before reaching it. Replies come back through
 * callbacks that write into shared `ContactResult` objects, read once the awaited call is over.
 */
#include "engine/base/Fault.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/avatar/AvatarLipsynch.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/BtlLog.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/units/BattleObject.h"
#include "game/core/define/LeagueTypes.h"
#include "game/core/run/Analytics.h"
#include "game/core/run/NeverSleep.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/overlays/Fade.h"

#include <memory>

// The end of a battle: its outcome, the staging (the voices fall silent, the end sequence, the victory banner), the
// report that the mode calls for, the player's data from the reply, and the step that leads out of the battle.
namespace VQX::Battle {
namespace {

using Progress = GameDefine::EQuestProgressStatus;
using Action = GameDefine::VQXErrorAction;
using EMode = BattleData::EMode;

constexpr float VoiceDrainSeconds = 3.0f;
constexpr float ResultFadeSeconds = 0.5f;
constexpr int RankTracked = 15;

BattleData& HandOver()
{
    return GameManager::GetBattleData();
}

// The story after the battle: the tower floor's, or the quest run's.
std::string AfterBattleStoryID(EMode mode)
{
    UserData& user = GameManager::GetUserData();
    if (mode != EMode::Tower)
        return user.SelectQuestTemp().AfterBattleAdventureScriptID();
    // With no floor selected, or a floor without detail data, the ID is empty, and
    // `ReportQuestResult` then treats the win as having no story after it.
    const auto floor = user.SelectTowerFloor();
    return floor && floor->QuestDetailData() ? floor->QuestDetailData()->AfterBattleScriptID() : std::string();
}

// The league page: points, league and rank before and after, as the reply tells them.
std::shared_ptr<Menu::RewardPvpLagueData> LeaguePage(bool isWon,
                                                     const Network::HttpDefine::ResponseNewPvPBattleResult::Data* data)
{
    auto page = std::make_shared<Menu::RewardPvpLagueData>();
    page->isWon = isWon;
    // Without data the page still carries the win flag, and its points, leagues and ranks stay as
    // constructed.
    if (!data)
        return page;
    page->isFinal = data->mode == GameDefine::PVP_MODE_FINAL;
    page->beforePoint = data->before_point;
    page->afterPoint = data->after_point;
    page->leagueChange = data->league_change;
    page->beforeLeague = data->before_league;
    page->afterLeague = data->after_league;
    page->beforeRank = data->before_rank;
    page->afterRank = data->after_rank;
    return page;
}

} // namespace

BattleCtrlNx::ResultOutcome BattleCtrlNx::DecideResultOutcome() const
{
    ResultOutcome outcome;
    // No case sets more than one flag. `ForceLose` sets none, so a plain loss is the outcome as it
    // was constructed.
    switch (exitCode) {
    case EExitCode::Retire:
        outcome.isRetire = true;
        break;
    case EExitCode::ForceWin:
        outcome.isWin = true;
        break;
    case EExitCode::ForceLose:
        break;
    case EExitCode::TurnOver:
        // `isWin` stays unset here, so code that tests it alone takes a turn-over for a loss.
        outcome.isTurnOver = !battleState->terms.IsPvE(); // a league's turn limit is a plain loss
        break;
    default:
        outcome.isWin = IsWinClient();
        break;
    }
    return outcome;
}

// Hides the HUD, lets a speaking voice finish (three seconds at most) and plays the end sequence.
Task BattleCtrlNx::StageBattleEnd(ResultOutcome outcome)
{
    HideHudForResult();
    float timer = 0;
    // The timer adds up frame times, so the wait ends on the first frame without a voice or once
    // the sum reaches the limit. With no voice playing, not even one frame passes.
    while (SoundManager::IsPlayCh(SoundManager::CH_VOICE) && timer < VoiceDrainSeconds) {
        co_await NextFrame();
        timer += Time::Delta();
    }
    // Cuts a voice that outlasted the wait, so that it does not run on into the end sequence.
    SoundManager::StopSound(SoundManager::CH_VOICE);
    // Tested first because a turn-over also has `isWin` unset and would otherwise play the `Lose`
    // sequence.
    if (outcome.isTurnOver) {
        co_await StartSystemSequenceCoroutine(EBattleActionType::Pullout);
    } else if (!outcome.isWin || outcome.isRetire) {
        co_await StartSystemSequenceCoroutine(EBattleActionType::Lose);
    } else {
        co_await StartSystemSequenceCoroutine(EBattleActionType::Win);
        const EMode mode = battleState->terms.mode;
        // The win sequence ending is not enough: the victory display has to report itself done for
        // this mode before it is switched off.
        while (Presenter().IsDispVictory(mode))
            co_await NextFrame();
        Presenter().DispOffVictory(mode);
    }
}

void BattleCtrlNx::HideHudForResult()
{
    if (Presenter().Exists()) {
        Presenter().SetDispOffAllPop(true, false, false);
        Presenter().SetDispOffResident(true, false);
    }
}

// Disables the lipsynch on the unit's first child but keeps `levelUpVoiceUnit`, which
// `UserLevelUpCallback` still needs when the result screen reports a level-up.
void BattleCtrlNx::StopLevelUpUnitLipsynch()
{
    if (!levelUpVoiceUnit || levelUpVoiceUnit->GetGameObject()->ChildCount() == 0)
        return;
    const Ref<GameObject> model = levelUpVoiceUnit->GetGameObject()->Child(0);
    if (const Ref<AvatarLipsynch> lipsynch = model->GetComponent<AvatarLipsynch>())
        lipsynch->SetEnabled(false);
}

Task BattleCtrlNx::ProcStartResult()
{
    // Set before the first suspension, so that whatever reads `step` during the following frames
    // finds the wait and not the start.
    step = Step::StartResultWait;
    const ResultOutcome outcome = DecideResultOutcome();
    co_await StageBattleEnd(outcome);
    StopLevelUpUnitLipsynch();
    if (BtlResultInfo* result = battleState->Result()) {
        // A turn-over counts as 1 here, although the reporting methods below receive `isWin` as
        // false for it. A retreat or a defeat gives 0.
        result->raid_result_status = outcome.isWin || outcome.isTurnOver ? 1 : 0;
        // The turn count is written for a win; otherwise the field keeps what it held.
        if (outcome.isWin)
            result->turn = WaveTurnCount();
    }
    // A debug battle sends no report to the server. It leaves after the result info is filled, so
    // that part is the same as in a normal battle.
    if (isStartAsDebugBattle) {
        co_await GameManager::FadeOut(ResultFadeSeconds);
        FinishResult();
        co_return;
    }
    switch (battleState->terms.mode) {
    case EMode::MultiRaid:
        co_await ReportRaidResult(outcome.isWin);
        break;
    case EMode::Quest:
    case EMode::Tower:
        co_await ReportQuestResult(outcome.isWin);
        break;
    case EMode::PvE:
        co_await ReportLeagueResult(outcome.isWin);
        break;
    default:
        FinishResult();
        break;
    }
}

// A league battle ends through `SetPvpResult`; an error there has set the step already.
Task BattleCtrlNx::ReportLeagueResult(bool isWin)
{
    // The callbacks hold their own shared pointers to these results, so writing to them does not
    // depend on references into this coroutine.
    auto contact = std::make_shared<GameManager::ContactResult>();
    auto isUiError = std::make_shared<bool>(false);
    co_await SetPvpResult(
        isWin, [contact](const GameManager::ContactResult& reply) { *contact = reply; },
        [isUiError](bool isError) { *isUiError = isError; });
    // Going on would let `FinishResult` overwrite the return step with `ResultMain`.
    if (contact->IsError() || *isUiError)
        co_return;
    if (!isWin)
        co_await GameManager::FadeOut(ResultFadeSeconds);
    FinishResult();
}

Task BattleCtrlNx::SetPvpResult(bool isWon, std::function<void(const GameManager::ContactResult&)> onFinished,
                                std::function<void(bool)> onUiError)
{
    UserData& user = GameManager::GetUserData();
    // The log has to be completed before it is converted into the request's `command` below.
    battleState->actionLog->Complete(user.LocalNowTime(), HandOver().IsEnableAuto());
    Network::HttpDefine::RequestNewPvPBattleResult resultRequest;
    resultRequest.is_win = isWon ? 1 : 0;
    resultRequest.command = battleState->actionLog->ConvertRequestDataBattleActionLog();
    resultRequest.user_pvp_battle_log_id = user.SelectPvETemp().PvPBattleLogId();
    auto contact = std::make_shared<GameManager::ContactResult>();
    co_await GameManager::PutNewPvPBattleResult(
        std::move(resultRequest), [contact](const GameManager::ContactResult& reply) { *contact = reply; });
    if (contact->IsError()) {
        if (onFinished)
            onFinished(*contact);
        step = Step::StartReturnTitle;
        co_return;
    }
    Log::Info("* str:{}", contact->resultStr);
    const auto reply = Json::Parse<Network::HttpDefine::ResponseNewPvPBattleResult>(contact->resultStr);
    OnPostResultContact();
    // An unreadable reply is logged but does not stop the flow: the page is then built from a null
    // pointer and shows just whether the battle was won.
    if (!reply)
        BtlLog::LogError(BtlLog::EType::HTTP, "the league's result could not be read");
    Menu::BattleResultSetting setting = NewResultSetting();
    if (!isWon)
        setting.titleType = Menu::ResultTitleType::Lose;
    auto leagueData = LeaguePage(isWon, reply && reply->pvp_battle_result ? &*reply->pvp_battle_result : nullptr);
    setting.rewardList.push_back(std::move(leagueData));
    auto end = std::make_shared<ResultScreenEnd>();
    co_await LoadResultScreen(std::move(setting), end);
    // The failed contact of the screen replaces the good one of the report, so that
    // `ReportLeagueResult` sees an error and stops there.
    if (end->contact.IsError()) {
        if (onFinished)
            onFinished(end->contact);
        step = Step::StartReturnTitle;
        co_return;
    }
    // These exits come from the player's screen, not from the report, so they go through
    // `onUiError`. If both flags are set, the title wins.
    if (end->isReturnTitle || end->isReturnHome) {
        if (onUiError)
            onUiError(true);
        step = end->isReturnTitle ? Step::StartReturnTitle : Step::StartReturnHome;
        co_return;
    }
    // A screen that did not load, without a contact error, skips this call but still reaches
    // `onFinished` with the good contact, so the battle ends normally.
    if (end->isLoaded && onUiError)
        onUiError(false);
    if (onFinished)
        onFinished(*contact);
}

// Called after the report's wait is over, so the battle's never-sleep setting is not released
// while the reply is still pending.
void BattleCtrlNx::OnPostResultContact()
{
    GameManager::SetNeverSleep(GameManager::ENeverSleep::Battle, false);
}

// Reached through the callback that `NewResultSetting` installs. Clearing the unit makes the voice
// play once, even if the screen calls again.
void BattleCtrlNx::UserLevelUpCallback()
{
    if (!levelUpVoiceUnit)
        return;
    Presenter().PlayVoice(BattleDefine::EVoiceType::LevelUp, levelUpVoiceUnit.Get());
    levelUpVoiceUnit = nullptr;
}

// Works as the level-up callback does, with its own unit, so one result can play both voices.
void BattleCtrlNx::UserFriendlyRateUpCallback()
{
    if (!connectVoiceUnit)
        return;
    Presenter().PlayVoice(BattleDefine::EVoiceType::ConnectUp, connectVoiceUnit.Get());
    connectVoiceUnit = nullptr;
}

void BattleCtrlNx::FinishResult()
{
    Presenter().SetVoiceAnalyzer(false);
    step = Step::ResultMain;
}

// A raid reports the boss's state either way. A contact error leaves the battle by its action; any other error is no
// success either, so the battle goes back to the raid menu without a result.
Task BattleCtrlNx::ReportRaidResult(bool isWin)
{
    auto contact = std::make_shared<GameManager::ContactResult>();
    // A turn-over also arrives with `isWin` false and is therefore reported as `RaidBossAlive`.
    co_await GameManager::ReportRaid(isWin ? Progress::EndQuest : Progress::RaidBossAlive,
                                     [contact](const GameManager::ContactResult& reply) { *contact = reply; });
    OnPostResultContact();
    if (contact->IsError()) {
        step = contact->errorAction == Action::ReturnTitle  ? Step::StartReturnTitle
               : contact->errorAction == Action::ReturnHome ? Step::StartReturnHome
                                                            : Step::StartReturnRaidMenu;
        co_return;
    }
    const auto reply = Json::Parse<ResponseMultiRaidBattleBossResultData>(contact->resultStr);
    if (!reply) {
        BtlLog::LogError(BtlLog::EType::HTTP, "the raid's result could not be read");
        step = Step::StartReturnRaidMenu;
        co_return;
    }
    co_await RunResultScreen(RaidResultSetting(*reply, isWin),
                             isWin ? ResultScreenPath::RaidWin : ResultScreenPath::RaidLoss);
}

Task BattleCtrlNx::ReportQuestResult(bool isWin)
{
    auto contact = std::make_shared<GameManager::ContactResult>();
    auto keep = [contact](const GameManager::ContactResult& reply) { *contact = reply; };
    const bool isTower = battleState->terms.mode == EMode::Tower;
    // `keep` is captured by reference, which holds because both lambdas live in this coroutine and
    // the report is awaited here.
    auto report = [isTower, &keep](Progress next) {
        return isTower ? GameManager::ReportTowerQuest(next, keep) : GameManager::ReportQuest(next, keep);
    };
    if (!isWin) {
        // A loss shows no result screen: the picture fades out first, and the report runs behind
        // the fade.
        co_await GameManager::FadeOut(ResultFadeSeconds);
        co_await report(Progress::FailureQuest);
        OnPostResultContact();
        if (contact->IsError())
            step = Step::StartReturnTitle;
        else
            FinishResult();
        co_return;
    }
    // The story decides which progress the server is told: with a script ID the quest moves on to
    // `StartAdvAfterBtl`, without one it ends at once.
    const bool isStoryAfter = !AfterBattleStoryID(battleState->terms.mode).empty();
    co_await report(isStoryAfter ? Progress::StartAdvAfterBtl : Progress::EndQuest);
    OnPostResultContact();
    if (contact->IsError()) {
        step = Step::StartReturnTitle;
        co_return;
    }
    // The result is taken from the handover data and not from `contact`, so it must be read after
    // the report has finished.
    const std::shared_ptr<const Network::HttpDefine::ResponseQuestBattleResult> result = HandOver().BattleResultData();
    if (!result) {
        FinishResult(); // nothing to show without the server's result
        co_return;
    }
    const auto& data = *result->ReportData();
    // Fires on the result that crosses the mark: going from 14 to 16 counts, going from 15 to 16
    // does not.
    if (data.old_user_rank->rank < RankTracked && data.new_user_rank->rank >= RankTracked)
        GameManager::Adjust_TrackEvent_UserRank15();
    if (GameManager::GetUserData().SelectQuestTemp().WithoutBattleResult() != 0) {
        FinishResult();
        co_return;
    }
    co_await RunResultScreen(QuestResultSetting(data), ResultScreenPath::Quest);
}

} // namespace VQX::Battle
