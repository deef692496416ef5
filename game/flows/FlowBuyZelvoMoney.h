#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

// The purchase of premium currency. This edition sells none: the flow succeeds at once, and nothing changes.
namespace VQX::Flow::FlowBuyZelvoMoney {

enum class EResultState {
    Success,
    Cancel_AgeRegist,
    Cancel_Buy,
    Cancel_ChargeableLimited,
    Cancel_ZelvoMoneyLimited,
    Contact_Error,
};

struct Result {
    EResultState state = EResultState::Success;
    ContactResult contactResult;
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(EndCallback callback);

// The status bar's purchase, for the menus, which know nothing of the flow (`MenuHooks::chargeZelvoMoney`). The
// callback gives the failed contact, if there was one.
Task ChargeFromMenus(GameManager::DelegateContactEnd onContactError);

} // namespace VQX::Flow::FlowBuyZelvoMoney

// The login's look for a purchase that was paid and never credited. The store of this edition never has one.
namespace VQX::Flow::FlowBuyZelvoMoneyReversionCheck {

enum class EResultState { Success, Contact_Error };

struct Result {
    EResultState state = EResultState::Success;
    ContactResult contactResult;
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(EndCallback callback);

} // namespace VQX::Flow::FlowBuyZelvoMoneyReversionCheck
