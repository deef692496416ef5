#include "engine/assets/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/cutins/UIBattleOhgiAndSupportCutin.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/units/BattleObject.h"
#include "tests/support/game/ResidentTest.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using EType = UIBattleOhgiAndSupportCutin::EType;

class CutinsTest : public Testing::ResidentTest {};

TEST_F(CutinsTest, ACutInPlaysItsStateOnceAndASecondStartChangesNothing)
{
    const Ref<Scene> scene = SceneLoader::Load(BattleDefine::SCENENAME_UI_OHGI, SceneLoader::Mode::Additive);
    const Ref<UIBattleOhgiAndSupportCutin> cutin = UIBattleOhgiAndSupportCutin::Create(EType::Ohgi, scene);
    ASSERT_TRUE(cutin);
    EXPECT_FALSE(cutin->IsPlaying());
    const Ref<BattleObject> actor = GameObject::Create("Actor")->AddComponent<BattleObject>();
    cutin->StartEffect(actor);
    ASSERT_TRUE(cutin->IsPlaying());
    cutin->StartEffect(actor);
    EXPECT_TRUE(StepUntil([&cutin] { return !cutin->IsPlaying(); }));
    cutin->Term();
}

TEST_F(CutinsTest, ASceneWithoutTheCutInsCanvasGivesNone)
{
    const Ref<Scene> scene = SceneLoader::Load(BattleDefine::SCENENAME_UI_SUPPORT, SceneLoader::Mode::Additive);
    EXPECT_TRUE(UIBattleOhgiAndSupportCutin::Create(EType::Support, scene));
    EXPECT_FALSE(UIBattleOhgiAndSupportCutin::Create(EType::Ohgi, scene));
}

} // namespace
} // namespace VQX::Battle
