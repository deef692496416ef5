#pragma once

#include <functional>

namespace VQX::GameManager {

// The achievements service says here where to ask whether it is fully signed in. Until then it is not.
void SetAchievementsSignedInSource(std::function<bool()> isAllOK);

// A player who ends a login without being signed in is not signed in unasked at the next.
void StopAutoSignInUnlessSignedIn();

} // namespace VQX::GameManager
