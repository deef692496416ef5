/*
 * Works out what the chosen material swords give and cost, and packs the result into a server
 * request. TotalsOf splits each sword with PartsOf and weighs it with MaterialExp, using the
 * tuning from ReadTuning and the rate from CampaignRate. Its totals feed BuildRequest, and their
 * experience can be passed to PreviewLevel. The functions keep no state between calls.
 */
#include "game/menus/swords/LimitBreakRule.h"

#include "game/data/master/tables/Boost.h"
#include "game/data/player/equipment/UserWeaponData.h"

#include <algorithm>
#include <cmath>

namespace VQX::Menu::LimitBreakRule {

// With factors 1.5 for the master, 1 for reinforcement and 0.5 beyond six, parts of 100, 51 and 20
// sum to 100 + 51 + 10 = 161. That weighs 241.5, a rate of 1.25 makes it 301.875, and the result
// is 302.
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
        // Each material is rounded up by itself before it is added: two worth 10.2 give 11 + 11 =
        // 22, not 21.
        totals.exp += MaterialExp(tuning, PartsOf(*material, base), campaignRate);
        totals.cost += material->reinforceMaterialCost();
    }
    return totals;
}

namespace {

constexpr std::string_view SwordCampaign = "WEAPON";
constexpr float PercentToRate = 100.f;

bool IsRunningSwordCampaign(const MASTER_DATA_CAMPAGIN_BOOST& campaign, DateTime now)
{
    // Both ends belong to the period, so a campaign counts at its exact start and end times.
    return campaign.CampaignBoostTargetType() == SwordCampaign && campaign.StartDate() <= now &&
           now <= campaign.EndDate();
}

} // namespace

float CampaignRate(const MasterList<MASTER_DATA_CAMPAGIN_BOOST>& campaigns,
                   const MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP>& groups, DateTime now)
{
    float rate = 1.f;
    for (const auto& campaign : campaigns) {
        if (!campaign || !IsRunningSwordCampaign(*campaign, now))
            continue;
        // Boosts add up and do not multiply: amounts of 20 and 30 give 1 + 0.2 + 0.3 = 1.5. Every
        // group row with the campaign's id contributes.
        for (const auto& group : groups)
            if (group && group->CampaignBoostGroupMasterID() == campaign->CampaignBoostGroupMasterId())
                rate += group->BoostEffectAmount() / PercentToRate;
    }
    return rate;
}

int PreviewLevel(const UserWeaponData& base, int addExp)
{
    // Only the master row can turn experience into a level, so without it the current level
    // stands.
    return base.readMasterWeapon ? base.readMasterWeapon->GetExpToLevel(base.Exp() + addExp) : base.Level();
}

RequestLimitBreakWeaponData BuildRequest(const UserWeaponData& base, const Totals& totals,
                                         const std::vector<std::shared_ptr<UserWeaponData>>& materials)
{
    RequestLimitBreakWeaponData request;
    request.userWeaponId = base.UserWeaponID();
    request.add_exp = totals.exp;
    request.game_money = totals.cost;
    request.weapon_limit_break = true;
    for (const auto& material : materials)
        if (material)
            request.AddUserWeapon(material->UserWeaponID());
    return request;
}

bool CanSend(const std::optional<CoefficientList>& tuning, int materialCount)
{
    return tuning.has_value() && materialCount > 0;
}

std::optional<CoefficientList> ReadTuning(std::string_view text)
{
    CoefficientList tuning = CoefficientList::FromText(text);
    // An empty list counts as unread, which makes CanSend refuse whatever the number of materials.
    if (tuning.OKATANA_DEFINE.empty())
        return std::nullopt;
    return tuning;
}

} // namespace VQX::Menu::LimitBreakRule
