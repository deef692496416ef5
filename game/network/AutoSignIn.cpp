/*
 * Asks a per-run source whether the player is signed in, and switches off the saved automatic
 * sign-in if not.
 */
#include "game/network/AutoSignIn.h"

#include "engine/base/PerRun.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"

namespace VQX::GameManager {
namespace {

PerRun<std::function<bool()>> signedInSource;

} // namespace

void SetAchievementsSignedInSource(std::function<bool()> isAllOK)
{
    *signedInSource = std::move(isAllOK);
}

void StopAutoSignInUnlessSignedIn()
{
    const bool isSignedIn = *signedInSource && (*signedInSource)();
    // The saved flag is tested too, so nothing is written when it's already off.
    if (IsLogined() && !isSignedIn && UserTempSave_IsPlayGameServiceAutoLogin())
        SaveUserTempData_PlayGameServiceAutoLogin(false);
}

} // namespace VQX::GameManager
