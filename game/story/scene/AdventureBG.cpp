/*
 * Shows one background at a time and replaces it either at once or by a cross-fade. Requests only
 * start loads or leave a reservation; OnUpdate moves the state on when the widgets have finished
 * loading. A cross-fade loads into the cover widget, raises its alpha over the main one, then
 * hands its sprite and colour to the main widget.
 */
#include "game/story/scene/AdventureBG.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Time.h"
#include "game/story/AdventureDefine.h"
#include "game/story/scene/StoryLayers.h"
#include "game/ui/toolkit/images/ImageController.h"

namespace VQX::Adv {
namespace {

void Load(ImageController& widget, const std::string& id, Color color)
{
    if (id.empty())
        widget.SetImage(PlainSprite());
    else
        widget.LoadImage(AdventureDefine::BackgroundBundle(id), id);
    widget.SetColor(color);
}

} // namespace

void AdventureBG::Set(std::string inID, Color inColor)
{
    // Once something is set, a request waits in the single reservation, so of several made in the
    // meantime only the last is loaded.
    if (mState == EState::Idle)
        _startLoad(std::move(inID), inColor);
    else
        mReserveParam = {std::move(inID), inColor};
}

void AdventureBG::SetCrossFade(std::string inID, float seconds, Color color)
{
    if (mState == EState::Idle)
        return;
    mReserveID = std::move(inID);
    time = 0;
    timeMax = seconds;
    Load(*mCoverRenterer, mReserveID, color);
    // Hidden while it loads; _startCrossFade shows it at alpha 0 when both widgets are ready.
    mCoverRenterer->SetEnable(false);
    Start(_startCrossFade());
}

void AdventureBG::Shake(const ShakeSettings& shake)
{
    if (mState != EState::Idle)
        mShakeController.StartShake(GetGameObject(), shake);
}

bool AdventureBG::IsBusy() const
{
    return mState == EState::Loading || mState == EState::CrossFade || !IsShakeEnd();
}

void AdventureBG::OnCreate()
{
    mRenderer = GetGameObject()->GetOrAddComponent<ImageController>();
    mRenderer->SetEnable(false);
    mCoverRenterer = Find("CoverBG")->GetOrAddComponent<ImageController>();
    mCoverRenterer->SetEnable(false);
}

void AdventureBG::OnUpdate()
{
    const bool hasLoaded = mState == EState::Loading && !mRenderer->IsLoading();
    // The reservation is tested first, so a picture that has just loaded is dropped unseen if
    // another is wanted. During a cross-fade the reservation waits until Draw.
    if (mReserveParam && (hasLoaded || mState == EState::Draw)) {
        _startReserve();
    } else if (hasLoaded) {
        mRenderer->SetEnable(true);
        mState = EState::Draw;
    } else if (mState == EState::CrossFade && !mCoverRenterer->IsLoading()) {
        StepCrossFade();
    }
    mShakeController.Update();
}

void AdventureBG::OnDestroy()
{
    mRenderer->UnLoadImage();
    mCoverRenterer->UnLoadImage();
}

void AdventureBG::_startLoad(std::string id, Color color)
{
    mID = std::move(id);
    Load(*mRenderer, mID, color);
    // A plain rectangle has nothing to wait for, so it shows at once and skips Loading.
    mRenderer->SetEnable(mID.empty());
    mState = mID.empty() ? EState::Draw : EState::Loading;
}

void AdventureBG::_startReserve()
{
    const SReserveParam reserved = *std::exchange(mReserveParam, std::nullopt);
    _close();
    _startLoad(reserved.mID, reserved.mColor);
}

void AdventureBG::_close()
{
    // A plain background returns here with its state unchanged; the _startLoad that follows in
    // _startReserve sets the state in either case.
    if (mID.empty())
        return;
    mState = EState::Idle;
    mID.clear();
    mRenderer->UnLoadImage();
    mShakeController.Stop();
}

Task AdventureBG::_startCrossFade()
{
    co_await WaitWhile([this] { return mCoverRenterer->IsLoading() || mRenderer->IsLoading(); });
    mState = EState::CrossFade;
    mRenderer->SetEnable(true);
    mCoverRenterer->SetAlpha(0);
    mCoverRenterer->SetEnable(true);
}

void AdventureBG::StepCrossFade()
{
    time += Time::Delta();
    // Half a second into a two-second fade gives 0.25. The comparison also keeps a length of zero
    // from dividing: such a fade ends on its first step.
    mCoverRenterer->SetAlpha(time < timeMax ? time / timeMax : 1);
    if (time < timeMax)
        return;

    mState = EState::Draw;
    mID = mReserveID;
    // The main widget takes over sprite and colour while the cover still holds them, so this has
    // to come before the unload.
    mRenderer->SetImage(mCoverRenterer->ActiveMainSprite());
    mRenderer->SetColor(mCoverRenterer->GetColor());
    mCoverRenterer->UnLoadImage();
    mCoverRenterer->SetEnable(false);
}

} // namespace VQX::Adv
