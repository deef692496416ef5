/*
 * Takes the row of unit buttons out of the battle's main scene and drives it without a facade. The
 * cases cover an animation interrupted by hiding the row, slot numbers outside the row, the wait
 * on the selection arrow, and a button filled from party data where there is no battle unit. They
 * share one loader, which attaches the row's component itself.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "tests/support/game/ResidentTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

class OvraButtonsTest : public Testing::ResidentTest {
protected:
    // Searches the scene's roots for the resident canvas, adds the component to its row object and
    // initialises it with no facade. Returns null if no root has that name, so the callers assert
    // on the result first.
    Ref<UIBattleOvraButtonCtrl> LoadRow()
    {
        const Ref<Scene> scene = SceneLoader::Load("Battle_main", SceneLoader::Mode::Additive);
        for (const Ref<GameObject>& root : scene->Roots())
            if (root->Name() == "Canvas_resident") {
                const auto row = root->Find("panel/anchor_ovras")->AddComponent<UIBattleOvraButtonCtrl>();
                row->Init(nullptr);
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
    // Must be true here, or the check after hiding would pass without anything having been
    // interrupted.
    ASSERT_TRUE(button.IsPlayAnim());
    // A reinforcement waits on this between its two animations.
    row->SetActive(false);
    // The row gets one frame after being hidden to notice that the animation is gone. If the
    // button went on reporting it as playing, whoever waits for its end would wait forever.
    Step();
    EXPECT_FALSE(button.IsPlayAnim());
    row->SetActive(true);
    Step();
    // Shown again, the button must play a new animation through to its end, so the interrupted one
    // may leave nothing behind.
    button.PlayAnim(UIBattleOvraButton::BTL_MainIcon_IN);
    EXPECT_TRUE(button.IsPlayAnim());
    EXPECT_TRUE(StepUntil([&button] { return !button.IsPlayAnim(); }));
}

TEST_F(OvraButtonsTest, ButtonsOutsideTheFourSlotsAreNone)
{
    const Ref<UIBattleOvraButtonCtrl> row = LoadRow();
    ASSERT_TRUE(row);
    // The valid slots are 0 to 3. The values next to both ends, and one further out, give null
    // rather than reading past the buttons.
    for (const int slot : {-1, 4, 5})
        EXPECT_FALSE(row->GetAssignedUnitFromSlot(slot)) << slot;
    EXPECT_FALSE(row->IsWaitSelectArrow());
    const std::vector<Ref<BattleObject>> none;
    // With no targets to point at, the wait still begins and still has to run out through the
    // row's updates; an empty list neither ends it at once nor leaves it standing.
    row->SetSelectArrow(none, 0.5f);
    EXPECT_TRUE(row->IsWaitSelectArrow());
    // The facade steps the row each frame.
    EXPECT_TRUE(StepUntil([&row] {
        row->UpdateSelf();
        return !row->IsWaitSelectArrow();
    }));
}

// The nest map shows a party member on the same button: her portrait and line, no command, no special gauge.
TEST_F(OvraButtonsTest, APartyMemberOutsideABattleShowsHerPortraitAndLineAndNoSpecialGauge)
{
    Testing::LoadSampleMasterData();
    const Ref<UIBattleOvraButtonCtrl> row = LoadRow();
    ASSERT_TRUE(row);
    UIBattleOvraBtnItem& item = row->OvraButtons()[0].Item();
    std::vector<std::string> asked;
    // Stands in for the picture loader: it notes the name asked for and returns an empty asset, so
    // the case checks the request and needs no picture.
    item.RegisterGetResouceImageFunc([&asked](const std::string& name) {
        asked.push_back(name);
        return Asset<ResourceUtil::ResourceImage>();
    });
    UserPartyUnitData member;
    member.SetMainUnit(Json::Parse<ResponseUserCardData_Deep>(
                           R"({"user_card_id": 1, "card_master_id": {"card_master_id": "CARD_0002_01",
                               "card_picture_master_id": "CARD_0002_01", "rarity": 2}})")
                           .value());
    member.SetLine(GameDefine::ELine::Back);
    // Gives the button a special gauge first, so that filling it from party data has something to
    // clear.
    item.SetOhgi(2, 4);
    item.SetData_ByNestInv(member);
    // The icon's name is a prefix followed by the card's id. Both ids in the record above are the
    // same, so this does not show which of them is used.
    EXPECT_THAT(asked, testing::ElementsAre("ICN_02_CARD_0002_01"));
    const Ref<GameObject> gfx = row->GetGameObject()->FindDeep("gfx");
    ASSERT_TRUE(gfx);
    EXPECT_FALSE(gfx->Find("Asset_Ougi")->IsActiveSelf());
    EXPECT_FALSE(gfx->Find("Image_friend")->IsActiveSelf());
}

} // namespace
} // namespace VQX::Battle
