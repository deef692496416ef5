/*
 * Turns the player's state into local notices and hands them to the installed service.
 * SetNotifications withdraws the earlier ones, then schedules stamina and expedition notices for a
 * logged-in player, as far as the config switches allow. Scheduling goes through
 * SendLocalNotification, which converts local time to Unix seconds.
 */
#include "game/title/platform/Notifications.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/WallClock.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/Config.h"
#include "game/data/player/UserData.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/resources/resident/ResidentTexts.h"

namespace VQX::GameManager {
namespace {

using Key = GameDefine::ELOCALNOTIFICATION_PRIMARYKEY;
using PrefsData::PushNoticeSwitches;

// ClearNotifications withdraws this many expedition keys, while ScheduleExpeditions uses one per
// team in the list, so this must not fall below the number of teams.
constexpr int ExpeditionTeamCount = 3;
constexpr DateTime UnixEpoch(1970, 1, 1, 0, 0, 0);

PerRun<std::shared_ptr<NotificationService>> service;

// The third team (index 2) gets the base key plus 2, so the numbers that follow a base key must
// stay free for its indexes.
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

void Schedule(int key, double secondsFromNow, std::string_view textId)
{
    // Taking a duration instead of a date keeps the player's clock out of this sum: only the
    // seconds left are added to the device's time.
    SendLocalNotification({.key = key,
                           .notificationTime = WallClock::Now().AddSeconds(secondsFromNow),
                           .comment = GetResidentText(textId)});
}

// The time left is measured on the player's clock, which may differ from the device's.
void ScheduleExpeditions(const UserData& player)
{
    const auto& teams = player.GetUserExpeditionSack().TeamList();
    if (!teams.empty())
        Log::Info("遠征を設定");
    for (int index = 0; index < std::ssize(teams); ++index) {
        const std::optional<DateTime> returnDate = DateTime::Parse(teams[index]->returnDate);
        // A date that does not parse or has passed gets no notice, but its index still counts, so
        // the other teams keep their keys. A team due right now is scheduled with zero seconds.
        if (returnDate && player.LocalNowTime() <= *returnDate) {
            Schedule(KeyOf(Key::ENSEI_END_ENTRY_IDEX, index), (*returnDate - player.LocalNowTime()).TotalSeconds(),
                     "PUSH_NOTIF_RETURN_EXPEDITION");
        }
    }
}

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
    // Comes before the login check, so that a logged-out player is left without pending notices.
    // It also removes those whose switch has since been turned off.
    ClearNotifications();
    if (!IsLogined())
        return;

    const PushNoticeSwitches& wanted = ConfigData().pushNotice;
    const UserData& player = GetUserData();
    if (wanted[PushNoticeSwitches::QuestStaminaFull] && !player.IsQuestStaminaMax()) {
        Log::Info("スタミナを設定");
        Schedule(KeyOf(Key::MAX_STAMINA), player.QuestStaminaRecoveryRestTime(), "PUSH_NOTIF_RECOVERY_QUEST_STAMINA");
    }
    if (wanted[PushNoticeSwitches::ExpeditionReturned])
        ScheduleExpeditions(player);
    if (wanted[PushNoticeSwitches::RaidStaminaFull] && !player.IsRaidStaminaMax()) {
        Log::Info("共闘戦スタミナを設定");
        Schedule(KeyOf(Key::MAX_RAID_STAMINA), player.RaidStaminaRecoveryRestTime(),
                 "PUSH_NOTIF_RECOVERY_RAID_STAMINA");
    }
}

void ClearNotifications()
{
    Log::Info("ClearNotification");
    if (!*service)
        return;
    ClearKeys("MAX_PVE_STAMINA", Key::MAX_PVE_STAMINA);
    ClearKeys("MAX_STAMINA", Key::MAX_STAMINA);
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
    // On a device at UTC+9, 09:00 on 2 January 1970 is midnight UTC, which gives 86400. The cast
    // below drops fractions of a second.
    const TimeSpan sinceEpoch = WallClock::ToUtc(settings.notificationTime) - UnixEpoch;
    (*service)->LocalNotificationSend(settings.comment, static_cast<std::int64_t>(sinceEpoch.TotalSeconds()),
                                      settings.key);
}

} // namespace VQX::GameManager
