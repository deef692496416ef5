#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

#include <string>

// Dates and countdowns.
namespace VQX::GameDefine {

// The end date of something that does not end.
inline constexpr DateTime NON_LIMIT_DATE_TIME(2099, 12, 31, 23, 59, 59);

// "01:02:03". Days are not shown: 25 hours read "01:00:00".
std::string CreateRemainingTimeStr_FromTimeSpan(TimeSpan span);

} // namespace VQX::GameDefine
