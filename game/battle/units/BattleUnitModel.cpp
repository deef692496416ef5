// A unit's model: building it, placing it, its renderers and materials, showing and hiding it, its shadow and the
// raid break look.
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/Projector.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/LowerShaders.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SceneHelpers.h"
#include "game/avatar/SpringBone.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleAnimStates.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/battle/units/BattleUnitAssets.h"
#include "game/battle/units/BattleUnitSeqParam.h"
#include "game/battle/units/BattleUnitShow.h"
#include "game/battle/units/BattleUnitStateBehaviour.h"
#include "game/core/save/Config.h"
#include "game/core/util/Util.h"
#include "game/ui/toolkit/layout/Resolution.h"

#include <cmath>
#include <map>
#include <numbers>

namespace VQX::Battle {
namespace {

using Costume = BtlPartyCharaDesc::ECostumeType;

using SwordEquipment = BtlPartyCharaDesc::ECostumeSwordEquipment;

constexpr std::string_view RightHandBone = "j_weapon_R";
constexpr std::string_view LeftHandBone = "j_weapon_L";
constexpr std::string_view ShadowParentBone = "root_base";
constexpr std::string_view AvatarObjectName = "Avatar";
constexpr std::string_view FaceRendererName = "Face";
constexpr std::string_view EmissionProperty = "_Emmisive_Value";
constexpr std::string_view InstanceMarker = "(Instance)";
constexpr float BreakEmission = 0.7f;
constexpr float NormalEmission = 1.5f;
constexpr float AvatarShadowFieldOfView = 45;
constexpr float SpringResetDistanceSquared = 0.0001f;
constexpr int LowQuality = 0;

using BattleUnitAssets::LoadedTemplate;

// The pictures decode on the workers while the battle loads, where each was decoded on the main thread in the frame
// that first drew it: a chain's first close shot drew three wardens' uniforms and their swords for the first time.
void DecodePicturesAhead(const std::vector<Ref<Renderer>>& renderers)
{
    for (const Ref<Renderer>& renderer : renderers) {
        for (const Asset<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            for (const Asset<Texture>& picture : material->Textures())
                picture->DecodeAhead();
        }
    }
}

// A given value wins even when it is empty; just an absent one falls back to the descriptor's id.
// Passing an empty weapon id therefore builds an enemy without a weapon, whatever the descriptor
// says.
std::string ChosenCostume(const std::optional<std::string>& given, const BtlPartyCharaDesc& data, Costume kind)
{
    return given ? *given : data.GetCostumeModelID(kind);
}

bool IsSkinned(const Renderer* renderer)
{
    return dynamic_cast<const SkinnedMeshRenderer*>(renderer) != nullptr;
}

} // namespace

void BattleUnitRendererElem::Init(Ref<Renderer> inRenderer)
{
    renderer = std::move(inRenderer);
    _StoreOriginalMaterials();
}

bool BattleUnitRendererElem::IsSkinned() const
{
    // The qualified name reaches the free function above, which this member hides inside the
    // class.
    return VQX::Battle::IsSkinned(renderer.Get());
}

// Originals are kept for skinned renderers alone and are not replaced while the list is filled, so
// copies now on the renderer cannot be taken for originals. Other renderers keep an empty list,
// which makes CloneMaterials and LoadOriginalMaterials skip them.
void BattleUnitRendererElem::_StoreOriginalMaterials()
{
    if (IsSkinned() && originalMaterials.empty())
        originalMaterials = renderer->Materials();
}

// Puts a copy of each original on the renderer, so that values written by SetMaterialValue leave
// the originals alone. The copies are made from the originals each time, so a second call starts
// afresh and loses what was written to the first set.
void BattleUnitRendererElem::CloneMaterials()
{
    if (!IsSkinned() || originalMaterials.empty())
        return;
    RemoveClonedMaterials();
    // An empty slot stays empty so that the later materials keep their positions: A, null, B
    // becomes copy of A, null, copy of B.
    for (const auto& material : originalMaterials)
        clonedMaterials.push_back(material ? material->Copy() : Asset<Material>());
    renderer->SetSharedMaterials(clonedMaterials);
}

void BattleUnitRendererElem::LoadOriginalMaterials()
{
    if (!IsSkinned() || originalMaterials.empty())
        return;
    // The originals go back on the renderer before the copies it was drawing with are dropped.
    renderer->SetSharedMaterials(originalMaterials);
    RemoveClonedMaterials();
}

void BattleUnitRendererElem::RemoveClonedMaterials()
{
    // The copies are this element's alone: dropping them frees them.
    clonedMaterials.clear();
}

// With true the element lets go of its originals as well; from then on cloning and restoring do
// nothing, because both return on an empty list. With false just the copies go.
void BattleUnitRendererElem::Dispose(bool isDestroyOriginalInstanceMaterial)
{
    if (isDestroyOriginalInstanceMaterial) {
        std::erase_if(originalMaterials, [](const Asset<Material>& material) {
            return material && material->Name().find(InstanceMarker) != std::string::npos;
        });
        originalMaterials.clear();
    }
    RemoveClonedMaterials();
}

// Builds the model in one of two ways, then runs the same setup for both. A model id in the
// descriptor wins over the costumes; without one, a body costume leads to the avatar builder. The
// ids are taken by value because the coroutine may suspend in the builder and still needs them
// afterwards.
Task BattleUnit::CreateModelCoroutine(std::optional<std::string> bodyCostumeID, std::optional<std::string> acs1,
                                      std::optional<std::string> acs2, std::optional<std::string> acs3,
                                      std::optional<std::string> wep)
{
    const std::string modelId = data->ModelMasterID();
    const std::string body = ChosenCostume(bodyCostumeID, *data, Costume::Body);
    const std::string weapon = ChosenCostume(wep, *data, Costume::Wep);
    const bool hasCostumeBody = !body.empty();
    if (!modelId.empty()) {
        CreateEnemyModel(modelId, weapon);
    } else if (hasCostumeBody) {
        co_await CreateAvatarModel(body, ChosenCostume(acs1, *data, Costume::Acs1),
                                   ChosenCostume(acs2, *data, Costume::Acs2), ChosenCostume(acs3, *data, Costume::Acs3),
                                   weapon);
    } else {
        // With neither id no model is built, yet the steps below still run, so they must cope with
        // a missing animator.
        Log::Error("invalid. id={0},model={1},costume={2},{3},{4},{5},{6}", data->master_id(), modelId, body,
                   ChosenCostume(acs1, *data, Costume::Acs1), ChosenCostume(acs2, *data, Costume::Acs2),
                   ChosenCostume(acs3, *data, Costume::Acs3), weapon);
    }
    // The order counts: the common motion is set up before InitRes asks for the battle store's
    // controller, and the idle can start once InitRes has found the animator and given it that
    // controller.
    SetupAnimCtrl(data->GetMotionID(BtlPartyCharaDesc::EMotionType::Common), true);
    InitRes();
    StartIdleOutOfPhase();
    SpawnFootEffect(hasCostumeBody, modelId);
}

void BattleUnit::CreateEnemyModel(const std::string& modelId, const std::string& weaponId)
{
    const Asset<Template> prefab = LoadedTemplate(modelId);
    if (!prefab) {
        Log::Error("modelPrefab is null.{0}", modelId);
        return;
    }
    const Ref<GameObject> model = prefab->Instantiate(GetGameObject());
    if (!model)
        return;
    // The loader keeps its templates switched off; the unit shows or hides the copy through its renderers.
    model->SetActive(true);
    // A model made by the build has no animator of its own: the motion sets need one at its root.
    if (!model->GetComponentInChildren<Engine::Animator>(Inactive::Include))
        model->AddComponent<Engine::Animator>();
    // Weapons go on before the spring and skin passes below, which search the children and so
    // reach the weapon's components too.
    if (!weaponId.empty())
        AttachWeapons(model, weaponId);
    SetModelTransform(model->GetTransform());
    // Zero is a request, not a size: ApplyModelScale answers it with the scale from the unit's
    // parameters, or 1 without them.
    ApplyModelScale(Vector3{0});
    for (const auto& manager : GetGameObject()->GetComponentsInChildren<SpringManager>(Inactive::Include)) {
        manager->Setup();
        manager->StoreCurrent();
    }
    for (const auto& skin : model->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        ResetBlendShapeNormal::resetNormal(*skin);
}

// Hangs the weapon's template on the hand bones the descriptor names; Dual makes two copies of the
// same template. A template that is not loaded, or a bone the model lacks, leaves that hand empty
// without an error.
void BattleUnit::AttachWeapons(const Ref<GameObject>& model, const std::string& weaponId)
{
    const Asset<Template> weapon = LoadedTemplate("MDL_" + weaponId);
    if (!weapon)
        return;
    const auto attachAt = [&](std::string_view boneName) {
        if (const Ref<GameObject> bone = model->FindDeep(boneName))
            weapon->Instantiate(bone);
    };
    switch (data->GetCosutumeSwordEquipment()) {
    case SwordEquipment::Right:
        attachAt(RightHandBone);
        break;
    case SwordEquipment::Left:
        attachAt(LeftHandBone);
        break;
    case SwordEquipment::Dual:
        attachAt(RightHandBone);
        attachAt(LeftHandBone);
        break;
    case SwordEquipment::None:
        break;
    }
}

// Feeds the avatar builder from what the battle has already loaded. The builder hands its result
// to _PostBuildAvatar, which stores the foot offsets used in the last step here.
Task BattleUnit::CreateAvatarModel(std::string body, std::string acs1, std::string acs2, std::string acs3,
                                   std::string wep)
{
    // The battle's loader has the parts already: nothing is loaded here, and the bundle name does not matter.
    const AvatarBuilder::LoadAssetAsync noLoading = [](const std::string&, const std::string&, AssetType) {
        return AvatarBuilder::LoadOperation();
    };
    const AvatarBuilder::GetAsset fromLoader = [](const AvatarBuilder::LoadOperation&, const std::string&,
                                                  const std::string& assetName) {
        return BattleUnitAssets::Loaded(assetName);
    };
    const auto postBuild = Bind(this, [](BattleUnit& unit, int /*ret*/, const PostBuildCbParam& built) {
        unit._PostBuildAvatar(built.modelGO, built.avatarUnitParam, built.scaledOffsetY, built.unscaledOffsetY);
    });
    co_await AvatarBuilder::BuildAvatarCoroutine(GetGameObject(),
                                                 {.unitCode = data->CharacterMasterID(),
                                                  .cstCode = body,
                                                  .acsCode0 = acs1,
                                                  .acsCode1 = acs2,
                                                  .acsCode2 = acs3,
                                                  .wepCode = wep},
                                                 postBuild, nullptr, noLoading, fromLoader, nullptr, nullptr, false,
                                                 false);
    // The unit is put in its place first; the model inside it then gets the scaled foot height.
    ResetPosition();
    _adjustAvatarTransform_Offset(EAvatarTransformOffset::Scaled);
}

// Clears the root's local transform before SetModelTransform records its position as
// modelLocalOffset. An avatar's own offset is thus zero, and its height comes from the two foot
// offsets. The scale of 1 stands unless the unit's parameters give another.
void BattleUnit::_PostBuildAvatar(Ref<GameObject> model, Asset<OstrelAvatarUnitParam> unitParam, float scaledOffsetY,
                                  float unscaledOffsetY)
{
    if (!model)
        return;
    const Ref<Transform> root = model->GetTransform();
    root->SetLocalPosition(Vector3{0});
    root->SetLocalRotation(NoRotation);
    root->SetLocalScale(Vector3{1});
    AvatarUnitParam = std::move(unitParam);
    SetModelTransform(root, scaledOffsetY, unscaledOffsetY);
}

void BattleUnit::SpawnFootEffect(bool hasCostumeBody, const std::string& modelId)
{
    if (const auto& spawn = GetBattleUnitShow().spawnFootEffect)
        spawn(*this, hasCostumeBody, modelId);
}

void BattleUnit::StartIdleOutOfPhase()
{
    // Without a motion set there is no idle to start.
    if (animator && animator->Controller() && animator->HasState(BattleDefine::HashIdle, 0))
        animator->Play(BattleDefine::HashIdle, 0, Util::GetRandomFloat(0, 1));
}

// Collects what the unit needs from the model just built, and leaves the unit hidden at its
// placement. The animator comes first because the event hook, the controller and the hiding all
// use it.
void BattleUnit::InitRes()
{
    animator = GetGameObject()->GetComponentInChildren<Engine::Animator>(Inactive::Include);
    if (const auto& attach = GetBattleUnitShow().attachAnimEvent; animator && attach)
        animEvent = attach(*animator->GetGameObject(), *this);
    CacheVoiceBanks();
    _InitRes_Renderer();
    chrSpringManager = GetGameObject()->GetComponentInChildren<SpringManager>(Inactive::Include);
    if (chrSpringManager)
        chrSpringManager->IsNoUpdate = true;
    for (auto& cache : springBoneOnOffCaches)
        cache.reset();
    InstallBattleController();
    NewFCMDWork(true);
    // This has to follow _InitRes_Renderer, since hiding goes through chrRenderers; before that
    // the list would miss the new model's renderers.
    SetDispChara(false);
    ResetPosition();
    if (animator)
        OnPrePlayAnim(BattleDefine::HashIdle, nullptr, 0);
}

void BattleUnit::_InitRes_Renderer()
{
    // The list is taken before InitSimpleShadow adds the shadow, so the shadow's renderers do not
    // join chrRenderers and are not switched by SetDispChara.
    const auto renderers = GetGameObject()->GetComponentsInChildren<Renderer>(Inactive::Include);
    InitSimpleShadow();
    const auto& renderConfig = GetBattleObjectPresentation().renderConfig;
    const AvatarRenderConfig* config = renderConfig ? renderConfig() : nullptr;
    // This is the battle quality from the saved settings and decides the shaders; the shadow
    // follows GameManager::QualityLevel instead, so the two can differ.
    const bool isLow = GameManager::ConfigData().BattleQuality() == EBattleQuality::Low;
    chrRenderers.clear();
    for (const auto& renderer : renderers) {
        if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer.Get()))
            skin->SetUpdateWhenOffscreen(true);
        if (dynamic_cast<Projector*>(renderer.Get()))
            continue;
        if (config)
            config->ApplyConfig(*renderer, static_cast<int>(AttributeType()), false);
        if (isLow)
            SetLowerShader(renderer.Get());
        // Init comes last in the loop because it stores the renderer's materials as the originals:
        // they are to be the ones left by the render config and the lower shader.
        chrRenderers.emplace_back().Init(renderer);
    }
    // The battle's wide shots draw the unit small from its first frame: its reduced triangles are made while it loads.
    PrepareReducedTriangles(*GetGameObject());
    DecodePicturesAhead(renderers);
}

void BattleUnit::InstallBattleController()
{
    const auto common = GetAnimStore(AnimStoreType::Battle);
    const Asset<AnimatorController> controller = common ? common->UnitAnimCtrl() : Asset<AnimatorController>();
    if (!controller)
        Log::Error("Invalid motion_master_id:{0}", data->GetMotionID(BtlPartyCharaDesc::EMotionType::Common));
    if (!animator)
        return;
    // A missing controller is set as well, after the error above; StartIdleOutOfPhase checks for
    // that and starts nothing.
    animator->SetController(controller);
    // The behaviours are fetched after the controller is set, so that the ones told about this
    // unit are those of the new controller.
    for (const auto& behaviour : animator->GetBehaviours<BattleUnitStateMachineBehaviour>())
        behaviour->unit = this;
}

// Takes over the model's root: remembers its local position for _adjustAvatarTransform_Offset,
// puts it under the unit and applies the scale from the unit's parameters. A null transform clears
// the old one and changes nothing else.
void BattleUnit::SetModelTransform(Ref<Transform> trModel)
{
    modelTransform = std::move(trModel);
    if (!modelTransform)
        return;
    // Read before the re-parenting, so the offset is the one the model was built with.
    modelLocalOffset = modelTransform->LocalPosition();
    modelTransform->GetGameObject()->SetParent(GetGameObject(), Engine::Placement::Local);
    if (const auto* unitParam = SeqUnitParam())
        modelTransform->SetLocalScale(Vector3{unitParam->model_scale});
}

// The form for avatars. Setting isSetupFootOffset makes _adjustAvatarTransform_Offset take the
// height from these two values instead of from the model's own offset.
void BattleUnit::SetModelTransform(Ref<Transform> trModel, float scaledOffsetY, float unscaledOffsetY)
{
    SetModelTransform(std::move(trModel));
    scaledAvatarFootOffsetY = scaledOffsetY;
    unscaledAvatarFootOffsetY = unscaledOffsetY;
    isSetupFootOffset = true;
}

void BattleUnit::ApplyModelScale(Vector3 inScale)
{
    if (!modelTransform)
        return;
    // One axis at or below zero is enough to discard the whole scale: 2, 0, 2 gives the parameter
    // scale on all three axes, not a flattened model.
    if (inScale.x <= 0 || inScale.y <= 0 || inScale.z <= 0) {
        const auto* unitParam = SeqUnitParam();
        modelTransform->SetLocalScale(Vector3{unitParam ? unitParam->model_scale : 1.0f});
    } else {
        modelTransform->SetLocalScale(inScale);
    }
}

// Sets the model's position within the unit. Sideways and forward it keeps modelLocalOffset,
// except in Zero mode, which clears all three axes. With an offset of 0.1, 0.2, 0 and a scaled
// foot height of 0.05, Scaled gives 0.1, 0.05, 0; without foot offsets it stays 0.1, 0.2, 0.
void BattleUnit::_adjustAvatarTransform_Offset(EAvatarTransformOffset mode)
{
    if (!modelTransform)
        return;
    Vector3 offset = mode == EAvatarTransformOffset::Zero ? Vector3{0} : modelLocalOffset;
    if (isSetupFootOffset) {
        switch (mode) {
        case EAvatarTransformOffset::Unscaled:
            offset.y = unscaledAvatarFootOffsetY;
            break;
        case EAvatarTransformOffset::Scaled:
            offset.y = scaledAvatarFootOffsetY;
            break;
        case EAvatarTransformOffset::Zero:
            offset.y = 0;
            break;
        }
    }
    modelTransform->SetLocalPosition(offset);
}

// Works for avatars alone, as AvatarUnitParam is set in _PostBuildAvatar; other models return at
// once.
void BattleUnit::AdjustAvatarTransform(bool isUnscaled)
{
    if (!AvatarUnitParam)
        return;
    AvatarUnitParam->AdjustTransform(GetGameObject()->GetComponentsInChildren<Transform>(Inactive::Include),
                                     isUnscaled);
    // Comes after AdjustTransform, which is handed the model's root among the transforms, so that
    // the root ends on this offset.
    _adjustAvatarTransform_Offset(isUnscaled ? EAvatarTransformOffset::Unscaled : EAvatarTransformOffset::Scaled);
}

// Carries out adjustments requested through the two flags and clears each one. If both are set,
// the scaled adjustment runs second and is the one that stays.
void BattleUnit::RunAvatarAdjustRequests()
{
    if (isTrigAvatarAdjustTrue) {
        AdjustAvatarTransform(true);
        isTrigAvatarAdjustTrue = false;
    }
    if (isTrigAvatarAdjustFalse) {
        AdjustAvatarTransform(false);
        isTrigAvatarAdjustFalse = false;
    }
}

// The battle's placement for a team, slot and line, plus the model offset if asked for. Without a
// battle the placement is the origin.
Vector3 BattleUnit::GetPlacementPos(int team, int inSlot, GameDefine::ELine line, bool isApplyModelOfs)
{
    const BattleState* battle = Battle();
    Vector3 position = battle ? battle->GetCharacterPlacement(team, inSlot, static_cast<int>(line)) : Vector3{0};
    if (isApplyModelOfs)
        position += GetModelOfs(true);
    return position;
}

Vector3 BattleUnit::GetModelOfs(bool isBaseRot)
{
    const auto* unitParam = SeqUnitParam();
    if (!unitParam)
        return Vector3{0};
    const Vector3 offset{unitParam->model_ofsx, unitParam->model_ofsy, unitParam->model_ofsz};
    // Turned by the team's base rotation, the offset means the same to a unit on either side: with
    // a base rotation of 180 degrees, 1, 0, 2 becomes -1, 0, -2.
    return isBaseRot ? GetBaseRotYQuaternion(Team()) * offset : offset;
}

float BattleUnit::GetBaseRotY(int team) const
{
    const BattleState* battle = Battle();
    return battle ? battle->GetBaseRotY(team) : 0.0f;
}

Quaternion BattleUnit::GetBaseRotYQuaternion(int team) const
{
    return FromEulerAngles(Vector3{0, GetBaseRotY(team), 0});
}

// Moves the unit and, for a jump longer than 0.01 units, arms the spring reset. The comparison
// uses squared lengths, hence 0.0001: a move of 0.005 gives 0.000025 and leaves the springs alone.
void BattleUnit::_setPosition(Vector3 nextPos)
{
    const Ref<Transform> transform = GetTransform();
    const Vector3 moved = nextPos - transform->Position();
    transform->SetPosition(nextPos);
    if (glm::dot(moved, moved) > SpringResetDistanceSquared)
        springManagerResetDelay = 1;
}

// Puts the unit back at its own placement, facing its team's way, and brings the displayed line
// back to the actual one.
void BattleUnit::ResetPosition()
{
    _setPosition(GetPlacementPos(Team(), Slot(), Line(), true));
    GetTransform()->SetRotation(GetBaseRotYQuaternion(Team()));
    DispLine = Line();
}

void BattleUnit::SetLowerShader(Renderer* renderer)
{
    LowerShaders::SetLowerShader(renderer);
}

// Applies a config to the skinned renderers without an attribute, whereas _InitRes_Renderer passes
// the unit's attribute type. A null config changes nothing.
void BattleUnit::ApplyRenderConfig(const AvatarRenderConfig* config)
{
    if (!config)
        return;
    for (const auto& element : chrRenderers) {
        if (element.renderer && IsSkinned(element.renderer.Get()))
            config->ApplyConfig(*element.renderer, AvatarRenderConfig::NoAttribute, false);
    }
}

void BattleUnit::CloneRenderMaterial()
{
    for (auto& element : chrRenderers)
        element.CloneMaterials();
}

void BattleUnit::LoadRenderMaterial()
{
    for (auto& element : chrRenderers)
        element.LoadOriginalMaterials();
}

// Writes to whatever materials the renderers hold at the moment. After CloneRenderMaterial those
// are the copies on skinned renderers, and LoadRenderMaterial undoes the change; without cloning,
// the write lands on the originals and stays.
void BattleUnit::SetMaterialValue(const std::string& prop, float t)
{
    for (const auto& element : chrRenderers) {
        if (!element.renderer)
            continue;
        for (const auto& material : element.renderer->SharedMaterials()) {
            if (material)
                material->SetFloat(prop, t);
        }
    }
}

// Shows or hides the unit by switching its renderers and animator, while its game objects stay
// active. Hiding goes through even after a shown death; just showing is held back.
void BattleUnit::SetDispChara(bool isDisp)
{
    // A death that has been shown keeps the model hidden until the unit lives again.
    if (isDisp && isDeadNotifed)
        return;
    this->isDisp = isDisp;
    for (const auto& element : chrRenderers) {
        if (element.renderer)
            element.renderer->SetEnabled(isDisp);
    }
    if (animator)
        animator->SetEnabled(isDisp);
    // Above low quality InitSimpleShadow has switched the projector off, and showing the unit must
    // not bring it back.
    if (GameManager::QualityLevel() == LowQuality)
        SetVisibleShadow(isDisp);
}

// The shadow is created first so that the search finds its projector. It is made at every quality
// level and merely switched off above the low one.
void BattleUnit::InitSimpleShadow()
{
    CreateSimpleShadow();
    ShadowProjector = GetGameObject()->GetComponentsInChildren<Projector>(Inactive::Include);
    if (GameManager::QualityLevel() != LowQuality)
        SetVisibleShadow(false);
}

// Needs the shadow's parent bone with at least one child, because the shadow follows that bone's
// first child. Without them, or without the hook that makes shadows, the unit simply has none.
void BattleUnit::CreateSimpleShadow()
{
    const Ref<GameObject> rootBase = GetGameObject()->FindDeep(ShadowParentBone);
    const auto& instantiateShadow = GetBattleObjectPresentation().instantiateShadow;
    if (!rootBase || !instantiateShadow || rootBase->ChildCount() < 1)
        return;
    const Ref<GameObject> shadow = instantiateShadow(rootBase);
    if (!shadow)
        return;
    if (const auto follower = shadow->GetComponentInChildren<BattleSimpleShadow>(Inactive::Include))
        follower->SetAttachTransform(rootBase->Child(0)->GetTransform());
    SetShadowSize(shadow, GetTransform());
}

// Chooses the projector's field of view so that the shadow fits the model. Avatars, and units
// without an animator, take a fixed angle; others are measured by their skinned meshes.
void BattleUnit::SetShadowSize(const Ref<GameObject>& shadow, const Ref<Transform>& parent)
{
    const Ref<Projector> projector = shadow->GetComponentInChildren<Projector>(Inactive::Include);
    if (!projector)
        return;
    const Ref<Engine::Animator> unitAnimator =
        GetGameObject()->GetComponentInChildren<Engine::Animator>(Inactive::Include);
    if (!unitAnimator || unitAnimator->Name() == AvatarObjectName) {
        projector->SetFieldOfView(AvatarShadowFieldOfView);
        return;
    }
    const auto skins = parent->GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (skins.empty())
        return;
    float largest = 0;
    for (const auto& skin : skins) {
        const Vector3 size = skin->LocalBounds().Size();
        // Height is left out, since the shadow lies on the ground; the widest single mesh decides,
        // not the sum of them.
        largest = std::max({largest, size.x, size.z});
    }
    const float halfSize = largest / 2;
    // The angle is measured from the ground at the shadow's edge up to the projector, so 90 minus
    // it is half the view cone. A model 2 wide with the projector at height 1 has a half size of
    // 1, an angle of 45 and a field of view of 90; at height 2 the angle is about 63.4 and the
    // view about 53.1.
    const float angle = std::atan2(shadow->GetTransform()->Position().y, halfSize) * 180.0f / std::numbers::pi_v<float>;
    projector->SetFieldOfView((90.0f - angle) * 2.0f);
}

// Switches the first projector found and does nothing for a unit that has none.
void BattleUnit::SetVisibleShadow(bool visible)
{
    if (!ShadowProjector.empty() && ShadowProjector.front())
        ShadowProjector.front()->SetEnabled(visible);
}

// Dims the emission to 0.7 during a break and sets it to 1.5 otherwise. It searches the children
// anew instead of using chrRenderers, so it also reaches renderers added after InitRes, such as
// effects attached to the unit.
void BattleUnit::SetBreak(bool flag)
{
    for (const auto& renderer : GetGameObject()->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const auto& material : renderer->Materials()) {
            if (material)
                material->SetFloat(EmissionProperty, flag ? BreakEmission : NormalEmission);
        }
    }
    isBreak = flag;
}

// Sets each blend shape of the face back to zero. It stops at the first skinned renderer with the
// face's name; a face without a mesh has no shapes to reset.
void BattleUnit::ResetBlendShape()
{
    for (const auto& element : chrRenderers) {
        if (!element.renderer || element.renderer->Name() != FaceRendererName)
            continue;
        auto* face = dynamic_cast<SkinnedMeshRenderer*>(element.renderer.Get());
        if (!face)
            continue;
        const int count = face->SharedMesh() ? face->SharedMesh()->BlendShapeCount() : 0;
        for (int i = 0; i < count; ++i)
            face->SetBlendShapeWeight(i, 0);
        return;
    }
}

// Releases the copies and the stored originals of each element. The elements stay in the list, so
// later calls that clone or restore materials find nothing to work on.
void BattleUnit::Dispose()
{
    for (auto& element : chrRenderers)
        element.Dispose(true);
}

} // namespace VQX::Battle
