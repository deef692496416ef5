#pragma once

#include "game/flows/FlowShortageZelvoMoney.h"

// Has the player confirm a price in premium currency, and checks the balance. It spends nothing: on `Success` the
// caller sends its own request. `IsSpendingZelvoMoney` is set while it runs.
namespace VQX::Flow::FlowUseZelvoMoneyBasic {

struct Settings {
    std::string strAction;
    std::string strOption;
    std::string strTitle;
    int useNum = 0;
    bool isPay = false;               // only paid currency counts
    bool isZelvoMoneyShowAll = false; // shows the paid and the free part apart
};

enum class EResultState { Success, Cancel, ShortageResult, Contact_Error };

struct Result {
    EResultState state = EResultState::Cancel;
    ContactResult contactResult;
    FlowShortageZelvoMoney::Result shortageFlowResult; // of `ShortageResult`
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowUseZelvoMoneyBasic
