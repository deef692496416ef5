#pragma once

#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

class MenuPartyCtrl;

// A list level of the party menu whose changes go into the working copy at once: decide keeps them, back drops them,
// asking first while they differ from what the level began with. The status bar's back and the menu's left button
// both ask; a return that begins hands the left button back to the menu root.
class PartyListLevel : public MenuListAll2 {
public:
    Task OnPreOpen() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    void BackWithCheck();

protected:
    static Ref<MenuPartyCtrl> Root();
    // The text id of the question asked before the changes are dropped.
    virtual const char* NotSavedQuestionId() const = 0;
    void GoBack();
};

} // namespace VQX::Menu
