/*
 * Keeps two separate controls on input: a lock that one button holds at a time, and the switch of
 * the event system. The lock goes from free to held in SetInputBtn, and through a short wait back
 * to free after ReleaseInputBtn. The switch is worked out from the game's wish and the number of
 * windows that hold it on.
 */
#include "game/core/run/InputLock.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/HubConstants.h"

namespace VQX::GameManager {
namespace {

struct State {
    // A holder that is destroyed frees the lock.
    Ref<Component> inputBtnCtrl;
    double freeAt = 0; // in scaled time
    Ref<EventSystem> eventSystem;
    bool isWanted = true; // the switch
    int windowHolds = 0;
};

PerRun<State> state;

} // namespace

InputBtnFlg GetInputBtnFlg()
{
    if (state->inputBtnCtrl)
        return InputBtnFlg::Set;
    return Time::Elapsed() < state->freeAt ? InputBtnFlg::Wait : InputBtnFlg::Input;
}

Ref<Component> InputBtnCtrl()
{
    return state->inputBtnCtrl;
}

bool SetInputBtn(Ref<Component> inBtnCtrl)
{
    if (GetInputBtnFlg() != InputBtnFlg::Input)
        return false;
    state->inputBtnCtrl = inBtnCtrl;
    return true;
}

bool IsUseInputBtn(Ref<Component> inBtnCtrl)
{
    // The holder itself is not blocked while it has the lock. During the wait after a release
    // every button is, the last holder included.
    if (state->inputBtnCtrl)
        return state->inputBtnCtrl != inBtnCtrl;
    return GetInputBtnFlg() == InputBtnFlg::Wait;
}

void ReleaseInputBtn(Ref<Component> inBtnCtrl)
{
    if (inBtnCtrl && inBtnCtrl != state->inputBtnCtrl)
        return;
    // With no button the time becomes 0, which the clock is never below, so the wait is skipped.
    state->freeAt = inBtnCtrl ? Time::Elapsed() + INPUT_BTN_WAIT : 0;
    state->inputBtnCtrl = nullptr;
}

namespace {

void ApplyEventSystemSwitch()
{
    // Before InitEventSystem there is nothing to switch, and only the wish and the count are kept.
    if (state->eventSystem)
        state->eventSystem->SetEnabled(state->isWanted || state->windowHolds > 0);
}

} // namespace

bool IsEnableEventSystem()
{
    // This reports the game's wish, so it can be false while a window holds events on.
    return state->eventSystem && state->isWanted;
}

void SetEnableEventSystem(bool inbEnable)
{
    state->isWanted = inbEnable;
    ApplyEventSystemSwitch();
}

void HoldEventSystemOn(bool isHeld)
{
    // Windows can overlap, so they are counted: with two up, closing one leaves 1 and events stay
    // on. Each hold needs exactly one release.
    state->windowHolds += isHeld ? 1 : -1;
    ApplyEventSystemSwitch();
}

void InitEventSystem()
{
    state->eventSystem = Scenes::FindObject("EventSystem")->GetComponent<EventSystem>();
}

} // namespace VQX::GameManager
