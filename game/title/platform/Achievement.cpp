/*
 * Passes achievement calls on to whatever service GetAchievementService returns at that moment.
 * Sign-in alone needs the component: its task runs on the instance that OnCreate registered for
 * this run, so one must exist before SignIn is called.
 */
#include "game/title/platform/Achievement.h"

#include "engine/base/PerRun.h"

namespace VQX::Kavo {
namespace {

PerRun<Ref<Achievement>> instAchievement;

Task SignInAndReport(Achievement::ResponseCallback callback)
{
    Achievement::kavoAchievementSignIn();
    // A service that never reports CONNECTING, such as the default one, ends this wait at once,
    // and the callback then gets SIGNOUT.
    co_await WaitWhile([] { return Achievement::kavoGetGameServiceState() == GameServiceState::CONNECTING; });
    if (callback)
        callback({.State = Achievement::kavoGetGameServiceState()});
}

} // namespace

void Achievement::OnCreate()
{
    // The first instance stays registered; a later one takes its whole game object with it.
    if (*instAchievement)
        GetGameObject()->Destroy();
    else
        *instAchievement = this;
}

void Achievement::Initialize()
{
    GetAchievementService().Initialize();
}

void Achievement::SignIn(ResponseCallback callback)
{
    (*instAchievement)->Start(SignInAndReport(std::move(callback)));
}

bool Achievement::IsAllOK()
{
    return GetAchievementService().IsOKAchievement();
}

void Achievement::Show()
{
    GetAchievementService().ShowAchievements();
}

bool Achievement::Report(const std::string& identifier, float)
{
    GetAchievementService().UnlockAchievement(identifier);
    return false;
}

GameServiceState Achievement::kavoGetGameServiceState()
{
    return GetAchievementService().GetSigninStatus();
}

void Achievement::kavoAchievementSignIn()
{
    GetAchievementService().SignIn();
}

} // namespace VQX::Kavo
