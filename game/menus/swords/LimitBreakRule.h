#pragma once

#include "engine/base/DateTime.h"
#include "game/data/master/Coefficient.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/wire/menus/WeaponRecords.h"

#include <optional>
#include <vector>

namespace VQX {
class UserWeaponData;
} // namespace VQX

// How much a limit break's material swords give and cost. Everything is reckoned in single precision, as the game
// server expects: a total in double precision can come out one point higher.
namespace VQX::Menu::LimitBreakRule {

// The tuning's ids.
inline constexpr std::string_view SameWeaponNum = "sameWeaponNum";
inline constexpr std::string_view OtherWeaponNum = "otherWeaponNum";
inline constexpr std::string_view ReinforceNum = "reinforceNum";
inline constexpr std::string_view LimitBreakReinforceNum = "limitBreakReinforceNum";

// What one material brings, apart from the tuning.
struct MaterialExpParts {
    int reinforceExp = 0; // its master row's `WeaponReinforceExp`
    int expUpToSix = 0;   // its experience up to that of level 6
    int expBeyondSix = 0; // the rest
    bool isSameMaster = false;
};

// The experience of one material, rounded up. The tuning is required: without it no material has a worth.
int MaterialExp(const CoefficientList& tuning, const MaterialExpParts& parts, float campaignRate);

// The same for an owned sword with its master row, against the base sword's master.
MaterialExpParts PartsOf(const UserWeaponData& material, const UserWeaponData& base);

struct Totals {
    int exp = 0;
    int cost = 0;
};

// The sums over the chosen materials that have a master row; no cap.
Totals TotalsOf(const CoefficientList& tuning, const UserWeaponData& base,
                const std::vector<std::shared_ptr<UserWeaponData>>& materials, float campaignRate);

// The sword campaigns running now add their groups' boosts to 1; the formula counts a rate below 1 as 1.
float CampaignRate(const MasterList<MASTER_DATA_CAMPAGIN_BOOST>& campaigns,
                   const MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP>& groups, DateTime now);

// The level that the base sword reaches with that experience added, at most its master's highest.
int PreviewLevel(const UserWeaponData& base, int addExp);

// The request names the materials in the order in which they were chosen.
RequestLimitBreakWeaponData BuildRequest(const UserWeaponData& base, const Totals& totals,
                                         const std::vector<std::shared_ptr<UserWeaponData>>& materials);

// A limit break may be sent only when the tuning was read: otherwise every material would be spent for nothing.
bool CanSend(const std::optional<CoefficientList>& tuning, int materialCount);

// The tuning in its text asset; none when the text is missing or is not a list of factors, since every factor would
// then fall back to 1 and the materials be weighed wrongly.
std::optional<CoefficientList> ReadTuning(std::string_view text);

} // namespace VQX::Menu::LimitBreakRule
