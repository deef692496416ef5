#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace VQX::Adv {

// Moves and zooms an object at an even pace. Its owner steps it once a frame; it runs on the scaled clock.
class MoveController {
public:
    // The position is zoomed too, so that it names the same spot of the picture at any scale.
    void SetMove(Ref<GameObject> targetObj, Vector3 targetPos, float scale, float seconds);
    void Update();

    bool IsMove() const { return isMove; }

private:
    Ref<GameObject> targetObject;
    Vector3 fromPos{};
    Vector3 toPos{};
    float fromScale = 1;
    float toScale = 1;
    float time = 0;
    float timeMax = 0;
    bool isMove = false;
};

} // namespace VQX::Adv
