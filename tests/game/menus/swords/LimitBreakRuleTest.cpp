#include "game/menus/swords/LimitBreakRule.h"

#include <gtest/gtest.h>

#include <optional>

namespace VQX::Menu::LimitBreakRule {
namespace {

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

TEST(LimitBreakRuleTest, NothingIsSentWithoutTheTuningOrWithoutMaterials)
{
    EXPECT_FALSE(CanSend(std::nullopt, 3)) << "materials would be spent for no experience";
    EXPECT_FALSE(CanSend(Tuning("[]"), 0));
    EXPECT_TRUE(CanSend(Tuning("[]"), 1));
}

} // namespace
} // namespace VQX::Menu::LimitBreakRule
