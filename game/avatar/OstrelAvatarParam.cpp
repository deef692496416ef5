/*
 * Lists the fields of the avatar data assets and answers the questions asked of them. Spring
 * parameters are turned into components on the nodes of a built model, matched by name. Equipment
 * chooses one set of parts for a character, falling back to the default set, and the hair variant
 * is read from that choice. The animator asset finds a controller entry by index, then a clip pair
 * in it by name or by hash; the validity and override queries build on those two searches, and a
 * failed search travels through them as -1.
 */
#include "game/avatar/OstrelAvatarParam.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SpringBone.h"

namespace VQX {
namespace {

// The ids run from OVRA_0000 to OVRA_0023, made once on first use. An id's position here is also
// its index in isForCharacter, so the two must keep the same order and size.
const auto& CharacterIds()
{
    static const auto Ids = [] {
        std::array<std::string, OstrelAvatarEquipParam::OVRA_MAX> ids;
        for (std::size_t number = 0; number < ids.size(); ++number)
            ids[number] = fmt::format("OVRA_{:04}", number);
        return ids;
    }();
    return Ids;
}

} // namespace

ENGINE_DATA_ASSET(OstrelAvatarSpringParam, "OstrelAvatarSpringParam");
ENGINE_DATA_ASSET(OstrelAvatarUnitParam, "OstrelAvatarUnitParam");
ENGINE_DATA_ASSET(OstrelAvatarEquipParam, "OstrelAvatarEquipParam");
ENGINE_DATA_ASSET(OstrelAvatarParam, "OstrelAvatarParam");
ENGINE_DATA_ASSET(OstrelAnimatorOverrideController, "OstrelAnimatorOverrideController");

void OstrelAvatarSpringParam::SpringBoneParam::ListFields(Fields& fields)
{
    FIELDS(fields, collMaskBits, transformName, childTransformName, boneAxis, radius, stiffnessForce, dragForce,
           springForce);
}

void OstrelAvatarSpringParam::SpringColliderParam::ListFields(Fields& fields)
{
    FIELDS(fields, collMaskBits, transformName, shape, radius, length, offset, ofsrot);
}

void OstrelAvatarSpringParam::ListFields(Fields& fields)
{
    FIELDS(fields, springBoneParamList, springColliderParamList);
}

// The first match in list order wins, so the order of the list decides between nodes of the same
// name. Null entries are skipped, and a null reference means that there is no such node.
Ref<Transform> OstrelAvatarSpringParam::FindTransformFromName(const std::vector<Ref<Transform>>& transformList,
                                                              std::string_view name)
{
    const auto found = std::ranges::find_if(
        transformList, [&](const Ref<Transform>& node) { return node && node->GetGameObject()->Name() == name; });
    return found == transformList.end() ? Ref<Transform>{} : *found;
}

// An entry whose node is missing is logged and skipped, and the rest are still added. Nothing
// looks for components from an earlier call, so applying the same parameters twice to a model adds
// them twice.
void OstrelAvatarSpringParam::Apply(const std::vector<Ref<Transform>>& transformList, std::string_view saveFileId) const
{
    const auto target = [&](const std::string& name) {
        const Ref<Transform> node = FindTransformFromName(transformList, name);
        if (!node)
            Log::Warning("not found transform[{}] ", name);
        return node;
    };
    for (const SpringColliderParam& entry : springColliderParamList) {
        const Ref<Transform> node = target(entry.transformName);
        if (!node)
            continue;
        const Ref<SpringCollider> collider = node->GetGameObject()->AddComponent<SpringCollider>();
        collider->saveFileId = std::string(saveFileId);
        collider->collMaskBits = entry.collMaskBits;
        // The cast goes by number, so the shapes of the asset and those of SpringCollider have to
        // stay in the same order.
        collider->shape = static_cast<SpringCollider::eShape>(entry.shape);
        collider->radius = entry.radius;
        collider->length = entry.length;
        collider->offset = entry.offset;
        collider->ofsrot = entry.ofsrot;
    }
    for (const SpringBoneParam& entry : springBoneParamList) {
        const Ref<Transform> node = target(entry.transformName);
        if (!node)
            continue;
        const Ref<SpringBone> bone = node->GetGameObject()->AddComponent<SpringBone>();
        bone->saveFileId = std::string(saveFileId);
        bone->collMaskBits = entry.collMaskBits;
        // Looked up without the warning: a bone whose tip is not in the list is still added, with
        // a null child.
        bone->child = FindTransformFromName(transformList, entry.childTransformName);
        bone->boneAxis = entry.boneAxis;
        bone->radius = entry.radius;
        bone->stiffnessForce = entry.stiffnessForce;
        bone->dragForce = entry.dragForce;
        bone->springForce = entry.springForce;
    }
}

void OstrelAvatarUnitParam::ListFields(Fields& fields)
{
    FIELDS(fields, hairModelId, faceModelId, bodyPattern, rootScale, hipThickness, chestThickness, chestLength,
           breastScale, collarLength, armThickness, armLength, forearmThickness, forearmLength, handScale,
           neckThickness, neckLength, headScale, upLegThickness, upLegLength, legThickness, legLength, skirtThickness,
           skirtLength, footOffset, breastShake, isAutoDressOffset, weaponPositionR, weaponRotationR, weaponScaleR,
           weaponPositionL, weaponRotationL, weaponScaleL, springBoneParams, isDualWeapon);
}

// OVRA_0007 is found at position 7 and so reads isForCharacter[7]. An id outside the table, such
// as OVRA_0024, is for no set; the test against the end has to come first, as it keeps the index
// within the array.
bool OstrelAvatarEquipParam::TargetCondition::IsUseByUnit(std::string_view unitID) const
{
    const auto found = std::ranges::find(CharacterIds(), unitID);
    return found != CharacterIds().end() && isForCharacter[found - CharacterIds().begin()];
}

void OstrelAvatarEquipParam::TargetCondition::ListFields(Fields& fields)
{
    FIELDS(fields, isNDefault);
    // Each flag is stored as a field of its own under the character's id, so changing the id
    // format would also change the keys of the asset.
    for (int number = 0; number < OVRA_MAX; ++number)
        fields(CharacterIds()[number], isForCharacter[number]);
}

void OstrelAvatarEquipParam::EquipParts::ListFields(Fields& fields)
{
    FIELDS(fields, targetCond, combineType, modelType, modelID, modelFotter, manualFootOffset, textureSwap, connectBone,
           connectPosition, connectRotation, connectScale, isGlobalScale, hairFotter, kigaeArmRot, breastShakeOverwrite,
           springBoneParams);
}

void OstrelAvatarEquipParam::EquipPartsHolder::ListFields(Fields& fields)
{
    FIELDS(fields, targetCond, partsList);
}

// With several default sets, the first one counts.
int OstrelAvatarEquipParam::GetDefaultIndex() const
{
    for (int index = 0; index < std::ssize(partsHolderList); ++index) {
        if (partsHolderList[index].targetCond.IsUseDefault())
            return index;
    }
    return -1;
}

// A set that names the character wins over the default wherever it stands. With a default at 0 and
// a set naming OVRA_0003 at 1, OVRA_0003 gets 1 and OVRA_0005 gets 0. Without a default, OVRA_0005
// would get -1, which callers must test before indexing.
int OstrelAvatarEquipParam::GetPartsIndexFromUnitId(std::string_view unitID) const
{
    const int defaultIndex = GetDefaultIndex();
    for (int index = 0; index < std::ssize(partsHolderList); ++index) {
        if (index != defaultIndex && partsHolderList[index].targetCond.IsUseByUnit(unitID))
            return index;
    }
    return defaultIndex;
}

// The first dress in the chosen set with a hair suffix decides; other kinds of parts are passed
// over even if they carry one. An empty result means that no set applies or that no dress demands
// a variant.
std::string OstrelAvatarEquipParam::GetHairType(std::string_view unitID) const
{
    const int index = GetPartsIndexFromUnitId(unitID);
    if (index < 0)
        return {};
    for (const EquipParts& part : partsHolderList[index].partsList) {
        if (part.modelType == ModelType::Dress && !part.hairFotter.empty())
            return part.hairFotter;
    }
    return {};
}

void OstrelAvatarEquipParam::ListFields(Fields& fields)
{
    FIELDS(fields, partsHolderList);
}

void OstrelAvatarParam::ListFields(Fields& fields)
{
    FIELDS(fields, avatarUnitParamList, avatarEquipParamList, avatarBaseModelList, avatarShadowPrefab);
}

void OstrelAnimatorOverrideController::AnimationClipNamePair::ListFields(Fields& fields)
{
    FIELDS(fields, originalClipHash, overrideClipHash);
}

void OstrelAnimatorOverrideController::AnimClipPair::ListFields(Fields& fields)
{
    FIELDS(fields, originalClip, overrideClip);
}

void OstrelAnimatorOverrideController::Elem::ListFields(Fields& fields)
{
    FIELDS(fields, baseController, animClipPairs, animClipHashPairs, flag, fprm0, fprm1);
}

void OstrelAnimatorOverrideController::ListFields(Fields& fields)
{
    FIELDS(fields, controllerList);
}

// Callers pass indexes of 0 and up; only the end is checked.
const OstrelAnimatorOverrideController::Elem* OstrelAnimatorOverrideController::Entry(int index) const
{
    // The pointer leads into controllerList itself, so it holds only until that list is changed.
    return index < std::ssize(controllerList) ? &controllerList[index] : nullptr;
}

// An index past the end gives 0, the same as an entry whose flag is 0.
int OstrelAnimatorOverrideController::GetFlag(int index) const
{
    const Elem* entry = Entry(index);
    return entry ? entry->flag : 0;
}

// Only 0 and 1 name a parameter; any other number gives 0, as does an index past the end.
float OstrelAnimatorOverrideController::GetFParam(int index, int no) const
{
    const Elem* entry = Entry(index);
    if (!entry)
        return 0;
    return no == 0 ? entry->fprm0 : no == 1 ? entry->fprm1 : 0.0f;
}

Asset<AnimatorController> OstrelAnimatorOverrideController::InstantiateFromIndex(int index) const
{
    const Elem* entry = Entry(index);
    if (!entry)
        return nullptr;
    // The new controller takes the overrides, so the entry's base controller, which other
    // instances may share, is only read.
    Asset<AnimatorController> controller = AnimatorController::MakeOverride(entry->baseController);
    if (!entry->baseController)
        return controller;
    for (const AnimatorController::ClipPointer& listed : entry->baseController->Clips()) {
        if (!listed)
            continue;
        // Pairs are matched by clip name rather than by asset, and the first pair of that name
        // wins. Clips of the base controller without a pair get no override, and pairs naming a
        // clip that it lacks have no effect.
        const auto pair = std::ranges::find_if(entry->animClipPairs, [&](const AnimClipPair& candidate) {
            return candidate.originalClip && candidate.originalClip->data.name == listed->name;
        });
        if (pair != entry->animClipPairs.end())
            controller->SetOverride(listed->name, pair->overrideClip);
    }
    return controller;
}

// The first pair with this hash is taken. The result indexes animClipHashPairs and, as the two
// lists run in parallel, animClipPairs too.
int OstrelAnimatorOverrideController::GetAnimClipPairIndexFromOriginalClipHash(int hash, int ctrlIndex) const
{
    const Elem* entry = Entry(ctrlIndex);
    if (!entry)
        return -1;
    const auto found = std::ranges::find(entry->animClipHashPairs, hash, &AnimationClipNamePair::originalClipHash);
    return found == entry->animClipHashPairs.end() ? -1 : static_cast<int>(found - entry->animClipHashPairs.begin());
}

// Pairs without an original clip are passed over but still counted, so the index fits both lists.
int OstrelAnimatorOverrideController::GetAnimClipPairIndexFromOriginalClipName(std::string_view name,
                                                                               int ctrlIndex) const
{
    const Elem* entry = Entry(ctrlIndex);
    if (!entry)
        return -1;
    const auto found = std::ranges::find_if(entry->animClipPairs, [&](const AnimClipPair& pair) {
        return pair.originalClip && pair.originalClip->data.name == name;
    });
    return found == entry->animClipPairs.end() ? -1 : static_cast<int>(found - entry->animClipPairs.begin());
}

// Takes the result of a search as it is, since -1 is refused here. The index must lie in both
// lists: with three clip pairs and two hash pairs, index 2 is not valid. The verdict itself comes
// from the hashes, even when the search went by name, so a pair that overrides a clip with itself
// counts as not valid.
bool OstrelAnimatorOverrideController::IsValidAt(int pairIndex, int ctrlIndex) const
{
    const Elem* entry = Entry(ctrlIndex);
    return entry && pairIndex >= 0 && pairIndex < std::ssize(entry->animClipHashPairs) &&
           pairIndex < std::ssize(entry->animClipPairs) && entry->animClipHashPairs[pairIndex].IsValid();
}

bool OstrelAnimatorOverrideController::IsValidAnimClip(int hash, int ctrlIndex) const
{
    return IsValidAt(GetAnimClipPairIndexFromOriginalClipHash(hash, ctrlIndex), ctrlIndex);
}

bool OstrelAnimatorOverrideController::IsValidAnimClip(std::string_view name, int ctrlIndex) const
{
    return IsValidAt(GetAnimClipPairIndexFromOriginalClipName(name, ctrlIndex), ctrlIndex);
}

int OstrelAnimatorOverrideController::GetOverrideClipNameHashFromOriginalClipHash(int hash, int ctrlIndex) const
{
    const int index = GetAnimClipPairIndexFromOriginalClipHash(hash, ctrlIndex);
    // An index of 0 or more proves that the entry exists, so the list can be addressed directly.
    return index < 0 ? 0 : controllerList[ctrlIndex].animClipHashPairs[index].overrideClipHash;
}

// Empty both when there is no pair and when the pair has no override clip; the original name is
// not handed back, so a caller that wants it as a fallback must use its own.
std::string OstrelAnimatorOverrideController::GetOverrideClipNameFromOriginalClipName(std::string_view name,
                                                                                      int ctrlIndex) const
{
    const int index = GetAnimClipPairIndexFromOriginalClipName(name, ctrlIndex);
    if (index < 0)
        return {};
    const Asset<AnimationClip>& clip = controllerList[ctrlIndex].animClipPairs[index].overrideClip;
    return clip ? clip->data.name : std::string();
}

// Gives 0 for a missing pair or override clip, so a caller that divides by the length has to check
// it first.
float OstrelAnimatorOverrideController::GetOverrideClipLenFromOriginalClipName(std::string_view name,
                                                                               int ctrlIndex) const
{
    const int index = GetAnimClipPairIndexFromOriginalClipName(name, ctrlIndex);
    if (index < 0)
        return 0;
    const Asset<AnimationClip>& clip = controllerList[ctrlIndex].animClipPairs[index].overrideClip;
    return clip ? clip->Length() : 0.0f;
}

} // namespace VQX
