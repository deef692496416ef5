/*
 * Works out what feeding support cards to a target costs and yields, and answers the questions the
 * screens ask about that choice. PlanSupportReinforce adds up the materials one by one, then
 * Preview derives the card's state afterwards from the totals. The resulting plan is passed to the
 * request builder, the greying check and the guide number, so it must be made again whenever the
 * choice or the target changes.
 */
#include "game/menus/growth/SupportReinforcePlan.h"

#include "game/core/define/Limits.h"
#include "game/data/master/MaterialCosts.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"

#include <algorithm>

namespace VQX::Menu {

namespace {

// The material icon flags only a card of the target's own master as a base-up; a limit-only card is one too, whatever
// the icon says, and a card flagged by the icon gives no experience.
bool IconFlagsBaseUp(const UserSupportCardData& material, const UserSupportCardData& target)
{
    // Once the target has all its limit breaks, a copy of the same card counts as an ordinary
    // material and gives experience.
    return material.MasterCardID() == target.MasterCardID() && !target.IsLimitMax();
}

bool IsLimitOnly(const UserSupportCardData& card)
{
    return card.readMasterSupCard && card.readMasterSupCard->IsLimitOnly();
}

void AddMaterial(SupportReinforcePlan& plan, float& exp, UserSupportCardData& material,
                 const UserSupportCardData& target, BaseUpCounting counting)
{
    // Must come first: it also sets the material's flags for this target, which IsBaseUp reads
    // below.
    const int materialExp = material.SetCalcMaterialExp(target);
    const bool byFlag = counting == BaseUpCounting::ByMaterialFlag;
    const bool givesNoExp = byFlag ? material.IsBaseUp() : IconFlagsBaseUp(material, target);
    // Kept apart from givesNoExp because a limit-only card of another master, when counting by
    // icon, is charged and counted as a base-up but still adds its experience.
    const bool isBaseUp = byFlag ? material.IsBaseUp() : givesNoExp || IsLimitOnly(material);
    const int rarity = target.Rarity_FromMaster();
    if (isBaseUp) {
        plan.baseUps++;
        plan.baseUpCost += GameDefine::GetSupBaseUpCost(rarity);
    } else {
        plan.normalCount++;
        plan.normalCost += GameDefine::GetSupMaterialCost(rarity, target.Level());
    }
    exp += static_cast<float>(givesNoExp ? 0 : materialExp);
    plan.hasRareMaterial = plan.hasRareMaterial || material.Rarity_FromMaster() >= GameDefine::SUPPORT_WARNING_RARITY;
}

// Needs the final exp and baseUps. The new cap comes before the level because base-ups in the same
// feeding raise it: if the cap becomes 50 and the experience would reach 53, the level is 50 and
// expOver is what lies beyond level 50's experience.
void Preview(SupportReinforcePlan& plan, const UserSupportCardData& target)
{
    const int reached = target.GetLevelByExp(target.Exp() + plan.exp);
    plan.afterBaseUps = target.LimitBreakCount() + plan.baseUps;
    plan.afterLevelMax = UserSupportCardData::CalcLevelMax(plan.afterBaseUps);
    plan.afterLevel = std::min(reached, plan.afterLevelMax);
    plan.isLvMax = reached >= plan.afterLevelMax;
    if (plan.isLvMax)
        plan.expOver = std::max(0, target.Exp() + plan.exp - target.GetLevelExp(plan.afterLevel));
    plan.afterSkillLevel = MASTER_DATA_SKILL::CalcSupportSkillLevel(plan.afterLevel);
    plan.skillLevelUp = plan.afterSkillLevel > target.SkillLevel();
}

} // namespace

SupportReinforcePlan PlanSupportReinforce(const UserSupportCardData& target,
                                          std::vector<std::shared_ptr<UserSupportCardData>> materials,
                                          BaseUpCounting counting)
{
    SupportReinforcePlan plan;
    float exp = 0;
    // Empty entries are skipped. With no materials at all, the costs stay 0 and the preview shows
    // the target without any gain.
    for (const auto& material : materials)
        if (material)
            AddMaterial(plan, exp, *material, target, counting);
    plan.exp = static_cast<int>(exp);
    plan.money = plan.normalCost + plan.baseUpCost;
    Preview(plan, target);
    return plan;
}

// The ids must name the same cards the plan was made from, as nothing here compares them.
RequestReinforceSupportCardData BuildReinforceRequest(const UserSupportCardData& target,
                                                      const SupportReinforcePlan& plan,
                                                      const std::vector<int>& materialIds)
{
    RequestReinforceSupportCardData request;
    request.baseUserSupportCharaId = target.UserCardID();
    request.pay_game_money = plan.money;
    request.add_exp = plan.exp;
    for (int id : materialIds)
        request.AddMaterialSupportCard(id);
    return request;
}

// Keeps the order of choosing. Make the plan from the returned ids, since dropping a card changes
// the totals.
std::vector<int> KeepUsableMaterials(const std::vector<int>& materialIds, const SupportCardLookup& lookup)
{
    std::vector<int> usable;
    for (int id : materialIds) {
        const auto card = lookup(id);
        if (card && card->isHaveCard() && !card->IsLock())
            usable.push_back(id);
    }
    return usable;
}

bool IsGreyedByChoice(const UserSupportCardData& card, const UserSupportCardData& target,
                      const SupportReinforcePlan& plan, int chosenCount, int gameMoney)
{
    if (chosenCount >= GameDefine::SUPPORT_STRENGTHEN_MATERIAL_NUM_MAX || plan.money > gameMoney)
        return true;
    // Base-ups already planned count as done: a target with 2 limit breaks and 2 planned base-ups
    // is treated as having 4.
    if (card.IsBaseUp() && target.LimitBreakCount() + plan.baseUps >= GameDefine::BASE_UP_MAX_SUPPORT)
        return true;
    if (IsLimitOnly(card) && card.Rarity_FromMaster() == target.Rarity_FromMaster() && target.IsLimitMax())
        return true;
    // At the cap, cards flagged as base-ups stay available because they raise the cap instead of
    // adding experience past it.
    return !card.IsBaseUp() && plan.isLvMax;
}

// A choice of materials outranks the target's state: 2 if it holds a rare card, otherwise 1. With
// nothing chosen, a target at its level cap gives 4 while limit breaks remain and 5 when none do;
// below the cap it is 3.
int SupportReinforceGuideNumber(const UserSupportCardData& target, const SupportReinforcePlan& plan, bool hasHub)
{
    if (!hasHub)
        return 1;
    if (plan.normalCount + plan.baseUps > 0)
        return plan.hasRareMaterial ? 2 : 1;
    if (target.IsLvMax())
        return target.IsLimitMax() ? 5 : 4;
    return 3;
}

} // namespace VQX::Menu
