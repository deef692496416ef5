#pragma once

#include "game/data/wire/quests/KeyShopRecords.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"

#include <optional>

// Buys quest keys in the key shop, with premium currency: the stones leave the balance shown, as the server takes them,
// and the keys are held at once.
namespace VQX::Flow::FlowBuyUnlockQuestItem {

struct Settings {
    std::optional<questKeyShopList> questKeyShopListData; // fetched unless given
};

enum class EResultState { Success, Cancel, Contact_Error, UseZelvoMoneyMoneyResult };

struct Result {
    EResultState state = EResultState::Cancel;
    ContactResult contactResult;
    FlowUseZelvoMoneyBasic::Result useZelvoMoneyFlowResult; // never filled
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

// The second half, once the player has chosen a product.
Task Buy(questKeyShop product, EndCallback callback);

} // namespace VQX::Flow::FlowBuyUnlockQuestItem
