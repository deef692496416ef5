#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Transform;

// Names a change over time that the functions of `Tweens` have started. It runs on the scaled clock from the next
// animation phase on, and dies with its target. Once it has ended, the handle does nothing.
//
//     Tweens::LocalMove(transform, to, 0.3f).SetEase(Ease::OutBack).OnComplete(Bind(this, &Card::OnArrived));
class Tween {
public:
    enum class LoopType {
        Restart,
        Yoyo,        // every second pass runs backwards
        Incremental, // every pass goes on from where the last one ended
    };
    static constexpr int Endless = -1;

    struct Run;

    Tween() = default;
    explicit Tween(std::weak_ptr<Run> run) : run(std::move(run)) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    // Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;

    // Leaves the value where it is.
    void Kill() const;
    // Completed or killed. A tween can be awaited for that.
    bool IsDone() const;

private:
    std::weak_ptr<Run> run;
};

EnumNames NamesOf(Tween::LoopType);

enum class PathType { Linear, CatmullRom };

EnumNames NamesOf(PathType);

// The tweens of a transform start from where it is when their delay is over.
namespace Tweens {

// Gives `apply` the eased progress: 0 at the start and 1 at the end, and beyond these where it overshoots.
Tween Progress(const Ref<Object>& target, float seconds, std::function<void(float)> apply);
Tween Value(const Ref<Object>& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Ref<Object>& target, Color from, Color to, float seconds, std::function<void(Color)> set);

Tween Move(const Ref<Transform>& target, Vector3 to, float seconds);
Tween LocalMove(const Ref<Transform>& target, Vector3 to, float seconds);
Tween LocalMoveY(const Ref<Transform>& target, float to, float seconds);
Tween Scale(const Ref<Transform>& target, Vector3 to, float seconds);
Tween ScaleX(const Ref<Transform>& target, float to, float seconds);

// Moves to `to` in `jumps` arcs of the given height. Its ease is Linear.
Tween LocalJump(const Ref<Transform>& target, Vector3 to, float height, int jumps, float seconds);

// Moves at an even pace through points in the world. A curve is measured in `resolution` steps between two points.
Tween Path(const Ref<Transform>& target, std::vector<Vector3> waypoints, float seconds, PathType type,
           int resolution = 10);

// Jolts the local position `vibrato` times a second, ever less, and ends where it began. Each jolt goes against the
// one before, give or take `randomness` degrees.
Tween ShakePosition(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato, float randomness);

void KillAll(const Ref<Object>& target);

} // namespace Tweens
} // namespace Engine
