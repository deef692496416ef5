/*
 * Drives the battle's banners in the gallery, outside a battle, through pairs of DispOn and
 * DispOff calls, and checks which banner is active and what the matching IsDisp query answers. The
 * query tells a caller whether to go on waiting, which is not the same as whether the banner is
 * visible. Within a test the calls share one production object, so later steps build on the state
 * that earlier ones left.
 */
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

using EInfo = UIBattleProSimple::EInfo;
using EMode = HudBattle::EMode;

class ProductionTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play("gallery BattleHudGallery");
        production = Wait("Canvas_Gallery/Pro")->Find<UIBattleProduction>("Production");
        // Init comes before any banner is asked for. The empty settings leave the mode at its
        // default; a test that needs another mode calls Init again.
        production->Init({}, nullptr, nullptr);
    }

    // Tells the variants of the final banner apart by their image: 0 for an ordinary last wave, 1
    // for a boss.
    int FinalImage() const
    {
        return production->Banner(EInfo::WaveFinal)
            ->GetGameObject()
            ->Find<ImageAssetController>("ImageText_02_00")
            ->UseImageAssetIndex();
    }

    bool IsShown(EInfo info) const { return production->Banner(info)->GetGameObject()->IsActiveSelf(); }

    Ref<UIBattleProduction> production;
};

TEST_F(ProductionTest, EveryBannerIsFoundAndHidden)
{
    for (int info = 0; info < static_cast<int>(EInfo::Count); ++info) {
        const auto kind = static_cast<EInfo>(info);
        if (kind == EInfo::SupIncrease || kind == EInfo::AutoSkill || kind == EInfo::Turn || kind == EInfo::SupFull)
            continue; // no banner uses these rows
        ASSERT_TRUE(production->Banner(kind)) << info;
        EXPECT_FALSE(IsShown(kind)) << info;
    }
}

TEST_F(ProductionTest, TheWaveBannerDependsOnTheWaveAndTheKindOfBattle)
{
    production->DispOnWave(1, 1);
    EXPECT_TRUE(production->IsDispWave()) << "one wave: the normal banner";
    production->DispOffWave();
    EXPECT_FALSE(production->IsDispWave());

    production->DispOnWave(2, 2);
    EXPECT_TRUE(IsShown(EInfo::WaveFinal));
    EXPECT_EQ(FinalImage(), 0);
    EXPECT_FALSE(production->IsDispWave()) << "nobody waits for the final wave";
    production->DispOffWave();

    production->Init({.mode = EMode::NestInvBossSingle}, nullptr, nullptr);
    // Wave 1 of 3 is not the last, so the mode alone can have brought up the final banner.
    production->DispOnWave(1, 3);
    EXPECT_EQ(FinalImage(), 1) << "a boss battle always shows the boss's banner";
    EXPECT_FALSE(IsShown(EInfo::WaveNormal));
}

TEST_F(ProductionTest, VictoryAndDefeatPickTheirBannersByMode)
{
    production->DispOnVictory(EMode::MultiRaid);
    EXPECT_TRUE(production->IsDispVictory(EMode::MultiRaid));
    EXPECT_FALSE(production->IsDispVictory(EMode::Tower));
    // A victory needs two waits. The query turns false after the in-animation while the banner
    // stays up, DispOffVictory makes it true again, and the banner is hidden only when the
    // out-animation is over.
    WaitUntil("the raid victory's in-animation", [this] { return !production->IsDispVictory(EMode::MultiRaid); });
    EXPECT_TRUE(IsShown(EInfo::VictoryRaid)) << "it holds until its out-animation";
    production->DispOffVictory(EMode::MultiRaid);
    EXPECT_TRUE(production->IsDispVictory(EMode::MultiRaid));
    WaitUntil("the out-animation", [this] { return !production->IsDispVictory(EMode::MultiRaid); });
    EXPECT_FALSE(IsShown(EInfo::VictoryRaid));

    production->DispOnLose(EMode::MultiRaid);
    EXPECT_TRUE(production->IsDispPullout()) << "a lost raid withdraws";
    production->DispOnLose(EMode::PvE);
    EXPECT_TRUE(IsShown(EInfo::LosePvE));
}

TEST_F(ProductionTest, ASupportCostBannerWithoutItsObjectStillAnswers)
{
    int calls = 0;
    // The count is read after both calls, so what is fixed is that the callback runs once over the
    // pair, not which of the two calls runs it.
    production->DispOnSupCostCharge(10, true, [&calls](int) { ++calls; });
    EXPECT_TRUE(production->IsDispSupCostCharge());
    production->DispOffSupCostCharge();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(production->IsDispChain()) << "without its scene and outside a battle nothing plays";
}

TEST_F(ProductionTest, ACutInThatCannotLoadLeavesNobodyWaiting)
{
    production->DispOnOhgi(nullptr); // outside a battle there is no loader to bring its scene
    // If this stayed true, a caller waiting for the cut-in to end would wait forever.
    EXPECT_FALSE(production->IsDispOhgi());
    production->DispOnSupport(nullptr);
    EXPECT_FALSE(production->IsDispSupport());
}

} // namespace
} // namespace VQX::Battle
