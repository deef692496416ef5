/*
 * Samples the keys of a track at a given time, hands clip events to components and lists the
 * fields that clips are read from. Sampling finds the last key reached and eases from it towards
 * the next one. It needs at least one key, which AfterRead supplies when a track was read without
 * any.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fault.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

ENGINE_DATA_ASSET(AnimationClip, "AnimationClip");

void AnimationKey::ListFields(Fields& fields)
{
    FIELDS(fields, time, ease, value, text, asset, sprite);
}

void AnimationKey::AfterRead()
{
    if (sprite)
        asset = sprite;
}

const AnimationKey& AnimationTrack::KeyAt(float time) const
{
    // The search starts at the second key, so a time before the first key still gives the first.
    // With keys at 0, 1 and 2, time 1 stops at 2 and steps back to 1.
    const auto next = std::find_if(keys.begin() + 1, keys.end(), [time](const auto& key) { return key.time > time; });
    return *std::prev(next);
}

Vector4 AnimationTrack::ValueAt(float time) const
{
    const AnimationKey& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time)
        return from.value;
    const AnimationKey& to = *std::next(&from);
    // The next key is later than the time asked for, so the divisor is positive. A linear way from
    // 0 at second 1 to 10 at second 3 gives 2.5 at 1.5.
    return from.value + (to.value - from.value) * ApplyEase(to.ease, (time - from.time) / (to.time - from.time));
}

Quaternion AnimationTrack::RotationAt(float time) const
{
    const AnimationKey& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time)
        return RotationOf(from.value);
    const AnimationKey& to = *std::next(&from);
    return Slerp(RotationOf(from.value), RotationOf(to.value),
                 ApplyEase(to.ease, (time - from.time) / (to.time - from.time)));
}

Vector4 RotationChannels(Quaternion rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion RotationOf(Vector4 channels)
{
    // The constructor takes w first, while the channels hold it last.
    return Normalized(Quaternion(channels.w, channels.x, channels.y, channels.z));
}

void AnimationTrack::ListFields(Fields& fields)
{
    FIELDS(fields, path, component, field, channel, isRelative, isOptional, keys);
}

void AnimationTrack::AfterRead()
{
    if (keys.empty())
        keys.emplace_back();
}

void AnimationEvent::ListFields(Fields& fields)
{
    FIELDS(fields, time, call, text, number, integer, asset);
}

bool SendAnimationEvent(GameObject& object, const AnimationEvent& event)
{
    bool isHandled = false;
    // The list is copied because a receiver may add or remove components while it runs.
    for (const auto& component : std::vector(object.ComponentList())) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
        if (receiver && component->IsAlive())
            RunGuarded(event.call, [&] { isHandled = receiver->OnAnimationEvent(event) || isHandled; });
    }
    return isHandled;
}

void ClipData::ListFields(Fields& fields)
{
    fields("clipName", name);
    FIELDS(fields, length, loop, tracks, events);
}

void AnimationClip::ListFields(Fields& fields)
{
    data.ListFields(fields);
}

} // namespace Engine
