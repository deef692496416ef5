#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/player/rewards/UserRewardData.h"

#include <optional>

namespace VQX::Menu {
class MenuScene;
}

// Presents limit breaks that have already happened, one unit after the other. It sends nothing and changes nothing.
namespace VQX::Flow::FlowLimitBreakUnit {

struct Settings {
    std::vector<UserRewardData::UnitLimitBreakInfo> unitLimitBreakInfoList;
    Ref<Menu::MenuScene> parentMenu; // keeps the screens for the next run
    bool isGachaMode = false;
};

enum class EResultState { Success, Contact_Error };

struct Result {
    EResultState state = EResultState::Success;
    ContactResult contactResult; // of the screens' load
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

// What one unit's limit breaks have brought, which decides what follows its cut-in.
struct Presentation {
    std::shared_ptr<UserUnitCardData> beforeUnitData; // a copy
    std::shared_ptr<UserUnitCardData> afterUnitData;
    int limitBreakCount = 0;          // how many were added
    bool isStatusUp = false;          // shows that animation, and the parameters' result
    bool isTokuseiPlusUnlock = false; // shows the extra skill's animation, and the skills' result
    bool isTokuseiUp = false;         // shows the skills' result
    bool isTokuseiPlusEnable = false;
};

// None for a unit that the player lacks.
std::optional<Presentation> PresentationOf(const UserRewardData::UnitLimitBreakInfo& info);

} // namespace VQX::Flow::FlowLimitBreakUnit
