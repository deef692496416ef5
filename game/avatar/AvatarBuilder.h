#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"
#include "engine/base/Math.h"
#include "engine/meshes/Mesh.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/avatar/OstrelAvatarParam.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture;
class Transform;
} // namespace Engine

namespace VQX {

class AvatarOutlineConfig;
class AvatarRenderConfig;

namespace AssetBundles {
class AssetBundleLoadAssetOperation;
}

// Which merged mesh a part ends in, and in what order. The base gives only its skeleton.
enum class PartsKind { Base, Dress, Face, Shadow, Count };

// A node of a part, kept with the name of its parent and the name to give it back after the merge.
struct BoneTransformTuple {
    Ref<Transform> transform;
    std::string parentName;
    std::string originalName;
};

// Where a bone sits in the merged renderer's bone list, and how its first user bound it.
struct BoneBindDef {
    int m_Index = 0;
    Matrix4 m_BindPose{1};
};

// A map that keeps its keys in the order they came.
template <class T>
class OrderedMap {
public:
    bool Contains(const std::string& key) const { return index.contains(key); }
    const T* Get(const std::string& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    // Keeps the first value of a key.
    bool Add(std::string key, T value)
    {
        if (index.contains(key))
            return false;
        index.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value of a key that is there.
    void Set(std::string key, T value)
    {
        if (const auto found = index.find(key); found != index.end())
            entries[found->second].second = std::move(value);
        else
            Add(std::move(key), std::move(value));
    }
    void Clear()
    {
        index.clear();
        entries.clear();
    }
    std::size_t Size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::map<std::string, std::size_t, std::less<>> index;
    std::vector<std::pair<std::string, T>> entries;
};

// One registered part of a character.
class ModelParts {
public:
    bool Parse(const Ref<Transform>& root);
    // Hangs an attached part's "root_base" on its connect bone as fitted.
    void ApplyConnectTransform();
    // Gives an attached part's bones their authored names again.
    void RestoreRootBoneName();
    bool IsAdditive() const { return !connectBoneName.empty(); }

    int registerIndex = 0;
    PartsKind kind = PartsKind::Base;
    Ref<Transform> rootTransform;
    Ref<Transform> rootBaseTransform;
    OrderedMap<BoneTransformTuple> boneDict;
    std::vector<Ref<SkinnedMeshRenderer>> renderes;
    std::vector<Asset<OstrelAvatarSpringParam>> springParams;
    std::vector<Asset<Texture>> texSwapList;
    std::string connectBoneName;
    Vector3 connectPosition{};
    Vector3 connectRotation{};
    float connectScale = 1;
    bool isGlobalScale = false;
    float manualFootOffset = 0;
};

// What the post-build callback is told of a finished character.
struct PostBuildCbParam {
    std::shared_ptr<void> userData;
    Ref<GameObject> modelGO;
    Asset<OstrelAvatarUnitParam> avatarUnitParam;
    float scaledOffsetY = 0;
    float unscaledOffsetY = 0;
    std::optional<OstrelAvatarEquipParam::EquipParts> avatarEquipParts_Dress;
};

// Puts one character together from her registered parts: one skeleton, and the meshes merged by kind.
class AvatarBuilder {
public:
    static constexpr std::string_view ADDITIVEROOTBASE = "additive";

    using LoadOperation = std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation>;
    using PostBuild = std::function<void(int ret, const PostBuildCbParam& param)>;
    using LoadAssetAsync =
        std::function<LoadOperation(const std::string& bundleName, const std::string& assetName, AssetType type)>;
    using GetAsset = std::function<Asset<Resource>(const LoadOperation& operation, const std::string& bundleName,
                                                   const std::string& assetName)>;

    // The codes of what she wears; any but the unit and costume may be empty.
    struct Codes {
        std::string unitCode;
        std::string cstCode;
        std::string acsCode0;
        std::string acsCode1;
        std::string acsCode2;
        std::string wepCode;
    };

    // Looks up her parameters, loads her parts, builds her under the unit object and calls `fnPostBuild` with the
    // result; any callback may be none. In AvatarBuild.cpp.
    static Task BuildAvatarCoroutine(Ref<GameObject> unitGO, Codes codes, PostBuild fnPostBuild,
                                     std::shared_ptr<void> postBuildUserData, LoadAssetAsync fnLoadAssetAsync,
                                     GetAsset fnGetAsset, Ref<AvatarRenderConfig> avatarRenderConfig,
                                     Ref<AvatarOutlineConfig> avatarOutlineConfig, bool isCombinedRendererEnabled,
                                     bool isNoFootOffset);

    bool RegisterParts(PartsKind kind, const Ref<GameObject>& node,
                       const std::vector<Asset<OstrelAvatarSpringParam>>* springParams,
                       const std::vector<Asset<Texture>>* texSwap, float manualFootOffset);
    bool RegisterParts(PartsKind kind, const Ref<GameObject>& node, std::string connectBoneName,
                       Vector3 connectPosition, Vector3 connectRotation, float connectScale, bool isGlobalScale,
                       const std::vector<Asset<OstrelAvatarSpringParam>>* springParams,
                       const std::vector<Asset<Texture>>* texSwap, float manualFootOffset);

    // The character object "Avatar" under the unit object, or none without a body.
    Ref<GameObject> Build();

    Ref<GameObject> workGO;
    Asset<OstrelAvatarUnitParam> avatarUnitParam;
    // Applied to every merged renderer when given.
    Ref<AvatarRenderConfig> renderConfig;
    Ref<AvatarOutlineConfig> outlineConfig;
    std::vector<ModelParts> modelPartsList;
    bool isCombinedRendererEnabled = true;
    bool isNoFootOffset = false; // this build stands on a foot offset of 0
    float retScaledOffsetY = 0;
    float retUnscaledOffsetY = 0;

private:
    struct BakedMeshArray {
        Asset<Mesh> bakedMesh;
        Asset<Mesh> originalMesh;
        std::vector<BoneWeight> boneWeights;
        // The part's outline hull, baked as the mesh is, and its error; none for a part without one.
        Asset<Mesh> bakedHull;
        std::vector<BoneWeight> hullWeights;
        float hullError = 0;
    };
    struct CombineInstance {
        Asset<Mesh> mesh;
        int subMeshIndex = 0;
    };
    // The sub-meshes of one kind that draw with one material.
    struct CombineInstanceArray {
        PartsKind kind = PartsKind::Base;
        Asset<Material> material;
        std::vector<CombineInstance> instances;
    };
    struct Hierarchy {
        std::vector<Ref<Transform>> bones;
        std::vector<Matrix4> bindPoses;
        Ref<Transform> rootBone;
        int rootBoneIndex = 0;
    };

    void CollectSwapTextures();
    void CollectBones();
    void BakeParts();
    void BakeRenderer(const ModelParts& part, SkinnedMeshRenderer& renderer);
    std::vector<BoneWeight> WeightsByName(const ModelParts& part, const SkinnedMeshRenderer& renderer,
                                          std::vector<BoneWeight> weights) const;
    void CombineHull(int kindMask, const Hierarchy& hierarchy, Mesh& combined) const;
    Hierarchy BuildBoneHierarchy();
    Ref<Transform> PlaceBone(const std::string& name, std::map<std::string, Ref<Transform>, std::less<>>& placed);
    void CombineMesh(PartsKind kind, int kindMask, const Ref<GameObject>& parent, const Hierarchy& hierarchy,
                     bool searchLowest, float& underHeight);
    void ConfigureRenderer(SkinnedMeshRenderer& renderer) const;
    float LowestDressStart(bool& searchLowest) const;
    void BuildSpringBone(const Ref<Transform>& root);
    void ApplyHeightOffset(const Ref<GameObject>& avatar, float underHeight, float toeBefore, float toeAfter);
    void Cleanup();

    OrderedMap<BoneTransformTuple> allBones;
    std::vector<CombineInstanceArray> combineInstanceArrays;
    std::vector<BakedMeshArray> bakedMeshArrays;
    OrderedMap<BoneBindDef> boneBindDict;
    Ref<GameObject> dummyParent;
    Asset<Material> shadowMaterial;
    std::vector<Asset<Texture>> swapTextures;
};

// The product, axis by axis, of the local scales of the node and all above it.
Vector3 WorldScale(const Transform& node);

// Swaps each "_MainTex" of the renderer's materials for the swap texture of the same model, on its own copies.
void SwapTextures(SkinnedMeshRenderer& renderer, const std::vector<Asset<Texture>>& swapTextures);

namespace ResetBlendShapeNormal {
// Keeps only frame 0 of each shape, at weight 100, without normal or tangent deltas, on a copy of the mesh. The
// renderers of one mesh share its copy while neither has changed, so that what the device makes of a mesh (its
// buffers, the reduced triangles of its small views) is made once: a wave's four voids of one model made theirs four
// times over as their wave began.
void resetNormal(SkinnedMeshRenderer& renderer);
} // namespace ResetBlendShapeNormal

} // namespace VQX
