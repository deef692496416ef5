/*
 * Shakes an object by moving it out from its rest position again and again. StartShake records
 * that position and begins the first segment; Update carries the offset towards the segment's
 * target, draws a new target when the segment is over, and calls Stop when the whole time is up.
 * Every placement is the rest position plus an offset, so the steps do not add up.
 */
#include "game/story/scene/ShakeController.h"

#include "engine/scene/Transform.h"
#include "game/core/util/SceneUtil.h"
#include "game/core/util/Util.h"

#include <limits>

namespace VQX::Adv {
namespace {

constexpr float EvenChance = 50;

float RandomReach(float amplitude, bool isPositive)
{
    // At least half the amplitude, so that no segment is too small to notice: 10 gives 5 to 10, to
    // either side.
    const float reach = Util::GetRandomFloat(amplitude / 2, amplitude);
    return isPositive ? reach : -reach;
}

float SegmentSeconds(int shakesPerSecond)
{
    // Five shakes a second make segments of 0.2 seconds. With none, the endless segment keeps the
    // progress at zero, and the object stays still until the time is up.
    return shakesPerSecond == 0 ? std::numeric_limits<float>::infinity() : 1.0f / shakesPerSecond;
}

} // namespace

ShakeSettings MakeShake(int type, float seconds, int shakesPerSecond, float width, float height)
{
    // The number is not checked; a value other than that of Break acts like Velocity, because only
    // Break is ever compared.
    return {static_cast<EShakeType>(type), seconds, shakesPerSecond, {width, height}};
}

void ShakeController::StartShake(Ref<GameObject> inObj, const ShakeSettings& settings)
{
    mTargetObject = inObj;
    mOriginalPosition = inObj ? inObj->GetTransform()->LocalPosition() : Vector3(0);
    mShakeType = settings.type;
    mShakeSizeMax = settings.amplitude;
    mShakeTimeMax = settings.seconds;
    mShakeTimeNow = 0;
    mShakeOffsetPos = {};
    mOneShakeTimeMax = SegmentSeconds(settings.shakesPerSecond);
    // Stop leaves both switches false, so a shake that starts after it first heads right and up;
    // later segments draw their directions at random.
    mShakeSwitchX = !mShakeSwitchX;
    mShakeSwitchY = !mShakeSwitchY;
    mbEnd = false;
    // Comes last, because it reads the type, amplitude, times and directions set above.
    BeginSegment();
}

void ShakeController::Update()
{
    if (mbEnd)
        return;

    mShakeTimeNow += Util::GetUnscaledTimeSecond();
    mOneShakeTimeNow += Util::GetUnscaledTimeSecond();
    mShakeOffsetPos = Lerp(Vector3(0), mShakeTargetPos, mOneShakeTimeNow / mOneShakeTimeMax);
    PlaceTarget(mShakeOffsetPos);

    if (mOneShakeTimeNow >= mOneShakeTimeMax) {
        mShakeSwitchX = Util::GetRandomSwitch(EvenChance);
        mShakeSwitchY = Util::GetRandomSwitch(EvenChance);
        BeginSegment();
    }
    if (mShakeTimeNow >= mShakeTimeMax)
        Stop();
}

void ShakeController::Stop()
{
    if (mbEnd)
        return;
    // The object must be put back before the reset, which forgets both it and its rest position.
    // The reset also leaves mbEnd true and the offset at zero.
    PlaceTarget({});
    *this = {};
}

void ShakeController::BeginSegment()
{
    const Vector2 amplitude = _getShakeSizeNow();
    mOneShakeTimeNow = 0;
    mShakeTargetPos = {RandomReach(amplitude.x, mShakeSwitchX), RandomReach(amplitude.y, mShakeSwitchY), 0};
}

Vector2 ShakeController::_getShakeSizeNow() const
{
    // Break shrinks in a straight line, from 10 to 5 halfway through, but is read only when a
    // segment begins. The test of the time also avoids a division by zero.
    if (mShakeType != EShakeType::Break || mShakeTimeMax <= 0)
        return mShakeSizeMax;
    return Lerp(mShakeSizeMax, Vector2(0), mShakeTimeNow / mShakeTimeMax);
}

void ShakeController::PlaceTarget(Vector3 offset) const
{
    if (mTargetObject)
        mTargetObject->GetTransform()->SetLocalPosition(mOriginalPosition + offset);
}

} // namespace VQX::Adv
