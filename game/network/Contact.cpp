#include "game/network/Contact.h"

#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/network/HttpDefine.h"
#include "game/network/HttpManager.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;

constexpr float RetryPauseSeconds = 1;

// Installed once as the library loads, so it is no state of a run.
constinit ContactScreens screens;

std::shared_ptr<void> HoldOverlay()
{
    return screens.holdOverlay ? screens.holdOverlay() : nullptr;
}

Task AskPlayer(ContactResult result, std::int64_t status, DelegateGetErrorWindowAction callback)
{
    if (result.IsWebApiError() && screens.showServerError)
        co_await screens.showServerError(result, std::move(callback));
    else if (!result.IsWebApiError() && screens.askToRetry)
        co_await screens.askToRetry(status, std::move(callback));
}

enum class Overlay { Shown, Hidden };

// Sends the request once, and leaves in the result how that went, and in `status` the HTTP status once it was sent.
Task SendOnce(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options, Overlay overlay,
              Pace pace, Outcome<std::int64_t> status)
{
    ContactResult& result = contact->result;
    const auto request = HttpManager::Request(std::move(options));
    if (!request) {
        result.SetResultErrorFromArguments(GameDefine::VQXErrorCode::Error_UnKnown, VQXErrorAction::None);
        co_return;
    }
    {
        const std::shared_ptr<void> held = overlay == Overlay::Shown ? HoldOverlay() : nullptr;
        co_await AwaitAt(request, pace);
    }

    status.Set(request->ResponceCode());
    result.SetResultFromWebApiOperation(*request, contact->ignoreErrorCodeList);
    if (result.IsSuccess() && contact->readReply && !contact->readReply(result.resultStr))
        result.errorCode = GameDefine::VQXErrorCode::Error_WebRequest_SystemError;
}

// Sends the request once, and leaves in the result how that went and what the player wants done about a failure.
Task Attempt(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options, Pace pace)
{
    const Outcome<std::int64_t> status;
    co_await SendOnce(contact, std::move(options), Overlay::Shown, pace, status);
    ContactResult& result = contact->result;
    if (result.IsSuccess() || !status)
        co_return;

    // An open dialog must not count as loading.
    SetIsLoadingScene(false);
    Outcome<VQXErrorAction> action;
    co_await AskPlayer(result, *status, action.Setter());
    result.errorAction = action.ValueOr(VQXErrorAction::None);
}

// A call of a logged-in player that is more than a look may change what she holds on the server, and the player file
// takes that change only from its reply. The temp save's mark stands while such a call is under way, and after one
// whose reply was not taken in, so that the next login refreshes her holdings from the server.
struct HoldingsCalls {
    int underWay = 0;
    bool isReplyLost = false;
    int begun = 0; // in the run: tells a clearing of the mark that waited whether another call came meanwhile
};
PerRun<HoldingsCalls> holdingsCalls;

// The mark goes only once no such call has come for this long, so that the calls that a player makes one a tap share
// one setting and one clearing of it, where each call set and cleared it: each is a write of the temp save flushed to
// the disk, some 3 ms of the main thread apiece, and more on a busy disk. A program that ends in the while leaves the
// mark standing, and its next login fetches what she holds once more, which the player file has already.
constexpr float QuietSecondsBeforeTheMarkGoes = 5;

bool MayChangeHoldings(const Network::RequestOptions& options)
{
    return IsLogined() && options.mRequestType != Network::ERequestType::Get;
}

// The server's error refuses the call, and changes nothing; a call with no usable answer may have been carried out.
bool IsAnswered(const ContactResult& result)
{
    return result.IsSuccess() || result.errorCode == GameDefine::VQXErrorCode::Error_WebApi;
}

bool AreHoldingsCallsSettled(const HoldingsCalls& calls)
{
    return calls.underWay == 0 && !calls.isReplyLost;
}

// Writes nothing while the mark stands from an earlier call.
void BeginHoldingsCall()
{
    HoldingsCalls& calls = *holdingsCalls;
    ++calls.begun;
    if (calls.underWay++ == 0)
        SaveUserTempData_IsHoldingsCallUnderWay(true);
}

Task ClearTheMarkOnceQuiet(int begunBefore)
{
    co_await WaitRealSeconds(QuietSecondsBeforeTheMarkGoes);
    const HoldingsCalls& calls = *holdingsCalls;
    if (calls.begun == begunBefore && AreHoldingsCallsSettled(calls))
        SaveUserTempData_IsHoldingsCallUnderWay(false);
}

void EndHoldingsCall(bool isReplyTaken)
{
    HoldingsCalls& calls = *holdingsCalls;
    --calls.underWay;
    calls.isReplyLost |= !isReplyTaken;
    if (AreHoldingsCallsSettled(calls))
        StartTask(ClearTheMarkOnceQuiet(calls.begun));
}

Task _contactWebApi(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options,
                    DelegateContactEnd endCallback, Pace pace)
{
    const bool wasLoadingScene = IsLoadingScene();
    const bool mayChangeHoldings = MayChangeHoldings(options);
    if (mayChangeHoldings)
        BeginHoldingsCall();
    // What a call that is stopped before any answer reports.
    contact->result.errorCode = GameDefine::VQXErrorCode::Error_UnKnown;
    const ScopeExit finish([&] {
        contact->isDone = true;
        if (endCallback)
            endCallback(contact->result);
        if (mayChangeHoldings)
            EndHoldingsCall(IsAnswered(contact->result));
    });

    // Every attempt is the same call to the server, which answers a retry of a call that it has carried out with
    // the reply that was lost, rather than carrying it out again.
    options.mSendTimestamp = HttpManager::NextSendTimestamp();
    for (int attempt = 0;; ++attempt) {
        Network::RequestOptions attemptOptions = options;
        attemptOptions.isDebugForceErrorMode |= attempt < contact->debugForceErrorCount;
        co_await Attempt(contact, std::move(attemptOptions), pace);
        if (contact->result.errorAction != VQXErrorAction::Retry)
            co_return;

        contact->result.errorAction = VQXErrorAction::None;
        co_await WaitRealSeconds(RetryPauseSeconds);
        SetIsLoadingScene(wasLoadingScene);
    }
}

Task _contactQuietly(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options)
{
    contact->result.errorCode = GameDefine::VQXErrorCode::Error_UnKnown;
    const ScopeExit finish([&] { contact->isDone = true; });
    options.mSendTimestamp = HttpManager::NextSendTimestamp();
    co_await SendOnce(contact, std::move(options), Overlay::Hidden, Pace::NextLook, {});
}

} // namespace

void SettleHoldingsCalls()
{
    holdingsCalls->isReplyLost = false;
    if (holdingsCalls->underWay == 0)
        SaveUserTempData_IsHoldingsCallUnderWay(false);
}

void InstallContactScreens(ContactScreens installed)
{
    screens = installed;
}

std::shared_ptr<ContactWebApiOperation> ContactWebApiWithUI(Network::RequestOptions inOption,
                                                            DelegateContactEnd inEndCallback,
                                                            IgnoreErrorCodeList ignoreErrorCodeList,
                                                            int inForceErrorCount, ReplyReader readReply)
{
    auto contact = std::make_shared<ContactWebApiOperation>();
    contact->SetIgnoreErrorCodeList(std::move(ignoreErrorCodeList));
    contact->debugForceErrorCount = inForceErrorCount;
    contact->readReply = std::move(readReply);
    StartTask(_contactWebApi(contact, std::move(inOption), std::move(inEndCallback), Pace::NextLook));
    return contact;
}

Task ContactWebApiInPlace(Network::RequestOptions inOption, DelegateContactEnd inEndCallback, ReplyReader readReply)
{
    auto contact = std::make_shared<ContactWebApiOperation>();
    contact->readReply = std::move(readReply);
    co_await _contactWebApi(contact, std::move(inOption), std::move(inEndCallback), Pace::AtOnce);
}

std::shared_ptr<ContactWebApiOperation> ContactWebApiQuietly(Network::RequestOptions inOption, ReplyReader readReply)
{
    auto contact = std::make_shared<ContactWebApiOperation>();
    contact->readReply = std::move(readReply);
    StartTask(_contactQuietly(contact, std::move(inOption)));
    return contact;
}

} // namespace VQX::GameManager
