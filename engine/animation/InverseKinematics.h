#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {

class Fields;
class GameObject;
class Transform;

// Turns that bend bones toward targets after the animation has posed them. The angles come from dot products held
// to [-1, 1], and no bone turns about an axis shorter than ShortestAxis, which a straight or folded pose would give.
namespace IK {

inline constexpr float ShortestAxis = 1e-6f;

// Turns `pivot`, in its own space, so that the direction from it to `from` comes to point at `to` (both in the
// world); `weight` 1 turns it all the way.
void TurnToward(Transform& pivot, Vector3 from, Vector3 to, float weight = 1);

// Bends a limb (upper, lower, end) so that its end reaches `target`, or points at it where the limb is too short.
// The limb bends in the plane that it already bends in; `weight` blends from the pose as it is.
void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, Vector3 target, float weight = 1);

} // namespace IK

enum class AvatarIKGoal { LeftHand, RightHand };

// Which objects of a model are its spine, head, eyes and arms, by name; the model's own data gives them. A name that
// is empty or found nowhere leaves that bone out.
struct HumanBoneNames {
    std::string spine;
    std::string chest;
    std::string neck;
    std::string head;
    std::string leftEye;
    std::string rightEye;
    std::string leftUpperArm;
    std::string leftLowerArm;
    std::string leftHand;
    std::string rightUpperArm;
    std::string rightLowerArm;
    std::string rightHand;

    void ListFields(Fields& fields);
};

// The look-at and hand goals of one animator, applied after each evaluation.
class HumanIK {
public:
    struct LookAt {
        Vector3 position{0};
        float weight = 0;
        float body = 0;
        float head = 1;
        float eyes = 0;
        float clamp = 0.5f; // 0 lets it turn any way; 1 holds it still
    };

    struct Goal {
        Vector3 position{0};
        Quaternion rotation = NoRotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    // Looks for the bones below `root`; each bone's forward is taken to be that of `root` as they now stand.
    void Bind(GameObject& root, const HumanBoneNames& names);
    bool IsBound() const { return isBound; }
    void Unbind() { isBound = false; }

    LookAt& GetLookAt() { return lookAt; }
    Goal& GetGoal(AvatarIKGoal goal) { return goal == AvatarIKGoal::LeftHand ? leftHand : rightHand; }

    void Apply();

private:
    struct LookBone {
        Ref<Transform> bone;
        Vector3 forward{0, 0, 1}; // in the bone's own space
    };
    struct Limb {
        Ref<Transform> upper;
        Ref<Transform> lower;
        Ref<Transform> end;
    };

    void ApplyLookAt();
    void ApplyGoal(const Limb& limb, const Goal& goal);

    LookBone body[2];
    LookBone head[2];
    LookBone eyes[2];
    Limb leftArm;
    Limb rightArm;
    LookAt lookAt;
    Goal leftHand;
    Goal rightHand;
    bool isBound = false;
};

} // namespace Engine
