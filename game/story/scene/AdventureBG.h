#pragma once

#include "engine/scene/Component.h"
#include "game/story/scene/ShakeController.h"

#include <optional>

namespace VQX {
class ImageController;
}

namespace VQX::Adv {

// The story's background. An empty id is a plain rectangle of the colour.
class AdventureBG : public Component {
public:
    enum class EState { Idle, Loading, Draw, CrossFade };

    // Takes the place of the present one without a fade, once that has loaded.
    void Set(std::string inID, Color inColor);
    // These two do nothing before the first background has been set.
    void SetCrossFade(std::string inID, float seconds, Color color);
    void Shake(const ShakeSettings& shake);

    // A cross-fade counts only from when its picture has loaded.
    bool IsBusy() const;
    bool IsShakeEnd() const { return mShakeController.IsEnd(); }
    const std::string& ID() const { return mID; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct SReserveParam {
        std::string mID;
        Color mColor;
    };

    void _startLoad(std::string id, Color color);
    void _startReserve();
    void _close();
    Task _startCrossFade();
    void StepCrossFade();

    Ref<ImageController> mRenderer;
    // Carries the incoming picture of a cross-fade.
    Ref<ImageController> mCoverRenterer;
    EState mState = EState::Idle;
    ShakeController mShakeController;
    std::string mID;
    std::optional<SReserveParam> mReserveParam;
    // Of the cross-fade.
    std::string mReserveID;
    float time = 0;
    float timeMax = 0;
};

} // namespace VQX::Adv
