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

// The switch for all pointer events of all canvases.
bool IsEnableEventSystem();
void SetEnableEventSystem(bool inbEnable);

// For the hub's start: finds the object "EventSystem".
void InitEventSystem();

} // namespace VQX::GameManager
