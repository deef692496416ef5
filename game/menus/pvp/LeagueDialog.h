#pragma once

#include "engine/animation/Animator.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <string>
#include <string_view>

namespace VQX::Menu {

// A league's dialog over its top screen. It holds touches for a moment after each accepted press, blocks the league's
// input by its own name while it starts up, and opens one frame after its data are shown, taking touches 0.3 s later.
class LeagueDialog : public SysCmnDialogWindow {
protected:
    static constexpr std::string_view MainPath = "anchor_main/anim_Main";
    static constexpr float HoldSeconds = 0.1f;
    static constexpr float SettleSeconds = 0.3f;

    // The league's input block under this dialog's name.
    virtual void Block(bool isBlocked);

    Ref<GameObject> Body() const override { return Find(MainPath); }
    std::string SenderName() const { return std::string(GetGameObject()->Name()); }

    void OnCreate() override;
    void OnUpdate() override;

    // False while the touch lock is held; otherwise takes it.
    bool TakeTouch();
    // The dialog appears, and takes touches once it has settled.
    Task OpenWhenShown();
    // Plays the window's opening, held since it was made.
    void ComeIn() const;
    Ref<Animator> BodyAnimator() const;
    // For a dialog whose data could not be fetched: once the league takes requests again it goes back to its top and
    // the dialog closes, so that no screen is left without touch.
    Task GiveUp();

    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

} // namespace VQX::Menu
