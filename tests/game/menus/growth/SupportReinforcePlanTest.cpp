/*
 * Checks the rules for feeding support cards to another one. PlanSupportReinforce works out
 * experience, price and the level reached, and the guide number, the request and the greying of
 * the list all read that plan, so a change to it reaches all three. KeepUsableMaterials stands
 * before it in the flow and thins out an earlier choice by looking each card up again.
 */
#include "game/menus/growth/SupportReinforcePlan.h"

#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using Menu::BuildReinforceRequest;
using Menu::IsGreyedByChoice;
using Menu::KeepUsableMaterials;
using Menu::PlanSupportReinforce;
using Menu::SupportReinforceGuideNumber;

class SupportReinforcePlanTest : public PlayerTest {
protected:
    // Keeps the order of the IDs and passes on what the lookup returns without a check.
    std::vector<std::shared_ptr<UserSupportCardData>> Cards(std::initializer_list<int> ids)
    {
        std::vector<std::shared_ptr<UserSupportCardData>> cards;
        for (int id : ids)
            cards.push_back(player.GetUserData_SupportCard_ByID(id));
        return cards;
    }
};

// 2003 shares 2004's house and earns the bonus ((0.1 x 1148 + 50) x 1.5 -> 247); 2006 does not (51.5 -> 52).
TEST_F(SupportReinforcePlanTest, TwoSampleMaterialsGiveTheirExperienceForMoneyByTheTargetsLevel)
{
    const auto target = player.GetUserData_SupportCard_ByID(2004);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->Level(), 18);

    // The experience is 247 + 52 = 299. The price goes by the target's level, not the materials':
    // 40 x 18 = 720 for each card, 1440 for two.
    const auto plan = PlanSupportReinforce(*target, Cards({2003, 2006}));
    EXPECT_EQ(plan.exp, 299);
    EXPECT_EQ(plan.money, 1440);
    EXPECT_EQ(plan.normalCount, 2);
    EXPECT_EQ(plan.baseUps, 0);
    EXPECT_EQ(plan.afterLevel, 18); // 9 short of level 19
    EXPECT_EQ(plan.afterLevelMax, 30);
    EXPECT_FALSE(plan.isLvMax);
    EXPECT_EQ(plan.expOver, 0);
    EXPECT_FALSE(plan.hasRareMaterial);
    EXPECT_EQ(SupportReinforceGuideNumber(*target, plan, true), 1);

    // The 0 and the second 2003 fall away and the order stays, so no card is sent twice; price and
    // experience are those of the plan.
    const auto request = BuildReinforceRequest(*target, plan, {2003, 0, 2006, 2003});
    EXPECT_EQ(request.baseUserSupportCharaId, 2004);
    EXPECT_EQ(request.pay_game_money, 1440);
    EXPECT_EQ(request.add_exp, 299);
    EXPECT_THAT(request.material_user_support_chara_ids, ElementsAre(2003, 2006));
}

TEST_F(SupportReinforcePlanTest, TheGuideAsksForMaterialsAndWarnsOfARareOne)
{
    const auto target = player.GetUserData_SupportCard_ByID(2004);
    ASSERT_TRUE(target);
    const auto none = PlanSupportReinforce(*target, {});
    EXPECT_EQ(none.money, 0);
    EXPECT_EQ(none.afterLevel, target->Level());
    // With nothing chosen, the last argument decides between 3 and 1, and 1 is also the number for
    // an ordinary choice.
    EXPECT_EQ(SupportReinforceGuideNumber(*target, none, true), 3);
    EXPECT_EQ(SupportReinforceGuideNumber(*target, none, false), 1);

    const auto rare = PlanSupportReinforce(*target, Cards({2007}));
    EXPECT_TRUE(rare.hasRareMaterial);
    EXPECT_EQ(SupportReinforceGuideNumber(*target, rare, true), 2);
}

TEST_F(SupportReinforcePlanTest, AMaterialNoLongerOwnedAddsNothing)
{
    const auto target = player.GetUserData_SupportCard_ByID(2004);
    ASSERT_TRUE(target);
    // The null entry is skipped in the price too: 720 is the cost of one card, not of two.
    const auto plan = PlanSupportReinforce(*target, {nullptr, player.GetUserData_SupportCard_ByID(2006)});
    EXPECT_EQ(plan.exp, 52);
    EXPECT_EQ(plan.money, 720);
}

// Reloaded cards decide what is fed: one sold since it was chosen and one locked since then both leave the choice.
TEST_F(SupportReinforcePlanTest, MaterialsSoldOrLockedSinceTheyWereChosenAreNeitherCountedNorSent)
{
    // A copy, so that the lock does not touch the player's own card.
    const auto locked = std::make_shared<UserSupportCardData>(*player.GetUserData_SupportCard_ByID(2006));
    locked->SetIsLock(true);
    const auto lookup = [&](int id) -> std::shared_ptr<UserSupportCardData> {
        if (id == 2006)
            return locked;
        return player.GetUserData_SupportCard_ByID(id);
    };
    // 9999 is not owned and 2006 is locked, so both go. 2007 stays although it is a rare material:
    // rarity leads to a warning, not to removal.
    EXPECT_THAT(KeepUsableMaterials({2003, 9999, 2006, 2007}, lookup), ElementsAre(2003, 2007));
}

TEST_F(SupportReinforcePlanTest, TheListGreysWhatCouldNoLongerBeFed)
{
    auto target = std::make_shared<UserSupportCardData>(*player.GetUserData_SupportCard_ByID(2004));
    const auto card = player.GetUserData_SupportCard_ByID(2006);
    // What a card gives depends on the target, through the bonus for a shared house, so it is
    // worked out before the card is judged.
    card->SetCalcMaterialExp(*target);
    const auto plan = PlanSupportReinforce(*target, Cards({2003}));
    constexpr int enough = 100000;

    EXPECT_FALSE(IsGreyedByChoice(*card, *target, plan, 1, enough));
    // Ten cards are the limit of a choice, so one more is greyed however much money is left.
    EXPECT_TRUE(IsGreyedByChoice(*card, *target, plan, 10, enough));
    // The plan holds 2003 alone at 720, so a balance of 719 does not even cover what is already
    // chosen.
    EXPECT_TRUE(IsGreyedByChoice(*card, *target, plan, 1, plan.money - 1));
    auto capped = plan;
    capped.isLvMax = true;
    EXPECT_TRUE(IsGreyedByChoice(*card, *target, capped, 1, enough));

    // A card that would raise the cap is greyed once the chosen base-ups fill the target's remaining ones.
    card->IsBaseUp = true;
    // The same capped plan greys an ordinary card but not this one, since a base-up lifts the cap
    // and makes room again.
    EXPECT_FALSE(IsGreyedByChoice(*card, *target, capped, 1, enough));
    target->LimitBreakCount = 3;
    auto twoBaseUps = plan;
    // 3 base-ups held and 2 chosen make 5, which leaves none for this card to add.
    twoBaseUps.baseUps = 2;
    EXPECT_TRUE(IsGreyedByChoice(*card, *target, twoBaseUps, 1, enough));
}

} // namespace
} // namespace VQX::Testing
