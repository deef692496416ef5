/*
 * Turns plain progress into eased progress. ApplyEase settles the ends and the special values
 * first, then uses an enumerator's distance from InSine to pick an "In" curve and one of its three
 * members. The enumeration, the table of curves and the cases of ApplyMember must therefore keep
 * the same order.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is given by its "In" curve; the other two members are made by turning that round.
using Curve = float (*)(float t);

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t)
{
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t)
{
    // Gives 1/1024 rather than 0 at `t` 0; ApplyEase hides that small step by returning exact ends
    // itself.
    return std::exp2(10 * (t - 1));
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

float Back(float t)
{
    constexpr float Overshoot = 1.70158f; // goes back by a tenth
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Four parabolas, each half as wide as the next.
float Bounce(float t)
{
    // Runs from the end backwards, so `t` 1 is place 0, the top of the tallest arc. At `t` 0.5 the
    // place is 1.375, in the arc around 1.5, which gives 1/4 - 0.125² = 0.234.
    const float place = (1 - t) * 2.75f;
    const float peak = place < 1 ? 0 : place < 2 ? 1.5f : place < 2.5f ? 2.25f : 2.625f;
    const float height = place < 1 ? 1 : place < 2 ? 1 / 4.0f : place < 2.5f ? 1 / 16.0f : 1 / 64.0f;
    return height - (place - peak) * (place - peak);
}

// In the order of the enumeration, from InSine on.
constexpr Curve Families[] = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Elastic, Back, Bounce};
constexpr int FamilySize = 3;

float ApplyMember(Curve curve, int member, float t)
{
    if (member == 0)
        return curve(t);
    if (member == 1)
        return 1 - curve(1 - t);
    // The second half is the first turned round: with Power<2>, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float ThereAndBackAndThere(float t)
{
    // A zigzag: 0 at the start, 1 at a third, 0 at two thirds and 1 at the end.
    return std::abs(std::fmod(3 * t + 1, 2.0f) - 1);
}

int Distance(Ease from, Ease to)
{
    return static_cast<int>(to) - static_cast<int>(from);
}

} // namespace

ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
           Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero, INTERNAL_Custom)

float ApplyEase(Ease ease, float progress)
{
    if (progress >= 1 || ease == Ease::INTERNAL_Zero)
        return 1;
    if (progress <= 0)
        return 0;
    if (ease == Ease::Unset)
        ease = Ease::OutQuad;

    if (ease >= Ease::InSine && ease <= Ease::InOutBounce) {
        // OutCubic lies 7 after InSine: 7 / 3 picks Power<3>, and 7 % 3 = 1 its "Out" member.
        const int index = Distance(Ease::InSine, ease);
        return ApplyMember(Families[index / FamilySize], index % FamilySize, progress);
    }
    if (ease == Ease::Flash)
        return ThereAndBackAndThere(progress);
    if (ease >= Ease::InFlash && ease <= Ease::InOutFlash)
        return ApplyMember(Power<2>, Distance(Ease::InFlash, ease), ThereAndBackAndThere(progress));
    // Linear and INTERNAL_Custom come through to here.
    return progress;
}

} // namespace Engine
