#pragma once

#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/presentation/notify/BattleNotify.h"

namespace VQX::Testing {

// The battle's notices uninstalled while it lives, as a battle runs that nothing shows; the game's own come back after.
struct WithoutNotices {
    WithoutNotices() { Battle::BattleNotifyHooks::Install({}); }
    ~WithoutNotices() { Battle::BattleNotifyHooks::Install(Battle::BattleNotify::CourseHooks()); }
    WithoutNotices(const WithoutNotices&) = delete;
    WithoutNotices& operator=(const WithoutNotices&) = delete;
};

} // namespace VQX::Testing
