/*
 * Finds the texts that any screen may need, by text ID or by hash, and names for enumeration
 * values. The general getters ask the local bank first and the bundle's bank second. The name
 * getters turn a value into a hash through a table, and all but GetAttributeText then ask the
 * bundle's bank alone, so they give empty names until it is loaded. Banks are looked up anew at
 * each call and never kept, so an unload leaves no stale pointer here.
 */
#include "game/resources/resident/ResidentTexts.h"

#include "game/core/HubConstants.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/GameResidentTextID.h"
#include "game/resources/resident/ResidentResources.h"

namespace VQX::GameManager {
namespace {

using namespace GameResidentTextID;

// Each of these tables is indexed by its enumeration.
constexpr int NoText = 0;

// The position is the key, here and below: an enumerator added in the middle needs its entry at
// the same place, or every later name shifts by one.
constexpr int AFFILIATION_TEXT_HASH_ID[] = {
    CMN_AFFILIATION_ETC, CMN_AFFILIATION_KMF, CMN_AFFILIATION_MNO, CMN_AFFILIATION_AKB,
    CMN_AFFILIATION_HIJ, CMN_AFFILIATION_OSF, CMN_AFFILIATION_ORG,
};

constexpr int UNIT_SPECIAL_TYPE_TEXT_HASH_ID[] = {CMN_UNIT_SPECIAL_TYPE_POW, CMN_UNIT_SPECIAL_TYPE_DEF,
                                                  CMN_UNIT_SPECIAL_TYPE_SUP};

constexpr int WEAPON_TYPE_TEXT_HASH_ID[] = {
    CMN_WEAPON_TYPE_00, CMN_WEAPON_TYPE_01, CMN_WEAPON_TYPE_02, CMN_WEAPON_TYPE_03, CMN_WEAPON_TYPE_04,
    CMN_WEAPON_TYPE_05, CMN_WEAPON_TYPE_06, CMN_WEAPON_TYPE_07, CMN_WEAPON_TYPE_08,
};

constexpr int SKILL_TYPE_TEXT_HASH_ID[] = {
    CMN_SKILL_TYPE_OHGI,   CMN_SKILL_TYPE_SUPPORT, CMN_SKILL_TYPE_JINGI,  CMN_SKILL_TYPE_JINGI_PLUS,
    CMN_SKILL_TYPE_LEADER, CMN_SKILL_TYPE_SWORD,   CMN_SKILL_TYPE_AMULET, CMN_SKILL_TYPE_FORMATION,
};

// The two NoText entries hold the places 0 and 4, so that 5 still reaches the text for TEN.
constexpr int AttributeTexts[] = {
    NoText, // Invalid
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_ZAN,
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TOTU,
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_KAI,
    NoText, // Mu
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TEN,
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_JIN,
    CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_CHI,
};

// A row may leave out `brief`, or both; what is left out stays NoText and reads as an empty name.
struct ParameterNames {
    int full = NoText;
    int brief = NoText;
};

// The empty rows 16 and 17 must stay, or the value 18, now RST_FRZ, would get the name of the row
// after it. Rows 19 to 22 have a full name only.
constexpr ParameterNames ParameterTexts[] = {
    {CMN_UNIT_PARAM_TYPE_HP, CMN_UNIT_PARAM_TYPE_HP_SHORT},
    {CMN_UNIT_PARAM_TYPE_OFF, CMN_UNIT_PARAM_TYPE_OFF_SHORT},
    {CMN_UNIT_PARAM_TYPE_DEF, CMN_UNIT_PARAM_TYPE_DEF_SHORT},
    {CMN_UNIT_PARAM_TYPE_PHY, CMN_UNIT_PARAM_TYPE_PHY_SHORT},
    {CMN_UNIT_PARAM_TYPE_MEN, CMN_UNIT_PARAM_TYPE_MEN_SHORT},
    {CMN_UNIT_PARAM_TYPE_AGI, CMN_UNIT_PARAM_TYPE_AGI_SHORT},
    {CMN_UNIT_PARAM_TYPE_CON, CMN_UNIT_PARAM_TYPE_CON_SHORT},
    {CMN_UNIT_PARAM_TYPE_DGE, CMN_UNIT_PARAM_TYPE_DGE_SHORT},
    {CMN_UNIT_PARAM_TYPE_CRI, CMN_UNIT_PARAM_TYPE_CRI_SHORT},
    {CMN_UNIT_PARAM_TYPE_LS, CMN_UNIT_PARAM_TYPE_LS_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_PSN, CMN_UNIT_PARAM_TYPE_RST_PSN_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_HRT, CMN_UNIT_PARAM_TYPE_RST_HRT_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_CMB, CMN_UNIT_PARAM_TYPE_RST_CMB_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_PRZ, CMN_UNIT_PARAM_TYPE_RST_PRZ_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_OHG, CMN_UNIT_PARAM_TYPE_RST_OHG_SHORT},
    {CMN_UNIT_PARAM_TYPE_RST_DRK, CMN_UNIT_PARAM_TYPE_RST_DRK_SHORT},
    {}, // PRM_RST_OHG_MINUS
    {}, // PRM_RST_OHG_STOP
    {CMN_UNIT_PARAM_TYPE_RST_FRZ, CMN_UNIT_PARAM_TYPE_RST_FRZ_SHORT},
    {CMN_UNIT_PARAM_TYPE_ATK_DAMAGE},
    {CMN_UNIT_PARAM_TYPE_SP_DAMAGE},
    {CMN_UNIT_PARAM_RECEIVE_ATK_DAMAGE},
    {CMN_UNIT_PARAM_RECEIVE_SP_DAMAGE},
    {CMN_UNIT_PARAM_TYPE_NONE, CMN_UNIT_PARAM_TYPE_NONE},
};

// Descending comes first: 0 is DESC and 1 is ASC.
constexpr int OrderTexts[] = {CMN_LIST_ORDER_TYPE_DESC, CMN_LIST_ORDER_TYPE_ASC};

// Two places may share a text: 0 and 15 both show the one for rarity.
constexpr int SortTexts[] = {
    CMN_LIST_SORT_TYPE_RARITY,    CMN_LIST_SORT_TYPE_LEVEL,      CMN_LIST_SORT_TYPE_GETDATE, CMN_LIST_SORT_TYPE_NAME,
    CMN_LIST_SORT_TYPE_PRM_HP,    CMN_LIST_SORT_TYPE_PRM_OFF,    CMN_LIST_SORT_TYPE_PRM_DEF, CMN_LIST_SORT_TYPE_PRM_PHY,
    CMN_LIST_SORT_TYPE_PRM_MEN,   CMN_LIST_SORT_TYPE_PRM_AGI,    CMN_LIST_SORT_TYPE_PRM_CON, CMN_LIST_SORT_TYPE_PRM_DGE,
    CMN_LIST_SORT_TYPE_PRM_CRI,   CMN_LIST_SORT_TYPE_PRM_LS,     CMN_LIST_SORT_TYPE_SALE,
    CMN_LIST_SORT_TYPE_RARITY, // PlayerRank
    CMN_LIST_SORT_TYPE_POWER,     CMN_LIST_SORT_TYPE_LOGIN,      CMN_LIST_SORT_TYPE_PRM_SIN, CMN_LIST_SORT_TYPE_PRM_GI,
    CMN_LIST_SORT_TYPE_PRM_TAI,   CMN_LIST_SORT_TYPE_STRENGTHEN, CMN_LIST_SORT_TYPE_EXP,     CMN_SKILL_COST_SP,
    CMN_LIST_SORT_TYPE_USE_COUNT,
};

// An entry without a text for a value outside the table.
template <class Entry, std::size_t Count, class Enum>
Entry EntryFor(const Entry (&table)[Count], Enum value)
{
    // A negative value becomes a huge index and fails the same test as one that is too large. For
    // OrderTexts, 1 gives ASC, while 2 and -1 give Entry{}, which is 0 and so NoText. For
    // ParameterTexts, Entry{} has both names at NoText.
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? table[index] : Entry{};
}

// Null when the loader does not hold the bank, as with the bundle's before the login. Callers must
// test for it.
ResourceLoader::TextBank BankOf(const ResourceLoader& loader, std::string_view code)
{
    return loader.ExistsTextBank(code) ? loader.GetTextBank(code) : nullptr;
}

ResourceLoader::TextBank LocalBank()
{
    return BankOf(LocalResourceLoader(), CMN_RESOURCE_LOCAL_TEXT_BANK_NAME);
}

ResourceLoader::TextBank BundleBank()
{
    return BankOf(AssetBundleResourceLoader(), CMN_RESOURCE_TEXT_BANK_NAME);
}

// An empty local text gives way to the bundle's. Before the login, with no bundle bank, a text that the local bank
// lacks is empty; after it, it is none.
template <class Id>
std::optional<std::string> FindInBanks(Id id)
{
    if (const ResourceLoader::TextBank local = LocalBank()) {
        // An empty local text counts as missing: if the local bank has "" and the bundle's has
        // "OK", the result is "OK".
        if (std::optional<std::string> text = local->FindText(id); text && !text->empty())
            return text;
    }
    // Once this bank is there its answer is final, including none for an unknown text.
    if (const ResourceLoader::TextBank bundled = BundleBank())
        return bundled->FindText(id);
    // Not nullopt, so a caller that checks for missing texts is not alarmed merely because the
    // bundle is not loaded yet.
    return std::string();
}

// No getter reports a missing text: the player sees the empty text.
template <class Id>
std::string GetFromBanks(Id id)
{
    return FindInBanks(id).value_or("");
}

// NoText is sorted out before the bank is asked, so a gap in a table never turns into a lookup of
// hash 0. A missing bank and an unknown hash also give an empty string.
std::string BundleText(int hash)
{
    return hash != NoText && BundleBank() ? BundleBank()->FindText(hash).value_or("") : std::string();
}

} // namespace

std::string GetResidentText(std::string_view id)
{
    return GetFromBanks(id);
}

std::string GetResidentText(int hash)
{
    return GetFromBanks(hash);
}

// For callers that must tell an unknown text from an empty one; GetResidentText returns both as
// empty.
std::optional<std::string> FindResidentText(std::string_view id)
{
    return FindInBanks(id);
}

std::optional<std::string> FindResidentText(int hash)
{
    return FindInBanks(hash);
}

std::string GetAffiliationName(GameDefine::EAffiliation affiliation)
{
    return BundleText(EntryFor(AFFILIATION_TEXT_HASH_ID, affiliation));
}

// This one goes through both banks, so a text in the local bank wins and can be shown even before
// the login.
std::string GetAttributeText(GameDefine::EAttributeType attribute)
{
    return FindResidentText(EntryFor(AttributeTexts, attribute)).value_or("");
}

std::string GetUnitSpecialTypeName(GameDefine::EUnitSpecialType type)
{
    return BundleText(EntryFor(UNIT_SPECIAL_TYPE_TEXT_HASH_ID, type));
}

std::string GetWeaponTypeName(GameDefine::EWeaponType type)
{
    return BundleText(EntryFor(WEAPON_TYPE_TEXT_HASH_ID, type));
}

std::string GetUnitParameterTypeName(GameDefine::EUnitParameterType type)
{
    return BundleText(EntryFor(ParameterTexts, type).full);
}

// There is no fallback to the full name: a parameter without a short one, such as 19 with
// ATK_DAMAGE, gives an empty string.
std::string GetUnitParameterTypeShortName(GameDefine::EUnitParameterType type)
{
    return BundleText(EntryFor(ParameterTexts, type).brief);
}

std::string GetListOrderTypeName(MenuDefine::EListOrderType type)
{
    return BundleText(EntryFor(OrderTexts, type));
}

std::string GetListSortTypeName(MenuDefine::EListSortType type)
{
    return BundleText(EntryFor(SortTexts, type));
}

// A value past the eight entries gives an empty name, as in the other getters that use EntryFor
// with BundleText.
std::string GetSkillTypeName(GameDefine::ESkillType type)
{
    return BundleText(EntryFor(SKILL_TYPE_TEXT_HASH_ID, type));
}

} // namespace VQX::GameManager
