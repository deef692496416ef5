#include "game/menus/swords/LimitBreakRule.h"

#include "game/data/player/equipment/UserWeaponData.h"

#include <algorithm>
#include <cmath>

namespace VQX::Menu::LimitBreakRule {

int MaterialExp(const CoefficientList& tuning, const MaterialExpParts& parts, float campaignRate)
{
    const float master = tuning.GetNum(parts.isSameMaster ? SameWeaponNum : OtherWeaponNum);
    // The order of the sums is part of the rule: single-precision rounding follows it.
    float sum = tuning.GetNum(ReinforceNum) * static_cast<float>(parts.expUpToSix);
    sum += static_cast<float>(parts.reinforceExp);
    sum += tuning.GetNum(LimitBreakReinforceNum) * static_cast<float>(parts.expBeyondSix);
    const float weighed = master * sum;
    const float boosted = std::max(campaignRate, 1.f) * weighed;
    return static_cast<int>(std::ceil(boosted));
}

MaterialExpParts PartsOf(const UserWeaponData& material, const UserWeaponData& base)
{
    return {.reinforceExp = material.readMasterWeapon ? material.readMasterWeapon->WeaponReinforceExp() : 0,
            .expUpToSix = material.beforeEXPLimitBreak(),
            .expBeyondSix = material.afterEXPLimitBreak(),
            .isSameMaster = material.MasterWeaponID() == base.MasterWeaponID()};
}

Totals TotalsOf(const CoefficientList& tuning, const UserWeaponData& base,
                const std::vector<std::shared_ptr<UserWeaponData>>& materials, float campaignRate)
{
    Totals totals;
    for (const auto& material : materials) {
        if (!material || !material->readMasterWeapon)
            continue;
        totals.exp += MaterialExp(tuning, PartsOf(*material, base), campaignRate);
        totals.cost += material->reinforceMaterialCost();
    }
    return totals;
}

bool CanSend(const std::optional<CoefficientList>& tuning, int materialCount)
{
    return tuning.has_value() && materialCount > 0;
}

} // namespace VQX::Menu::LimitBreakRule
