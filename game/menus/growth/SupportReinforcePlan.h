#pragma once

#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/wire/menus/GrowthRecords.h"

#include <functional>

#include <vector>

namespace VQX::Menu {

// What feeding a choice of material cards to one support card costs and gives, and what the card would become: the
// reinforcement screen and the material list both show it, and the server is sent its money and experience.
struct SupportReinforcePlan {
    int money = 0;       // what the player pays
    int exp = 0;         // experience from every material, summed in floating point
    int normalCount = 0; // materials that give experience
    int normalCost = 0;
    int baseUps = 0; // materials that raise the level cap instead
    int baseUpCost = 0;
    bool hasRareMaterial = false; // asks for a confirmation first

    // The card after it: its level is held to its new cap.
    int afterLevel = 0;
    int afterLevelMax = 0;
    int afterBaseUps = 0;
    int afterSkillLevel = 0;
    bool skillLevelUp = false;
    bool isLvMax = false; // the experience reaches the new cap
    int expOver = 0;      // experience beyond the cap, which the card loses
};

// Which materials raise the cap. The reinforcement screen goes by its icons, which flag only cards of the target's own
// master, and counts every limit-only card too; the material list goes by the cards' own material flags.
enum class BaseUpCounting { ByIconOrLimitOnly, ByMaterialFlag };

// `materials` are the chosen cards still owned, in the order of choosing; each gets its material flags for `target`.
SupportReinforcePlan PlanSupportReinforce(const UserSupportCardData& target,
                                          std::vector<std::shared_ptr<UserSupportCardData>> materials,
                                          BaseUpCounting counting = BaseUpCounting::ByIconOrLimitOnly);

// The request that feeds `materialIds` to `target` for the plan's money and experience.
RequestReinforceSupportCardData BuildReinforceRequest(const UserSupportCardData& target,
                                                      const SupportReinforcePlan& plan,
                                                      const std::vector<int>& materialIds);

// The chosen materials that can still be fed after the player's cards were reloaded: a card no longer owned, or locked
// since it was chosen, leaves the choice, so that the totals and the request name the same cards.
using SupportCardLookup = std::function<std::shared_ptr<UserSupportCardData>(int userCardID)>;
std::vector<int> KeepUsableMaterials(const std::vector<int>& materialIds, const SupportCardLookup& lookup);

// Whether the material list greys a card that is neither chosen nor the target, once `card` has its material flags
// for `target`: nothing more may be chosen, the card would raise no more base-ups, or it would give experience past
// the cap.
bool IsGreyedByChoice(const UserSupportCardData& card, const UserSupportCardData& target,
                      const SupportReinforcePlan& plan, int chosenCount, int gameMoney);

// The number that ends the guide text "REINFORCEMENT_STRENGTHEN_GUIDE_TEXT_n" of the reinforcement screen.
int SupportReinforceGuideNumber(const UserSupportCardData& target, const SupportReinforcePlan& plan, bool hasHub);

} // namespace VQX::Menu
