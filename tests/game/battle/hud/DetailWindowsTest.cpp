/*
 * Builds the enemy, player and boss detail windows from their own scenes and checks the state they
 * start in. The scenes are loaded first and then looked up by name, the windows must all start
 * closed, and the enemy's list of effects must already have its rows.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/details/UIBattleUnitDetails.h"
#include "game/battle/presentation/BattleNames.h"
#include "tests/support/game/ResidentTest.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

class DetailWindowsTest : public Testing::ResidentTest {};

TEST_F(DetailWindowsTest, TheyAreMadeFromTheirScenesWithTheirEffectRows)
{
    // All three are loaded before the first lookup, and a failure names its scene and ends the
    // test there.
    for (const char* name : {BattleDefine::SCENENAME_UI_ENEMYDETAIL, BattleDefine::SCENENAME_UI_PLAYERDETAIL,
                             BattleDefine::SCENENAME_UI_BOSSDETAIL})
        ASSERT_TRUE(SceneLoader::Load(name, SceneLoader::Mode::Additive)) << name;
    const Ref<UIBattleEnemyDetail> enemy =
        UIBattleEnemyDetail::Create(Scenes::Find(BattleDefine::SCENENAME_UI_ENEMYDETAIL));
    const Ref<UIBattlePlayerDetail> player =
        UIBattlePlayerDetail::Create(Scenes::Find(BattleDefine::SCENENAME_UI_PLAYERDETAIL));
    const Ref<UIBattleBossDetail> boss =
        UIBattleBossDetail::Create(Scenes::Find(BattleDefine::SCENENAME_UI_BOSSDETAIL));
    ASSERT_TRUE(enemy && player && boss);
    EXPECT_FALSE(enemy->IsDispWindow() || player->IsDispWindow() || boss->IsDispWindow());
    const Ref<GameObject> rows = enemy->Find("Asset_SustainedEffects/Scroll View/Viewport/Content");
    ASSERT_TRUE(rows);
    // The content object has one child beyond the effect rows, so its child count is not the
    // number of rows.
    EXPECT_EQ(rows->ChildCount(), UIBattleUnitDetail::EffectRows + 1);
    // A window opens only on a unit.
    enemy->Open(nullptr);
    EXPECT_FALSE(enemy->IsDispWindow());
}

} // namespace
} // namespace VQX::Battle
