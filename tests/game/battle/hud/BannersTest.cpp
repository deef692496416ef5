/*
 * Plays battle banners one at a time in a gallery and checks their table rows, how long they play,
 * whether they hide afterwards and when their callback is answered. Banner() fetches a banner from
 * the gallery and sets it up as one kind; a test then starts it and lets SecondsWhilePlaying() run
 * the game until it reports done. Being done and being hidden are separate states: IsPlaying() can
 * be false while the object is still active.
 */
#include "game/battle/hud/production/UIBattleProSimple.h"

#include "engine/scene/Time.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

using EInfo = UIBattleProSimple::EInfo;
using EAnimType = UIBattleProSimple::EAnimType;

class BannersTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("gallery BattleHudGallery"); }

    Ref<UIBattleProSimple> Banner(std::string_view path, EInfo info)
    {
        // The path is relative to the gallery's banner root and must exist there, since the result
        // of Find is used unchecked.
        const Ref<UIBattleProSimple> banner =
            Wait("Canvas_Gallery/Banners")->Find(path)->GetOrAddComponent<UIBattleProSimple>();
        banner->Init(info);
        return banner;
    }

    // Seconds until the banner stops showing, at the game's frame rate.
    double SecondsWhilePlaying(const UIBattleProSimple& banner)
    {
        // Counts from this call, not from StartEffect, so time slept beforehand is not included.
        // The wait ends on IsPlaying(), which for a banner kept on its last frame comes while it
        // is still visible.
        const double start = Time::Elapsed();
        WaitUntil("the banner's end", [&banner] { return !banner.IsPlaying(); });
        return Time::Elapsed() - start;
    }
};

TEST_F(BannersTest, TheTableNamesEachKindsStates)
{
    EXPECT_EQ(UIBattleProSimple::Info(EInfo::Zenmetsu).animIn, "BTL_PRO_SUPINCREASE");
    EXPECT_EQ(UIBattleProSimple::Info(EInfo::Pullout).animIn, "BTL_PRO_FAILED");
    EXPECT_TRUE(UIBattleProSimple::Info(EInfo::Victory).isKeepInLastFrame);
    EXPECT_FALSE(UIBattleProSimple::Info(EInfo::VictoryRaid).isKeepInLastFrame);
    EXPECT_TRUE(UIBattleProSimple::Info(EInfo::SkillName).HasOut());
    EXPECT_FALSE(UIBattleProSimple::Info(EInfo::WaveFinal).HasOut());
    // Count is no banner kind; asking for it gives a row with an empty animation name.
    EXPECT_EQ(UIBattleProSimple::Info(EInfo::Count).animIn, "");
}

TEST_F(BannersTest, ABannerWithoutAnOutAnimationHidesItselfAndIgnoresASecondStart)
{
    const Ref<UIBattleProSimple> banner = Banner("anchor_start/anim_start", EInfo::StartAct);
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf()) << "set-up hides it";
    EXPECT_TRUE(banner->GetGameObject()->Parent()->IsActiveSelf()) << "and shows its anchor";

    banner->StartEffect(EAnimType::In, -1);
    Sleep(0.5f);
    // Had this restarted the banner, about 1.3 s would remain instead of 1.3 - 0.5 = 0.8, well
    // outside the tolerance of 0.1.
    banner->StartEffect(EAnimType::In, -1);
    EXPECT_NEAR(SecondsWhilePlaying(*banner), 0.8, 0.1) << "1.3 s in all: the second start did not restart it";
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
}

TEST_F(BannersTest, VictoryStaysOnItsLastFrameUntilItsOutAnimation)
{
    const Ref<UIBattleProSimple> banner = Banner("anchor_victory/anim_victory", EInfo::Victory);
    banner->StartEffect(EAnimType::In, -1);
    SecondsWhilePlaying(*banner);
    // Gives the banner a second in which it could still hide itself, so that the next check means
    // more than the moment of finishing.
    Sleep(1);
    EXPECT_TRUE(banner->GetGameObject()->IsActiveSelf()) << "it reports done but keeps showing";

    banner->StartEffect(EAnimType::Out, 0);
    EXPECT_TRUE(banner->IsPlaying());
    SecondsWhilePlaying(*banner);
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
}

TEST_F(BannersTest, TheSkillNameHoldsForItsTimeCountedFromTheStart)
{
    const Ref<UIBattleProSimple> banner = Banner("anchor_skillName/anim_skillName", EInfo::SkillName);
    banner->SetSkillName("一閃");
    // The hold of 1 s includes the in-animation; were it counted from that animation's end, the
    // total would exceed 1.25 s.
    banner->StartEffect(EAnimType::In, 1);
    EXPECT_NEAR(SecondsWhilePlaying(*banner), 1.25, 0.1) << "one second, then the out-animation of 0.25 s";
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());

    banner->StartEffect(EAnimType::In, -1);
    Sleep(2);
    EXPECT_FALSE(banner->IsPlaying());
    EXPECT_TRUE(banner->GetGameObject()->IsActiveSelf()) << "a negative time stays until hidden";
    banner->SetActive(false);
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
}

TEST_F(BannersTest, EachSupportCostCallbackIsCalledOnceWhileTheBannerStillShows)
{
    const Ref<UIBattleProSimple> banner = Banner("anchor_supCost/anim_supCost", EInfo::SupCostCharge);
    std::vector<std::pair<int, bool>> calls; // the argument, and whether the banner was showing
    // Holds calls by reference, so calls must outlive every pending callback; the banner's own
    // state is read at the moment of the call.
    const auto record = [&calls, banner](int value) { calls.emplace_back(value, banner->IsPlaying()); };

    banner->SetSupCostCharge(-3, true, record);
    banner->StartEffect(EAnimType::In, -1);
    const Ref<GameObject> background = banner->GetGameObject()->Find("Contents_chargeCost_Bg");
    EXPECT_EQ(background->Find<ImageAssetController>("ImageText_plus")->UseImageAssetIndex(), 1) << "minus";
    EXPECT_EQ(background->Find<ImageAssetController>("Digit_2")->UseImageAssetIndex(), 3);
    EXPECT_EQ(background->Find<ImageAssetController>("Digit_2")->GetColor(), UIBattleProSimple::SupCostLossColor);
    SecondsWhilePlaying(*banner);
    // The callback receives 0, not the -3 that was requested, and comes before IsPlaying() turns
    // false.
    EXPECT_THAT(calls, testing::ElementsAre(std::pair(0, true)));

    // A newer request replaces the waiting one, which is answered at once; a hide answers the newer one.
    calls.clear();
    banner->SetSupCostCharge(5, true, record);
    banner->StartEffect(EAnimType::In, -1);
    banner->SetSupCostCharge(2, false, record);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(background->Find<ImageAssetController>("Digit_2")->GetColor(), UIBattleProSimple::SupCostEnemyColor);
    banner->SetActive(false);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(banner->IsPlaying());
    // Long enough for a late second answer to either request to show up as a third call.
    Sleep(2);
    EXPECT_EQ(calls.size(), 2u);
}

} // namespace
} // namespace VQX::Battle
