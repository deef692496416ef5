#pragma once

#include "game/data/player/profile/CesaLimitData.h"

#include <optional>
#include <vector>

namespace VQX::Network::HttpDefine {
struct ResponseZelvoGetCesa;
}

namespace VQX {

// The monthly spending limits by age. In this edition nothing asks the payment service for them, so there are none.
class CesaData {
public:
    using LimitData = CesaLimitData;

    // The ages above the reply's last have no limit.
    void SetData(const Network::HttpDefine::ResponseZelvoGetCesa& reply);
    std::optional<LimitData> GetLimitData_ByIndex(int index) const;

private:
    std::vector<LimitData> limits;
};

namespace GameManager {
CesaData& GetCesaData();
}

} // namespace VQX
