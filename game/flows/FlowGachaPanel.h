#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX {
struct UserGachaPanelData;
struct UserGachaPanelItemData;
} // namespace VQX

namespace VQX::Menu {
class MenuScene;
}

// Shows which cell of a panel gacha's sheet a draw has won. It sends nothing and changes nothing.
namespace VQX::Flow::FlowGachaPanel {

struct Settings {
    std::shared_ptr<UserGachaPanelData> panelData;
    std::shared_ptr<UserGachaPanelItemData> getPanelItemData;
    Ref<Menu::MenuScene> parentMenu; // keeps the board for the next draw
    bool isNextSheet = false;
    bool isAllComplete = false;
};

enum class EResultState { Success, Contact_Error };

struct Result {
    EResultState state = EResultState::Success;
    ContactResult contactResult; // of the board's load
};

using EndCallback = std::function<void(const Result&)>;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowGachaPanel
