/*
 * Builds the engine's meshes and materials from a loaded glTF model. ReadMesh gathers a mesh's
 * primitives into one set of streams, each primitive's vertices after the last one's and its
 * triangles as a sub-mesh, and then hands the streams over to a new Mesh. Positions go first for
 * each primitive, because the later steps count from them. ReadMaterial picks the shader, then
 * sets the base colour and texture, and last the extras. Numbers come from the model through
 * Numbers and CountOf, and what does not fit is refused by throwing.
 */
#include "engine/assets/models/GltfParts.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Gltf::Parts {
namespace {

// The streams of one glTF mesh, its primitives one after another.
struct MeshStreams {
    // Positions set the vertex count. The other streams stay empty until a primitive brings them,
    // so that a mesh without, say, tangents ends with none rather than with zeros.
    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv, uv2;
    std::vector<Color32> colors;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<std::uint32_t>> triangles;
    // The map finds a shape again when a later primitive has it too; it sorts by name, so the
    // order is kept separately.
    std::map<std::string, BlendShapeFrame> shapes; // by name, in the order of first appearance below
    std::vector<std::string> shapeOrder;
};

// A bone index as the file gives it; one that no skin can have is -1, which the skin's check refuses where it weighs.
int BoneIndex(float number)
{
    constexpr float MostBones = 65536;
    // Checked before the cast, since converting a float outside int's range is undefined. 65535
    // passes, while 65536, -2 and a value that is no number give -1.
    return number >= 0 && number < MostBones ? static_cast<int>(number) : -1;
}

// Appends one primitive's attribute and keeps the stream level with the positions. Say parts of 4,
// 3 and 5 vertices, of which only the second has normals: the first leaves the stream empty, the
// second pads it to 4 and adds 3, and the third fills it up to 12. N is how many floats convert
// reads for each element.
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
    // An accessor with more or fewer elements than the primitive has vertices is cut or filled up
    // here, so the next primitive starts at the right place.
    stream.resize(before + vertices, T{});
}

void AppendWeights(MeshStreams& streams, const Model& model, const tinygltf::Primitive& primitive,
                   const std::string& meshName, std::size_t vertices, const Failure& fail)
{
    const int joints = Attribute(primitive, "JOINTS_0");
    const int weights = Attribute(primitive, "WEIGHTS_0");
    if (joints < 0 && weights < 0)
        return;
    // Indices and weights are only of use together and one set per vertex, which also keeps the
    // reads at v * 4 + k below within both arrays.
    if (joints < 0 || weights < 0 || CountOf(model, joints, fail) != vertices ||
        CountOf(model, weights, fail) != vertices)
        fail(fmt::format("the mesh \"{}\" has {} bone indices and {} bone weights for {} vertices", meshName,
                         joints < 0 ? 0 : CountOf(model, joints, fail), weights < 0 ? 0 : CountOf(model, weights, fail),
                         vertices));
    const std::vector<float> indices = Numbers(model, joints, 4, fail);
    const std::vector<float> amounts = Numbers(model, weights, 4, fail);
    // The positions already include this primitive, so the difference is the number of vertices
    // before it. Those of earlier parts without weights get empty ones.
    streams.weights.resize(streams.positions.size() - vertices);
    for (std::size_t v = 0; v < vertices; ++v) {
        BoneWeight weight;
        float sum = 0;
        for (int k = 0; k < BoneWeight::Count; ++k) {
            weight.index[k] = BoneIndex(indices[v * 4 + k]);
            weight.weight[k] = std::max(amounts[v * 4 + k], 0.0f);
            sum += weight.weight[k];
        }
        // Weights are scaled to a sum of 1: 0.5, 0.25, 0.25 and 0.25 add up to 1.25 and become
        // 0.4, 0.2, 0.2 and 0.2. If all are zero they stay so, as there is nothing to divide by.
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
    // A mode of -1 is tinygltf's value for one left unset, which glTF takes as triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
        fail(fmt::format("the mesh \"{}\" is drawn in mode {}; only triangles are read", meshName, primitive.mode));
    std::vector<std::uint32_t> triangles;
    // Without indices, each three vertices in turn form a triangle.
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < vertices; ++i)
            triangles.push_back(static_cast<std::uint32_t>(first + i));
    } else {
        for (const float index : Numbers(model, primitive.indices, 1, fail)) {
            // Asked this way round, a negative index and one that is no number are refused as well.
            if (!(index >= 0 && index < static_cast<float>(vertices)))
                fail(fmt::format("the mesh \"{}\" has a triangle with a vertex that it does not have", meshName));
            // The file counts from the primitive's own first vertex, the mesh from the first of
            // all: with 4 vertices before it, the triangle 0, 1, 2 becomes 4, 5, 6 and, after the
            // swap below, 4, 6, 5.
            triangles.push_back(static_cast<std::uint32_t>(first + index));
        }
    }
    // Corners left over are dropped, 8 becoming 6, so that the swap below cannot reach past the
    // end.
    triangles.resize(triangles.size() / 3 * 3);
    // Mirroring turns the faces inside out; swapping two corners turns them back.
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
    // Pushed even when empty, which keeps the sub-mesh's number equal to the primitive's.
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
        // Primitives that share a target's name add to one frame, each in its own range of
        // vertices. Two targets of one name within a primitive write to the same range, the later
        // over the earlier.
        BlendShapeFrame& frame = streams.shapes[names[t]];
        frame.weight = static_cast<float>(Mesh::MaxBlendShapeWeight);
        // Vertices of earlier parts without this shape get a default offset; those of later parts
        // are added by their own call or by MeshOf.
        frame.vertices.resize(first + vertices);
        if (const auto position = target.find("POSITION"); position != target.end()) {
            const std::vector<float> deltas = Numbers(model, position->second, 3, fail);
            // Offsets are mirrored like positions, or the shape would push sideways the wrong way.
            for (std::size_t v = 0; v < vertices && v * 3 + 2 < deltas.size(); ++v)
                frame.vertices[first + v] = Point(&deltas[v * 3]);
        }
        if (const auto normal = target.find("NORMAL"); normal != target.end()) {
            // Sized only when the target has normals, so that a shape without any keeps an empty
            // list, which MeshOf leaves empty.
            frame.normals.resize(first + vertices);
            const std::vector<float> deltas = Numbers(model, normal->second, 3, fail);
            for (std::size_t v = 0; v < vertices && v * 3 + 2 < deltas.size(); ++v)
                frame.normals[first + v] = Point(&deltas[v * 3]);
        }
    }
}

float ToScreen(double linear)
{
    const auto value = static_cast<float>(std::clamp(linear, 0.0, 1.0));
    // The sRGB curve: linear up to 0.0031308, a power above it. A linear 0.5 becomes about 0.735.
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

Color ColorOf(const tinygltf::Value& value)
{
    // A channel that is missing or no number is 1, so [0.2, 0.4] gives (0.2, 0.4, 1, 1). The value
    // must be an array, which SetProperty asks first.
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
    // The value's type decides the property's type, and an array is a colour only if its key
    // contains "Color". Strings, objects and nulls set nothing.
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
std::string ShaderOf(const tinygltf::Material& material, const Failure& fail)
{
    const tinygltf::Value& shader = Extra(material.extras, "shader");
    if (shader.IsString()) {
        // A shader asked for outright must exist, whereas a material's name that matches no shader
        // simply falls through to the default below.
        if (!Shader::Find(shader.Get<std::string>()))
            fail(fmt::format("the material \"{}\" asks for the shader \"{}\", which there is not", material.name,
                             shader.Get<std::string>()));
        return shader.Get<std::string>();
    }
    if (Shader::Find(material.name))
        return material.name;
    return std::string(ShaderNames::Toon);
}

Asset<Texture> TextureOf(const Model& model, int index, const std::string& materialName, const Failure& fail)
{
    const bool known = index >= 0 && index < std::ssize(model.textures);
    // A texture only points to an image, so both steps are checked, and -1 stands for a failure of
    // the first.
    const int image = known ? model.textures[index].source : -1;
    if (image < 0 || image >= std::ssize(model.images) || model.images[image].image.empty())
        fail(fmt::format("the material \"{}\" uses a texture that the file does not hold", materialName));
    const std::vector<unsigned char>& bytes = model.images[image].image;
    Asset<Texture> texture = Texture::FromEncoded(std::string(bytes.begin(), bytes.end()));
    if (!texture)
        fail(fmt::format("the texture of the material \"{}\" is no picture", materialName));
    // The picture's name is the texture's: the game swaps textures by their names.
    texture->SetName(model.images[image].name);
    return texture;
}

// Each part's vertices follow those of the parts before it, and each part is a sub-mesh of its own.
void AppendPrimitive(MeshStreams& streams, const Model& model, const tinygltf::Mesh& mesh,
                     const tinygltf::Primitive& primitive, const Failure& fail)
{
    const int position = Attribute(primitive, "POSITION");
    if (position < 0)
        fail(fmt::format("the mesh \"{}\" has a part without positions", mesh.name));
    // Taken before the positions are appended, this is the index in the mesh of the primitive's
    // first vertex.
    const std::size_t first = streams.positions.size();
    const std::size_t vertices = CountOf(model, position, fail);
    // First of the streams: reading the positions proves that their count is backed by data before
    // the others are sized by it.
    Append<Vector3, 3>(streams.positions, model, position, vertices, first, fail, Point);
    Append<Vector3, 3>(streams.normals, model, Attribute(primitive, "NORMAL"), vertices, first, fail, Point);
    Append<Vector4, 4>(streams.tangents, model, Attribute(primitive, "TANGENT"), vertices, first, fail,
                       [](const float* t) { return Vector4(-t[0], t[1], t[2], -t[3]); });
    // Turns v upside down, as glTF measures it from the picture's top: 0.1 becomes 0.9.
    const auto uv = [](const float* t) { return Vector2(t[0], 1 - t[1]); };
    Append<Vector2, 2>(streams.uv, model, Attribute(primitive, "TEXCOORD_0"), vertices, first, fail, uv);
    Append<Vector2, 2>(streams.uv2, model, Attribute(primitive, "TEXCOORD_1"), vertices, first, fail, uv);
    AppendWeights(streams, model, primitive, mesh.name, vertices, fail);
    AppendTriangles(streams, model, primitive, mesh.name, first, vertices, fail);
    AppendTargets(streams, model, mesh, primitive, first, vertices, fail);
}

// Weights and shapes that only some parts have are filled up to the last vertex.
Asset<Mesh> MeshOf(const std::string& name, MeshStreams streams)
{
    Asset<Mesh> result = Mesh::Create(name);
    // Read before the positions are moved away on the next line, and needed for the filling up
    // below.
    const std::size_t count = streams.positions.size();
    result->SetVertices(std::move(streams.positions));
    result->SetNormals(std::move(streams.normals));
    result->SetTangents(std::move(streams.tangents));
    result->SetUv(std::move(streams.uv));
    result->SetUv2(std::move(streams.uv2));
    // An empty stream is left empty, so a mesh without a skin does not gain weights.
    if (!streams.weights.empty())
        streams.weights.resize(count);
    result->SetBoneWeights(std::move(streams.weights));
    result->SetSubMeshCount(static_cast<int>(streams.triangles.size()));
    for (std::size_t i = 0; i < streams.triangles.size(); ++i)
        result->SetTriangles(std::move(streams.triangles[i]), static_cast<int>(i));
    for (const std::string& shape : streams.shapeOrder) {
        BlendShapeFrame& frame = streams.shapes[shape];
        frame.vertices.resize(count);
        if (!frame.normals.empty())
            frame.normals.resize(count);
        result->AddBlendShapeFrame(shape, std::move(frame));
    }
    // Comes after the vertices have been set, as the bounds are worked out from them.
    result->RecalculateBounds();
    return result;
}

} // namespace

Asset<Mesh> ReadMesh(const Model& model, const tinygltf::Mesh& mesh, const Failure& fail)
{
    MeshStreams streams;
    for (const tinygltf::Primitive& primitive : mesh.primitives)
        AppendPrimitive(streams, model, mesh, primitive, fail);
    return MeshOf(mesh.name, std::move(streams));
}

Asset<Material> ReadMaterial(const Model& model, const tinygltf::Material& source, const Failure& fail)
{
    Asset<Material> material = Material::Create(ShaderOf(source, fail));
    material->SetName(source.name);
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    // The factor's colour is linear and goes through the screen curve; alpha is a coverage, not a
    // light, and is passed on as it is.
    if (factor.size() == 4)
        material->SetColor(Material::ColorProperty, {ToScreen(factor[0]), ToScreen(factor[1]), ToScreen(factor[2]),
                                                     static_cast<float>(factor[3])});
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
        material->SetTexture(Material::MainTextureProperty, TextureOf(model, texture, source.name, fail));
    if (source.extras.IsObject()) {
        for (const std::string& key : source.extras.Keys()) {
            // Only keys with a leading underscore are shader properties; others, such as "shader",
            // are meant for the reader itself.
            if (key.starts_with('_'))
                SetProperty(*material, key, source.extras.Get(key));
        }
    }
    return material;
}

} // namespace Engine::Gltf::Parts
