#include "tests/server/features/PlayerRank.h"

#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <string>

namespace VQX::Testing {
namespace {

JsonValue RankRecord(const CallContext& context, int rank, int exp)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()}, {"rank", rank}, {"exp", exp}};
}

// The highest rank whose threshold the experience has reached, from the one held.
int RankOf(const CallContext& context, int rank, int exp)
{
    while (true) {
        const auto next = context.Master().Row("MASTER_DATA_RANK", "rank", std::to_string(rank + 1));
        if (!next || (*next)["exp"].AsInt() > exp)
            return rank;
        ++rank;
    }
}

// What is left to the next rank's threshold, 0 at the highest rank: the status bar shows it as it stands.
int ExpLeft(const CallContext& context, int rank, int exp)
{
    const auto next = context.Master().Row("MASTER_DATA_RANK", "rank", std::to_string(rank + 1));
    return next ? std::max((*next)["exp"].AsInt() - exp, 0) : 0;
}

// Every rank's threshold, which the result pages count the gain along.
JsonValue RankThresholds(const CallContext& context)
{
    JsonValue::Array thresholds;
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_RANK"))
        thresholds.push_back(JsonValue::Object{{"rank", row["rank"].AsInt()}, {"exp", row["exp"].AsInt()}});
    return thresholds;
}

} // namespace

void PlayerRank::GrantExp(const CallContext& context, int exp, JsonValue& report)
{
    JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
    const int oldRank = mixed["rank"].AsInt(1);
    const int oldExp = mixed["exp"].AsInt(0);
    const int newExp = oldExp + exp;
    const int newRank = RankOf(context, oldRank, newExp);
    mixed.Set("rank", newRank);
    mixed.Set("exp", newExp);
    mixed.Set("remainin_exp", ExpLeft(context, newRank, newExp));
    context.Caller().SetPart("user_mixed_data", mixed);
    report.Set("old_user_rank", RankRecord(context, oldRank, oldExp));
    report.Set("new_user_rank", RankRecord(context, newRank, newExp));
    report.Set("rank_master_list", RankThresholds(context));
}

} // namespace VQX::Testing
