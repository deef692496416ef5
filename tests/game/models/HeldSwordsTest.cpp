// Every clip that a warden plays with a sword in her hand, posed frame by frame on the base skeleton with each
// warden's own proportions and weapon fitting: no part of any sword, blade, guard or grip, may pass through a forearm.
// A grip fitted along the forearm instead of across the fist shows as a blade coming out of the arm. Nor may a hand
// sink into her hakama while she stands: a hand hanging close at her side shows as a strip of skin down the cloth. Nor
// may an arm or a blade pass through her haori where it stands off her kimono, nor the kimono come out through it.
// Nor may an arm, its skin or its sleeve, pass through her hair, nor a blade through any cloth of her dress.

#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/models/Model.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/Bounds.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SleeveBags.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NearestPoints.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string_view>

namespace VQX {
namespace {

using Engine::Testing::EngineTest;
using Engine::Testing::NearestOnSegment;
using Engine::Testing::NearestOnTriangle;

// The models whose clips a warden plays holding her swords: the battle's reactions and moves, and the photo mode's
// poses, which the dress-up's pose screen plays too. Each with the bundle it is packed in.
constexpr std::pair<const char*, const char*> ArmedMotions[] = {
    {"avatar/motion/base", "ANM_BASE_0000"},
    {"avatar/motion/base", "ANM_BTL_0000"},
    {"menu/pose/motion", "ANM_POSE_0000"},
};
// The swords that reach furthest from the fist each way: the shortest, the longest and the most curved. All share
// one grip and guard, and a shorter or straighter blade lies within what these three sweep.
constexpr const char* Swords[] = {"SWD_0004", "SWD_0005", "SWD_0009"};
// The clips are made at 30 frames a second.
constexpr float FramesPerSecond = 30;

// The times of a clip's frames, every `step`-th and its last, counted by frame: every frame is checked, since a tenth
// of a second apart poses that cut through the cloth for a frame or two in between were passed over, and a sum of
// thirtieths of a second, rounded at each step, passed the last frame of the damage, the dodge, the death and the walk
// over.
std::vector<float> FrameTimes(const ClipData& clip, int step = 1)
{
    const int last = static_cast<int>(std::lround(clip.length * FramesPerSecond));
    std::vector<float> times;
    for (int frame = 0; frame < last; frame += step)
        times.push_back(static_cast<float>(frame) / FramesPerSecond);
    times.push_back(static_cast<float>(last) / FramesPerSecond);
    return times;
}
// The battle's clips that only the voids play, which wear no dress.
constexpr const char* VoidsOnly[] = {"rise"};

bool AWardenPlays(const ClipData& clip)
{
    return std::ranges::find(VoidsOnly, clip.name) == std::end(VoidsOnly);
}
// Where a sword is measured: points this far apart on every edge of its triangles.
constexpr float PointStep = 0.03f;
// The forearm's skin at its thickest (at the elbow, as the warden of the thickest arms has it), and the sleeve's
// cloth about it, which the blade would cut as well.
constexpr float ForearmRadius = 0.029f * 1.1f + 0.004f;

struct Segment {
    Vector3 from;
    Vector3 to;
};

// A sword as points in its grip's own space, where the game hangs it on a weapon joint.
struct SwordPoints {
    std::string code;
    std::vector<Vector3> points;
};

// The hands that hold a sword: her right, and her left too where she fights with two.
std::vector<std::string> HandsThatHold(const OstrelAvatarUnitParam& warden)
{
    std::vector<std::string> hands{"R"};
    if (warden.isDualWeapon)
        hands.push_back("L");
    return hands;
}

// How deep the deepest of the points, placed by `place`, lies where `depth` measures balls of `radius`.
template <class Depth>
float DeepestOf(const std::vector<Vector3>& points, const Matrix4& place, float radius, Depth depth)
{
    float deepest = 0;
    for (const Vector3& point : points)
        deepest = std::max(deepest, depth(Vector3(place * Vector4(point, 1)), radius));
    return deepest;
}

// Points along each edge of the triangles, every edge once.
std::vector<Vector3> PointsOnEdges(const Mesh& mesh, const std::vector<std::uint32_t>& triangles, const Matrix4& toGrip)
{
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
        for (int edge = 0; edge < 3; ++edge) {
            const std::uint32_t a = triangles[at + edge];
            const std::uint32_t b = triangles[at + (edge + 1) % 3];
            edges.emplace(std::min(a, b), std::max(a, b));
        }
    }
    std::vector<Vector3> points;
    for (const auto& [from, to] : edges) {
        const Vector3 a = Vector3(toGrip * Vector4(mesh.Vertices()[from], 1));
        const Vector3 b = Vector3(toGrip * Vector4(mesh.Vertices()[to], 1));
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / PointStep));
        for (int k = 0; k < steps; ++k)
            points.push_back(a + (b - a) * (static_cast<float>(k) / steps));
    }
    return points;
}

class HeldSwords : public EngineTest {
protected:
    std::shared_ptr<Bundle> Open(const std::string& bundle)
    {
        const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/" + bundle;
        std::shared_ptr<Bundle> opened = Bundle::Open(Files::Read(path).value_or(""), path);
        bundles.push_back(opened);
        return opened;
    }

    // Hands `fitted` each warden of the battle, her model of the dress numbered `dress` and its name.
    template <class Fitted>
    void ForEachWardenDressed(const std::string& dress, Fitted fitted);
    // Hands `check` each `frameStep`-th frame of every clip that the warden plays armed, posed on her skeleton.
    template <class Check>
    void ForEachArmedPose(const OstrelAvatarUnitParam& warden, const std::string& restJoint, int frameStep,
                          Check check);
    // Checks that the sleeves of `dress` stand as made from a calm forearm and hang down from a raised one.
    void ExpectSleevesHang(const Model& dress);

    SwordPoints LoadSword(const std::string& code)
    {
        const std::string lower = Strings::ToLower(code);
        const Asset<Model> model = Open("avatar/swd/" + lower)->Load<Model>("MDL_" + code);
        SwordPoints sword{.code = code};
        if (!model)
            return sword;
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model->Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            // The sword is rigid on the one joint under its root, which the game places as the weapon joint.
            const Matrix4 toGrip = mesh.BindPoses().at(0);
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
                const std::vector<Vector3> points = PointsOnEdges(mesh, mesh.Triangles(subMesh), toGrip);
                sword.points.insert(sword.points.end(), points.begin(), points.end());
            }
        }
        return sword;
    }

    // Every sword that the wardens hold.
    std::vector<SwordPoints> LoadSwords()
    {
        std::vector<SwordPoints> swords;
        for (const char* code : Swords)
            swords.push_back(LoadSword(code));
        return swords;
    }

    std::vector<std::shared_ptr<Bundle>> bundles;
};

// Sets every joint that a clip keys to its value at `time`; the joints it does not key keep theirs.
void PoseAt(const ClipData& clip, float time, const std::map<std::string, Ref<Transform>>& joints)
{
    for (const AnimationTrack& track : clip.tracks) {
        const std::size_t slash = track.path.rfind('/');
        const auto joint = joints.find(slash == std::string::npos ? track.path : track.path.substr(slash + 1));
        if (joint == joints.end())
            continue;
        if (track.field == "localRotation")
            joint->second->SetLocalRotation(track.RotationAt(time));
        else if (track.field == "localPosition")
            joint->second->SetLocalPosition(Vector3(track.ValueAt(time)));
    }
}

std::map<std::string, Ref<Transform>> JointsOf(const GameObject& skeleton)
{
    std::map<std::string, Ref<Transform>> joints;
    for (const Ref<Transform>& joint : skeleton.GetComponentsInChildren<Transform>(Inactive::Include))
        joints.emplace(joint->GetGameObject()->Name(), joint);
    return joints;
}

// How near a sword in `hand` comes to either forearm's bone, over all the swords.
struct Nearest {
    float distance = 1e9f;
    std::string sword;
};

Nearest NearestToForearms(const std::map<std::string, Ref<Transform>>& joints, const std::string& hand,
                          const std::vector<SwordPoints>& swords)
{
    const Segment forearms[] = {
        {joints.at("j_forearm_L")->Position(), joints.at("j_hand_L")->Position()},
        {joints.at("j_forearm_R")->Position(), joints.at("j_hand_R")->Position()},
    };
    const Matrix4& grip = joints.at("j_weapon_" + hand)->LocalToWorld();
    Nearest nearest;
    for (const SwordPoints& sword : swords) {
        for (const Vector3& point : sword.points) {
            const Vector3 at = Vector3(grip * Vector4(point, 1));
            for (const Segment& forearm : forearms) {
                const float distance = glm::distance(at, NearestOnSegment(at, forearm.from, forearm.to));
                if (distance < nearest.distance)
                    nearest = {.distance = distance, .sword = sword.code};
            }
        }
    }
    return nearest;
}

// The worst moment of a clip for one warden's hand, where a sword comes within a forearm.
struct Cut {
    Nearest nearest;
    float time = 0;
};

TEST_F(HeldSwords, NoClipThatAWardenPlaysArmedPutsASwordThroughAForearm)
{
    const std::vector<SwordPoints> swords = LoadSwords();
    for (const SwordPoints& sword : swords)
        ASSERT_FALSE(sword.points.empty()) << sword.code;
    const Asset<OstrelAvatarParam> avatars =
        Open("resident/resource-resident-game")->Load<OstrelAvatarParam>("battle_avatar");
    ASSERT_TRUE(avatars);
    ASSERT_FALSE(avatars->avatarUnitParamList.empty());

    std::map<std::string, Cut> cuts; // by clip, warden and hand
    int posesChecked = 0;
    for (const auto& [bundle, name] : ArmedMotions) {
        const Asset<Model> motion = Open(bundle)->Load<Model>(name);
        ASSERT_TRUE(motion) << name;
        ASSERT_FALSE(motion->Clips().empty()) << name;
        for (const Asset<OstrelAvatarUnitParam>& warden : avatars->avatarUnitParamList) {
            const Ref<GameObject> skeleton = motion->Objects()->Instantiate();
            const std::map<std::string, Ref<Transform>> joints = JointsOf(*skeleton);
            warden->AdjustTransform(skeleton->GetComponentsInChildren<Transform>(Inactive::Include), false);
            const std::vector<std::string> hands = HandsThatHold(*warden);
            for (const ClipData& clip : motion->Clips() | std::views::filter(AWardenPlays)) {
                for (const float time : FrameTimes(clip)) {
                    PoseAt(clip, time, joints);
                    ++posesChecked;
                    for (const std::string& hand : hands) {
                        const Nearest nearest = NearestToForearms(joints, hand, swords);
                        if (nearest.distance >= ForearmRadius)
                            continue;
                        Cut& cut = cuts[fmt::format("{} {}, {}'s {} hand", name, clip.name, warden->Name(), hand)];
                        if (nearest.distance < cut.nearest.distance)
                            cut = {.nearest = nearest, .time = time};
                    }
                }
            }
            skeleton->DestroyNow();
        }
    }
    EXPECT_GT(posesChecked, 1000);
    for (const auto& [where, cut] : cuts)
        ADD_FAILURE() << where << ": " << cut.nearest.sword << " " << fmt::format("{:.3f}", cut.nearest.distance)
                      << " m from a forearm's bone at " << fmt::format("{:.2f}", cut.time) << " s";
}

// Which of a cloth of the uniform is measured: what lies between two heights and within a reach of her middle as the
// dress is made (so that the sleeves, which hang from higher up and further out, stay out of it), however it is posed.
// `alongEdges` measures points along every edge as well as the corners, so that a row of heights between two rings of
// the cloth has its reach too.
struct ClothBounds {
    const char* cloth;
    float lowest;
    float highest;
    float furthestOut;
    bool alongEdges = false;
    // The one piece of the dress to measure, by its object's name; every piece of that cloth without one.
    const char* piece = nullptr;
};

using Joints = std::map<std::string, Ref<Transform>>;

// A skinned mesh's skin as the joints of its bones' names stand now: from each bone's bind space to theirs. Only the
// bones given, where they are: the others are left as they are at rest. Its renderer's mesh, or the outline hull
// drawn on the same bones.
std::vector<Matrix4> SkinOf(const SkinnedMeshRenderer& renderer, const Joints& joints,
                            std::optional<std::span<const std::size_t>> bones = std::nullopt,
                            const Mesh* drawn = nullptr)
{
    const Mesh& mesh = drawn ? *drawn : *renderer.SharedMesh();
    std::vector<Matrix4> skin(renderer.Bones().size(), Matrix4(1));
    const auto place = [&](std::size_t bone) {
        if (bone >= skin.size() || bone >= mesh.BindPoses().size() || !renderer.Bones()[bone])
            return;
        const auto joint = joints.find(renderer.Bones()[bone]->GetGameObject()->Name());
        if (joint != joints.end())
            skin[bone] = joint->second->LocalToWorld() * mesh.BindPoses()[bone];
    };
    if (!bones) {
        for (std::size_t bone = 0; bone < skin.size(); ++bone)
            place(bone);
    } else {
        std::ranges::for_each(*bones, place);
    }
    return skin;
}

Vector3 Posed(const Mesh& mesh, const std::vector<Matrix4>& skin, std::uint32_t vertex)
{
    const BoneWeight& weights = mesh.BoneWeights()[vertex];
    Vector4 at(0);
    for (int slot = 0; slot < BoneWeight::Count; ++slot) {
        if (weights.weight[slot] > 0)
            at += weights.weight[slot] * (skin[weights.index[slot]] * Vector4(mesh.Vertices()[vertex], 1));
    }
    return Vector3(at);
}

// A skinned mesh's triangles in groups that lie together at rest, so that a check need pose only the groups that can
// come near what it measures. A posed corner is its weights' blend of where its bones carry it: it lies within the box
// round where each bone of any corner of its group carries the group's box at rest, that box scaled by the least and
// the most that the group's corners' weights add up to.
class SkinnedGroups {
public:
    // Where some corners lie at rest, the bones that carry any of them, and the least and the most that the weights
    // of any of them add up to.
    struct Extent {
        Bounds rest;
        std::vector<std::size_t> bones;
        float leastWeight = 0;
        float mostWeight = 0;
        std::size_t corners = 0;
    };
    struct Group {
        Extent extent;
        // The triangles of the group, by their place in the list that the groups were made from.
        std::vector<std::size_t> triangles;
    };

    SkinnedGroups() = default;
    SkinnedGroups(const Mesh& mesh, std::span<const std::array<std::uint32_t, 3>> triangles)
    {
        std::map<std::array<int, 3>, std::size_t> groupOfCell;
        std::map<std::array<int, 3>, std::size_t> regionOfCell;
        for (std::size_t index = 0; index < triangles.size(); ++index) {
            const auto& [a, b, c] = triangles[index];
            const Vector3 centre = (mesh.Vertices()[a] + mesh.Vertices()[b] + mesh.Vertices()[c]) / 3.0f;
            const auto [group, isNewGroup] = groupOfCell.emplace(CellOf(centre, GroupCell), groups.size());
            if (isNewGroup) {
                groups.emplace_back();
                const auto [region, isNewRegion] = regionOfCell.emplace(CellOf(centre, RegionCell), regions.size());
                if (isNewRegion)
                    regions.emplace_back();
                regions[region->second].groups.push_back(group->second);
            }
            groups[group->second].triangles.push_back(index);
        }
        for (Region& region : regions) {
            for (const std::size_t group : region.groups) {
                for (const std::size_t triangle : groups[group].triangles) {
                    for (const std::uint32_t corner : triangles[triangle]) {
                        Add(mesh, corner, groups[group].extent);
                        Add(mesh, corner, region.extent);
                    }
                }
                KeepEachOnce(groups[group].extent.bones);
            }
            KeepEachOnce(region.extent.bones);
            bones.insert(bones.end(), region.extent.bones.begin(), region.extent.bones.end());
        }
        KeepEachOnce(bones);
    }

    // Hands `visit` each group whose box as `skin` poses it is `near`, asking first of the region round it.
    template <class Near, class Visit>
    void ForEachNear(const std::vector<Matrix4>& skin, Near near, Visit visit) const
    {
        for (const Region& region : regions) {
            if (!near(PosedBounds(region.extent, skin)))
                continue;
            for (const std::size_t group : region.groups) {
                if (near(PosedBounds(groups[group].extent, skin)))
                    visit(groups[group]);
            }
        }
    }

    // The boxes that the regions of groups lie within as `skin` poses them.
    std::vector<Bounds> RegionReach(const std::vector<Matrix4>& skin) const
    {
        std::vector<Bounds> reach;
        for (const Region& region : regions)
            reach.push_back(PosedBounds(region.extent, skin));
        return reach;
    }

    // Every bone that carries a corner of any group.
    const std::vector<std::size_t>& Bones() const { return bones; }

private:
    struct Region {
        Extent extent;
        std::vector<std::size_t> groups;
    };

    // The groups are the triangles whose middles lie in one cell of this size at rest, and the regions the groups of
    // a larger cell.
    static constexpr float GroupCell = 0.04f;
    static constexpr float RegionCell = 0.16f;
    // What a corner posed one weight at a time may stray from its box by in single precision, and more.
    static constexpr float RoundingMargin = 0.001f;

    static std::array<int, 3> CellOf(Vector3 point, float size)
    {
        const glm::ivec3 cell(glm::floor(point / size));
        return {cell.x, cell.y, cell.z};
    }

    static void Add(const Mesh& mesh, std::uint32_t corner, Extent& extent)
    {
        const Vector3 rest = mesh.Vertices()[corner];
        const BoneWeight& weights = mesh.BoneWeights()[corner];
        float total = 0;
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            if (weights.weight[slot] > 0) {
                total += weights.weight[slot];
                extent.bones.push_back(static_cast<std::size_t>(weights.index[slot]));
            }
        }
        if (extent.corners++ == 0) {
            extent.rest = Bounds::FromCorners(rest, rest);
            extent.leastWeight = extent.mostWeight = total;
        }
        extent.rest.Encapsulate(rest);
        extent.leastWeight = std::min(extent.leastWeight, total);
        extent.mostWeight = std::max(extent.mostWeight, total);
    }

    static void KeepEachOnce(std::vector<std::size_t>& values)
    {
        std::ranges::sort(values);
        values.erase(std::ranges::unique(values).begin(), values.end());
    }

    // The box that corners of the extent lie within as `skin` poses them.
    static Bounds PosedBounds(const Extent& extent, const std::vector<Matrix4>& skin)
    {
        Bounds blend;
        for (std::size_t at = 0; at < extent.bones.size(); ++at) {
            const Bounds carried = extent.rest.Transformed(skin[extent.bones[at]]);
            if (at == 0)
                blend = carried;
            blend.Encapsulate(carried);
        }
        // Weights that add up to other than one carry the blend towards her origin or away from it.
        const Vector3 corners[] = {blend.Min() * extent.leastWeight, blend.Min() * extent.mostWeight,
                                   blend.Max() * extent.leastWeight, blend.Max() * extent.mostWeight};
        Vector3 least = corners[0];
        Vector3 most = corners[0];
        for (const Vector3& corner : corners) {
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
        return Bounds::FromCorners(least - Vector3(RoundingMargin), most + Vector3(RoundingMargin));
    }

    std::vector<Group> groups;
    std::vector<Region> regions;
    std::vector<std::size_t> bones;
};

// The triangles of one cloth of a dress, and the points on them that are measured (the corners, or points along every
// edge), chosen where the dress lies at rest.
class ClothSamples {
public:
    struct Point {
        std::uint32_t from;
        std::uint32_t to;
        float share;
    };
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        std::vector<Point> points;
    };
    struct Piece {
        Ref<SkinnedMeshRenderer> renderer;
        std::vector<Triangle> triangles;
        SkinnedGroups groups;
    };

    ClothSamples(const Model& dress, const ClothBounds& bounds) : bounds(bounds)
    {
        for (const Ref<SkinnedMeshRenderer>& renderer :
             dress.Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            if (bounds.piece && renderer->GetGameObject()->Name() != bounds.piece)
                continue;
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Asset<Material>>& materials = renderer->SharedMaterials();
            Piece piece{.renderer = renderer};
            for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
                if (materials[subMesh] && materials[subMesh]->Name() == bounds.cloth)
                    Choose(mesh, mesh.Triangles(subMesh), piece.triangles);
            }
            if (piece.triangles.empty())
                continue;
            std::vector<std::array<std::uint32_t, 3>> corners;
            for (const Triangle& triangle : piece.triangles)
                corners.push_back(triangle.corners);
            piece.groups = SkinnedGroups(mesh, corners);
            pieces.push_back(std::move(piece));
        }
    }

    const ClothBounds bounds;
    std::vector<Piece> pieces;

private:
    bool Within(Vector3 rest) const
    {
        return rest.y >= bounds.lowest && rest.y < bounds.highest &&
               glm::length(Vector2(rest.x, rest.z)) < bounds.furthestOut;
    }

    void Choose(const Mesh& mesh, const std::vector<std::uint32_t>& triangles, std::vector<Triangle>& chosen) const
    {
        const std::vector<Vector3>& rest = mesh.Vertices();
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            Triangle triangle{.corners = {triangles[first], triangles[first + 1], triangles[first + 2]}};
            for (int edge = 0; edge < 3; ++edge) {
                const std::uint32_t from = triangle.corners[edge];
                const std::uint32_t to = triangle.corners[(edge + 1) % 3];
                const float length = glm::length(rest[to] - rest[from]);
                const int steps = bounds.alongEdges ? std::max(1, static_cast<int>(length / (HeightStep / 2))) : 1;
                for (int k = 0; k < steps; ++k) {
                    const float share = static_cast<float>(k) / steps;
                    if (Within(glm::mix(rest[from], rest[to], share)))
                        triangle.points.push_back({from, to, share});
                }
            }
            if (!triangle.points.empty())
                chosen.push_back(std::move(triangle));
        }
    }

public:
    static constexpr float HeightStep = 0.01f;
};

struct Ball {
    Vector3 at;
    float radius;
};

// How far a cloth reaches out from its middle, by height and by direction round her, over the points measured of it
// (ClothSamples), as it is at rest or posed. What faces in is left out: the inside of a sheet seen from both sides.
class ClothReach {
public:
    static constexpr float HeightStep = ClothSamples::HeightStep;
    static constexpr int Directions = 36;

    // At rest, round the middle of the cloth; or posed by `joints` and carried by `toRest`, round `around`.
    explicit ClothReach(const ClothSamples& cloth, const Joints* joints = nullptr, const Matrix4& toRest = Matrix4(1),
                        std::optional<Vector2> around = std::nullopt)
        : bounds(cloth.bounds)
    {
        std::vector<Vector3> points;
        for (const ClothSamples::Piece& piece : cloth.pieces) {
            const PiecePosed posed(piece, joints, toRest);
            for (const ClothSamples::Triangle& triangle : piece.triangles)
                AddFacingOut(triangle, posed, around, points);
        }
        Measure(points, around);
    }

    // Posed by `joints` and carried by `toRest`, round `around`, where the depths of the balls `asked` about read it
    // alone (their heights and the directions beside theirs): a group of the cloth that can reach none of those is not
    // posed. A ball nearer the middle than its radius reads a depth even where no cloth is measured at its height, so
    // every direction at its height is measured.
    ClothReach(const ClothSamples& cloth, const Joints& joints, const Matrix4& toRest, Vector2 around,
               std::span<const Ball> asked)
        : bounds(cloth.bounds)
    {
        const std::vector<std::bitset<Directions>> read = DirectionsRead(asked, around);
        std::vector<Vector3> points;
        for (const ClothSamples::Piece& piece : cloth.pieces) {
            const PiecePosed posed(piece, &joints, toRest);
            const auto reachesWhatIsRead = [&](const Bounds& posed) {
                return AnyRead(read, posed.Transformed(toRest), around);
            };
            piece.groups.ForEachNear(posed.skin, reachesWhatIsRead, [&](const SkinnedGroups::Group& group) {
                for (const std::size_t triangle : group.triangles)
                    AddFacingOut(piece.triangles[triangle], posed, around, points);
            });
        }
        Measure(points, around);
    }

    bool Empty() const
    {
        return std::ranges::none_of(reach, [](const Row& row) { return Measured(row); });
    }

    // How far this cloth comes out through `over` where both are, round the same middle, over the same heights.
    float FurthestThrough(const ClothReach& over) const
    {
        float furthest = 0;
        for (std::size_t height = 0; height < reach.size() && height < over.reach.size(); ++height) {
            for (int direction = 0; direction < Directions; ++direction) {
                if (reach[height][direction] > 0 && over.reach[height][direction] > 0)
                    furthest = std::max(furthest, reach[height][direction] - over.reach[height][direction]);
            }
        }
        return furthest;
    }

    // Where the cloth was left out under another, it is taken to go on round her as it is at its nearest.
    void CloseRound()
    {
        for (Row& row : reach) {
            const std::array<float, Directions> measured = row;
            for (int direction = 0; direction < Directions; ++direction) {
                for (int away = 1; row[direction] == 0 && away <= Directions / 2; ++away)
                    row[direction] = std::max(measured[(direction + away) % Directions],
                                              measured[(direction - away + Directions) % Directions]);
            }
        }
    }

    // How far below the cloth's surface a ball of `radius` at `point` lies; 0 or less where it is outside.
    float Depth(Vector3 point, float radius) const
    {
        const std::optional<std::size_t> height = RowOf(point.y);
        if (!height || *height >= reach.size() || !Measured(reach[*height]))
            return 0;
        const Vector2 out(point.x - middle.x, point.z - middle.y);
        const int direction = DirectionBin(out);
        float cloth = 0;
        for (int near = -1; near <= 1; ++near)
            cloth = std::max(cloth, reach[*height][(direction + near + Directions) % Directions]);
        return cloth - (glm::length(out) - radius);
    }

    // How far past the cloth's surface a ball of `radius` at `point` reaches out; 0 or less where it stays within.
    float Outside(Vector3 point, float radius) const
    {
        const std::optional<std::size_t> height = RowOf(point.y);
        if (!height || *height >= reach.size() || !Measured(reach[*height]))
            return 0;
        const Vector2 out(point.x - middle.x, point.z - middle.y);
        const float cloth = reach[*height][DirectionBin(out)];
        return cloth > 0 ? glm::length(out) + radius - cloth : 0;
    }

private:
    using Row = std::array<float, Directions>;

    // A piece's corners, each posed once when first asked for.
    struct PiecePosed {
        PiecePosed(const ClothSamples::Piece& piece, const Joints* joints, const Matrix4& toRest)
            : mesh(*piece.renderer->SharedMesh()), joints(joints), toRest(toRest),
              skin(joints ? SkinOf(*piece.renderer, *joints, piece.groups.Bones()) : std::vector<Matrix4>{}),
              posed(mesh.Vertices().size())
        {}

        Vector3 At(std::uint32_t vertex) const
        {
            std::optional<Vector3>& place = posed[vertex];
            if (!place)
                place = Vector3(toRest * Vector4(joints ? Posed(mesh, skin, vertex) : mesh.Vertices()[vertex], 1));
            return *place;
        }

        const Mesh& mesh;
        const Joints* joints;
        const Matrix4& toRest;
        const std::vector<Matrix4> skin;
        mutable std::vector<std::optional<Vector3>> posed;
    };

    // Adds the points measured of a triangle that faces out.
    static void AddFacingOut(const ClothSamples::Triangle& triangle, const PiecePosed& posed,
                             std::optional<Vector2> around, std::vector<Vector3>& points)
    {
        const auto& [a, b, c] = triangle.corners;
        if (FacesIn({posed.At(a), posed.At(b), posed.At(c)}, around.value_or(Vector2(0))))
            return;
        for (const ClothSamples::Point& point : triangle.points)
            points.push_back(glm::mix(posed.At(point.from), posed.At(point.to), point.share));
    }

    std::size_t RowCount() const { return static_cast<std::size_t>((bounds.highest - bounds.lowest) / HeightStep) + 1; }

    // The directions at each height that the balls' depths read (Depth): each ball's and those beside it, or every
    // one where a ball lies nearer the middle than its radius.
    std::vector<std::bitset<Directions>> DirectionsRead(std::span<const Ball> balls, Vector2 around) const
    {
        std::vector<std::bitset<Directions>> read(RowCount());
        for (const Ball& ball : balls) {
            const std::optional<std::size_t> row = RowOf(ball.at.y);
            if (!row)
                continue;
            const Vector2 out(ball.at.x - around.x, ball.at.z - around.y);
            if (glm::length(out) < ball.radius) {
                read[*row].set();
                continue;
            }
            const int direction = DirectionBin(out);
            for (int near = -1; near <= 1; ++near)
                read[*row].set(static_cast<std::size_t>((direction + near + Directions) % Directions));
        }
        return read;
    }

    // Whether what lies within `box` can land in a height and a direction that is read: a row and a direction more
    // each way, for the rounding.
    bool AnyRead(const std::vector<std::bitset<Directions>>& read, const Bounds& box, Vector2 around) const
    {
        const auto rowOf = [&](float height) {
            return static_cast<std::ptrdiff_t>(std::floor((height - bounds.lowest) / HeightStep));
        };
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(rowOf(box.Min().y) - 1, 0);
        const std::ptrdiff_t last = std::min(rowOf(box.Max().y) + 1, std::ssize(read) - 1);
        std::bitset<Directions> directions;
        for (std::ptrdiff_t row = first; row <= last; ++row)
            directions |= read[static_cast<std::size_t>(row)];
        return (directions & DirectionsOf(box, around)).any();
    }

    // The directions round `around` that a box spans, and one more each way; all of them where it lies about the
    // middle.
    static std::bitset<Directions> DirectionsOf(const Bounds& box, Vector2 around)
    {
        const Vector2 least = Vector2(box.Min().x, box.Min().z) - around;
        const Vector2 most = Vector2(box.Max().x, box.Max().z) - around;
        std::bitset<Directions> spanned;
        if (least.x <= AboutTheMiddle && least.y <= AboutTheMiddle && most.x >= -AboutTheMiddle &&
            most.y >= -AboutTheMiddle)
            return spanned.set();
        // The box lies to one side of the middle, within half a turn: its corners' turns from its centre's bound it.
        const float centre = std::atan2((least.y + most.y) / 2, (least.x + most.x) / 2);
        float from = 0;
        float to = 0;
        for (const Vector2 corner : {least, most, Vector2(least.x, most.y), Vector2(most.x, least.y)}) {
            const float turn = std::remainder(std::atan2(corner.y, corner.x) - centre, 2 * glm::pi<float>());
            from = std::min(from, turn);
            to = std::max(to, turn);
        }
        const int first = DirectionBin(centre + from) - 1;
        const int count = (DirectionBin(centre + to) + 1 - first + 2 * Directions) % Directions + 1;
        for (int step = 0; step < count; ++step)
            spanned.set(static_cast<std::size_t>((first + step + Directions) % Directions));
        return spanned;
    }

    // How near the middle a box must come to be taken as lying about it.
    static constexpr float AboutTheMiddle = 0.01f;

    static bool Measured(const Row& row)
    {
        return std::ranges::any_of(row, [](float furthest) { return furthest > 0; });
    }

    // The row of heights of `height`, counted from the lowest of the bounds; none outside them.
    std::optional<std::size_t> RowOf(float height) const
    {
        if (height < bounds.lowest || height >= bounds.highest)
            return std::nullopt;
        return static_cast<std::size_t>((height - bounds.lowest) / HeightStep);
    }

    // Whether a triangle faces in, towards the middle.
    static bool FacesIn(const std::array<Vector3, 3>& corners, Vector2 middle)
    {
        const auto& [a, b, c] = corners;
        const Vector3 facing = glm::cross(b - a, c - a);
        const Vector3 centre = (a + b + c) / 3.0f;
        return glm::dot(Vector2(facing.x, facing.z), Vector2(centre.x, centre.z) - middle) < 0;
    }

    void Measure(const std::vector<Vector3>& cloth, std::optional<Vector2> around)
    {
        if (cloth.empty())
            return;
        if (around) {
            middle = *around;
        } else {
            Vector2 sum(0);
            for (const Vector3& point : cloth)
                sum += Vector2(point.x, point.z);
            middle = sum / static_cast<float>(cloth.size());
        }
        reach.assign(RowCount(), Row{});
        for (const Vector3& point : cloth) {
            const std::optional<std::size_t> height = RowOf(point.y);
            if (!height)
                continue;
            const Vector2 out(point.x - middle.x, point.z - middle.y);
            float& furthest = reach[*height][DirectionBin(out)];
            furthest = std::max(furthest, glm::length(out));
        }
    }

    static int DirectionBin(Vector2 out) { return DirectionBin(std::atan2(out.y, out.x)); }

    // The direction of a turn from -pi to pi, or a whole turn more or less.
    static int DirectionBin(float angle)
    {
        const float turn = (std::remainder(angle, 2 * glm::pi<float>()) + glm::pi<float>()) / (2 * glm::pi<float>());
        return std::clamp(static_cast<int>(turn * Directions), 0, Directions - 1);
    }

    ClothBounds bounds;
    Vector2 middle{0};
    std::vector<Row> reach;
};

// The hakama below the sash, which flares to 0.265 m from her middle: the lapels of the same cloth lie higher, and
// the linings of the haori's sleeves, which hang down to below the sash, further out.
constexpr ClothBounds Hakama{.cloth = "DRESS_hakama", .lowest = 0, .highest = 0.89f, .furthestOut = 0.27f};

// The forearm's last half and the hand to the fingertips, as points with the hand's own thickness about them.
constexpr float HandRadius = 0.024f;
// How far the hips may drop before she counts as crouching, when her thighs push the skirt out of the shape it hangs
// in.
constexpr float StandingDrop = 0.05f;

// A warden posed at one frame of a clip that she plays armed.
struct ArmedPose {
    const Joints& joints;
    // "<motion> <clip>, <warden>'s", which a check's report of the pose begins with.
    const std::string& where;
    const std::string& clip;
    float time;
    // Carries the posed skeleton back to where its rest joint lies at rest, as the dress is made.
    Matrix4 toRest;
};

template <class Fitted>
void HeldSwords::ForEachWardenDressed(const std::string& dress, Fitted fitted)
{
    const Asset<OstrelAvatarParam> avatars =
        Open("resident/resource-resident-game")->Load<OstrelAvatarParam>("battle_avatar");
    ASSERT_TRUE(avatars);
    for (const Asset<OstrelAvatarUnitParam>& warden : avatars->avatarUnitParamList) {
        const std::string dressName = fmt::format("MDL_DRESS_{}_0{}", dress, static_cast<int>(warden->bodyPattern));
        const Asset<Model> model = Open("avatar/dress/dress_" + dress)->Load<Model>(dressName);
        ASSERT_TRUE(model) << dressName;
        fitted(*warden, *model, dressName);
    }
}

template <class Check>
void HeldSwords::ForEachArmedPose(const OstrelAvatarUnitParam& warden, const std::string& restJoint, int frameStep,
                                  Check check)
{
    for (const auto& [bundle, name] : ArmedMotions) {
        const Asset<Model> motion = Open(bundle)->Load<Model>(name);
        ASSERT_TRUE(motion) << name;
        const Ref<GameObject> skeleton = motion->Objects()->Instantiate();
        const Joints joints = JointsOf(*skeleton);
        const Matrix4 atRest = joints.at(restJoint)->LocalToWorld();
        warden.AdjustTransform(skeleton->GetComponentsInChildren<Transform>(Inactive::Include), false);
        // Her sleeves' bags hang from the pose as the game hangs them after the animation.
        const Ref<SleeveBags> bags = skeleton->AddComponent<SleeveBags>();
        bags->Setup();
        for (const ClipData& clip : motion->Clips() | std::views::filter(AWardenPlays)) {
            const std::string where = fmt::format("{} {}, {}'s", name, clip.name, warden.Name());
            for (const float time : FrameTimes(clip, frameStep)) {
                PoseAt(clip, time, joints);
                bags->Hang();
                check(ArmedPose{.joints = joints,
                                .where = where,
                                .clip = clip.name,
                                .time = time,
                                .toRest = atRest * joints.at(restJoint)->WorldToLocal()});
            }
        }
        skeleton->DestroyNow();
    }
}

// Whether her hips, carried back to rest, have dropped no further than StandingDrop.
bool Standing(const ArmedPose& pose)
{
    return std::abs(Vector3(pose.toRest[3]).y) <= StandingDrop;
}

// The worst that a check finds at each place (a clip, a warden and a part of her) beyond what may graze, and when.
class WorstAt {
public:
    explicit WorstAt(float graze = 0) : graze(graze) {}

    void Record(const std::string& where, float amount, float time)
    {
        if (amount <= graze)
            return;
        auto& [worst, when] = found[where];
        if (amount > worst)
            std::tie(worst, when) = std::pair(amount, time);
    }

    // One failure for each place: how far, `what`, and when.
    void Report(std::string_view what) const
    {
        for (const auto& [where, worst] : found)
            ADD_FAILURE() << where << ": " << fmt::format("{:.3f}", worst.first) << " m " << what << " at "
                          << fmt::format("{:.2f}", worst.second) << " s";
    }

private:
    float graze;
    std::map<std::string, std::pair<float, float>> found;
};

// A place where a check still fails until its model is mended, named by two words (a clip and a leg, a hair and a
// clip), and the most that it may fail by there.
template <typename Measure>
struct StillListed {
    const char* first;
    const char* second;
    Measure most;
};

// A check's list of places where it still fails. A place comes off the list once it is clear: the check fails where a
// listed place is clear, as where one goes further than listed or a place off the list goes past `clear` at all.
template <typename Measure>
class StillListedPlaces {
public:
    template <std::size_t Count>
    StillListedPlaces(const StillListed<Measure> (&places)[Count], Measure clear)
        : places(places), clear(clear), reached(Count, Measure{})
    {}

    // The most that the check lets the place reach.
    Measure Allowed(std::string_view first, std::string_view second) const
    {
        const std::optional<std::size_t> listed = IndexOf(first, second);
        return listed ? places[*listed].most : clear;
    }

    // Keeps the furthest that a listed place has reached.
    void Reached(std::string_view first, std::string_view second, Measure measure)
    {
        if (const std::optional<std::size_t> listed = IndexOf(first, second))
            reached[*listed] = std::max(reached[*listed], measure);
    }

    // One failure for each listed place that reached no further than `clear`: `clearNow` says what it keeps clear of.
    void ExpectNoneClear(std::string_view clearNow) const
    {
        for (std::size_t index = 0; index < places.size(); ++index) {
            EXPECT_GT(reached[index], clear) << places[index].first << ", " << places[index].second << ": " << clearNow
                                             << " now: take it off the list";
        }
    }

private:
    std::optional<std::size_t> IndexOf(std::string_view first, std::string_view second) const
    {
        const auto listed = std::ranges::find_if(
            places, [&](const StillListed<Measure>& place) { return place.first == first && place.second == second; });
        return listed == places.end() ? std::nullopt : std::optional(std::size_t(listed - places.begin()));
    }

    std::span<const StillListed<Measure>> places;
    Measure clear;
    std::vector<Measure> reached;
};

std::vector<Vector3> HandPoints(const std::map<std::string, Ref<Transform>>& joints, const std::string& side)
{
    const Vector3 forearm = joints.at("j_forearmaux1_" + side)->Position();
    const Vector3 hand = joints.at("j_hand_" + side)->Position();
    const Vector3 tip = joints.at("j_middlefinger3_" + side)->Position();
    std::vector<Vector3> points;
    for (int k = 0; k <= 4; ++k) {
        points.push_back(glm::mix(forearm, hand, k / 4.0f));
        points.push_back(glm::mix(hand, tip, k / 4.0f));
    }
    return points;
}

TEST_F(HeldSwords, NoClipSinksAHandIntoTheHakamaWhileSheStands)
{
    WorstAt sunk;
    int posesChecked = 0;
    ForEachWardenDressed("0001", [&](const OstrelAvatarUnitParam& warden, const Model& dress, const std::string& name) {
        const ClothReach hakama(ClothSamples(dress, Hakama));
        ASSERT_FALSE(hakama.Empty()) << name;
        // The hakama is measured as the dress is made, on the skeleton at rest; a posed hand is carried back there
        // with her hips, which the skirt hangs from.
        ForEachArmedPose(warden, "j_hip", 1, [&](const ArmedPose& pose) {
            if (!Standing(pose))
                return;
            ++posesChecked;
            for (const std::string side : {"L", "R"}) {
                for (const Vector3& point : HandPoints(pose.joints, side)) {
                    sunk.Record(pose.where + " " + side + " hand",
                                hakama.Depth(Vector3(pose.toRest * Vector4(point, 1)), HandRadius), pose.time);
                }
            }
        });
    });
    EXPECT_GT(posesChecked, 1000);
    sunk.Report("into the hakama");
}

// The haori's body above the sash, which stands off the kimono's top under it; the sleeves, of the same cloth, hang
// from higher up and further out.
constexpr ClothBounds Haori{
    .cloth = "DRESS_trim", .lowest = 1.0f, .highest = 1.12f, .furthestOut = 0.14f, .alongEdges = true};
constexpr ClothBounds Kimono{
    .cloth = "DRESS_top", .lowest = 1.0f, .highest = 1.12f, .furthestOut = 0.14f, .alongEdges = true};
// How far an arm or a blade may reach into the haori: an arm laid along her waist, on the kimono, lies within the haori
// by the haori's stand-off there, under a centimetre, which the arm's own outline covers.
constexpr float HaoriGraze = 0.01f;
// Her arm below the shoulder, where it leaves the haori's body: from 0.4 of the way to the elbow, which the haori's
// sleeve holds, down to the wrist, as balls of the skin's thickness there (the thickest warden's, at the elbow and the
// wrist).
constexpr float ArmRadii[] = {0.034f, 0.032f, 0.025f};

// Adds balls along a bone, from one joint to the next in even steps, each as thick as the skin there: from the first's
// radius to the second's. Both ends are taken.
void AddBallsAlong(std::vector<Ball>& balls, Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int steps)
{
    for (int k = 0; k <= steps; ++k) {
        const float share = static_cast<float>(k) / static_cast<float>(steps);
        balls.push_back({glm::mix(from, to, share), glm::mix(radiusFrom, radiusTo, share)});
    }
}
// The haori and the kimono are posed and measured whole at each moment, so at every other frame of the swords'.
constexpr int HaoriFrameStep = 2;
// How far her body may lean before the haori no longer hangs round an upright line, along which it is measured.
constexpr float UprightLean = 0.35f; // radians

std::vector<Ball> ArmBalls(const Joints& joints, const std::string& side)
{
    const Vector3 upper = joints.at("j_armaux2_" + side)->Position();
    const Vector3 elbow = joints.at("j_forearm_" + side)->Position();
    const Vector3 wrist = joints.at("j_hand_" + side)->Position();
    const auto& [atUpper, atElbow, atWrist] = ArmRadii;
    constexpr int Steps = 6;
    std::vector<Ball> balls;
    AddBallsAlong(balls, upper, elbow, atUpper, atElbow, Steps);
    AddBallsAlong(balls, elbow, wrist, atElbow, atWrist, Steps);
    return balls;
}

bool Upright(const Joints& joints)
{
    const Vector3 spine = joints.at("j_neck")->Position() - joints.at("j_spine")->Position();
    return std::acos(glm::normalize(spine).y) < UprightLean;
}

// Where the haori stands off her kimono, it keeps off the kimono, and what passes by her outside the kimono stays
// outside the haori, posed as both are in every frame of the clips that she plays armed: an arm or a blade within the
// kimono as well is her body's own fault, which the haori can only show as it is. The kimono's top is left out round
// her back, under the haori, and is taken to go on round her there as it is at her sides.
TEST_F(HeldSwords, NoClipPutsAnArmOrASwordThroughTheHaori)
{
    const std::vector<SwordPoints> swords = LoadSwords();
    WorstAt cuts(HaoriGraze);
    int posesChecked = 0;
    ForEachWardenDressed("0001", [&](const OstrelAvatarUnitParam& warden, const Model& dress, const std::string& name) {
        const ClothSamples haoriCloth(dress, Haori);
        const ClothSamples kimonoCloth(dress, Kimono);
        // Measured where her chest is at rest, as the dress is made, so that a lean does not tilt it.
        ForEachArmedPose(warden, "j_chest", HaoriFrameStep, [&](const ArmedPose& pose) {
            if (!Upright(pose.joints))
                return;
            ++posesChecked;
            const Vector2 around(0);
            const ClothReach haori(haoriCloth, &pose.joints, pose.toRest, around);
            ClothReach kimono(kimonoCloth, &pose.joints, pose.toRest, around);
            cuts.Record(pose.where + " kimono", kimono.FurthestThrough(haori), pose.time);
            kimono.CloseRound();
            ASSERT_FALSE(haori.Empty() || kimono.Empty()) << name << " " << pose.where << " " << pose.time;
            // How far a ball lies within the haori where it is clear of the kimono.
            const auto cutting = [&](Vector3 posed, float radius) {
                const Vector3 at(pose.toRest * Vector4(posed, 1));
                return kimono.Depth(at, radius) > 0 ? 0 : haori.Depth(at, radius);
            };
            for (const std::string side : {"L", "R"}) {
                float deepest = 0;
                for (const Ball& ball : ArmBalls(pose.joints, side))
                    deepest = std::max(deepest, cutting(ball.at, ball.radius));
                cuts.Record(pose.where + " " + side + " arm", deepest, pose.time);
            }
            for (const std::string& hand : HandsThatHold(warden)) {
                const Matrix4& grip = pose.joints.at("j_weapon_" + hand)->LocalToWorld();
                for (const SwordPoints& sword : swords)
                    cuts.Record(pose.where + " " + sword.code, DeepestOf(sword.points, grip, 0, cutting), pose.time);
            }
        });
    });
    EXPECT_GT(posesChecked, 1000);
    cuts.Report("through the haori");
}

// The haori's skirts below the sash, which hang open over the hakama down to its hem, a little off its cloth; the
// hakama under them at the same heights. Below the hem of the haori's sleeves at rest, and within their reach, so that
// the sleeves of the same cloth are left out.
constexpr ClothBounds HaoriSkirts{
    .cloth = "DRESS_trim", .lowest = 0.4f, .highest = 0.85f, .furthestOut = 0.25f, .alongEdges = true};
constexpr ClothBounds HakamaUnderTheHaori{
    .cloth = "DRESS_hakama", .lowest = 0.4f, .highest = 0.85f, .furthestOut = 0.25f, .alongEdges = true};
// Points of what passes by her skirts, carried back to where her hips are at rest, as balls of one radius.
struct Passing {
    std::string where;
    std::vector<Vector3> points;
    float radius;
};

// Points carried from one space into another.
std::vector<Vector3> CarriedBy(const std::vector<Vector3>& points, const Matrix4& place)
{
    std::vector<Vector3> carried;
    carried.reserve(points.size());
    for (const Vector3& point : points)
        carried.emplace_back(place * Vector4(point, 1));
    return carried;
}

// Her hands, and each sword in a hand that holds one, as a pose carries them past her skirts.
std::vector<Passing> PassingHerSkirts(const OstrelAvatarUnitParam& warden, const ArmedPose& pose,
                                      const std::vector<SwordPoints>& swords)
{
    std::vector<Passing> passing;
    for (const std::string side : {"L", "R"})
        passing.push_back(
            {pose.where + " " + side + " hand", CarriedBy(HandPoints(pose.joints, side), pose.toRest), HandRadius});
    for (const std::string& hand : HandsThatHold(warden)) {
        const Matrix4& grip = pose.joints.at("j_weapon_" + hand)->LocalToWorld();
        for (const SwordPoints& sword : swords)
            passing.push_back(
                {pose.where + " " + hand + " " + sword.code, CarriedBy(CarriedBy(sword.points, grip), pose.toRest), 0});
    }
    return passing;
}

// Where the haori's skirts stand off the hakama, a hand or a blade that passes by her outside the hakama stays outside
// the haori too while she stands: a hand between them shows cut off at the haori's edge. Measured where her hips are at
// rest, as the skirts hang from them. (The hakama is not measured against the skirts: the fronts' bands, of its cloth,
// lie over them.)
TEST_F(HeldSwords, NoClipPutsAHandOrASwordThroughTheHaorisSkirtsWhileSheStands)
{
    const std::vector<SwordPoints> swords = LoadSwords();
    WorstAt cuts(HaoriGraze);
    int posesChecked = 0;
    ForEachWardenDressed("0001", [&](const OstrelAvatarUnitParam& warden, const Model& dress, const std::string& name) {
        const ClothSamples skirtsCloth(dress, HaoriSkirts);
        const ClothSamples hakamaCloth(dress, HakamaUnderTheHaori);
        ASSERT_FALSE(ClothReach(skirtsCloth).Empty() || ClothReach(hakamaCloth).Empty()) << name;
        ForEachArmedPose(warden, "j_hip", HaoriFrameStep, [&](const ArmedPose& pose) {
            if (!Standing(pose))
                return;
            ++posesChecked;
            const std::vector<Passing> passing = PassingHerSkirts(warden, pose, swords);
            // The skirts are measured only where what passes them is.
            std::vector<Ball> asked;
            for (const Passing& by : passing) {
                for (const Vector3& point : by.points)
                    asked.push_back({point, by.radius});
            }
            const Vector2 around(0);
            const ClothReach skirts(skirtsCloth, pose.joints, pose.toRest, around, asked);
            const ClothReach hakama(hakamaCloth, pose.joints, pose.toRest, around, asked);
            for (const Passing& by : passing) {
                float deepest = 0;
                for (const Vector3& at : by.points)
                    deepest = std::max(deepest, hakama.Depth(at, by.radius) > 0 ? 0 : skirts.Depth(at, by.radius));
                cuts.Record(by.where, deepest, pose.time);
            }
        });
    });
    EXPECT_GT(posesChecked, 1000);
    cuts.Report("through the haori's skirts");
}

// The festival kimono's skirt, from below the obi to just above its hem: the skirt alone, not the skin under it,
// which is of its cloth.
constexpr ClothBounds KimonoSkirt{
    .cloth = "DRESS_top", .lowest = 0.2f, .highest = 0.75f, .furthestOut = 0.4f, .alongEdges = true, .piece = "DRESS"};
// How far a leg may come out through the kimono: its outline's width, which draws round the skirt as well.
constexpr float LegGraze = 0.005f;
// Her leg as balls of the skin's thickness (the thickest warden's): the thigh from inside her hips to the knee, and
// the boot from the knee to the ankle.
constexpr float LegRadii[] = {0.062f, 0.047f, 0.05f, 0.036f};

std::vector<Ball> LegBalls(const Joints& joints, const std::string& side)
{
    const Vector3 hip = joints.at("j_upleg_" + side)->Position();
    const Vector3 knee = joints.at("j_leg_" + side)->Position();
    const Vector3 ankle = joints.at("j_foot_" + side)->Position();
    const auto& [atHip, atKnee, atBootTop, atAnkle] = LegRadii;
    constexpr int Steps = 8;
    std::vector<Ball> balls;
    AddBallsAlong(balls, hip, knee, atHip, atKnee, Steps);
    AddBallsAlong(balls, knee, ankle, atBootTop, atAnkle, Steps);
    return balls;
}

// The cloth's triangles as the joints pose them, each with a ball round it that holds it whole: for a crouch or a
// kneel, whose thigh laid level before her or shin laid back along the ground a reach out from her upright middle
// cannot follow.
struct PosedCloth {
    std::vector<std::array<Vector3, 3>> triangles;
    std::vector<Ball> around;

    PosedCloth(const ClothSamples& cloth, const Joints& joints)
    {
        for (const ClothSamples::Piece& piece : cloth.pieces) {
            const Mesh& mesh = *piece.renderer->SharedMesh();
            const std::vector<Matrix4> skin = SkinOf(*piece.renderer, joints);
            for (const ClothSamples::Triangle& triangle : piece.triangles) {
                const auto& [a, b, c] = triangle.corners;
                const std::array<Vector3, 3>& posed = triangles.emplace_back(
                    std::array{Posed(mesh, skin, a), Posed(mesh, skin, b), Posed(mesh, skin, c)});
                const Vector3 centre = (posed[0] + posed[1] + posed[2]) / 3.0f;
                float radius = 0;
                for (const Vector3& corner : posed)
                    radius = std::max(radius, glm::length(corner - centre));
                around.push_back({centre, radius});
            }
        }
    }

    // How far the cloth cuts into a ball: its radius less how far its centre lies from the nearest of the triangles.
    float DepthInto(const Ball& ball) const
    {
        float nearest = ball.radius;
        for (std::size_t triangle = 0; triangle < triangles.size(); ++triangle) {
            if (glm::length(around[triangle].at - ball.at) - around[triangle].radius < nearest)
                nearest =
                    std::min(nearest, glm::length(NearestOnTriangle(ball.at, triangles[triangle][0],
                                                                    triangles[triangle][1], triangles[triangle][2]) -
                                                  ball.at));
        }
        return ball.radius - nearest;
    }

    float DeepestInto(const std::vector<Ball>& balls) const
    {
        float deepest = 0;
        for (const Ball& ball : balls)
            deepest = std::max(deepest, DepthInto(ball));
        return deepest;
    }
};

// How far her leg on `side` reaches out past the skirt round her, carried back to where her hips are at rest.
float FurthestOut(const ClothReach& skirt, const ArmedPose& pose, const std::string& side)
{
    float furthest = 0;
    for (const Ball& ball : LegBalls(pose.joints, side))
        furthest = std::max(furthest, skirt.Outside(Vector3(pose.toRest * Vector4(ball.at, 1)), ball.radius));
    return furthest;
}

// Where a crouch or a kneel still takes the kimono's cloth into her leg (a clip and a leg), and how far at most over
// every warden: the death's kneel and fall, at the left shin that it folds back under her thigh, where the cloth
// behind the thigh goes with the thigh, and the entry's kneel a little, at the shin laid back along the ground.
constexpr StillListed<float> KimonoStillCuttingLegs[] = {
    {"death", "L", 0.023f},
    {"entry", "R", 0.007f},
};

// A long kimono goes round her legs: no clip that she plays armed puts a thigh or a boot through its skirt, where the
// leg showed as a strip of cloth of its own beside the skirt, lit apart from it (the photo mode's guard by 6 cm; the
// steps by 6 cm, the walk by 30), or a boot out behind her as she knelt. While she stands, measured where her hips are
// at rest, as the dress is made, by how far a leg reaches out past the skirt round her; in a crouch or a kneel, by how
// far the skirt's cloth cuts into her leg, wherever it is laid.
TEST_F(HeldSwords, NoClipPutsALegThroughTheKimono)
{
    WorstAt through(LegGraze);
    StillListedPlaces cutting(KimonoStillCuttingLegs, LegGraze);
    int standing = 0;
    int crouched = 0;
    ForEachWardenDressed("0002", [&](const OstrelAvatarUnitParam& warden, const Model& dress, const std::string& name) {
        const ClothSamples skirtCloth(dress, KimonoSkirt);
        ASSERT_FALSE(skirtCloth.pieces.empty()) << name;
        ForEachArmedPose(warden, "j_hip", HaoriFrameStep, [&](const ArmedPose& pose) {
            if (Standing(pose)) {
                ++standing;
                const ClothReach skirt(skirtCloth, &pose.joints, pose.toRest);
                for (const std::string side : {"L", "R"})
                    through.Record(pose.where + " " + side + " leg, out", FurthestOut(skirt, pose, side), pose.time);
                return;
            }
            ++crouched;
            const PosedCloth skirt(skirtCloth, pose.joints);
            for (const std::string side : {"L", "R"}) {
                const float deepest = skirt.DeepestInto(LegBalls(pose.joints, side));
                cutting.Reached(pose.clip, side, deepest);
                if (deepest > cutting.Allowed(pose.clip, side))
                    through.Record(pose.where + " " + side + " leg, in", deepest, pose.time);
            }
        });
    });
    EXPECT_GT(standing, 100);
    EXPECT_GT(crouched, 100);
    through.Report("through the kimono");
    cutting.ExpectNoneClear("the leg is clear of the kimono");
}

// Her hair against her arms, with the hair's springs at rest (in the game they know only her head, chest and thighs):
// what hangs from her head and chest (a braid, tresses before her shoulders, tails) keeps clear of her arm's skin and
// sleeve in every clip, where a sword arm brought forwards went through the braid laid over it, and the cheer's raised
// arm through a tail. At every frame: an arm that comes through her hair for a single frame shows at 30 frames a second
// (a cut eased past her face came through the locks beside it at frames that a test at every third passed over).
constexpr int HairFrameStep = 1;
// The joints of an arm, by words in their names: the collar bone is the shoulder's, which her torso shares.
constexpr std::string_view ArmJointWords[] = {"j_arm", "forearm", "elbow", "wrist", "cuff",
                                              "hand",  "finger",  "thumb", "weapon"};
// A corner belongs to an arm when the arm's joints carry at least this share of its weight.
constexpr float ArmShare = 0.5f;
// How far the hair may lie into an arm's skin or sleeve: the width of the outlines, which draw over it.
constexpr float HairGraze = 0.005f;
// The grid that the arms' triangles are sorted into, so that each of the hair's is held only against those near it.
constexpr float GridCell = 0.1f;

using Triangle3 = std::array<Vector3, 3>;

// The side of the arm that a joint belongs to, "L" or "R"; none for the rest of her.
std::optional<char> ArmSideOf(std::string_view joint)
{
    if (joint.size() < 2 || joint[joint.size() - 2] != '_' || (joint.back() != 'L' && joint.back() != 'R'))
        return std::nullopt;
    if (std::ranges::none_of(ArmJointWords,
                             [&](std::string_view word) { return joint.find(word) != std::string_view::npos; }))
        return std::nullopt;
    return joint.back();
}

// `point` carried `inset` towards the nearest of `bones`, or to it where it is nearer.
Vector3 TowardsBones(Vector3 point, std::span<const Segment> bones, float inset)
{
    if (bones.empty())
        return point;
    Vector3 nearest = point;
    float distance = 1e9f;
    for (const Segment& bone : bones) {
        const Vector3 along = bone.to - bone.from;
        const float share = std::clamp(glm::dot(point - bone.from, along) / glm::dot(along, along), 0.0f, 1.0f);
        const Vector3 on = bone.from + along * share;
        if (glm::length(point - on) < distance)
            std::tie(nearest, distance) = std::pair(on, glm::length(point - on));
    }
    return distance <= inset ? nearest : point + (nearest - point) * (inset / distance);
}

// The triangles of a skinned model that `keep` chooses by their corners, posed as the joints stand.
class PosedModel {
public:
    using Keep = std::function<bool(const SkinnedMeshRenderer&, int subMesh, const std::array<std::uint32_t, 3>&)>;

    PosedModel(const Model& model, const Keep& keep)
    {
        for (const Ref<SkinnedMeshRenderer>& renderer :
             model.Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            Piece piece{.renderer = renderer};
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
                const std::vector<std::uint32_t>& indices = mesh.Triangles(subMesh);
                for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
                    const std::array<std::uint32_t, 3> corners{indices[first], indices[first + 1], indices[first + 2]};
                    if (keep(*renderer, subMesh, corners))
                        piece.triangles.push_back(corners);
                }
            }
            if (piece.triangles.empty())
                continue;
            piece.groups = SkinnedGroups(mesh, piece.triangles);
            pieces.push_back(std::move(piece));
        }
    }

    bool Empty() const { return pieces.empty(); }

    // Boxes that the whole model lies within as the joints stand, found without posing it.
    std::vector<Bounds> Reach(const Joints& joints) const
    {
        std::vector<Bounds> reach;
        for (const Piece& piece : pieces) {
            const std::vector<Bounds> posed =
                piece.groups.RegionReach(SkinOf(*piece.renderer, joints, piece.groups.Bones()));
            reach.insert(reach.end(), posed.begin(), posed.end());
        }
        return reach;
    }

    // The triangles of the groups whose posed box is `near`, posed, each corner carried `inset` towards the nearest of
    // `bones` first, if any: a group of them that cannot come near is not posed.
    template <class Near>
    std::vector<Triangle3> PosedNear(const Joints& joints, Near near, std::span<const Segment> bones = {},
                                     float inset = 0) const
    {
        // A corner carried in goes no further than `inset` from where it is posed.
        const auto nearOnceCarried = [&](const Bounds& posed) {
            return near(Bounds{.center = posed.center, .extents = posed.extents + Vector3(inset)});
        };
        std::vector<Triangle3> posed;
        for (const Piece& piece : pieces) {
            const Mesh& mesh = *piece.renderer->SharedMesh();
            const std::vector<Matrix4> skin = SkinOf(*piece.renderer, joints, piece.groups.Bones());
            std::vector<std::optional<Vector3>> placed(mesh.Vertices().size());
            const auto at = [&](std::uint32_t vertex) {
                std::optional<Vector3>& place = placed[vertex];
                if (!place)
                    place = TowardsBones(Posed(mesh, skin, vertex), bones, inset);
                return *place;
            };
            piece.groups.ForEachNear(skin, nearOnceCarried, [&](const SkinnedGroups::Group& group) {
                for (const std::size_t triangle : group.triangles) {
                    const auto& [a, b, c] = piece.triangles[triangle];
                    posed.push_back({at(a), at(b), at(c)});
                }
            });
        }
        return posed;
    }

private:
    struct Piece {
        Ref<SkinnedMeshRenderer> renderer;
        std::vector<std::array<std::uint32_t, 3>> triangles;
        SkinnedGroups groups;
    };
    std::vector<Piece> pieces;
};

// The share of a vertex's weight that the joints of the arm on `side` carry.
float ArmWeight(const SkinnedMeshRenderer& renderer, std::uint32_t vertex, char side)
{
    const BoneWeight& weights = renderer.SharedMesh()->BoneWeights()[vertex];
    float share = 0;
    for (int slot = 0; slot < BoneWeight::Count; ++slot) {
        const std::size_t bone = static_cast<std::size_t>(weights.index[slot]);
        if (weights.weight[slot] > 0 && bone < renderer.Bones().size() && renderer.Bones()[bone] &&
            ArmSideOf(renderer.Bones()[bone]->GetGameObject()->Name()) == side)
            share += weights.weight[slot];
    }
    return share;
}

// Whether the segment from `from` to `to` passes through the triangle.
bool SegmentCrosses(Vector3 from, Vector3 to, const Triangle3& triangle)
{
    const auto& [a, b, c] = triangle;
    const Vector3 along = to - from;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-12f)
        return false;
    const Vector3 fromA = from - a;
    const float u = glm::dot(fromA, p) / determinant;
    if (u < 0 || u > 1)
        return false;
    const Vector3 q = glm::cross(fromA, ab);
    const float v = glm::dot(along, q) / determinant;
    if (v < 0 || u + v > 1)
        return false;
    const float share = glm::dot(ac, q) / determinant;
    return share >= 0 && share <= 1;
}

// Whether all three corners of a triangle lie on one side of the other's plane, where the two cannot cross.
bool OnOneSide(const Triangle3& corners, const Triangle3& plane)
{
    const Vector3 normal = glm::cross(plane[1] - plane[0], plane[2] - plane[0]);
    const auto side = [&](Vector3 corner) { return glm::dot(normal, corner - plane[0]); };
    const float a = side(corners[0]);
    const float b = side(corners[1]);
    const float c = side(corners[2]);
    return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
}

// Whether two triangles cross: an edge of one passes through the other.
bool TrianglesCross(const Triangle3& one, const Triangle3& other)
{
    if (OnOneSide(one, other) || OnOneSide(other, one))
        return false;
    for (int edge = 0; edge < 3; ++edge) {
        if (SegmentCrosses(one[edge], one[(edge + 1) % 3], other) ||
            SegmentCrosses(other[edge], other[(edge + 1) % 3], one))
            return true;
    }
    return false;
}

Bounds BoundsOf(const Triangle3& triangle)
{
    return Bounds::FromCorners(glm::min(triangle[0], glm::min(triangle[1], triangle[2])),
                               glm::max(triangle[0], glm::max(triangle[1], triangle[2])));
}

// The box round all the triangles; an empty one at the origin where there are none.
Bounds BoundsOf(std::span<const Triangle3> triangles)
{
    Bounds all;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const Bounds one = BoundsOf(triangles[index]);
        if (index == 0)
            all = one;
        all.Encapsulate(one);
    }
    return all;
}

// Whether a box touches any of `boxes`.
auto TouchingAny(const std::vector<Bounds>& boxes)
{
    return [&boxes](const Bounds& box) {
        return std::ranges::any_of(boxes, [&](const Bounds& other) { return box.Intersects(other); });
    };
}

// Triangles sorted into the cells of a grid that their bounds touch; only those that touch `within`, the box round all
// that they will be held against, since no other can cross any of that.
class TriangleGrid {
public:
    TriangleGrid(std::span<const Triangle3> all, const Bounds& within)
    {
        for (const Triangle3& triangle : all) {
            const Bounds around = BoundsOf(triangle);
            if (!around.Intersects(within))
                continue;
            const std::size_t index = triangles.size();
            triangles.push_back(triangle);
            bounds.push_back(around);
            if (index == 0)
                this->all = around;
            this->all.Encapsulate(around);
            ForEachCell(around, [&](std::int64_t cell) { cells.emplace_back(cell, index); });
        }
        std::ranges::sort(cells);
    }

    bool AnyCrosses(const Triangle3& triangle) const
    {
        const Bounds around = BoundsOf(triangle);
        // Most of the hair lies nowhere near an arm.
        if (triangles.empty() || !around.Intersects(all))
            return false;
        bool crosses = false;
        ForEachCell(around, [&](std::int64_t cell) {
            const auto from = std::ranges::lower_bound(cells, std::pair(cell, std::size_t{0}));
            for (auto at = from; !crosses && at != cells.end() && at->first == cell; ++at)
                crosses = around.Intersects(bounds[at->second]) && TrianglesCross(triangle, triangles[at->second]);
        });
        return crosses;
    }

private:
    template <class Visit>
    static void ForEachCell(const Bounds& bounds, Visit visit)
    {
        const glm::ivec3 from(glm::floor(bounds.Min() / GridCell));
        const glm::ivec3 to(glm::floor(bounds.Max() / GridCell));
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) {
                for (int z = from.z; z <= to.z; ++z)
                    visit((static_cast<std::int64_t>(x) * 4096 + y) * 4096 + z);
            }
        }
    }

    std::vector<Triangle3> triangles;
    std::vector<Bounds> bounds;
    Bounds all;
    // Each cell with a triangle whose bounds touch it, in order.
    std::vector<std::pair<std::int64_t, std::size_t>> cells;
};

// Whether a sub-mesh of the hair is one of the lines and shine drawn on its surface, which cross an arm only where
// the hair under them does.
bool DrawnOnTheHair(const SkinnedMeshRenderer& renderer, int subMesh)
{
    const std::vector<Asset<Material>>& materials = renderer.SharedMaterials();
    return subMesh < std::ssize(materials) && materials[subMesh] &&
           materials[subMesh]->GetShader().name == ShaderNames::Stroke;
}

// The bones of an arm from the shoulder to the fingertips, as the joints stand.
std::vector<Segment> ArmBones(const Joints& joints, char side)
{
    const auto at = [&](const char* joint) { return joints.at(fmt::format("{}_{}", joint, side))->Position(); };
    return {{at("j_arm"), at("j_forearm")}, {at("j_forearm"), at("j_hand")}, {at("j_hand"), at("j_middlefinger3")}};
}

TEST_F(HeldSwords, NoClipPutsAnArmThroughHerHair)
{
    // The most of the hair's triangles that an arm crosses at one place, and when.
    std::map<std::string, std::pair<int, float>> crossings;
    int posesChecked = 0;
    for (const char* dressNumber : {"0001", "0002"}) {
        ForEachWardenDressed(dressNumber, [&](const OstrelAvatarUnitParam& warden, const Model& dress,
                                              const std::string& name) {
            const std::string hairName = "MDL_" + warden.hairModelId + "_00";
            const Asset<Model> hairModel =
                Open("avatar/hair/" + Strings::ToLower(warden.hairModelId))->Load<Model>(hairName);
            ASSERT_TRUE(hairModel) << hairName;
            const PosedModel hair(*hairModel, [](const SkinnedMeshRenderer& renderer, int subMesh, const auto&) {
                return !DrawnOnTheHair(renderer, subMesh);
            });
            std::map<char, PosedModel> arms;
            for (const char side : {'L', 'R'}) {
                arms.emplace(side,
                             PosedModel(dress, [side](const SkinnedMeshRenderer& renderer, int, const auto& corners) {
                                 return std::ranges::all_of(corners, [&](std::uint32_t vertex) {
                                     return ArmWeight(renderer, vertex, side) >= ArmShare;
                                 });
                             }));
                ASSERT_FALSE(arms.at(side).Empty()) << name << " " << side;
            }
            ForEachArmedPose(warden, "j_hip", HairFrameStep, [&](const ArmedPose& pose) {
                ++posesChecked;
                // Most of her hair lies nowhere near an arm, and most of her arms nowhere near her hair: only what
                // may come near the other is posed.
                const std::vector<Bounds> hairReach = hair.Reach(pose.joints);
                std::map<char, std::vector<Triangle3>> posedArms;
                std::vector<Bounds> armsReach;
                for (const auto& [side, arm] : arms) {
                    const std::vector<Triangle3>& posed = posedArms[side] =
                        arm.PosedNear(pose.joints, TouchingAny(hairReach), ArmBones(pose.joints, side), HairGraze);
                    if (!posed.empty())
                        armsReach.push_back(BoundsOf(posed));
                }
                const std::vector<Triangle3> posedHair = hair.PosedNear(pose.joints, TouchingAny(armsReach));
                const Bounds hairBox = BoundsOf(posedHair);
                for (const auto& [side, arm] : posedArms) {
                    const TriangleGrid grid(arm, hairBox);
                    const int crossing = static_cast<int>(std::ranges::count_if(
                        posedHair, [&](const Triangle3& triangle) { return grid.AnyCrosses(triangle); }));
                    if (crossing == 0)
                        continue;
                    auto& [most, when] = crossings[fmt::format("{} {} arm in {}", pose.where, side, name)];
                    if (crossing > most)
                        std::tie(most, when) = std::pair(crossing, pose.time);
                }
            });
        });
    }
    EXPECT_GT(posesChecked, 1000);
    for (const auto& [where, most] : crossings)
        ADD_FAILURE() << where << ": " << most.first << " of her hair's triangles through it at "
                      << fmt::format("{:.2f}", most.second) << " s";
}

// A blade against her dress: the blade and the guard before her fist keep out of every piece of her cloth (either
// sleeve, the haori, the kimono, the hakama) in every clip that she plays armed, posed whole at every frame, since a
// cut carries the blade through a sleeve within a frame or two. Her skin is left out, which the forearm's test
// measures, and so is the grip: it runs from the guard through her fist to 14 cm behind it, where its end lies under
// her forearm in the mouth of her own sleeve, through the sleeve's underside and its lining in every pose of every
// clip, as a sword held so lies in a wide sleeve (its 16 long sides crossed the sleeve, the lining and the fist).
constexpr std::string_view GripMaterialEnding = "_grip";
constexpr std::string_view SkinMaterial = "BODY_skin";

// The triangles of a sword before the fist, its grip left out, in its grip's own space.
std::vector<Triangle3> BladeAndGuard(const Model& sword)
{
    std::vector<Triangle3> triangles;
    for (const Ref<SkinnedMeshRenderer>& renderer :
         sword.Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const Mesh& mesh = *renderer->SharedMesh();
        const std::vector<Asset<Material>>& materials = renderer->SharedMaterials();
        const Matrix4 toGrip = mesh.BindPoses().at(0);
        const auto at = [&](std::uint32_t vertex) { return Vector3(toGrip * Vector4(mesh.Vertices()[vertex], 1)); };
        for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
            if (!materials[subMesh] || materials[subMesh]->Name().ends_with(GripMaterialEnding))
                continue;
            const std::vector<std::uint32_t>& indices = mesh.Triangles(subMesh);
            for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
                triangles.push_back({at(indices[first]), at(indices[first + 1]), at(indices[first + 2])});
        }
    }
    return triangles;
}

// Her cloth in three parts, each sleeve (what either arm carries) and the rest of her dress, each by the words that
// a place's report names it with.
std::vector<std::pair<std::string, PosedModel>> ClothParts(const Model& dress)
{
    const auto isCloth = [](const SkinnedMeshRenderer& renderer, int subMesh) {
        const std::vector<Asset<Material>>& materials = renderer.SharedMaterials();
        return subMesh < std::ssize(materials) && materials[subMesh] && materials[subMesh]->Name() != SkinMaterial;
    };
    const auto armOf = [](const SkinnedMeshRenderer& renderer,
                          const std::array<std::uint32_t, 3>& corners) -> std::optional<char> {
        for (const char side : {'L', 'R'}) {
            if (std::ranges::all_of(
                    corners, [&](std::uint32_t vertex) { return ArmWeight(renderer, vertex, side) >= ArmShare; }))
                return side;
        }
        return std::nullopt;
    };
    std::vector<std::pair<std::string, PosedModel>> parts;
    for (const std::optional<char> arm : {std::optional<char>('L'), std::optional<char>('R'), std::optional<char>()}) {
        parts.emplace_back(
            arm ? fmt::format("{} sleeve", *arm) : "dress",
            PosedModel(dress, [=](const SkinnedMeshRenderer& renderer, int subMesh, const auto& corners) {
                return isCloth(renderer, subMesh) && armOf(renderer, corners) == arm;
            }));
    }
    return parts;
}

// Triangles carried from a joint's space by its place.
std::vector<Triangle3> PlacedBy(const std::vector<Triangle3>& triangles, const Matrix4& place)
{
    std::vector<Triangle3> placed;
    placed.reserve(triangles.size());
    for (const auto& [a, b, c] : triangles)
        placed.push_back(
            {Vector3(place * Vector4(a, 1)), Vector3(place * Vector4(b, 1)), Vector3(place * Vector4(c, 1))});
    return placed;
}

// A sword's triangles in its grip's own space, in groups along it, each with the box round it (a little wider, for
// the rounding of placing it), so that a pose places only what of it comes near her cloth.
struct GroupedSword {
    struct Group {
        Bounds box;
        std::vector<Triangle3> triangles;
    };

    GroupedSword(std::string code, const std::vector<Triangle3>& triangles) : code(std::move(code))
    {
        std::map<std::array<int, 3>, std::size_t> groupOfCell;
        for (const Triangle3& triangle : triangles) {
            const glm::ivec3 cell(glm::floor((triangle[0] + triangle[1] + triangle[2]) / (3.0f * Cell)));
            const auto [at, isNew] = groupOfCell.emplace(std::array{cell.x, cell.y, cell.z}, groups.size());
            if (isNew)
                groups.emplace_back();
            groups[at->second].triangles.push_back(triangle);
        }
        for (std::size_t at = 0; at < groups.size(); ++at) {
            const Bounds around = BoundsOf(groups[at].triangles);
            groups[at].box = Bounds::FromCorners(around.Min() - Vector3(Margin), around.Max() + Vector3(Margin));
            if (at == 0)
                box = groups[at].box;
            box.Encapsulate(groups[at].box);
        }
    }

    std::string code;
    Bounds box;
    std::vector<Group> groups;

private:
    static constexpr float Cell = 0.1f;
    static constexpr float Margin = 0.001f;
};

// A sword as a hand holds it in one pose: its groups' boxes where her grip places them.
struct HeldSword {
    HeldSword(std::string name, const GroupedSword& sword, const Matrix4& grip)
        : name(std::move(name)), sword(sword), grip(grip), reach(sword.box.Transformed(grip))
    {
        for (const GroupedSword::Group& group : sword.groups)
            boxes.push_back(group.box.Transformed(grip));
    }

    bool Near(const Bounds& other) const
    {
        return reach.Intersects(other) &&
               std::ranges::any_of(boxes, [&](const Bounds& box) { return box.Intersects(other); });
    }

    // The triangles of the groups that lie near `other`, placed.
    std::vector<Triangle3> PlacedNear(const Bounds& other) const
    {
        std::vector<Triangle3> placed;
        for (std::size_t at = 0; at < boxes.size(); ++at) {
            if (!boxes[at].Intersects(other))
                continue;
            const std::vector<Triangle3> group = PlacedBy(sword.groups[at].triangles, grip);
            placed.insert(placed.end(), group.begin(), group.end());
        }
        return placed;
    }

    std::string name;
    const GroupedSword& sword;
    Matrix4 grip;
    Bounds reach;
    std::vector<Bounds> boxes;
};

TEST_F(HeldSwords, NoClipPutsABladeThroughHerDress)
{
    std::vector<GroupedSword> swords;
    for (const char* code : Swords) {
        const Asset<Model> sword =
            Open("avatar/swd/" + Strings::ToLower(code))->Load<Model>("MDL_" + std::string(code));
        ASSERT_TRUE(sword) << code;
        const std::vector<Triangle3> triangles = BladeAndGuard(*sword);
        ASSERT_FALSE(triangles.empty()) << code;
        swords.emplace_back(code, triangles);
    }
    // The most of a part's triangles that a sword crosses at one place, and when.
    std::map<std::string, std::pair<int, float>> crossings;
    int posesChecked = 0;
    for (const char* dressNumber : {"0001", "0002"}) {
        ForEachWardenDressed(
            dressNumber, [&](const OstrelAvatarUnitParam& warden, const Model& dress, const std::string& name) {
                const std::vector<std::pair<std::string, PosedModel>> parts = ClothParts(dress);
                for (const auto& [part, cloth] : parts)
                    ASSERT_FALSE(cloth.Empty()) << name << " " << part;
                ForEachArmedPose(warden, "j_hip", 1, [&](const ArmedPose& pose) {
                    ++posesChecked;
                    // Each sword in each hand that holds one, as her grip stands, and what of her cloth may lie
                    // within their reach, posed.
                    std::vector<HeldSword> held;
                    for (const std::string& hand : HandsThatHold(warden)) {
                        const Matrix4& grip = pose.joints.at("j_weapon_" + hand)->LocalToWorld();
                        for (const GroupedSword& sword : swords)
                            held.emplace_back(fmt::format("{} hand's {}", hand, sword.code), sword, grip);
                    }
                    const auto nearASword = [&](const Bounds& posed) {
                        return std::ranges::any_of(held, [&](const HeldSword& sword) { return sword.Near(posed); });
                    };
                    std::vector<std::vector<Triangle3>> posedParts;
                    std::optional<Bounds> clothReach;
                    for (const auto& [part, cloth] : parts) {
                        const std::vector<Triangle3>& posed =
                            posedParts.emplace_back(cloth.PosedNear(pose.joints, nearASword));
                        if (posed.empty())
                            continue;
                        if (!clothReach)
                            clothReach = BoundsOf(posed);
                        clothReach->Encapsulate(BoundsOf(posed));
                    }
                    if (!clothReach)
                        return;
                    for (const HeldSword& sword : held) {
                        const TriangleGrid grid(sword.PlacedNear(*clothReach), *clothReach);
                        for (std::size_t at = 0; at < parts.size(); ++at) {
                            const int crossing = static_cast<int>(std::ranges::count_if(
                                posedParts[at], [&](const Triangle3& triangle) { return grid.AnyCrosses(triangle); }));
                            if (crossing == 0)
                                continue;
                            auto& [most, when] = crossings[fmt::format("{} {} through the {} of {}", pose.where,
                                                                       sword.name, parts[at].first, name)];
                            if (crossing > most)
                                std::tie(most, when) = std::pair(crossing, pose.time);
                        }
                    }
                });
            });
    }
    EXPECT_GT(posesChecked, 1000);
    for (const auto& [where, most] : crossings)
        ADD_FAILURE() << where << ": " << most.first << " of the cloth's triangles at "
                      << fmt::format("{:.2f}", most.second) << " s";
}

// The haori's sleeves' bags, and the cloth below the forearm of the festival kimono's wide sleeves, hang by their
// weight (SleeveBags): as she stands calm each sleeve is as the dress was made, hanging down from the forearm, and
// from a raised forearm it hangs down as far as it may, where it stood out with the forearm as a fin or a stiff
// panel; its outline hull hangs alike. The first warden in either dress, on the base skeleton, from the idle's first
// frame with each forearm turned about its elbow.
struct HungDress {
    const char* bundle;
    const char* model;
};
constexpr HungDress HungDresses[] = {{"avatar/dress/dress_0001", "MDL_DRESS_0001_00"},
                                     {"avatar/dress/dress_0002", "MDL_DRESS_0002_00"}};
constexpr const char* IdleClip = "idle";
// How far a calm arm's sleeve may stand from where the dress was made to hang: within a pixel of the dress-up's
// closest view.
constexpr float CalmSleeveStill = 0.001f;
// Only a corner that the forearm carries whole, with the bag's joint, turns with it alone.
constexpr float CarriedWhole = 0.999f;
// How near the way that the bag falls must come to what is asked of it.
constexpr float FallWithin = 0.02f;
constexpr Vector3 Down{0, -1, 0};

// Whether a joint moves rigidly with the forearm on `side`: the forearm, its helpers and the bag's joint.
bool MovesWithTheForearm(std::string_view joint, char side)
{
    return ArmSideOf(joint) == side &&
           std::ranges::any_of(std::array{"j_forearm", "j_cuff", "j_wrist"},
                               [&](std::string_view stem) { return joint.starts_with(stem); });
}

// A corner of a bag that the forearm carries whole, of a mesh or its outline hull, and how far it falls.
struct BagCorner {
    Ref<SkinnedMeshRenderer> renderer;
    const Mesh* mesh;
    std::uint32_t vertex;
    float drop;
};

void AddBagCorners(const Ref<SkinnedMeshRenderer>& renderer, const Mesh& mesh, char side,
                   std::vector<BagCorner>& corners)
{
    for (std::uint32_t vertex = 0; vertex < mesh.BoneWeights().size(); ++vertex) {
        const BoneWeight& weights = mesh.BoneWeights()[vertex];
        float onTheBag = 0;
        float carried = 0;
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            const std::string& joint = renderer->Bones().at(weights.index[slot])->GetGameObject()->Name();
            if (weights.weight[slot] <= 0 || !MovesWithTheForearm(joint, side))
                continue;
            carried += weights.weight[slot];
            if (joint.starts_with("j_cuff"))
                onTheBag += weights.weight[slot];
        }
        if (onTheBag > 0 && carried >= CarriedWhole)
            corners.push_back(
                {.renderer = renderer, .mesh = &mesh, .vertex = vertex, .drop = onTheBag * SleeveBags::BagSpan});
    }
}

// The bag's corners on `side` of the dress's meshes, or of their outline hulls, which draw its outline.
std::vector<BagCorner> BagCorners(const Model& dress, char side, bool ofTheHull)
{
    std::vector<BagCorner> corners;
    for (const Ref<SkinnedMeshRenderer>& renderer :
         dress.Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const Mesh& mesh = *renderer->SharedMesh();
        if (!ofTheHull)
            AddBagCorners(renderer, mesh, side, corners);
        else if (mesh.OutlineHull())
            AddBagCorners(renderer, *mesh.OutlineHull(), side, corners);
    }
    return corners;
}

Vector3 PlaceOf(const BagCorner& corner, const Joints& joints)
{
    return Posed(*corner.mesh, SkinOf(*corner.renderer, joints, std::nullopt, corner.mesh), corner.vertex);
}

// Turns a forearm about its elbow by `turn`, in the world.
void TurnForearm(Transform& forearm, Quaternion turn)
{
    forearm.SetRotation(turn * forearm.Rotation());
}

// The idle's first frame with each forearm turned about its elbow until its calm way points down.
void StandCalm(const ClipData& idle, const Joints& joints)
{
    PoseAt(idle, 0, joints);
    for (const auto& [side, calm] : {std::pair('L', SleeveBags::CalmDownL), std::pair('R', SleeveBags::CalmDownR)}) {
        Transform& forearm = *joints.at(fmt::format("j_forearm_{}", side));
        TurnForearm(forearm, FromToRotation(forearm.TransformDirection(calm), Down));
    }
}

TEST_F(HeldSwords, EitherDressesSleeveHangsDownFromARaisedForearmAndAsMadeFromACalmOne)
{
    for (const HungDress& hungDress : HungDresses) {
        SCOPED_TRACE(hungDress.model);
        const Asset<Model> dress = Open(hungDress.bundle)->Load<Model>(hungDress.model);
        ASSERT_TRUE(dress);
        ExpectSleevesHang(*dress);
    }
}

void HeldSwords::ExpectSleevesHang(const Model& dress)
{
    const Asset<Model> motion = Open("avatar/motion/base")->Load<Model>("ANM_BASE_0000");
    ASSERT_TRUE(motion);
    const auto idle = std::ranges::find(motion->Clips(), std::string_view(IdleClip), &ClipData::name);
    ASSERT_NE(idle, motion->Clips().end());
    const Ref<GameObject> skeleton = motion->Objects()->Instantiate();
    const Joints joints = JointsOf(*skeleton);
    const Ref<SleeveBags> bags = skeleton->AddComponent<SleeveBags>();
    bags->Setup();

    // Calm, the sleeves stand as the dress was made, with the bags' joints left where they are.
    StandCalm(*idle, joints);
    const PosedModel sleeves(dress, [](const SkinnedMeshRenderer& renderer, int, const auto& corners) {
        return std::ranges::all_of(corners, [&](std::uint32_t vertex) {
            return ArmWeight(renderer, vertex, 'L') >= ArmShare || ArmWeight(renderer, vertex, 'R') >= ArmShare;
        });
    });
    ASSERT_FALSE(sleeves.Empty());
    const auto everywhere = [](const Bounds&) { return true; };
    const std::vector<Triangle3> asMade = sleeves.PosedNear(joints, everywhere);
    bags->Hang();
    const std::vector<Triangle3> hung = sleeves.PosedNear(joints, everywhere);
    float furthest = 0;
    for (std::size_t triangle = 0; triangle < hung.size(); ++triangle) {
        for (int corner = 0; corner < 3; ++corner)
            furthest = std::max(furthest, glm::distance(hung[triangle][corner], asMade[triangle][corner]));
    }
    EXPECT_LT(furthest, CalmSleeveStill) << "a calm arm's sleeve moved";

    // Each forearm raised from there to point level before her, half raised and upright. A corner that it carries
    // whole then stands where the turn carries its calm place, where its drop went straight down, but for its drop,
    // which now falls the way the bag hangs: down as far as square to the forearm lets it.
    struct Raised {
        const char* how;
        Vector3 pointing;
        float down;
    };
    const Raised raisedArms[] = {{"level before her", {0, 0, 1}, 1},
                                 {"half raised", Normalized(Vector3(0, 1, 1)), std::sqrt(0.5f)},
                                 {"upright", {0, 1, 0}, 0}};
    for (const auto& [side, ofTheHull] :
         {std::pair('L', false), std::pair('R', false), std::pair('L', true), std::pair('R', true)}) {
        const std::vector<BagCorner> corners = BagCorners(dress, side, ofTheHull);
        ASSERT_FALSE(corners.empty()) << side << (ofTheHull ? " outline hull" : "")
                                      << ": no corner of the bag is carried by the forearm alone";
        Transform& forearm = *joints.at(fmt::format("j_forearm_{}", side));
        const Transform& hand = *joints.at(fmt::format("j_hand_{}", side));
        for (const Raised& raised : raisedArms) {
            StandCalm(*idle, joints);
            bags->Hang();
            std::vector<Vector3> calmPlaces;
            for (const BagCorner& corner : corners)
                calmPlaces.push_back(PlaceOf(corner, joints));
            const Vector3 elbow = forearm.Position();
            const Quaternion turn = FromToRotation(hand.Position() - elbow, raised.pointing);
            TurnForearm(forearm, turn);
            bags->Hang();
            for (std::size_t at = 0; at < corners.size(); ++at) {
                const Vector3 carried = elbow + turn * (calmPlaces[at] - elbow);
                const Vector3 fall = (PlaceOf(corners[at], joints) - carried) / corners[at].drop + turn * Down;
                const std::string where = fmt::format("{} forearm {}, {} corner {}", side, raised.how,
                                                      ofTheHull ? "outline hull's" : "dress's", corners[at].vertex);
                EXPECT_NEAR(glm::length(fall), 1, FallWithin) << where;
                EXPECT_NEAR(glm::dot(Normalized(fall), Down), raised.down, FallWithin) << where;
                EXPECT_NEAR(glm::dot(Normalized(fall), raised.pointing), 0, FallWithin) << where;
            }
        }
    }
    skeleton->DestroyNow();
}

} // namespace
} // namespace VQX
