/*
 * Checks the arithmetic and the decisions behind a limit break without a server or a screen. The
 * tuning text is read into weights, which together with the campaign rate turn a material's parts
 * into experience; that sum and the price then go into the request. The remaining tests settle
 * which campaigns count and when a request may be sent at all.
 */
#include "game/menus/swords/LimitBreakRule.h"

#include "game/data/master/rows/BoostRows.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/player/equipment/UserWeaponData.h"

#include <gtest/gtest.h>

#include <optional>

namespace VQX::Menu::LimitBreakRule {
namespace {

// Reads the text directly, so "[]" gives a list without factors here, whereas ReadTuning turns the
// same text into no tuning at all.
CoefficientList Tuning(std::string_view text)
{
    return CoefficientList::FromText(text);
}

struct ExpCase {
    const char* what;
    std::string_view tuning;
    MaterialExpParts parts;
    float campaignRate;
    int exp;
};

// The parts are summed, with the experience beyond level 6 weighed by limitBreakReinforceNum, then
// multiplied by the same-sword or other-sword factor and the campaign rate: (200 + 3,000 + 460 ×
// 0.25) × 0.8 = 2,652. As a float 0.8 is slightly too large, so a product in double precision
// lands just above 2,652 and rounds up to 2,653; single precision drops that excess before the
// rounding. With the second tuning, (100 + 600 + 150 × 0.5) × 1.5 = 1,162.5 gives 1,163.
TEST(LimitBreakRuleTest, AMaterialGivesItsWeighedExperienceRoundedUpInSinglePrecision)
{
    constexpr std::string_view sample = R"([{"id":"sameWeaponNum","num":2},{"id":"otherWeaponNum","num":0.8},
        {"id":"reinforceNum","num":1},{"id":"limitBreakReinforceNum","num":0.25}])";
    constexpr std::string_view half =
        R"([{"id":"same Weapon Num","num":1.5},{"id":"limitBreakReinforceNum","num":0.5}])";
    // An other-master sword at 3,460 experience, level 6 at 3,000, worth 200 as material.
    const MaterialExpParts other{.reinforceExp = 200, .expUpToSix = 3000, .expBeyondSix = 460};
    const MaterialExpParts same{.reinforceExp = 100, .expUpToSix = 600, .expBeyondSix = 150, .isSameMaster = true};
    const ExpCase cases[] = {
        {"single precision; the double-precision sum would give 2,653", sample, other, 1.f, 2652},
        {"a 20 % campaign", sample, other, 1.2f, 3183},
        {"a campaign below 1 counts as none", sample, other, 0.5f, 2652},
        {"a fraction is rounded up; spaces in an id count for nothing", half, same, 1.f, 1163},
        {"a campaign on a fraction", half, same, 1.25f, 1454},
        {"no tuning weighs everything with 1", "[]", other, 1.f, 3660},
        {"a factor given twice takes its last value",
         R"([{"id":"otherWeaponNum","num":3},{"id":"otherWeaponNum","num":1}])", other, 1.f, 3660},
        {"below level 6 all counts with the first weight", sample,
         MaterialExpParts{.reinforceExp = 50, .expUpToSix = 400, .isSameMaster = true}, 1.f, 900},
    };
    for (const ExpCase& c : cases)
        EXPECT_EQ(MaterialExp(Tuning(c.tuning), c.parts, c.campaignRate), c.exp) << c.what;
}

// Each campaign runs through December 2026, so a test picks a running or an ended one by the date
// it passes in.
std::shared_ptr<MASTER_DATA_CAMPAGIN_BOOST> Campaign(std::string target, std::string group)
{
    auto campaign = std::make_shared<MASTER_DATA_CAMPAGIN_BOOST>();
    campaign->SetData({.start_date = "2026-12-01 00:00:00",
                       .end_date = "2026-12-31 23:59:59",
                       .campaign_boost_target_type = std::move(target),
                       .campaign_boost_group_master_id = std::move(group)});
    return campaign;
}

std::shared_ptr<MASTER_DATA_CAMPAGIN_BOOST_GROUP> Boost(std::string group, float percent)
{
    auto boost = std::make_shared<MASTER_DATA_CAMPAGIN_BOOST_GROUP>();
    boost->SetData({.campaign_boost_group_master_id = std::move(group), .boost_effect_amount = percent});
    return boost;
}

// Boosts of one group add up before they become a rate: 1 + (20 + 5) / 100 = 1.25. The 50 of G2
// must stay out, because its campaign targets UNIT.
TEST(LimitBreakRuleTest, OnlyRunningSwordCampaignsRaiseTheRate)
{
    const MasterList<MASTER_DATA_CAMPAGIN_BOOST> campaigns{Campaign("WEAPON", "G1"), Campaign("UNIT", "G2")};
    const MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP> groups{Boost("G1", 20), Boost("G2", 50), Boost("G1", 5)};
    EXPECT_FLOAT_EQ(CampaignRate(campaigns, groups, DateTime(2026, 12, 28)), 1.25f) << "both boosts of its group";
    EXPECT_FLOAT_EQ(CampaignRate(campaigns, groups, DateTime(2027, 1, 2)), 1.f) << "over";
    EXPECT_FLOAT_EQ(CampaignRate(campaigns, {Boost("G1", -50)}, DateTime(2026, 12, 28)), 0.5f)
        << "a negative boost lowers the rate, which the formula then counts as 1";
}

TEST(LimitBreakRuleTest, TheRequestNamesTheMaterialsInTheOrderChosen)
{
    UserWeaponData base;
    base.UserWeaponID = 7;
    std::vector<std::shared_ptr<UserWeaponData>> materials;
    // The ids are in neither rising nor falling order, so sorting them on the way would show.
    for (const int id : {30, 12, 25}) {
        materials.push_back(std::make_shared<UserWeaponData>());
        materials.back()->UserWeaponID = id;
    }
    const RequestLimitBreakWeaponData request = BuildRequest(base, {.exp = 2652, .cost = 300}, materials);
    EXPECT_EQ(request.userWeaponId, 7);
    EXPECT_EQ(request.add_exp, 2652);
    EXPECT_EQ(request.game_money, 300);
    EXPECT_TRUE(request.weapon_limit_break);
    std::vector<int> sent;
    for (const auto& use : request.weapon_reinforce_user_weapon_list)
        sent.push_back(use.user_weapon_id);
    EXPECT_EQ(sent, (std::vector<int>{30, 12, 25}));
}

// A missing tuning and an empty one differ here: nullopt blocks the request even with three
// materials, while a list without factors lets it go, as each weight then counts as 1.
TEST(LimitBreakRuleTest, NothingIsSentWithoutTheTuningOrWithoutMaterials)
{
    EXPECT_FALSE(CanSend(std::nullopt, 3)) << "materials would be spent for no experience";
    EXPECT_FALSE(CanSend(Tuning("[]"), 0));
    EXPECT_TRUE(CanSend(Tuning("[]"), 1));
}

// A tuning that cannot be read counts as none, so that the decision says so and sends nothing.
TEST(LimitBreakRuleTest, AnUnreadableTuningIsNone)
{
    for (const std::string_view text : {"", "[]", "{\"id\": 2", "not a list"})
        EXPECT_FALSE(ReadTuning(text).has_value()) << text;
    // The id is written with spaces and asked for without them, so reading has to strip them.
    const auto tuning = ReadTuning("[{\"id\": \"same Weapon Num\", \"num\": 2}]");
    ASSERT_TRUE(tuning.has_value());
    EXPECT_EQ(tuning->GetNum("sameWeaponNum"), 2);
}

} // namespace
} // namespace VQX::Menu::LimitBreakRule
