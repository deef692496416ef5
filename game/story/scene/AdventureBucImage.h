#pragma once

#include "engine/scene/Component.h"
#include "game/story/scene/ShakeController.h"

#include <array>
#include <optional>

namespace VQX {
class ImageAssetController;
}

namespace VQX::Adv {

// Who is to be shown, and how.
struct Portrait {
    std::string charaID;
    int faceID = -1;
    // Later portraits have higher numbers.
    int orderID = -1;
    // Of the whole picture; of the face on the body.
    Vector2 offset{};
    Vector2 faceOffset{};
    bool skipsFade = false;
};

// One picture of a portrait slot: a body with a face laid into it. It fades on the unscaled clock.
class AdventureBucImage : public Component {
public:
    enum class EState { Idle, Loading, FadeIn, Draw, FadeOut };

    static constexpr float FADE_IN_TIME_SECOND = 0.3f;
    static constexpr float FADE_OUT_TIME_SECOND = 0.3f;

    // A portrait that shows already fades out first.
    void Set(Portrait portrait);
    void Close();

    const Portrait& Shown() const { return shown; }
    bool IsOpen() const { return mState == EState::FadeIn || mState == EState::Draw; }
    bool IsBusy() const { return IsUse() && mState != EState::Draw; }
    bool IsUse() const { return mState != EState::Idle; }
    // Whether it shows the character, or is about to; with a face given, with that face.
    bool CheckCharaAlreadyExist(const std::string& charaID, std::optional<int> faceID) const;

    void Shake(const ShakeSettings& shake) { mShakeController.StartShake(GetGameObject(), shake); }
    bool IsShakeEnd() const { return mShakeController.IsEnd(); }
    void SetBlackOut(bool inbSwitch);
    void SetPosisionOffset(Vector2 offset, Vector2 faceOffset);
    void SetFadeSkip(bool skipsFade) { shown.skipsFade = skipsFade; }
    // The face leaves this mark where it is drawn, and the body keeps out of it: so neither shows through the other
    // while they fade.
    void SetStencilId(int mark);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::array<Ref<ImageAssetController>, 2> Widgets() const { return {mRenderer, mRendererSub}; }
    void StartLoad(Portrait portrait);
    void StartFadeIn();
    void StartFadeOut();
    bool StepFade(float from, float to, float seconds);
    void SetAlpha(float alpha);
    void CloseAndTakeReserved();

    // The body and the face.
    Ref<ImageAssetController> mRenderer;
    Ref<ImageAssetController> mRendererSub;
    EState mState = EState::Idle;
    float mCurrentTime = 0;
    Portrait shown;
    std::optional<Portrait> mReserveParam;
    Vector3 mAwakeLocalPosition{};
    ShakeController mShakeController;
};

} // namespace VQX::Adv
