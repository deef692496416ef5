/*
 * Drives an image layer through a state machine that OnUpdate steps once a frame: load, fade in,
 * show, fade out, idle. A request that arrives while the layer is in use waits in mReserveParam,
 * and is taken up when the present image has gone. Filters enter at the fade-in, since they have
 * nothing to load. Position, scale and colour moves and the shake run beside the states and are
 * reset between images.
 */
#include "game/story/scene/AdventureImage.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/core/util/SceneUtil.h"
#include "game/core/util/Util.h"
#include "game/story/AdventureDefine.h"
#include "game/story/scene/StoryLayers.h"
#include "game/ui/toolkit/images/ImageController.h"

namespace VQX::Adv {
namespace {

constexpr const char* MonoColorProperty = "_MonoColor";
constexpr Vector2 FilterSize{2500, 1250};
// A layer of exactly this width keeps its scale from one image to the next.
constexpr float KeptScale = 1.25f;

} // namespace

void AdventureImage::Set(std::string inImageID, Vector2 position, float fadeInTime)
{
    // The fade-in time is taken over at once, even if the image itself has to wait. There is room
    // for one waiting image: a later call replaces it.
    settingFadeInTime = fadeInTime < 0 ? FADE_IN_TIME_SECOND : fadeInTime;
    if (mState == EState::Idle)
        StartLoad({std::move(inImageID), position});
    else
        mReserveParam = {std::move(inImageID), position};
}

void AdventureImage::SetMaterial(const Material& material, Color color, float fadeInTime)
{
    // A copy, because the fade writes the colour's alpha into the material and must not change the
    // one passed in.
    const Asset<Material> filter = material.Copy();
    // The alpha of the given colour is not used: SetAlpha raises it from 0 to 1 along with the
    // fade.
    if (filter->HasProperty(MonoColorProperty))
        filter->SetColor(MonoColorProperty, color.WithAlpha(0));
    mRenderer->SetImage(PlainSprite());
    mRenderer->ImageSystem()->SetMaterial(filter);
    mRenderer->SetLocalPosition(Vector3(0));
    GetComponent<RectTransform>()->SetSizeDelta(FilterSize);

    settingFadeInTime = fadeInTime < 0 ? FADE_IN_TIME_SECOND : fadeInTime;
    StartFade(EState::FadeIn);
}

void AdventureImage::Close(float fadeOutTime)
{
    // Dropped even before the idle check, so that no waiting image appears after the close.
    mReserveParam.reset();
    if (mState == EState::Idle)
        return;
    settingFadeOutTime = fadeOutTime < 0 ? FADE_OUT_TIME_SECOND : fadeOutTime;
    StartFade(EState::FadeOut);
}

bool AdventureImage::IsBusy() const
{
    // A drawn image with another waiting is not at rest, as the next update starts to fade it out.
    const bool isAtRest = mState == EState::Idle || (mState == EState::Draw && !mReserveParam);
    return !isAtRest || !IsShakeEnd() || !positionMove.IsDone() || !scaleMove.IsDone() || !colorMove.IsDone();
}

void AdventureImage::SetLocalPosition(Vector2 position)
{
    mRenderer->SetLocalPosition(position);
}

void AdventureImage::SetLocalScale(Vector2 scale)
{
    mRenderer->SetLocalScale(scale);
}

Color AdventureImage::GetColor() const
{
    return mRenderer->GetColor();
}

void AdventureImage::SetColor(Color color)
{
    mRenderer->SetColor(color);
}

void AdventureImage::SetPositionMove(Vector2 position, float seconds, Ease ease)
{
    // The old move is ended first, or two would write the same position. The z value is kept.
    positionMove.Kill();
    positionMove =
        Tweens::LocalMove(GetTransform(), {position, GetTransform()->LocalPosition().z}, seconds).SetEase(ease);
}

void AdventureImage::SetScaleMove(Vector2 scale, float seconds, Ease ease)
{
    scaleMove.Kill();
    scaleMove = Tweens::Scale(GetTransform(), {scale, GetTransform()->LocalScale().z}, seconds).SetEase(ease);
}

void AdventureImage::SetColorMove(Color color, float seconds, Ease ease)
{
    colorMove.Kill();
    colorMove = Tweens::Value(this, GetColor(), color, seconds, Bind(this, &AdventureImage::SetColor)).SetEase(ease);
}

void AdventureImage::OnCreate()
{
    mRenderer = GetGameObject()->GetOrAddComponent<ImageController>();
    mRenderer->SetEnable(false);
}

void AdventureImage::OnUpdate()
{
    switch (mState) {
    case EState::Idle:
        break;
    case EState::Loading:
        if (mRenderer->IsLoading())
            break;
        // A newer request came during the load: the loaded image is dropped without being shown.
        if (mReserveParam) {
            CloseAndTakeReserved();
        } else {
            mRenderer->SetNativeSize();
            StartFade(EState::FadeIn);
        }
        break;
    case EState::FadeIn:
        if (!StepFade(0, 1, settingFadeInTime))
            break;
        // Falls through, so that a waiting image starts the fade-out in this same update.
        mState = EState::Draw;
        [[fallthrough]];
    case EState::Draw:
        if (mReserveParam)
            StartFade(EState::FadeOut);
        break;
    case EState::FadeOut:
        if (StepFade(mStartFadeOutAlpha, 0, settingFadeOutTime))
            CloseAndTakeReserved();
        break;
    }
    // Runs in every state, after the switch, so a shake that ResetLook has just stopped is not
    // moved again.
    mShakeController.Update();
}

void AdventureImage::OnDestroy()
{
    mRenderer->UnLoadImage();
}

void AdventureImage::StartLoad(SReserveParam image)
{
    SetLocalPosition(image.position);
    // An empty ID leaves the layer idle. Setting one on a visible layer therefore fades the image
    // out and puts nothing in its place.
    if (image.mImageID.empty())
        return;
    mImageID = std::move(image.mImageID);
    mRenderer->LoadImage(AdventureDefine::ImageBundle(mImageID), mImageID);
    // Removes the material an earlier filter may have left, or the image would be drawn with it.
    mRenderer->ImageSystem()->SetMaterial({});
    mState = EState::Loading;
}

void AdventureImage::StartFade(EState fade)
{
    mState = fade;
    mCurrentTime = 0;
    // A fade-out starts from the alpha reached so far: closed at 0.4 during a fade-in, the layer
    // goes from 0.4 to 0 without a jump.
    mStartFadeOutAlpha = mRenderer->GetAlpha();
    if (fade == EState::FadeIn) {
        // Alpha goes to 0 before the renderer is enabled, so the image never flashes up.
        SetAlpha(0);
        mRenderer->SetEnable(true);
    }
}

// True once it has arrived.
bool AdventureImage::StepFade(float from, float to, float seconds)
{
    mCurrentTime += Util::GetUnscaledTimeSecond();
    // With 0.1 s and frames of 0.04 s, the third step reaches 0.12, sets exactly the end value and
    // returns true.
    const bool isOver = mCurrentTime > seconds;
    SetAlpha(isOver ? to : Util::InterBrk(from, to, mCurrentTime, seconds));
    return isOver;
}

// A filter's strength follows the alpha.
void AdventureImage::SetAlpha(float alpha)
{
    mRenderer->SetAlpha(alpha);
    const Asset<Material> material = mRenderer->ImageSystem()->GetMaterial();
    if (material->HasProperty(MonoColorProperty))
        material->SetColor(MonoColorProperty, material->GetColor(MonoColorProperty).WithAlpha(alpha));
}

void AdventureImage::CloseAndTakeReserved()
{
    mState = EState::Idle;
    mImageID.clear();
    mRenderer->UnLoadImage();
    mRenderer->SetEnable(false);
    // Must come before StartLoad, which sets the new image's position.
    ResetLook();
    // The reserve is emptied as it is handed over; left in place, it would make the new image fade
    // out for itself.
    if (mReserveParam)
        StartLoad(*std::exchange(mReserveParam, std::nullopt));
}

void AdventureImage::ResetLook()
{
    // The shake first: stopping it puts the layer back where it began.
    mShakeController.Stop();
    positionMove.Kill();
    scaleMove.Kill();
    // A change of colour runs on, but is no longer waited for.
    colorMove = {};

    SetLocalPosition({0, 0});
    if (GetTransform()->LocalScale().x != KeptScale)
        SetLocalScale({1, 1});
    SetColor(Color::White());
}

} // namespace VQX::Adv
