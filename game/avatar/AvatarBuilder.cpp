/*
 * Merges separately modelled parts into one character with one skeleton and a skinned mesh each
 * for face, dress and shadow. Parts are registered first and parsed into tables of nodes by name.
 * Build then sorts them, numbers the bones by name, bakes the renderers, joins the bones into one
 * tree and combines the baked meshes by kind and material. Names tie these steps together, so
 * parts hung on a joint carry unique names until the merge is done. A finished build destroys the
 * part objects and empties the lists. Free functions at the end swap textures and strip normals
 * from blend shapes.
 */
#include "game/avatar/AvatarBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshCombiner.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarLayers.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/Nodes.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SleeveBags.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace VQX {
namespace {

// A part needs an active node of this name, from which its bones are collected; Parse refuses a
// part without one.
constexpr std::string_view RootBaseName = "root_base";
// The parent of the base's root_base is the model object itself, which is not a bone. PlaceBone
// meets its name as an unknown parent and uses this prefix to stay quiet about it.
constexpr std::string_view BaseModelPrefix = "PRF_BASE";
constexpr std::string_view ToeName = "e_toe_L";
// Tested against mesh names when the lowest vertex is searched, and against texture names in the
// texture swap.
constexpr std::string_view DressMeshPrefix = "DRESS_";
constexpr std::string_view DummyParentName = "dummyParent";
constexpr std::string_view AvatarName = "Avatar";
constexpr std::string_view SpringSaveFileId = "build";
// Below this a dress's own foot offset counts as none, and the lowest vertex is searched instead.
constexpr float NoFootOffset = 1e-5f;

// Shared by every builder, and reset by each build.
struct Counters {
    // Raised before use, so the first part gets 1. Build sorts parts of the same kind by it.
    int registerIndex = 0;
    // Goes into the unique names of nodes in parts hung on a joint, so two copies of one sword
    // never share a node name.
    int uniqNameCounter = 0;
};
PerRun<Counters> counters;

// A mesh's weights for the combined mesh. Every later mesh's weights would slide against its vertices if some were
// missing: the missing ones are pinned to the root.
std::vector<BoneWeight> PaddedWeights(std::vector<BoneWeight> weights, int vertexCount, int rootBoneIndex)
{
    // The result has exactly vertexCount entries: with 100 weights for 103 vertices, the last
    // three follow the root bone at full weight. A list that is too long is cut.
    BoneWeight onRoot;
    onRoot.index[0] = rootBoneIndex;
    onRoot.weight[0] = 1;
    weights.resize(static_cast<std::size_t>(vertexCount), onRoot);
    return weights;
}

// Lets a mask select several kinds at once. A kind with the value 2 becomes the bit 4.
constexpr int KindBit(PartsKind kind)
{
    return 1 << static_cast<int>(kind);
}

std::string_view KindName(PartsKind kind)
{
    switch (kind) {
    case PartsKind::Face:
        return "Face";
    case PartsKind::Dress:
        return "Dress";
    case PartsKind::Shadow:
        return "Shadow";
    default:
        return "Base";
    }
}

int KindLayer(PartsKind kind)
{
    switch (kind) {
    case PartsKind::Dress:
        return AvatarLayers::MainLight;
    case PartsKind::Face:
        return AvatarLayers::FaceLight;
    default:
        return AvatarLayers::Default;
    }
}

// The node and its active descendants, depth first.
std::vector<Ref<Transform>> ActiveNodes(const Ref<GameObject>& root)
{
    std::vector<Ref<Transform>> nodes;
    EachNode(root->GetTransform(), [&](const Ref<Transform>& node) {
        // Inactive nodes are left out, so that name searches over the list cannot land on a hidden
        // one.
        if (node->GetGameObject()->IsActiveInHierarchy())
            nodes.push_back(node);
    });
    return nodes;
}

// The names of the renderer's bones as the part's nodes are called now. A part hung on a joint renames its nodes
// apart before the merge, so that a sword's own "j_hip" is not taken for the body's, while the renderer still names
// them as it was bound.
std::vector<std::string> CurrentBoneNames(const ModelParts& part, const SkinnedMeshRenderer& renderer)
{
    // The list keeps the renderer's slot order, so a bone index from its mesh still fits it.
    std::vector<std::string> names = renderer.BoneNames();
    if (!part.IsAdditive())
        return names;
    for (std::string& name : names) {
        // Parse stores the unique name as the root's originalName, so the search below could not
        // find root_base. It is answered from the part's own root instead.
        if (name == RootBaseName && part.rootBaseTransform) {
            name = part.rootBaseTransform->GetGameObject()->Name();
            continue;
        }
        for (const auto& [current, tuple] : part.boneDict) {
            if (tuple.originalName == name) {
                name = current;
                break;
            }
        }
    }
    return names;
}

// Gives 0 without a toe. Both measurements are then 0 and their difference adds nothing to the
// height.
float ToeHeight(const Ref<GameObject>& avatar)
{
    const Ref<GameObject> toe = avatar->FindDeep(ToeName, Inactive::Skip);
    return toe ? toe->GetTransform()->Position().y : 0.0f;
}

} // namespace

// Fills boneDict with the nodes under root_base, keyed by the names they carry once this is done.
// In a part hung on a joint each node is renamed on the way; any other part keeps its names, so
// that they merge with equal names of other parts. Without root_base it returns false before a
// node is renamed.
bool ModelParts::Parse(const Ref<Transform>& root)
{
    rootTransform = root;
    const Ref<GameObject> rootBase = root->GetGameObject()->FindDeep(RootBaseName, Inactive::Skip);
    if (!rootBase) {
        Log::Error("not found root_base. Name={}", root->GetGameObject()->Name());
        return false;
    }
    rootBaseTransform = rootBase->GetTransform();
    renderes = root->GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Skip);

    EachNode(rootBaseTransform, [this](const Ref<Transform>& node) {
        GameObject& object = *node->GetGameObject();
        const Ref<Transform> parent = node->Parent();
        BoneTransformTuple tuple{.transform = node, .parentName = parent ? parent->GetGameObject()->Name() : ""};
        if (!IsAdditive()) {
            tuple.originalName = object.Name();
        } else {
            // The prefix, a counter of at least three digits and the old name: the seventh node,
            // j_hip, becomes the prefix followed by 007_j_hip.
            const std::string unique =
                fmt::format("{}{:03}_{}", AvatarBuilder::ADDITIVEROOTBASE, ++counters->uniqNameCounter, object.Name());
            const bool isRoot = node == rootBaseTransform;
            // The root's parent is the joint it hangs on, which is how PlaceBone later moves the
            // whole part under the body. A deeper node keeps the parent name just read, which is
            // the parent's new one, as parents are visited before their children.
            tuple.parentName = isRoot ? connectBoneName : tuple.parentName;
            // Only the root records its unique name as its original one. ApplyConnectTransform
            // recognises it by that, and RestoreRootBoneName leaves it unique.
            tuple.originalName = isRoot ? unique : object.Name();
            object.SetName(unique);
        }
        // The name is read again after the renaming, so the key is the new one.
        boneDict.Set(object.Name(), std::move(tuple));
    });
    return true;
}

// Places the root of a part hung on a joint relative to that joint, and stops once the root is
// found. It has to run after the hierarchy is joined and the body adjusted, as both the joint and
// its scale matter here.
void ModelParts::ApplyConnectTransform()
{
    if (!IsAdditive())
        return;
    for (const auto& [name, tuple] : boneDict) {
        if (!tuple.transform || !tuple.originalName.starts_with(AvatarBuilder::ADDITIVEROOTBASE))
            continue;
        Transform& node = *tuple.transform;
        node.SetLocalPosition(connectPosition);
        node.SetLocalRotation(FromEulerAngles(connectRotation));
        node.SetLocalScale(Vector3(connectScale));
        // The local scale was set just above because WorldScale includes the node itself. With a
        // connectScale of 1 under a joint of world scale 0.5, WorldScale gives 0.5 and the local
        // scale becomes 2.
        if (isGlobalScale)
            node.SetLocalScale(Vector3(connectScale) / WorldScale(node));
        return;
    }
}

// Gives the nodes their modelled names back, except the root, whose recorded name is the unique
// one. Running it again changes nothing, so Cleanup may repeat it.
void ModelParts::RestoreRootBoneName()
{
    if (!IsAdditive())
        return;
    for (const auto& [name, tuple] : boneDict) {
        if (tuple.transform && !tuple.originalName.empty())
            tuple.transform->GetGameObject()->SetName(tuple.originalName);
    }
}

// Registers a part without a connect bone, one whose nodes merge with the body's by name.
bool AvatarBuilder::RegisterParts(PartsKind kind, const Ref<GameObject>& node,
                                  const std::vector<Asset<OstrelAvatarSpringParam>>* springParams,
                                  const std::vector<Asset<Texture>>* texSwap, float manualFootOffset)
{
    return RegisterParts(kind, node, {}, Vector3(0), Vector3(0), 1, false, springParams, texSwap, manualFootOffset);
}

// Adds the part to the list only when it parses. On false the list is unchanged and the node still
// belongs to the caller. The connect settings have to be in place before Parse, which renames
// nodes according to them.
bool AvatarBuilder::RegisterParts(PartsKind kind, const Ref<GameObject>& node, std::string connectBoneName,
                                  Vector3 connectPosition, Vector3 connectRotation, float connectScale,
                                  bool isGlobalScale, const std::vector<Asset<OstrelAvatarSpringParam>>* springParams,
                                  const std::vector<Asset<Texture>>* texSwap, float manualFootOffset)
{
    ModelParts part{
        .registerIndex = ++counters->registerIndex,
        .kind = kind,
        .connectBoneName = std::move(connectBoneName),
        .connectPosition = connectPosition,
        .connectRotation = connectRotation,
        .connectScale = connectScale,
        .isGlobalScale = isGlobalScale,
        .manualFootOffset = kind == PartsKind::Dress ? manualFootOffset : 0.0f,
    };
    if (springParams)
        part.springParams = *springParams;
    if (!node || !part.Parse(node->GetTransform()))
        return false;
    if (texSwap)
        part.texSwapList = *texSwap;
    modelPartsList.push_back(std::move(part));
    return true;
}

// The order of steps is fixed: bones are numbered before the bake, which remaps weights to those
// numbers, and the bake comes before the hierarchy, which pulls bones out of the parts' own
// skeletons. Without avatarUnitParam it returns null with the parts still registered.
Ref<GameObject> AvatarBuilder::Build()
{
    allBones.Clear();
    combineInstanceArrays.clear();
    bakedMeshArrays.clear();
    boneBindDict.Clear();
    *counters = {};
    shadowMaterial = nullptr;
    if (!avatarUnitParam) {
        Log::Error("avatarUnitParam is null.");
        return {};
    }

    // Sorted by kind, then by registration. The order decides which part supplies a bone that
    // several share, and how sub-meshes follow one another.
    StableSort(modelPartsList, [](const ModelParts& a, const ModelParts& b) {
        return std::pair(a.kind, a.registerIndex) < std::pair(b.kind, b.registerIndex);
    });
    CollectSwapTextures();
    CollectBones();
    BakeParts();

    // Holds nodes taken off their parents while the bones are regrouped, until each is placed or
    // Cleanup destroys it.
    dummyParent = GameObject::Create(std::string(DummyParentName), workGO);
    const Hierarchy hierarchy = BuildBoneHierarchy();
    const Ref<GameObject> avatar = GameObject::Create(std::string(AvatarName));

    bool searchLowest = true;
    // One variable carries the foot height through the build: it starts from a dress's own offset
    // or 0, the dress merge may lower it, and ApplyHeightOffset uses the result.
    float underHeight = LowestDressStart(searchLowest);
    float noUnderHeight = 0;
    CombineMesh(PartsKind::Face, KindBit(PartsKind::Face), avatar, hierarchy, false, noUnderHeight);
    CombineMesh(PartsKind::Dress, KindBit(PartsKind::Dress), avatar, hierarchy, searchLowest, underHeight);
    CombineMesh(PartsKind::Shadow, KindBit(PartsKind::Shadow), avatar, hierarchy, false, noUnderHeight);

    // The skeleton has to hang under the avatar before the toe is measured, since the toe is
    // searched from there.
    if (hierarchy.rootBone)
        hierarchy.rootBone->GetGameObject()->SetParent(avatar, Placement::World);
    // The toe is measured before and after the body's proportions are applied; the difference is
    // how far the adjustment moved the foot.
    const float toeBefore = ToeHeight(avatar);
    avatarUnitParam->AdjustTransform(ActiveNodes(avatar), false);
    for (ModelParts& part : modelPartsList)
        part.ApplyConnectTransform();
    const float toeAfter = ToeHeight(avatar);
    avatar->GetOrAddComponent<Animator>();
    // Comes after the merge, which relies on unique names, and before the springs, which get a
    // weapon's bones under their modelled names.
    for (ModelParts& part : modelPartsList)
        part.RestoreRootBoneName();
    BuildSpringBone(avatar->GetTransform());
    // Set up while the skeleton stands at rest.
    avatar->GetOrAddComponent<SleeveBags>()->Setup();

    // Built at the origin, the character stands where the unit object stands.
    avatar->SetParent(workGO, Placement::Local);
    ApplyHeightOffset(avatar, underHeight, toeBefore, toeAfter);
    Cleanup();
    return avatar;
}

// Collects each texture once and drops nulls, so SwapTextures can read the names unchecked.
void AvatarBuilder::CollectSwapTextures()
{
    swapTextures.clear();
    for (const ModelParts& part : modelPartsList) {
        for (const Asset<Texture>& texture : part.texSwapList) {
            if (texture && std::ranges::find(swapTextures, texture) == swapTextures.end())
                swapTextures.push_back(texture);
        }
    }
}

// The first part to bring a bone's name, in practice the base, supplies the bone, and its first user its binding.
void AvatarBuilder::CollectBones()
{
    for (const ModelParts& part : modelPartsList) {
        for (const auto& [name, tuple] : part.boneDict)
            allBones.Add(name, tuple);
    }
    // A bone's number is the size of the table when its name first comes up. A repeated name adds
    // nothing, so the numbers run from 0 without gaps and can index the bone array of the combined
    // mesh.
    for (const ModelParts& part : modelPartsList) {
        for (const Ref<SkinnedMeshRenderer>& renderer : part.renderes) {
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<std::string> names = CurrentBoneNames(part, *renderer);
            for (std::size_t slot = 0; slot < names.size(); ++slot) {
                // A slot beyond the mesh's bind poses gets the identity matrix.
                const Matrix4 bindPose = slot < mesh.BindPoses().size() ? mesh.BindPoses()[slot] : Matrix4(1);
                boneBindDict.Add(names[slot], {static_cast<int>(boneBindDict.Size()), bindPose});
            }
        }
    }
}

// Translates bone indices from a renderer's own slots to the shared numbers. If slot 5 is j_hip
// and j_hip was numbered 2, each 5 becomes 2. An index outside the slots or a name without a
// number becomes 0.
std::vector<BoneWeight> AvatarBuilder::WeightsByName(const ModelParts& part, const SkinnedMeshRenderer& renderer,
                                                     std::vector<BoneWeight> weights) const
{
    const std::vector<std::string> names = CurrentBoneNames(part, renderer);
    for (BoneWeight& weight : weights) {
        for (int& index : weight.index) {
            const BoneBindDef* bind =
                index >= 0 && index < std::ssize(names) ? boneBindDict.Get(names[index]) : nullptr;
            index = bind ? bind->m_Index : 0;
        }
    }
    return weights;
}

void AvatarBuilder::BakeParts()
{
    for (const ModelParts& part : modelPartsList) {
        for (const Ref<SkinnedMeshRenderer>& renderer : part.renderes)
            BakeRenderer(part, *renderer);
    }
}

// Freezes a renderer's shape into a new mesh, remaps its weights and files each sub-mesh under its
// kind and material. A renderer without a mesh is passed over.
void AvatarBuilder::BakeRenderer(const ModelParts& part, SkinnedMeshRenderer& renderer)
{
    const Asset<Mesh>& shared = renderer.SharedMesh();
    if (!shared)
        return;
    std::vector<BoneWeight> weights = WeightsByName(part, renderer, shared->BoneWeights());

    Transform& node = *renderer.GetTransform();
    const Vector3 position = node.Position();
    const Quaternion rotation = node.Rotation();
    const Vector3 scale = node.LocalScale();
    // The combiner later takes the vertices without a matrix, so they must all be in one space.
    // The node is therefore put at the world origin, unrotated and at local scale 1, while both
    // meshes are baked, and is put back afterwards.
    node.SetPosition(Vector3(0));
    node.SetRotation(NoRotation);
    node.SetLocalScale(Vector3(1));
    Asset<Mesh> baked = Mesh::Create(shared->Name());
    renderer.BakeMesh(*baked);
    Asset<Mesh> bakedHull = Mesh::Create(shared->Name());
    // A null hull marks a part that has none, and CombineHull then falls back on the full mesh.
    if (!renderer.BakeOutlineHull(*bakedHull))
        bakedHull = nullptr;
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetLocalScale(scale);

    // The hull has its own vertices and so its own weights, remapped through the same bone names.
    std::vector<BoneWeight> hullWeights =
        bakedHull ? WeightsByName(part, renderer, shared->OutlineHull()->BoneWeights()) : std::vector<BoneWeight>();
    bakedMeshArrays.push_back(
        {baked, shared, std::move(weights), bakedHull, std::move(hullWeights), shared->OutlineHullError()});
    for (int subMesh = 0; subMesh < shared->SubMeshCount(); ++subMesh) {
        const auto& materials = renderer.SharedMaterials();
        Asset<Material> material = subMesh < std::ssize(materials) ? materials[subMesh] : nullptr;
        // All shadow parts take the first material found among them, so they fall into one group
        // and are drawn as one sub-mesh.
        if (part.kind == PartsKind::Shadow) {
            if (!shadowMaterial)
                shadowMaterial = material;
            material = shadowMaterial;
        }
        // Each pair of kind and material becomes one sub-mesh. A dress with materials A and B and
        // an accessory with A make two groups: A with two instances and B with one.
        auto element = std::ranges::find_if(combineInstanceArrays, [&](const CombineInstanceArray& entry) {
            return entry.kind == part.kind && entry.material == material;
        });
        if (element == combineInstanceArrays.end())
            element = combineInstanceArrays.insert(element, {.kind = part.kind, .material = material});
        element->instances.push_back({baked, subMesh});
    }
    // From here on the combined renderer stands in for this one.
    renderer.SetEnabled(false);
}

// Moves a bone under its parent, placing the parent first if needed, and remembers the result by
// name so that each bone is moved once. A name without a node is remembered as null, and its
// children end up without a parent.
Ref<Transform> AvatarBuilder::PlaceBone(const std::string& name,
                                        std::map<std::string, Ref<Transform>, std::less<>>& placed)
{
    if (const auto found = placed.find(name); found != placed.end())
        return found->second;
    const BoneTransformTuple* tuple = allBones.Get(name);
    if (!tuple) {
        if (!name.starts_with(BaseModelPrefix))
            Log::Warning("Unknown Bone:{}", name);
        placed.emplace(name, Ref<Transform>{});
        return {};
    }
    Ref<Transform> parent;
    if (const auto found = placed.find(tuple->parentName); found != placed.end()) {
        parent = found->second;
    } else {
        parent = PlaceBone(tuple->parentName, placed);
        if (parent) {
            // The parent has just been placed ahead of its turn, and it may still hold children
            // from its old skeleton. They wait under dummyParent, and those that are bones return
            // when their own names are placed.
            for (const Ref<GameObject>& child : parent->GetGameObject()->Children())
                child->SetParent(dummyParent, Placement::Local);
        }
    }
    const Ref<GameObject> object = tuple->transform->GetGameObject();
    object->SetParent(parent ? parent->GetGameObject() : Ref<GameObject>{}, Placement::Local);
    placed.emplace(name, tuple->transform);
    return tuple->transform;
}

// Builds the single skeleton and the bone and bind pose arrays shared by all three combined
// meshes. Both arrays are indexed by the numbers from CollectBones, the same ones the remapped
// weights use.
AvatarBuilder::Hierarchy AvatarBuilder::BuildBoneHierarchy()
{
    Hierarchy hierarchy;
    hierarchy.bones.resize(boneBindDict.Size());
    hierarchy.bindPoses.resize(boneBindDict.Size(), Matrix4(1));
    std::map<std::string, Ref<Transform>, std::less<>> placed;
    for (const auto& [name, tuple] : allBones)
        PlaceBone(name, placed);

    std::vector<int> emptySlots;
    for (const auto& [name, bind] : boneBindDict) {
        const auto found = placed.find(name);
        if (found == placed.end() || !found->second) {
            Log::Error("error. boneName={}", name);
            emptySlots.push_back(bind.m_Index);
            continue;
        }
        hierarchy.bones[bind.m_Index] = found->second;
        hierarchy.bindPoses[bind.m_Index] = bind.m_BindPose;
    }
    if (!hierarchy.bones.empty() && hierarchy.bones[0]) {
        hierarchy.rootBone = hierarchy.bones[0];
        // Climbs from the first numbered bone to its topmost ancestor among the placed names, so
        // the whole skeleton moves with the root.
        for (Ref<Transform> parent = hierarchy.rootBone->Parent();
             parent && placed.contains(parent->GetGameObject()->Name()); parent = parent->Parent())
            hierarchy.rootBone = parent;
    }
    // A slot left empty would pin its vertices to the renderer's object; the root bone keeps them with the body.
    const auto rootSlot = std::ranges::find(hierarchy.bones, hierarchy.rootBone);
    // The root may have no slot of its own, when no renderer is bound to it; index 0 then stands
    // in.
    hierarchy.rootBoneIndex =
        rootSlot == hierarchy.bones.end() ? 0 : static_cast<int>(rootSlot - hierarchy.bones.begin());
    for (const int slot : emptySlots) {
        hierarchy.bones[slot] = hierarchy.rootBone;
        // The inverse of the root's present placement leaves vertices where they are at rest, as
        // the two matrices cancel out, and they move only when the root does.
        if (hierarchy.rootBone)
            hierarchy.bindPoses[slot] = hierarchy.rootBone->WorldToLocal();
    }
    return hierarchy;
}

// The first dress with a foot offset of its own decides the height and turns the vertex search
// off. An offset of 0.05 gives -0.05, as though the lowest vertex lay 5 hundredths below the
// ground. Otherwise the search starts at 0, so its result is never above 0.
float AvatarBuilder::LowestDressStart(bool& searchLowest) const
{
    for (const ModelParts& part : modelPartsList) {
        if (part.kind == PartsKind::Dress && std::abs(part.manualFootOffset) >= NoFootOffset) {
            searchLowest = false;
            return -part.manualFootOffset;
        }
    }
    searchLowest = true;
    return 0;
}

// Makes one child object with one skinned mesh from the groups selected by kindMask. Materials are
// pushed in step with the sub-meshes, so slot n of the renderer always matches sub-mesh n.
// underHeight is read and lowered only while searchLowest is set.
void AvatarBuilder::CombineMesh(PartsKind kind, int kindMask, const Ref<GameObject>& parent, const Hierarchy& hierarchy,
                                bool searchLowest, float& underHeight)
{
    MeshCombiner combiner;
    std::vector<Asset<Material>> materials;
    std::vector<Asset<Mesh>> originalMeshList;
    for (const CombineInstanceArray& element : combineInstanceArrays) {
        if ((KindBit(element.kind) & kindMask) == 0)
            continue;
        materials.push_back(element.material);
        combiner.BeginSubMesh();
        for (const CombineInstance& instance : element.instances) {
            const auto baked = std::ranges::find(bakedMeshArrays, instance.mesh, &BakedMeshArray::bakedMesh);
            const Mesh& mesh = *instance.mesh;
            // A mesh with several sub-meshes turns up in several instances. Its vertices go in at
            // the first one, and the later ones add only triangles.
            if (!combiner.HasVertices(mesh)) {
                if (std::ssize(baked->boneWeights) != mesh.VertexCount())
                    Log::Error("vertex num={}, boneWeightNum={}", mesh.VertexCount(), baked->boneWeights.size());
                const std::vector<BoneWeight> weights =
                    PaddedWeights(baked->boneWeights, mesh.VertexCount(), hierarchy.rootBoneIndex);
                // The shapes come from the part's own mesh, whose vertices the baked one keeps in order.
                Mesh& shaped = *instance.mesh;
                // The baked mesh carries no shapes yet, and they have to be on it before the
                // combiner takes it. The count keeps them from being added twice.
                if (shaped.BlendShapeCount() == 0) {
                    for (const BlendShape& shape : baked->originalMesh->BlendShapes()) {
                        for (const BlendShapeFrame& frame : shape.frames)
                            shaped.AddBlendShapeFrame(shape.name, frame);
                    }
                }
                originalMeshList.push_back(baked->originalMesh);
                combiner.AddVertices(mesh, weights);
                const bool isDress = baked->originalMesh->Name().starts_with(DressMeshPrefix);
                // Only meshes named as a dress count, so an accessory hanging low does not change
                // the height of the feet. With a sole at -0.08 the height becomes -0.08.
                if (isDress && searchLowest) {
                    for (const Vector3& vertex : mesh.Vertices())
                        underHeight = std::min(underHeight, vertex.y);
                }
            }
            combiner.AddTriangles(mesh, instance.subMeshIndex);
        }
    }

    const Ref<GameObject> object = GameObject::Create(std::string(KindName(kind)), parent);
    object->GetTransform()->SetLocalPosition(Vector3(0));
    object->SetLayer(KindLayer(kind));
    const Ref<SkinnedMeshRenderer> renderer = object->AddComponent<SkinnedMeshRenderer>();
    renderer->SetEnabled(isCombinedRendererEnabled);
    const Asset<Mesh> combined = combiner.Build(std::string(KindName(kind)), hierarchy.bindPoses);
    // The hull is attached before the renderer receives the mesh.
    CombineHull(kindMask, hierarchy, *combined);
    renderer->SetSharedMesh(combined);
    renderer->SetBones(hierarchy.bones);
    renderer->SetRootBone(hierarchy.rootBone);
    renderer->RecalculateBounds();
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetUpdateWhenOffscreen(true);
    // The shadow mesh only casts and the other two never do, so the body's shadow comes from the
    // shadow parts alone.
    renderer->SetShadowCasting(kind == PartsKind::Shadow ? ShadowCasting::ShadowsOnly : ShadowCasting::Off);
    renderer->SetReceivesShadows(false);
    ConfigureRenderer(*renderer);
}

// The outline hull of a combined mesh, with a sub-mesh for each of the mesh's: the hulls of the parts that have one,
// and the full triangles of those that have none; its error is the largest of theirs. None where no part has a hull.
void AvatarBuilder::CombineHull(int kindMask, const Hierarchy& hierarchy, Mesh& combined) const
{
    const auto isOfKind = [&](const CombineInstanceArray& element) { return (KindBit(element.kind) & kindMask) != 0; };
    const auto bakedOf = [&](const CombineInstance& instance) -> const BakedMeshArray& {
        return *std::ranges::find(bakedMeshArrays, instance.mesh, &BakedMeshArray::bakedMesh);
    };
    // One part with a hull is enough for the whole kind to get one, because the parts without are
    // then filled in with their full meshes.
    const bool anyHull = std::ranges::any_of(combineInstanceArrays, [&](const CombineInstanceArray& element) {
        return isOfKind(element) && std::ranges::any_of(element.instances, [&](const CombineInstance& instance) {
                   return bakedOf(instance).bakedHull != nullptr;
               });
    });
    if (!anyHull)
        return;
    MeshCombiner combiner;
    float error = 0;
    for (const CombineInstanceArray& element : combineInstanceArrays) {
        if (!isOfKind(element))
            continue;
        combiner.BeginSubMesh();
        for (const CombineInstance& instance : element.instances) {
            const BakedMeshArray& baked = bakedOf(instance);
            error = std::max(error, baked.hullError);
            // The same sub-mesh index is used for a hull and for a full mesh, so a hull must have
            // its sub-meshes in the order of the mesh it belongs to.
            const Mesh& drawn = baked.bakedHull ? *baked.bakedHull : *baked.bakedMesh;
            if (!combiner.HasVertices(drawn)) {
                combiner.AddVertices(drawn, PaddedWeights(baked.bakedHull ? baked.hullWeights : baked.boneWeights,
                                                          drawn.VertexCount(), hierarchy.rootBoneIndex));
            }
            combiner.AddTriangles(drawn, instance.subMeshIndex);
        }
    }
    combined.SetOutlineHull(combiner.Build(combined.Name() + "_hull", hierarchy.bindPoses), error);
}

void AvatarBuilder::ConfigureRenderer(SkinnedMeshRenderer& renderer) const
{
    // The game is running, so the renderer's own copies take the settings.
    if (renderConfig)
        renderConfig->ApplyConfig(renderer, AvatarRenderConfig::NoAttribute, false);
    if (outlineConfig)
        outlineConfig->ApplyConfig(renderer);
    // Swaps on every combined renderer, but only textures whose names match are replaced.
    if (!swapTextures.empty())
        SwapTextures(renderer, swapTextures);
}

// Applies each part's spring params to the finished skeleton. It needs the modelled names back on
// the nodes, and the parts still in the list, so it runs between the renaming and Cleanup.
void AvatarBuilder::BuildSpringBone(const Ref<Transform>& root)
{
    const std::vector<Ref<Transform>> all = ActiveNodes(root->GetGameObject());
    for (const ModelParts& part : modelPartsList) {
        for (const Asset<OstrelAvatarSpringParam>& param : part.springParams) {
            if (!param)
                continue;
            if (!part.IsAdditive() || !part.rootBaseTransform) {
                // A part merged into the body has no bones apart from it, so the whole skeleton is
                // searched.
                param->Apply(all, SpringSaveFileId);
                continue;
            }
            // The part's own bones are found before the body's of the same name.
            std::vector<Ref<Transform>> own = ActiveNodes(part.rootBaseTransform->GetGameObject());
            own.insert(own.end(), all.begin(), all.end());
            param->Apply(own, SpringSaveFileId);
        }
    }
}

// Sets the height at which the feet meet the ground and leaves the scaled and unscaled offsets for
// the caller. With the avatar at height 0, footOffset 0.02, rootScale 1.1, toe 0.10 before and
// 0.11 after, and underHeight -0.05, scaledDiffY is 0.01 - 0.055 = -0.045, and the scaled offset
// is 0.022 + 0.045 = 0.067. The unscaled one is 0.02 + 0.05 = 0.07.
void AvatarBuilder::ApplyHeightOffset(const Ref<GameObject>& avatar, float underHeight, float toeBefore, float toeAfter)
{
    const OstrelAvatarUnitParam& body = *avatarUnitParam;
    float scaledDiffY = 0;
    float unscaledDiffY = 0;
    // Without this flag both differences stay 0 and only the body's foot offset counts.
    if (body.isAutoDressOffset) {
        const float height = avatar->GetTransform()->Position().y;
        scaledDiffY = (toeAfter - toeBefore) + underHeight * body.rootScale - height;
        unscaledDiffY = underHeight - height;
        Log::Info("AvatarBuild:name={},rootScale={},underPosY={},prevToeL={},nextToeL={}, scaledDiffY={}, "
                  "unscaledDiffY={}",
                  body.Name(), body.rootScale, underHeight, toeBefore, toeAfter, scaledDiffY, unscaledDiffY);
    }
    const float footOffset = isNoFootOffset ? 0.0f : body.footOffset;
    retScaledOffsetY = footOffset * body.rootScale - scaledDiffY;
    retUnscaledOffsetY = footOffset - unscaledDiffY;
    Transform& node = *avatar->GetTransform();
    const Vector3 local = node.LocalPosition();
    // Only the height changes; x and z stay as they were.
    node.SetLocalPosition({local.x, retScaledOffsetY, local.z});
}

// The bones in use hang under the avatar by now, so destroying the part objects removes just what
// was not taken over: the old renderers and the duplicate bones. The list is emptied last, as the
// loop needs its transforms.
void AvatarBuilder::Cleanup()
{
    for (ModelParts& part : modelPartsList) {
        part.RestoreRootBoneName();
        if (part.rootTransform)
            part.rootTransform->GetGameObject()->DestroyNow();
    }
    if (dummyParent)
        dummyParent->DestroyNow();
    modelPartsList.clear();
    allBones.Clear();
    boneBindDict.Clear();
    combineInstanceArrays.clear();
    bakedMeshArrays.clear();
    shadowMaterial = nullptr;
}

// Multiplies the local scales from the node up to the top, axis by axis and without regard to
// rotation. A node of 1.2 under a parent of 0.5 gives 0.6.
Vector3 WorldScale(const Transform& node)
{
    Vector3 scale = node.LocalScale();
    for (Ref<Transform> parent = node.Parent(); parent; parent = parent->Parent())
        scale *= parent->LocalScale();
    return scale;
}

// Replaces main textures by matching the start of their names. The list must hold no null entries,
// as the names are read unchecked.
void SwapTextures(SkinnedMeshRenderer& renderer, const std::vector<Asset<Texture>>& swapTextures)
{
    const std::vector<Asset<Material>> shared = renderer.SharedMaterials();
    for (std::size_t slot = 0; slot < shared.size(); ++slot) {
        if (!shared[slot] || !shared[slot]->HasProperty(Material::MainTextureProperty))
            continue;
        const Asset<Texture> current = shared[slot]->GetTexture(Material::MainTextureProperty);
        if (!current)
            continue;
        const std::string& name = current->Name();
        // The compared start covers the tag and the four characters after it: 4 + 4 for the two
        // short tags, 6 + 4 for a dress. SWD_0012_a is thus replaced by a texture named
        // SWD_0012_b, but not by SWD_0013_b. Other names give 0 and are left alone.
        const std::size_t prefix = name.starts_with("ACS_") || name.starts_with("SWD_") ? 8
                                   : name.starts_with(DressMeshPrefix)                  ? 10
                                                                                        : 0;
        if (prefix == 0 || name.size() < prefix)
            continue;
        const auto swap = std::ranges::find_if(swapTextures, [&](const Asset<Texture>& texture) {
            return texture->Name().size() >= prefix && texture->Name().compare(0, prefix, name, 0, prefix) == 0;
        });
        if (swap != swapTextures.end())
            renderer.Materials()[slot]->SetTexture(Material::MainTextureProperty, *swap);
    }
}

namespace ResetBlendShapeNormal {
namespace {

// A mesh and its reset copy, each as it stood when the copy was made.
struct ResetCopy {
    // Both ends are weak, so this list keeps no mesh alive: a copy lasts as long as something else
    // holds it.
    std::weak_ptr<Resource> source;
    std::uint32_t sourceVersion = 0;
    std::weak_ptr<Resource> copy;
    std::uint32_t copyVersion = 0;
};
PerRun<std::vector<ResetCopy>> resetCopies;

// Copies the mesh and rebuilds its blend shapes from vertex offsets alone. A shape keeps only its
// first frame, which then applies at full weight; a shape without frames disappears.
Asset<Mesh> MadeResetCopy(const Mesh& source)
{
    Asset<Mesh> copy = source.Copy();
    copy->SetName(copy->Name() + "(clone)");
    OrderedMap<std::vector<Vector3>> kept;
    // The offsets have to be saved first, as clearing the shapes discards them.
    for (const BlendShape& shape : copy->BlendShapes()) {
        if (!shape.frames.empty())
            kept.Set(shape.name, shape.frames[0].vertices);
    }
    copy->ClearBlendShapes();
    for (const auto& [name, vertices] : kept)
        copy->AddBlendShapeFrame(name, {.weight = Mesh::MaxBlendShapeWeight, .vertices = vertices});
    // Only its blend shapes differ: what the source's loading made of the rest serves it too.
    copy->TakeReducedTrianglesOf(source);
    return copy;
}

// The copy made for another renderer of the mesh, while neither has changed since.
Asset<Mesh> KeptResetCopy(const Asset<Mesh>& source)
{
    // An entry is useless once either mesh is gone, so such entries are dropped on each lookup and
    // the list cannot pile up dead ones.
    std::erase_if(*resetCopies, [](const ResetCopy& kept) { return kept.source.expired() || kept.copy.expired(); });
    for (const ResetCopy& kept : *resetCopies) {
        // A source changed since the copy was made no longer matches by version, and a new copy is
        // needed.
        if (kept.source.lock() != source.Shared() || kept.sourceVersion != source->Version())
            continue;
        Asset<Mesh> copy = std::static_pointer_cast<Mesh>(kept.copy.lock());
        // A copy altered by one of its users is not handed to another, who would otherwise receive
        // that change as well.
        if (copy && copy->Version() == kept.copyVersion)
            return copy;
    }
    return nullptr;
}

} // namespace

// Puts a copy without blend shape normals on the renderer and leaves the source mesh untouched.
// Renderers with the same source share one copy. A renderer without a mesh is left as it is.
void resetNormal(SkinnedMeshRenderer& renderer)
{
    const Asset<Mesh> source = renderer.SharedMesh();
    if (!source)
        return;
    Asset<Mesh> copy = KeptResetCopy(source);
    if (!copy) {
        copy = MadeResetCopy(*source);
        // The versions are recorded after the copy is complete, so its own making does not count
        // as a later change.
        resetCopies->push_back({.source = source.Shared(),
                                .sourceVersion = source->Version(),
                                .copy = copy.Shared(),
                                .copyVersion = copy->Version()});
    }
    renderer.SetSharedMesh(std::move(copy));
}

} // namespace ResetBlendShapeNormal

} // namespace VQX
