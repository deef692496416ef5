#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace Engine {
class AnimatorController;
}

namespace VQX {
class OstrelAnimatorOverrideController;
}

namespace VQX::Battle {

// One loaded motion set of a unit: the asset of a motion id, with the unit's and the camera's controllers made from it.
class BattleUnitAnimStore {
public:
    enum class ECtrlType { Invalid = -1, Unit, Camera };

    explicit BattleUnitAnimStore(std::string motionId) : motionMasterId(std::move(motionId)) {}

    void Construct();
    void Destroy();
    const std::string& MotionMasterId() const { return motionMasterId; }
    const Asset<OstrelAnimatorOverrideController>& AnimRes() const { return animRes; }
    Asset<AnimatorController> UnitAnimCtrl();
    Asset<AnimatorController> CameraAnimCtrl();
    // The unit controller if it was made, without making it.
    const AnimatorController* MadeUnitAnimCtrl() const { return unitAnimCtrl.Get(); }

    // Answered by the asset; none, 0, 0 and false without one.
    std::string GetOverrideClipName(std::string_view originalClipName, ECtrlType ct) const;
    int GetOverrideClipNameHash(int originalClipNameHash, ECtrlType ct) const;
    float GetOverrideClipLen(std::string_view originalClipName, ECtrlType ct) const;
    bool IsValidAnimClip(std::string_view originalClipName, ECtrlType ct) const;
    bool IsValidAnimClip(int originalClipNameHash, ECtrlType ct) const;
    int GetFlag(ECtrlType ct) const;
    float GetFParam(ECtrlType ct, int no) const;

private:
    std::string motionMasterId;
    Asset<OstrelAnimatorOverrideController> animRes;
    Asset<AnimatorController> unitAnimCtrl;
    Asset<AnimatorController> cameraAnimCtrl;
};

} // namespace VQX::Battle
