/*
 * Loads a body and a face and takes them through Loading, FadeIn, Draw and FadeOut back to Idle.
 * Set starts a load only from Idle; otherwise it leaves a reservation, which OnUpdate honours when
 * the state allows. CloseAndTakeReserved is the one way back to Idle, and starts the reserved
 * portrait from there. Both widgets share one alpha, so body and face fade together.
 */
#include "game/story/scene/AdventureBucImage.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "game/core/util/SceneUtil.h"
#include "game/core/util/Util.h"
#include "game/story/AdventureDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <fmt/format.h>

namespace VQX::Adv {
namespace {

constexpr Color DimmedColor = Color::Gray(0.45f);

// Each call makes a new material, so the body and the face can have different stencil rules.
Asset<Material> StencilMaterial(int mark, StencilCompare compare, StencilOperation operation)
{
    const Asset<Material> material = Material::Create();
    material->SetInt("_Stencil", mark);
    material->SetInt("_StencilComp", static_cast<int>(compare));
    material->SetInt("_StencilOp", static_cast<int>(operation));
    return material;
}

} // namespace

void AdventureBucImage::Set(Portrait portrait)
{
    // There is room for one reservation, so a later portrait replaces one still waiting.
    if (IsUse())
        mReserveParam = std::move(portrait);
    else
        StartLoad(std::move(portrait));
}

void AdventureBucImage::Close()
{
    // The reservation goes first, or the waiting portrait would load as soon as the fade-out
    // ended.
    mReserveParam.reset();
    // A fade-out under way is left to run; starting it again would put the alpha back to 1.
    if (IsUse() && mState != EState::FadeOut)
        StartFadeOut();
}

bool AdventureBucImage::CheckCharaAlreadyExist(const std::string& charaID, std::optional<int> faceID) const
{
    const auto matches = [&](const Portrait& portrait) {
        return portrait.charaID == charaID && (!faceID || portrait.faceID == faceID);
    };
    // The reserved portrait counts too, so a caller does not ask again for one that is still
    // waiting.
    return matches(shown) || (mReserveParam && matches(*mReserveParam));
}

void AdventureBucImage::SetBlackOut(bool inbSwitch)
{
    // Keeps each widget's alpha, so that dimming in the middle of a fade does not disturb it.
    for (const Ref<ImageAssetController>& widget : Widgets())
        widget->SetColor((inbSwitch ? DimmedColor : Color::White()).WithAlpha(widget->GetAlpha()));
}

void AdventureBucImage::SetPosisionOffset(Vector2 offset, Vector2 faceOffset)
{
    // Added to the position stored in OnCreate, so calling this again replaces the offset instead
    // of adding to it.
    GetTransform()->SetLocalPosition(mAwakeLocalPosition + Vector3(offset, 0));
    mRendererSub->SetLocalPosition(Vector3(faceOffset, 0));
}

void AdventureBucImage::SetStencilId(int mark)
{
    mRenderer->ImageSystem()->SetMaterial(StencilMaterial(mark, StencilCompare::NotEqual, StencilOperation::Keep));
    mRendererSub->ImageSystem()->SetMaterial(StencilMaterial(mark, StencilCompare::Always, StencilOperation::Replace));
}

void AdventureBucImage::OnCreate()
{
    mRenderer = Find<ImageAssetController>("image");
    mRendererSub = Find<ImageAssetController>("sub");
    for (const Ref<ImageAssetController>& widget : Widgets())
        widget->SetEnable(false);
    mAwakeLocalPosition = GetTransform()->LocalPosition();
}

void AdventureBucImage::OnUpdate()
{
    switch (mState) {
    case EState::Idle:
        break;
    case EState::Loading:
        if (mRenderer->IsLoading() || mRendererSub->IsLoading())
            break;
        // A portrait superseded while it was loading is unloaded without being shown.
        if (mReserveParam)
            CloseAndTakeReserved();
        else
            StartFadeIn();
        break;
    case EState::FadeIn:
        if (!StepFade(0, 1, FADE_IN_TIME_SECOND))
            break;
        mState = EState::Draw;
        // Going on into Draw lets a reservation made during the fade-in start the fade-out in this
        // same update.
        [[fallthrough]];
    case EState::Draw:
        if (mReserveParam)
            StartFadeOut();
        break;
    case EState::FadeOut:
        if (StepFade(1, 0, FADE_OUT_TIME_SECOND))
            CloseAndTakeReserved();
        break;
    }
    mShakeController.Update();
}

void AdventureBucImage::StartLoad(Portrait portrait)
{
    // Without a character nothing loads and the state stays as it was, which is Idle for both
    // callers.
    if (portrait.charaID.empty())
        return;
    shown = std::move(portrait);
    const std::string bundleName = AdventureDefine::PortraitBundle(shown.charaID);
    mRenderer->LoadImage(bundleName, shown.charaID);
    // The face's asset name adds the number in at least two digits: face 3 ends in "_03".
    mRendererSub->LoadImage(bundleName, fmt::format("{}_{:02}", shown.charaID, shown.faceID));
    mState = EState::Loading;
}

void AdventureBucImage::StartFadeIn()
{
    mState = EState::FadeIn;
    // Starting at the full 0.3 seconds makes the first step with any time in it pass the limit, so
    // the portrait appears without a visible fade.
    mCurrentTime = shown.skipsFade ? FADE_IN_TIME_SECOND : 0;
    for (const Ref<ImageAssetController>& widget : Widgets())
        widget->SetEnable(true);
    SetAlpha(0);
    mRendererSub->SetNativeSize();
    SetPosisionOffset(shown.offset, shown.faceOffset);
}

void AdventureBucImage::StartFadeOut()
{
    mState = EState::FadeOut;
    mCurrentTime = shown.skipsFade ? FADE_OUT_TIME_SECOND : 0;
    SetAlpha(1);
}

// True once it has arrived.
bool AdventureBucImage::StepFade(float from, float to, float seconds)
{
    mCurrentTime += Util::GetUnscaledTimeSecond();
    const bool isOver = mCurrentTime > seconds;
    // Past the end the target itself is used, so an overlong frame, say 0.35 of 0.3 seconds, still
    // lands on exactly 0 or 1.
    SetAlpha(isOver ? to : Util::InterBrk(from, to, mCurrentTime, seconds));
    return isOver;
}

void AdventureBucImage::SetAlpha(float alpha)
{
    for (const Ref<ImageAssetController>& widget : Widgets())
        widget->SetAlpha(alpha);
}

void AdventureBucImage::CloseAndTakeReserved()
{
    // Idle has to be set before StartLoad, which leaves the state alone when the reserved portrait
    // has no character.
    mState = EState::Idle;
    shown = {};
    for (const Ref<ImageAssetController>& widget : Widgets()) {
        widget->UnLoadImage();
        widget->SetEnable(false);
    }
    if (mReserveParam)
        StartLoad(*std::exchange(mReserveParam, std::nullopt));
}

} // namespace VQX::Adv
