/*
 * Passes local notices to a replaceable NotificationService and withdraws them by their integer
 * keys. Without a service, setting, sending and clearing do nothing beyond logging.
 */
#include "game/core/hub/Notifications.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/WallClock.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/hub/Hub.h"
#include "game/core/save/Config.h"
#include "game/resources/resident/ResidentTexts.h"

namespace VQX::GameManager {
namespace {

using Key = GameDefine::ELOCALNOTIFICATION_PRIMARYKEY;
using PrefsData::PushNoticeSwitches;

constexpr int ExpeditionTeamCount = 3;
constexpr DateTime UnixEpoch(1970, 1, 1, 0, 0, 0);

PerRun<std::shared_ptr<NotificationService>> service;

// A kind with several notices uses consecutive numbers: index 2 gives the first key plus 2.
int KeyOf(Key first, int index = 0)
{
    return static_cast<int>(first) + index;
}

void ClearKeys(std::string_view name, Key first, int count = 1)
{
    Log::Info("{}", name);
    for (int index = 0; index < count; ++index)
        ClearNotification(KeyOf(first, index));
}

// SCHEDULE
} // namespace

void SetNotificationService(std::shared_ptr<NotificationService> newService)
{
    *service = std::move(newService);
}

void SetNotifications()
{
    Log::Info("SetNotifications");
    if (!*service)
        return;
    // Comes before the login check, so that the known notices are withdrawn for a logged-out
    // player as well.
    ClearNotifications();
    if (!IsLogined())
        return;
    NotBuilt("scheduling the notices");
}

void ClearNotifications()
{
    Log::Info("ClearNotification");
    if (!*service)
        return;
    ClearKeys("MAX_PVE_STAMINA", Key::MAX_PVE_STAMINA);
    ClearKeys("MAX_STAMINA", Key::MAX_STAMINA);
    // One key for each expedition team: this one and the two after it, which no other notice may
    // use.
    ClearKeys("ENSEI_END_ENTRY_IDEX", Key::ENSEI_END_ENTRY_IDEX, ExpeditionTeamCount);
    ClearKeys("MAX_RAID_STAMINA", Key::MAX_RAID_STAMINA);
}

void ClearNotification(int key)
{
    if (*service)
        (*service)->LocalNotificationClear(key);
}

void SendLocalNotification(const LocalNotificationSettings& settings)
{
    if (!*service)
        return;
    // The service gets whole seconds since 1970 in UTC, so the time is converted before the
    // subtraction. One day after the epoch gives 86400; a fraction of a second is dropped.
    const TimeSpan sinceEpoch = WallClock::ToUtc(settings.notificationTime) - UnixEpoch;
    (*service)->LocalNotificationSend(settings.comment, static_cast<std::int64_t>(sinceEpoch.TotalSeconds()),
                                      settings.key);
}

} // namespace VQX::GameManager
