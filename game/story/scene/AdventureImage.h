#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/story/scene/ShakeController.h"

#include <optional>

namespace Engine {
class Material;
}

namespace VQX {
class ImageController;
}

namespace VQX::Adv {

// One image layer: a still, a cut-in, or a filter over what lies below it. Fades and shakes run on the unscaled clock.
class AdventureImage : public Component {
public:
    enum class EState { Idle, Loading, FadeIn, Draw, FadeOut };

    // Any negative fade time stands for these.
    static constexpr float DefaultFade = -1;
    static constexpr float FADE_IN_TIME_SECOND = 0.1f;
    static constexpr float FADE_OUT_TIME_SECOND = 0.1f;

    // An image that shows already fades out first.
    void Set(std::string inImageID, Vector2 position, float fadeInTime);
    // Fades in as a filter of that material over the whole screen.
    void SetMaterial(const Material& material, Color color, float fadeInTime);
    // Fades out, and then forgets the position, the scale and the colour.
    void Close(float fadeOutTime);

    void Shake(const ShakeSettings& shake) { mShakeController.StartShake(GetGameObject(), shake); }
    bool IsShakeEnd() const { return mShakeController.IsEnd(); }
    bool IsBusy() const;
    const std::string& ImageID() const { return mImageID; }

    void SetLocalPosition(Vector2 position);
    void SetLocalScale(Vector2 scale);
    Color GetColor() const;
    void SetColor(Color color);
    void SetPositionMove(Vector2 position, float seconds, Ease ease);
    void SetScaleMove(Vector2 scale, float seconds, Ease ease);
    void SetColorMove(Color color, float seconds, Ease ease);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct SReserveParam {
        std::string mImageID;
        Vector2 position{};
    };

    void StartLoad(SReserveParam image);
    void StartFade(EState fade);
    bool StepFade(float from, float to, float seconds);
    void SetAlpha(float alpha);
    void CloseAndTakeReserved();
    void ResetLook();

    Ref<ImageController> mRenderer;
    EState mState = EState::Idle;
    std::string mImageID;
    std::optional<SReserveParam> mReserveParam;
    float settingFadeInTime = FADE_IN_TIME_SECOND;
    float settingFadeOutTime = FADE_OUT_TIME_SECOND;
    float mCurrentTime = 0;
    float mStartFadeOutAlpha = 0;
    Tween positionMove;
    Tween scaleMove;
    Tween colorMove;
    ShakeController mShakeController;
};

} // namespace VQX::Adv
