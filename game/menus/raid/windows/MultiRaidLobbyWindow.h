#pragma once

#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ButtonController;
class UserPartyData;
} // namespace VQX

namespace VQX::GameManager {
struct ContactResult;
} // namespace VQX::GameManager

namespace VQX::Menu {

class MenuMultiRaidMain;

// A window of the raid lobby from which a player's party opens in the lobby's viewer: the window fades out behind
// the viewer and comes back when the viewer closes.
class MultiRaidLobbyWindow : public MenuScene {
public:
    virtual void Close() = 0;
    bool IsOpen() const { return isOpen; }
    // Fades the window in or out; it takes touches only once it is in.
    void SetWindowEnable(bool isShown);
    void SetInputEnable(bool isEnabled);

protected:
    static constexpr float FadeSeconds = 0.3f;

    // Every direct child fades, the scrim too, so that no part of a faded window catches touches behind the viewer.
    void BindFadeGroups();
    // The window's "Btn_Close" under `main` closes it.
    Ref<ButtonController> BindCloseButton(const Ref<GameObject>& main);
    // After the party's fetch: the viewer shows it, or the error leads on (title, home) and the window closes with
    // its input back.
    void ShowFetchedParty(MenuMultiRaidMain& lobby, const GameManager::ContactResult& result,
                          std::shared_ptr<UserPartyData> party);

    bool isOpen = false;
    std::vector<Ref<CanvasGroup>> topCanvasGroupList;

private:
    Task CoroutineWindowEnable(bool isShown);
};

} // namespace VQX::Menu
