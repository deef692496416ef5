#pragma once

#include "game/core/run/ContactResult.h"

namespace VQX::Network {

// A server call's end as the result that loads and calls share. A server error on the ignore list counts as
// success; the caller then finds it in `resultStr`.
ContactResult WebApiContactResult(const RequestOperation& call, std::span<const OstrelWebApiError::ErrorCode> ignored);

} // namespace VQX::Network
