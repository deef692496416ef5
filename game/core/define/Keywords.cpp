/*
 * Converts between the keywords of the game's data and its enumerations. For most of them a table
 * holds the keywords in the order of the enumeration's values, `ValueOf` searches it for a keyword
 * and `KeywordOf` indexes it by value. The public functions pick the table and say what an unknown
 * input becomes. Since a keyword's position is its value, inserting, removing or reordering
 * entries changes what the later ones mean, and a table must change together with its enumeration.
 */
#include "game/core/define/HomeTypes.h"
#include "game/core/define/LeagueTypes.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/define/RewardTypes.h"
#include "game/core/define/UnitTypes.h"

#include <algorithm>
#include <span>

namespace VQX::GameDefine {
namespace {

// Each table lists the keywords of an enumeration by value, from 0. A value with no keyword has an empty entry.
using Keywords = std::span<const std::string_view>;

constexpr std::string_view Affiliations[] = {"SCL_ETC", "SCL_KMF", "SCL_MNO", "SCL_AKB",
                                             "SCL_HIJ", "SCL_OSF", "SCL_ORG"};
// The empty first entry keeps value 0 without a keyword, so "ATTRI_ZAN" is 1 and "ATTRI_CHI" is 7.
constexpr std::string_view Attributes[] = {"",         "ATTRI_ZAN", "ATTRI_TOTU", "ATTRI_KAI",
                                           "ATTRI_MU", "ATTRI_TEN", "ATTRI_JIN",  "ATTRI_CHI"};
constexpr std::string_view WeaponTypes[] = {"SWDTYPE_00", "SWDTYPE_01", "SWDTYPE_02", "SWDTYPE_03", "SWDTYPE_04",
                                            "SWDTYPE_05", "SWDTYPE_06", "SWDTYPE_07", "SWDTYPE_08"};
// The two empty entries hold places 16 and 17, which keeps "PRM_RST_FRZ" at 18 and "PRM_NONE" at
// 23.
constexpr std::string_view UnitParameters[] = {"PRM_HP",
                                               "PRM_OFF",
                                               "PRM_DEF",
                                               "PRM_PHY",
                                               "PRM_MEN",
                                               "PRM_AGI",
                                               "PRM_CON",
                                               "PRM_DGE",
                                               "PRM_CRI",
                                               "PRM_LS",
                                               "PRM_RST_PSN",
                                               "PRM_RST_HRT",
                                               "PRM_RST_CMB",
                                               "PRM_RST_PRZ",
                                               "PRM_RST_OHG",
                                               "PRM_RST_DRK",
                                               "",
                                               "",
                                               "PRM_RST_FRZ",
                                               "PRM_GVE_ATKDMG",
                                               "PRM_GVE_OHGDMG",
                                               "PRM_RCV_ATKDMG",
                                               "PRM_RCV_OHGDMG",
                                               "PRM_NONE"};
constexpr std::string_view QuestKinds[] = {"story", "character", "event", "mission", "special_quest", "tower", "raid"};
constexpr std::string_view QuestEndings[] = {"QUEST", "MENU"};
constexpr std::string_view LockedFunctions[] = {"expedition", "nest_invasion", "pve", "event"};
constexpr std::string_view PresentTypes[] = {
    "zelvo_money", "game_money", "weapon", "item",      "unit_card",   "support_chara",    "amulet",
    "formation",   "costume",    "title",  "accessory", "event_point", "paid_zelvo_money", "pose_item"};
constexpr std::string_view TitlePrefixes[] = {"FT", "BT", "ST"};
constexpr std::string_view VoiceEvents[] = {"system_ef_return", "system_new_friend", "system_new_mail", "season",
                                            "time"};
constexpr std::string_view VoiceTimings[] = {"trans_home", "time_elapsed", "touch"};
// The comparison is exact, so the spelling here has to stay the one that the input uses.
constexpr std::string_view LeagueRanks[] = {"Bigginer_3", "Bigginer_2", "Bigginer_1", "Minor_3",  "Minor_2",
                                            "Minor_1",    "Expert_3",   "Expert_2",   "Expert_1", "Master_3",
                                            "Master_2",   "Master_1",   "Legend",     "Champion"};
// Runs parallel to `LeagueRanks`: place 3 is "Minor_3" there and "錬士 第３級" here. A change to one
// table needs the same change in the other.
constexpr std::string_view LeagueRankNames[] = {
    "門下生 第３級", "門下生 第２級", "門下生 第１級", "錬士 第３級",   "錬士 第２級",   "錬士 第１級", "範士 第３級",
    "範士 第２級",   "範士 第１級",   "師範代 第３級", "師範代 第２級", "師範代 第１級", " 師範",       "剣聖"};

// The keyword's place in the table, as the enumeration's value: "event" stands third in
// `QuestKinds` and gives 2. Upper and lower case differ, and a keyword that is not found gives
// `unknown`.
template <class Enum>
Enum ValueOf(Keywords keywords, std::string_view keyword, Enum unknown)
{
    const auto found = std::ranges::find(keywords, keyword);
    // An empty keyword is turned away even when the search finds it, since it would otherwise
    // match a placeholder entry, such as the first of `Attributes`, and give that entry's value.
    return keyword.empty() || found == keywords.end() ? unknown : static_cast<Enum>(found - keywords.begin());
}

// The way back from a value to its keyword. `unknown` is for values outside the table only; a
// placeholder inside it comes back as an empty text.
template <class Enum>
std::string_view KeywordOf(Keywords keywords, Enum value, std::string_view unknown = {})
{
    // A negative value such as -1 becomes a huge index when cast to the unsigned type, so the one
    // comparison below catches both ends.
    const auto index = static_cast<size_t>(value);
    return index < keywords.size() ? keywords[index] : unknown;
}

} // namespace

// An unknown keyword counts as `ETC`, and the function below likewise gives "SCL_ETC" for a value
// outside the table.
EAffiliation ConvAffiliationFromString(std::string_view keyword)
{
    return ValueOf(Affiliations, keyword, EAffiliation::ETC);
}

std::string_view ConvAffiliationStrIdFromType(EAffiliation affiliation)
{
    return KeywordOf(Affiliations, affiliation, "SCL_ETC");
}

EAttributeType GetAttributeTypeFromString(std::string_view keyword)
{
    return ValueOf(Attributes, keyword, EAttributeType::Invalid);
}

Color GetOvraAttributeImageColor(EAttributeType attribute)
{
    switch (attribute) {
    case EAttributeType::Zan:
        return Color::FromBytes(0x90, 0x31, 0x28);
    case EAttributeType::Totu:
        return Color::FromBytes(0x47, 0x7b, 0x46);
    case EAttributeType::Kai:
        return Color::FromBytes(0x2e, 0x67, 0x89);
    case EAttributeType::Ten:
        return Color::FromBytes(0xae, 0xae, 0xae);
    case EAttributeType::Jin:
        return Color::FromBytes(0xa6, 0xa2, 0x00);
    case EAttributeType::Chi:
        return Color::FromBytes(0x82, 0x29, 0x7f);
    // `Mu` shares its colour with every value that has no case of its own, so the function has a
    // colour for any input.
    case EAttributeType::Mu:
    default:
        return Color::FromBytes(0x3d, 0x34, 0x30);
    }
}

// An unknown keyword gives an ordinary weapon type rather than an invalid one, so the caller
// cannot tell it from "SWDTYPE_00".
EWeaponType ConvWeaponTypeFromString(std::string_view keyword)
{
    return ValueOf(WeaponTypes, keyword, EWeaponType::SWDTYPE_00);
}

EUnitParameterType ConvUnitParameterTypeFromString(std::string_view keyword)
{
    return ValueOf(UnitParameters, keyword, EUnitParameterType::Invalid);
}

std::string_view ConvUnitParameterTypeStrFromType(EUnitParameterType type)
{
    // `PRM_NONE` is written as "PRM_BLK", although the table reads it from "PRM_NONE". "PRM_BLK"
    // is not in the table, so the two conversions are not inverses for this value.
    return type == EUnitParameterType::PRM_NONE ? "PRM_BLK" : KeywordOf(UnitParameters, type);
}

EQuestKindType ConvQuestKindTypeFromStr(std::string_view keyword)
{
    return ValueOf(QuestKinds, keyword, EQuestKindType::None);
}

EQuestEndAfterType ConvQuestEndAfterTypeFromStr(std::string_view keyword)
{
    return ValueOf(QuestEndings, keyword, EQuestEndAfterType::None);
}

// "event" is 3 in this table but 2 among the quest kinds, so a keyword means something only
// together with its table.
EFunctionAllowType ConvFunctionAllowTypeFromStr(std::string_view keyword)
{
    return ValueOf(LockedFunctions, keyword, EFunctionAllowType::None);
}

EPresentType ConvPresentTypeFromString(std::string_view keyword)
{
    return ValueOf(PresentTypes, keyword, EPresentType::None);
}

ETitleType ConvTitleTypeFromTitleMasterID(std::string_view titleMasterId)
{
    // Only the first two characters count, so "FT_0001" is looked up as "FT". A shorter id is no
    // error for `substr` from 0; it just matches nothing.
    return ValueOf(TitlePrefixes, titleMasterId.substr(0, 2), ETitleType::None);
}

// Front and back titles are both worn as parts of a combination, so they share one equip type,
// while a standalone title has its own.
ETitleEquipType ConvTitleEquipTypeFromTitleType(ETitleType type)
{
    switch (type) {
    case ETitleType::Front:
    case ETitleType::Back:
        return ETitleEquipType::Combo;
    case ETitleType::Standalone:
        return ETitleEquipType::Standalone;
    default:
        return ETitleEquipType::Invalid;
    }
}

// "season" stands at place 3, which is `Season` when `None` is -1 and the first event is 0.
EHomeVoiceEventType ConvHomeVoicesEventTypeFromStr(std::string_view keyword)
{
    return ValueOf(VoiceEvents, keyword, EHomeVoiceEventType::None);
}

EHomeVoiceEventTiming ConvHomeVoiceEventTimingFromStr(std::string_view keyword)
{
    return ValueOf(VoiceTimings, keyword, EHomeVoiceEventTiming::None);
}

EPvERank ConvPvERankFromStr(std::string_view keyword)
{
    return ValueOf(LeagueRanks, keyword, EPvERank::None);
}

// Gives the keyword that `ConvPvERankFromStr` reads, or an empty text for a value outside the
// table. The next function's name differs only in the case of one letter, but it gives the
// Japanese name of the rank.
std::string_view ConvStrFromPvERank(EPvERank rank)
{
    return KeywordOf(LeagueRanks, rank);
}

std::string_view ConvStrFromPVERank(EPvERank rank)
{
    // The fallback makes a value outside the table come out as "無効" instead of an empty text.
    return KeywordOf(LeagueRankNames, rank, "無効");
}

} // namespace VQX::GameDefine
