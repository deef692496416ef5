#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SpringBone.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <cmath>
#include <map>

// The wardens on the tower's first floor: in the first command phase each idles at her own point of the motion, and
// her hair and skirt swing as she moves, but her hair never flies out from her head.
namespace VQX::Battle {
namespace {

// The tower's first floor is fought in front of the hall.
constexpr const char* StageScene = "bg0001";
constexpr const char* AttackButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack";
// From the commands to the first attacker's return.
constexpr int AttackWatchFrames = 150;
// Two idles less than this far apart in their clip would be seen to move as one.
constexpr float SamePhase = 0.02f;
// A spring that turns less than this while she runs hangs still.
constexpr float SwingDegrees = 10;
// A tail or skirt turned further than this from where it hung stands out from her: her long hair as one stiff fin,
// her skirts flying out level.
constexpr float StandsOutDegrees = 60;

std::vector<Ref<BattleUnit>> Wardens()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    std::vector<Ref<BattleUnit>> wardens;
    battle->GetUnitsBy(wardens, [team = battle->ClientTeam](const Ref<BattleUnit>& unit) {
        return unit && unit->Team() == team && !unit->IsBench();
    });
    return wardens;
}

float IdlePhase(const BattleUnit& unit)
{
    const AnimatorStateInfo state = unit.Animator()->GetCurrentAnimatorStateInfo(0);
    return state.shortNameHash == BattleDefine::HashIdle ? state.normalizedTime - std::floor(state.normalizedTime) : -1;
}

float DegreesBetween(Quaternion a, Quaternion b)
{
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// How far each kind of spring (the name of its joint without its number and side) turns at most.
using Swings = std::map<std::string, float>;

std::string KindOf(const std::string& joint)
{
    const std::size_t digit = joint.find_first_of("0123456789");
    return joint.substr(0, digit);
}

class OnStageTest : public Testing::GameTest {};

TEST_F(OnStageTest, WardensIdleOutOfPhaseAndTheirHairAndSkirtsSwingAsTheyMove)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    const std::vector<Ref<BattleUnit>> wardens = Wardens();
    ASSERT_GE(wardens.size(), 3u);

    std::vector<float> phases;
    for (const Ref<BattleUnit>& warden : wardens) {
        phases.push_back(IdlePhase(*warden));
        ASSERT_GE(phases.back(), 0) << warden->GetGameObject()->Name() << " idles";
    }
    for (std::size_t i = 0; i < phases.size(); ++i) {
        for (std::size_t j = i + 1; j < phases.size(); ++j) {
            const float apart = std::abs(phases[i] - phases[j]);
            EXPECT_GT(std::min(apart, 1 - apart), SamePhase) << "wardens " << i << " and " << j;
        }
    }

    // While the first of them runs in, strikes and runs back, her hair and skirt swing.
    std::vector<std::vector<Ref<SpringBone>>> springs;
    std::vector<std::vector<Quaternion>> rest;
    for (const Ref<BattleUnit>& warden : wardens) {
        springs.push_back(warden->GetGameObject()->GetComponentsInChildren<SpringBone>());
        rest.emplace_back();
        for (const Ref<SpringBone>& spring : springs.back())
            rest.back().push_back(spring->GetTransform()->LocalRotation());
    }
    for (int tap = 0; tap < 3; ++tap) {
        Tap(AttackButton);
        Sleep(0.3f);
    }
    Swings most;
    for (int frame = 0; frame < AttackWatchFrames; ++frame) {
        Step();
        for (std::size_t w = 0; w < wardens.size(); ++w) {
            for (std::size_t s = 0; s < springs[w].size(); ++s) {
                float& kind = most[KindOf(springs[w][s]->GetGameObject()->Name())];
                kind = std::max(kind, DegreesBetween(rest[w][s], springs[w][s]->GetTransform()->LocalRotation()));
            }
        }
    }
    // The run is 0.6 m a frame: a spring on a tail or skirt would trail her at right angles and whip through its
    // root as she stops.
    for (const char* kind : {"j_ponytail", "j_skirt"}) {
        EXPECT_GT(most[kind], SwingDegrees) << kind;
        EXPECT_LT(most[kind], StandsOutDegrees) << kind;
    }
}

// Counts what the renderers under the root draw with and expects each on the device.
int ExpectOnDevice(const GameObject& root)
{
    int given = 0;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        EXPECT_TRUE(renderer->SharedMesh()->IsOnDevice()) << renderer->GetGameObject()->Name();
        ++given;
    }
    for (const Ref<SkinnedMeshRenderer>& renderer :
         root.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        EXPECT_TRUE(renderer->SharedMesh()->IsOnDevice()) << renderer->GetGameObject()->Name();
        ++given;
    }
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const Asset<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            for (const Asset<Texture>& picture : material->Textures()) {
                EXPECT_TRUE(picture->IsOnDevice()) << renderer->GetGameObject()->Name() << ": " << picture->Name();
                ++given;
            }
        }
    }
    return given;
}

// A chain's first close shot drew the wardens' uniforms and swords and the hall behind them for the first time, and
// each mesh and picture went to the device there, on the main thread, in that one frame. They go while the battle's
// loading screen covers the stage; no frame has been drawn here.
TEST_F(OnStageTest, TheWardensAndTheStageAreOnTheDeviceBeforeTheirFirstDraw)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    const std::vector<Ref<BattleUnit>> wardens = Wardens();
    ASSERT_GE(wardens.size(), 3u);
    for (const Ref<BattleUnit>& warden : wardens)
        EXPECT_GT(ExpectOnDevice(*warden->GetGameObject()), 0) << warden->GetGameObject()->Name();
    const Ref<Scene> stage = Scenes::Find(StageScene);
    ASSERT_TRUE(stage);
    int given = 0;
    for (const Ref<GameObject>& root : stage->Roots())
        given += ExpectOnDevice(*root);
    EXPECT_GT(given, 0);
}

} // namespace
} // namespace VQX::Battle
