#pragma once

#include "engine/base/EnumNames.h"

namespace Engine {

// The ways of getting from one value to another. Story scripts give these by name, scenes also by number.
enum class Ease {
    Unset, // as OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash, // the Flash family goes there, back and there again
    InFlash,
    OutFlash,
    InOutFlash,
    INTERNAL_Zero,   // is at the end at once
    INTERNAL_Custom, // as Linear
};

EnumNames NamesOf(Ease);

// How far along the way the value is at `progress`, which is held to [0, 1]. Some eases overshoot in between.
float ApplyEase(Ease ease, float progress);

} // namespace Engine
