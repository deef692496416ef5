#pragma once

#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace VQX {
class UserPartyData;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// A window of the viewer of another player's party, loaded hidden by the lobby and kept for its life. `IsReady` is
// true while the window's opening or closing runs.
class MulitRaidPartyBase : public MenuScene {
public:
    virtual void SetInputEnable(bool isEnabled);
    // The option is a member's index for the unit window, and -1 elsewhere.
    virtual void Open(std::shared_ptr<UserPartyData> party, int option);
    virtual void Close();

    bool IsOpen() const { return isOpen; }
    bool IsReady() const { return isReady; }
    void SetParentMenu(MenuMultiRaidMain* lobby) { parentMenu = lobby; }

protected:
    MenuMultiRaidMain* parentMenu = nullptr; // the lobby, which owns its windows
    bool isOpen = false;
    bool isReady = false;
    std::vector<Ref<CanvasGroup>> canvasGroupList;
};

} // namespace VQX::Menu
