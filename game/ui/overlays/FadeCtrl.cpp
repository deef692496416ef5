/*
 * Blends one colour over time and pushes it to an image and its material. `FadeStart` does the
 * work frame by frame, and `FadeIn` and `FadeOut` only choose its target; `UpdateFadeParam` brings
 * the image in line with the fields.
 */
#include "game/ui/overlays/FadeCtrl.h"

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(FadeCtrl, "VQX.FadeCtrl");

void FadeCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, fadeColor, maskPattern, maskTextureList);
}

void FadeCtrl::OnStart()
{
    fadeImage = GetComponentInChildren<RawImage>(Inactive::Include);
    UpdateFadeParam();
}

void FadeCtrl::UpdateFadeParam()
{
    if (!fadeImage)
        return;
    // A fully clear fade switches its image off instead of drawing it unseen.
    fadeImage->SetEnabled(fadeColor.a != 0);
    fadeImage->SetColor(fadeColor);

    const Asset<Material> material = fadeImage->GetMaterial();
    if (!material)
        return;
    const int lastMask = static_cast<int>(maskTextureList.size()) - 1;
    material->SetColor(Material::ColorProperty, fadeColor);
    // Patterns out of range take the nearest mask: of three, 5 gives the last and -1 the first.
    material->SetTexture("_MaskTex",
                         lastMask >= 0 ? maskTextureList[std::clamp(maskPattern, 0, lastMask)] : Asset<Texture>());
}

Task FadeCtrl::FadeStart(float time, Color color, int pattern)
{
    if (isFadeRunning || fadeColor == color)
        co_return;

    // Set only after the check above, so a dropped request can't change the mask of the running
    // fade.
    maskPattern = pattern;
    isFadeRunning = true;
    // A fade whose task is stopped jumps to its end, or it would block all later ones.
    const ScopeExit finish([this, color] {
        fadeColor = color;
        UpdateFadeParam();
        isFadeRunning = false;
    });

    const Color startColor = fadeColor;
    const double start = Time::Elapsed();
    do {
        // A time of 0 or less counts as finished, which also avoids the division; the target then
        // shows for one frame.
        const double progress = time > 0 ? (Time::Elapsed() - start) / time : 1;
        fadeColor = Lerp(startColor, color, static_cast<float>(std::min(progress, 1.0)));
        UpdateFadeParam();
        co_await EndOfFrame();
    } while (time > 0 && Time::Elapsed() <= start + time);
}

Task FadeCtrl::FadeIn(float time)
{
    return FadeStart(time, Color::Clear(), 0);
}

Task FadeCtrl::FadeOut(float time)
{
    return FadeStart(time, Color::Black(), 0);
}

} // namespace VQX
