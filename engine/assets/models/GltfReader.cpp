/*
 * Turns the bytes of a glTF binary file into engine objects, meshes, materials and clips, with x
 * mirrored on the way. Read loads the file, takes its clips, and lets NodeObjects build the rest
 * in a fixed order: materials and meshes, then the tree of objects, then renderers, then outline
 * hulls. The steps share a list that maps a node's index to its object. Unusable data goes to the
 * Failure callable, and the code after such a call relies on it not returning; Read then destroys
 * the half-built tree and rethrows.
 */
#include "engine/assets/models/GltfReader.h"

#include "engine/assets/models/GltfParts.h"
#include "engine/base/EnumNames.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/meshes/TriangleOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace Engine::Gltf {
namespace {

using namespace Parts;

struct NodePlacement {
    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};
};

// A full matrix of 16 numbers takes precedence over separate translation, rotation and scale. A
// part that the node lacks keeps its neutral default, so a node with none of them sits at its
// parent's origin, unturned and at scale 1.
NodePlacement PlacementOf(const tinygltf::Node& node, const Failure& fail)
{
    NodePlacement placement;
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        // glTF and glm both store matrices column by column, so the numbers go across in order and
        // are just narrowed to float.
        std::transform(node.matrix.begin(), node.matrix.end(), glm::value_ptr(matrix),
                       [](double value) { return static_cast<float>(value); });
        Vector3 skew;
        Vector4 perspective;
        // Skew and perspective are required outputs of glm, but a placement has no place for them
        // and they are dropped.
        glm::decompose(Mirrored(matrix), placement.scale, placement.rotation, placement.position, skew, perspective);
        return placement;
    }
    // Negating x mirrors the position: a translation of (1, 2, 3) becomes (-1, 2, 3).
    if (node.translation.size() == 3)
        placement.position = {-static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                              static_cast<float>(node.translation[2])};
    if (node.rotation.size() == 4)
        placement.rotation = Sound(Rotation(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]),
                                   fail, fmt::format("the node \"{}\"", node.name));
    // Scale is taken as it is, since mirroring x both before and after a scale along the axes
    // cancels out.
    if (node.scale.size() == 3)
        placement.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                           static_cast<float>(node.scale[2])};
    return placement;
}

// Returns one matrix per joint, in the order of the skin's joints. A skin without inverse bind
// matrices gets identity matrices, as glTF prescribes.
std::vector<Matrix4> BindPoses(const Model& model, const tinygltf::Skin& skin, const Failure& fail)
{
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
    if (skin.inverseBindMatrices < 0)
        return poses;
    const std::vector<float> numbers = Numbers(model, skin.inverseBindMatrices, 16, fail);
    // Three joints need 48 numbers. Fewer would make the loop below read past the end, while
    // surplus ones are ignored.
    if (numbers.size() < poses.size() * 16)
        fail(fmt::format("the skin \"{}\" has fewer bind poses than bones", skin.name));
    for (std::size_t i = 0; i < poses.size(); ++i)
        poses[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
    return poses;
}

// A node whose extras name another node ("outlineOf") holds that node's outline hull and is no object of its own.
std::string HullOwner(const tinygltf::Node& node)
{
    // An owner that is missing, empty or not a string gives an empty name, which callers take to
    // mean an ordinary node.
    const tinygltf::Value& owner = Extra(node.extras, "outlineOf");
    return owner.IsString() ? owner.Get<std::string>() : std::string();
}

// Climbs from the node through its parents, comparing addresses, so a node counts as being at or
// below itself.
bool IsAtOrBelow(const Transform& node, const Transform& root)
{
    for (Ref<Transform> at = node.GetGameObject()->GetTransform(); at; at = at->Parent()) {
        if (at.Get() == &root)
            return true;
    }
    return false;
}

// The objects of the file's scene, with the materials and meshes that their renderers draw.
class NodeObjects {
public:
    // Holds references to all three arguments, so they must outlive this object. The list of
    // objects gets its full size here, which lets a node's index serve directly as its position.
    NodeObjects(const Model& model, ModelContent& content, const Failure& fail)
        : model(model), content(content), fail(fail), objects(model.nodes.size())
    {}

    void Build(const std::string& assetName)
    {
        // The root is stored in the content before anything else can fail, so that Read can find
        // and destroy it.
        content.root = GameObject::CreateIn(*Scenes::Templates(), assetName);
        content.root->SetActive(false);
        for (const tinygltf::Material& material : model.materials)
            content.materials.push_back(ReadMaterial(model, material, fail));
        for (const tinygltf::Mesh& mesh : model.meshes)
            content.meshes.push_back(ReadMesh(model, mesh, fail));
        // The whole tree must exist before the first renderer is added, because a skin may name
        // bones anywhere in it.
        for (const int root : SceneRoots(model))
            MakeObject(root, content.root);
        // Nodes without an object are passed over: outline hulls with what lies below them, and
        // nodes that the scene does not reach.
        for (int node = 0; node < std::ssize(model.nodes); ++node) {
            if (objects[node] && model.nodes[node].mesh >= 0)
                AddRenderer(node);
        }
        // Hulls come last because they copy the bind poses that AddRenderer puts on their owner's
        // mesh.
        for (const tinygltf::Node& node : model.nodes) {
            if (!HullOwner(node).empty())
                AttachHull(node);
        }
    }

private:
    // Works down the tree depth first. A hull returns before its children are visited, so nothing
    // below it becomes an object either.
    void MakeObject(int node, const Ref<GameObject>& parent)
    {
        const tinygltf::Node& source = model.nodes[node];
        if (!HullOwner(source).empty())
            return;
        Ref<GameObject> object = GameObject::Create(source.name, parent);
        const NodePlacement placement = PlacementOf(source, fail);
        Transform& transform = *object->GetTransform();
        transform.SetLocalPosition(placement.position);
        transform.SetLocalRotation(placement.rotation);
        transform.SetLocalScale(placement.scale);
        objects[node] = object;
        for (const int child : source.children)
            MakeObject(child, object);
    }

    // Gives one material per primitive, in the primitives' order. A primitive with no material
    // (-1) or with an index beyond the list gets a toon material created for it, which is not
    // added to the content's materials.
    std::vector<Asset<Material>> MaterialsOf(const tinygltf::Mesh& mesh) const
    {
        std::vector<Asset<Material>> materials;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const bool known = primitive.material >= 0 && primitive.material < std::ssize(content.materials);
            materials.push_back(known ? content.materials[primitive.material]
                                      : Material::Create(std::string(ShaderNames::Toon)));
        }
        return materials;
    }

    // A node's extras may say how its renderer throws shadows: "shadowCasting" is "on", "off" or "shadowsOnly".
    void SetShadows(const tinygltf::Node& source, Renderer& renderer) const
    {
        // Without a string here, the renderer keeps the setting it was created with.
        const tinygltf::Value& casting = Extra(source.extras, "shadowCasting");
        if (!casting.IsString())
            return;
        const auto value = ParseEnum<ShadowCasting>(casting.Get<std::string>());
        if (!value)
            fail(fmt::format("the node \"{}\" throws shadows in no way called \"{}\"", source.name,
                             casting.Get<std::string>()));
        renderer.SetShadowCasting(*value);
    }

    // Expects a node that has an object and a mesh index of at least 0, both of which Build has
    // checked; the upper bound is checked here.
    void AddRenderer(int node)
    {
        const tinygltf::Node& source = model.nodes[node];
        if (source.mesh >= std::ssize(content.meshes))
            fail(fmt::format("the node \"{}\" refers to a mesh that the file does not have", source.name));
        const Asset<Mesh>& mesh = content.meshes[source.mesh];
        if (source.skin < 0) {
            const Ref<MeshRenderer> renderer = objects[node]->AddComponent<MeshRenderer>();
            renderer->SetSharedMesh(mesh);
            renderer->SetSharedMaterials(MaterialsOf(model.meshes[source.mesh]));
            SetShadows(source, *renderer);
            return;
        }
        if (source.skin >= std::ssize(model.skins))
            fail(fmt::format("the node \"{}\" refers to a skin that the file does not have", source.name));
        const tinygltf::Skin& skin = model.skins[source.skin];
        const Ref<SkinnedMeshRenderer> renderer = objects[node]->AddComponent<SkinnedMeshRenderer>();
        // Bones belong to the renderer and bind poses to the mesh. Both follow the order of the
        // skin's joints, so bone i goes with pose i.
        renderer->SetBones(BonesOf(skin, *mesh));
        mesh->SetBindPoses(BindPoses(model, skin, fail));
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials(MaterialsOf(model.meshes[source.mesh]));
        renderer->SetRootBone(RootBoneOf(skin));
        renderer->RecalculateBounds();
        SetShadows(source, *renderer);
    }

    // The order of the joints is kept, since the indices in the mesh's bone weights count into
    // this list.
    std::vector<Ref<Transform>> BonesOf(const tinygltf::Skin& skin, const Mesh& mesh) const
    {
        std::vector<Ref<Transform>> bones;
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= std::ssize(objects) || !objects[joint])
                fail(fmt::format("the skin \"{}\" has a bone that is no node of the model's scene", skin.name));
            bones.push_back(objects[joint]->GetTransform());
        }
        CheckWeights(skin, mesh);
        return bones;
    }

    // Slots of weight 0 may hold any index, as they bend nothing. With 20 joints, a slot with
    // weight passes with index 19 and fails with 20.
    void CheckWeights(const tinygltf::Skin& skin, const Mesh& mesh) const
    {
        for (const BoneWeight& weight : mesh.BoneWeights()) {
            for (int k = 0; k < BoneWeight::Count; ++k) {
                if (weight.weight[k] > 0 && (weight.index[k] < 0 || weight.index[k] >= std::ssize(skin.joints)))
                    fail(fmt::format("the mesh \"{}\" is bent by bone {}, but its skin \"{}\" has {} bones",
                                     mesh.Name(), weight.index[k], skin.name, skin.joints.size()));
            }
        }
    }

    // Gives the owner's mesh the hull, its triangles sorted into the owner's sub-meshes by their materials.
    void AttachHull(const tinygltf::Node& source)
    {
        const std::string owner = HullOwner(source);
        // Takes the first node of that name that has a mesh and is no hull itself, so a hull may
        // even bear its owner's name.
        const auto found = std::ranges::find_if(model.nodes, [&](const tinygltf::Node& node) {
            return node.name == owner && node.mesh >= 0 && HullOwner(node).empty();
        });
        if (found == model.nodes.end())
            fail(fmt::format("the outline hull \"{}\" is of \"{}\", which is no node with a mesh", source.name, owner));
        if (source.mesh < 0 || source.mesh >= std::ssize(content.meshes))
            fail(fmt::format("the outline hull \"{}\" has no mesh of the file", source.name));
        // The hull takes over the owner's bind poses, so its weights must count into the same
        // joints. Two nodes without a skin also match, at -1 each.
        if (source.skin != found->skin)
            fail(fmt::format("the outline hull \"{}\" is not on the skin of \"{}\"", source.name, owner));
        const Asset<Mesh>& ownerMesh = content.meshes[found->mesh];
        // Sorting rewrites the sub-meshes, so it works on a copy and leaves the mesh in the
        // content's list as it was read.
        const Asset<Mesh> hull = content.meshes[source.mesh]->Copy();
        if (source.skin >= 0)
            CheckWeights(model.skins[source.skin], *hull);
        SortHullTriangles(model.meshes[source.mesh], model.meshes[found->mesh], *hull, source.name);
        hull->SetBindPoses(ownerMesh->BindPoses());
        const tinygltf::Value& error = Extra(source.extras, "outlineError");
        ownerMesh->SetOutlineHull(hull, error.IsNumber() ? static_cast<float>(error.GetNumberAsDouble()) : 0.0f);
    }

    // Primitive i of the source must be sub-mesh i of the hull. If the owner draws materials 4 and
    // 7 and the hull 7, 4 and 7, the hull's first and third sub-meshes join in sub-mesh 1 and its
    // second becomes sub-mesh 0.
    void SortHullTriangles(const tinygltf::Mesh& hullSource, const tinygltf::Mesh& ownerSource, Mesh& hull,
                           const std::string& hullName) const
    {
        std::vector<std::vector<std::uint32_t>> sorted(ownerSource.primitives.size());
        for (std::size_t primitive = 0; primitive < hullSource.primitives.size(); ++primitive) {
            const int material = hullSource.primitives[primitive].material;
            // When several of the owner's primitives share a material, the first takes all the
            // triangles and the others stay empty in the hull.
            const auto same = std::ranges::find(ownerSource.primitives, material, &tinygltf::Primitive::material);
            if (same == ownerSource.primitives.end())
                fail(fmt::format("the outline hull \"{}\" draws a material that its owner does not", hullName));
            const std::vector<std::uint32_t>& triangles = hull.Triangles(static_cast<int>(primitive));
            auto& into = sorted[static_cast<std::size_t>(same - ownerSource.primitives.begin())];
            into.insert(into.end(), triangles.begin(), triangles.end());
        }
        // The count changes after all triangles have been copied out, because the loop above still
        // reads the old sub-meshes.
        hull.SetSubMeshCount(static_cast<int>(sorted.size()));
        // The hull's build leaves its triangles scattered over it, where the meshes' own come in an order that the
        // device already shades each vertex about once for.
        for (std::size_t subMesh = 0; subMesh < sorted.size(); ++subMesh)
            hull.SetTriangles(OrderedForVertexReuse(sorted[subMesh]), static_cast<int>(subMesh));
    }

    // The skin's own skeleton, else the object above all its bones that is nearest them.
    Ref<Transform> RootBoneOf(const tinygltf::Skin& skin) const
    {
        if (skin.skeleton >= 0 && skin.skeleton < std::ssize(objects) && objects[skin.skeleton])
            return objects[skin.skeleton]->GetTransform();
        if (skin.joints.empty())
            return {};
        // Starts at the first bone and climbs until the next bone is covered too. Climbing keeps
        // the earlier bones covered, so one pass is enough: for two hands below one spine, it goes
        // from the first hand up to where both arms meet. BonesOf has already made sure that the
        // joints have objects.
        Ref<Transform> root = objects[skin.joints.front()]->GetTransform();
        for (const int joint : skin.joints) {
            while (root && !IsAtOrBelow(*objects[joint]->GetTransform(), *root))
                root = root->Parent();
        }
        return root;
    }

    const Model& model;
    ModelContent& content;
    const Failure& fail;
    // Indexed by node; null for a node that made no object.
    std::vector<Ref<GameObject>> objects;
};

} // namespace

ModelContent Read(std::string_view bytes, const std::string& assetName)
{
    const Failure fail(assetName);
    const Model model = Load(bytes, fail);
    ModelContent content;
    // Clips are read before any object exists, so a failure here leaves nothing to destroy.
    content.clips = ClipsOf(model, fail);
    try {
        NodeObjects(model, content, fail).Build(assetName);
    } catch (...) {
        // The root is null if the failure came before it was created.
        if (content.root)
            content.root->DestroyNow();
        throw;
    }
    return content;
}

// Loads the file and reads its clips just as Read does, but puts nothing into a scene.
std::vector<ClipData> ReadClips(std::string_view bytes, const std::string& assetName)
{
    const Failure fail(assetName);
    return ClipsOf(Load(bytes, fail), fail);
}

} // namespace Engine::Gltf
