#pragma once

#include "game/flows/FlowBuyZelvoMoney.h"

// Tells the player that the premium currency falls short, and offers to buy more.
namespace VQX::Flow::FlowShortageZelvoMoney {

struct Settings {
    int useNum = 0;
    bool isPay = false; // only paid currency counts
};

enum class EResultState { Cancel, BuyResult, Contact_Error };

struct Result {
    EResultState state = EResultState::Cancel;
    ContactResult contactResult;
    FlowBuyZelvoMoney::Result buyResult; // of `BuyResult`
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowShortageZelvoMoney
