/*
 * Holds the achievement service for the run and sets up the SDK's facades under the hub object.
 * InitPelko installs the notification service last; from then on the notification functions have
 * something to call.
 */
#include "game/title/platform/Pelko.h"

#include "engine/base/PerRun.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/network/AutoSignIn.h"
#include "game/title/platform/Achievement.h"
#include "game/title/platform/Purchase.h"
#include "game/title/platform/PushNotification.h"

namespace VQX::Kavo {
namespace {

struct Sdk {
    // Starts with the base class's service, so GetAchievementService has an object to return
    // before another is set.
    std::shared_ptr<AchievementService> achievements = std::make_shared<AchievementService>();
};

PerRun<Sdk> sdk;

} // namespace

AchievementService& GetAchievementService()
{
    return *sdk->achievements;
}

// Must not be given null, because GetAchievementService dereferences the pointer without a test.
void SetAchievementService(std::shared_ptr<AchievementService> service)
{
    sdk->achievements = std::move(service);
}

} // namespace VQX::Kavo

namespace VQX::GameManager {

void InitPelko()
{
    const Ref<GameObject> hub = HubObject();

    GameObject::Create("PELKO_Achivement", hub)->AddComponent<Kavo::Achievement>();
    Kavo::Achievement::Initialize();
    SetAchievementsSignedInSource(Kavo::Achievement::IsAllOK);

    // The component has to come first: Initialize starts a task on the instance that OnCreate
    // registers.
    GameObject::Create("PELKO_Purchase", hub)->AddComponent<Kavo::Purchase>();
    Kavo::Purchase::Initialize(GameDefine::PURCHASE_PUBLIC_KEY(), {});

    Kavo::PushNotification::Initialize();
    Kavo::PushNotification::SetEnable(true);
    SetNotificationService(std::make_shared<Kavo::PushNotification>());
}

} // namespace VQX::GameManager
