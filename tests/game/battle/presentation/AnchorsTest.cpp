/*
 * Checks how a unit's presentation parameters become places on that unit: a transform, an offset
 * from it and, for effects, a scale. The fixture's unit has a single child as its bone, so a name
 * either resolves to that child or falls back to the unit. The tests reuse their out arguments
 * from call to call, which also shows that a lookup overwrites them.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

using BattleSeqParam::UnitParam;

class AnchorsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override
    {
        head->SetParent(unit->GetGameObject());
        param.pop0_bone = "Head";
        param.pop0_y = 1.5f;
        param.pop1_bone = "Missing";
        param.pop1_y = 0.5f;
        param.eff1_bone = "Head";
        param.eff1_px = 2;
        param.eff1_scl = 3;
        param.dead_eff_ofsz = 4;
        param.eff2_scl = 5;
    }

    Ref<BattleUnit> unit = GameObject::Create("Unit")->AddComponent<BattleUnit>();
    Ref<GameObject> head = GameObject::Create("Head");
    UnitParam param;
};

TEST_F(AnchorsTest, PopUpsStandAtTheHeadOrTheSecondBoneAndOtherPlacesAtTheHeadWithoutOffset)
{
    Ref<Transform> bone;
    glm::vec3 position{};
    param.GetPopTr(0, unit, bone, position);
    EXPECT_EQ(bone, head->GetTransform());
    EXPECT_EQ(position, glm::vec3(0, 1.5f, 0));
    param.GetPopTr(1, unit, bone, position);
    EXPECT_EQ(bone, unit->GetTransform()) << "a bone the unit lacks is the unit itself";
    EXPECT_EQ(position, glm::vec3(0, 0.5f, 0));
    // The offset is written as zero, not left at the (0, 0.5, 0) of the call before.
    param.GetPopTr(7, unit, bone, position);
    EXPECT_EQ(bone, head->GetTransform());
    EXPECT_EQ(position, glm::vec3());
}

TEST_F(AnchorsTest, EffectsTakeTheirAnchorsOffsetsAndTheDeathEffectItsOwn)
{
    Ref<Transform> bone;
    glm::vec3 position{}, rotation{};
    float scale = 0;
    param.GetEffTr(1, unit, bone, position, rotation, scale);
    EXPECT_EQ(bone, head->GetTransform());
    EXPECT_EQ(position, glm::vec3(2, 0, 0));
    EXPECT_EQ(scale, 3);
    // Number 99 mixes its sources: the offset (0, 0, 4) comes from dead_eff_ofsz, the scale 5 from
    // eff2_scl.
    param.GetEffTr(99, unit, bone, position, rotation, scale);
    EXPECT_EQ(bone, unit->GetTransform());
    EXPECT_EQ(position, glm::vec3(0, 0, 4));
    EXPECT_EQ(scale, 5);
    // A number without parameters resets offset and scale to 0 and 1 instead of keeping the 4 and
    // 5 from above.
    param.GetEffTr(42, unit, bone, position, rotation, scale);
    EXPECT_EQ(position, glm::vec3());
    EXPECT_EQ(scale, 1);
}

} // namespace
} // namespace VQX::Battle
