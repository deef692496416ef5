// Every clip that a warden plays with a sword in her hand, posed frame by frame on the base skeleton with each
// warden's own proportions and weapon fitting: no part of any sword, blade, guard or grip, may pass through a forearm.
// A grip fitted along the forearm instead of across the fist shows as a blade coming out of the arm. Nor may a hand
// sink into her hakama while she stands: a hand hanging close at her side shows as a strip of skin down the cloth.

#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/models/Model.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace VQX {
namespace {

using Engine::Testing::EngineTest;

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
constexpr float SampleSeconds = 0.1f;
// Where a sword is measured: points this far apart on every edge of its triangles.
constexpr float PointStep = 0.03f;
// The forearm's skin at its thickest (at the elbow, as the warden of the thickest arms has it), and the sleeve's
// cloth about it, which the blade would cut as well.
constexpr float ForearmRadius = 0.029f * 1.1f + 0.004f;

struct Segment {
    Vector3 from;
    Vector3 to;
};

float DistanceToSegment(Vector3 point, const Segment& segment)
{
    const Vector3 along = segment.to - segment.from;
    const float share = std::clamp(glm::dot(point - segment.from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(point - (segment.from + along * share));
}

// A sword as points in its grip's own space, where the game hangs it on a weapon joint.
struct SwordPoints {
    std::string code;
    std::vector<Vector3> points;
};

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
                const float distance = DistanceToSegment(at, forearm);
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
    std::vector<SwordPoints> swords;
    for (const char* code : Swords) {
        swords.push_back(LoadSword(code));
        ASSERT_FALSE(swords.back().points.empty()) << swords.back().code;
    }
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
            std::vector<std::string> hands{"R"};
            if (warden->isDualWeapon)
                hands.push_back("L");
            for (const ClipData& clip : motion->Clips()) {
                for (float time = 0; time <= clip.length; time += SampleSeconds) {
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

// The hakama as it hangs while she stands, measured from the uniform's own mesh: how far its cloth reaches out from
// the middle of the skirt, by height and by direction round her.
class HakamaReach {
public:
    static constexpr float HeightStep = 0.01f;
    static constexpr int Directions = 36;
    // The cloth of the hakama below the sash: the cuffs and lapels of the same cloth lie higher or further out.
    static constexpr float SashBottom = 0.89f;
    static constexpr float FurthestOut = 0.29f;

    explicit HakamaReach(const Model& dress)
    {
        for (const Ref<SkinnedMeshRenderer>& renderer :
             dress.Objects()->Original()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            const Mesh& mesh = *renderer->SharedMesh();
            const std::vector<Asset<Material>>& materials = renderer->SharedMaterials();
            for (int subMesh = 0; subMesh < mesh.SubMeshCount() && subMesh < std::ssize(materials); ++subMesh) {
                if (materials[subMesh] && materials[subMesh]->Name() == "DRESS_hakama")
                    Add(mesh, mesh.Triangles(subMesh));
            }
        }
    }

    bool Empty() const { return reach.empty(); }
    float Hem() const { return reach.empty() ? 0 : reach.begin()->first * HeightStep; }

    // How far below the cloth's surface a ball of `radius` at `point` lies; 0 or less where it is outside.
    float Depth(Vector3 point, float radius) const
    {
        const auto row = reach.find(HeightBin(point.y));
        if (point.y >= SashBottom || row == reach.end())
            return 0;
        const Vector2 out(point.x - middle.x, point.z - middle.y);
        const int direction = DirectionBin(out);
        float cloth = 0;
        for (int near = -1; near <= 1; ++near)
            cloth = std::max(cloth, row->second[(direction + near + Directions) % Directions]);
        return cloth - (glm::length(out) - radius);
    }

private:
    void Add(const Mesh& mesh, const std::vector<std::uint32_t>& triangles)
    {
        std::vector<Vector3> cloth;
        for (const std::uint32_t vertex : triangles) {
            const Vector3 at = mesh.Vertices()[vertex];
            if (at.y < SashBottom && glm::length(Vector2(at.x, at.z)) < FurthestOut)
                cloth.push_back(at);
        }
        if (cloth.empty())
            return;
        Vector2 sum(0);
        for (const Vector3& at : cloth)
            sum += Vector2(at.x, at.z);
        middle = sum / static_cast<float>(cloth.size());
        for (const Vector3& at : cloth) {
            const Vector2 out(at.x - middle.x, at.z - middle.y);
            float& furthest = reach[HeightBin(at.y)][DirectionBin(out)];
            furthest = std::max(furthest, glm::length(out));
        }
    }

    static int HeightBin(float height) { return static_cast<int>(std::floor(height / HeightStep)); }
    static int DirectionBin(Vector2 out)
    {
        const float turn = (std::atan2(out.y, out.x) + glm::pi<float>()) / (2 * glm::pi<float>());
        return std::clamp(static_cast<int>(turn * Directions), 0, Directions - 1);
    }

    Vector2 middle{0};
    std::map<int, std::array<float, Directions>> reach;
};

// The forearm's last half and the hand to the fingertips, as points with the hand's own thickness about them.
constexpr float HandRadius = 0.024f;
// How far the hips may drop before she counts as crouching, when her thighs push the skirt out of the shape it hangs
// in.
constexpr float StandingDrop = 0.05f;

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
    const Asset<OstrelAvatarParam> avatars =
        Open("resident/resource-resident-game")->Load<OstrelAvatarParam>("battle_avatar");
    ASSERT_TRUE(avatars);
    std::map<std::string, std::pair<float, float>> sunk; // by clip, warden and hand: the deepest, and when
    int posesChecked = 0;
    for (const Asset<OstrelAvatarUnitParam>& warden : avatars->avatarUnitParamList) {
        const std::string dressName = fmt::format("MDL_DRESS_0001_0{}", static_cast<int>(warden->bodyPattern));
        const Asset<Model> dress = Open("avatar/dress/dress_0001")->Load<Model>(dressName);
        ASSERT_TRUE(dress) << dressName;
        const HakamaReach hakama(*dress);
        ASSERT_FALSE(hakama.Empty()) << dressName;
        for (const auto& [bundle, name] : ArmedMotions) {
            const Asset<Model> motion = Open(bundle)->Load<Model>(name);
            ASSERT_TRUE(motion) << name;
            const Ref<GameObject> skeleton = motion->Objects()->Instantiate();
            const std::map<std::string, Ref<Transform>> joints = JointsOf(*skeleton);
            // The hakama is measured as the dress is made, on the skeleton at rest; a posed hand is carried back
            // there with her hips, which the skirt hangs from.
            const Matrix4 hipsAtRest = joints.at("j_hip")->LocalToWorld();
            warden->AdjustTransform(skeleton->GetComponentsInChildren<Transform>(Inactive::Include), false);
            for (const ClipData& clip : motion->Clips()) {
                for (float time = 0; time <= clip.length; time += SampleSeconds) {
                    PoseAt(clip, time, joints);
                    const Matrix4 toRest = hipsAtRest * joints.at("j_hip")->WorldToLocal();
                    if (std::abs(Vector3(toRest[3]).y) > StandingDrop)
                        continue;
                    ++posesChecked;
                    for (const std::string side : {"L", "R"}) {
                        for (const Vector3& point : HandPoints(joints, side)) {
                            const float depth = hakama.Depth(Vector3(toRest * Vector4(point, 1)), HandRadius);
                            if (depth <= 0)
                                continue;
                            auto& [deepest, when] =
                                sunk[fmt::format("{} {}, {}'s {} hand", name, clip.name, warden->Name(), side)];
                            if (depth > deepest)
                                std::tie(deepest, when) = std::pair(depth, time);
                        }
                    }
                }
            }
            skeleton->DestroyNow();
        }
    }
    EXPECT_GT(posesChecked, 1000);
    for (const auto& [where, deepest] : sunk)
        ADD_FAILURE() << where << ": " << fmt::format("{:.3f}", deepest.first) << " m into the hakama at "
                      << fmt::format("{:.2f}", deepest.second) << " s";
}

} // namespace
} // namespace VQX
