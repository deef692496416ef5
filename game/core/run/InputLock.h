#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

// One button at a time: the one being pressed holds the lock, which is free again a moment after its release.
namespace VQX::GameManager {

enum class InputBtnFlg {
    Input, // free
    Set,   // held
    Wait,  // about to be free
};

InputBtnFlg GetInputBtnFlg();
Ref<Component> InputBtnCtrl();

// Takes the lock if it is free.
bool SetInputBtn(Ref<Component> inBtnCtrl);
// Whether the lock keeps this button from reacting.
bool IsUseInputBtn(Ref<Component> inBtnCtrl);
// The holder lets go; any other button changes nothing. With no button the lock is free at once.
void ReleaseInputBtn(Ref<Component> inBtnCtrl = {});

// The switch for all pointer events of all canvases, as the game last set it.
bool IsEnableEventSystem();
void SetEnableEventSystem(bool inbEnable);
// A system window keeps pointer events on while it is up. The switch is still set meanwhile, and holds once the last
// window has gone: input that a screen turned off and on again under a window is not put back to off.
void HoldEventSystemOn(bool isHeld);

// For the hub's start: finds the object "EventSystem".
void InitEventSystem();

} // namespace VQX::GameManager
