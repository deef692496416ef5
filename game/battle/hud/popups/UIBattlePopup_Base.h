#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX::Battle {

// A pop-up over a battle unit: idle (hidden, no task), delayed (its task waits, still hidden) or playing (shown, and
// moved over its target after every frame's animation).
class UIBattlePopup_Base : public Component {
public:
    bool IsPlaying() const { return static_cast<bool>(playTask); }
    // Repositions a playing pop-up; the pop-up controller calls it after each frame's animation.
    void UpdatePostion();
    void SetDispPosTr(Ref<Transform> inTr, Vector3 inOfs3D, Vector2 inOfs2D);
    // The object that it is shown over.
    const Ref<Transform>& Target() const { return dispPosTr; }
    // Playing and past its delay.
    bool IsShown() const;
    // Moves it up its canvas from where it was placed over its target, until it is placed again.
    void Raise(float by);
    // The room that it takes on its canvas, in the space of its parent.
    virtual Rect Area() const;
    // Moves it sideways as far as it lies past either side of the room, until it is placed again, so that a pop-up
    // over a unit at the screen's edge is read whole.
    void KeepInside(const Rect& room);
    // The component that runs the play tasks, since the pop-up is inactive until its task shows it. Without one they
    // run on the pop-up controller above it, or else on the parent's transform.
    void SetTaskHost(Ref<Component> host) { taskHost = host; }

protected:
    void StartPlay(Task play);
    void PlaceOverTarget();
    void EndPlay() { playTask = {}; }
    // Ends the play and hides the pop-up, also when its task was stopped.
    void Hide();
    virtual void SetActive(bool isOn) = 0;

    Ref<GameObject> topGO;

private:
    TaskHandle playTask;
    Ref<Component> taskHost;
    Ref<Transform> dispPosTr;
    Vector3 dispPosOfs3D{};
    Vector2 dispPosOfs2D{};
};

} // namespace VQX::Battle
