#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SpringBone.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

// The wardens on the tower's first floor: in the first command phase each idles at her own point of the motion, and
// her hair and skirt swing as she moves, but her hair never flies out from her head.
namespace VQX::Battle {
namespace {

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

// Every picture that the renderers under the object draw with.
std::vector<Asset<Texture>> PicturesUnder(const Ref<GameObject>& object)
{
    std::vector<Asset<Texture>> pictures;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        for (const Asset<Material>& material : renderer->SharedMaterials()) {
            if (material)
                std::ranges::copy(material->Textures(), std::back_inserter(pictures));
        }
    }
    return pictures;
}

// A warden's uniform and sword may first be drawn in a chain's close shot: each picture decoded there, on the main
// thread, made that frame several times as long. They decode on the workers while the battle loads.
TEST_F(OnStageTest, TheWardensPicturesAreDecodedAheadOfTheirFirstDraw)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    const std::vector<Ref<BattleUnit>> wardens = Wardens();
    ASSERT_GE(wardens.size(), 3u);
    for (const Ref<BattleUnit>& warden : wardens) {
        const std::vector<Asset<Texture>> pictures = PicturesUnder(warden->GetGameObject());
        EXPECT_FALSE(pictures.empty()) << warden->GetGameObject()->Name();
        for (const Asset<Texture>& picture : pictures) {
            EXPECT_TRUE(picture->IsDecodingAhead() || picture->IsOnDevice())
                << warden->GetGameObject()->Name() << ": " << picture->Name();
        }
    }
}

} // namespace
} // namespace VQX::Battle
