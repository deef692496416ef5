/*
 * Runs tweens, which move a value over time. Each function that makes one hands Start a `begin`;
 * Start puts a Run into the runner's list, and the runner's Update advances it in the animation
 * phase of each frame. On the first step past the delay the Run calls `begin`, which yields the
 * `apply` that writes values from then on. The Tween given to the caller does not keep the Run
 * alive, so once the Run is gone its setters do nothing and IsDone is true.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Apply = std::function<void(float progress)>;

struct Tween::Run {
    Ref<Object> target;
    float duration = 0;
    // Reads the starting value, and gives what writes the values from then on.
    std::function<Apply()> begin;

    Apply apply;
    std::function<void()> onComplete;
    Ease ease = Ease::Unset;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    double elapsed = 0;
    bool hasEnded = false;

    // A run whose target is gone counts as ended: Update drops it without a call to `onComplete`.
    bool IsLive() const { return !hasEnded && target; }

    float ProgressAt(double pass, float fraction) const
    {
        // Odd passes of a Yoyo are eased at the mirrored place: a quarter into pass 1 is eased at
        // 0.75. After an even number of passes the value is thus back at its start.
        const bool runsBackwards = loopType == LoopType::Yoyo && std::fmod(pass, 2) != 0;
        const float eased = ApplyEase(ease, runsBackwards ? 1 - fraction : fraction);
        // Each pass goes on where the last one ended: halfway through pass 2, a linear ease gives
        // 2.5.
        return loopType == LoopType::Incremental ? eased + static_cast<float>(pass) : eased;
    }

    void Advance(float seconds)
    {
        // Frame times add up to a hair less than the round durations that they are meant to reach.
        constexpr double Tolerance = 1e-5;

        elapsed += seconds;
        if (elapsed < delay)
            return;
        // Waits for the delay to pass, so the starting value includes what moved the target
        // meanwhile. It is read once and serves all passes.
        if (!apply)
            apply = begin();

        const double time = elapsed - delay;
        // A duration of 0 or less skips this and ends on the first step, even with endless passes.
        if (duration > 0 && (passes == Endless || time + Tolerance < static_cast<double>(duration) * passes)) {
            // With a duration of 0.5, a time of 1.2 is pass 2 at fraction 0.4.
            const double pass = std::floor(time / duration);
            apply(ProgressAt(pass, static_cast<float>(time / duration - pass)));
            return;
        }
        // Set before the calls below, so that IsDone is already true inside `onComplete`.
        hasEnded = true;
        // Writes the exact end of the last pass, however far the frame ran past it.
        apply(ProgressAt(std::max(passes - 1, 0), 1));
        if (onComplete)
            onComplete();
    }
};

ENUM_NAMES(Tween::LoopType, Restart, Yoyo, Incremental)
ENUM_NAMES(PathType, Linear, CatmullRom)

Tween Tween::SetEase(Ease ease) const
{
    if (const auto running = run.lock())
        running->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (const auto running = run.lock())
        running->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const
{
    if (const auto running = run.lock()) {
        // Any negative count means endless, and 0 still runs one pass.
        running->passes = passes < 0 ? Endless : std::max(passes, 1);
        running->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (const auto running = run.lock())
        running->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const
{
    // Only marks the run: the value stays where it is, and Update takes the run off the list.
    if (const auto running = run.lock())
        running->hasEnded = true;
}

bool Tween::IsDone() const
{
    const auto running = run.lock();
    return !running || !running->IsLive();
}

namespace Tweens {
namespace {

// The running tweens, and their turn in the frame.
struct Runner {
    Runner()
    {
        // The callback holds `this`, so a Runner must stay at its address.
        Frame::Join(Frame::Phase::Animation, [this] { Update(); });
    }

    void Update()
    {
        // A copy: callbacks start further tweens, which wait for the next frame.
        for (const auto& run : std::vector(runs)) {
            try {
                // Asked at each run's turn, because the callback of an earlier one may have killed
                // it in this same update.
                if (run->IsLive())
                    run->Advance(Time::Delta());
            } catch (...) {
                // Ends the run that threw, so it does not throw again every frame, and lets the
                // others go on.
                run->hasEnded = true;
                ReportCurrentException("a tween");
            }
        }
        std::erase_if(runs, [](const auto& run) { return !run->IsLive(); });
    }

    std::vector<std::shared_ptr<Tween::Run>> runs;
};

PerRun<Runner> runner;

Tween Start(const Ref<Object>& target, float seconds, std::function<Apply()> begin)
{
    // The list owns the run; nothing is written before the next Update reaches it.
    runner->runs.push_back(
        std::make_shared<Tween::Run>(Tween::Run{.target = target, .duration = seconds, .begin = std::move(begin)}));
    return Tween(runner->runs.back());
}

// One of a transform's vectors.
struct Property {
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, Vector3);
};

constexpr Property WorldPosition{[](const Transform& transform) { return transform.Position(); },
                                 [](Transform& transform, Vector3 value) { transform.SetPosition(value); }};
constexpr Property LocalPosition{[](const Transform& transform) { return transform.LocalPosition(); },
                                 [](Transform& transform, Vector3 value) { transform.SetLocalPosition(value); }};
constexpr Property LocalScale{[](const Transform& transform) { return transform.LocalScale(); },
                              [](Transform& transform, Vector3 value) { transform.SetLocalScale(value); }};

// The property's value, from its starting value and the progress.
using Course = std::function<Vector3(Vector3 start, float progress)>;

Tween Drive(const Ref<Transform>& target, Property property, float seconds, Course course)
{
    return Start(target, seconds, [=]() -> Apply {
        // `start` is read as `begin` runs, not when the tween is made. Following `target` here
        // relies on Update having asked IsLive first.
        return [=, start = property.get(*target)](float progress) { property.set(*target, course(start, progress)); };
    });
}

Course StraightTo(Vector3 to)
{
    // The progress is not clamped, which lets Back and Elastic overshoot and incremental passes go
    // beyond `to`.
    return [to](Vector3 start, float progress) { return glm::mix(start, to, progress); };
}

// The other axes stay free for whatever else moves them.
Tween DriveAxis(const Ref<Transform>& target, Property property, int axis, float to, float seconds)
{
    return Drive(target, property, seconds, [=](Vector3 start, float progress) {
        // Reads the present value at every step and replaces one component, so tweens of different
        // axes can run side by side.
        Vector3 value = property.get(*target);
        value[axis] = glm::mix(start[axis], to, progress);
        return value;
    });
}

// A line through points that is walked by the share of its length.
class Polyline {
public:
    // `distances` holds the length walked up to each corner: legs of 3 and 1 give 0, 3, 4.
    explicit Polyline(std::vector<Vector3> corners) : points(std::move(corners)), distances{0}
    {
        for (size_t i = 1; i < points.size(); ++i)
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }

    Vector3 At(float progress) const
    {
        // Eases that overshoot stop at the ends of the line.
        const float distance = Clamp01(progress) * distances.back();
        // Finds the first corner strictly farther on, so the division below is never by 0, even
        // where corners coincide. With distances 0, 3, 4 and progress 0.5, the distance 2 falls
        // two thirds into the first leg.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size())
            return points.back();
        const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return glm::mix(points[next - 1], points[next], share);
    }

private:
    std::vector<Vector3> points;
    std::vector<float> distances;
};

// Needs at least one point. Each stretch adds `resolution` points and leaves out its first, which
// is already there.
std::vector<Vector3> SampleCatmullRom(const std::vector<Vector3>& points, int resolution)
{
    std::vector<Vector3> curve = {points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];
        // The slope at a point is half the way between its neighbours; at either end the point
        // stands in for the missing one.
        const Vector3 leaving = (to - points[i > 0 ? i - 1 : i]) / 2.0f;
        const Vector3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.0f;
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            const float u = 1 - t;
            // At `t` 1 only `to` remains, so the curve passes through every given point.
            curve.push_back(u * u * ((1 + 2 * t) * from + t * leaving) + t * t * ((1 + 2 * u) * to - u * arriving));
        }
    }
    return curve;
}

// The offsets that a shake passes through, from none to none.
std::vector<Vector3> MakeJolts(int count, Vector3 strength, float randomness)
{
    // The result has `count` + 1 entries: no offset, `count` - 1 jolts, no offset. ShakePosition's
    // indexing depends on that.
    std::vector<Vector3> jolts = {Vector3(0)};
    float heading = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        // Turns by about half a circle, so successive jolts swing to opposite sides.
        heading += 180 + Random::Range(-randomness, randomness);
        const float tilt = Random::Range(-randomness, randomness);
        const Vector3 direction = FromEulerAngles({0, tilt, heading}) * Vector3(1, 0, 0);
        // The jolts fade: of 10, the first has full strength and the last, with `i` 8, a fifth.
        jolts.push_back(direction * strength * (1 - static_cast<float>(i) / static_cast<float>(count)));
    }
    jolts.emplace_back(0);
    return jolts;
}

} // namespace

Tween Progress(const Ref<Object>& target, float seconds, std::function<void(float)> apply)
{
    return Start(target, seconds, [apply] { return apply; });
}

Tween Value(const Ref<Object>& target, float from, float to, float seconds, std::function<void(float)> set)
{
    // Both ends are fixed at the call, unlike the transform tweens, which read their start later.
    return Progress(target, seconds, [=](float progress) { set(glm::mix(from, to, progress)); });
}

Tween Value(const Ref<Object>& target, Color from, Color to, float seconds, std::function<void(Color)> set)
{
    // Progress of 1 or more gives exactly `to`, so no ease or incremental pass takes the colour
    // beyond it.
    return Progress(target, seconds, [=](float progress) { set(progress >= 1 ? to : Lerp(from, to, progress)); });
}

Tween Move(const Ref<Transform>& target, Vector3 to, float seconds)
{
    return Drive(target, WorldPosition, seconds, StraightTo(to));
}

Tween LocalMove(const Ref<Transform>& target, Vector3 to, float seconds)
{
    return Drive(target, LocalPosition, seconds, StraightTo(to));
}

Tween LocalMoveY(const Ref<Transform>& target, float to, float seconds)
{
    return DriveAxis(target, LocalPosition, 1, to, seconds);
}

Tween Scale(const Ref<Transform>& target, Vector3 to, float seconds)
{
    return Drive(target, LocalScale, seconds, StraightTo(to));
}

Tween ScaleX(const Ref<Transform>& target, float to, float seconds)
{
    return DriveAxis(target, LocalScale, 0, to, seconds);
}

Tween LocalJump(const Ref<Transform>& target, Vector3 to, float height, int jumps, float seconds)
{
    const Course hop = [=](Vector3 start, float progress) {
        // With 2 jumps, progress 0.25 gives an `arc` of 0.5, the top, where 4 * 0.5 * 0.5 makes
        // the full height. At the end `arc` is 0, so the last jump lands on `to`.
        const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(start, to, progress) + Vector3(0, 4 * height * arc * (1 - arc), 0);
    };
    // Left unset, the ease would act as OutQuad and make the jumps uneven; a later SetEase still
    // replaces it.
    return Drive(target, LocalPosition, seconds, hop).SetEase(Ease::Linear);
}

Tween Path(const Ref<Transform>& target, std::vector<Vector3> waypoints, float seconds, PathType type, int resolution)
{
    return Start(target, seconds, [=]() -> Apply {
        std::vector<Vector3> points = waypoints;
        // Starts the line at the target's place once the delay is over, without doubling an equal
        // first waypoint. It also means there is always a point for the sampling below.
        if (points.empty() || points.front() != target->Position())
            points.insert(points.begin(), target->Position());
        const Polyline line(type == PathType::CatmullRom ? SampleCatmullRom(points, std::max(resolution, 1)) : points);
        return [=](float progress) { target->SetPosition(line.At(progress)); };
    });
}

Tween ShakePosition(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato, float randomness)
{
    // `vibrato` is a rate per second: 10 over half a second makes 5 legs. At least 2 are needed to
    // have one jolt between the resting ends.
    const int count = std::max(ToInt(static_cast<float>(vibrato) * seconds), 2);
    // The jolts are drawn at the call, so every pass repeats the same shake.
    const Course shake = [count, jolts = MakeJolts(count, strength, randomness)](Vector3 start, float progress) {
        const float place = Clamp01(progress) * static_cast<float>(count);
        // At progress 1 `place` equals `count`; the cap keeps `index` + 1 inside the list, and the
        // last leg ends with no offset.
        const int index = std::min(ToInt(place), count - 1);
        return start +
               glm::mix(jolts[index], jolts[index + 1], ApplyEase(Ease::OutQuad, place - static_cast<float>(index)));
    };
    return Drive(target, LocalPosition, seconds, shake).SetEase(Ease::Linear);
}

void KillAll(const Ref<Object>& target)
{
    for (const auto& run : runner->runs) {
        // Reaches runs still in their delay too; they leave the list in the next Update.
        if (run->target == target)
            run->hasEnded = true;
    }
}

} // namespace Tweens
} // namespace Engine
