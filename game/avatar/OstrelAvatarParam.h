#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <array>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
class Template;
class Transform;
} // namespace Engine

// The data assets that say what a character is put together from, and how the parts are fitted.
namespace VQX {

// Spring bones, and the colliders that they bounce off, to add to a model.
class OstrelAvatarSpringParam : public Resource {
public:
    struct SpringBoneParam {
        std::int64_t collMaskBits = 0;
        std::string transformName;
        std::string childTransformName; // the spring's tip
        Vector3 boneAxis{};
        float radius = 0;
        float stiffnessForce = 0;
        float dragForce = 0;
        Vector3 springForce{};

        void ListFields(Fields& fields);
    };

    struct SpringColliderParam {
        enum class Shape { Sphere, Plane, XAxisCapsule, YAxisCapsule, ZAxisCapsule };

        std::int64_t collMaskBits = 0;
        std::string transformName;
        Shape shape = Shape::Sphere;
        float radius = 0;
        float length = 0;
        Vector3 offset{};
        Vector3 ofsrot{};

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields);

    // Adds a collider or spring bone for each entry to the first node of the list of its name: colliders first.
    void Apply(const std::vector<Ref<Transform>>& transformList, std::string_view saveFileId) const;
    static Ref<Transform> FindTransformFromName(const std::vector<Ref<Transform>>& transformList,
                                                std::string_view name);

    std::vector<SpringBoneParam> springBoneParamList;
    std::vector<SpringColliderParam> springColliderParamList;
};

// One character's body. Its name is "AUP_" and the character's id.
class OstrelAvatarUnitParam : public Resource {
public:
    enum class BodyPattern { Normal, Slender, Sexy, Gigantic };

    void ListFields(Fields& fields);

    // Writes her proportions into the joints of a built character (scaled), or the base skeleton's (unscaled), in
    // AvatarProportions.cpp. Joints of attached parts are left alone.
    void AdjustTransform(const std::vector<Ref<Transform>>& allTransforms, bool isUnscaled) const;
    void Adjust(std::string_view inName, const Ref<Transform>& inTrasform, bool isUnscaled) const;
    // Gives the node that world scale, as far as its parents' scales allow.
    static void ApplyGlobalScale(Transform& node, Vector3 value);

    std::string hairModelId;
    std::string faceModelId;
    BodyPattern bodyPattern = BodyPattern::Normal; // chooses the variant of every dress
    float rootScale = 1;
    float hipThickness = 1;
    float chestThickness = 1;
    float chestLength = 1;
    float breastScale = 1;
    float collarLength = 1;
    float armThickness = 1;
    float armLength = 1;
    float forearmThickness = 1;
    float forearmLength = 1;
    float handScale = 1;
    float neckThickness = 1;
    float neckLength = 1;
    float headScale = 1;
    float upLegThickness = 1;
    float upLegLength = 1;
    float legThickness = 1;
    float legLength = 1;
    float skirtThickness = 1;
    float skirtLength = 1;
    float footOffset = 0;
    float breastShake = 0;
    bool isAutoDressOffset = true; // the model's height follows the lowest point of its dress
    Vector3 weaponPositionR = {0.05f, 0.0002f, -0.00052f};
    Vector3 weaponRotationR = {11.078f, 158.221f, 7.087f};
    float weaponScaleR = 1;
    Vector3 weaponPositionL{};
    Vector3 weaponRotationL{};
    float weaponScaleL = 1;
    std::vector<Asset<OstrelAvatarSpringParam>> springBoneParams;
    bool isDualWeapon = false;
};

// One costume, accessory or weapon: alternative sets of parts, of which one applies to a given character. Its name is
// "AEP_" and the thing's id.
class OstrelAvatarEquipParam : public Resource {
public:
    static constexpr int OVRA_MAX = 24;

    // Merged into the body, attached to a bone, or attached to the weapon joints.
    enum class CombineType { Combine, Additive, AdditiveWeapon };
    enum class ModelType { Dress, Sword, Accessory };

    // Whom a set is for: everyone without a set of her own, or the characters that it names.
    struct TargetCondition {
        bool IsUseDefault() const { return !isNDefault; }
        bool IsUseByUnit(std::string_view unitID) const;

        bool isNDefault = false;
        std::array<bool, OVRA_MAX> isForCharacter{}; // the keys are the characters' ids

        void ListFields(Fields& fields);
    };

    // One model to fit.
    struct EquipParts {
        std::string targetCond; // the author's note
        CombineType combineType = CombineType::Combine;
        ModelType modelType = ModelType::Dress;
        std::string modelID;
        std::string modelFotter;    // the suffix of a variant's asset name
        float manualFootOffset = 0; // the height of a dress's lowest point; 0 to have it found
        int textureSwap = -1;
        std::string connectBone;
        Vector3 connectPosition{};
        Vector3 connectRotation{};
        float connectScale = 1;
        bool isGlobalScale = false;
        std::string hairFotter; // the hair variant that a dress demands
        int kigaeArmRot = 0;
        float breastShakeOverwrite = -1;
        bool IsAsShadowModel = false; // set on the copies that make a weapon's shadow
        std::vector<Asset<OstrelAvatarSpringParam>> springBoneParams;

        // A copy that shares the spring parameters.
        EquipParts Clone() const { return *this; }
        void ListFields(Fields& fields);
    };

    struct EquipPartsHolder {
        TargetCondition targetCond;
        std::vector<EquipParts> partsList; // in fitting order

        void ListFields(Fields& fields);
    };

    // -1 for none.
    int GetDefaultIndex() const;
    int GetPartsIndexFromUnitId(std::string_view unitID) const;
    std::string GetHairType(std::string_view unitID) const;

    void ListFields(Fields& fields);

    std::vector<EquipPartsHolder> partsHolderList;
};

// The resident list of all bodies and equipment.
class OstrelAvatarParam : public Resource {
public:
    void ListFields(Fields& fields);

    std::vector<Asset<OstrelAvatarUnitParam>> avatarUnitParamList;
    std::vector<Asset<OstrelAvatarEquipParam>> avatarEquipParamList;
    std::vector<Asset<Template>> avatarBaseModelList; // the first is everyone's skeleton
    Asset<Template> avatarShadowPrefab;
};

// The animator controllers of a character's motions, each with the clips that it plays in place of its own. Callers
// address the entries by index: the battle keeps the unit's at 0 and its camera's at 1.
class OstrelAnimatorOverrideController : public Resource {
public:
    // The same override as name hashes (`Animator::StringToHash`); 0 is none.
    struct AnimationClipNamePair {
        int originalClipHash = 0;
        int overrideClipHash = 0;

        bool IsValid() const { return overrideClipHash != 0 && overrideClipHash != originalClipHash; }
        void ListFields(Fields& fields);
    };

    struct AnimClipPair {
        Asset<AnimationClip> originalClip;
        Asset<AnimationClip> overrideClip;

        void ListFields(Fields& fields);
    };

    struct Elem {
        Asset<AnimatorController> baseController;
        std::vector<AnimClipPair> animClipPairs;
        std::vector<AnimationClipNamePair> animClipHashPairs; // entry i describes animClipPairs[i]
        int flag = 0;
        float fprm0 = 0;
        float fprm1 = 0;

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields);

    int GetFlag(int index) const;
    float GetFParam(int index, int no) const;
    // A new override controller of the entry's controller, owned by the caller; none for an index past the end.
    Asset<AnimatorController> InstantiateFromIndex(int index) const;
    // -1 when there is no such pair.
    int GetAnimClipPairIndexFromOriginalClipHash(int hash, int ctrlIndex) const;
    int GetAnimClipPairIndexFromOriginalClipName(std::string_view name, int ctrlIndex) const;
    bool IsValidAnimClip(int hash, int ctrlIndex) const;
    bool IsValidAnimClip(std::string_view name, int ctrlIndex) const;
    int GetOverrideClipNameHashFromOriginalClipHash(int hash, int ctrlIndex) const;
    std::string GetOverrideClipNameFromOriginalClipName(std::string_view name, int ctrlIndex) const;
    float GetOverrideClipLenFromOriginalClipName(std::string_view name, int ctrlIndex) const;

    std::vector<Elem> controllerList;

private:
    const Elem* Entry(int index) const;
    bool IsValidAt(int pairIndex, int ctrlIndex) const;
};

} // namespace VQX
