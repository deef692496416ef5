/*
 * Turns the bytes of a glTF file into a tinygltf model and answers what the rest of the reader
 * asks of it: an accessor's numbers, the node tree, names kept in extras, and the change of
 * handedness. Load comes first and bounds the description's nesting before tinygltf parses it.
 * Indices and counts in the loaded model are still the file's own claims, so Numbers, CountOf and
 * Walk check those they are given before using them. Failed checks go through Failure, which
 * throws, so the code after a check relies on not being reached.
 */
#include "engine/assets/models/GltfParts.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <span>

namespace Engine::Gltf::Parts {
namespace {

using tinygltf::Accessor;

// Sound divides by a rotation's length; below this bound the quotient would be noise or infinite.
constexpr float RotationOfNoLength = 1e-8f;

// A model is outside input. Its description's nesting and its hierarchy's depth are bounded before either is walked,
// since both are walked by recursion; no model made here comes near either bound.
constexpr int MaxJsonDepth = 64;
// A scene's root counts as depth 1, so 128 levels pass and a node on level 129 is refused.
constexpr int MaxNodeDepth = 128;
// An accessor without a buffer view is all zeros of the count it claims, which no bytes of the file bound.
constexpr std::size_t MaxElementsWithoutView = 1 << 20;

constexpr std::uint32_t GlbMagic = 0x46546C67;      // "glTF"
constexpr std::uint32_t JsonChunkType = 0x4E4F534A; // "JSON"
// A GLB header is magic, version and total length, four bytes each; a chunk header is a length and
// then a type. The first chunk's length is therefore at byte 12, its type at 16 and its content
// from 20.
constexpr std::size_t GlbHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// The caller must know that four bytes exist at the offset. They are copied because the address
// need not be aligned for a 32-bit read.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// The description of a binary file, or the whole of anything else.
std::string_view DescriptionOf(std::string_view bytes)
{
    // The size is asked first, since both WordAt calls read within those 20 bytes.
    if (bytes.size() < GlbHeaderSize + ChunkHeaderSize || WordAt(bytes, 0) != GlbMagic ||
        WordAt(bytes, GlbHeaderSize + 4) != JsonChunkType)
        return bytes;
    const std::string_view chunks = bytes.substr(GlbHeaderSize + ChunkHeaderSize);
    // The chunk's length is only a claim and is cut to what is there: a file of 100 bytes whose
    // chunk claims 5000 yields the 80 bytes after the headers.
    return chunks.substr(0, std::min<std::size_t>(WordAt(bytes, GlbHeaderSize), chunks.size()));
}

// How deeply the JSON text's arrays and objects nest, counting no brackets inside its strings.
int NestingDepth(std::string_view json)
{
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inText) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string and let its brackets be counted.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A model file is read from memory alone: it may name other files, but they are never opened.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*)
{
    *error = fmt::format("the file \"{}\" is outside the model, which must hold all it uses", path);
    // False makes tinygltf's load fail, and the error set above is what Load then reports.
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
    // The bytes are copied into the model, where TextureOf finds them later; an image left empty
    // there counts as not held by the file.
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

float Normalised(const unsigned char* at, int componentType, bool normalized)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value;
        // Copied rather than read through a cast pointer, as an element may start at any byte of
        // the buffer.
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? *at / 255.0f : *at;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto value = static_cast<float>(static_cast<signed char>(*at));
        // The signed range has one more negative value than positive: -128 / 127 is about -1.008,
        // so it is raised to -1. The 16-bit case does the same for -32768.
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

// The bytes from an accessor's first element to the end of its last, once they are known to lie in its buffer view
// and buffer; checked before anything of the count's size is made, since the count is the file's say-so.
std::span<const unsigned char> ElementBytes(const Model& model, int index, int components, const Failure& fail)
{
    // Numbers has already checked the accessor's index and that its buffer view is not negative,
    // so only the upper bound of the view is left to ask.
    const Accessor& accessor = model.accessors[index];
    if (accessor.bufferView >= std::ssize(model.bufferViews))
        fail(fmt::format("accessor {} refers to a buffer view that it does not have", index));
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= std::ssize(model.buffers))
        fail(fmt::format("buffer view {} refers to a buffer that it does not have", accessor.bufferView));
    const std::vector<unsigned char>& buffer = model.buffers[view.buffer].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    if (componentSize <= 0 || stride <= 0 || view.byteOffset > buffer.size())
        fail(fmt::format("accessor {} reaches beyond its buffer", index));
    // Returned before the check below, where count - 1 would wrap round to a huge number.
    if (accessor.count == 0)
        return {};
    // The view may claim more than its buffer holds, so the nearer of the two ends counts. The
    // subtraction cannot wrap, because an offset beyond the buffer was refused above.
    const std::size_t end = view.byteOffset + std::min(view.byteLength, buffer.size() - view.byteOffset);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Example: 60 bytes from start to end, elements of 12 bytes and a stride of 20. (60 - 12) / 20
    // is 2, so a count of 3 passes, its last element ending at byte 52, and a count of 4 is
    // refused.
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * components;
    // Whether the last element ends within the view, asked so that no sum or product can overflow.
    if (accessor.byteOffset > end - view.byteOffset || end - start < elementSize ||
        (accessor.count - 1) > (end - start - elementSize) / static_cast<std::size_t>(stride))
        fail(fmt::format("accessor {} reaches beyond its buffer", index));
    return {buffer.data() + start, end - start};
}

void Walk(const Model& model, int node, int parent, int depth, const std::string& above, Hierarchy& hierarchy,
          const Failure& fail)
{
    if (node < 0 || node >= std::ssize(model.nodes))
        fail(fmt::format("refers to the node {}, which it does not have", node));
    if (depth > MaxNodeDepth)
        fail(fmt::format("has nodes nested more than {} deep", MaxNodeDepth));
    // A visited node has a parent other than -1, even when its name and path are empty. This also
    // ends a cycle, whose first node would be entered a second time.
    if (!hierarchy.paths[node].empty() || hierarchy.parents[node] != -1)
        fail(fmt::format("the node \"{}\" has two places in the hierarchy", model.nodes[node].name));
    const std::string& name = model.nodes[node].name;
    // The path is passed by reference to the children's calls below. That holds because both
    // vectors got their full size in HierarchyOf and do not grow during the walk.
    hierarchy.paths[node] = above.empty() ? name : above + "/" + name;
    hierarchy.parents[node] = parent < 0 ? -2 : parent;
    for (const int child : model.nodes[node].children)
        Walk(model, child, node, depth + 1, hierarchy.paths[node], hierarchy, fail);
}

} // namespace

Model Load(std::string_view bytes, const Failure& fail)
{
    // Must come before the parser, whose own recursion follows the nesting.
    if (NestingDepth(DescriptionOf(bytes)) > MaxJsonDepth)
        fail(fmt::format("has a description nested more than {} deep", MaxJsonDepth));
    tinygltf::TinyGLTF loader;
    // These callbacks and the image loader have to be set before loading, as tinygltf calls them
    // while it parses.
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

std::vector<float> Numbers(const Model& model, int index, int components, const Failure& fail)
{
    // Gives count * components floats, element after element: component c of element i is at i *
    // components + c. Integer types arrive as floats, scaled to 0..1 or -1..1 if the accessor is
    // marked normalized.
    if (index < 0 || index >= std::ssize(model.accessors))
        fail(fmt::format("refers to the accessor {}, which it does not have", index));
    const Accessor& accessor = model.accessors[index];
    if (accessor.sparse.isSparse)
        fail(fmt::format("has a sparse accessor ({}), which models made here never use", index));
    if (tinygltf::GetNumComponentsInType(accessor.type) != components)
        fail(fmt::format("accessor {} has {} numbers an element where {} are wanted", index,
                         tinygltf::GetNumComponentsInType(accessor.type), components));
    // Handled apart because ElementBytes would index the buffer views with this negative number.
    if (accessor.bufferView < 0) {
        if (accessor.count > MaxElementsWithoutView)
            fail(fmt::format("accessor {} claims {} elements without any data", index, accessor.count));
        return std::vector<float>(accessor.count * components); // all zeros, as glTF says
    }
    const std::span<const unsigned char> elements = ElementBytes(model, index, components, fail);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t stride = static_cast<std::size_t>(accessor.ByteStride(model.bufferViews[accessor.bufferView]));
    // Allocated only after ElementBytes has shown that the buffer really holds this many elements.
    std::vector<float> numbers(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* at = elements.data() + element * stride;
        for (int component = 0; component < components; ++component)
            numbers[element * components + component] =
                Normalised(at + component * componentSize, accessor.componentType, accessor.normalized);
    }
    return numbers;
}

std::size_t CountOf(const Model& model, int accessor, const Failure& fail)
{
    // The count is not yet compared with the buffer's bytes; reading the same accessor through
    // Numbers does that.
    if (accessor < 0 || accessor >= std::ssize(model.accessors))
        fail(fmt::format("refers to the accessor {}, which it does not have", accessor));
    return model.accessors[accessor].count;
}

Vector3 Point(const float* xyz)
{
    return {-xyz[0], xyz[1], xyz[2]};
}

Quaternion Rotation(double x, double y, double z, double w)
{
    // Mirroring x keeps the x part of the axis and turns y and z round, in step with Point. A
    // quarter turn about y, (0, 0.707, 0, 0.707), becomes a quarter turn the other way. The
    // constructor takes w first.
    return Quaternion(static_cast<float>(w), static_cast<float>(x), -static_cast<float>(y), -static_cast<float>(z));
}

Matrix4 Mirrored(const Matrix4& matrix)
{
    // The mirror is its own inverse: the right one takes an engine point to glTF's space, the
    // matrix acts there, and the left one brings the result back. A translation of (3, 0, 0)
    // becomes (-3, 0, 0).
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

const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key)
{
    // Static, so that the reference returned for a missing member outlives the call.
    static const tinygltf::Value none;
    return extras.IsObject() && extras.Has(key) ? extras.Get(key) : none;
}

std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh, std::size_t count)
{
    std::vector<std::string> names;
    const tinygltf::Value& list = Extra(mesh.extras, "targetNames");
    for (std::size_t i = 0; i < count; ++i) {
        const int at = static_cast<int>(i);
        // Each name is judged alone, so the result has exactly count entries: for three targets,
        // the list ["smile", 7] gives "smile", "shape1" and "shape2".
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

std::vector<int> SceneRoots(const Model& model)
{
    // An unset default scene is -1 and becomes scene 0; with two scenes, a default of 5 becomes 1.
    // The nodes listed are not checked here but in Walk.
    if (!model.scenes.empty())
        return model.scenes[std::clamp(model.defaultScene, 0, static_cast<int>(model.scenes.size()) - 1)].nodes;
    std::vector<int> roots;
    std::vector<bool> isChild(model.nodes.size());
    for (const tinygltf::Node& node : model.nodes) {
        for (const int child : node.children) {
            // This runs before Walk has checked any child, so one outside the model is passed over
            // here.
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
    // The -1 in each parent is Walk's mark for a node not yet visited, and it stays for nodes that
    // no root leads to.
    Hierarchy hierarchy{std::vector<std::string>(model.nodes.size()), std::vector<int>(model.nodes.size(), -1)};
    for (const int root : SceneRoots(model))
        Walk(model, root, -1, 1, "", hierarchy, fail);
    return hierarchy;
}

} // namespace Engine::Gltf::Parts
