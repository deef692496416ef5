/*
 * Builds a tiny glTF binary file in memory and checks what Gltf::Read makes of it, whole, altered
 * or damaged. Fixture writes the description with Json and the data with Binary, and Glb wraps
 * both in chunks behind a file header. Its fields are settings that flow into one of these texts,
 * so a test changes only what it is about. A successful read hands back live objects, whose root
 * the test destroys; a refused one has to throw a ContentError that names the asset.
 */
#include "engine/assets/models/GltfReader.h"
#include "engine/assets/Markup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

namespace Engine::Testing {
namespace {

using testing::HasSubstr;

// A skinned triangle on two bones, with a blend shape, a material and a clip, as a glTF binary file. The settings
// change or spoil one thing each.
struct Fixture {
    // Pasted into the description as it stands, so it can also name a node that does not exist.
    // Tests set these fields by designated initialisers, which C++ accepts only in the order of
    // declaration and only while the struct has no constructor.
    std::string firstBone = "0";
    std::uint8_t secondJointOfFirstVertex = 1;
    int weightCount = 3;
    // Wide enough for a count of 10^18. At 12 bytes a vertex that makes 1.2 * 10^19 bytes, more
    // than a signed 64-bit integer holds.
    std::int64_t positionCount = 3;
    int indexType = 5123; // unsigned 16 bits
    std::uint16_t thirdIndex = 2;
    std::string texture; // the material's "baseColorTexture", when set
    std::string materialName = "BODY_skin";
    std::string shader = "toon"; // in the material's extras, unless empty
    std::string rotation = "0, 0, 0, 1";
    // With w it makes a quarter turn about y: 0.7071068 is both the sine and the cosine of half of
    // 90 degrees.
    float keyRotationY = 0.7071068f; // of the clip's last key
    float keyRotationW = 0.7071068f;
    // An outline hull node of the same triangle, of the node named here (none when empty), on that skin and material.
    std::string hullOf;
    // Empty leaves the skin out of the hull's node.
    std::string hullSkin = "0";
    int hullMaterial = 0;

    std::string Json() const;
    std::string HullNode() const;
    std::string Binary() const;
    std::string Glb() const;
};

// The type is named at each call because it sets the width of what is written: the same {0, 1}
// takes 8 bytes as float and 2 as std::uint8_t. Values go out in the machine's byte order, which
// has to be little-endian, as glTF is.
template <class T>
void Put(std::string& bytes, std::initializer_list<T> values)
{
    for (const T value : values) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof raw);
        bytes.append(raw, sizeof raw);
    }
}

// The byte ranges of Binary(), in the order of the accessors of Json().
constexpr int Views[][2] = {{0, 36}, {36, 12}, {48, 48}, {96, 6}, {104, 36}, {140, 128}, {268, 8}, {276, 32}, {308, 8}};

// Order and sizes have to agree with Views and with the buffer's byteLength in Json: the last
// range starts at 308 and is 8 long, which gives 316. A value added in the middle shifts every
// range after it.
std::string Fixture::Binary() const
{
    std::string bytes;
    Put<float>(bytes, {1, 0, 0, 0, 1, 0, 0, 0, 1});                                        // positions
    Put<std::uint8_t>(bytes, {0, secondJointOfFirstVertex, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}); // joints
    // The first vertex hangs half on bone 0 and half on the bone that the setting names, so a
    // wrong index there carries real weight.
    Put<float>(bytes, {0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});                         // weights
    // Three indices of 2 bytes end at 102; the fourth value brings the data to 104, since floats
    // have to start at a multiple of 4.
    Put<std::uint16_t>(bytes, {0, 1, thirdIndex, 0});                                      // indices, padded
    Put<float>(bytes, {0.5f, 0, 0, 0, 0, 0, 0, 0, 0});                                     // the shape's deltas
    // Matrices are stored column by column, so x is the shift in the last column. The -1 undoes
    // the second bone's translation of (1, 0, 0).
    for (const float x : {0.0f, -1.0f})                                                    // bind poses
        Put<float>(bytes, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, 0, 0, 1});
    Put<float>(bytes, {0, 1});                                         // times
    Put<float>(bytes, {0, 0, 0, 1, 0, keyRotationY, 0, keyRotationW}); // rotations
    Put<float>(bytes, {0, 1});                                         // shape weights
    return bytes;
}

std::string Fixture::Json() const
{
    std::string views;
    // Accessors refer to these views by position, so the order of Views is the numbering used in
    // the text below.
    for (const auto& [offset, length] : Views)
        views += fmt::format("{}{{\"buffer\":0,\"byteOffset\":{},\"byteLength\":{}}}", views.empty() ? "" : ",", offset,
                             length);
    const std::string material = texture.empty() ? "" : fmt::format(",\"baseColorTexture\":{{\"index\":{}}}", texture);
    // fmt turns doubled braces into single ones and fills the named ones. Fragments that may be
    // empty bring their own comma, so the JSON stays valid without them. The hull's mesh uses
    // accessors 0 to 3 as the body's does, which makes it the same triangle.
    return fmt::format(R"({{
  "asset": {{"version": "2.0"}},
  "scene": 0, "scenes": [{{"nodes": [0, 2{hullRoot}]}}],
  "nodes": [
    {{"name": "root_base", "children": [1], "rotation": [{rotation}]}},
    {{"name": "j_bone", "translation": [1, 0, 0]}},
    {{"name": "Body", "mesh": 0, "skin": 0}}{hullNode}],
  "skins": [{{"name": "skin", "joints": [{firstBone}, 1], "inverseBindMatrices": 5}}],
  "meshes": [{{"name": "Body", "extras": {{"targetNames": ["mouth_a"]}},
    "primitives": [{{"attributes": {{"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}, "indices": 3, "material": 0,
                    "targets": [{{"POSITION": 4}}]}}]}},
    {{"name": "Body_hull",
    "primitives": [{{"attributes": {{"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}, "indices": 3,
                    "material": {hullMaterial}}}]}}],
  "materials": [{{"name": "{materialName}", "extras": {{{shader}"_Outline_Width": 0.01}},
                  "pbrMetallicRoughness": {{"baseColorFactor": [1, 0.5, 0.25, 1]{material}}}}}],
  "animations": [{{"name": "idle",
    "channels": [{{"sampler": 0, "target": {{"node": 1, "path": "rotation"}}}},
                 {{"sampler": 1, "target": {{"node": 2, "path": "weights"}}}}],
    "samplers": [{{"input": 6, "output": 7}}, {{"input": 6, "output": 8}}]}}],
  "accessors": [
    {{"bufferView": 0, "componentType": 5126, "count": {positionCount}, "type": "VEC3"}},
    {{"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"}},
    {{"bufferView": 2, "componentType": 5126, "count": {weights}, "type": "VEC4"}},
    {{"bufferView": 3, "componentType": {indexType}, "count": 3, "type": "SCALAR"}},
    {{"bufferView": 4, "componentType": 5126, "count": 3, "type": "VEC3"}},
    {{"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"}},
    {{"bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR"}},
    {{"bufferView": 7, "componentType": 5126, "count": 2, "type": "VEC4"}},
    {{"bufferView": 8, "componentType": 5126, "count": 2, "type": "SCALAR"}}],
  "bufferViews": [{views}],
  "buffers": [{{"byteLength": 316}}]
}})",
                       fmt::arg("materialName", materialName),
                       fmt::arg("shader", shader.empty() ? "" : fmt::format("\"shader\": \"{}\", ", shader)),
                       fmt::arg("rotation", rotation), fmt::arg("firstBone", firstBone), fmt::arg("material", material),
                       fmt::arg("weights", weightCount), fmt::arg("views", views),
                       fmt::arg("hullRoot", hullOf.empty() ? "" : ", 3"), fmt::arg("hullNode", HullNode()),
                       fmt::arg("hullMaterial", hullMaterial), fmt::arg("positionCount", positionCount),
                       fmt::arg("indexType", indexType));
}

std::string Fixture::HullNode() const
{
    // Json also drops the fourth root when there is no hull, so the scene never points at a node
    // that is not written.
    if (hullOf.empty())
        return {};
    const std::string skin = hullSkin.empty() ? "" : ", \"skin\": " + hullSkin;
    return fmt::format(
        R"(, {{"name": "Body_hull", "mesh": 1{}, "extras": {{"outlineOf": "{}", "outlineError": 0.002}}}})", skin,
        hullOf);
}

// Padding comes before the length is taken, so the length counts it: 30 bytes become 32, and with
// the 8 bytes of length and type the chunk is 40 long.
std::string Chunk(std::string bytes, char pad, std::uint32_t type)
{
    while (bytes.size() % 4 != 0)
        bytes += pad;
    std::string chunk;
    Put<std::uint32_t>(chunk, {static_cast<std::uint32_t>(bytes.size()), type});
    return chunk + bytes;
}

std::string GlbOf(const std::string& chunks)
{
    std::string file;
    // The last number is the length of the whole file, these 12 bytes included: chunks of 40 bytes
    // give 52.
    Put<std::uint32_t>(file, {0x46546C67, 2, static_cast<std::uint32_t>(12 + chunks.size())});
    return file + chunks;
}

std::string Fixture::Glb() const
{
    // glTF wants the description first, padded with spaces, and the data after it, padded with
    // zeros.
    return GlbOf(Chunk(Json(), ' ', 0x4E4F534A) + Chunk(Binary(), '\0', 0x004E4942));
}

class GltfReader : public EngineTest {};

TEST_F(GltfReader, BringsTheHierarchySkinShapeMaterialAndClipIntoTheEnginesSpace)
{
    const ModelContent model = Gltf::Read(Fixture().Glb(), "MDL_TEST");

    ASSERT_TRUE(model.root);
    EXPECT_EQ(model.root->Name(), "MDL_TEST");
    EXPECT_EQ(model.root->Find("root_base/j_bone")->GetTransform()->LocalPosition(),
              Vector3(-1, 0, 0)); // x is mirrored

    const Ref<SkinnedMeshRenderer> renderer = model.root->Find<SkinnedMeshRenderer>("Body");
    ASSERT_TRUE(renderer);
    EXPECT_THAT(renderer->BoneNames(), testing::ElementsAre("root_base", "j_bone"));
    EXPECT_EQ(renderer->RootBone()->Name(), "root_base");
    const Mesh& mesh = *renderer->SharedMesh();
    EXPECT_EQ(mesh.Vertices()[0], Vector3(-1, 0, 0));
    EXPECT_THAT(mesh.Triangles(0), testing::ElementsAre(0, 2, 1)); // turned back the right way out
    EXPECT_EQ(mesh.BoneWeights()[0].index, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(mesh.BoneWeights()[0].weight[1], 0.5f);
    // Index 3 is the matrix's last column, its shift. The file's -1 along x becomes 1, as the
    // mirroring asks for.
    EXPECT_EQ(mesh.BindPoses()[1][3], Vector4(1, 0, 0, 1));
    ASSERT_EQ(mesh.BlendShapeCount(), 1);
    EXPECT_EQ(mesh.BlendShapes()[0].name, "mouth_a");
    EXPECT_EQ(mesh.BlendShapes()[0].frames[0].vertices[0], Vector3(-0.5f, 0, 0));
    EXPECT_FALSE(mesh.OutlineHull()); // a model without a hull draws its outline from the mesh itself

    const Material& material = *renderer->SharedMaterials().at(0);
    EXPECT_EQ(material.Name(), "BODY_skin");
    EXPECT_FLOAT_EQ(material.GetFloat("_Outline_Width"), 0.01f);
    EXPECT_NEAR(material.GetColor("_Color").g, 0.735f, 0.01f); // the file's linear colour, as the screen shows it

    ASSERT_EQ(model.clips.size(), 1u);
    const ClipData& clip = model.clips[0];
    EXPECT_EQ(clip.name, "idle");
    EXPECT_FLOAT_EQ(clip.length, 1);
    ASSERT_EQ(clip.tracks.size(), 2u);
    // The path starts below the model's root, so the asset's name is not part of it.
    EXPECT_EQ(clip.tracks[0].path, "root_base/j_bone");
    EXPECT_EQ(clip.tracks[0].field, "localRotation");
    EXPECT_NEAR(clip.tracks[0].keys[1].value.y, -0.7071f, 1e-4f); // a turn about y runs the other way
    EXPECT_EQ(clip.tracks[1].component, "SkinnedMeshRenderer");
    EXPECT_EQ(clip.tracks[1].field, "blendShape.mouth_a");
    // The file counts a shape's weight from 0 to 1 and the engine from 0 to 100.
    EXPECT_FLOAT_EQ(clip.tracks[1].keys[1].value.x, 100);
    model.root->DestroyNow();
}

// A quaternion of four zeros cannot be normalised, as that divides by its length. Both places
// where a file can hold one are covered: a node, which ends up unturned, and a clip's key, which
// has to come out with length 1.
TEST_F(GltfReader, ARotationOfNoLengthIsTakenAsNone)
{
    const ModelContent model =
        Gltf::Read(Fixture{.rotation = "0, 0, 0, 0", .keyRotationY = 0, .keyRotationW = 0}.Glb(), "MDL_ZERO");
    EXPECT_EQ(model.root->Find("root_base")->GetTransform()->LocalRotation(), NoRotation);
    const AnimationKey& zero = model.clips.at(0).tracks.at(0).keys.back();
    EXPECT_FLOAT_EQ(glm::length(zero.value), 1);
    model.root->DestroyNow();
}

TEST_F(GltfReader, AMaterialWithoutAShaderInItsExtrasTakesTheOneItIsNamedAfterElseToon)
{
    // "unlit" is itself the name of a shader, while "HAIR_main" is not and falls back.
    for (const auto& [name, shader] : {std::pair{"unlit", "unlit"}, std::pair{"HAIR_main", "toon"}}) {
        const ModelContent model = Gltf::Read(Fixture{.materialName = name, .shader = ""}.Glb(), "MDL_SHADER");
        EXPECT_EQ(model.materials.at(0)->GetShader().name, shader) << name;
        model.root->DestroyNow();
    }
}

TEST_F(GltfReader, AnOutlineHullNodeBecomesTheHullOfItsOwnersMeshAndNoObject)
{
    const ModelContent model = Gltf::Read(Fixture{.hullOf = "Body"}.Glb(), "MDL_HULL");
    EXPECT_FALSE(model.root->Find("Body_hull"));
    const Mesh& mesh = *model.root->Find<SkinnedMeshRenderer>("Body")->SharedMesh();
    ASSERT_TRUE(mesh.OutlineHull());
    const Mesh& hull = *mesh.OutlineHull();
    ASSERT_EQ(hull.SubMeshCount(), mesh.SubMeshCount());
    EXPECT_THAT(hull.Triangles(0), testing::ElementsAre(0, 2, 1));
    // Both are on the same skin, so the hull bends with its owner; the hull's mesh has no targets
    // and so brings no shapes of its own.
    EXPECT_EQ(hull.BindPoses(), mesh.BindPoses());
    EXPECT_EQ(hull.BlendShapeCount(), 0);
    EXPECT_FLOAT_EQ(mesh.OutlineHullError(), 0.002f);
    // Compares addresses: the hull itself is handed out and not a copy of it.
    EXPECT_EQ(&mesh.OutlineMeshFor(0), &hull);
    model.root->DestroyNow();
}

struct Spoiled {
    const char* what;
    Fixture fixture;
    const char* message;
};

class SpoiledModels : public EngineTest, public testing::WithParamInterface<Spoiled> {};

// Only a ContentError is caught, so another kind of exception fails the test as well. The message
// has to hold both the asset's name and the words that tell this fault from the others.
TEST_P(SpoiledModels, AreRefusedNamingTheAsset)
{
    try {
        (void)Gltf::Read(GetParam().fixture.Glb(), "MDL_SPOILED");
        FAIL() << "read";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("MDL_SPOILED"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// The fixture has nodes 0 to 2, two bones and no textures, which is why bone 7, joint 9 and
// texture 0 point at nothing. In the signed 16-bit type 5122 the index 0xFFFF reads as -1. Cases
// are named by number because googletest allows only letters, digits and underscores in a name,
// not the sentences used here.
INSTANTIATE_TEST_SUITE_P(
    GltfReader, SpoiledModels,
    testing::Values(Spoiled{"a bone that is no node", {.firstBone = "7"}, "bone"},
                    Spoiled{"a vertex bent by a bone beyond the skin",
                            {.secondJointOfFirstVertex = 9},
                            "is bent by bone 9, but its skin \"skin\" has 2 bones"},
                    Spoiled{"fewer weights than vertices", {.weightCount = 2}, "2 bone weights for 3 vertices"},
                    Spoiled{"a texture that is not there", {.texture = "0"}, "texture"},
                    Spoiled{
                        "a hull of no node", {.hullOf = "Nobody"}, "is of \"Nobody\", which is no node with a mesh"},
                    Spoiled{"a hull on another skin", {.hullOf = "Body", .hullSkin = ""}, "is not on the skin of"},
                    Spoiled{"a hull of another material",
                            {.hullOf = "Body", .hullMaterial = 1},
                            "draws a material that its owner does not"},
                    Spoiled{"more vertices than any memory holds, in a buffer of three",
                            {.positionCount = 1000000000000000000},
                            "beyond its buffer"},
                    Spoiled{"a negative triangle corner",
                            {.indexType = 5122, .thirdIndex = 0xFFFF},
                            "a triangle with a vertex that it does not have"},
                    Spoiled{"a shader that there is not", {.shader = "glow"}, "asks for the shader \"glow\""}),
    [](const auto& info) { return std::to_string(info.index); });

// Makes a chain in which each node is the only child of the one before. For a depth of 3, node 0
// holds 1 and 1 holds 2; the last has no children and no comma after it. The JSON itself stays
// shallow, so only walking the hierarchy goes deep.
std::string NestedNodes(int depth)
{
    std::string nodes;
    for (int node = 0; node + 1 < depth; ++node)
        nodes += fmt::format(R"({{"name": "n", "children": [{}]}},)", node + 1);
    return R"({"asset": {"version": "2.0"}, "nodes": [)" + nodes + R"({"name": "n"}]})";
}

// Here the text itself is nested, two levels giving [[]], so the depth is met as soon as the JSON
// is parsed.
std::string NestedExtras(int depth)
{
    return R"({"asset": {"version": "2.0"}, "extras": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Descriptions that are walked by recursion, too deep for any stack.
TEST_F(GltfReader, RefusesDescriptionsAndHierarchiesNestedBeyondItsBounds)
{
    for (const std::string& json : {NestedNodes(30000), NestedExtras(100000)}) {
        try {
            (void)Gltf::Read(GlbOf(Chunk(json, ' ', 0x4E4F534A)), "MDL_DEEP");
            FAIL() << "read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("MDL_DEEP"));
            EXPECT_THAT(error.what(), HasSubstr("nested more than"));
        }
    }
    // A chain of 100 has to be read, which keeps the bound from being set too low for real
    // skeletons.
    Gltf::Read(GlbOf(Chunk(NestedNodes(100), ' ', 0x4E4F534A)), "MDL_DEEP").root->DestroyNow();
}

TEST_F(GltfReader, RefusesWhatIsNoGltfFileAndNeverOpensOtherFiles)
{
    EXPECT_THROW((void)Gltf::Read("not a model", "MDL_JUNK"), ContentError);
    // Has to match what Json writes character for character: if find came back with npos, replace
    // would throw std::out_of_range.
    const std::string from = R"("buffers": [{"byteLength": 316}])";
    std::string json = Fixture().Json();
    json.replace(json.find(from), from.size(), R"("buffers": [{"byteLength": 316, "uri": "/etc/passwd"}])");
    try {
        (void)Gltf::Read(Chunk(json, ' ', 0x4E4F534A), "MDL_OUTSIDE");
        FAIL() << "read";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("MDL_OUTSIDE"));
    }
}

// Every digit of the description turned into a 9 (counts, indices and offsets beyond their ends), every bone index
// beyond the skin, and the file cut short at many places: each is read or refused, never misread.
TEST_F(GltfReader, DamagedCopiesAreReadOrRefusedButNeverMisread)
{
    const std::string glb = Fixture().Glb();
    std::vector<std::string> copies;
    // The description starts at byte 20, after 12 bytes of file header and 8 of chunk header. One
    // digit is swapped for another, so the lengths in those headers stay right and the damage gets
    // as far as the description's values.
    for (std::size_t at = 20; at < 20 + Fixture().Json().size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(glb[at]))) {
            copies.push_back(glb);
            copies.back()[at] = '9';
        }
    }
    // Counting back from the end works because the data is 316 bytes long, a multiple of 4, and so
    // gets no padding.
    const std::size_t binary = glb.size() - Fixture().Binary().size();
    // Views[1] is the range of the joints, one byte for each index, so 0xff names bone 255 of a
    // skin that has two.
    for (std::size_t at = binary + Views[1][0]; at < binary + Views[1][0] + Views[1][1]; ++at) {
        copies.push_back(glb);
        copies.back()[at] = '\xff';
    }
    // The lengths run 0, 29, 58 and on: an empty file first, then cuts through the description and
    // the data.
    for (std::size_t length = 0; length < glb.size(); length += 29)
        copies.push_back(glb.substr(0, length));
    for (const std::string& copy : copies) {
        try {
            // A copy may still be readable, for one where the digit was a 9 already, so success is
            // accepted as well as a ContentError.
            Gltf::Read(copy, "MDL_DAMAGED").root->DestroyNow();
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("MDL_DAMAGED"));
        }
    }
}

} // namespace
} // namespace Engine::Testing
