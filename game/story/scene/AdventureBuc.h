#pragma once

#include "engine/animation/Tween.h"
#include "game/story/scene/AdventureBucImage.h"
#include "game/story/scene/MoveController.h"

namespace Engine {
class CanvasGroup;
}

namespace VQX::Adv {

// A place for one portrait (a "bust-up"). It has two pictures, so that the old one can fade out under the new.
class AdventureBuc : public Component {
public:
    static constexpr int BUC_IMAGE_RENDERER_NUM = 2;

    void Set(const Portrait& portrait);
    void Close();

    bool IsUse() const { return static_cast<bool>(current); }
    // Of the current picture; a cleared one while the slot is empty.
    Portrait Shown() const { return current ? current->Shown() : Portrait{}; }
    bool Shows(const std::string& charaID) const { return !charaID.empty() && Shown().charaID == charaID; }
    bool CheckCharaAlreadyExist(const std::string& charaID, std::optional<int> faceID = {}) const;
    // Loading or fading.
    bool IsBusy() const;

    // These do nothing while the slot is empty.
    void SetBlackOut(bool inbSwitch);
    void Shake(const ShakeSettings& shake);
    void SetJump(Vector3 inOffset, float inPower, int inNum, float inTime);
    bool IsShakeEnd() const { return !current || current->IsShakeEnd(); }
    bool IsJump() const { return !jump.IsDone(); }

    // From the slot's own place; from where it is now.
    void SetMove(Vector3 offset, float seconds);
    void SetAddMove(Vector3 offset, float seconds);
    void ResetMove() { SetMove({}, 0); }
    bool IsMove() const { return mMoveController.IsMove(); }

    float GetAlpha() const;
    void SetAlpha(float inAlpha);
    void SetAlphaMove(float inAlpha, float seconds, Ease ease);
    void BringToFront() const { GetGameObject()->SetAsLastSibling(); }
    void SetStencilId(int mark);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<AdventureBucImage> Other() const { return mRendererList[current == mRendererList[0] ? 1 : 0]; }

    std::array<Ref<AdventureBucImage>, BUC_IMAGE_RENDERER_NUM> mRendererList;
    Ref<AdventureBucImage> current;
    Ref<CanvasGroup> canvasGroup;
    Vector3 basePos{};
    MoveController mMoveController;
    Tween alphaMove;
    Tween jump;
};

} // namespace VQX::Adv
