/*
 * Interpolates an object's position and scale from where they are to a target over a given time.
 */
#include "game/story/scene/MoveController.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VQX::Adv {

void MoveController::SetMove(Ref<GameObject> targetObj, Vector3 targetPos, float scale, float seconds)
{
    targetObject = targetObj;
    // Starting from the current place lets a new move take over from an unfinished one without a
    // jump.
    fromPos = targetObj->GetTransform()->LocalPosition();
    toPos = targetPos * scale;
    fromScale = targetObj->GetTransform()->LocalScale().x;
    toScale = scale;
    time = 0;
    timeMax = seconds;
    isMove = true;
}

void MoveController::Update()
{
    if (!isMove)
        return;

    time = std::min(time + Time::Delta(), timeMax);
    // A duration of zero arrives at the first Update, without a division by zero.
    const float progress = timeMax > 0 ? time / timeMax : 1;
    // The time runs on even if the object is gone, so that IsMove still ends.
    if (targetObject) {
        const float scale = Lerp(fromScale, toScale, progress);
        targetObject->GetTransform()->SetLocalPosition(Lerp(fromPos, toPos, progress));
        targetObject->GetTransform()->SetLocalScale({scale, scale, 1});
    }
    isMove = progress < 1;
}

} // namespace VQX::Adv
