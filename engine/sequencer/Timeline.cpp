/*
 * Lists the fields through which a timeline's groups, tracks and items are read, and answers how
 * long a timeline lasts and which track a path names. Once a track has been read, AfterRead clamps
 * its times and sorts its items, so code that walks them can count on ascending starts. Duration
 * and FindTrack work from the current data and store nothing.
 */
#include "engine/sequencer/Timeline.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/StableSort.h"

#include <algorithm>

namespace Engine {

ENGINE_DATA_ASSET(Timeline, "Timeline");
ENUM_NAMES(TrackKind, Animation, Activation, GroupAlpha, AnimatorState, Trigger, Sound, Method, Voice, Shot)
ENUM_NAMES(GroupKind, Director, Actor, MultiActor)

void TimelineItem::ListFields(Fields& fields)
{
    FIELDS(fields, start, duration, clip, name, text, layer, from, to, camera, revert);
}

void TimelineTrack::ListFields(Fields& fields)
{
    FIELDS(fields, name, kind);
    fields("item", items);
}

// Negative times from data count as 0, so that every item can be reached.
void TimelineTrack::AfterRead()
{
    for (TimelineItem& item : items) {
        item.start = std::max(item.start, 0.0f);
        item.duration = std::max(item.duration, 0.0f);
    }
    // Items with the same start keep their order from the data.
    StableSort(items, [](const TimelineItem& a, const TimelineItem& b) { return a.start < b.start; });
}

void TimelineGroup::ListFields(Fields& fields)
{
    FIELDS(fields, name, kind);
    fields("actor", actors);
    fields("track", tracks);
}

float Timeline::Duration() const
{
    // A set duration wins even when items run longer: 10 with an item that ends at 12 gives 10.
    if (duration > 0)
        return duration;
    float end = 0;
    for (const TimelineGroup& group : groups) {
        for (const TimelineTrack& track : group.tracks) {
            for (const TimelineItem& item : track.items)
                end = std::max(end, item.End());
        }
    }
    return end;
}

// Splits at the first slash, so "A/B/C" means track "B/C" of group "A". When a group lacks the
// track, a later group of the same name is searched too. The indices are written only on a match.
const TimelineTrack* Timeline::FindTrack(std::string_view path, int* groupIndex, int* trackIndex) const
{
    const size_t slash = path.find('/');
    if (slash == path.npos)
        return nullptr;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].name != path.substr(0, slash))
            continue;
        for (size_t t = 0; t < groups[g].tracks.size(); ++t) {
            if (groups[g].tracks[t].name != path.substr(slash + 1))
                continue;
            if (groupIndex)
                *groupIndex = static_cast<int>(g);
            if (trackIndex)
                *trackIndex = static_cast<int>(t);
            return &groups[g].tracks[t];
        }
    }
    return nullptr;
}

void Timeline::ListFields(Fields& fields)
{
    fields("duration", duration);
    fields("group", groups);
}

} // namespace Engine
