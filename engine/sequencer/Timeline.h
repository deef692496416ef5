#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace Engine {

// What a track of a timeline does with its items; see docs/components/animation.md.
enum class TrackKind {
    Animation,     // plays `clip` on each actor, holding its end
    Activation,    // each actor is active while an item lasts, and inactive otherwise
    GroupAlpha,    // the actor's CanvasGroup fades from `from` to `to`
    AnimatorState, // the actor's animator plays the state `name` (on `layer`, or the first that has it)
    Trigger,       // sets the trigger `name` on the actor's animator, unless a handler takes it
    Sound,         // plays the cue `name` of the sheet `text`
    Method,        // calls `name` with `text` on the actor's components that take animation events
    Voice,         // a voice cue `name` of the sheet `text`, for the cutscene's voice handler
    Shot,          // films through `camera` while the item lasts
};
EnumNames NamesOf(TrackKind);

// Who a group's tracks act on: the cutscene's own object, one actor, or any number of them.
enum class GroupKind { Director, Actor, MultiActor };
EnumNames NamesOf(GroupKind);

struct TimelineItem {
    float start = 0;
    float duration = 0; // 0 for an item that only fires
    Asset<AnimationClip> clip;
    std::string name;
    std::string text;
    int layer = -1;
    float from = 0;
    float to = 1;
    std::string camera;  // a path from the cutscene's object
    bool revert = false; // a shot's camera goes back to how it was once the cutscene has ended

    float End() const { return start + duration; }
    void ListFields(Fields& fields);
};

struct TimelineTrack {
    std::string name;
    TrackKind kind = TrackKind::Animation;
    std::vector<TimelineItem> items; // by start

    void ListFields(Fields& fields);
    void AfterRead();
};

struct TimelineGroup {
    std::string name;
    GroupKind kind = GroupKind::Actor;
    std::vector<std::string> actors; // paths from the cutscene's object; code can give others
    std::vector<TimelineTrack> tracks;

    void ListFields(Fields& fields);
};

// The tracks of a cutscene, as data. A duration of 0 lasts until the last item has ended.
class Timeline : public Resource {
public:
    float Duration() const;
    // "Group/Track", or null.
    const TimelineTrack* FindTrack(std::string_view path, int* groupIndex = nullptr, int* trackIndex = nullptr) const;

    void ListFields(Fields& fields);

    float duration = 0;
    std::vector<TimelineGroup> groups;
};

} // namespace Engine
