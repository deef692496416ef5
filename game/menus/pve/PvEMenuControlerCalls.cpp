// The first league controller's server calls, its refetch, and its tests of the periods and the bonus.
#include "engine/base/Outcome.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/menus/pve/PvEMenuDialogs.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

namespace {

using PVE_MODE = PvEMenuControler::PVE_MODE;

// One clock, the player's local time, serves both the tests of the periods and the stamp of a
// renewed list.
DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

// A date that did not parse is the earliest, and so has passed.
bool IsAhead(DateTime end)
{
    // The test is strict: an end one second away is still ahead, while an end exactly now gives 0
    // > 0 and counts as passed.
    return (end - Now()).TotalSeconds() > 0;
}

// Fails in two ways: the call never set an outcome, or it set one whose result is not a success.
bool Succeeded(const Outcome<ContactResult>& result)
{
    return result && result->IsSuccess();
}

} // namespace

// Marks the failure whatever the action is, so that the steps after it stop. With Stay the screen
// remains as it is; any other action goes back to the title.
Task PvEMenuControler::errContact(ContactResult result)
{
    err = true;
    if (result.errorAction == GameDefine::VQXErrorAction::Stay)
        co_return;
    // A mode that is asked for but not yet counting down is dropped before the title is requested.
    // A change already counting keeps its target.
    if (modeChangeInterbal <= 0)
        nextMod = PVE_MODE::NON;
    ctrl->RequestReturnTitle();
}

Task PvEMenuControler::getEventListContact(getContactDelegate callback)
{
    // Emptied before the call, so that a failed fetch does not leave the events of the last one
    // behind.
    eventSack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetPvEOpenEventList(eventSack, result.Setter());
    // An outcome that was never set becomes a default ContactResult, and its errorAction then
    // decides what errContact does.
    contactResult = result.ValueOr({});
    if (!Succeeded(result))
        co_await errContact(contactResult);
    // Called after a failure too, with false, and only once errContact has finished.
    if (callback)
        callback(Succeeded(result));
}

// The request carries the open event's ID, so the event list has to be fetched before this.
Task PvEMenuControler::getContact(getContactDelegate callback)
{
    sack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetPvEMatchPartyList(ReqestUserPartyPvEList(NowOpenEventMasterID()), sack, result.Setter());
    contactResult = result.ValueOr({});
    if (Succeeded(result)) {
        // An empty list leaves the time of the last one.
        if (const auto first = sack->GetPartyData_ByIndex(0))
            SetReflashTime(first->createdTime());
    } else {
        co_await errContact(contactResult);
    }
    if (callback)
        callback(Succeeded(result));
}

// A failed renewal keeps the list that was offered.
Task PvEMenuControler::reloadContact(getContactDelegate callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::PostResetPvEMatchPartyList(ReqestUserPartyPvEResetList(NowOpenEventMasterID()), sack,
                                                     result.Setter());
    contactResult = result.ValueOr({});
    // The stamp here is the present time and not a party's createdTime, so a renewed list that
    // came back empty is stamped as well.
    if (Succeeded(result))
        SetReflashTime(Now());
    else
        co_await errContact(contactResult);
    if (callback)
        callback(Succeeded(result));
}

void PvEMenuControler::reloadPvEContact(getContactDelegate callback)
{
    Start(reloadContact(std::move(callback)));
}

// The records are read only after a success. On a failure profile, seasonProfile and seasonPoint
// keep their former values, although profile_sack has been emptied.
Task PvEMenuControler::loadProfile(getContactDelegate callback)
{
    profile_sack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetPvEOpenEventMyProfileList(profile_sack, result.Setter());
    profileResult = result.ValueOr({});
    if (Succeeded(result))
        ReadOwnRecords();
    else
        co_await errContact(profileResult);
    if (callback)
        callback(Succeeded(result));
}

// A player without a record of the term or of the season starts from the lowest grade.
void PvEMenuControler::ReadOwnRecords()
{
    // Needs the event list fetched first. With no event or no term open, termId stays empty and
    // the lookup is skipped.
    const auto event = OpenEvent();
    const auto term = event ? event->OpenTermData() : nullptr;
    const std::string termId = term ? std::string(term->PveTurmMasterID()) : std::string();
    // Turns a missing record into a filled default, so profile and seasonProfile are not null once
    // this method has run.
    const auto defaulted = [](std::shared_ptr<UserProfilePvEData> record) {
        if (record)
            return record;
        record = std::make_shared<UserProfilePvEData>();
        record->setDataWhenNull();
        return record;
    };
    profile = defaulted(termId.empty() ? nullptr : profile_sack->GetPvEProfile_ByEventMasterID(termId));
    seasonProfile = defaulted(profile_sack->GetSeasonData());
    seasonPoint = profile_sack->getPVESeasonPoint();
}

// Keeps its answer in rankingResult, so it does not overwrite the contactResult of the event and
// opponent calls.
Task PvEMenuControler::loadRankingData(getContactDelegate callback)
{
    rankingSack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetPvERankingList(RequestUserPvERankingList(NowOpenEventMasterID()), rankingSack,
                                            result.Setter());
    rankingResult = result.ValueOr({});
    if (!Succeeded(result))
        co_await errContact(rankingResult);
    if (callback)
        callback(Succeeded(result));
}

void PvEMenuControler::kousin(std::function<void()> callback)
{
    Start(_kousin(std::move(callback)));
}

// The events come first because the later requests and ReadOwnRecords depend on the open event.
// Each step looks at err again: if the opponents fail, err is true, the records and rankings are
// not fetched, and the callback is not called.
Task PvEMenuControler::_kousin(std::function<void()> callback)
{
    co_await getEventListContact();
    if (!err)
        co_await LeaveUnlessOpen();
    if (!err)
        co_await getContact();
    if (!err)
        co_await loadProfile();
    if (!err)
        co_await loadRankingData({});
    if (!err && callback)
        callback();
}

// --- Periods and the bonus ---

bool PvEMenuControler::checkCanNext()
{
    const auto event = OpenEvent();
    const auto term = event ? event->OpenTermData() : nullptr;
    // A term that counts as number 0 is not running, even if its end date is still ahead.
    const bool isTermRunning = term && term->NowTermCount() != 0 && IsAhead(term->EndDate());
    // The season is tested before the term: with both over, only the season's notice appears. A
    // missing event also reads as an ended season.
    if (event && IsAhead(event->EndDate())) {
        if (isTermRunning)
            return true;
        dialogTurmOpen([] {});
        return false;
    }
    dialogSeasonOpen([] {});
    return false;
}

void PvEMenuControler::checkOvraBonus(bool select, std::function<void(bool)> callback)
{
    const auto event = OpenEvent();
    // No event, or an end date that does not parse, leaves this empty and is treated as an ended
    // bonus.
    const std::optional<DateTime> end = event ? DateTime::Parse(event->bonusData.end_date) : std::nullopt;
    if (end && IsAhead(*end)) {
        callback(true);
        return;
    }
    // With select the player may still choose to fight; without it the notice can only answer
    // false.
    if (select)
        dialogOvraBonusSelectOpen(std::move(callback));
    else
        dialogOvraBonusOpen(std::move(callback));
}

// After a failed call neither the notice nor the callback runs, so a caller must not count on
// being called back.
void PvEMenuControler::dialogTurmOpen(std::function<void()> callback)
{
    if (!err)
        Start(PvEMenuDialogs::dialogTurm(std::move(callback)));
}

void PvEMenuControler::dialogSeasonOpen(std::function<void()> callback)
{
    if (!err)
        Start(PvEMenuDialogs::dialogSeason(std::move(callback)));
}

void PvEMenuControler::dialogOvraBonusOpen(std::function<void(bool)> callback)
{
    Start(PvEMenuDialogs::dialogOvraBonus(std::move(callback)));
}

void PvEMenuControler::dialogOvraBonusSelectOpen(std::function<void(bool)> callback)
{
    Start(PvEMenuDialogs::dialogOvraBonusSelect(std::move(callback)));
}

} // namespace VQX::Menu
