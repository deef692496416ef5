#pragma once

#include "game/data/player/PlayerRecord.h"

#include <optional>

namespace VQX {

struct ResponseUserStaminaData;

// One stamina meter. It counts nothing: it keeps the last snapshot of the server, or of a local spend, and works its
// values out from that and the player's clock at each refresh.
class UserStaminaData {
public:
    // Called with (before, after) once the new value is stored.
    template <class Value>
    using ChangeValueEvent = std::function<void(Value, Value)>;

    // Also removes the callbacks, without calling them.
    void Init() { *this = {}; }

    int NowValue() const { return nowValue; }
    int MaxValue() const { return maxValue; }
    // The seconds until the meter is full.
    double RecoveryRestTime() const { return recoveryRestTime; }
    bool IsMax() const { return NowValue() >= MaxValue(); }
    bool IsNotStaminaTimeRecover() const { return is_not_stamina_time_recover(); }
    // False until a reply or a local change gives the meter its first snapshot: its 0 of 0 then says nothing of what
    // the server holds.
    bool HasSnapshot() const { return hasSnapshot; }

    void SetOneRecoveryTimeSecond(float seconds) { oneRecoveryTimeSecond = seconds; }
    void SetChangeNowValueEvent(ChangeValueEvent<int> callback) { changeNowValueEvent = std::move(callback); }
    void SetChangeMaxValueEvent(ChangeValueEvent<int> callback) { changeMaxValueEvent = std::move(callback); }
    void SetChangeRecoveryRestTimeEvent(ChangeValueEvent<double> callback)
    {
        changeRecoveryRestTimeEvent = std::move(callback);
    }

    void RefreshFromServer(int value, int maximum, DateTime now, DateTime modified, bool isNotTimeRecover);
    void RefreshFromServer(const ResponseUserStaminaData& reply, DateTime now);
    void Refresh(DateTime now);
    // A spend of more than there is does nothing. Any other change starts the recovery afresh.
    void AddLocal(int amount, DateTime now);

    // A spend that the server has yet to make, shown at once as a local one. Settling it keeps it; giving it back
    // puts the meter back as the server last told it, its recovery going on from there. A reply that tells the
    // meter settles it too, since the server's figure has counted it or not.
    void SpendAhead(int amount, DateTime now);
    void SettleSpend() { beforeSpend.reset(); }
    void GiveBackSpend(DateTime now);

private:
    // What the server last told, from which the values are worked out.
    struct Snapshot {
        DateTime modified;
        int value = 0;
        int maximum = 0;
        bool isNotTimeRecover = false;
    };

    void Take(const Snapshot& snapshot, DateTime now);
    void ShowAtRest(int value);

    EncInt nowValue;
    EncInt maxValue;
    EncNumber<double, std::int64_t> recoveryRestTime;
    ChangeValueEvent<int> changeNowValueEvent;
    ChangeValueEvent<int> changeMaxValueEvent;
    ChangeValueEvent<double> changeRecoveryRestTimeEvent;
    EncFloat oneRecoveryTimeSecond = 1;
    DateTime serverModifiedDate;
    EncInt serverNow;
    EncInt serverMax;
    PlayerFlag is_not_stamina_time_recover;
    bool hasSnapshot = false;
    std::optional<Snapshot> beforeSpend; // while a spend ahead awaits the server
};

} // namespace VQX
