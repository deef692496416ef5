#include "engine/assets/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "tests/support/game/ResidentTest.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

class OvraButtonsTest : public Testing::ResidentTest {
protected:
    Ref<UIBattleOvraButtonCtrl> LoadRow()
    {
        const Ref<Scene> scene = SceneLoader::Load("Battle_main", SceneLoader::Mode::Additive);
        for (const Ref<GameObject>& root : scene->Roots())
            if (root->Name() == "Canvas_resident") {
                const auto row = root->Find("panel/anchor_ovras")->AddComponent<UIBattleOvraButtonCtrl>();
                row->Init();
                return row;
            }
        return nullptr;
    }
};

TEST_F(OvraButtonsTest, AnAnimationCutShortByHidingTheRowLeavesNoWaiter)
{
    const Ref<UIBattleOvraButtonCtrl> row = LoadRow();
    ASSERT_TRUE(row);
    Step();
    UIBattleOvraButton& button = row->OvraButtons()[0];
    button.PlayAnim(UIBattleOvraButton::BTL_MainIcon_OUT);
    ASSERT_TRUE(button.IsPlayAnim());
    // A reinforcement waits on this between its two animations.
    row->SetActive(false);
    Step();
    EXPECT_FALSE(button.IsPlayAnim());
    row->SetActive(true);
    Step();
    button.PlayAnim(UIBattleOvraButton::BTL_MainIcon_IN);
    EXPECT_TRUE(button.IsPlayAnim());
    EXPECT_TRUE(StepUntil([&button] { return !button.IsPlayAnim(); }));
}

TEST_F(OvraButtonsTest, ButtonsOutsideTheFourSlotsAreNone)
{
    const Ref<UIBattleOvraButtonCtrl> row = LoadRow();
    ASSERT_TRUE(row);
    for (const int slot : {-1, 4, 5})
        EXPECT_FALSE(row->GetAssignedUnitFromSlot(slot)) << slot;
    EXPECT_FALSE(row->IsWaitSelectArrow());
    const std::vector<Ref<BattleObject>> none;
    row->SetSelectArrow(none, 0.5f);
    EXPECT_TRUE(row->IsWaitSelectArrow());
    // The facade steps the row each frame.
    EXPECT_TRUE(StepUntil([&row] {
        row->UpdateSelf();
        return !row->IsWaitSelectArrow();
    }));
}

} // namespace
} // namespace VQX::Battle
