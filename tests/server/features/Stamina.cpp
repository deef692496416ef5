// The stamina meters, which fill with time, and the recovery items and premium currency that fill them at once.
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/StaminaMeter.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace VQX::Testing {
namespace {

constexpr std::string_view StaminaPart = "stamina";
constexpr int DefaultMaxStamina = 30;
constexpr int StaminaShort = 5001;

struct MeterRule {
    int kind;
    const char* secondsProperty;
    int fixedMaximum = 0; // 0: the player's rank gives it
};

// The raid meter holds 20 at any rank.
constexpr MeterRule Meters[] = {
    {StaminaMeter::Quest, "QuestStaminaRecoveryTimeSecond"},
    {StaminaMeter::League, "PVEStaminaRecoveryTimeSecond"},
    {StaminaMeter::Raid, "RaidStaminaRecoveryTimeSecond", 20},
};

int MaxStamina(const CallContext& context, const MeterRule& rule)
{
    if (rule.fixedMaximum > 0)
        return rule.fixedMaximum;
    const int rank = context.Caller().PartNumber("user_mixed_data", "rank").AsInt(1);
    const JsonValue* row = context.Master().FindRow("MASTER_DATA_RANK", "rank", std::to_string(rank));
    return row ? (*row)["max_stamina"].AsInt(DefaultMaxStamina) : DefaultMaxStamina;
}

struct Meter {
    int stamina = 0;
    DateTime modified;
};

// The player's meters as stored, read once for a call that reads its meter and stores it again.
struct StoredMeters {
    std::optional<JsonValue> record;

    explicit StoredMeters(const CallContext& context) : record(context.Caller().Part(StaminaPart)) {}
};

// What the meter holds now: what was stored, and a point for each period since, up to the maximum.
Meter MeterNow(const CallContext& context, const StoredMeters& meters, const MeterRule& rule, int maximum)
{
    const JsonValue stored = meters.record.value_or(JsonValue())[std::to_string(rule.kind)];
    if (!stored.IsObject())
        return {maximum, context.now};
    Meter meter{stored["stamina"].AsInt(), DateTime::ParseOrMin(stored["modified"].AsText())};
    const int seconds = context.Master().IntProperty(rule.secondsProperty, 0);
    if (seconds <= 0 || meter.stamina >= maximum)
        return meter;
    const std::int64_t periods = (context.now - meter.modified).Ticks() / (TimeSpan::TicksPerSecond * seconds);
    const int gained = static_cast<int>(std::min<std::int64_t>(periods, maximum - meter.stamina));
    return {meter.stamina + gained, meter.modified.AddSeconds(static_cast<double>(gained) * seconds)};
}

void StoreMeter(const CallContext& context, const StoredMeters& stored, const MeterRule& rule, const Meter& meter)
{
    JsonValue meters = stored.record.value_or(JsonValue::Object{});
    meters.Set(std::to_string(rule.kind),
               JsonValue::Object{{"stamina", meter.stamina}, {"modified", meter.modified.ToString()}});
    context.Caller().SetPart(StaminaPart, meters);
}

JsonValue MeterRecord(const CallContext& context, const Meter& meter, int maximum)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()},      {"stamina", meter.stamina},
                             {"now_stamina", meter.stamina},          {"max_stamina", maximum},
                             {"modified", meter.modified.ToString()}, {"is_not_stamina_time_recover", 0}};
}

void PayFor(const CallContext& context, const JsonValue& recovery)
{
    const int count = recovery["sutamina_recover_item_num"].AsInt();
    if (recovery["sutamina_recover_item_kind"].AsText() == "zelvo_money")
        context.Caller().SpendVirtualMoney(count);
    else
        context.Caller().AddItems(recovery["sutamina_recover_item_value"].AsText(), -count);
}

void CheckOnSale(const CallContext& context, const JsonValue& recovery)
{
    constexpr int TimeUp = 700;
    const DateTime start = DateTime::ParseOrMin(recovery["start_date"].AsText());
    const std::optional<DateTime> end = DateTime::Parse(recovery["end_date"].AsText());
    if (context.now < start || (end && context.now > *end))
        throw ApiError(TimeUp, "この回復アイテムは使えない期間です。");
}

// Fills the meter by the row's share of its maximum; the recovery may take it above the maximum.
JsonValue UseRecovery(CallContext& context)
{
    const std::string id = context.RequiredText("sutamina_recover_item_master_id");
    const JsonValue* recovery =
        context.Master().FindRow("MASTER_DATA_STAMINA_RECOVER_ITEM", "sutamina_recover_item_master_id", id);
    if (!recovery)
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("回復アイテム{}がありません。", id));
    const auto* found = std::ranges::find_if(
        Meters, [&](const MeterRule& meter) { return meter.kind == (*recovery)["stamina_kind"].AsInt(); });
    if (found == std::end(Meters))
        throw ApiError(ErrorCode::StaminaUseItemIsNotAllow, "このスタミナは回復できません。");
    CheckOnSale(context, *recovery);
    PayFor(context, *recovery);

    const int maximum = MaxStamina(context, *found);
    const StoredMeters meters(context);
    Meter meter = MeterNow(context, meters, *found, maximum);
    meter.stamina += maximum * (*recovery)["sutamina_recover_item_recover_percent"].AsInt() / 100;
    meter.modified = context.now;
    StoreMeter(context, meters, *found, meter);
    return MeterRecord(context, meter, maximum);
}
SERVER_CALL("PUT", "api/v1/my/stamina/use", Player, UseRecovery);

const MeterRule& RuleOf(int kind)
{
    const auto* found = std::ranges::find(Meters, kind, &MeterRule::kind);
    if (found == std::end(Meters))
        throw ApiError(ErrorCode::StaminaUseItemIsNotAllow, "このスタミナはありません。");
    return *found;
}

} // namespace

JsonValue StaminaMeter::Record(const CallContext& context, int kind)
{
    const MeterRule& rule = RuleOf(kind);
    const int maximum = MaxStamina(context, rule);
    return MeterRecord(context, MeterNow(context, StoredMeters(context), rule, maximum), maximum);
}

void StaminaMeter::Spend(const CallContext& context, int kind, int amount)
{
    const MeterRule& rule = RuleOf(kind);
    const int maximum = MaxStamina(context, rule);
    const StoredMeters meters(context);
    Meter meter = MeterNow(context, meters, rule, maximum);
    if (meter.stamina < amount)
        throw ApiError(StaminaShort, "スタミナが足りません。");
    // The meters spent here are those that the client spends on its own as it sends the call, and its spend starts
    // the wait for the next point anew: time towards that point is lost, as the client shows it.
    meter.modified = context.now;
    meter.stamina -= amount;
    StoreMeter(context, meters, rule, meter);
}

} // namespace VQX::Testing
