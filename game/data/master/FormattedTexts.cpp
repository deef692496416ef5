/*
 * Turns ids, types and time spans into display text by joining rows from the master lookups with
 * resident texts. The public functions pick a resident key, and the helpers above them fetch the
 * names that go into it. The boost name and explanation functions all end in BoostText and differ
 * in the key family they pass. Nothing is kept between calls, so a text reflects the tables, and
 * for a target time the player's clock, at the moment of the call.
 */
#include "game/data/master/FormattedTexts.h"

#include "engine/base/Format.h"
#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/Title.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/CesaLimitData.h"
#include "game/resources/resident/ResidentTexts.h"

#include <fmt/format.h>

namespace VQX::GameManager {
namespace {

using GameDefine::CampaignType;
using GameDefine::EPresentType;
using GameDefine::ETitleType;

// `name` points at the member that is called to read the column, such as WeaponName. A null row is
// answered with empty text before that call, so the result of a lookup can be passed in unchecked.
template <class Row, class Column>
std::string NameIn(const std::shared_ptr<Row>& row, Column Row::* name)
{
    return row ? std::string((*row.*name)()) : std::string();
}

// A costume or an accessory, with the name of her who wears it.
template <class Row, class Column>
std::string NameWithWearer(const std::shared_ptr<Row>& row, Column Row::* name)
{
    const auto wearer = row ? GetMasterData_Character(row->CharacterMasterID()) : nullptr;
    // Without a row there is no wearer either, so this branch serves two cases: a null row gives
    // empty text, and a row whose character is not found gives its bare name.
    if (!wearer)
        return NameIn(row, name);
    return Format(GetResidentText("COMVERT_COSTUME_NAME"), wearer->CharacterName(), NameIn(row, name));
}

std::string NameOfTitle(const std::shared_ptr<MASTER_DATA_TITLE>& title, bool isDecorated)
{
    const std::string name = NameIn(title, &MASTER_DATA_TITLE::TitleName);
    // A null title and an undecorated one both count as None and fall to the default. The null
    // test has to come before TitleType() is read.
    switch (title && isDecorated ? title->TitleType() : ETitleType::None) {
    case ETitleType::Front:
        return Format(GetResidentText("COMVERT_TITLE_FRONT"), name);
    case ETitleType::Back:
        return Format(GetResidentText("COMVERT_TITLE_BACK"), name);
    case ETitleType::Standalone:
        return Format(GetResidentText("COMVERT_TITLE_STANDALONE"), name);
    default:
        return name;
    }
}

// By CampaignType.
constexpr std::string_view BoostKeyEndings[] = {
    "",
    "BST_BTL_0000",
    "BST_BTL_0001",
    "BST_BTL_0002",
    "BST_BTL_0003",
    "BST_BTL_0004",
    "BST_BTL_0005",
    "BST_BTL_0006",
    "BST_RES_0000",
    "BST_RES_0001",
    "BST_RES_0002",
    "BST_RES_0003",
    "BST_QST_0000",
    "BST_QST_0001",
};

// Having no value for other content lets BoostText drop the whole sentence instead of showing it
// with a gap.
std::optional<std::string> StaminaName(std::string_view content)
{
    if (content == "quest")
        return GetResidentText("CMN_STR_STAMINA_QUEST");
    if (content == "pve")
        return GetResidentText("CMN_STR_STAMINA_PVE");
    if (content == "raid")
        return GetResidentText("CMN_STR_STAMINA_RAID");
    return std::nullopt;
}

std::string BoostText(std::string_view keyFamily, CampaignType type, const std::string& content)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge index in the cast and fails this bound too. A type added at
    // the end of the enumeration gives empty text until its ending is added to the table, at the
    // position of its value.
    if (type == CampaignType::Nothing || index >= std::size(BoostKeyEndings))
        return {};
    // The family "TXT_NAME_" and the ending "BST_RES_0000" make the key "TXT_NAME_BST_RES_0000".
    const std::string text = GetResidentText(fmt::format("{}{}", keyFamily, BoostKeyEndings[index]));
    // The content is an item id here and a stamina word for the two quest types below. The
    // remaining types ignore it.
    if (type == CampaignType::BST_RES_0000)
        return content.empty() ? std::string() : Format(text, GetMasterStr_ItemName(content));
    if (type == CampaignType::BST_QST_0000 || type == CampaignType::BST_QST_0001) {
        const std::optional<std::string> stamina = StaminaName(content);
        return stamina ? Format(text, *stamina) : std::string();
    }
    return text;
}

} // namespace

// The flag matters to titles alone: a costume or an accessory names its wearer whatever the flag
// says. The content id is ignored for the three kinds of money and the raid event points.
std::string GetAttachmentItemName(EPresentType inPresentType, const std::string& inContentID, bool inConvaerName)
{
    switch (inPresentType) {
    case EPresentType::ZelvoMoney:
        return GetResidentText("CMN_STR_ZELVO_MONEY");
    case EPresentType::ZelvoMoney_Paid:
        return GetResidentText("CMN_STR_ZELVO_MONEY_PAY");
    case EPresentType::GameMoney:
        return GetResidentText("CMN_STR_GAME_MONEY");
    case EPresentType::RaidEventPoint:
        return GetResidentText("CMN_STR_RAID_EVENT_POINT");
    case EPresentType::Weapon:
        return NameIn(GetMasterData_Weapon(inContentID), &MASTER_DATA_WEAPON::WeaponName);
    case EPresentType::Item:
        return GetMasterStr_ItemName(inContentID);
    case EPresentType::UnitCard:
        return NameIn(GetMasterData_UnitCard(inContentID), &MASTER_DATA_UNIT_CARD::CardName);
    case EPresentType::SupportCard:
        return NameIn(GetMasterData_Support(inContentID), &MASTER_DATA_SUPPORT_CARD::SupportCharaName);
    case EPresentType::Amulet:
        return GetMasterStr_AmuletName(inContentID);
    case EPresentType::Formation:
        return NameIn(GetMasterData_Formation(inContentID), &MASTER_DATA_FORMATION::FormationName);
    case EPresentType::PoseItem:
        return NameIn(GetMasterData_PoseItem(inContentID), &MASTER_DATA_POSE_ITEM::PoseItemName);
    case EPresentType::Costume:
        return NameWithWearer(GetMasterData_Costume(inContentID), &MASTER_DATA_COSTUME::CostumeName);
    case EPresentType::Accessory:
        return NameWithWearer(GetMasterData_Accessory(inContentID), &MASTER_DATA_ACCESSORY::AccessoryName);
    case EPresentType::Title:
        return NameOfTitle(GetMasterData_Title(inContentID), inConvaerName);
    default:
        return {};
    }
}

std::string GetCesaAgeRangeText(const CesaLimitData* inLimitData)
{
    if (!inLimitData)
        return {};
    if (inLimitData->IsUnderOnly())
        return Format(GetResidentText("CMN_STR_CESA_AGE_RANGE_UNDER_ONLY"), inLimitData->EndAge);
    if (inLimitData->IsUnderToUpper())
        return Format(GetResidentText("CMN_STR_CESA_AGE_RANGE_UNDER_TO_UPPER"), inLimitData->StartAge,
                      inLimitData->EndAge);
    // A bracket that is neither of the above counts as open at the top, so its EndAge is not
    // shown.
    return Format(GetResidentText("CMN_STR_CESA_AGE_RANGE_UPPER_ONLY"), inLimitData->StartAge);
}

std::string GetCesaMoneyLimitText(const CesaLimitData* inLimitData)
{
    if (!inLimitData)
        return {};
    // Tested before the amount is used, so LimitMoney never shows for an unlimited bracket.
    // Otherwise a limit of 5000 goes into the text as "5,000".
    if (inLimitData->IsUnlimited())
        return GetResidentText("CMN_STR_CESA_MONEY_UNLIMITED");
    return Format(GetResidentText("CMN_STR_CESA_MONEY_LIMIT"), Util::ConvWithCommaStr(inLimitData->LimitMoney));
}

std::string GetRemainingTimeStrByTimeSpan(TimeSpan ts, bool inbRemainingText)
{
    const auto word = [inbRemainingText](int value, std::string_view unitKey, std::string_view remainingKey) {
        // The remaining text has its own place for the number, while the plain form puts the unit
        // straight after it.
        return inbRemainingText ? Format(GetResidentText(remainingKey), value)
                                : std::to_string(value) + GetResidentText(unitKey);
    };
    // The first unit above 0 wins and the smaller ones are dropped, not rounded: 1 day and 23
    // hours reads as 1 day.
    if (ts.Days() > 0)
        return word(ts.Days(), "CMN_STR_DAY", "CMN_STR_REMAINING_DAY");
    if (ts.Hours() > 0)
        return word(ts.Hours(), "CMN_STR_HOUR", "CMN_STR_REMAINING_HOUR");
    if (ts.Minutes() > 0)
        return word(ts.Minutes(), "CMN_STR_MINUTE", "CMN_STR_REMAINING_MINUTE");
    // A span of zero ends here as 0 seconds, and a negative count is raised to 0 so that a time
    // just past never shows a minus sign.
    return word(std::max(ts.Seconds(), 0), "CMN_STR_SECOND", "CMN_STR_REMAINING_SECOND");
}

std::string GetRemainingTimeStrByLocalNowTime(DateTime inTatgetTime, bool inbRemainingText)
{
    return GetRemainingTimeStrByTimeSpan(inTatgetTime - GetUserData().LocalNowTime(), inbRemainingText);
}

std::string GetBoostEffectUnitText(CampaignType campaignType)
{
    // Has to come before the range test, since this type lies inside that range and would
    // otherwise get the percent unit.
    if (campaignType == CampaignType::BST_RES_0000)
        return GetResidentText("TXT_BST_UNIT_ITEM");
    // Relies on the order of the enumeration: a type inserted between these two ends becomes a
    // percentage. BST_QST_0001 lies past the end and takes the stamina unit.
    const bool isRate = campaignType >= CampaignType::BST_BTL_0000 && campaignType <= CampaignType::BST_QST_0000;
    return GetResidentText(isRate ? "TXT_BST_UNIT_PERCENT" : "TXT_BST_UNIT_STAMINA");
}

std::string GetBoostEffectNameText(CampaignType campaignType, const std::string& content)
{
    return BoostText("TXT_NAME_", campaignType, content);
}

std::string GetBoostEffectNameText(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& inMasterData)
{
    return inMasterData ? BoostText("TXT_NAME_", inMasterData->EventCampaignType(), inMasterData->Content()) : "";
}

// Takes the same path as the name, so a type needs a resident text in both key families.
std::string GetBoostEffectExplainText(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& inMasterData)
{
    return inMasterData ? BoostText("TXT_EPN_", inMasterData->EventCampaignType(), inMasterData->Content()) : "";
}

} // namespace VQX::GameManager
