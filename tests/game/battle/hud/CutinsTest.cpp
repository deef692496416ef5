/*
 * Creates a cut-in on a battle scene loaded additively, starts it on an actor and steps frames
 * until it reports that it no longer plays. The cases cover a second start during play, a hide
 * partway through, and a scene that lacks the wanted canvas. The cases that play keep one order:
 * load, create, start, and Term only once playing has stopped.
 */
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
    const Ref<UIBattleOhgiAndSupportCutin> cutin =
        UIBattleOhgiAndSupportCutin::Create(EType::Ohgi, scene, nullptr, nullptr);
    ASSERT_TRUE(cutin);
    EXPECT_FALSE(cutin->IsPlaying());
    const Ref<BattleObject> actor = GameObject::Create("Actor")->AddComponent<BattleObject>();
    cutin->StartEffect(actor);
    ASSERT_TRUE(cutin->IsPlaying());
    cutin->StartEffect(actor);
    // Nothing updates the cut-in by hand here: stepping frames alone has to carry it to its end.
    EXPECT_TRUE(StepUntil([&cutin] { return !cutin->IsPlaying(); }));
    cutin->Term();
}

// A sequence that hides a cut-in midway: it goes at once with its canvas, and the next one plays whole.
TEST_F(CutinsTest, ACutInHiddenMidwayGoesAtOnceAndTheNextPlaysWhole)
{
    const Ref<Scene> scene = SceneLoader::Load(BattleDefine::SCENENAME_UI_OHGI, SceneLoader::Mode::Additive);
    const Ref<UIBattleOhgiAndSupportCutin> cutin =
        UIBattleOhgiAndSupportCutin::Create(EType::Ohgi, scene, nullptr, nullptr);
    ASSERT_TRUE(cutin);
    const Ref<BattleObject> actor = GameObject::Create("Actor")->AddComponent<BattleObject>();
    cutin->StartEffect(actor);
    // Ten frames put the hide inside the animation; the assertion after it ends the test if the
    // cut-in were already over.
    Step(10);
    ASSERT_TRUE(cutin->IsPlaying());
    // Found active before the hide, so that its being inactive afterwards is the hide's doing. The
    // hierarchy is asked because the object counts as hidden when a parent is switched off too.
    const Ref<GameObject> shown = Scenes::FindObject("panel/anchor_ohgi/anim_main");
    ASSERT_TRUE(shown && shown->IsActiveInHierarchy());
    cutin->Hide();
    EXPECT_FALSE(cutin->IsPlaying());
    EXPECT_FALSE(shown->IsActiveInHierarchy());

    // The same cut-in starts again without a new Create, so a hide must leave it ready for use.
    cutin->StartEffect(actor);
    EXPECT_TRUE(cutin->IsPlaying());
    EXPECT_TRUE(StepUntil([&cutin] { return !cutin->IsPlaying(); }));
    cutin->Hide(); // after its end: nothing left to end
    EXPECT_FALSE(cutin->IsPlaying());
    cutin->Term();
}

TEST_F(CutinsTest, ASceneWithoutTheCutInsCanvasGivesNone)
{
    // The support scene holds the canvas for one type only. For the other, Create returns null,
    // which callers have to check before starting anything.
    const Ref<Scene> scene = SceneLoader::Load(BattleDefine::SCENENAME_UI_SUPPORT, SceneLoader::Mode::Additive);
    EXPECT_TRUE(UIBattleOhgiAndSupportCutin::Create(EType::Support, scene, nullptr, nullptr));
    EXPECT_FALSE(UIBattleOhgiAndSupportCutin::Create(EType::Ohgi, scene, nullptr, nullptr));
}

} // namespace
} // namespace VQX::Battle
