#pragma once

#include "game/flows/FlowShortageZelvoMoney.h"

// Offers the next size of one of the player's storages. In this edition `Success` only says that the player agreed and
// could pay: nothing is sent, spent or enlarged.
namespace VQX::Flow::FlowFrameLevelUp {

enum class EFrameType { Support, Weapon, Amulet };

struct Settings {
    EFrameType frameType = EFrameType::Support;
};

enum class EResultState { Success, Cancel, LevelMax, ZelvoMoneyShortageResult, Contact_Error };

struct Result {
    EResultState state = EResultState::Cancel;
    ContactResult contactResult;
    FlowShortageZelvoMoney::Result shortageZelvoMoneyResult;
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowFrameLevelUp
