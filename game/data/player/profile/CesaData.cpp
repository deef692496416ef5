#include "game/data/player/profile/CesaData.h"

#include "engine/base/PerRun.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/wire/session/PaymentRecords.h"

namespace VQX {
namespace {

constexpr int NoLimit = -1;

PerRun<CesaData> cesaData;

} // namespace

void CesaData::SetData(const HttpDefine::ResponseZelvoGetCesa& reply)
{
    limits.clear();
    int startAge = 0;
    for (const auto& entry : reply.entry) {
        // The first bracket is worded "under", and so names the age that it leaves out.
        const int endAge = startAge == 0 ? entry.age : entry.age - 1;
        limits.push_back({.StartAge = startAge, .EndAge = endAge, .LimitMoney = entry.limit});
        startAge = entry.age;
    }
    limits.push_back({.StartAge = startAge, .LimitMoney = NoLimit});
}

std::optional<CesaData::LimitData> CesaData::GetLimitData_ByIndex(int index) const
{
    return IsIndexOf(limits, index) ? std::optional(limits[index]) : std::nullopt;
}

CesaData& GameManager::GetCesaData()
{
    return *cesaData;
}

} // namespace VQX
