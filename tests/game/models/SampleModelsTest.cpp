#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/models/Model.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NearestPoints.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ranges>
#include <set>
#include <tuple>

namespace Engine::Testing {
namespace {

// The joints that body proportions and fitting address, and a chain of each limb whose bones run along local x.
std::vector<std::string> SkeletonJoints()
{
    std::vector<std::string> joints{"root_base", "j_hip", "e_spine", "j_spine", "j_chest", "j_neck", "j_head"};
    for (const char* side : {"L", "R"}) {
        for (const char* name : {"j_breast", "j_collar", "j_arm", "j_elbow", "j_forearm", "j_cuff", "j_wrist", "j_hand",
                                 "j_weapon", "j_upleg", "j_uplegvolume", "j_leg", "j_kneeaux1", "j_foot", "e_toe"})
            joints.push_back(fmt::format("{}_{}", name, side));
        for (int i = 1; i <= 4; ++i)
            joints.push_back(fmt::format("j_armaux{}_{}", i, side));
        for (int i = 1; i <= 3; ++i) {
            joints.push_back(fmt::format("j_uplegaux{}_{}", i, side));
            for (const char* finger : {"indexfinger", "middlefinger", "ringfinger", "littlefinger", "thumb"})
                joints.push_back(fmt::format("j_{}{}_{}", finger, i, side));
        }
        for (int i = 1; i <= 2; ++i) {
            joints.push_back(fmt::format("j_forearmaux{}_{}", i, side));
            joints.push_back(fmt::format("j_legaux{}_{}", i, side));
        }
    }
    for (const char* column : {"FC", "FL", "FR", "L", "R", "BL", "BR"}) {
        for (int i = 1; i <= 4; ++i)
            joints.push_back(fmt::format("j_skirt{}_{}", i, column));
    }
    return joints;
}

constexpr std::pair<const char*, const char*> Bones[] = {
    {"j_arm_L", "j_forearm_L"}, {"j_forearm_R", "j_hand_R"}, {"j_upleg_L", "j_leg_L"},
    {"j_leg_R", "j_foot_R"},    {"j_spine", "j_chest"},      {"j_neck", "j_head"},
};

// Every dress is made for each of the body patterns: normal, slender, sexy and gigantic.
constexpr int BodyPatterns = 4;

class SampleModels : public EngineTest {
protected:
    // A model from its bundle: by default its own, "model/" and its name.
    Asset<Model> Load(const std::string& name, std::string bundleName = "")
    {
        if (bundleName.empty())
            bundleName = "model/" + Strings::ToLower(name);
        const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/" + bundleName;
        bundle = Bundle::Open(Files::Read(path).value_or(""), path);
        return bundle->Load<Model>(name);
    }

    // Runs `check` on the uniform's skinned meshes in each of the four body patterns, with its model's name.
    template <typename Check>
    void ForEachUniform(Check check)
    {
        ForEachDress("0001", check);
    }

    // The same for each dress: the uniform (0001) and the festival kimono (0002).
    template <typename Check>
    void ForEachDress(Check check)
    {
        for (const char* dress : {"0001", "0002"})
            ForEachDress(dress, check);
    }

    template <typename Check>
    void ForEachDress(const char* dress, Check check)
    {
        for (int pattern = 0; pattern < BodyPatterns; ++pattern) {
            const std::string name = fmt::format("MDL_DRESS_{}_{:02}", dress, pattern);
            const Asset<Model> model = Load(name, fmt::format("avatar/dress/dress_{}", dress));
            if (!model) {
                ADD_FAILURE() << name << " does not load";
                continue;
            }
            check(name, model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include));
        }
    }

    // The test character's skinned meshes, each with its materials; none when she does not load.
    std::vector<Ref<SkinnedMeshRenderer>> TestCharactersMeshes()
    {
        const Asset<Model> model = Load("MDL_OVRA_0001");
        std::vector<Ref<SkinnedMeshRenderer>> meshes;
        if (!model) {
            ADD_FAILURE() << "MDL_OVRA_0001 does not load";
            return meshes;
        }
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            if (renderer->SharedMesh())
                meshes.push_back(renderer);
        }
        return meshes;
    }

    std::shared_ptr<Bundle> bundle;
};

TEST_F(SampleModels, TheTestCharacterStandsOnTheBaseSkeletonWithHerFacesShapesAndClips)
{
    const Asset<Model> model = Load("MDL_OVRA_0001");
    ASSERT_TRUE(model);
    const Ref<GameObject> root = model->Objects()->Original();
    const Ref<GameObject> base = root->Find("PRF_BASE_0000");
    ASSERT_TRUE(base);
    ASSERT_TRUE(base->Find("root_base"));
    for (const std::string& joint : SkeletonJoints())
        EXPECT_TRUE(base->FindDeep(joint)) << joint;
    for (const auto& [joint, next] : Bones) {
        const Vector3 along = base->FindDeep(next)->GetTransform()->LocalPosition();
        EXPECT_GT(along.x, 0.02f) << joint;
        EXPECT_LT(glm::length(Vector2(along.y, along.z)), 1e-4f) << joint;
    }

    std::vector<std::string> shapes;
    for (const Asset<Mesh>& mesh : model->Meshes()) {
        for (const BlendShape& shape : mesh->BlendShapes())
            shapes.push_back(shape.name);
    }
    EXPECT_THAT(shapes, testing::IsSupersetOf({"mouth_a", "mouth_i", "mouth_u", "mouth_e", "mouth_o", "eye_close"}));
    std::vector<std::string> materials;
    for (const Asset<Material>& material : model->Materials())
        materials.push_back(material->Name());
    EXPECT_THAT(materials,
                testing::IsSupersetOf({"BODY_skin", "FACE_skin", "HAIR_main", "DRESS_hakama", "SWD_0001_blade"}));
    for (const char* clip : {"idle", "attack", "look"})
        EXPECT_TRUE(model->FindClip(clip)) << clip;
}

// Along z, where the face looks, the summed winding of a material's triangles on the face.
float FacingOf(const Mesh& mesh, const std::vector<Asset<Material>>& materials, std::string_view name)
{
    float sum = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
        if (!materials[subMesh] || materials[subMesh]->Name() != name)
            continue;
        const std::vector<std::uint32_t>& triangles = mesh.Triangles(subMesh);
        for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
            const Vector3 a = mesh.Vertices()[triangles[at]];
            const Vector3 b = mesh.Vertices()[triangles[at + 1]];
            const Vector3 c = mesh.Vertices()[triangles[at + 2]];
            sum += glm::cross(b - a, c - a).z;
        }
    }
    return sum;
}

// The face's strokes are wound as the whites of her eyes are, towards the front: wound the other way round, the lashes,
// brows and nose were culled as back faces and never drawn.
TEST_F(SampleModels, TheFacesStrokesFaceForwardsAsHerEyesDo)
{
    int faces = 0;
    for (const Ref<SkinnedMeshRenderer>& renderer : TestCharactersMeshes()) {
        const Asset<Mesh>& mesh = renderer->SharedMesh();
        const float eyes = FacingOf(*mesh, renderer->SharedMaterials(), "FACE_eyewhite");
        if (eyes == 0)
            continue;
        ++faces;
        for (const char* stroke : {"FACE_lash", "FACE_brow"})
            EXPECT_GT(FacingOf(*mesh, renderer->SharedMaterials(), stroke) * eyes, 0) << stroke;
    }
    EXPECT_EQ(faces, 1);
}

// The triangles of one material, each as its three corners' vertex indices.
std::vector<std::array<std::uint32_t, 3>> TrianglesOf(const Mesh& mesh, const std::vector<Asset<Material>>& materials,
                                                      std::string_view name)
{
    std::vector<std::array<std::uint32_t, 3>> result;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
        if (!materials[subMesh] || materials[subMesh]->Name() != name)
            continue;
        const std::vector<std::uint32_t>& triangles = mesh.Triangles(subMesh);
        for (std::size_t at = 0; at + 2 < triangles.size(); at += 3)
            result.push_back({triangles[at], triangles[at + 1], triangles[at + 2]});
    }
    return result;
}

// How far along z, where the face looks, the triangle lies under a point seen from the front, where the point lies
// within it or up to `slack` beyond its edges; none elsewhere, or where the triangle stands edge-on to the front.
std::optional<float> DepthWithin(Vector3 point, const std::array<std::uint32_t, 3>& triangle,
                                 const std::vector<Vector3>& at, float slack = 0)
{
    const auto [i, j, k] = triangle;
    const glm::vec2 a(at[i]), b(at[j]), c(at[k]), p(point);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12f)
        return std::nullopt;
    const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
    const float v = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
    const float w = 1 - u - v;
    const float edge = slack / std::sqrt(std::abs(area));
    if (u >= -edge && v >= -edge && w >= -edge)
        return u * at[i].z + v * at[j].z + w * at[k].z;
    return std::nullopt;
}

// How far along z the triangles lie under a point seen from the front; none if none is there.
std::optional<float> DepthUnder(Vector3 point, const std::vector<std::array<std::uint32_t, 3>>& triangles,
                                const std::vector<Vector3>& at)
{
    constexpr float Slack = 1e-4f; // a tenth of a millimetre: the teeth's ends lie on the mouth's fan's edges
    for (const std::array<std::uint32_t, 3>& triangle : triangles) {
        if (const std::optional<float> depth = DepthWithin(point, triangle, at, Slack))
            return depth;
    }
    return std::nullopt;
}

// Her open smile shows its upper teeth and her tongue, laid on the mouth's own flat fan: laid on the skin, whose curve
// the fan cuts across, the teeth sank behind the mouth and showed only at its corners. At rest and in every shape of
// the mouth that the lip sync plays, every corner of either lies within the mouth and before it, and none within the
// other, where the two would fight for the same pixels.
TEST_F(SampleModels, AnOpenSmilesTeethAndTongueLieApartWithinHerMouthAndBeforeItInEveryShape)
{
    constexpr std::pair<const char*, const char*> Inlays[] = {{"FACE_teeth", "FACE_tongue"},
                                                              {"FACE_tongue", "FACE_teeth"}};
    int faces = 0;
    for (const Ref<SkinnedMeshRenderer>& renderer : TestCharactersMeshes()) {
        const Asset<Mesh>& mesh = renderer->SharedMesh();
        const auto mouth = TrianglesOf(*mesh, renderer->SharedMaterials(), "FACE_mouth");
        if (mouth.empty())
            continue;
        ++faces;
        std::vector<std::pair<std::string, std::vector<Vector3>>> shapes{{"rest", mesh->Vertices()}};
        for (const BlendShape& shape : mesh->BlendShapes()) {
            if (!shape.name.starts_with("mouth_") || shape.frames.empty())
                continue;
            std::vector<Vector3> moved = mesh->Vertices();
            for (std::size_t index = 0; index < moved.size(); ++index)
                moved[index] += shape.frames.back().vertices[index];
            shapes.emplace_back(shape.name, std::move(moved));
        }
        EXPECT_GE(shapes.size(), 6u);
        for (const auto& [inlay, other] : Inlays) {
            const auto triangles = TrianglesOf(*mesh, renderer->SharedMaterials(), inlay);
            const auto others = TrianglesOf(*mesh, renderer->SharedMaterials(), other);
            ASSERT_FALSE(triangles.empty()) << inlay;
            for (const auto& [name, at] : shapes) {
                for (const auto& corners : triangles) {
                    for (std::uint32_t index : corners) {
                        const std::optional<float> under = DepthUnder(at[index], mouth, at);
                        ASSERT_TRUE(under) << name << ": a corner of " << inlay << " lies outside the mouth";
                        EXPECT_GT(at[index].z, *under) << name << ": a corner of " << inlay << " lies behind the mouth";
                        EXPECT_FALSE(DepthUnder(at[index], others, at))
                            << name << ": a corner of " << inlay << " lies within " << other;
                    }
                }
            }
        }
    }
    EXPECT_EQ(faces, 1);
}

// The strokes drawn on a warden's hair: the locks' and tresses' lines, the braid's lines, the shine and its ring, the
// ponytail's streaks.
constexpr const char* HairStrokes[] = {"HAIR_strand", "HAIR_plait_line", "HAIR_shine", "HAIR_shine_ring",
                                       "HAIR_streak"};

// Every stroke on a warden's hair lies just over the hair, and faces out of it: a line that leapt from one piece onto
// the next stood out from the hair as a thread between them, a point of the shine that fell through the opening for
// her face put a triangle across her head, and a stroke wound the other way round is culled as a back face and never
// drawn. Where pieces of hair cross, a stroke may lie nearest the inside of another piece, so the facing is held of
// nearly all of each kind of stroke rather than of every triangle.
TEST_F(SampleModels, EveryStrokeOnAWardensHairLiesJustOverTheHairAndFacesOutOfIt)
{
    constexpr float Over = 0.005f; // the shine lies 3 mm over the hair, and its broad faces sink by up to a millimetre
    constexpr float FacingOut = 0.9f;
    for (int warden = 1; warden <= 8; ++warden) {
        const std::string name = fmt::format("MDL_HAIR_{:04}_00", warden);
        const Asset<Model> model = Load(name, fmt::format("avatar/hair/hair_{:04}", warden));
        ASSERT_TRUE(model) << name;
        int strokes = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Vector3>& at = mesh.Vertices();
            auto hair = TrianglesOf(mesh, renderer->SharedMaterials(), "HAIR_main");
            std::ranges::copy(TrianglesOf(mesh, renderer->SharedMaterials(), "HAIR_braid"), std::back_inserter(hair));
            for (const char* stroke : HairStrokes) {
                const auto triangles = TrianglesOf(mesh, renderer->SharedMaterials(), stroke);
                int out = 0;
                for (const auto& [i, j, k] : triangles) {
                    const Vector3 middle = (at[i] + at[j] + at[k]) / 3.0f;
                    float distance = std::numeric_limits<float>::max();
                    Vector3 under{};
                    for (const auto& [a, b, c] : hair) {
                        const float there = glm::distance(middle, NearestOnTriangle(middle, at[a], at[b], at[c]));
                        if (there < distance) {
                            distance = there;
                            under = glm::cross(at[b] - at[a], at[c] - at[a]);
                        }
                    }
                    EXPECT_LT(distance, Over) << name << ": a triangle of " << stroke << " stands off the hair";
                    out += glm::dot(glm::cross(at[j] - at[i], at[k] - at[i]), under) > 0;
                }
                EXPECT_GE(out, FacingOut * std::ssize(triangles)) << name << ": " << stroke << " faces into the hair";
                strokes += std::ssize(triangles);
            }
        }
        EXPECT_GT(strokes, 0) << name;
    }
}

// 朱宮 灯里's card paints the light streaks down her ponytail as clearly on the tail's shaded side as on its lit side:
// their normals face forwards, as her face's do, so that they fall into shade only with her face. Lit by the tail's
// own roundness, the streak on the lock behind her and the tresses' sides turned from the light sank into the hair's
// shade.
TEST_F(SampleModels, ThePonytailsStreaksAreLitAsHerFaceIs)
{
    constexpr float LeastForwards = 0.7f;
    const Asset<Model> model = Load("MDL_HAIR_0001_00", "avatar/hair/hair_0001");
    ASSERT_TRUE(model);
    int corners = 0;
    for (const Ref<SkinnedMeshRenderer>& renderer :
         model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const Mesh& mesh = *renderer->SharedMesh();
        for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), "HAIR_streak")) {
            for (const std::uint32_t corner : triangle) {
                EXPECT_GT(glm::normalize(mesh.Normals()[corner]).z, LeastForwards) << "corner " << corner;
                ++corners;
            }
        }
    }
    EXPECT_GT(corners, 0);
}

// Whether any of the triangles lies before a point seen from the front: over it, and nearer along z, where she looks.
bool HiddenFromTheFront(Vector3 point, const std::vector<std::array<std::uint32_t, 3>>& triangles,
                        const std::vector<Vector3>& at)
{
    return std::ranges::any_of(triangles, [&](const std::array<std::uint32_t, 3>& triangle) {
        const std::optional<float> depth = DepthWithin(point, triangle, at);
        return depth && *depth > point.z;
    });
}

// A warden's bows show from the front as her card draws them: 朱宮 灯里's large white bow over her crown (tied on the
// ponytail behind her crown, the hair hid all but its top loop, and leaning further, its inner loop sank into the
// crown) and 穂積 こがね's red bows before the ties of her twin tails (centred within her crown, each showed one loop).
TEST_F(SampleModels, AWardensBowsShowFromTheFront)
{
    constexpr float LeastShown = 0.7f; // of their corners: their ends hang behind the tails, and loops lie on her crown
    for (const int warden : {1, 3}) {
        const Asset<Model> model =
            Load(fmt::format("MDL_HAIR_{:04}_00", warden), fmt::format("avatar/hair/hair_{:04}", warden));
        ASSERT_TRUE(model) << warden;
        int corners = 0, shown = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            const auto hair = TrianglesOf(mesh, renderer->SharedMaterials(), "HAIR_main");
            std::set<std::uint32_t> bows;
            for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), "HAIR_ribbon"))
                bows.insert(triangle.begin(), triangle.end());
            for (std::uint32_t index : bows) {
                ++corners;
                shown += !HiddenFromTheFront(mesh.Vertices()[index], hair, mesh.Vertices());
            }
        }
        ASSERT_GT(corners, 0) << warden;
        EXPECT_GE(shown, LeastShown * corners) << "warden " << warden << ": " << shown << " of " << corners;
    }
}

// A dress, the cloth that her swap textures print with her motif, and the swap sets that there are of it.
struct PrintedDress {
    const char* model;
    const char* printed;
    std::vector<int> swaps;
};

// Where a dress's print cell begins across its picture: right of the 128-pixel square of colour cells in a picture
// of 512.
constexpr float PrintCellLeft = 128.0f / 512;

const PrintedDress PrintedDresses[] = {{"DRESS_0001", "DRESS_trim", {1, 2, 3, 4, 5, 6, 7, 8}},
                                       {"DRESS_0002", "DRESS_top", {1, 11, 12, 13, 14, 15, 16, 17, 18}}};

TEST_F(SampleModels, ADressDrawsItsPrintFromThePrintCellOfPicturesAllOfOneSize)
{
    for (const PrintedDress& dress : PrintedDresses) {
        const std::string bundleName = "avatar/dress/" + Strings::ToLower(dress.model);
        for (int pattern = 0; pattern < BodyPatterns; ++pattern) {
            const std::string name = fmt::format("MDL_{}_{:02}", dress.model, pattern);
            const Asset<Model> model = Load(name, bundleName);
            ASSERT_TRUE(model) << name;
            std::optional<Vector2> size;
            for (const Ref<SkinnedMeshRenderer>& renderer :
                 model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
                const Mesh& mesh = *renderer->SharedMesh();
                const std::vector<Asset<Material>>& materials = renderer->SharedMaterials();
                for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
                    const Asset<Texture> picture = materials[subMesh]->GetTexture(Material::MainTextureProperty);
                    if (!picture)
                        continue;
                    size = Vector2(picture->Width(), picture->Height());
                    // Every other cloth lies within the colour cells. The printed cloth lies in the print cell
                    // but for the faces of a colour of its own (the uniform's collar band, a shade darker than her
                    // haori), each of which lies wholly in its colour cell.
                    const bool printed = materials[subMesh]->Name() == dress.printed;
                    const std::vector<std::uint32_t>& triangles = mesh.Triangles(subMesh);
                    std::size_t inPrintCell = 0;
                    for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
                        const auto inCell = [&](int corner) {
                            return mesh.Uv()[triangles[at + corner]].x > PrintCellLeft;
                        };
                        ASSERT_TRUE(inCell(0) == inCell(1) && inCell(1) == inCell(2))
                            << name << "'s " << materials[subMesh]->Name() << " crosses the print cell's edge";
                        ASSERT_TRUE(printed || !inCell(0)) << name << "'s " << materials[subMesh]->Name();
                        inPrintCell += inCell(0);
                    }
                    if (printed)
                        EXPECT_GT(inPrintCell, triangles.size() / 3 / 2) << name << "'s " << dress.printed;
                }
            }
            ASSERT_TRUE(size) << name << " draws no picture";
            // A swap texture of another size would put every cloth's UVs in the wrong cell.
            for (const int swap : dress.swaps) {
                const std::string texture = fmt::format("{}_{:02}_D", dress.model, swap);
                const Asset<Texture> loaded = bundle->Load<Texture>(texture);
                ASSERT_TRUE(loaded) << texture;
                EXPECT_EQ(Vector2(loaded->Width(), loaded->Height()), *size) << texture;
            }
        }
    }
}

// Where a bone of the renderer stands in its mesh's own space, as it was bound.
std::optional<Vector3> BoundJoint(const SkinnedMeshRenderer& renderer, std::string_view name)
{
    const std::vector<Ref<Transform>>& bones = renderer.Bones();
    for (std::size_t bone = 0; bone < bones.size() && bone < renderer.SharedMesh()->BindPoses().size(); ++bone) {
        if (bones[bone] && bones[bone]->GetGameObject()->Name() == name)
            return Vector3(glm::inverse(renderer.SharedMesh()->BindPoses()[bone]) * Vector4(0, 0, 0, 1));
    }
    return std::nullopt;
}

// Her forearm as a mesh was bound: how far a point lies along it from the elbow (0) to the wrist (1), and its offset
// from the forearm's line there.
struct Forearm {
    Vector3 elbow;
    Vector3 along;

    float ShareOf(Vector3 at) const { return glm::dot(at - elbow, along) / glm::dot(along, along); }
    Vector3 OutOf(Vector3 at) const { return at - (elbow + along * ShareOf(at)); }
};

std::optional<Forearm> ForearmOf(const SkinnedMeshRenderer& renderer, char side)
{
    const std::optional<Vector3> elbow = BoundJoint(renderer, fmt::format("j_forearm_{}", side));
    const std::optional<Vector3> wrist = BoundJoint(renderer, fmt::format("j_hand_{}", side));
    if (!elbow || !wrist)
        return std::nullopt;
    return Forearm{*elbow, *wrist - *elbow};
}

// Round her left forearm, between the elbow and the haori sleeve's end: further out than the forearm's skin and the
// kimono's sleeve on it, within the sleeve's reach.
constexpr float SleeveFrom = 0.045f;
constexpr float SleeveTo = 0.11f;
constexpr float SleeveShares[] = {0.15f, 0.8f};

TEST_F(SampleModels, TheHaorisSleevesAreHerColourOutsideAndTheHakamasWithin)
{
    ForEachUniform([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        int outside = 0;
        int within = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            const std::optional<Forearm> forearm = ForearmOf(*renderer, 'L');
            if (!forearm)
                continue;
            const Mesh& mesh = *renderer->SharedMesh();
            for (const char* cloth : {"DRESS_trim", "DRESS_hakama"}) {
                for (const auto& [a, b, c] : TrianglesOf(mesh, renderer->SharedMaterials(), cloth)) {
                    const Vector3 pa = mesh.Vertices()[a];
                    const Vector3 centre = (pa + mesh.Vertices()[b] + mesh.Vertices()[c]) / 3.0f;
                    const float share = forearm->ShareOf(centre);
                    const Vector3 out = forearm->OutOf(centre);
                    if (share < SleeveShares[0] || share > SleeveShares[1] || glm::length(out) < SleeveFrom ||
                        glm::length(out) > SleeveTo)
                        continue;
                    const Vector3 facing = glm::cross(mesh.Vertices()[b] - pa, mesh.Vertices()[c] - pa);
                    const bool facesOut = glm::dot(facing, out) > 0;
                    EXPECT_EQ(facesOut, std::string_view(cloth) == "DRESS_trim")
                        << name << ": a " << cloth << " triangle of the sleeve faces " << (facesOut ? "out" : "in");
                    ++(facesOut ? outside : within);
                }
            }
        }
        EXPECT_GT(outside, 20) << name;
        EXPECT_GT(within, 20) << name;
    });
}

// Below the haori's sleeve, which ends 0.85 of the way from the elbow to the wrist, the kimono's dark sleeve shows
// on her forearm up to 0.95 of the way, with one gold line round it a little short of its end, as her cards draw it:
// gold all round each forearm (at least a face every 30 degrees), facing out, no broader than `GoldLineBroadest`, and
// dark on both sides of it. The line is a row of her body's forearm.
constexpr float UnderSleeveShares[] = {0.85f, 0.95f};
constexpr float ForearmReach = 0.05f;
constexpr float GoldLineBroadest = 0.015f;
constexpr int GoldLineSectors = 12;

// The cloths round one forearm of a body: where along it the gold spans, which sectors round it the gold reaches,
// and where each dark face spans.
struct UnderSleeve {
    float goldFrom = 1;
    float goldTo = 0;
    std::set<int> goldSectors;
    std::vector<std::pair<float, float>> dark;
    float length = 0;

    bool DarkBetween(float from, float to) const
    {
        return std::ranges::any_of(dark, [&](const auto& face) { return face.second > from && face.first < to; });
    }
};

UnderSleeve UnderSleeveOf(const SkinnedMeshRenderer& body, const Forearm& forearm, const std::string& name)
{
    UnderSleeve sleeve;
    sleeve.length = glm::length(forearm.along);
    const Vector3 across = glm::normalize(glm::cross(forearm.along, Vector3(0, 0, 1)));
    const Vector3 across2 = glm::normalize(glm::cross(forearm.along, across));
    const Mesh& mesh = *body.SharedMesh();
    for (const char* cloth : {"DRESS_cord", "DRESS_hakama"}) {
        const bool gold = std::string_view(cloth) == "DRESS_cord";
        for (const auto& [a, b, c] : TrianglesOf(mesh, body.SharedMaterials(), cloth)) {
            const Vector3 pa = mesh.Vertices()[a], pb = mesh.Vertices()[b], pc = mesh.Vertices()[c];
            const Vector3 centre = (pa + pb + pc) / 3.0f;
            const float share = forearm.ShareOf(centre);
            const Vector3 out = forearm.OutOf(centre);
            if (glm::length(out) > ForearmReach || share < 0 || share > 1)
                continue;
            const float from = std::min({forearm.ShareOf(pa), forearm.ShareOf(pb), forearm.ShareOf(pc)});
            const float to = std::max({forearm.ShareOf(pa), forearm.ShareOf(pb), forearm.ShareOf(pc)});
            if (!gold) {
                sleeve.dark.emplace_back(from, to);
                continue;
            }
            EXPECT_GT(glm::dot(glm::cross(pb - pa, pc - pa), out), 0) << name << ": a gold face of a forearm faces in";
            sleeve.goldFrom = std::min(sleeve.goldFrom, from);
            sleeve.goldTo = std::max(sleeve.goldTo, to);
            const float turn = std::atan2(glm::dot(out, across2), glm::dot(out, across));
            constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
            sleeve.goldSectors.insert(int(std::floor((turn / FullTurn + 0.5f) * GoldLineSectors)));
        }
    }
    return sleeve;
}

TEST_F(SampleModels, TheUnderSleeveIsDarkWithAGoldLineRoundIt)
{
    ForEachUniform([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        const auto body = std::ranges::find(renderers, "BODY",
                                            [](const auto& renderer) { return renderer->GetGameObject()->Name(); });
        ASSERT_NE(body, renderers.end()) << name << " has no body";
        for (const char side : {'L', 'R'}) {
            const std::optional<Forearm> forearm = ForearmOf(**body, side);
            ASSERT_TRUE(forearm) << name << ": the body is not bound to the " << side << " forearm";
            const UnderSleeve sleeve = UnderSleeveOf(**body, *forearm, name);
            const std::string where = fmt::format("{}, {} forearm", name, side);
            ASSERT_LE(sleeve.goldFrom, sleeve.goldTo) << where << ": no gold";
            EXPECT_GE(sleeve.goldFrom, UnderSleeveShares[0]) << where;
            EXPECT_LE(sleeve.goldTo, UnderSleeveShares[1]) << where;
            EXPECT_LE((sleeve.goldTo - sleeve.goldFrom) * sleeve.length, GoldLineBroadest) << where;
            EXPECT_EQ(int(sleeve.goldSectors.size()), GoldLineSectors)
                << where << ": the gold goes part of the way round";
            EXPECT_TRUE(sleeve.DarkBetween(UnderSleeveShares[0], sleeve.goldFrom))
                << where << ": no dark before the line";
            EXPECT_TRUE(sleeve.DarkBetween(sleeve.goldTo, UnderSleeveShares[1])) << where << ": no dark past the line";
        }
    });
}

// Each haori front's dark band, seen from before her across her chest, as her cards draw it: a fifth as broad as the
// kimono between the fronts (it was a narrow strip), and whole, none of it within the top under it (laid flat
// across her, its inner edge sank into the top's rounded front).
constexpr float ChestFrom = 1.02f;
constexpr float ChestTo = 1.2f;
constexpr float FrontsWithin = 0.125f; // the sleeves' linings, of the band's cloth, lie further out
constexpr float BandNarrowest = 0.018f;
constexpr float BandLeastShown = 0.95f;

TEST_F(SampleModels, EachHaoriFrontsBandShowsBroadAndWholeAcrossHerChest)
{
    ForEachUniform([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            if (renderer->GetGameObject()->Name() != "DRESS")
                continue;
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Vector3>& at = mesh.Vertices();
            std::vector<std::array<std::uint32_t, 3>> top = TrianglesOf(mesh, renderer->SharedMaterials(), "DRESS_top");
            std::ranges::copy(TrianglesOf(mesh, renderer->SharedMaterials(), "DRESS_trim"), std::back_inserter(top));
            std::set<std::uint32_t> fronts[2];
            for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), "DRESS_hakama")) {
                for (const std::uint32_t vertex : triangle) {
                    if (at[vertex].y > ChestFrom && at[vertex].y < ChestTo && at[vertex].z > 0 &&
                        std::abs(at[vertex].x) < FrontsWithin)
                        fronts[at[vertex].x > 0 ? 1 : 0].insert(vertex);
                }
            }
            for (const std::set<std::uint32_t>& front : fronts) {
                ASSERT_FALSE(front.empty()) << name << ": no front's band across her chest";
                const auto [inner, outer] = std::ranges::minmax(
                    front | std::views::transform([&](std::uint32_t v) { return std::abs(at[v].x); }));
                EXPECT_GT(outer - inner, BandNarrowest) << name;
                const auto shown =
                    std::ranges::count_if(front, [&](std::uint32_t v) { return !HiddenFromTheFront(at[v], top, at); });
                EXPECT_GE(float(shown), BandLeastShown * float(front.size()))
                    << name << ": " << shown << " of " << front.size();
            }
        }
    });
}

// The gold line along each haori front's outer edge, the band's own side, from the chest down to the hem, with no
// stretch between its rings longer than the band's longest: the places of the band's corners that the gold shares.
constexpr float GoldLineOutside = 0.055f;
constexpr float GoldLineFrom = 0.66f;
constexpr float GoldLineTo = 1.15f;
constexpr float GoldLineLongestGap = 0.15f;

TEST_F(SampleModels, EachHaoriFrontsGoldLineRunsFromTheChestToTheHem)
{
    ForEachUniform([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        std::vector<float> heights[2];
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Vector3>& at = mesh.Vertices();
            std::set<std::array<float, 3>> bands;
            for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), "DRESS_hakama"))
                for (const std::uint32_t vertex : triangle)
                    bands.insert({at[vertex].x, at[vertex].y, at[vertex].z});
            for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), "DRESS_cord")) {
                for (const std::uint32_t vertex : triangle) {
                    if (std::abs(at[vertex].x) > GoldLineOutside &&
                        bands.contains({at[vertex].x, at[vertex].y, at[vertex].z}))
                        heights[at[vertex].x > 0 ? 1 : 0].push_back(at[vertex].y);
                }
            }
        }
        for (std::vector<float>& front : heights) {
            ASSERT_FALSE(front.empty()) << name << ": a front has no gold line";
            std::ranges::sort(front);
            EXPECT_LT(front.front(), GoldLineFrom) << name;
            EXPECT_GT(front.back(), GoldLineTo) << name;
            float gap = 0;
            for (std::size_t i = 1; i < front.size(); ++i)
                gap = std::max(gap, front[i] - front[i - 1]);
            EXPECT_LT(gap, GoldLineLongestGap) << name;
        }
    });
}

// The crossed collar closes round the base of her neck as her cards draw it: the kimono's white leaves her throat bare
// down to where the collar's bands meet, and the band of her colour crosses her middle a little below it. The white
// ran up her neck, and the bands crossed low over her chest, so that her front read as one pale V the colour of her
// skin.
constexpr float ThroatFrom = 1.2F;
constexpr float ThroatTo = 1.24F;
constexpr float ThroatHalfWidth = 0.01F;
constexpr float CrossingFrom = 1.1F;
constexpr float CrossingTo = 1.17F;

const Ref<SkinnedMeshRenderer>* Named(const std::vector<Ref<SkinnedMeshRenderer>>& renderers, std::string_view name)
{
    const auto found = std::ranges::find_if(
        renderers, [&](const Ref<SkinnedMeshRenderer>& renderer) { return renderer->GetGameObject()->Name() == name; });
    return found == renderers.end() ? nullptr : &*found;
}

TEST_F(SampleModels, TheCollarLeavesHerThroatBareAndCrossesJustBelowIt)
{
    ForEachDress([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        const Ref<SkinnedMeshRenderer>* body = Named(renderers, "BODY");
        const Ref<SkinnedMeshRenderer>* dress = Named(renderers, "DRESS");
        ASSERT_TRUE(body && dress) << name;
        const Mesh& mesh = *(*dress)->SharedMesh();
        const auto white = TrianglesOf(mesh, (*dress)->SharedMaterials(), "DRESS_top");
        const auto collar = TrianglesOf(mesh, (*dress)->SharedMaterials(), "DRESS_trim");
        int throat = 0;
        for (const Vector3& skin : (*body)->SharedMesh()->Vertices()) {
            if (skin.z <= 0 || std::abs(skin.x) > ThroatHalfWidth || skin.y < ThroatFrom || skin.y > ThroatTo)
                continue;
            ++throat;
            EXPECT_FALSE(HiddenFromTheFront(skin, white, mesh.Vertices()))
                << name << ": white over her throat at " << skin.y;
        }
        EXPECT_GT(throat, 0) << name << ": no skin at her throat";
        const auto crossed = [&](float height) {
            return HiddenFromTheFront(Vector3(0, height, 0), collar, mesh.Vertices());
        };
        const auto heights = std::views::iota(0, 8) | std::views::transform([](int i) {
                                 return CrossingFrom + (CrossingTo - CrossingFrom) * float(i) / 7.0F;
                             });
        EXPECT_TRUE(std::ranges::any_of(heights, crossed)) << name << ": the collar does not cross her middle";
    });
}

// Each warden's uniform shades its collar's band and the flame on its clasp as her card does: the band one colour a
// little darker than her haori's cloth, of the same hue (her colour taken 15% of the way to its shade), and the flame
// darker still, on the clasp's face before her chest. The tones are cells of their own in her picture, which a
// change in the order of the cells would give another cloth's colour.
constexpr float CollarShadeFrom = 0.03F;
constexpr float CollarShadeTo = 0.15F;
constexpr float FlameAtLeast = 0.1F;
constexpr float ClaspHeight = 1.04F;
constexpr float ClaspReach = 0.02F;

Color32 TexelAt(const Bitmap& picture, Vector2 uv)
{
    const int x = std::clamp(static_cast<int>(uv.x * picture.width), 0, picture.width - 1);
    // UVs count up from the picture's bottom row, and its rows down from its top.
    const int y = std::clamp(static_cast<int>((1 - uv.y) * picture.height), 0, picture.height - 1);
    return picture.At(x, y);
}

float Brightness(Color32 colour)
{
    return (colour.r + colour.g + colour.b) / (3.0F * 255);
}

// The texel that most of the triangles' middles sample.
Color32 MostSampled(const Mesh& mesh, const std::vector<std::array<std::uint32_t, 3>>& triangles, const Bitmap& picture)
{
    std::map<std::array<int, 3>, int> counts;
    Color32 most;
    int highest = 0;
    for (const auto& [a, b, c] : triangles) {
        const Color32 texel = TexelAt(picture, (mesh.Uv()[a] + mesh.Uv()[b] + mesh.Uv()[c]) / 3.0F);
        const int count = ++counts[{texel.r, texel.g, texel.b}];
        if (count > highest)
            std::tie(highest, most) = std::tie(count, texel);
    }
    return most;
}

TEST_F(SampleModels, AUniformsCollarAndClaspsFlameTakeTheShadesOfHerCard)
{
    ForEachDress("0001", [&](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        const Ref<SkinnedMeshRenderer>* dress = Named(renderers, "DRESS");
        ASSERT_TRUE(dress) << name;
        const Mesh& mesh = *(*dress)->SharedMesh();
        std::vector<std::array<std::uint32_t, 3>> haori, collar;
        for (const auto& triangle : TrianglesOf(mesh, (*dress)->SharedMaterials(), "DRESS_trim"))
            (mesh.Uv()[triangle[0]].x > PrintCellLeft ? haori : collar).push_back(triangle);
        const auto gold = TrianglesOf(mesh, (*dress)->SharedMaterials(), "DRESS_cord");
        ASSERT_FALSE(collar.empty()) << name;
        for (int warden = 1; warden <= 8; ++warden) {
            const std::string texture = fmt::format("DRESS_0001_{:02}_D", warden);
            const Asset<Texture> loaded = bundle->Load<Texture>(texture);
            ASSERT_TRUE(loaded) << texture;
            const Bitmap picture = loaded->ReadPixels();
            const Color32 cloth = MostSampled(mesh, haori, picture);
            const Color32 band = MostSampled(mesh, collar, picture);
            const float shade = 1 - Brightness(band) / Brightness(cloth);
            EXPECT_TRUE(shade > CollarShadeFrom && shade < CollarShadeTo) << texture << ": the collar " << shade;
            // Of her hue: her colour's strongest channel is the band's.
            const auto strongest = [](Color32 c) { return c.r >= std::max(c.g, c.b) ? 0 : c.g >= c.b ? 1 : 2; };
            EXPECT_EQ(strongest(band), strongest(cloth)) << texture;
            const Color32 metal = MostSampled(mesh, gold, picture);
            int flame = 0;
            for (const auto& triangle : gold) {
                const Vector3 middle =
                    (mesh.Vertices()[triangle[0]] + mesh.Vertices()[triangle[1]] + mesh.Vertices()[triangle[2]]) / 3.0F;
                const Vector2 uv = (mesh.Uv()[triangle[0]] + mesh.Uv()[triangle[1]] + mesh.Uv()[triangle[2]]) / 3.0F;
                if (Brightness(TexelAt(picture, uv)) > Brightness(metal) * (1 - FlameAtLeast))
                    continue;
                ++flame;
                EXPECT_LT(glm::length(Vector2(middle.x, middle.y - ClaspHeight)), ClaspReach) << texture;
                EXPECT_LT(Brightness(TexelAt(picture, uv)), Brightness(band)) << texture;
            }
            EXPECT_GT(flame, 10) << texture << ": no flame on the clasp";
        }
    });
}

// A swap texture paints its colour cells from a template of its own; a cell that a dress's cloth samples and the
// template leaves out stays the picture's bare white, and the cloth comes out white in that warden's colours.
TEST_F(SampleModels, EveryClothOfADressHasItsColourCellInEverySwapSet)
{
    for (const PrintedDress& dress : PrintedDresses) {
        ForEachDress(
            std::string(dress.model).substr(std::string_view("DRESS_").size()).c_str(),
            [&](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
                // The dress's bundle is open once the dress is loaded.
                std::vector<std::pair<std::string, Bitmap>> swaps;
                for (const int swap : dress.swaps) {
                    const std::string texture = fmt::format("{}_{:02}_D", dress.model, swap);
                    const Asset<Texture> loaded = bundle->Load<Texture>(texture);
                    ASSERT_TRUE(loaded) << texture;
                    swaps.emplace_back(texture, loaded->ReadPixels());
                }
                for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
                    const Mesh& mesh = *renderer->SharedMesh();
                    for (const Asset<Material>& material : renderer->SharedMaterials()) {
                        if (!material || !material->GetTexture(Material::MainTextureProperty))
                            continue;
                        for (const auto& triangle : TrianglesOf(mesh, renderer->SharedMaterials(), material->Name())) {
                            const Vector2 uv =
                                (mesh.Uv()[triangle[0]] + mesh.Uv()[triangle[1]] + mesh.Uv()[triangle[2]]) / 3.0F;
                            if (uv.x > PrintCellLeft)
                                continue;
                            for (const auto& [texture, picture] : swaps) {
                                const Color32 texel = TexelAt(picture, uv);
                                ASSERT_FALSE(texel.r == 255 && texel.g == 255 && texel.b == 255)
                                    << name << "'s " << material->Name() << " samples a cell that " << texture
                                    << " leaves bare";
                            }
                        }
                    }
                }
            });
    }
}

// A sheet seen from both sides (the hakama, the sleeves and their cuffs: each face there twice, facing apart) has an
// outline hull made coarser as a one-sided part's is, with its two layers still on each other: the hull's sheet is
// made of fewer such pairs than the dress's own, and still of pairs.
constexpr float CoarsestSheetShare = 0.5F;
constexpr float FinestSheetShare = 0.95F;

// How many triangles of the mesh have a twin at the same places facing the other way, whatever their sub-meshes.
std::size_t TrianglesInPairs(const Mesh& mesh)
{
    using Corners = std::array<std::array<int, 3>, 3>;
    const auto cornerOf = [&](std::uint32_t vertex) {
        const Vector3 at = mesh.Vertices()[vertex] * 1e4F;
        return std::array<int, 3>{int(std::lround(at.x)), int(std::lround(at.y)), int(std::lround(at.z))};
    };
    std::map<Corners, std::pair<int, int>> wound; // sorted corners -> triangles wound one way and the other
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& triangles = mesh.Triangles(subMesh);
        for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
            Corners corners{cornerOf(triangles[at]), cornerOf(triangles[at + 1]), cornerOf(triangles[at + 2])};
            // The rotation that puts the least corner first keeps the winding; an odd order after it is the other.
            std::ranges::rotate(corners, std::ranges::min_element(corners));
            const bool reversed = corners[2] < corners[1];
            if (reversed)
                std::swap(corners[1], corners[2]);
            auto& [one, other] = wound[corners];
            ++(reversed ? other : one);
        }
    }
    std::size_t paired = 0;
    for (const auto& [corners, counts] : wound)
        paired += 2 * std::min(counts.first, counts.second);
    return paired;
}

TEST_F(SampleModels, ASheetsOutlineHullIsCoarserThanTheSheetAndKeepsItsTwoLayersOnEachOther)
{
    ForEachDress([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        bool found = false;
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            const Mesh& mesh = *renderer->SharedMesh();
            if (renderer->GetGameObject()->Name() != "DRESS" || !mesh.OutlineHull())
                continue;
            found = true;
            const auto sheet = float(TrianglesInPairs(mesh));
            const auto hull = float(TrianglesInPairs(*mesh.OutlineHull()));
            ASSERT_GT(sheet, 0) << name;
            EXPECT_LT(hull, sheet * FinestSheetShare) << name << ": the hull keeps every vertex of the sheets";
            EXPECT_GT(hull, sheet * CoarsestSheetShare) << name << ": the hull's sheets lost their second layer";
        }
        EXPECT_TRUE(found) << name << " has no dress with an outline hull";
    });
}

// A warden's body leaves out what her dress covers in every pose of her clips: each leg inside its boot, from a
// little below the boot's top, and the torso round her chest, under the top.
constexpr float LowestBodyOverTheAnkle = 0.15F;
constexpr float ChestBandHalfHeight = 0.03F;
constexpr float ChestReach = 0.12F;

TEST_F(SampleModels, AWardensBodyLeavesOutWhatHerDressAlwaysCovers)
{
    ForEachDress([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        const auto body = std::ranges::find_if(renderers, [](const Ref<SkinnedMeshRenderer>& renderer) {
            return renderer->GetGameObject()->Name() == "BODY";
        });
        ASSERT_NE(body, renderers.end()) << name;
        const std::optional<Vector3> ankle = BoundJoint(**body, "j_foot_L");
        const std::optional<Vector3> chest = BoundJoint(**body, "j_chest");
        ASSERT_TRUE(ankle && chest) << name;
        const Mesh& mesh = *(*body)->SharedMesh();
        float lowest = std::numeric_limits<float>::max();
        for (const Vector3& vertex : mesh.Vertices())
            lowest = std::min(lowest, vertex.y);
        EXPECT_GT(lowest - ankle->y, LowestBodyOverTheAnkle) << name << ": skin inside the boots";
        int chestFaces = 0;
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const std::vector<std::uint32_t>& triangles = mesh.Triangles(subMesh);
            for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
                const Vector3 centre = (mesh.Vertices()[triangles[at]] + mesh.Vertices()[triangles[at + 1]] +
                                        mesh.Vertices()[triangles[at + 2]]) /
                                       3.0F;
                const Vector3 off = centre - *chest;
                if (std::abs(off.y) < ChestBandHalfHeight && std::hypot(off.x, off.z) < ChestReach)
                    ++chestFaces;
            }
        }
        EXPECT_EQ(chestFaces, 0) << name << ": the torso round the chest is drawn under the top";
    });
}

// Each boot's top keeps its round rim in the dress's reduced and coarse lists, which the photo mode's small slots and
// the battle draw: the knee inside lies a few millimetres within it, and where the rim was folded to a few corners
// their chords let the knee through the boot's front in a wedge. Every corner of the rim (the points at the top's
// height, but the middle of the flat top) stays a corner of some reduced triangle, and of some coarse one.
constexpr float RimHeightSlack = 0.006F; // the rim slants by a few millimetres with the bend of her knee
constexpr float RimFromItsMiddle = 0.02F;

TEST_F(SampleModels, ABootsTopKeepsItsRoundRimInTheReducedLists)
{
    ForEachDress([](const std::string& name, const std::vector<Ref<SkinnedMeshRenderer>>& renderers) {
        int rims = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Asset<Material>>& materials = renderer->SharedMaterials();
            for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
                if (!materials[subMesh] || materials[subMesh]->Name() != "DRESS_boots")
                    continue;
                const std::vector<std::uint32_t>& full = mesh.Triangles(subMesh);
                for (const float side : {-1.0F, 1.0F}) {
                    const auto onThisLeg = [&](std::uint32_t index) { return mesh.Vertices()[index].x * side > 0; };
                    float top = std::numeric_limits<float>::lowest();
                    for (const std::uint32_t index : full) {
                        if (onThisLeg(index))
                            top = std::max(top, mesh.Vertices()[index].y);
                    }
                    std::vector<Vector3> atTheTop;
                    for (const std::uint32_t index : full) {
                        if (onThisLeg(index) && mesh.Vertices()[index].y > top - RimHeightSlack)
                            atTheTop.push_back(mesh.Vertices()[index]);
                    }
                    Vector3 middle{};
                    for (const Vector3& point : atTheTop)
                        middle += point / static_cast<float>(atTheTop.size());
                    const auto keptIn = [&](const std::vector<std::uint32_t>& list, const Vector3& point) {
                        return std::ranges::any_of(
                            list, [&](std::uint32_t index) { return mesh.Vertices()[index] == point; });
                    };
                    for (const Vector3& point : atTheTop) {
                        if (glm::distance(point, middle) <= RimFromItsMiddle)
                            continue;
                        EXPECT_TRUE(keptIn(mesh.ReducedTriangles(subMesh), point))
                            << name << ": the reduced boot folds a corner of its rim";
                        EXPECT_TRUE(keptIn(mesh.CoarseTriangles(subMesh), point))
                            << name << ": the coarse boot folds a corner of its rim";
                    }
                    ++rims;
                }
            }
        }
        EXPECT_EQ(rims, 2) << name;
    });
}

// What makes a warden's ground shadow, her shadow body and the copies of her swords, closes round what it holds in
// each of the lists that a shadow draws, so that the shadow draws only its faces turned towards the eye.
TEST_F(SampleModels, TheShadowBodyAndEverySwordCloseRoundWhatTheyHold)
{
    constexpr int Swords = 9;
    std::vector<std::pair<std::string, std::string>> models{{"PRF_SHADOW_0000", "resident/resource-resident-game"}};
    for (int sword = 1; sword <= Swords; ++sword)
        models.emplace_back(fmt::format("MDL_SWD_{:04}", sword), fmt::format("avatar/swd/swd_{:04}", sword));
    for (const auto& [name, bundleName] : models) {
        const Asset<Model> model = Load(name, bundleName);
        ASSERT_TRUE(model) << name;
        const auto renderers =
            model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
        ASSERT_FALSE(renderers.empty()) << name;
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced, MeshDetail::Coarse})
                EXPECT_TRUE(renderer->SharedMesh()->IsClosed(detail)) << name << " at detail " << int(detail);
        }
    }
}

// A void's shroud and sleeves are open at their ends, so it throws its shadow from a body of its own, closed at every
// detail the shadow draws, as a warden's is.
TEST_F(SampleModels, EveryVoidThrowsItsShadowFromOneBodyClosedRoundWhatItHolds)
{
    for (const char* number : {"0001", "0002", "0003"}) {
        const std::string name = fmt::format("MDL_EN_{}", number);
        const Asset<Model> model = Load(name, fmt::format("mdl/mdl_en_{}", number));
        ASSERT_TRUE(model) << name;
        int casters = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            if (renderer->GetShadowCasting() == ShadowCasting::Off)
                continue;
            ++casters;
            EXPECT_EQ(renderer->GetShadowCasting(), ShadowCasting::ShadowsOnly) << name;
            for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced, MeshDetail::Coarse})
                EXPECT_TRUE(renderer->SharedMesh()->IsClosed(detail)) << name << " at detail " << int(detail);
        }
        EXPECT_EQ(casters, 1) << name;
    }
}

// A void's body draws its outline from a hull, as a warden's does: a copy with fewer triangles, a few millimetres off
// it at most. Its shadow body, which draws no outline, has none.
constexpr float FarthestVoidHull = 0.01F;

TEST_F(SampleModels, AVoidsBodyDrawsItsOutlineFromACoarserHull)
{
    for (const char* name : {"MDL_EN_0001", "MDL_EN_0002", "MDL_EN_0003"}) {
        const Asset<Model> model = Load(name, "mdl/" + Strings::ToLower(name));
        ASSERT_TRUE(model) << name;
        bool found = false;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            if (renderer->GetShadowCasting() == ShadowCasting::ShadowsOnly) {
                EXPECT_FALSE(mesh.OutlineHull()) << name << ": the shadow body";
                continue;
            }
            if (renderer->GetGameObject()->Name() != "BODY")
                continue;
            found = true;
            ASSERT_TRUE(mesh.OutlineHull()) << name;
            EXPECT_LT(mesh.OutlineHull()->TriangleCount(), mesh.TriangleCount()) << name;
            EXPECT_GT(mesh.OutlineHullError(), 0) << name;
            EXPECT_LT(mesh.OutlineHullError(), FarthestVoidHull) << name;
        }
        EXPECT_TRUE(found) << name << " has no body";
    }
}

// The stage is drawn in pieces, so that a camera in the court leaves out those behind it; none throws a shadow of its
// own, which would darken the court.
TEST_F(SampleModels, TheStageIsInPiecesThatThrowNoShadowOfTheirOwn)
{
    const Asset<Model> model = Load("MDL_STAGE_SHRINE");
    ASSERT_TRUE(model);
    const auto pieces = model->Objects()->Original()->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    ASSERT_GT(pieces.size(), 1u);
    Bounds whole = pieces.front()->WorldBounds();
    for (const Ref<MeshRenderer>& piece : pieces) {
        EXPECT_EQ(piece->GetShadowCasting(), ShadowCasting::Off) << piece->GetGameObject()->Name();
        whole.Encapsulate(piece->WorldBounds());
    }
    const auto smaller = std::ranges::count_if(pieces, [&](const Ref<MeshRenderer>& piece) {
        return piece->WorldBounds().Size().x < whole.Size().x / 2 && piece->WorldBounds().Size().z < whole.Size().z / 2;
    });
    EXPECT_GT(smaller, std::ssize(pieces) / 2) << "most pieces are parts of the court, not rings round all of it";
}

// A void's body is only what its shroud lets show: what comes out of it in some pose of the voids' clips stays, the
// upper arm above the elbow that bends out of the sleeve and the thigh that a kneel or a fall brings out under the hem
// among it. Each joint here must have the body's skin round it.
TEST_F(SampleModels, AVoidsBodyKeepsWhatComesOutOfItsShroudInSomePose)
{
    // Each joint, and how far from it the nearest vertex of its limb's skin may lie: a little over the limb's radius.
    constexpr std::pair<const char*, float> Shown[] = {
        {"j_neck", 0.04F},         {"j_armaux3_L", 0.045F}, {"j_armaux3_R", 0.045F},
        {"j_hand_L", 0.03F},       {"j_hand_R", 0.03F},     {"j_uplegaux2_L", 0.065F},
        {"j_uplegaux2_R", 0.065F}, {"j_foot_L", 0.03F},     {"j_foot_R", 0.03F},
    };
    for (const char* name : {"MDL_EN_0001", "MDL_EN_0002", "MDL_EN_0003"}) {
        const Asset<Model> model = Load(name, "mdl/" + Strings::ToLower(name));
        ASSERT_TRUE(model) << name;
        Ref<SkinnedMeshRenderer> body;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            if (renderer->GetGameObject()->Name() == "BODY")
                body = renderer;
        }
        ASSERT_TRUE(body && body->SharedMesh()) << name;
        const Mesh& mesh = *body->SharedMesh();
        for (const auto& [joint, reach] : Shown) {
            const auto bone = std::ranges::find_if(
                body->Bones(), [&](const Ref<Transform>& each) { return each->GetGameObject()->Name() == joint; });
            ASSERT_NE(bone, body->Bones().end()) << name << " " << joint;
            const Matrix4& bindPose = mesh.BindPoses()[bone - body->Bones().begin()];
            const Vector3 at = Vector3(glm::inverse(bindPose) * Vector4(0, 0, 0, 1));
            float nearest = std::numeric_limits<float>::max();
            for (const Vector3& vertex : mesh.Vertices())
                nearest = std::min(nearest, glm::distance(vertex, at));
            EXPECT_LT(nearest, reach) << name << ": no skin round " << joint;
        }
    }
}

} // namespace
} // namespace Engine::Testing
