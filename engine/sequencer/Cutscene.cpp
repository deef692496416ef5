/*
 * Plays a timeline by splitting its tracks in two: events fire once as the running time passes
 * them, and the rest is worked out afresh from the running time alone. Advance moves the time, has
 * FireBetween collect and fire the events in between, then calls Show for cameras, animation,
 * activity and alpha. Both reach the scene through Binding, whose groups, tracks and items have
 * the same indices as the timeline's, so it is dropped when the timeline is replaced. Prepare
 * fills it by name, but what was given at run time takes precedence. `isFresh` tells whether
 * events exactly at the running time are still due.
 */
#include "engine/sequencer/Cutscene.h"

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The kinds that happen at one moment. An animator state is among them, yet Show can also enter it
// midway when it is asked to seek.
bool Fires(TrackKind kind)
{
    return kind == TrackKind::AnimatorState || kind == TrackKind::Trigger || kind == TrackKind::Sound ||
           kind == TrackKind::Method || kind == TrackKind::Voice;
}

// An item lasts from its start to its end; one that reaches the end of the cutscene lasts through it.
bool Lasts(const TimelineItem& item, float time, float total)
{
    // The end is left out so that neighbours do not overlap. With items from 0 to 2 and from 2 to
    // 5 in a cutscene of 5 seconds, only the second lasts at 2, and it still lasts at 5, where the
    // last picture has to stay.
    return item.start <= time && (time < item.End() || (item.End() >= total && time <= total));
}

// The last item that has started by `time`, if any.
const TimelineItem* LatestStarted(const TimelineTrack& track, float time)
{
    // The last match in the list wins, so the result is the latest start only while the items are
    // sorted by start. Of two that start together, the later in the list is taken.
    const TimelineItem* latest = nullptr;
    for (const TimelineItem& item : track.items) {
        if (item.start <= time)
            latest = &item;
    }
    return latest;
}

void PlayCue(GameObject& actor, const std::string& sheet, const std::string& cue)
{
    // Tested first, so that an empty cue does not add a player to the actor. An empty sheet leaves
    // the player with the one it has.
    if (cue.empty())
        return;
    const Ref<SoundPlayer> player = actor.GetOrAddComponent<SoundPlayer>();
    if (!sheet.empty())
        player->SetCueSheet(sheet);
    player->Play(cue);
}

Ref<Animator> AnimatorOf(GameObject& actor)
{
    return actor.GetComponentInChildren<Animator>();
}

// The running time, and the cutscene's duration, through which its last items last.
struct Moment {
    float time;
    float total;
};

// Every camera of the track films while one of its shots lasts, and only then.
void ShowShots(const TimelineTrack& track, const std::vector<Ref<Camera>>& cameras, Moment now)
{
    // The cameras are gathered before one is switched, because several items may share a camera:
    // switching item by item would let a shot that is over turn off the camera of the one that
    // lasts.
    std::vector<Camera*> filming;
    for (size_t i = 0; i < track.items.size(); ++i) {
        if (cameras[i] && Lasts(track.items[i], now.time, now.total))
            filming.push_back(cameras[i].Get());
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera)
            camera->SetEnabled(std::ranges::count(filming, camera.Get()) > 0);
    }
}

// The clips that have begun, each held at its end; a later one writes over an earlier one.
void ShowAnimation(const TimelineTrack& track, GameObject& actor, Pose& pose, Moment now,
                   std::vector<std::shared_ptr<AnimatedField>>& touched)
{
    for (const TimelineItem& item : track.items) {
        if (item.start > now.time || !item.clip)
            continue;
        const float since = now.time - item.start;
        // An item without a duration lets its clip's time run on. One that starts at 2 and lasts 3
        // stands at 3 when the running time is 10; with a duration of 0 it would stand at 8.
        const float local = item.duration > 0 ? std::min(since, item.duration) : since;
        for (const AnimationTrack& curve : item.clip->data.tracks) {
            if (const auto field = pose.FieldOf(actor, curve)) {
                field->Blend(curve, local, 1, Vector4(0), 1);
                // Only collected here; Show writes the fields once all tracks have been blended.
                touched.push_back(field);
            }
        }
    }
}

void ShowActivation(const TimelineTrack& track, GameObject& actor, Moment now)
{
    // The actor is active only within an item, so a track without items keeps it inactive.
    actor.SetActive(
        std::ranges::any_of(track.items, [now](const TimelineItem& item) { return Lasts(item, now.time, now.total); }));
}

void ShowAlpha(const TimelineTrack& track, GameObject& actor, Moment now)
{
    const TimelineItem* item = LatestStarted(track, now.time);
    const Ref<CanvasGroup> group = actor.GetComponent<CanvasGroup>();
    // Before the first item starts, the group keeps the alpha it has.
    if (!item || !group)
        return;
    // The clamp holds `to` after the item's end, until the next one starts. From 0.2 to 1 over 2
    // seconds, starting at 4, the alpha at 5 is 0.2 + 0.8 * 0.5 = 0.6. Without a duration it jumps
    // to `to`, which also avoids dividing by zero.
    const float progress = item->duration > 0 ? Clamp01((now.time - item->start) / item->duration) : 1;
    group->SetAlpha(item->from + (item->to - item->from) * progress);
}

// Enters the state that the running time lies in, at its place, and shows it at once.
void SeekState(const TimelineTrack& track, GameObject& actor, Moment now)
{
    const TimelineItem* item = LatestStarted(track, now.time);
    const Ref<Animator> animator = AnimatorOf(actor);
    // A state with a duration is not entered once that is over; one without stays current until a
    // later item starts.
    if (!item || !animator || (item->duration > 0 && !Lasts(*item, now.time, now.total)))
        return;
    animator->PlayInFixedTime(item->name, item->layer, now.time - item->start);
    animator->Update(0);
}

} // namespace

// What the timeline's names have been bound to in the scene, group by group and track by track.
struct Cutscene::Binding {
    struct Track {
        std::vector<Ref<Camera>> cameras; // one for each item of a shot track
        // Whether each camera was enabled when it was bound, which RevertShots gives back.
        std::vector<bool> wasEnabled;
        // Unset means the item's own cue; set but empty, it silences the track, since PlayCue
        // ignores an empty cue.
        std::optional<std::string> cue;
    };
    struct Group {
        std::vector<Ref<GameObject>> actors;
        std::vector<std::shared_ptr<Pose>> poses; // one for each actor
        std::vector<Track> tracks;
        // Set once actors are given at run time; Prepare then leaves the timeline's names alone.
        bool isBound = false;
    };

    explicit Binding(const Timeline* timeline)
    {
        for (const TimelineGroup& group : timeline ? timeline->groups : std::vector<TimelineGroup>()) {
            Group& bound = groups.emplace_back();
            bound.tracks.resize(group.tracks.size());
            for (size_t t = 0; t < group.tracks.size(); ++t) {
                bound.tracks[t].cameras.resize(group.tracks[t].items.size());
                bound.tracks[t].wasEnabled.resize(group.tracks[t].items.size(), true);
            }
        }
    }

    void SetCamera(Track& track, size_t item, Ref<Camera> camera)
    {
        // Read before the handle is moved from in the next line.
        track.wasEnabled[item] = camera && camera->IsEnabled();
        track.cameras[item] = std::move(camera);
    }

    Pose& PoseOf(Group& group, size_t actor)
    {
        // Actors may have been added since the last call. They go to the end, so the poses already
        // made still match theirs.
        group.poses.resize(group.actors.size());
        if (!group.poses[actor])
            group.poses[actor] = std::make_shared<Pose>();
        return *group.poses[actor];
    }

    std::vector<Group> groups;
    // Separate from the binding's existence, because SetActor and the other setters create one
    // before any names have been looked up.
    bool isPrepared = false;
};

ENGINE_COMPONENT(Cutscene, "Cutscene");

// Defined here, with the destructor, because the header only declares Binding and the unique_ptr
// needs the whole type to delete it.
Cutscene::Cutscene() = default;

Cutscene::~Cutscene() = default;

void Cutscene::SetTimeline(Asset<Timeline> value)
{
    timeline = std::move(value);
    ownsTimeline = false;
    // Its indices belong to the old timeline. Actors, cameras and cues given at run time go with
    // it and have to be given again.
    binding.reset();
    state = State::Stopped;
    // Comes after the new timeline is in place, as the time is held to its duration.
    SetRunningTime(0);
}

void Cutscene::SetRunningTime(float seconds)
{
    // In a cutscene of 10 seconds, 12 becomes 10 and -1 becomes 0. Infinity and NaN become 0.
    runningTime = std::isfinite(seconds) ? Clamp(seconds, 0.0f, Duration()) : 0;
    // Events exactly at the new time have not fired for this visit, so the next step forward
    // includes them.
    isFresh = true;
}

float Cutscene::Duration() const
{
    return timeline ? timeline->Duration() : 0;
}

void Cutscene::Prepare()
{
    Binding& bound = GetBinding();
    bound.isPrepared = true;
    if (!timeline)
        return;
    for (size_t g = 0; g < timeline->groups.size(); ++g) {
        const TimelineGroup& group = timeline->groups[g];
        Binding::Group& boundGroup = bound.groups[g];
        if (group.kind == GroupKind::Director) {
            boundGroup.actors = {GetGameObject()};
        } else if (!boundGroup.isBound) {
            for (const std::string& path : group.actors) {
                // A name that is not found leaves no gap, so an actor's index need not be that of
                // its path in the timeline.
                if (const Ref<GameObject> actor = FindTrackObject(*GetGameObject(), path))
                    boundGroup.actors.push_back(actor);
                else
                    Log::Warning("the cutscene on {} finds no actor \"{}\" for {}", GetGameObject()->Path(), path,
                                 group.name);
            }
        }
        for (size_t t = 0; t < group.tracks.size(); ++t) {
            const TimelineTrack& track = group.tracks[t];
            for (size_t i = 0; track.kind == TrackKind::Shot && i < track.items.size(); ++i) {
                const Ref<GameObject> holder = FindTrackObject(*GetGameObject(), track.items[i].camera);
                // A camera that SetShotCamera has set is kept.
                if (!boundGroup.tracks[t].cameras[i] && holder)
                    bound.SetCamera(boundGroup.tracks[t], i, holder->GetComponent<Camera>());
            }
        }
    }
}

void Cutscene::Play()
{
    if (!GetBinding().isPrepared)
        Prepare();
    // Resuming midway leaves the time and `isFresh` alone, so events that fired just before a
    // pause do not fire again. At the end, setting the time to 0 makes those at 0 due once more.
    if (runningTime >= Duration())
        SetRunningTime(0);
    state = State::Playing;
}

void Cutscene::Pause()
{
    if (state == State::Playing)
        state = State::Paused;
}

void Cutscene::Stop()
{
    state = State::Stopped;
    SetRunningTime(0);
    RevertShots();
}

void Cutscene::Rewind()
{
    SetRunningTime(0);
    Evaluate();
}

void Cutscene::Skip()
{
    if (!GetBinding().isPrepared)
        Prepare();
    // The time is set directly, since Finish clears `isFresh` anyway. Show has to come before
    // Finish, or it would switch the cameras again after RevertShots has given them back.
    runningTime = Duration();
    Show(true);
    Finish();
}

void Cutscene::Evaluate()
{
    if (!GetBinding().isPrepared)
        Prepare();
    Show(true);
}

void Cutscene::UpdateManually(float seconds)
{
    Advance(seconds);
}

void Cutscene::SetActor(std::string_view group, Ref<GameObject> actor)
{
    Binding& bound = GetBinding();
    for (size_t g = 0; timeline && g < timeline->groups.size(); ++g) {
        // The director group is passed over because its actor is fixed to the cutscene's own
        // object. An unknown name changes nothing.
        if (timeline->groups[g].name == group && timeline->groups[g].kind != GroupKind::Director) {
            bound.groups[g].actors = {std::move(actor)};
            // The poses go by the actor's index and belong to the objects that were there before.
            bound.groups[g].poses.clear();
            bound.groups[g].isBound = true;
            return;
        }
    }
}

void Cutscene::AddActor(std::string_view group, Ref<GameObject> actor)
{
    Binding& bound = GetBinding();
    for (size_t g = 0; timeline && g < timeline->groups.size(); ++g) {
        if (timeline->groups[g].name != group || timeline->groups[g].kind == GroupKind::Director)
            continue;
        if (timeline->groups[g].kind == GroupKind::Actor)
            return SetActor(group, std::move(actor));
        if (std::ranges::count(bound.groups[g].actors, actor) == 0)
            bound.groups[g].actors.push_back(std::move(actor));
        // Before Prepare, this makes the added actors stand in for those the timeline names, as
        // Prepare will not look them up. After Prepare, they join the ones already found.
        bound.groups[g].isBound = true;
        return;
    }
}

std::vector<Ref<GameObject>> Cutscene::Actors(std::string_view group)
{
    for (size_t g = 0; timeline && g < timeline->groups.size(); ++g) {
        // Before Prepare, this holds only the actors given at run time.
        if (timeline->groups[g].name == group)
            return GetBinding().groups[g].actors;
    }
    return {};
}

bool Cutscene::SetShotCamera(std::string_view trackPath, Ref<Camera> camera)
{
    int g = 0;
    int t = 0;
    // FindTrack also reports the group and track index, and these serve for the binding as well.
    const TimelineTrack* track = timeline ? timeline->FindTrack(trackPath, &g, &t) : nullptr;
    if (!track)
        return false;
    Binding& bound = GetBinding();
    for (size_t i = 0; i < track->items.size(); ++i)
        bound.SetCamera(bound.groups[g].tracks[t], i, camera);
    return true;
}

bool Cutscene::SetCueName(std::string_view trackPath, std::string cue)
{
    int g = 0;
    int t = 0;
    if (!timeline || !timeline->FindTrack(trackPath, &g, &t))
        return false;
    GetBinding().groups[g].tracks[t].cue = std::move(cue);
    return true;
}

int Cutscene::ItemCount(std::string_view trackPath) const
{
    const TimelineTrack* track = timeline ? timeline->FindTrack(trackPath) : nullptr;
    return track ? static_cast<int>(track->items.size()) : 0;
}

// The copy keeps the shape of the timeline, so what has been bound stays bound.
TimelineItem* Cutscene::EditItem(std::string_view trackPath, int index)
{
    // Without a timeline the count is 0, so this also covers a null timeline before it is copied
    // below.
    if (index < 0 || index >= ItemCount(trackPath))
        return nullptr;
    // The first edit makes the copy and later ones share it. The track is looked up after that, so
    // the pointer returned leads into the copy and not into the shared asset.
    if (!ownsTimeline) {
        timeline = MakeAsset<Timeline>(*timeline);
        ownsTimeline = true;
    }
    int g = 0;
    int t = 0;
    timeline->FindTrack(trackPath, &g, &t);
    return &timeline->groups[g].tracks[t].items[index];
}

void Cutscene::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, timeline, playOnStart, loop, manualUpdate);
}

void Cutscene::OnStart()
{
    if (playOnStart)
        Play();
}

void Cutscene::OnUpdate()
{
    if (state == State::Playing && !manualUpdate)
        Advance(Time::Delta());
}

void Cutscene::OnFieldsChanged()
{
    // The timeline may be another one now. The next use builds a new binding, and Prepare runs
    // again before anything is shown.
    binding.reset();
    ownsTimeline = false;
}

Cutscene::Binding& Cutscene::GetBinding()
{
    // Made on first need, so actors and cameras can be given before the cutscene is prepared or
    // played.
    if (!binding)
        binding = std::make_unique<Binding>(timeline.Get());
    return *binding;
}

// Past the end it stops there, or, looping, goes round and fires from the start again.
void Cutscene::Advance(float seconds)
{
    if (!timeline || !std::isfinite(seconds))
        return;
    if (!GetBinding().isPrepared)
        Prepare();
    const float total = Duration();
    const float from = runningTime;
    // Going back fires nothing and stops at 0, even when looping. The events passed on the way
    // back fire again when the time next goes forward.
    if (seconds < 0) {
        SetRunningTime(from + seconds);
        return Show(false);
    }
    // At the end there is nothing left to do, and "finished" is not raised again. If the time was
    // set to the end, `isFresh` lets one step through, so that events exactly there fire and the
    // cutscene finishes.
    if (!loop && from >= total && !isFresh)
        return;

    const float to = from + seconds;
    // A looping cutscene without length has no round to wrap to: it takes this branch, since fmod
    // by 0 gives NaN.
    if (to < total || (loop && total <= 0)) {
        FireBetween(from, to);
        runningTime = to;
        return Show(false);
    }
    FireBetween(from, total);
    if (!IsAlive())
        return;
    if (!loop) {
        runningTime = total;
        Show(false);
        return Finish();
    }
    // With a length of 10, a step of 3 from 9 fires what lies from 9 to 10, lands at 2 and fires 0
    // to 2. `isFresh` is what lets events exactly at 0 take part. A step longer than a whole round
    // fires the rest of this one and the start up to where it lands, not the rounds between.
    runningTime = std::fmod(to, total);
    isFresh = true;
    FireBetween(0, runningTime);
    Show(false);
}

// In the order of their times: a long frame keeps the order in which the events were meant.
void Cutscene::FireBetween(float from, float to)
{
    struct Due {
        float time;
        int group;
        int track;
        int item;
        bool isShotEnd;
    };
    std::vector<Due> due;
    // The start of the span is left out and its end taken in, so that adjoining steps fire an
    // event once: with steps from 0 to 1 and 1 to 2, an event at 1 belongs to the first. One at 0
    // fires only because the time is fresh.
    const auto passes = [&](float time) { return (time > from || (isFresh && time == from)) && time <= to; };
    for (size_t g = 0; g < timeline->groups.size(); ++g) {
        for (size_t t = 0; t < timeline->groups[g].tracks.size(); ++t) {
            const TimelineTrack& track = timeline->groups[g].tracks[t];
            for (size_t i = 0; i < track.items.size(); ++i) {
                const int gi = static_cast<int>(g), ti = static_cast<int>(t), ii = static_cast<int>(i);
                if (Fires(track.kind) && passes(track.items[i].start))
                    due.push_back({track.items[i].start, gi, ti, ii, false});
                // `isFresh` plays no part here: a shot that ends exactly where the span starts is
                // not passed.
                if (track.kind == TrackKind::Shot && track.items[i].End() > from && track.items[i].End() <= to)
                    due.push_back({track.items[i].End(), gi, ti, ii, true});
            }
        }
    }
    // Cleared only after the walk, because `passes` reads it.
    isFresh = false;
    // Events at the same time stay in the order of groups, tracks and items.
    StableSort(due, [](const Due& a, const Due& b) { return a.time < b.time; });

    // A handler may stop, replace or destroy the cutscene.
    const Asset<Timeline> playing = timeline;
    for (const Due& event : due) {
        if (!IsAlive() || timeline != playing)
            return;
        if (event.isShotEnd) {
            shotEnded.Raise(event.item);
            continue;
        }
        const TimelineGroup& group = playing->groups[event.group];
        const TimelineTrack& track = group.tracks[event.track];
        Fire(group, event.group, track, event.track, track.items[event.item]);
    }
}

void Cutscene::Fire(const TimelineGroup& group, int groupIndex, const TimelineTrack& track, int trackIndex,
                    const TimelineItem& item)
{
    // A cue given at run time stands in the item's place, for the handlers too.
    const Binding::Track& bound = GetBinding().groups[groupIndex].tracks[trackIndex];
    // Only sounds and voices use the replaced name; states, triggers and method calls go by the
    // item's own.
    TimelineItem given = item;
    given.name = bound.cue ? *bound.cue : item.name;
    const std::string& cue = given.name;
    // A copy, because a handler or a called method may change the group's actors during the walk.
    for (const Ref<GameObject>& actor : std::vector(GetBinding().groups[groupIndex].actors)) {
        if (!actor || !IsAlive())
            continue;
        switch (track.kind) {
        case TrackKind::AnimatorState:
            if (const Ref<Animator> animator = AnimatorOf(*actor))
                animator->PlayInFixedTime(item.name, item.layer, runningTime - item.start);
            break;
        case TrackKind::Trigger:
            if (triggerHandler && triggerHandler(item, *actor))
                break;
            if (const Ref<Animator> animator = AnimatorOf(*actor))
                animator->SetTrigger(item.name);
            break;
        case TrackKind::Sound:
            PlayCue(*actor, item.text, cue);
            break;
        case TrackKind::Voice:
            if (!voiceHandler || !voiceHandler(given, *actor))
                PlayCue(*actor, item.text, cue);
            break;
        case TrackKind::Method:
            if (!SendAnimationEvent(*actor, {.time = item.start, .call = item.name, .text = item.text}))
                Log::Warning("no component of {} takes the cutscene's call {} ({})", actor->Path(), item.name,
                             group.name);
            break;
        default:
            break;
        }
    }
}

// With `seekStates`, the animator states that the running time lies in are entered at their place.
void Cutscene::Show(bool seekStates)
{
    if (!timeline)
        return;
    const Moment now{runningTime, Duration()};
    std::vector<std::shared_ptr<AnimatedField>> touched;
    for (size_t g = 0; g < timeline->groups.size(); ++g) {
        Binding::Group& boundGroup = GetBinding().groups[g];
        for (size_t t = 0; t < timeline->groups[g].tracks.size(); ++t) {
            const TimelineTrack& track = timeline->groups[g].tracks[t];
            if (track.kind == TrackKind::Shot) {
                ShowShots(track, boundGroup.tracks[t].cameras, now);
                // Shots go by their cameras and not by actors, so the walk over the actors is left
                // out.
                continue;
            }
            for (size_t a = 0; a < boundGroup.actors.size(); ++a) {
                const Ref<GameObject> actor = boundGroup.actors[a];
                if (!actor)
                    continue;
                if (track.kind == TrackKind::Animation)
                    ShowAnimation(track, *actor, GetBinding().PoseOf(boundGroup, a), now, touched);
                else if (track.kind == TrackKind::Activation)
                    ShowActivation(track, *actor, now);
                else if (track.kind == TrackKind::GroupAlpha)
                    ShowAlpha(track, *actor, now);
                else if (track.kind == TrackKind::AnimatorState && seekStates)
                    SeekState(track, *actor, now);
            }
        }
    }
    // Written only now, so that the objects receive the values as they stand after the last track.
    for (const auto& field : touched)
        field->Write();
}

void Cutscene::Finish()
{
    state = State::Stopped;
    // Keeps a further manual step at the end from finishing a second time.
    isFresh = false;
    RevertShots();
    // Comes last, so that a handler which calls Play is not undone by the lines above.
    finished.Raise();
}

void Cutscene::RevertShots()
{
    // Tests the binding itself instead of calling GetBinding: without one, no camera has been
    // bound and there is nothing to give back.
    if (!timeline || !binding)
        return;
    for (size_t g = 0; g < timeline->groups.size(); ++g) {
        for (size_t t = 0; t < timeline->groups[g].tracks.size(); ++t) {
            const TimelineTrack& track = timeline->groups[g].tracks[t];
            Binding::Track& bound = binding->groups[g].tracks[t];
            for (size_t i = 0; track.kind == TrackKind::Shot && i < track.items.size(); ++i) {
                // Cameras of shots without `revert` stay as Show left them.
                if (track.items[i].revert && bound.cameras[i])
                    bound.cameras[i]->SetEnabled(bound.wasEnabled[i]);
            }
        }
    }
}

} // namespace Engine
