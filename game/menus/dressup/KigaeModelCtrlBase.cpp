/*
 * Lays out how a dressed character is built and fitted, with the parts that the derived screens
 * call. BuildUnit runs the avatar builder and notes each bundle that its loader opens; the
 * builder's callback leads to _PostBuildUnit, which gives those bundles back and hands a finished
 * model to SetUpModel. The other helpers work on that model: a chest collider, lip sync, breast
 * springs and joint lookups. StartSynch speaks through the lip sync that TakeLipsynch stored, so
 * it is silent until then.
 */
#include "game/menus/dressup/KigaeModelCtrlBase.h"

#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SpringBone.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"

#include <algorithm>
#include <array>

namespace VQX::Menu {
namespace {

constexpr float ChestRadius = 0.15f;
constexpr float ChestHeight = 1;
constexpr int AxisX = 0;
constexpr std::array<std::string_view, 2> BreastNodes = {"r_breast_L", "r_breast_R"};
constexpr Vector3 BreastAxis{-1, 0, 0};
constexpr float BreastRadius = 0.05f;
constexpr float EyeRollDegrees = 270;

} // namespace

void KigaeModelCtrlBase::SetStop(bool inFlg)
{
    isMotionStop = inFlg;
    PauseMotion(inFlg);
}

void KigaeModelCtrlBase::StartSynch(int inVoiceId, float inLipScale, AvatarLipsynch::LipType inLipType)
{
    if (!lipsynch)
        return;
    lipsynch->voiceScale = inLipScale;
    lipsynch->SetLipType(inLipType);
    lipsynch->StartSynch(inVoiceId);
}

Task KigaeModelCtrlBase::BuildUnit(AvatarBuilder::Codes codes, bool noFootOffset)
{
    const Ref<KigaeModelCtrlBase> self(this);
    const AvatarBuilder::LoadAssetAsync loader = [self](const std::string& bundleName, const std::string& assetName,
                                                        AssetType type) {
        // A bundle is noted only when its load gave an operation, so the list holds just what has
        // to be unloaded later.
        AvatarBuilder::LoadOperation operation = AssetBundleManager::LoadAssetAsync(bundleName, assetName, type);
        if (operation && self)
            self->loadedAssetBundles.push_back(bundleName);
        return operation;
    };
    const auto postBuild = Bind(this, [](KigaeModelCtrlBase& owner, int /*ret*/, const PostBuildCbParam& param) {
        owner._PostBuildUnit(param);
    });
    co_await AvatarBuilder::BuildAvatarCoroutine(unitGO, std::move(codes), postBuild, nullptr, loader, nullptr,
                                                 renderConfig, outlineConfig, true, noFootOffset);
}

void KigaeModelCtrlBase::_PostBuildUnit(const PostBuildCbParam& param)
{
    // The list is emptied as it is read, so a later build starts with none of these names. A
    // bundle noted twice is unloaded twice, once per load. This runs even when the build gave no
    // model.
    for (const std::string& bundle : std::exchange(loadedAssetBundles, {}))
        AssetBundleManager::UnloadAssetBundle(bundle);
    if (param.modelGO)
        SetUpModel(param);
}

// Makes the character something that a tap can hit.
void KigaeModelCtrlBase::AddChestCollider(const Ref<GameObject>& model)
{
    const Ref<GameObject> chest = model->FindDeep(ChestNodeName, Inactive::Skip);
    if (!chest)
        return;
    const Ref<CapsuleCollider> collider = chest->AddComponent<CapsuleCollider>();
    collider->SetRadius(ChestRadius);
    collider->SetHeight(ChestHeight);
    collider->SetDirection(AxisX);
}

void KigaeModelCtrlBase::TakeLipsynch(const Ref<GameObject>& model)
{
    // The lip sync of the earlier model goes first; then the new model's own is used, or one is
    // added to it.
    if (lipsynch)
        lipsynch->DestroyComponent();
    lipsynch = model->GetComponent<AvatarLipsynch>();
    if (!lipsynch)
        lipsynch = model->AddComponent<AvatarLipsynch>();
}

void KigaeModelCtrlBase::AddBreastSprings(const Ref<GameObject>& model, float share)
{
    for (const std::string_view name : BreastNodes) {
        const Ref<GameObject> node = model->FindDeep(name);
        if (!node)
            continue;
        Ref<SpringBone> bone = node->GetComponent<SpringBone>();
        if (!bone)
            bone = node->AddComponent<SpringBone>();
        const std::vector<Ref<GameObject>> children = node->Children();
        // A node without children leaves the spring with no child.
        bone->child = children.empty() ? Ref<Transform>{} : children.front()->GetTransform();
        bone->boneAxis = BreastAxis;
        bone->radius = BreastRadius;
        // Both values fall as the share rises: 0 gives stiffness 0.1 and drag 0.8, 0.5 gives 0.07
        // and 0.5, and 1 gives 0.04 and 0.2.
        bone->stiffnessForce = Lerp(0.1f, 0.04f, share);
        bone->dragForce = Lerp(0.8f, 0.2f, share);
        bone->springForce = Vector3{0};
    }
}

Ref<SpringManager> KigaeModelCtrlBase::SpringManagerOf(const Ref<GameObject>& model)
{
    Ref<SpringManager> manager = model->GetComponent<SpringManager>();
    if (!manager)
        manager = model->AddComponent<SpringManager>();
    return manager;
}

Ref<Transform> KigaeModelCtrlBase::NodeOf(const Ref<GameObject>& model, std::string_view name)
{
    const Ref<GameObject> node = model ? model->FindDeep(name, Inactive::Include) : Ref<GameObject>{};
    return node ? node->GetTransform() : Ref<Transform>{};
}

Vector3 KigaeModelCtrlBase::EyeLimits(Vector3 localAngles)
{
    // Angles are read as 0 to 360, so the range of 3 degrees either way lies in two pieces: 10
    // becomes 3, 350 becomes 357, and 359 stays.
    const float x =
        localAngles.x < 180 ? std::clamp(localAngles.x, 0.0f, 3.0f) : std::clamp(localAngles.x, 357.0f, 360.0f);
    const float y = std::clamp(localAngles.y, 175.0f, 181.0f);
    // The roll that came in is dropped for the fixed one.
    return {x, y, EyeRollDegrees};
}

} // namespace VQX::Menu
