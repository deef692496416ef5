/*
 * Sorts and filters three lists that all draw on the weapon master table. The MasterOf overloads
 * find the master row for each kind of record, and the templates for values, flags and places
 * build on them, so the rules are written once. Each GetSortInfo_ByCondition feeds its records to
 * a list builder and sorts them with the steps for its list. Recipes need their master row
 * attached before they are added, because the filter and the place read it at that moment.
 */
#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/records/sorting/CommonRules.h"

// The lists of swords, of the recipes that make them, and of the swords that can be refined.
namespace VQX {
namespace {

using namespace Sorting;
using Sword = UserWeaponData;
using Recipe = UserWeaponRecipeData;
using Refine = UserWeaponRefineData;

const MASTER_DATA_WEAPON* MasterOf(const Sword& sword)
{
    return sword.readMasterWeapon.get();
}

const MASTER_DATA_WEAPON* MasterOf(const Recipe& recipe)
{
    return recipe.readWeaponMaster.get();
}

// A refine entry reaches its master row through the sword it refers to, and either link may be
// absent.
const MASTER_DATA_WEAPON* MasterOf(const Refine& refine)
{
    return refine.weaponData ? MasterOf(*refine.weaponData) : nullptr;
}

// Reads one value of a record's master row; nothing where it has no row.
template <class Record, class Value>
auto FromMaster(Value MASTER_DATA_WEAPON::* value)
{
    // An empty value makes the sort skip this step for the record, where a 0 would rank it among
    // the real values.
    return [value](const Record& record) {
        const MASTER_DATA_WEAPON* master = MasterOf(record);
        return master ? SortValue((master->*value)()) : SortValue();
    };
}

// A record without a master row has nothing to be sorted by and goes to the bottom, in either
// direction. The builder overrides this for a record with top priority.
template <class Record>
Place PlaceOf(const Record& record)
{
    return MasterOf(record) ? Place::Middle : Place::Bottom;
}

// The sword's rarity, and which of the characters that `refinementBit` asks about may equip it.
template <class Bits>
int MasterBits(const MASTER_DATA_WEAPON* master, int refinementBit)
{
    // No row means no flags, so a record without one matches none of the flags set here.
    if (!master)
        return 0;

    int bits = RarityBit(Bits::REFINEMENT_BIT_RARITY_1, master->Rarity());
    // Without equipment data the loop does not run, and the rarity flag is all that remains.
    for (int character = 0; master->expEquipmentData && character < GameDefine::UNIT_CHARACTER_MAX; ++character) {
        // Characters that were not asked about are skipped before the id is formatted and looked
        // up. This changes no outcome, since the filter masks the flags with the same word. For
        // character 3 the flag is 1 << 10 in the sword word, whose block starts at 7, but 1 << 8
        // in the refine word, whose block starts at 5; the id is OVRA_0003 in both.
        const int bit = Bits::REFINEMENT_BIT_OVRA(character) & refinementBit;
        if (bit != 0 && master->expEquipmentData->IsPossibleEquipment(fmt::format("OVRA_{:04}", character)))
            bits |= bit;
    }
    return bits;
}

std::string MasterIdOf(const Sword& sword)
{
    return sword.MasterWeaponID();
}

int LevelOf(const Sword& sword)
{
    return sword.Level();
}

SortSteps<Sword> SwordSteps(EListSortType sortType)
{
    const auto rarity = FromMaster<Sword>(&MASTER_DATA_WEAPON::Rarity);
    const SortStep<Sword> masterId{MasterIdOf, Direction::Ascending};
    // Both steps ascend even in a descending list. Swords that agree in rarity and master id too
    // keep the order of the sack.
    const SortSteps<Sword> sameValueSort = {{rarity, Direction::Ascending}, masterId};

    // Parameter keys are taken here, so PRM_OFF never reaches the switch.
    if (const auto parameter = ParameterOf(sortType))
        return ByKey([=](const Sword& sword) { return sword.CalcParameter(*parameter); }, sameValueSort);

    switch (sortType) {
    case EListSortType::Rarity:
        return ByKey<Sword>(rarity, {masterId});
    // Strengthen is the key for a sword's level; the key Level itself has no case and leaves the
    // list unsorted.
    case EListSortType::Strengthen:
        return ByKey(LevelOf, sameValueSort);
    case EListSortType::GetDate:
        return ByKey([](const Sword& sword) { return sword.GetDate(); }, sameValueSort);
    case EListSortType::Name:
        return ByKey(&Sword::WeaponNameRuby_FromMaster, sameValueSort);
    default:
        return {};
    }
}

// Used as an exclude delegate, so true hides the sword. That covers a sword without a master row,
// and one whose maximum level does not exceed the constant.
bool HasNoLimitBreaks(const Sword& sword)
{
    const auto master = GameManager::GetMasterData_Weapon(sword.MasterWeaponID());
    return !master || master->ReinforceMaxLevel() <= GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL;
}

SortSteps<Sword> LimitBreakSteps()
{
    // True counts as 1 and false as 0, so the descending step puts first the swords that are at
    // their reinforcement maximum but not yet at that of their limit breaks.
    const auto isReady = [](const Sword& sword) {
        return sword.IsReineforceMaxLevel() && !sword.IsMaxLevel_LimitBreak();
    };
    // No step is AsAsked, so the order type that the caller passes changes nothing in this list.
    return {{isReady, Direction::Descending},
            {LevelOf, Direction::Descending},
            {FromMaster<Sword>(&MASTER_DATA_WEAPON::Rarity), Direction::Descending},
            {MasterIdOf, Direction::Ascending}};
}

// Recipes and refines share their keys, and differ in what breaks a tie of attack.
template <class Record>
SortSteps<Record> RecipeSteps(EListSortType sortType, const SortStep<Record>& attackTieBreak)
{
    // Records without a master row have no value in these steps, but PlaceOf has already put them
    // at the bottom, and places are compared first.
    switch (sortType) {
    case EListSortType::Rarity:
        return {{FromMaster<Record>(&MASTER_DATA_WEAPON::Rarity)},
                {FromMaster<Record>(&MASTER_DATA_WEAPON::WeaponMasterID), Direction::Ascending}};
    case EListSortType::Name:
        // There is no tie-break, so records whose names collate alike keep the order of their
        // collection.
        return {{FromMaster<Record>(&MASTER_DATA_WEAPON::WeaponNameRuby)}};
    case EListSortType::PRM_OFF:
        return {{FromMaster<Record>(&MASTER_DATA_WEAPON::BaseParameterOff)}, attackTieBreak};
    default:
        // With no steps the places are not applied either, and the list stays as it was filled.
        return {};
    }
}

bool CanBeForged(const Recipe& recipe)
{
    // The master row is tested first, so a recipe without one is never forgeable, whatever the
    // player owns. Money equal to the price is enough.
    return MasterOf(recipe) && recipe.IsMaterialEnough() && GameManager::GetUserData().GameMoney() >= recipe.PayValue();
}

// Only the plain decimal form names a sword: "0123" names none.
std::vector<int> ParseSwordIds(const std::vector<std::string>& texts)
{
    std::vector<int> ids;
    for (const std::string& text : texts) {
        // Turning the number back into text and comparing is what enforces this. Texts that fail
        // are dropped without an error, so the result may be shorter than the input.
        if (const std::optional<int> id = Strings::ParseInt(text); id && std::to_string(*id) == text)
            ids.push_back(*id);
    }
    return ids;
}

} // namespace

UserWeaponSack::SSortInfo UserWeaponSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType,
                                                                  int refinementBit,
                                                                  const std::vector<int>& topPriorityIds,
                                                                  const ExcludeDelegates& excludeDelegates,
                                                                  bool isLimitBreak) const
{
    const auto matchingBits = [=](const Sword& sword) {
        return FavoriteBit(REFINEMENT_BIT_FAVORITE, sword.IsLock()) |
               MasterBits<WeaponRefinementBits>(MasterOf(sword), refinementBit);
    };
    Filter<Sword> filter{refinementBit, matchingBits, excludeDelegates};
    // The filter holds its own copy of the delegates, so adding one leaves the caller's list
    // alone. Delegates are asked before the refinement, but a sword with top priority is shown
    // regardless.
    if (isLimitBreak)
        filter.excludeDelegates.emplace_back(HasNoLimitBreaks);

    ListBuilder<Sword> list(std::move(filter), topPriorityIds);
    for (const auto& sword : DataList())
        list.Add(*sword, sword->UserWeaponID());
    // In limit break mode the chosen sort key is ignored, while the refinement still applies.
    return list.Sort(orderType, isLimitBreak ? LimitBreakSteps() : SwordSteps(sortType));
}

RecordList<UserWeaponData> UserWeaponSack::GetDatas_BySortInfos(const SSortInfo& info) const
{
    return FetchShown<Sword>(info, [this](int id) { return CloneOrNone(GetDataByID(id)); });
}

UserWeaponRecipeSack::SSortInfo
UserWeaponRecipeSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType, int refinementBit,
                                              const std::vector<std::string>& topPriorityIds) const
{
    // The filter calls this only for a refinement other than 0 and not for recipes with top
    // priority, so otherwise materials and money are not checked here.
    const auto matchingBits = [=](const Recipe& recipe) {
        return MasterBits<WeaponRecipeRefinementBits>(MasterOf(recipe), refinementBit) |
               (CanBeForged(recipe) ? REFINEMENT_BIT_WEAPON_FORM_OK : 0);
    };
    ListBuilder<Recipe, SSortItemInfo> list({refinementBit, matchingBits, {}}, topPriorityIds);
    for (const auto& recipe : DataList()) {
        // Has to come before Add, which runs the filter at once, and before PlaceOf, which would
        // send a recipe without its row to the bottom.
        recipe->readWeaponMaster = GameManager::GetMasterData_Weapon(recipe->WeaponMasterID());
        list.Add(*recipe, recipe->WeaponRecipeMasterID(), PlaceOf(*recipe));
    }

    // Recipes of equal attack go by master id, ascending in both directions.
    const SortStep<Recipe> masterId{FromMaster<Recipe>(&MASTER_DATA_WEAPON::WeaponMasterID), Direction::Ascending};
    return list.Sort(orderType, RecipeSteps(sortType, masterId));
}

RecordList<UserWeaponRecipeData> UserWeaponRecipeSack::GetDatas_BySortInfos(const SSortInfo& info) const
{
    return FetchShown<Recipe>(info, [this](const std::string& id) { return GetRecipe_ByRecipeMasterID(id); });
}

UserWeaponRefineSack::SSortInfo
UserWeaponRefineSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType, int refinementBit,
                                              const std::vector<std::string>& topPriorityIds) const
{
    const auto matchingBits = [=](const Refine& refine) {
        return MasterBits<WeaponRefineRefinementBits>(MasterOf(refine), refinementBit);
    };
    // The caller names swords by text while the entries here have numeric ids, so the texts are
    // converted before the builder compares them.
    ListBuilder<Refine, SSortItemInfo> list({refinementBit, matchingBits, {}}, ParseSwordIds(topPriorityIds));
    for (const auto& refine : DataList())
        list.Add(*refine, refine->UserWeaponID(), PlaceOf(*refine));

    // Unlike the tie-break of the recipes, the name follows the asked direction: in a descending
    // list, swords of equal attack run from the last name to the first.
    const SortStep<Refine> name{FromMaster<Refine>(&MASTER_DATA_WEAPON::WeaponNameRuby), Direction::AsAsked};
    return list.Sort(orderType, RecipeSteps(sortType, name));
}

} // namespace VQX
