/*
 * Plays one layer of a controller, with its place kept as progress in rounds of the clip, so 2.25
 * is a quarter into the third round. Enter and Seek set the place, Advance moves it and gathers
 * the events passed, and Sample writes the pose. `isDirty` ties them together: whatever changes
 * the output sets it, and Sample clears it.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A clip that is only a pose counts as this long.
constexpr float ShortestDuration = 1 / 60.0f;

int FullPathHash(const AnimatorLayer& layer, const AnimatorState& state)
{
    return Animator::StringToHash(layer.name + "." + state.name);
}

} // namespace

// Keeps the address of the layer, and Enter that of a state, so both must outlive the player and
// stay where they are.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : layer(&layer), weight(layer.weight) {}

const AnimatorState* LayerPlayer::FindState(const AnimatorName& name) const
{
    // Takes the short name or "layer.state"; the first match in the layer's order wins.
    const auto found = std::ranges::find_if(layer->states, [&](const AnimatorState& candidate) {
        return Animator::StringToHash(candidate.name) == name.hash || FullPathHash(*layer, candidate) == name.hash;
    });
    return found != layer->states.end() ? &*found : nullptr;
}

AnimatorStateInfo LayerPlayer::Info() const
{
    if (!state)
        return {};
    return {.shortNameHash = Animator::StringToHash(state->name),
            .fullPathHash = FullPathHash(*layer, *state),
            .normalizedTime = static_cast<float>(progress),
            .length = state->speed != 0 ? clip->length / std::abs(state->speed) : clip->length,
            .loop = clip->loop};
}

float LayerPlayer::Duration() const
{
    // Never zero, so progress and event places can be divided by it even for a clip without
    // length.
    return std::max(clip ? clip->length : 0, ShortestDuration);
}

void LayerPlayer::SetWeight(float value)
{
    isDirty = isDirty || weight != Clamp01(value);
    weight = Clamp01(value);
}

void LayerPlayer::Enter(const AnimatorState& next, AnimatorController::ClipPointer nextClip, float fadeSeconds)
{
    state = &next;
    SwapClip(std::move(nextClip));
    Seek(0);
    fadeDuration = fadeSeconds;
    fadeElapsed = 0;
}

void LayerPlayer::Seek(double normalizedTime)
{
    // An infinite or NaN place would spoil every later clip time, so it becomes the start.
    progress = std::isfinite(normalizedTime) ? normalizedTime : 0;
    isFresh = true;
    isDirty = true;
}

void LayerPlayer::SwapClip(AnimatorController::ClipPointer newClip)
{
    clip = std::move(newClip);
    // Targets match the clip's tracks by index. The next Sample looks them up again and takes the
    // fields' values of that moment as the start of the fade.
    targets.clear();
    isDirty = true;
}

void LayerPlayer::Advance(float seconds, float speed, std::vector<AnimationEvent>& events)
{
    if (!state)
        return;

    const double before = progress;
    const float timeBefore = ClipTime();
    // Half a second at speed 1, in a state of speed 2 with a 4 second clip, adds 0.25.
    progress += static_cast<double>(seconds) * speed * state->speed / Duration();
    // Asks IsFading before the fade moves on, so the step that completes a fade still marks the
    // layer and its full value gets written.
    isDirty = isDirty || IsFading() || (weight > 0 && ClipTime() != timeBefore);
    fadeElapsed += std::abs(seconds);
    if (!state->reverse)
        CollectEvents(before, progress, events);
    isFresh = false;
}

void LayerPlayer::Sample(GameObject& root, Pose& pose, std::vector<std::shared_ptr<AnimatedField>>& touched,
                         bool heldOnly)
{
    // A layer without weight is still sampled once when dirty, as after its weight drops to 0,
    // unless only held fields are asked for.
    const bool hasSomethingToSay = state && (weight > 0 || (isDirty && !heldOnly));
    isDirty = false;
    if (!hasSomethingToSay)
        return;

    TrackObjects objects(root);
    // Every track gets an entry, with a null field if masked, to keep the indices in step.
    while (targets.size() < clip->tracks.size()) {
        const AnimationTrack& track = clip->tracks[targets.size()];
        const Ref<GameObject> object = layer->mask ? objects.Find(track.path) : nullptr;
        const bool isMasked = object && !layer->mask->Allows(*object, root);
        const auto field = isMasked ? nullptr : pose.FieldOf(objects, track);
        targets.push_back({field, field ? field->Current() : Vector4(0)});
    }
    const float time = ClipTime();
    const float fade = IsFading() ? fadeElapsed / fadeDuration : 1;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        if (target.field && target.field->IsAlive() && (!heldOnly || target.field->IsHeld())) {
            target.field->Blend(clip->tracks[i], time, weight, target.fadeFrom, fade);
            touched.push_back(target.field);
        }
    }
}

// An event at the very place where a state is entered counts as passed. A long frame runs through at most the rest of
// one round and the beginning of the last.
void LayerPlayer::CollectEvents(double from, double to, std::vector<AnimationEvent>& events) const
{
    const auto collectRound = [&](double round) {
        for (const AnimationEvent& event : clip->events) {
            const double place = round + event.time / Duration();
            // While progress runs backwards, `to` lies below `from` and no event passes.
            if ((place > from || (isFresh && place == from)) && place <= to)
                events.push_back(event);
        }
    };
    const double firstRound = clip->loop ? std::floor(from) : 0;
    collectRound(firstRound);
    // From 0.9 to 3.2 this looks through rounds 0 and 3; within a single round it is skipped, so
    // no event comes twice.
    if (clip->loop && std::floor(to) > firstRound)
        collectRound(std::floor(to));
}

float LayerPlayer::ClipTime() const
{
    // Needs a state and its clip. A looping clip of 4 seconds at progress 2.25 gives 1 second, or
    // 3 in reverse; without looping, progress past 1 rests on the last moment.
    const auto place = static_cast<float>(clip->loop ? progress - std::floor(progress) : Clamp(progress, 0.0, 1.0));
    return (state->reverse ? 1 - place : place) * clip->length;
}

} // namespace Engine
