/*
 * Swaps portraits between two pictures and moves, fades or shakes the slot around them. Set makes
 * the idle picture current and loads into it, and OnUpdate closes the previous one once the new
 * one has begun to open. Moves and the group alpha act on the whole slot, while jumps and shakes
 * act on the current picture alone.
 */
#include "game/story/scene/AdventureBuc.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VQX::Adv {

void AdventureBuc::Set(const Portrait& portrait)
{
    // With no current picture Other() gives the first of the two; after that, calls alternate
    // between them.
    current = Other();
    current->Set(portrait);
    // The old picture fades out in the new one's place, and as fast.
    Other()->SetPosisionOffset(portrait.offset, portrait.faceOffset);
    Other()->SetFadeSkip(portrait.skipsFade);
    // Undoes a group alpha left by an earlier SetAlphaMove, which would otherwise hide the new
    // portrait.
    SetAlpha(1);
}

void AdventureBuc::Close()
{
    for (const Ref<AdventureBucImage>& picture : mRendererList) {
        // Closing the slot fades even a portrait that was set to skip its fades.
        picture->SetFadeSkip(false);
        picture->Close();
    }
    current = nullptr;
    alphaMove = {};
}

bool AdventureBuc::CheckCharaAlreadyExist(const std::string& charaID, std::optional<int> faceID) const
{
    return current && current->CheckCharaAlreadyExist(charaID, faceID);
}

bool AdventureBuc::IsBusy() const
{
    return std::ranges::any_of(mRendererList, &AdventureBucImage::IsBusy) || !alphaMove.IsDone();
}

void AdventureBuc::SetBlackOut(bool inbSwitch)
{
    if (!current)
        return;
    for (const Ref<AdventureBucImage>& picture : mRendererList)
        picture->SetBlackOut(inbSwitch);
}

void AdventureBuc::Shake(const ShakeSettings& shake)
{
    if (current)
        current->Shake(shake);
}

void AdventureBuc::SetJump(Vector3 inOffset, float inPower, int inNum, float inTime)
{
    if (!current)
        return;
    const Ref<Transform> picture = current->GetTransform();
    // The target is relative to where the picture is at this moment.
    jump = Tweens::LocalJump(picture, picture->LocalPosition() + inOffset, inPower, inNum, inTime);
}

void AdventureBuc::SetMove(Vector3 offset, float seconds)
{
    // Measured from the place stored in OnCreate, so repeats do not add up: from a base of 100, an
    // offset of 20 gives 120 every time.
    mMoveController.SetMove(GetGameObject(), basePos + offset, 1, seconds);
}

void AdventureBuc::SetAddMove(Vector3 offset, float seconds)
{
    mMoveController.SetMove(GetGameObject(), GetTransform()->LocalPosition() + offset, 1, seconds);
}

float AdventureBuc::GetAlpha() const
{
    return canvasGroup->Alpha();
}

void AdventureBuc::SetAlpha(float inAlpha)
{
    canvasGroup->SetAlpha(inAlpha);
}

void AdventureBuc::SetAlphaMove(float inAlpha, float seconds, Ease ease)
{
    // Two tweens would both write the group alpha, so the running one ends before its successor
    // starts from the present value.
    alphaMove.Kill();
    alphaMove = Tweens::Value(this, GetAlpha(), inAlpha, seconds, Bind(this, &AdventureBuc::SetAlpha)).SetEase(ease);
}

void AdventureBuc::SetStencilId(int mark)
{
    for (const Ref<AdventureBucImage>& picture : mRendererList)
        picture->SetStencilId(mark);
}

void AdventureBuc::OnCreate()
{
    mRendererList = {Find("image00")->GetOrAddComponent<AdventureBucImage>(),
                     Find("image01")->GetOrAddComponent<AdventureBucImage>()};
    canvasGroup = GetComponent<CanvasGroup>();
    basePos = GetTransform()->LocalPosition();
}

void AdventureBuc::OnUpdate()
{
    // The old picture stays up while the new one loads, so the slot is not blank in between.
    // Close() takes it out of the open states, so this fires once for each change.
    if (current && current->IsOpen() && Other()->IsOpen())
        Other()->Close();
    mMoveController.Update();
}

} // namespace VQX::Adv
