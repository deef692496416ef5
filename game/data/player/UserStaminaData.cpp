/*
 * Works out a stamina meter from a single snapshot, a value and maximum with the date they held,
 * and the current time. Replies, local changes and returned spends all go through Take, which
 * stores the snapshot and runs Refresh; later calls of Refresh alone let time move the shown
 * values. A spend ahead keeps the earlier snapshot aside until it is settled or given back.
 */
#include "game/data/player/UserStaminaData.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "game/data/wire/player/OwnedRecords.h"

#include <utility>

namespace VQX {
namespace {

template <class Stored, class Value>
void Show(Stored& stored, Value value, const UserStaminaData::ChangeValueEvent<Value>& onChange)
{
    const Value before = stored;
    if (before == value)
        return;
    stored = value;
    if (onChange)
        onChange(before, value);
}

} // namespace

void UserStaminaData::RefreshFromServer(int value, int maximum, DateTime now, DateTime modified, bool isNotTimeRecover)
{
    // A spend left pending would let a later GiveBackSpend put an older snapshot over this one.
    SettleSpend();
    Take({.modified = modified, .value = value, .maximum = maximum, .isNotTimeRecover = isNotTimeRecover}, now);
}

void UserStaminaData::Take(const Snapshot& snapshot, DateTime now)
{
    serverModifiedDate = snapshot.modified;
    serverNow = snapshot.value;
    serverMax = snapshot.maximum;
    is_not_stamina_time_recover = snapshot.isNotTimeRecover;
    hasSnapshot = true;
    Refresh(now);
}

void UserStaminaData::RefreshFromServer(const ResponseUserStaminaData& reply, DateTime now)
{
    const auto modified = DateTime::Parse(reply.modified);
    if (!modified) {
        Log::Error("UserData_Stamina Refresh Failure!! By ServerResponse");
        return;
    }
    RefreshFromServer(reply.stamina, reply.max_stamina, now, *modified, reply.is_not_stamina_time_recover != 0);
}

void UserStaminaData::Refresh(DateTime now)
{
    if (serverNow >= serverMax || IsNotStaminaTimeRecover()) {
        ShowAtRest(serverNow);
        return;
    }

    const float secondsPerPoint = oneRecoveryTimeSecond;
    const float secondsToFill = secondsPerPoint * static_cast<float>(serverMax - serverNow);
    const DateTime full = serverModifiedDate.AddMilliseconds(std::round(secondsToFill * 1000.0));
    const TimeSpan elapsed = std::max(now - serverModifiedDate, TimeSpan());
    // At 180 seconds a point and 90 of 100, full is 1800 seconds off. After 400 seconds the rest
    // is 1400 and the gain 2, which shows 92.
    const TimeSpan rest = full - serverModifiedDate - elapsed;
    if (rest < TimeSpan()) {
        ShowAtRest(serverMax);
        return;
    }

    const auto elapsedSeconds = static_cast<float>(elapsed.TotalSeconds());
    // At 0 seconds a point the meter is full as soon as time has passed. The test covers the very
    // moment of the snapshot, where this would divide 0 by 0.
    const int gained = secondsPerPoint == 0 ? 0 : FloorToInt(elapsedSeconds / secondsPerPoint);
    Show(maxValue, serverMax.value(), changeMaxValueEvent);
    Show(nowValue, std::max(std::min(serverNow + gained, serverMax.value()), 0), changeNowValueEvent);
    Show(recoveryRestTime, rest.TotalSeconds(), changeRecoveryRestTimeEvent);
}

void UserStaminaData::AddLocal(int amount, DateTime now)
{
    if (amount == 0 || (amount < 0 && NowValue() + amount < 0))
        return;
    // Starting from the shown value keeps the points already recovered, but the new date drops the
    // part of a point under way: 40 seconds, if 400 have passed at 180 a point.
    Take({.modified = now,
          .value = NowValue() + amount,
          .maximum = MaxValue(),
          .isNotTimeRecover = IsNotStaminaTimeRecover()},
         now);
}

void UserStaminaData::SpendAhead(int amount, DateTime now)
{
    const Snapshot before = {.modified = serverModifiedDate,
                             .value = serverNow,
                             .maximum = serverMax,
                             .isNotTimeRecover = IsNotStaminaTimeRecover()};
    const int shown = NowValue();
    AddLocal(-amount, now);
    // An unchanged value means that AddLocal refused the spend, so there is nothing to give back.
    if (NowValue() != shown)
        beforeSpend = before;
}

void UserStaminaData::GiveBackSpend(DateTime now)
{
    // Emptied as it is read, so a second call does nothing.
    if (const std::optional<Snapshot> before = std::exchange(beforeSpend, std::nullopt))
        Take(*before, now);
}

void UserStaminaData::ShowAtRest(int value)
{
    Show(nowValue, value, changeNowValueEvent);
    Show(maxValue, serverMax.value(), changeMaxValueEvent);
    Show(recoveryRestTime, 0.0, changeRecoveryRestTimeEvent);
}

} // namespace VQX
