#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class TextController;
class UserPartyData;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// A window of the viewer of another player's party, loaded hidden by the lobby and kept for its life. `IsReady` is
// true while the window's opening or closing runs.
class MulitRaidPartyBase : public MenuScene {
public:
    using BoostRows = MasterList<MASTERDATA_EVENT_BOOST_EFFECT>;

    virtual void SetInputEnable(bool isEnabled);
    // The option is a member's index for the unit window, and -1 elsewhere.
    virtual void Open(std::shared_ptr<UserPartyData> party, int option);
    virtual void Close();

    bool IsOpen() const { return isOpen; }
    bool IsReady() const { return isReady; }
    void SetParentMenu(MenuMultiRaidMain* lobby) { parentMenu = lobby; }
    // The raid event's boosts, which mark the icons of the cards and equipment they name.
    void SetEventBoostEffect(BoostRows rows);
    bool IsEventBoostEffect(const std::string& masterId) const;

protected:
    MenuMultiRaidMain* parentMenu = nullptr; // the lobby, which owns its windows
    bool isOpen = false;
    bool isReady = false;
    // The formation's and the supports' windows: a dialog frame whose animator is its one input group, its title,
    // and a close button back to the party.
    Ref<GameObject> BindDialog();
    // While the dialog's opening clip runs.
    Task WaitDialogOpened();

    std::vector<Ref<CanvasGroup>> canvasGroupList;
    Ref<Animator> dialogAnimator;
    Ref<TextController> dialogTitle;
    BoostRows boostEffectMasters;
    std::vector<std::string> boostEffIdList; // the boosts' target master ids
};

} // namespace VQX::Menu
