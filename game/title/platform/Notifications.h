#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

#include <cstdint>
#include <memory>
#include <string>

// The notices that the device shows while the game is away: stamina is full, a team is back.
namespace VQX::GameManager {

struct LocalNotificationSettings {
    int key = 0;               // a notice replaces an earlier one with the same key
    DateTime notificationTime; // local
    std::string comment;
};

// What delivers the notices.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void LocalNotificationSend(const std::string& message, std::int64_t unixtime, int key) = 0;
    virtual void LocalNotificationClear(int key) = 0;
};

// The publisher's SDK wrapper gives its service when it starts. Until then the operations below do nothing.
void SetNotificationService(std::shared_ptr<NotificationService> service);

// Withdraws all notices and schedules those that are due.
void SetNotifications();
void ClearNotifications();
void ClearNotification(int key);
void SendLocalNotification(const LocalNotificationSettings& settings);

} // namespace VQX::GameManager
