#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>

// The publisher's SDK. Its facades are Kavo::Achievement, Kavo::Purchase and Kavo::PushNotification.
namespace VQX::Kavo {

// The classes that implement the SDK on a phone.
namespace KavoConst {
inline constexpr const char* CORE_CLASS_NAME = "com.vantor_eskel.pelko.NativeActivity";
inline constexpr const char* PURCHASE_CLASS_NAME = "com.vantor_eskel.pelko.purchase.PurchaseUtil";
inline constexpr const char* ACHIEVEMENT_CLASS_NAME = "com.vantor_eskel.pelko.achievement.AchevementUtil";
inline constexpr const char* NOTIFICATION_CLASS_NAME = "com.vantor_eskel.pelko.notification.NotificationUtil";
inline constexpr const char* ASSETBUNDLE_CLASS_NAME = "com.vantor_eskel.pelko.assetbundle.AssetBundleUtil";
} // namespace KavoConst

enum class GameServiceState { SIGNOUT, CONNECTING, SIGNIN };

// The SDK's way to the platform's game service. A desktop has none, so this one stays signed out.
class AchievementService {
public:
    virtual ~AchievementService() = default;

    virtual void Initialize() {}
    virtual void SignIn() {}
    virtual GameServiceState GetSigninStatus() { return GameServiceState::SIGNOUT; }
    virtual bool IsOKAchievement() { return false; }
    virtual void ShowAchievements() {}
    virtual void UnlockAchievement(const std::string& /*identifier*/) {}
};

AchievementService& GetAchievementService();
void SetAchievementService(std::shared_ptr<AchievementService> service);

} // namespace VQX::Kavo

namespace VQX::GameManager {

// For the hub's start: makes the facades' objects, which stay for the whole run.
void InitPelko();

} // namespace VQX::GameManager
