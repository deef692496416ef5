#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace VQX::Adv {

enum class EShakeType {
    Velocity, // keeps its amplitude
    Break,    // dies away
};

struct ShakeSettings {
    EShakeType type = EShakeType::Velocity;
    float seconds = 0;
    int shakesPerSecond = 0;
    Vector2 amplitude{};
};

// From the arguments of a script.
ShakeSettings MakeShake(int type, float seconds, int shakesPerSecond, float width, float height);

// Jitters an object around its rest position: each segment carries it out to a random point, from where it snaps back.
// Its owner steps it once a frame; it runs on the unscaled clock.
class ShakeController {
public:
    // Without an object only the offset is worked out.
    void StartShake(Ref<GameObject> inObj, const ShakeSettings& settings);
    void Update();
    // Puts the object back.
    void Stop();

    bool IsEnd() const { return mbEnd; }
    Vector3 GetOffsetPos() const { return mShakeOffsetPos; }

private:
    void BeginSegment();
    Vector2 _getShakeSizeNow() const;
    void PlaceTarget(Vector3 offset) const;

    EShakeType mShakeType = EShakeType::Velocity;
    Vector2 mShakeSizeMax{};
    float mShakeTimeMax = 0;
    float mShakeTimeNow = 0;
    Vector3 mShakeTargetPos{};
    Vector3 mShakeOffsetPos{};
    // Whether the segment heads right, and up.
    bool mShakeSwitchX = false;
    bool mShakeSwitchY = false;
    float mOneShakeTimeMax = 0;
    float mOneShakeTimeNow = 0;
    bool mbEnd = true;
    Ref<GameObject> mTargetObject;
    Vector3 mOriginalPosition{};
};

} // namespace VQX::Adv
