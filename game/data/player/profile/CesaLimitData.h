#pragma once

#include <limits>

namespace VQX {

// One age bracket of the monthly spending limit.
struct CesaLimitData {
    static constexpr int NoEndAge = std::numeric_limits<int>::max();

    bool IsUnlimited() const { return LimitMoney < 0; }
    bool IsUnderOnly() const { return StartAge < 1; }
    bool IsUnderToUpper() const { return !IsUnderOnly() && EndAge != NoEndAge; }

    int StartAge = 0;
    int EndAge = NoEndAge;
    int LimitMoney = 0;
};

} // namespace VQX
