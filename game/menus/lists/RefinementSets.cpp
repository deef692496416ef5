// What the refine dialog offers for each kind of list.

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Character.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/menus/lists/SysCmnSortRefineDialogWindow.h"
#include "game/resources/resident/GameResidentTextID.h"
#include "game/resources/resident/ResidentTexts.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using Settings = SysCmnSortRefineDialogWindow::Settings;
using namespace GameResidentTextID;

// The order in which the dialog offers the characters, with each number from 0 to 23 once. 16 and
// 17 stand before 11, so a place in this table is not a character's number.
constexpr std::array CharacterOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 16,
                                    17, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23};
// These numbers only decide whether an affiliation is offered at all; the characters' own entries
// come from CharacterOrder.
constexpr std::array OrgMembers{11, 12, 13, 14, 15};
constexpr std::array PossibleEtcMembers{18, 19, 20, 21, 22, 23};

std::string CharacterId(int number)
{
    // Pads to four digits, so 7 gives "OVRA_0007" and 16 gives "OVRA_0016".
    return fmt::format("OVRA_{:04}", number);
}

bool IsShown(int number)
{
    // A number without a master record counts as not shown, which lets the tables name characters
    // that the master data lacks.
    const auto character = GameManager::GetMasterData_Character(CharacterId(number));
    return character && character->IsShow();
}

bool IsShownWithoutSchool(int number)
{
    // IsShown must come first: it proves that the record exists before the second lookup uses it.
    // The zero value of the affiliation is the one that passes.
    return IsShown(number) &&
           GameManager::GetMasterData_Character(CharacterId(number))->Affiliation() == GameDefine::EAffiliation{};
}

void Add(Settings& settings, int bit, int textId)
{
    settings.AddRefinement(0, bit, GameManager::GetResidentText(textId));
}

// The caller's function turns a number into a bit, since each kind of list has its own layout.
// Number 16 is asked for in twelfth place but still gets bitOf(16), and a character that is not
// shown leaves the others' bits unchanged.
void AddCharacters(Settings& settings, int (*bitOf)(int number))
{
    for (const int number : CharacterOrder) {
        if (IsShown(number))
            settings.AddRefinement(0, bitOf(number),
                                   GameManager::GetMasterSack().GetCharacterName(CharacterId(number)));
    }
}

// Works for a class of bits that names these four constants. The values may differ between
// classes, so the class must be the one that the list is refined by, or an entry would set another
// entry's bit.
template <class Bits>
void AddRarities(Settings& settings)
{
    Add(settings, Bits::REFINEMENT_BIT_RARITY_1, CMN_REFINEMENT_TYPE_RARITY_1);
    Add(settings, Bits::REFINEMENT_BIT_RARITY_2, CMN_REFINEMENT_TYPE_RARITY_2);
    Add(settings, Bits::REFINEMENT_BIT_RARITY_3, CMN_REFINEMENT_TYPE_RARITY_3);
    Add(settings, Bits::REFINEMENT_BIT_RARITY_4, CMN_REFINEMENT_TYPE_RARITY_4);
}

template <class Bits>
void AddAttributes(Settings& settings)
{
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_ZAN, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_ZAN);
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_TOTU, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TOTU);
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_KAI, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_KAI);
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_TEN, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TEN);
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_JIN, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_JIN);
    Add(settings, Bits::REFINEMENT_BIT_ATTRIBUTE_CHI, CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_CHI);
}

template <class Bits>
void AddSchools(Settings& settings)
{
    Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_KMF, CMN_REFINEMENT_TYPE_AFFILIATION_KMF);
    Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_MNO, CMN_REFINEMENT_TYPE_AFFILIATION_MNO);
    Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_AKB, CMN_REFINEMENT_TYPE_AFFILIATION_AKB);
    Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_HIJ, CMN_REFINEMENT_TYPE_AFFILIATION_HIJ);
    Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_OSF, CMN_REFINEMENT_TYPE_AFFILIATION_OSF);
    // One shown member is enough. If 11 to 14 are hidden and 15 is shown, the entry is offered; if
    // all five are hidden, it is left out.
    if (std::ranges::any_of(OrgMembers, IsShown))
        Add(settings, Bits::REFINEMENT_BIT_AFFILIATION_ORG, CMN_REFINEMENT_TYPE_AFFILIATION_ORG);
}

template <class Bits>
void AddSwordEntries(Settings& settings)
{
    AddRarities<Bits>(settings);
    AddCharacters(settings, Bits::REFINEMENT_BIT_OVRA);
}

} // namespace

void Settings::Clear()
{
    // Empties the offers and also the preselected bits, so nothing from an earlier use of the
    // settings carries over.
    refinementLists = {};
    initSelectRefinementIDsBitList = {};
}

void Settings::AddRefinement(int inLayer, int bitFlag, std::string name)
{
    // A layer outside 0 to REFINEMENT_LAYER_MAX - 1 is dropped without a report. Within a layer
    // the entries keep the order of the calls.
    if (inLayer >= 0 && inLayer < REFINEMENT_LAYER_MAX)
        refinementLists[inLayer].push_back({bitFlag, std::move(name)});
}

// Like the other sets below, this appends to what is there. Calling it twice without Clear would
// list each rarity twice.
void Settings::SetDefaultAmuletItems()
{
    AddRarities<AmuletRefinementBits>(*this);
}

void Settings::SetDefaultWeaponItems()
{
    AddSwordEntries<WeaponRefinementBits>(*this);
}

void Settings::SetDefaultWeaponCreateItems()
{
    AddSwordEntries<WeaponRecipeRefinementBits>(*this);
    // Comes after the shared entries, so it is last in the list, behind the characters. The other
    // two weapon sets do without it.
    Add(*this, WeaponRecipeRefinementBits::REFINEMENT_BIT_WEAPON_FORM_OK, CMN_WEAPON_LIST_REFINEMENT_TYPE_FORM_OK);
}

void Settings::SetDefaultWeaponRefineItems()
{
    AddSwordEntries<WeaponRefineRefinementBits>(*this);
}

void Settings::SetDefaultUnitCardItems()
{
    using Bits = UnitCardRefinementBits;
    AddRarities<Bits>(*this);
    AddAttributes<Bits>(*this);
    AddSchools<Bits>(*this);
    // Offered only if one of 18 to 23 is both shown and without affiliation. If 18 is shown but
    // has one, and 19 is shown and has none, 19 brings the entry in.
    if (std::ranges::any_of(PossibleEtcMembers, IsShownWithoutSchool))
        Add(*this, Bits::REFINEMENT_BIT_AFFILIATION_ETC, CMN_REFINEMENT_TYPE_AFFILIATION_ETC);
}

void Settings::SetDefaultSupportCardItems()
{
    using Bits = SupportCardRefinementBits;
    AddRarities<Bits>(*this);
    AddSchools<Bits>(*this);
    // Unlike for unit cards, this entry does not depend on which characters are shown.
    Add(*this, Bits::REFINEMENT_BIT_AFFILIATION_ETC, CMN_REFINEMENT_TYPE_AFFILIATION_ETC);
}

void Settings::SetDefaultFriendItems()
{
    using Bits = FriendRefinementBits;
    // The entries match those of unit cards except for REFINEMENT_BIT_AFFILIATION_ETC, which is
    // not offered here.
    AddRarities<Bits>(*this);
    AddAttributes<Bits>(*this);
    AddSchools<Bits>(*this);
}

void Settings::SetDefaultFormationItems()
{
    using Bits = FormationRefinementBits;
    Add(*this, Bits::REFINEMENT_BIT_OFF, CMN_REFINEMENT_TYPE_OFF);
    Add(*this, Bits::REFINEMENT_BIT_DEF, CMN_REFINEMENT_TYPE_DEF);
    Add(*this, Bits::REFINEMENT_BIT_PHY, CMN_REFINEMENT_TYPE_PHY);
    Add(*this, Bits::REFINEMENT_BIT_MEN, CMN_REFINEMENT_TYPE_MEN);
    Add(*this, Bits::REFINEMENT_BIT_HP, CMN_REFINEMENT_TYPE_HP);
    Add(*this, Bits::REFINEMENT_BIT_AGI, CMN_REFINEMENT_TYPE_AGI);
    Add(*this, Bits::REFINEMENT_BIT_CON, CMN_REFINEMENT_TYPE_CON);
    Add(*this, Bits::REFINEMENT_BIT_DGE, CMN_REFINEMENT_TYPE_DGE);
    Add(*this, Bits::REFINEMENT_BIT_CRI, CMN_REFINEMENT_TYPE_CRI);
    Add(*this, Bits::REFINEMENT_BIT_LS, CMN_REFINEMENT_TYPE_LS);
}

void Settings::SetDefaultItems()
{
    using Bits = ItemRefinementBits;
    Add(*this, Bits::REFINEMENT_BIT_UNIT_MATERIAL, CMN_REFINEMENT_TYPE_UNIT_MATERIAL);
    Add(*this, Bits::REFINEMENT_BIT_WEAPON_MATERIAL, CMN_REFINEMENT_TYPE_WEAPON_MATERIAL);
    Add(*this, Bits::REFINEMENT_BIT_OTHER, CMN_REFINEMENT_TYPE_OTHER);
}

void Settings::SetDefaultEpisodeItems()
{
    // Characters are the only offers, so the layer stays empty when none of them is shown.
    AddCharacters(*this, EpisodeRefinementBits::REFINEMENT_BIT_CHARA);
}

} // namespace VQX::Menu
