#pragma once

#include "game/flows/FlowBuyZelvoMoney.h"
#include "game/network/calls/QuestCalls.h"

// Shows that an action needs more stamina, or more of an item, than the player has, and offers to recover the stamina.
namespace VQX::Flow::FlowShortageQuest {

using sutaminaKind = GameDefine::sutaminaKind;

struct Settings {
    sutaminaKind kind = sutaminaKind::non;
    int needStumina = 0;
    // The league's stamina can only be recovered so often; a negative maximum is no limit.
    int recoveryStaminaCountNow = 0;
    int recoveryStaminaCountMax = -1;
    std::string itemMasterID; // empty when only stamina is short
    int needItemNum = 0;
};

// A flow ends with `completeRecover`, `contact_error` or `cancel`. One that is stopped reports `compareStamina`.
enum class state {
    compareStamina,
    selectItem,
    decideUseItem,
    completeRecover,
    shortageZelvoMoney,
    contact_error,
    cancel
};

struct Result {
    FlowShortageQuest::state state = FlowShortageQuest::state::compareStamina;
    ContactResult contactResult;
    FlowBuyZelvoMoney::Result buyResult; // never filled
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

// The second half, once the player wants to recover: the choice of a recovery, its cost and the request.
Task OfferRecovery(sutaminaKind kind, EndCallback callback);

} // namespace VQX::Flow::FlowShortageQuest
