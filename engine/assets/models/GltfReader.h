#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Material;
class Mesh;

// What a glTF 2.0 file holds, in the engine's terms and space. glTF is right-handed and ours is left-handed: x is
// mirrored, so a model that faces +z there faces +z here, and a bone that runs along +x keeps doing so.
struct ModelContent {
    // One object named after the model, inactive, in the templates' scene; the file's scene is below it.
    Ref<GameObject> root;
    std::vector<Asset<Mesh>> meshes;
    std::vector<Asset<Material>> materials;
    // Bone tracks ("localPosition", "localRotation", "localScale") and blend-shape tracks, with paths from the root.
    std::vector<ClipData> clips;
};

namespace Gltf {

// The component and field prefix of a blend shape's weight (0 to 100) in a clip: "blendShape.mouth_a".
inline constexpr std::string_view BlendShapeComponent = "SkinnedMeshRenderer";
inline constexpr std::string_view BlendShapeField = "blendShape.";

// Reads a glTF binary file. What cannot be used (missing bones, bone weights that do not match the vertices, a
// missing texture, a broken file) throws ContentError naming the asset; a rotation of no length is taken as none
// and logged. Material names come through as they are; a material's extras pick its shader ("shader") and set its
// properties (keys that begin with "_"); without a shader there, a material named after a shader takes that one,
// and any other is toon-shaded. A node's extras may say
// how its renderer throws shadows ("shadowCasting": "on", "off", "shadowsOnly"), or that the node is the outline hull
// of another node of the same skin ("outlineOf": its name, and "outlineError": how far it lies from it at most): its
// mesh becomes that node's mesh's `OutlineHull()`, with a sub-mesh for each of the owner's, of the triangles of the
// same material, and it makes no object.
ModelContent Read(std::string_view bytes, const std::string& assetName);

// The clips alone, which need no objects: the packer stores them as clip assets.
std::vector<ClipData> ReadClips(std::string_view bytes, const std::string& assetName);

} // namespace Gltf
} // namespace Engine
