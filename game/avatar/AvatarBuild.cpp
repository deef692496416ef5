// The routine that builds a character: her parameters, the loads of her parts, and the parts made and registered.

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarResident.h"
#include "game/avatar/LowerShaders.h"
#include "game/avatar/SpringBone.h"
#include "game/core/define/AvatarBundles.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"

namespace VQX {
namespace {

using EquipParts = OstrelAvatarEquipParam::EquipParts;
using AssetBundles::AssetBundleManager;

// Attached writes these names into connectBone, and the parse makes that name the parent of the
// weapon's root. They must therefore match the body's joint names letter for letter, or the
// weapon's root finds no bone to hang under.
constexpr std::string_view WeaponJointR = "j_weapon_R";
constexpr std::string_view WeaponJointL = "j_weapon_L";
constexpr int FirstVariation = 0;

// One part to load and register, in the order of the costume, the weapon and the accessories.
struct PartEntry {
    EquipParts parts;
    // Left empty for the shadow copies of a weapon, which get no springs of their own.
    std::vector<Asset<OstrelAvatarSpringParam>> springParams;
    Asset<Template> model;
    // Holds at most one texture. Empty means the model keeps the textures it came with.
    std::vector<Asset<Texture>> texSwap;
};

AvatarBuilder::LoadOperation LoadAssetAsyncDefault(const std::string& bundleName, const std::string& assetName,
                                                   AssetType type)
{
    return AssetBundleManager::LoadAssetAsync(bundleName, assetName, type);
}

// The default reads the result from the operation alone and ignores both names. A caller's own
// getter receives the names too, so it can answer even when its loader returned no operation.
Asset<Resource> GetAssetDefault(const AvatarBuilder::LoadOperation& operation, const std::string&, const std::string&)
{
    return operation ? operation->GetAsset() : nullptr;
}

// Switches the renderer components and leaves the objects active, because the later parse looks
// for active objects and would miss a part that was deactivated as a whole. A null object is
// accepted, as hair, face and parts may all be absent.
void SetChildRendererDisp(const Ref<GameObject>& object, bool isDisp)
{
    if (!object)
        return;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetEnabled(isDisp);
}

// The loads of one build, through the caller's callbacks or the defaults.
struct Loader {
    // Neither callback is empty once BuildAvatarCoroutine has filled in the defaults, so LoadOne
    // calls both without a check.
    AvatarBuilder::LoadAssetAsync load;
    AvatarBuilder::GetAsset get;
};

// Loads one asset, a frame at a time, into `into`.
Task LoadOne(Loader loader, std::string bundleName, std::string assetName, AssetType type,
             std::shared_ptr<Asset<Resource>> into)
{
    // The names are taken by value, since the caller reuses its two strings for the next part and
    // this coroutine may still be waiting. With no operation there is nothing to wait for, and the
    // getter is asked at once.
    const AvatarBuilder::LoadOperation operation = loader.load(bundleName, assetName, type);
    if (operation)
        co_await operation;
    *into = loader.get(operation, bundleName, assetName);
}

// A copy of an equipment's parts for the weapon's second hand and the shadows.
EquipParts Attached(const EquipParts& parts, std::string_view bone, bool isShadow)
{
    // The changes go into a clone, so the equipment's own record keeps its connect settings for
    // the next build.
    EquipParts copy = parts.Clone();
    copy.connectBone = std::string(bone);
    copy.connectPosition = Vector3(0);
    copy.connectRotation = Vector3(0);
    copy.connectScale = 1;
    // Keeps the weapon at its modelled size however the body is scaled. Under a joint of world
    // scale 0.8, ApplyConnectTransform gives the root a local scale of 1 / 0.8 = 1.25, which is 1
    // in the world.
    copy.isGlobalScale = true;
    copy.IsAsShadowModel = isShadow;
    return copy;
}

// Flattens the equipment into one list whose order later becomes the registration order. An
// additive weapon yields two entries, one drawn and one for the shadow, both on the right joint;
// with isDualWeapon it yields four, the second pair on the left joint. Any other part yields one
// entry with its connect settings unchanged.
std::vector<PartEntry> ListParts(const std::vector<Asset<OstrelAvatarEquipParam>>& equipment,
                                 const OstrelAvatarUnitParam& body, std::string_view unitCode)
{
    std::vector<PartEntry> list;
    for (const Asset<OstrelAvatarEquipParam>& equip : equipment) {
        // The weapon and accessory params may be null, and then they add nothing. The costume is
        // different: without it the build has already ended.
        if (!equip)
            continue;
        // A negative index means this equipment has no parts for the unit.
        const int index = equip->GetPartsIndexFromUnitId(unitCode);
        if (index < 0)
            continue;
        for (const EquipParts& parts : equip->partsHolderList[index].partsList) {
            if (parts.modelID.empty())
                continue;
            if (parts.combineType != OstrelAvatarEquipParam::CombineType::AdditiveWeapon) {
                list.push_back({.parts = parts, .springParams = parts.springBoneParams});
                continue;
            }
            list.push_back({.parts = Attached(parts, WeaponJointR, false), .springParams = parts.springBoneParams});
            list.push_back({.parts = Attached(parts, WeaponJointR, true)});
            if (body.isDualWeapon) {
                list.push_back({.parts = Attached(parts, WeaponJointL, false), .springParams = parts.springBoneParams});
                list.push_back({.parts = Attached(parts, WeaponJointL, true)});
            }
        }
    }
    return list;
}

// The bundle and asset of a part's model; false for a part that has none, or a second dress.
bool PartNames(const EquipParts& parts, const OstrelAvatarUnitParam& body, bool& hasDress, std::string& bundleName,
               std::string& assetName)
{
    using ModelType = OstrelAvatarEquipParam::ModelType;
    // A model type without a case here falls through to false, and the part is then left without a
    // model.
    switch (parts.modelType) {
    case ModelType::Accessory:
        return BattleDefine::CreateAccessoryBundle(parts.modelID, parts.modelFotter, bundleName, assetName);
    case ModelType::Sword:
        return BattleDefine::CreateSwordBundle(parts.modelID, parts.modelFotter, bundleName, assetName);
    case ModelType::Dress:
        // The flag belongs to the caller and lasts over the whole list, so the first dress wins
        // and a later one is logged and dropped.
        if (hasDress) {
            Log::Error("multi dress is invalid.");
            return false;
        }
        hasDress = true;
        return BattleDefine::CreateDressBudle(parts.modelID, static_cast<int>(body.bodyPattern), parts.modelFotter,
                                              bundleName, assetName);
    }
    return false;
}

// An object of the template at the origin, its renderers off, under the unit object or under none.
Ref<GameObject> MakePart(const Asset<Template>& model, const Ref<GameObject>& unitGO, bool isUnderUnit)
{
    // A null template gives a null object, which the later steps take to mean that the part is
    // absent.
    if (!model)
        return {};
    const Ref<GameObject> object = model->Instantiate();
    if (isUnderUnit)
        object->SetParent(unitGO, Placement::World);
    return object;
}

// The object must not be null. A Combine part goes in without a connect bone, so its nodes merge
// with the body's by name; any other part hangs on its connect bone. A shadow copy is registered
// under the Shadow kind, which puts it into the shadow mesh and keeps it out of the drawn dress.
void RegisterEntry(AvatarBuilder& builder, const PartEntry& entry, const Ref<GameObject>& object)
{
    using CombineType = OstrelAvatarEquipParam::CombineType;
    const EquipParts& parts = entry.parts;
    const PartsKind kind = parts.IsAsShadowModel ? PartsKind::Shadow : PartsKind::Dress;
    const bool isRegistered =
        parts.combineType == CombineType::Combine
            ? builder.RegisterParts(PartsKind::Dress, object, &entry.springParams, &entry.texSwap,
                                    parts.manualFootOffset)
            : builder.RegisterParts(kind, object, parts.connectBone, parts.connectPosition, parts.connectRotation,
                                    parts.connectScale, parts.isGlobalScale, &entry.springParams, &entry.texSwap,
                                    parts.manualFootOffset);
    // A part that was left out would stay behind, unseen, after the build.
    if (!isRegistered)
        object->DestroyNow();
}

// At the low battle quality every renderer under the character draws with the cheaper shaders.
void LowerShadersAtLowQuality(const Ref<GameObject>& model)
{
    if (GameManager::ConfigData().BattleQuality() != EBattleQuality::Low)
        return;
    for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>(Inactive::Include))
        LowerShaders::SetLowerShader(renderer.Get());
}

// Gives each skinned renderer a mesh whose blend shapes move vertices but carry no normals.
// Inactive objects are included, so one that is hidden now is right when it is shown later.
void ResetNormals(const Ref<GameObject>& model)
{
    for (const Ref<SkinnedMeshRenderer>& renderer :
         model->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        ResetBlendShapeNormal::resetNormal(*renderer);
}

} // namespace

// Works in two phases: first the loads, which may spread over many frames, then the making and
// merging of the parts, which never waits. Each failure ends the coroutine before fnPostBuild, so
// that callback runs only when a character exists. Arguments are taken by value because they must
// outlive the waits.
Task AvatarBuilder::BuildAvatarCoroutine(Ref<GameObject> unitGO, Codes codes, PostBuild fnPostBuild,
                                         std::shared_ptr<void> postBuildUserData, LoadAssetAsync fnLoadAssetAsync,
                                         GetAsset fnGetAsset, Ref<AvatarRenderConfig> avatarRenderConfig,
                                         Ref<AvatarOutlineConfig> avatarOutlineConfig, bool isCombinedRendererEnabled,
                                         bool isNoFootOffset)
{
    const AvatarResidentHooks& resident = InstalledAvatarResident();
    if (!resident.isLoaded || !resident.load || !resident.unitParam || !resident.equipParam) {
        Log::Error("no base prefab.");
        co_return;
    }
    // The base and shadow models and the params below are read from the resident set, so its load
    // has to finish first.
    if (!resident.isLoaded())
        co_await resident.load();
    const Loader loader{fnLoadAssetAsync ? fnLoadAssetAsync : LoadAssetAsyncDefault,
                        fnGetAsset ? fnGetAsset : GetAssetDefault};

    const Asset<Template> baseModel = resident.baseModel();
    if (!baseModel) {
        Log::Error("no base prefab.");
        co_return;
    }
    const Asset<Template> shadowModel = resident.shadowModel();
    if (!shadowModel) {
        Log::Error("no shadow prefab.");
        co_return;
    }
    const std::string unitId = BattleDefine::CreateAvatarUnitId(codes.unitCode);
    const Asset<OstrelAvatarUnitParam> body = resident.unitParam(unitId);
    if (!body) {
        Log::Error("no avatar unit param. id={}", unitId);
        co_return;
    }
    const std::string costumeId = BattleDefine::CreateAvatarEquiId(codes.cstCode);
    const Asset<OstrelAvatarEquipParam> costume = resident.equipParam(costumeId);
    if (!costume) {
        Log::Error("no avatar constume param. id={}", costumeId);
        co_return;
    }
    // The costume decides the hair type, so it must be found before the hair's bundle can be
    // named.
    const std::string hairType = costume->GetHairType(codes.unitCode);
    const auto equipParam = [&](const std::string& code) {
        return resident.equipParam(BattleDefine::CreateAvatarEquiId(code));
    };
    // The costume comes first, ahead of the weapon and the accessories, and ListParts keeps this
    // order.
    const std::vector<Asset<OstrelAvatarEquipParam>> equipment{costume, equipParam(codes.wepCode),
                                                               equipParam(codes.acsCode0), equipParam(codes.acsCode1),
                                                               equipParam(codes.acsCode2)};

    const AssetType templateType = AssetType::Of<Template>();
    // One slot serves all the loads below. Each result has to be taken out before the next load
    // overwrites it.
    const auto loaded = std::make_shared<Asset<Resource>>();
    std::string bundleName;
    std::string assetName;
    Asset<Template> hairModel;
    // If no bundle name can be made, the character is built without hair and this is no error. A
    // named bundle that yields no template ends the build. The face follows the same rule.
    if (BattleDefine::CreateHairBundle(body->hairModelId, FirstVariation, hairType, bundleName, assetName)) {
        co_await LoadOne(loader, bundleName, assetName, templateType, loaded);
        hairModel = loaded->As<Template>();
        if (!hairModel) {
            Log::Error("hairModel is null.{}", assetName);
            co_return;
        }
    }
    Asset<Template> faceModel;
    if (BattleDefine::CreateFaceBundle(body->faceModelId, FirstVariation, bundleName, assetName)) {
        co_await LoadOne(loader, bundleName, assetName, templateType, loaded);
        faceModel = loaded->As<Template>();
        if (!faceModel) {
            Log::Error("faceModell is null.{}", assetName);
            co_return;
        }
    }

    std::vector<PartEntry> entries = ListParts(equipment, *body, codes.unitCode);
    std::optional<EquipParts> dressParts;
    bool hasDress = false;
    for (PartEntry& entry : entries) {
        const bool wasDress = hasDress;
        if (!PartNames(entry.parts, *body, hasDress, bundleName, assetName))
            continue;
        // True just for the part that raised the flag in this round, so the callback receives the
        // settings of the dress that is used.
        if (hasDress && !wasDress)
            dressParts = entry.parts;
        co_await LoadOne(loader, bundleName, assetName, templateType, loaded);
        // A part whose model is missing stays in the list with a null model and is passed over
        // later; unlike hair or face, it does not end the build.
        entry.model = loaded->As<Template>();
        // A negative number means no swap, so 0 is a valid texture number.
        if (entry.parts.textureSwap < 0)
            continue;
        // The swap texture is loaded from the model's own bundle, whose name is still in
        // bundleName here.
        co_await LoadOne(loader, bundleName,
                         BattleDefine::CreateSwapTextureID(entry.parts.modelID, entry.parts.textureSwap),
                         AssetType::Of<Texture>(), loaded);
        if (const Asset<Texture> texture = loaded->As<Texture>())
            entry.texSwap = {texture};
    }

    // From here on the build runs within this one frame.
    const Ref<GameObject> base = MakePart(baseModel, unitGO, true);
    const Ref<GameObject> shadow = MakePart(shadowModel, unitGO, true);
    const Ref<GameObject> hair = MakePart(hairModel, unitGO, true);
    const Ref<GameObject> face = MakePart(faceModel, unitGO, true);
    SetChildRendererDisp(hair, false);
    SetChildRendererDisp(face, false);
    // Runs parallel to entries: a part without a model leaves a null object in its place, so one
    // index serves both lists.
    std::vector<Ref<GameObject>> objects;
    for (const PartEntry& entry : entries) {
        objects.push_back(MakePart(entry.model, unitGO, false));
        SetChildRendererDisp(objects.back(), false);
    }

    AvatarBuilder builder;
    builder.workGO = unitGO;
    builder.avatarUnitParam = body;
    builder.renderConfig = avatarRenderConfig;
    builder.outlineConfig = avatarOutlineConfig;
    builder.isCombinedRendererEnabled = isCombinedRendererEnabled;
    builder.isNoFootOffset = isNoFootOffset;
    // The base is registered before the other parts, and the equipment last. Within one kind this
    // order decides which part comes first in Build.
    builder.RegisterParts(PartsKind::Base, base, nullptr, nullptr, 0);
    builder.RegisterParts(PartsKind::Shadow, shadow, nullptr, nullptr, 0);
    // The body's spring params travel with the hair, so a character without hair gets none of
    // them.
    if (hair)
        builder.RegisterParts(PartsKind::Face, hair, &body->springBoneParams, nullptr, 0);
    if (face)
        builder.RegisterParts(PartsKind::Face, face, nullptr, nullptr, 0);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (objects[index])
            RegisterEntry(builder, entries[index], objects[index]);
    }

    const Ref<GameObject> model = builder.Build();
    if (!model)
        co_return;
    // Build has applied the spring params to the bones by now, so the manager is set up on a
    // finished skeleton.
    model->GetOrAddComponent<SpringManager>()->Setup();
    LowerShadersAtLowQuality(model);
    ResetNormals(model);
    if (fnPostBuild) {
        // The two offsets are results that Build leaves in the builder. The dress settings are
        // empty when no dress was used.
        fnPostBuild(0, {.userData = std::move(postBuildUserData),
                        .modelGO = model,
                        .avatarUnitParam = body,
                        .scaledOffsetY = builder.retScaledOffsetY,
                        .unscaledOffsetY = builder.retUnscaledOffsetY,
                        .avatarEquipParts_Dress = dressParts});
    }
}

} // namespace VQX
