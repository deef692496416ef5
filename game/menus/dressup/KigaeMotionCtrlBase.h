#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/menus/dressup/KigaeMotionTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class AnimationClip;
class Animator;
class AnimatorController;
struct AnimatorStateInfo;
} // namespace Engine

namespace VQX::Menu {

// What the dress-up's and the pose's motion controllers share. A character's clips go into an override of one base
// controller, whose idle and action slots take a motion's body and face clips; an action is started over what the
// layers play without disturbing them; and once a frame layer 0 is watched, to tell when a state begins and when an
// action passes its start and end mix points.
class KigaeMotionCtrlBase : public Component {
public:
    // What a start reports: the voice to say and the mix points in force.
    struct MotionResponse {
        std::string voiceName;
        float mixStartPar = -1;
        float mixEndPar = -1;

        void Clear() { *this = {}; }
    };

    static constexpr std::string_view idlStateName = "idl";

    bool IsMotionPlay() const { return isMotionPlay; }
    bool IsPause() const { return isPause; }
    void SetPause(bool isFlg);

    std::function<void(int)> callBackStartMotion;
    std::function<void()> callBackStartIdleStartAfter;
    std::function<void()> callBackStartIdleVerge;

protected:
    // How the layers are put back once the action slot has its new clips: at their states' names and then
    // evaluated, or evaluated first (so that the slot's new clip is in the states) and put back at their full paths.
    enum class Resume { ByNameThenEvaluate, EvaluateThenByPath };

    // The idle slot of that suffix ("" for the plain idle, "_01" for the first special one) takes the clips.
    void FillIdleSlot(const KigaeMotionDetail& detail, std::string_view suffix = {});
    void FillActionSlot(const KigaeMotionDetail& detail);
    // The body clip in the action slot; none before a controller.
    Asset<AnimationClip> ActionClip() const;
    // Puts the clips in the action slot, pulls the trigger, and counts the motion as playing until the state that
    // it leads to has come and ended.
    void StartAction(const KigaeMotionDetail& detail, Resume resume, std::string_view trigger,
                     std::string_view actionState);
    // The detail's mix points, or the defaults where it has none, are in force from now.
    MotionResponse TakeMixPoints(const KigaeMotionDetail& detail, float defStart, float defEnd);
    // Reports a new state of layer 0 and an action's first frames past its mix points; the idle passes them silently.
    void WatchState(const AnimatorStateInfo& state);
    // What callBackStartMotion says for a state.
    virtual int StateValueOf(const AnimatorStateInfo& state) const = 0;
    // Once an action that StartAction began has ended.
    virtual void OnMotionEnd() {}

    Ref<Animator> baseAnim;
    Asset<AnimatorController> overrideController;
    float motionStartTime = 0.3f;
    float motionEndTime = 0.8f;

private:
    Task CheckMotion(std::string stateName);

    int anmPlayHash = 0;
    bool anmMotionStartAfter = false;
    bool anmMotionEndVerge = false;
    bool isMotionPlay = false;
    bool isPause = false;
};

} // namespace VQX::Menu
