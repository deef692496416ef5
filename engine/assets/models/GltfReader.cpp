#include "engine/assets/models/GltfReader.h"

#include "engine/assets/Markup.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Gltf {
namespace {

using tinygltf::Accessor;
using tinygltf::Model;

// Keys that a straight line between their neighbours gives within this are left out of clips.
constexpr float KeyTolerance = 1e-4f;
constexpr float RotationOfNoLength = 1e-8f;
constexpr float GltfToShapeWeight = 100.0f; // glTF weighs a morph target from 0 to 1, a blend shape runs to 100

// Everything that goes wrong names the asset.
class Failure {
public:
    explicit Failure(const std::string& assetName) : assetName(assetName) {}

    [[noreturn]] void operator()(std::string_view message) const
    {
        throw ContentError(SourcePlace::OfFile(assetName), message);
    }

    const std::string& assetName;
};

// ---- the file ----------------------------------------------------------------------------------------------------

// A model file is read from memory alone: it may name other files, but they are never opened.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*)
{
    *error = fmt::format("the file \"{}\" is outside the model, which must hold all it uses", path);
    return false;
}
bool NoFileExists(const std::string&, void*)
{
    return false;
}
std::string SamePath(const std::string& path, void*)
{
    return path;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*)
{
    return false;
}

// Images keep their encoded bytes; the texture decodes them.
bool KeepEncodedImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*)
{
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

Model Load(std::string_view bytes, const Failure& fail)
{
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&NoFileExists, &SamePath, &RefuseFile, &RefuseWrite, nullptr});
    loader.SetImageLoader(&KeepEncodedImage, nullptr);
    Model model;
    std::string error;
    std::string warning;
    const bool loaded =
        loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned>(bytes.size()));
    if (!loaded)
        fail(fmt::format("is no glTF binary file that can be read: {}", error.empty() ? warning : error));
    if (!warning.empty())
        Log::Warning("{}: {}", fail.assetName, warning);
    return model;
}

// ---- accessors ---------------------------------------------------------------------------------------------------

float Normalised(const unsigned char* at, int componentType, bool normalized)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? *at / 255.0f : *at;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto value = static_cast<float>(static_cast<signed char>(*at));
        return normalized ? std::max(value / 127.0f, -1.0f) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return normalized ? value / 65535.0f : value;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t value;
        std::memcpy(&value, at, sizeof value);
        return normalized ? std::max(value / 32767.0f, -1.0f) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return static_cast<float>(value);
    }
    default:
        return 0;
    }
}

// The accessor's elements, `components` numbers each, after checking that they lie inside their buffer.
std::vector<float> Numbers(const Model& model, int index, int components, const Failure& fail)
{
    if (index < 0 || index >= std::ssize(model.accessors))
        fail(fmt::format("refers to the accessor {}, which it does not have", index));
    const Accessor& accessor = model.accessors[index];
    if (accessor.sparse.isSparse)
        fail(fmt::format("has a sparse accessor ({}), which models made here never use", index));
    if (tinygltf::GetNumComponentsInType(accessor.type) != components)
        fail(fmt::format("accessor {} has {} numbers an element where {} are wanted", index,
                         tinygltf::GetNumComponentsInType(accessor.type), components));
    std::vector<float> numbers(accessor.count * components);
    if (accessor.bufferView < 0)
        return numbers; // all zeros, as glTF says
    if (accessor.bufferView >= std::ssize(model.bufferViews))
        fail(fmt::format("accessor {} refers to a buffer view that it does not have", index));
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= std::ssize(model.buffers))
        fail(fmt::format("buffer view {} refers to a buffer that it does not have", accessor.bufferView));
    const std::vector<unsigned char>& buffer = model.buffers[view.buffer].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * components;
    if (componentSize <= 0 || stride <= 0 ||
        (accessor.count > 0 && start + stride * (accessor.count - 1) + elementSize >
                                   std::min(buffer.size(), view.byteOffset + view.byteLength)))
        fail(fmt::format("accessor {} reaches beyond its buffer", index));
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* at = buffer.data() + start + element * stride;
        for (int component = 0; component < components; ++component)
            numbers[element * components + component] =
                Normalised(at + component * componentSize, accessor.componentType, accessor.normalized);
    }
    return numbers;
}

std::size_t CountOf(const Model& model, int accessor, const Failure& fail)
{
    if (accessor < 0 || accessor >= std::ssize(model.accessors))
        fail(fmt::format("refers to the accessor {}, which it does not have", accessor));
    return model.accessors[accessor].count;
}

// ---- space ---------------------------------------------------------------------------------------------------------

Vector3 Point(const float* xyz)
{
    return {-xyz[0], xyz[1], xyz[2]};
}

Quaternion Rotation(double x, double y, double z, double w)
{
    return Quaternion(static_cast<float>(w), static_cast<float>(x), -static_cast<float>(y), -static_cast<float>(z));
}

Matrix4 Mirrored(const Matrix4& matrix)
{
    const Matrix4 mirror = glm::scale(Matrix4(1), Vector3(-1, 1, 1));
    return mirror * matrix * mirror;
}

// A rotation of unit length; one of no length is none.
Quaternion Sound(Quaternion rotation, const Failure& fail, std::string_view where)
{
    const float length = glm::length(rotation);
    if (length < RotationOfNoLength) {
        Log::Warning("{}: {} has a rotation of no length, which is taken as none", fail.assetName, where);
        return NoRotation;
    }
    return rotation / length;
}

// ---- meshes --------------------------------------------------------------------------------------------------------

// The streams of one glTF mesh, its primitives one after another.
struct MeshStreams {
    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv, uv2;
    std::vector<Color32> colors;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<std::uint32_t>> triangles;
    std::map<std::string, BlendShapeFrame> shapes; // by name, in the order of first appearance below
    std::vector<std::string> shapeOrder;
};

// A member of extras, which tinygltf only lets one ask of an object.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key)
{
    static const tinygltf::Value none;
    return extras.IsObject() && extras.Has(key) ? extras.Get(key) : none;
}

std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh, std::size_t count)
{
    std::vector<std::string> names;
    const tinygltf::Value& list = Extra(mesh.extras, "targetNames");
    for (std::size_t i = 0; i < count; ++i) {
        const int at = static_cast<int>(i);
        const bool named = list.IsArray() && static_cast<std::size_t>(at) < list.ArrayLen() && list.Get(at).IsString();
        names.push_back(named ? list.Get(at).Get<std::string>() : fmt::format("shape{}", i));
    }
    return names;
}

int Attribute(const tinygltf::Primitive& primitive, const std::string& name)
{
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

template <class T, int N, class Convert>
void Append(std::vector<T>& stream, const Model& model, int accessor, std::size_t vertices, std::size_t before,
            const Failure& fail, Convert convert)
{
    if (accessor < 0) {
        if (!stream.empty())
            stream.resize(before + vertices, T{});
        return;
    }
    stream.resize(before, T{});
    const std::vector<float> numbers = Numbers(model, accessor, N, fail);
    for (std::size_t i = 0; i + N <= numbers.size(); i += N)
        stream.push_back(convert(&numbers[i]));
    stream.resize(before + vertices, T{});
}

void AppendWeights(MeshStreams& streams, const Model& model, const tinygltf::Primitive& primitive,
                   const std::string& meshName, std::size_t vertices, const Failure& fail)
{
    const int joints = Attribute(primitive, "JOINTS_0");
    const int weights = Attribute(primitive, "WEIGHTS_0");
    if (joints < 0 && weights < 0)
        return;
    if (joints < 0 || weights < 0 || CountOf(model, joints, fail) != vertices ||
        CountOf(model, weights, fail) != vertices)
        fail(fmt::format("the mesh \"{}\" has {} bone indices and {} bone weights for {} vertices", meshName,
                         joints < 0 ? 0 : CountOf(model, joints, fail), weights < 0 ? 0 : CountOf(model, weights, fail),
                         vertices));
    const std::vector<float> indices = Numbers(model, joints, 4, fail);
    const std::vector<float> amounts = Numbers(model, weights, 4, fail);
    streams.weights.resize(streams.positions.size() - vertices);
    for (std::size_t v = 0; v < vertices; ++v) {
        BoneWeight weight;
        float sum = 0;
        for (int k = 0; k < BoneWeight::Count; ++k) {
            weight.index[k] = static_cast<int>(indices[v * 4 + k]);
            weight.weight[k] = std::max(amounts[v * 4 + k], 0.0f);
            sum += weight.weight[k];
        }
        if (sum > 0) {
            for (float& w : weight.weight)
                w /= sum;
        }
        streams.weights.push_back(weight);
    }
}

void AppendTriangles(MeshStreams& streams, const Model& model, const tinygltf::Primitive& primitive,
                     const std::string& meshName, std::size_t first, std::size_t vertices, const Failure& fail)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
        fail(fmt::format("the mesh \"{}\" is drawn in mode {}; only triangles are read", meshName, primitive.mode));
    std::vector<std::uint32_t> triangles;
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < vertices; ++i)
            triangles.push_back(static_cast<std::uint32_t>(first + i));
    } else {
        for (const float index : Numbers(model, primitive.indices, 1, fail)) {
            if (index >= vertices)
                fail(fmt::format("the mesh \"{}\" has a triangle with a vertex that it does not have", meshName));
            triangles.push_back(static_cast<std::uint32_t>(first + index));
        }
    }
    triangles.resize(triangles.size() / 3 * 3);
    // Mirroring turns the faces inside out; swapping two corners turns them back.
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
    streams.triangles.push_back(std::move(triangles));
}

void AppendTargets(MeshStreams& streams, const Model& model, const tinygltf::Mesh& mesh,
                   const tinygltf::Primitive& primitive, std::size_t first, std::size_t vertices, const Failure& fail)
{
    const std::vector<std::string> names = TargetNames(mesh, primitive.targets.size());
    for (std::size_t t = 0; t < primitive.targets.size(); ++t) {
        const auto& target = primitive.targets[t];
        if (!streams.shapes.contains(names[t]))
            streams.shapeOrder.push_back(names[t]);
        BlendShapeFrame& frame = streams.shapes[names[t]];
        frame.weight = static_cast<float>(Mesh::MaxBlendShapeWeight);
        frame.vertices.resize(first + vertices);
        if (const auto position = target.find("POSITION"); position != target.end()) {
            const std::vector<float> deltas = Numbers(model, position->second, 3, fail);
            for (std::size_t v = 0; v < vertices && v * 3 + 2 < deltas.size(); ++v)
                frame.vertices[first + v] = Point(&deltas[v * 3]);
        }
        if (const auto normal = target.find("NORMAL"); normal != target.end()) {
            frame.normals.resize(first + vertices);
            const std::vector<float> deltas = Numbers(model, normal->second, 3, fail);
            for (std::size_t v = 0; v < vertices && v * 3 + 2 < deltas.size(); ++v)
                frame.normals[first + v] = Point(&deltas[v * 3]);
        }
    }
}

Asset<Mesh> ReadMesh(const Model& model, const tinygltf::Mesh& mesh, const Failure& fail)
{
    MeshStreams streams;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        const int position = Attribute(primitive, "POSITION");
        if (position < 0)
            fail(fmt::format("the mesh \"{}\" has a part without positions", mesh.name));
        const std::size_t first = streams.positions.size();
        const std::size_t vertices = CountOf(model, position, fail);
        Append<Vector3, 3>(streams.positions, model, position, vertices, first, fail, Point);
        Append<Vector3, 3>(streams.normals, model, Attribute(primitive, "NORMAL"), vertices, first, fail, Point);
        Append<Vector4, 4>(streams.tangents, model, Attribute(primitive, "TANGENT"), vertices, first, fail,
                           [](const float* t) { return Vector4(-t[0], t[1], t[2], -t[3]); });
        const auto uv = [](const float* t) { return Vector2(t[0], 1 - t[1]); };
        Append<Vector2, 2>(streams.uv, model, Attribute(primitive, "TEXCOORD_0"), vertices, first, fail, uv);
        Append<Vector2, 2>(streams.uv2, model, Attribute(primitive, "TEXCOORD_1"), vertices, first, fail, uv);
        AppendWeights(streams, model, primitive, mesh.name, vertices, fail);
        AppendTriangles(streams, model, primitive, mesh.name, first, vertices, fail);
        AppendTargets(streams, model, mesh, primitive, first, vertices, fail);
    }
    Asset<Mesh> result = Mesh::Create(mesh.name);
    const std::size_t count = streams.positions.size();
    result->SetVertices(std::move(streams.positions));
    result->SetNormals(std::move(streams.normals));
    result->SetTangents(std::move(streams.tangents));
    result->SetUv(std::move(streams.uv));
    result->SetUv2(std::move(streams.uv2));
    if (!streams.weights.empty())
        streams.weights.resize(count);
    result->SetBoneWeights(std::move(streams.weights));
    result->SetSubMeshCount(static_cast<int>(streams.triangles.size()));
    for (std::size_t i = 0; i < streams.triangles.size(); ++i)
        result->SetTriangles(std::move(streams.triangles[i]), static_cast<int>(i));
    for (const std::string& name : streams.shapeOrder) {
        BlendShapeFrame& frame = streams.shapes[name];
        frame.vertices.resize(count);
        if (!frame.normals.empty())
            frame.normals.resize(count);
        result->AddBlendShapeFrame(name, std::move(frame));
    }
    result->RecalculateBounds();
    return result;
}

// ---- materials -----------------------------------------------------------------------------------------------------

float ToScreen(double linear)
{
    const auto value = static_cast<float>(std::clamp(linear, 0.0, 1.0));
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

Color ColorOf(const tinygltf::Value& value)
{
    const auto at = [&](int i, double otherwise) {
        return static_cast<std::size_t>(i) < value.ArrayLen() && value.Get(i).IsNumber()
                   ? value.Get(i).GetNumberAsDouble()
                   : otherwise;
    };
    return {static_cast<float>(at(0, 1)), static_cast<float>(at(1, 1)), static_cast<float>(at(2, 1)),
            static_cast<float>(at(3, 1))};
}

void SetProperty(Material& material, const std::string& key, const tinygltf::Value& value)
{
    if (value.IsNumber())
        material.SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
    else if (value.IsBool())
        material.SetInt(key, value.Get<bool>() ? 1 : 0);
    else if (value.IsArray() && key.find("Color") != std::string::npos)
        material.SetColor(key, ColorOf(value));
    else if (value.IsArray()) {
        const Color channels = ColorOf(value);
        material.SetVector(key, {channels.r, channels.g, channels.b, channels.a});
    }
}

// The extras' "shader", else a shader that the material is named after, else toon.
std::string ShaderOf(const tinygltf::Material& material)
{
    const tinygltf::Value& shader = Extra(material.extras, "shader");
    if (shader.IsString())
        return shader.Get<std::string>();
    if (Shader::Find(material.name))
        return material.name;
    return std::string(ShaderNames::Toon);
}

Asset<Texture> TextureOf(const Model& model, int index, const std::string& materialName, const Failure& fail)
{
    const bool known = index >= 0 && index < std::ssize(model.textures);
    const int image = known ? model.textures[index].source : -1;
    if (image < 0 || image >= std::ssize(model.images) || model.images[image].image.empty())
        fail(fmt::format("the material \"{}\" uses a texture that the file does not hold", materialName));
    const std::vector<unsigned char>& bytes = model.images[image].image;
    Asset<Texture> texture = Texture::FromEncoded(std::string(bytes.begin(), bytes.end()));
    if (!texture)
        fail(fmt::format("the texture of the material \"{}\" is no picture", materialName));
    return texture;
}

Asset<Material> ReadMaterial(const Model& model, const tinygltf::Material& source, const Failure& fail)
{
    Asset<Material> material = Material::Create(ShaderOf(source));
    material->SetName(source.name);
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4)
        material->SetColor(Material::ColorProperty, {ToScreen(factor[0]), ToScreen(factor[1]), ToScreen(factor[2]),
                                                     static_cast<float>(factor[3])});
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
        material->SetTexture(Material::MainTextureProperty, TextureOf(model, texture, source.name, fail));
    if (source.extras.IsObject()) {
        for (const std::string& key : source.extras.Keys()) {
            if (key.starts_with('_'))
                SetProperty(*material, key, source.extras.Get(key));
        }
    }
    return material;
}

// ---- nodes ---------------------------------------------------------------------------------------------------------

struct NodePlacement {
    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};
};

NodePlacement PlacementOf(const tinygltf::Node& node, const Failure& fail)
{
    NodePlacement placement;
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        std::transform(node.matrix.begin(), node.matrix.end(), glm::value_ptr(matrix),
                       [](double value) { return static_cast<float>(value); });
        Vector3 skew;
        Vector4 perspective;
        glm::decompose(Mirrored(matrix), placement.scale, placement.rotation, placement.position, skew, perspective);
        return placement;
    }
    if (node.translation.size() == 3)
        placement.position = {-static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                              static_cast<float>(node.translation[2])};
    if (node.rotation.size() == 4)
        placement.rotation = Sound(Rotation(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]),
                                   fail, fmt::format("the node \"{}\"", node.name));
    if (node.scale.size() == 3)
        placement.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                           static_cast<float>(node.scale[2])};
    return placement;
}

// The path of each node from the model's root object, and each node's parent.
struct Hierarchy {
    std::vector<std::string> paths;
    std::vector<int> parents;
};

void Walk(const Model& model, int node, int parent, const std::string& above, Hierarchy& hierarchy, const Failure& fail)
{
    if (node < 0 || node >= std::ssize(model.nodes))
        fail(fmt::format("refers to the node {}, which it does not have", node));
    if (!hierarchy.paths[node].empty() || hierarchy.parents[node] != -1)
        fail(fmt::format("the node \"{}\" has two places in the hierarchy", model.nodes[node].name));
    const std::string& name = model.nodes[node].name;
    hierarchy.paths[node] = above.empty() ? name : above + "/" + name;
    hierarchy.parents[node] = parent < 0 ? -2 : parent;
    for (const int child : model.nodes[node].children)
        Walk(model, child, node, hierarchy.paths[node], hierarchy, fail);
}

std::vector<int> SceneRoots(const Model& model)
{
    if (!model.scenes.empty())
        return model.scenes[std::clamp(model.defaultScene, 0, static_cast<int>(model.scenes.size()) - 1)].nodes;
    std::vector<int> roots;
    std::vector<bool> isChild(model.nodes.size());
    for (const tinygltf::Node& node : model.nodes) {
        for (const int child : node.children) {
            if (child >= 0 && child < std::ssize(isChild))
                isChild[child] = true;
        }
    }
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
        if (!isChild[i])
            roots.push_back(i);
    }
    return roots;
}

Hierarchy HierarchyOf(const Model& model, const Failure& fail)
{
    Hierarchy hierarchy{std::vector<std::string>(model.nodes.size()), std::vector<int>(model.nodes.size(), -1)};
    for (const int root : SceneRoots(model))
        Walk(model, root, -1, "", hierarchy, fail);
    return hierarchy;
}

std::vector<Matrix4> BindPoses(const Model& model, const tinygltf::Skin& skin, const Failure& fail)
{
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
    if (skin.inverseBindMatrices < 0)
        return poses;
    const std::vector<float> numbers = Numbers(model, skin.inverseBindMatrices, 16, fail);
    if (numbers.size() < poses.size() * 16)
        fail(fmt::format("the skin \"{}\" has fewer bind poses than bones", skin.name));
    for (std::size_t i = 0; i < poses.size(); ++i)
        poses[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
    return poses;
}

bool IsAtOrBelow(const Transform& node, const Transform& root)
{
    for (Ref<Transform> at = node.GetGameObject()->GetTransform(); at; at = at->Parent()) {
        if (at.Get() == &root)
            return true;
    }
    return false;
}

class ObjectBuilder {
public:
    ObjectBuilder(const Model& model, ModelContent& content, const Failure& fail)
        : model(model), content(content), fail(fail), objects(model.nodes.size())
    {}

    void Build(const std::string& assetName)
    {
        content.root = GameObject::CreateIn(*Scenes::Templates(), assetName);
        content.root->SetActive(false);
        for (const tinygltf::Material& material : model.materials)
            content.materials.push_back(ReadMaterial(model, material, fail));
        for (const tinygltf::Mesh& mesh : model.meshes)
            content.meshes.push_back(ReadMesh(model, mesh, fail));
        for (const int root : SceneRoots(model))
            MakeObject(root, content.root);
        for (int node = 0; node < std::ssize(model.nodes); ++node) {
            if (objects[node] && model.nodes[node].mesh >= 0)
                AddRenderer(node);
        }
    }

private:
    void MakeObject(int node, const Ref<GameObject>& parent)
    {
        const tinygltf::Node& source = model.nodes[node];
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
        const tinygltf::Value& casting = Extra(source.extras, "shadowCasting");
        if (!casting.IsString())
            return;
        const auto value = ParseEnum<ShadowCasting>(casting.Get<std::string>());
        if (!value)
            fail(fmt::format("the node \"{}\" throws shadows in no way called \"{}\"", source.name,
                             casting.Get<std::string>()));
        renderer.SetShadowCasting(*value);
    }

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
        renderer->SetBones(BonesOf(skin, *mesh));
        mesh->SetBindPoses(BindPoses(model, skin, fail));
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials(MaterialsOf(model.meshes[source.mesh]));
        renderer->SetRootBone(RootBoneOf(skin));
        renderer->RecalculateBounds();
        SetShadows(source, *renderer);
    }

    std::vector<Ref<Transform>> BonesOf(const tinygltf::Skin& skin, const Mesh& mesh) const
    {
        std::vector<Ref<Transform>> bones;
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= std::ssize(objects) || !objects[joint])
                fail(fmt::format("the skin \"{}\" has a bone that is no node of the model's scene", skin.name));
            bones.push_back(objects[joint]->GetTransform());
        }
        for (const BoneWeight& weight : mesh.BoneWeights()) {
            for (int k = 0; k < BoneWeight::Count; ++k) {
                if (weight.weight[k] > 0 && (weight.index[k] < 0 || weight.index[k] >= std::ssize(bones)))
                    fail(fmt::format("the mesh \"{}\" is bent by bone {}, but its skin \"{}\" has {} bones",
                                     mesh.Name(), weight.index[k], skin.name, bones.size()));
            }
        }
        return bones;
    }

    // The skin's own skeleton, else the object above all its bones that is nearest them.
    Ref<Transform> RootBoneOf(const tinygltf::Skin& skin) const
    {
        if (skin.skeleton >= 0 && skin.skeleton < std::ssize(objects) && objects[skin.skeleton])
            return objects[skin.skeleton]->GetTransform();
        if (skin.joints.empty())
            return {};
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
    std::vector<Ref<GameObject>> objects;
};

// ---- clips ---------------------------------------------------------------------------------------------------------

// Leaves out the keys that the keys around them give anyway.
void ReduceKeys(std::vector<AnimationKey>& keys)
{
    if (keys.size() < 3)
        return;
    std::vector<AnimationKey> kept{keys.front()};
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const AnimationKey& before = kept.back();
        const AnimationKey& after = keys[i + 1];
        const float share = (keys[i].time - before.time) / std::max(after.time - before.time, 1e-6f);
        const Vector4 line = before.value + (after.value - before.value) * share;
        const Vector4 miss = glm::abs(line - keys[i].value);
        if (std::max({miss.x, miss.y, miss.z, miss.w}) > KeyTolerance)
            kept.push_back(keys[i]);
    }
    kept.push_back(keys.back());
    if (kept.size() == 2 && glm::all(glm::lessThan(glm::abs(kept[0].value - kept[1].value), Vector4(KeyTolerance))))
        kept.pop_back();
    keys = std::move(kept);
}

// The output values of a sampler, one a key; of a cubic spline only the values, not the tangents.
std::vector<Vector4> OutputsOf(const Model& model, const tinygltf::AnimationSampler& sampler, int components,
                               std::size_t keys, const Failure& fail)
{
    const std::vector<float> numbers = Numbers(model, sampler.output, components, fail);
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    const std::size_t perKey = isSpline ? 3 : 1;
    if (numbers.size() < keys * perKey * components)
        fail(fmt::format("an animation has fewer values than times in sampler output {}", sampler.output));
    std::vector<Vector4> values;
    for (std::size_t k = 0; k < keys; ++k) {
        const float* at = &numbers[(k * perKey + (isSpline ? 1 : 0)) * components];
        Vector4 value(0);
        for (int c = 0; c < components && c < 4; ++c)
            value[c] = at[c];
        values.push_back(value);
    }
    return values;
}

Vector4 TrackValue(const std::string& path, Vector4 value, const Failure& fail, const std::string& where)
{
    if (path == "translation")
        return {-value.x, value.y, value.z, 0};
    if (path == "rotation") {
        const Quaternion rotation = Sound(Rotation(value.x, value.y, value.z, value.w), fail, where);
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return {value.x, value.y, value.z, 0};
}

void AddNodeTrack(const Model& model, const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                  const Hierarchy& hierarchy, ClipData& clip, const Failure& fail)
{
    static const std::map<std::string, std::pair<std::string, int>> fields{
        {"translation", {"localPosition", 3}}, {"rotation", {"localRotation", 4}}, {"scale", {"localScale", 3}}};
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    const std::vector<float> times = Numbers(model, sampler.input, 1, fail);
    const std::string where =
        fmt::format("a key of \"{}\" in the animation \"{}\"", model.nodes[channel.target_node].name, animation.name);
    const std::string& nodePath = hierarchy.paths[channel.target_node];

    if (channel.target_path == "weights") {
        const tinygltf::Node& node = model.nodes[channel.target_node];
        if (node.mesh < 0 || node.mesh >= std::ssize(model.meshes) || model.meshes[node.mesh].primitives.empty())
            fail(fmt::format("the animation \"{}\" weighs the shapes of \"{}\", which has no mesh", animation.name,
                             node.name));
        const tinygltf::Mesh& mesh = model.meshes[node.mesh];
        const std::vector<std::string> names = TargetNames(mesh, mesh.primitives.front().targets.size());
        const std::vector<float> values = Numbers(model, sampler.output, 1, fail);
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        for (std::size_t shape = 0; shape < names.size(); ++shape) {
            AnimationTrack track{.path = nodePath,
                                 .component = std::string(BlendShapeComponent),
                                 .field = std::string(BlendShapeField) + names[shape]};
            for (std::size_t k = 0; k < times.size(); ++k) {
                const std::size_t at = (k * stride + (stride == 3 ? 1 : 0)) * names.size() + shape;
                if (at >= values.size())
                    fail(fmt::format("the animation \"{}\" has fewer shape weights than times", animation.name));
                track.keys.push_back({.time = times[k], .value = Vector4(values[at] * GltfToShapeWeight)});
            }
            ReduceKeys(track.keys);
            clip.tracks.push_back(std::move(track));
        }
        return;
    }
    const auto field = fields.find(channel.target_path);
    if (field == fields.end())
        return;
    AnimationTrack track{.path = nodePath, .field = field->second.first};
    const std::vector<Vector4> values = OutputsOf(model, sampler, field->second.second, times.size(), fail);
    for (std::size_t k = 0; k < times.size(); ++k)
        track.keys.push_back({.time = times[k], .value = TrackValue(channel.target_path, values[k], fail, where)});
    ReduceKeys(track.keys);
    clip.tracks.push_back(std::move(track));
}

std::vector<ClipData> ClipsOf(const Model& model, const Failure& fail)
{
    const Hierarchy hierarchy = HierarchyOf(model, fail);
    std::vector<ClipData> clips;
    for (const tinygltf::Animation& animation : model.animations) {
        ClipData clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.sampler < 0 || channel.sampler >= std::ssize(animation.samplers) || channel.target_node < 0 ||
                channel.target_node >= std::ssize(model.nodes))
                fail(fmt::format("the animation \"{}\" moves a node that it does not have", animation.name));
            if (hierarchy.parents[channel.target_node] == -1)
                continue; // not in the scene
            AddNodeTrack(model, animation, channel, hierarchy, clip, fail);
            const std::vector<float> times = Numbers(model, animation.samplers[channel.sampler].input, 1, fail);
            if (!times.empty())
                clip.length = std::max(clip.length, times.back());
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

} // namespace

ModelContent Read(std::string_view bytes, const std::string& assetName)
{
    const Failure fail(assetName);
    const Model model = Load(bytes, fail);
    ModelContent content;
    content.clips = ClipsOf(model, fail);
    try {
        ObjectBuilder(model, content, fail).Build(assetName);
    } catch (...) {
        if (content.root)
            content.root->DestroyNow();
        throw;
    }
    return content;
}

std::vector<ClipData> ReadClips(std::string_view bytes, const std::string& assetName)
{
    const Failure fail(assetName);
    return ClipsOf(Load(bytes, fail), fail);
}

} // namespace Engine::Gltf
