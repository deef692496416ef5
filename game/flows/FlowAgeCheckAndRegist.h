#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

#include <functional>

// Makes sure that the payment service knows the player's birth month before anything is bought: with one on record it
// shows the age confirmation; without, it asks for one, has the player confirm it and registers it.
namespace VQX::Flow::FlowAgeCheckAndRegist {

struct Settings {
    bool isUpdateZelvoPeopleData = true; // ask the payment service for the account first
    bool isDispConfirmAgeWindow = true;  // show the age confirmation when a birth month is on record
};

enum class EResultState { RegistSuccess, RegistCancel, Registed, Contact_Error };

struct Result {
    EResultState state = EResultState::RegistCancel;
    ContactResult contactResult; // of `Contact_Error`
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowAgeCheckAndRegist
