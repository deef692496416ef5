/*
 * Enters and leaves the same tower battle three times, keeps the handles to both textures of each
 * battle, and checks at the end that none still points at a living texture.
 */
#include "engine/graphics/RenderTexture.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/stage/BattleCharaRender.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

class BattleLeavingTest : public Testing::GameTest {};

// The picture window of the command phase draws into two textures of its own; leaving the battle gives them back.
TEST_F(BattleLeavingTest, ThreeBattlesEnteredAndLeftLeaveNoRenderTextureBehind)
{
    // The handles are meant to outlast the battles: one tests false once its texture is gone, so
    // keeping it here does not hide a leak.
    std::vector<Asset<RenderTexture>> made;
    for (int battle = 0; battle < 3; ++battle) {
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
        Wait("Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack");
        const BattleCharaRender& view = *BattleCtrlNx::Instance()->charaRender;
        // An empty handle would pass the last check as if its texture had been given back.
        ASSERT_TRUE(view.renderCharaColorTex);
        made.push_back(view.renderCharaColorTex);
        made.push_back(view.renderCharaDepthTex);
        Play("root menu");
        WaitUntil("the battle's end", [] { return !BattleCtrlNx::Instance(); });
    }
    ASSERT_EQ(made.size(), 6u);
    // Colours and depth alternate: index 3 is battle 3 / 2 + 1 = 2, and odd, so depth.
    for (std::size_t index = 0; index < made.size(); ++index)
        EXPECT_FALSE(made[index]) << "battle " << index / 2 + 1 << (index % 2 == 0 ? ", colours" : ", depth");
}

} // namespace
} // namespace VQX::Battle
