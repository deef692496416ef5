#pragma once

// The pieces of the glTF reader (GltfReader.h), which share the parsed file. Only the reader's own files include this,
// and they alone include tinygltf.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Markup.h"

#include <tiny_gltf.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Engine::Gltf::Parts {

using tinygltf::Model;

// Everything that goes wrong throws an error that names the asset.
class Failure {
public:
    explicit Failure(const std::string& assetName) : assetName(assetName) {}

    [[noreturn]] void operator()(std::string_view message) const
    {
        throw ContentError(SourcePlace::OfFile(assetName), message);
    }

    const std::string& assetName;
};

// The file's description and buffers; other files are never opened.
Model Load(std::string_view bytes, const Failure& fail);

// An accessor's elements, `components` numbers each, after checking that they lie inside their buffer.
std::vector<float> Numbers(const Model& model, int index, int components, const Failure& fail);
std::size_t CountOf(const Model& model, int accessor, const Failure& fail);
// The accessor of a primitive's attribute, or -1.
int Attribute(const tinygltf::Primitive& primitive, const std::string& name);
// A member of extras, which tinygltf only lets one ask of an object; null when there is none.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key);
// The names of a mesh's morph targets: its extras' "targetNames", else "shape0", "shape1"...
std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh, std::size_t count);

// From glTF's right-handed space into the engine's left-handed one: x is mirrored.
Vector3 Point(const float* xyz);
Quaternion Rotation(double x, double y, double z, double w);
Matrix4 Mirrored(const Matrix4& matrix);
// A rotation of unit length; one of no length is none, and logged.
Quaternion Sound(Quaternion rotation, const Failure& fail, std::string_view where);

// The path of each node from the model's root object, and each node's parent (-2 for a root of the scene, -1 for a
// node outside it).
struct Hierarchy {
    std::vector<std::string> paths;
    std::vector<int> parents;
};
std::vector<int> SceneRoots(const Model& model);
Hierarchy HierarchyOf(const Model& model, const Failure& fail);

Asset<Mesh> ReadMesh(const Model& model, const tinygltf::Mesh& mesh, const Failure& fail);
Asset<Material> ReadMaterial(const Model& model, const tinygltf::Material& source, const Failure& fail);
std::vector<ClipData> ClipsOf(const Model& model, const Failure& fail);

} // namespace Engine::Gltf::Parts
