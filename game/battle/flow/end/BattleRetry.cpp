/*
 * Starts another attempt at the same quest or raid without leaving the battle scene. The coroutine
 * unloads the child scenes, sends the reports that open the attempt and gathers their replies in
 * one shared result. On success it resets the controller, sets the step back to loading and waits
 * for the battle to start. An error skips the reset and picks a way out of the finished battle
 * instead.
 */
#include "game/battle/calls/ReportCalls.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"

#include <memory>

// Fighting a quest or raid again from its result, in the same scene: a new attempt with the server, the controller
// reset, and the step machine loading the battle again.
namespace VQX::Battle {
namespace {

using Progress = GameDefine::EQuestProgressStatus;
using Action = GameDefine::VQXErrorAction;

constexpr const char* DefaultBgmID = "07_bt_usually";

} // namespace

Task BattleCtrlNx::RetryQuest_Coroutine()
{
    Presenter().RequestBaseSelectCameraAnim();
    co_await UnloadChildScenes();
    auto contact = std::make_shared<GameManager::ContactResult>();
    // Each reply overwrites the last, so contact holds the newest outcome; the captured shared
    // pointer keeps it alive as long as the callback.
    auto keep = [contact](const GameManager::ContactResult& reply) { *contact = reply; };
    UserData& user = GameManager::GetUserData();
    if (user.RaidTemporaryId() != 0) {
        co_await GameManager::ReportRaid(Progress::StartQuest, keep, 1);
    } else {
        if (user.SelectQuestTemp().Progress() == Progress::StartAdvAfterBtl)
            co_await GameManager::ReportQuest(Progress::EndQuest, keep, 0);
        // When no EndQuest report was due, this reads the untouched ContactResult, so a fresh one
        // must count as success for the start to be sent.
        if (contact->IsSuccess()) {
            user.SetBattleFriendUserID(0);
            co_await GameManager::ReportQuest(Progress::StartQuest, keep, 1);
        }
        // Progress is read again after the StartQuest report: a quest that now stands at
        // StartAdvBeforeBtl gets its StartBtl report at once.
        if (contact->IsSuccess() && user.SelectQuestTemp().Progress() == Progress::StartAdvBeforeBtl)
            co_await GameManager::ReportQuest(Progress::StartBtl, keep, 0);
    }
    if (contact->IsError()) {
        LeaveRetryByError(contact->errorAction);
        co_return;
    }
    // The reset comes before the step changes, so LoadPre begins from cleared state.
    _clearRetry();
    step = Step::LoadPre;
    co_await _waitBattleStart();
}

// A refused attempt leaves the finished battle by the way its error asks for; the controller is not reset.
void BattleCtrlNx::LeaveRetryByError(GameDefine::VQXErrorAction action)
{
    switch (action) {
    case Action::ReturnHome:
        isReturnHome = true;
        step = Step::StartReturnHome;
        break;
    case Action::ReturnRaidMenu:
        isReturnRaidMenu = true;
        step = Step::StartReturnRaidMenu;
        break;
    case Action::ReturnQuestMenu:
        step = Step::EndBattle;
        break;
    case Action::ApplicationQuit:
        // The server refused the attempt: quitting ends it, and nothing is fought again.
        GameManager::ApplicationQuit();
        isReturnTitle = true;
        break;
    default:
        isReturnTitle = true;
        break;
    }
}

void BattleCtrlNx::_clearRetry()
{
    Presenter().ClearForRetry();
    Live().ForgetSequences();
    notifyCoroutine = {};
    curBgmID.clear();
    // The finished fight's orders and units are let go here, or the new attempt would begin with
    // references to them.
    curOrder = nullptr;
    curPerf = nullptr;
    battleState->chainSource = nullptr;
    battleState->defaultChainAttack = nullptr;
    battleState->defaultContinueRessurec = nullptr;
    levelUpVoiceUnit = nullptr;
    connectVoiceUnit = nullptr;
    isEndNotifyCoroutine = false;
    isReturnTitle = false;
    battleState->chainLast = false;
    _isWaitNotifyEffect = false;
    battleState->waveIndex = 0;
    battleState->ctrlNoGen = 0;
    orderNoGen = 0;
    battleState->chainCur = 0;
    nxtBgmID = DefaultBgmID;
    exitCode = EExitCode::FromResult;
    battleTimeScaleForce = -1.0f;
    continueStep = ContinueStep::Invalid;
    // Turns count from 1, while the wave index and the number generators above restart at 0.
    battleState->globalTurnCount = 1;
    battleState->waveTurnCount = 1;
    curEvt = BtlEvt::None;
    waveWinTeam = -1;
    waveLastOrderUnits = {};
    battleState->waitOrders.clear();
    battleState->workSelectedTargets0.clear();
    battleState->workSelectedTargets1.clear();
    battleState->eventsList.clear();
    resetAllVoice();
}

} // namespace VQX::Battle
