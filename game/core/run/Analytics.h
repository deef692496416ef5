#pragma once

#include "engine/base/Log.h"
#include "game/Prelude.h"

#include <string_view>

// The moments that an analytics or crash-report service would be told of. This edition has neither.
namespace VQX::GameManager {

inline void Adjust_TrackEvent_Purchase(std::string_view /*inTransactionID*/, double /*inPrice*/) {}
inline void Adjust_TrackEvent_ChallengeMissionClearAll() {}
inline void Adjust_TrackEvent_TutorialClear() {}
inline void Adjust_TrackEvent_UserRank15() {}

template <class... Args>
void LeaveBreadcrumb(fmt::format_string<Args...> format, Args&&... arguments)
{
    Log::Info(format, std::forward<Args>(arguments)...);
}

} // namespace VQX::GameManager
