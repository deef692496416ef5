#pragma once

#include "engine/scene/Component.h"
#include "game/title/platform/Pelko.h"

namespace VQX::Kavo {

struct ResponseSignin {
    GameServiceState State = GameServiceState::SIGNOUT;
};

// The SDK's facade for the platform's achievements. It keeps no state: the service is asked each time.
class Achievement : public Component {
public:
    using GameServiceState = Kavo::GameServiceState;
    using ResponseCallback = std::function<void(const ResponseSignin&)>;

    static void Initialize();
    // The callback comes as soon as the service is no longer connecting, which may be within this call.
    static void SignIn(ResponseCallback callback);
    // Whether the player is signed in.
    static bool IsAllOK();
    // Opens the platform's list.
    static void Show();
    // Unlocks the achievement, whatever the percentage, and always answers false.
    static bool Report(const std::string& identifier, float percent);

    static GameServiceState kavoGetGameServiceState();
    static void kavoAchievementSignIn();

protected:
    void OnCreate() override;
};

} // namespace VQX::Kavo
