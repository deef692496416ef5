/*
 * Runs the birth month check as one chain: an optional server call, a look at the player's data,
 * then either the age confirmation or the entry loop and the server call that saves the month.
 * Windows and calls hand their answers back through `Outcome` cells, which the steps read after
 * each wait. Each exit of `Execute` only sets the result; the guard from `ReportAtEnd` delivers
 * it.
 */
#include "game/flows/FlowAgeCheckAndRegist.h"

#include "engine/base/Format.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserZelvoPeopleData.h"
#include "game/flows/FlowEnd.h"
#include "game/menus/premium/SysCmnAgeConfirmDialogWindow.h"
#include "game/menus/premium/SysCmnAgeRegistDialogWindow.h"
#include "game/network/calls/PaymentCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Flow::FlowAgeCheckAndRegist {
namespace {

using Menu::SysCmnAgeRegistDialogWindow;
using Answer = SysCmnAgeRegistDialogWindow::Result;

// A birth month from the first year the window offers up to the player's present month.
bool IsInRange(const Answer& entry)
{
    // The months are compared only within the present year. In May, month 5 of this year passes
    // and 6 is refused, while month 12 of last year passes.
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    const bool isFuture = entry.year > now.Year() || (entry.year == now.Year() && entry.month > now.Month());
    return entry.year >= SysCmnAgeRegistDialogWindow::FirstYear && entry.month >= 1 && entry.month <= 12 && !isFuture;
}

// Pads both numbers with zeros: year 1990 and month 3 give "1990-03".
std::string BirthYearMonthOf(const Answer& entry)
{
    return Format("{0:0000}-{1:00}", entry.year, entry.month);
}

// Whether the player confirms the month entered; declining asks again.
Task Confirm(Answer entry, Outcome<bool> isConfirmed)
{
    using GameManager::GetResidentText;
    // The cell can be const because the window writes through its setter and not through this
    // variable.
    const Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = GetResidentText("CMN_WINDOW_AGE_REGIST_CONFIRM_TITLE"),
         .text = Format(GetResidentText("CMN_WINDOW_AGE_REGIST_CONFIRM_MESSAGE"), entry.year, entry.month),
         .endCallback = answer.Setter()});
    isConfirmed.Set(Menu::IsYes(answer));
}

// Asks until the player gives a month in range and confirms it, or cancels.
Task AskForBirthMonth(Outcome<Answer> confirmed)
{
    // `entry` is both the last answer and what the window shows when it opens again.
    Answer entry{.year = SysCmnAgeRegistDialogWindow::ShownFirst, .month = 1};
    while (true) {
        const Outcome<Answer> answer;
        co_await GameManager::CreateAgeRegistWindow(
            {.year = entry.year, .month = entry.month, .endCallback = answer.Setter()});
        entry = answer.ValueOr({});
        // A cancel is tested before the range, so leaving the window never brings up the range
        // error. It is passed on as an answer, since `Execute` reads `isCancel` from it.
        if (entry.isCancel) {
            confirmed.Set(entry);
            co_return;
        }
        if (!IsInRange(entry)) {
            co_await GameManager::CreateDecideWindow(
                {.title = GameManager::GetResidentText("CMN_WINDOW_AGE_REGIST_ERROR_TITLE"),
                 .text = GameManager::GetResidentText("CMN_WINDOW_AGE_REGIST_ERROR_MESSAGE")});
            // A month out of range is dropped and the window starts afresh. A month that is in
            // range but declined stays in `entry`, so the player can correct it.
            entry = {.year = SysCmnAgeRegistDialogWindow::ShownFirst, .month = 1};
            continue;
        }
        const Outcome<bool> isConfirmed;
        co_await Confirm(entry, isConfirmed);
        if (isConfirmed.ValueOr(false)) {
            confirmed.Set(entry);
            co_return;
        }
    }
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    // The state starts as `RegistCancel`, which is what the callback gets if the task is stopped
    // at one of the waits.
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);
    const Outcome<ContactResult> contact;
    if (settings.isUpdateZelvoPeopleData) {
        co_await GameManager::PostZelvoPeople(contact.Setter());
        if (contact.ValueOr({}).IsError()) {
            result = {.state = EResultState::Contact_Error, .contactResult = *contact};
            co_return;
        }
    }
    // Read after the call above, so that data which the call has refreshed decides. Without the
    // call, the data already held does.
    if (GameManager::GetUserData().ZelvoPeopleData().IsRegistBirthDay()) {
        if (settings.isDispConfirmAgeWindow)
            co_await GameManager::CreateAgeConfirmWindow({});
        result.state = EResultState::Registed;
        co_return;
    }

    const Outcome<Answer> entry;
    co_await AskForBirthMonth(entry);
    if (entry.ValueOr({}).isCancel) {
        result.state = EResultState::RegistCancel;
        co_return;
    }
    const Outcome<ContactResult> saved;
    // Reached only with a month that is in range and confirmed, so the server gets no raw input.
    co_await GameManager::PutZelvoPeople(BirthYearMonthOf(*entry), saved.Setter());
    if (saved.ValueOr({}).IsError())
        result = {.state = EResultState::Contact_Error, .contactResult = *saved};
    else
        result.state = EResultState::RegistSuccess;
}

} // namespace VQX::Flow::FlowAgeCheckAndRegist
