#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/core/Obscured.h"

namespace VQX::Battle {

class BattleUnit;
struct RaidParamData;

// A raid boss's break gauge during one battle, and the turn limit of raids and leagues. The gauge is counted in
// hundredths of a break point, its shares in hundredths of a percent.
struct RaidLocalData {
    // What the set-up of a raid takes from its parameters; the pending break, the shown share and the boss stay.
    void SetUp(const RaidParamData& raid);
    void Init() {}
    // Breaks that much more, unless the gauge has run out already. Always false.
    bool AddBreak(int breakgauge);
    // Works out the share that is left, as it is shown.
    void BreakShow();
    // Puts the boss in break once the gauge has run out (`isChangeBreak`); `init` leaves the break to the others, as
    // their gauge ran out before this battle. The banner is the course's (`PlayPendingBreak`).
    void PlayBreak(bool init);
    // Works out and keeps how far this battle has moved the gauge.
    int UpdateBreakDamage(const RaidParamData& start);

    EncInt startLimitTurn = 10;
    Ref<BattleUnit> bossUnit;
    EncInt break_damage;
    EncInt break_value_per; // the broken share
    // The gauge and its broken part, in hundredths of a point. A gauge of 0 has nothing to break.
    int breakMax = 800000;
    EncInt breakValue;
    float breakPercent = 100; // what is left, as it is shown
    bool breaking = false;
    bool userBreak = false;     // this battle broke it
    bool isChangeBreak = false; // it has run out, and the break is yet to be played
};

} // namespace VQX::Battle
