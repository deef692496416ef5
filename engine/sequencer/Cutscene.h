#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/sequencer/Timeline.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class Pose;

// Plays a timeline on the objects of its scene: the cutscene's running time decides where every actor stands, which
// shot films and which events have fired. See docs/components/animation.md.
//
// Played, it runs on the scaled clock in the update phase, unless `manualUpdate` leaves the clock to its caller.
// Events fire when the running time passes them in play or in UpdateManually, never when the time is set.
class Cutscene : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    // Takes an event before the cutscene does anything with it: true when it has dealt with it.
    using EventHandler = std::function<bool(const TimelineItem& item, GameObject& actor)>;

    Cutscene();
    ~Cutscene() override;

    const Asset<Timeline>& GetTimeline() const { return timeline; }
    void SetTimeline(Asset<Timeline> value);

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Playing; }
    float RunningTime() const { return runningTime; }
    // Held to [0, Duration()]. It fires nothing; Evaluate shows it.
    void SetRunningTime(float seconds);
    float Duration() const;
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    bool ManualUpdate() const { return manualUpdate; }
    void SetManualUpdate(bool value) { manualUpdate = value; }

    // Finds the actors and cameras that the timeline names; Play does this when it has not been done.
    void Prepare();
    // From the running time, or from the start once it has reached the end.
    void Play();
    void Pause();
    // Back to the start, without showing it; shots marked `revert` give their cameras back.
    void Stop();
    // Back to the start, shown.
    void Rewind();
    // To the end, shown, and "finished" is raised; the events on the way do not fire.
    void Skip();
    // Shows the running time: every actor's animation, activity and alpha, the shot, and the animator states.
    void Evaluate();
    // Plays on by `seconds`, firing what it passes, also while paused or stopped.
    void UpdateManually(float seconds);

    // Raised when it reaches its end without looping, and by Skip.
    Event<>& Finished() { return finished; }
    // Raised with the index of a shot whose end the running time passes.
    Event<int>& ShotEnded() { return shotEnded; }

    // The actors of a group by its name. An actor group has one, which a new one replaces; a multi-actor group adds
    // each once. The director group's actor is the cutscene's own object.
    void SetActor(std::string_view group, Ref<GameObject> actor);
    void AddActor(std::string_view group, Ref<GameObject> actor);
    std::vector<Ref<GameObject>> Actors(std::string_view group);

    // For every item of the track at "Group/Track": the camera that a shot films with, or the cue that a sound
    // or voice plays. False when there is no such track.
    bool SetShotCamera(std::string_view trackPath, Ref<Camera> camera);
    bool SetCueName(std::string_view trackPath, std::string cue);

    // The items of the track at "Group/Track" (0 without the track), and this cutscene's own copy of one of them, for
    // changes that no other cutscene of the same timeline sees; null when there is no such item.
    int ItemCount(std::string_view trackPath) const;
    TimelineItem* EditItem(std::string_view trackPath, int index);

    void SetTriggerHandler(EventHandler handler) { triggerHandler = std::move(handler); }
    void SetVoiceHandler(EventHandler handler) { voiceHandler = std::move(handler); }

    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnFieldsChanged() override;

private:
    struct Binding;

    Binding& GetBinding();
    void Advance(float seconds);
    void FireBetween(float from, float to);
    void Fire(const TimelineGroup& group, int groupIndex, const TimelineTrack& track, int trackIndex,
              const TimelineItem& item);
    void Show(bool seekStates);
    void Finish();
    void RevertShots();

    Asset<Timeline> timeline;
    bool playOnStart = false;
    bool loop = false;
    bool manualUpdate = false;

    bool ownsTimeline = false; // a copy that EditItem made
    std::unique_ptr<Binding> binding;
    State state = State::Stopped;
    float runningTime = 0;
    bool isFresh = true; // the events at the running time itself have yet to fire
    Event<> finished;
    Event<int> shotEnded;
    EventHandler triggerHandler;
    EventHandler voiceHandler;
};

} // namespace Engine
