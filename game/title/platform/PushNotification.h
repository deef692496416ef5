#pragma once

#include "game/title/platform/Notifications.h"

namespace VQX::Kavo {

// The SDK's facade for the device's notices. This edition sends none.
class PushNotification : public GameManager::NotificationService {
public:
    static void Initialize() {}
    static void SetEnable(bool /*isEnabled*/) {}

    void LocalNotificationSend(const std::string& /*message*/, std::int64_t /*unixtime*/, int /*key*/) override {}
    void LocalNotificationClear(int /*key*/) override {}
};

} // namespace VQX::Kavo
