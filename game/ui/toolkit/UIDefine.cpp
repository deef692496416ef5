/*
 * Builds the names of picture bundles and of the pictures in them from ids, types and rarities,
 * and maps a bundle back to a path in the authoring project. Small helpers first strip an id to
 * its core, then BundleName lowercases it behind a prefix, or a format puts it into an image id
 * with its case kept. The PictureBundles table works the other way: its prefixes recognise a
 * bundle and its patterns give the path. A prefix changed in a Create function must therefore
 * change in the table too.
 */
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/WrappedPictures.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/core/define/Limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace VQX::UIDefine {

using namespace GameDefine;

namespace {

// Marks on cards come in three grades, from 0.
constexpr int TopMarkGrade = 2;

// One attribute can be spelled differently in each family of pictures: Mu is "ZAN" on icons, "MU"
// on battle frames and "ZEN" on cards.
struct AttributeNames {
    std::string_view icon;
    std::string_view battleFrame;
    std::string_view cardMark;
};

// In a path, {0} is the asset's name and {1} the card's folder: the rest of the bundle's name from `folderStart` on.
struct PictureBundle {
    std::string_view prefix;
    std::string_view path;
    // The length of the prefix with its closing slash, 12 for "unitcard/01/". It stays 0 where the
    // path has no {1}, and for the out-game cuts, whose folder comes from the asset's name.
    std::size_t folderStart = 0;
};

constexpr std::string_view AuthoringRoot = "Assets/Mirdal/UI/";

// In the order of EPictureBundle.
constexpr PictureBundle PictureBundles[] = {
    {"unitcard/01", "Common/Textures/UNIT_CARD/{1}/texAsset/{0}.asset", 12},
    {"unitcard/02", "Common/Textures/UNIT_CARD/{1}/texAsset/{0}.asset", 12},
    {"unitcard/03", "Common/Textures/UNIT_CARD/{1}/texAsset/{0}.asset", 12},
    {"unitcard/outgamecut", "Common/Textures/UNIT_CARD/CARD_{1}/texAsset/{0}.asset"},
    {"supcard/02", "Common/Textures/SUP_CARD/{1}/texAsset/{0}.asset", 11},
    {"supcard/01", "Common/Textures/SUP_CARD/{1}/texAsset/{0}.asset", 11},
    {"unitcut/", "Common/Textures/UNIT_CUT/UNIT_{1}/texAsset/{0}.asset", 8},
    {"supcut/", "Common/Textures/SUP_CUT/{0}/texAsset/{0}.asset"},
    {"episode/", "Episode/Textures/texAsset/{0}.asset"},
    {"quest_main_char_icon/", "Common/Textures/QUEST_MAIN_CHAR_ICON/texAsset/{0}.asset"},
    {"equip_chara_icon/", "Common/Textures/EQUIP_CHAR/texAsset/{0}.asset"},
    {"chara_icon/", "Common/Textures/CHA_ICON/texAsset/{0}.asset"},
    {"costume_icon/", "Common/Textures/COS_ICON/texAsset/{0}.asset"},
    {"accessory_icon/", "Common/Textures/ACS_ICON/texAsset/{0}.asset"},
    {"pose_icon/", "Common/Textures/POSE_ICON/texAsset/{0}.asset"},
    {"pose_thumbnail/", "Common/Textures/POSE_TMB/texAsset/{0}.asset"},
};

// Takes an enum or an int and pads it with a zero: 3 gives "03".
template <class Number>
std::string TwoDigits(Number number)
{
    return FormatNumber(static_cast<int>(number), "00");
}

// The cap makes a text that is too short give an empty view, where substr alone would throw.
std::string_view From(std::string_view text, std::size_t start)
{
    return text.substr(std::min(start, text.size()));
}

// Drops `length` characters of a text that begins with the prefix.
std::string_view DropHead(std::string_view text, std::string_view prefix, std::size_t length)
{
    // The length may exceed the prefix, to drop what follows it as well. The result is a view into
    // the text, which must outlive it.
    return text.starts_with(prefix) ? From(text, length) : text;
}

// Strips "ICN_" with its two digits and underscore, or "ILT_": "ICN_01_CARD_0001_01" and
// "ILT_CARD_0001_01" both give "CARD_0001_01". An id with neither passes unchanged.
std::string_view CardId(std::string_view pictureId)
{
    return DropHead(DropHead(pictureId, "ICN_", 7), "ILT_", 4);
}

// "ILT_CARD_0001_01" and "CARD_0001_01" both give "CUT_0001_01". Unlike CardId, this does not
// strip an "ICN_" head.
std::string UnitCutId(std::string_view cardId)
{
    return Strings::Replace(DropHead(cardId, "ILT_", 4), "CARD", "CUT");
}

// Leaves what follows the "SUP_": "ILT_SUP_0001" and "SUP_0001" both give "0001".
std::string_view SupportCutId(std::string_view supportId)
{
    return DropHead(DropHead(supportId, "ILT_SUP", 8), "SUP", 4);
}

// The four digits after "OVRA_".
std::string_view CharacterNumber(std::string_view characterId)
{
    // Goes by position and does not check the head: "OVRA_0012_01" gives "0012". A shorter id
    // gives fewer digits or none.
    return From(characterId, 5).substr(0, 4);
}

// Only the id is lowercased; the prefix has to be in lower case already to match the table above.
std::string BundleName(std::string prefix, std::string_view id)
{
    return prefix + Strings::ToLower(id);
}

AttributeNames NamesOfAttribute(EAttributeType attribute)
{
    switch (attribute) {
    case EAttributeType::Totu:
        return {"TOTU", "TOTU", "TOTU"};
    case EAttributeType::Kai:
        return {"KAI", "KAI", "KAI"};
    case EAttributeType::Mu:
        return {"ZAN", "MU", "ZEN"};
    case EAttributeType::Ten:
        return {"TEN", "TEN", "TEN"};
    case EAttributeType::Jin:
        return {"JIN", "JIN", "JIN"};
    case EAttributeType::Chi:
        return {"CHI", "CHI", "CHI"};
    // Differs from Mu only in the battle frame, so on icons and cards the two look the same.
    default:
        return {"ZAN", "ZAN", "ZEN"};
    }
}

} // namespace

// The folder's number comes from the type, not from the id: Icon with "ICN_01_CARD_0001_01" gives
// "unitcard/02/card_0001_01".
std::string CreateUnitCardBundleName(EUnitCardImageType type, std::string_view pictureId)
{
    return BundleName("unitcard/" + TwoDigits(type) + "/", CardId(pictureId));
}

// Replaces the number in the id by that of the type: Icon with "ICN_01_CARD_0001_01" gives
// "ICN_02_CARD_0001_01".
std::string CreateUnitCardImageID(EUnitCardImageType type, std::string_view pictureId)
{
    return fmt::format("ICN_{}_{}", TwoDigits(type), CardId(pictureId));
}

// Icon with "ICN_01_SUP_0001" gives "supcard/02/sup_0001".
std::string CreateSupportCardBundleName(ESupportCardImageType type, std::string_view pictureId)
{
    return BundleName("supcard/" + TwoDigits(type) + "/", CardId(pictureId));
}

std::string CreateSupportCardImageID(ESupportCardImageType type, std::string_view pictureId)
{
    return fmt::format("ICN_{}_{}", TwoDigits(type), CardId(pictureId));
}

// "CARD_0001_01" gives "unitcut/cut_0001_01".
std::string CreateUnitCutBundleName(std::string_view cardId)
{
    return BundleName("unitcut/", UnitCutId(cardId));
}

std::string CreateUnitCutImageId(std::string_view cardId)
{
    return "UNIT_" + UnitCutId(cardId);
}

// Begins with "unitcard/" like the cards, but the next part keeps it apart from their numbered
// prefixes: "CARD_0001_01" gives "unitcard/outgamecut/cut_0001_01".
std::string CreateUnitOutGameCutBundleName(std::string_view pictureId)
{
    return BundleName("unitcard/outgamecut/", UnitCutId(pictureId));
}

// "CARD_0001_01" gives "UNIT_CUT_0001_01_C_OUT". GetAssetPathFromBundle cuts the card's number out
// of this form by position, so the two must change together.
std::string CreareUnitOutGameCutImageID(std::string_view pictureId)
{
    return CreateUnitCutImageId(pictureId) + "_C_OUT";
}

// The "cut_" is part of the prefix because SupportCutId leaves only the number: "SUP_0001" gives
// "supcut/cut_0001".
std::string CreateSupportCutBundleName(std::string_view supportId)
{
    return BundleName("supcut/cut_", SupportCutId(supportId));
}

std::string CreateSupportCutImageId(std::string_view supportId)
{
    return fmt::format("SUP_CUT_{0}", SupportCutId(supportId));
}

// "OVRA_0012_01" gives "Equip_Chara_0012_00".
std::string CreateEquipCharaImageID(std::string_view characterId)
{
    return fmt::format("Equip_Chara_{}_00", CharacterNumber(characterId));
}

std::string CreateCharaIconImageID(std::string_view characterId)
{
    return fmt::format("CHA_ICON_{}", CharacterNumber(characterId));
}

std::string CreateAccessoryIconMiniCharaImageID(std::string_view characterId)
{
    return fmt::format("ICN_12_MiniChara_{}", CharacterNumber(characterId));
}

// Puts the id in whole, where the other character pictures take four digits of it.
std::string CreateMainCharQuestIconImageID(std::string_view mainCharacterId)
{
    return fmt::format("IMG_CLA_03_{}", mainCharacterId);
}

std::string CreateSkillIconBaseImageID(std::string_view skillIconId)
{
    constexpr std::size_t FamilyLength = 12;
    // Ids that share their first twelve characters share a base: "SKL_0012_034_05" gives
    // "SKL_0012_034_BASE". Without the check, an empty id would give "_BASE".
    return skillIconId.empty() ? "" : fmt::format("{}_BASE", skillIconId.substr(0, FamilyLength));
}

// No prefix in PictureBundles matches these bundles, so IsWrappedPicture is false for them. The
// same holds for "cmn_bg/", "titlebg/" and "rankpve/".
std::string CreateItemIconBundleName(std::string_view id)
{
    return BundleName("itemicon/", id);
}

std::string CreateCostumeIconBundleName(std::string_view id)
{
    return BundleName("costume_icon/", id);
}

std::string CreateAccessoryIconBundleName(std::string_view id)
{
    return BundleName("accessory_icon/", id);
}

std::string CreatePoseItemIconBundleName(std::string_view id)
{
    return BundleName("pose_icon/", id);
}

std::string CreatePoseImageBundleName(std::string_view id)
{
    return BundleName("pose_thumbnail/", id);
}

std::string GetCommonBGBundleName(std::string_view id)
{
    return BundleName("cmn_bg/", id);
}

std::string CreateTitleBgBundleName(std::string_view id)
{
    return BundleName("titlebg/", id);
}

std::string CreateRankPvEBundleName(std::string_view id)
{
    return BundleName("rankpve/", id);
}

std::string CreateEquipCharaIconBundleName(std::string_view id)
{
    return BundleName("equip_chara_icon/", id);
}

std::string CreateCharaIconBundleName(std::string_view id)
{
    return BundleName("chara_icon/", id);
}

std::string CreateMainCharQuestIconBundleName(std::string_view id)
{
    return BundleName("quest_main_char_icon/", id);
}

std::string CreateEpisodeHeadBundleName(std::string_view id)
{
    return BundleName("episode/", id);
}

// A rarity above the cap gets the picture of the highest one, and 0 gives "00".
std::string CreateUnitIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base00_" + TwoDigits(std::min(rarity, UNIT_RARITY_MAX));
}

std::string CreateUnitIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame00_" + TwoDigits(std::min(rarity, UNIT_RARITY_MAX));
}

// Builds the same names as for units, so formation icons share their pictures.
std::string CreateFormationIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base00_" + TwoDigits(std::min(rarity, UNIT_RARITY_MAX));
}

std::string CreateFormationIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame00_" + TwoDigits(std::min(rarity, UNIT_RARITY_MAX));
}

std::string CreateSupportIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base05_" + TwoDigits(std::min(rarity, SUPPORT_RARITY_MAX));
}

std::string CreateSupportIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame05_" + TwoDigits(std::min(rarity, SUPPORT_RARITY_MAX));
}

// Amulets, weapons and items share the "Base01" and "Frame01" pictures, but each kind has its own
// cap.
std::string CreateAmuletIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base01_" + TwoDigits(std::min(rarity, AMULET_RARITY_MAX));
}

std::string CreateAmuletIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame01_" + TwoDigits(std::min(rarity, AMULET_RARITY_MAX));
}

std::string CreateWeaponIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base01_" + TwoDigits(std::min(rarity, WEAPON_RARITY_MAX));
}

std::string CreateWeaponIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame01_" + TwoDigits(std::min(rarity, WEAPON_RARITY_MAX));
}

std::string CreateItemIconBaseImageID(int rarity)
{
    return "CMN_ICN_Base01_" + TwoDigits(std::min(rarity, ITEM_RARITY_MAX));
}

std::string CreateItemIconFrameImageID(int rarity)
{
    return "CMN_ICN_Frame01_" + TwoDigits(std::min(rarity, ITEM_RARITY_MAX));
}

// Frames are numbered from 00, one below the rarity: rarity 1 gives "00". The cap applies before
// the subtraction, and the rarity should be at least 1.
std::string CreateUnitCardFrameImageID(int rarity)
{
    return "ICN_01_CARD_FRAME_00_" + TwoDigits(std::min(rarity, UNIT_RARITY_MAX) - 1);
}

std::string CreateSuppotCardFrameImageID(int rarity)
{
    return "ICN_01_SUP_FRAME_00_" + TwoDigits(std::min(rarity, SUPPORT_RARITY_MAX) - 1);
}

std::string CreateWeaponTypeIconBigImageID(EWeaponType type)
{
    return "ICN_02_SWD_" + TwoDigits(type);
}

std::string CreateWeaponTypeIconSmallImageID(EWeaponType type)
{
    return "ICN_04_SWDTYPE_" + TwoDigits(type) + "_S";
}

std::string CreateWeaponTypeNameImageID(EWeaponType type)
{
    return "ICN_04_SWDTYPE_" + TwoDigits(type) + "_NAME_S";
}

// Rarities 1, 2 and 3 give "00", "01" and "02". Higher ones stay at "02", and the clamp lifts 0 to
// "00".
std::string CreateAffiliationIconBigImageID(EAffiliation affiliation, int rarity)
{
    return fmt::format("ICN_04_{}01_{}", ConvAffiliationStrIdFromType(affiliation),
                       TwoDigits(Clamp(rarity - 1, 0, TopMarkGrade)));
}

std::string CreateAffiliationIconSmallImageID(EAffiliation affiliation)
{
    return fmt::format("ICN_04_{}00_00", ConvAffiliationStrIdFromType(affiliation));
}

std::string CreateParameterTypeIconImageID(EUnitParameterType type)
{
    return fmt::format("ICN_04_{}", ConvUnitParameterTypeStrFromType(type));
}

std::string CreateParameterIconImageID(EUnitParameterType type)
{
    return CreateParameterTypeIconImageID(type);
}

std::string CreateMoneyIconImageID(ECurrencyType type)
{
    using enum ECurrencyType;
    // Friend points show the picture of the premium money; every type not named here shows that of
    // the game money.
    const bool looksPremium = type == ZelvoMoney_All || type == ZelvoMoney_Pay || type == FriendPoint;
    return GetCommonIconAssetName(looksPremium ? ECommonIconType::ZelvoMoney : ECommonIconType::GameMoney);
}

std::string GetCommonIconAssetName(ECommonIconType type)
{
    // A value outside the list throws instead of reading past its end.
    return COMMON_ICON_ASSET_NAME_LIST.at(static_cast<std::size_t>(type));
}

// Mu gives "ICN_04_ATKTYPE_ZAN00_00".
std::string CreateAttriIconImageID(EAttributeType attribute)
{
    return fmt::format("ICN_04_ATKTYPE_{}00_00", NamesOfAttribute(attribute).icon);
}

std::string CreateAttriBattleFrameImageID(EAttributeType attribute)
{
    return fmt::format("ATTRI_{}", NamesOfAttribute(attribute).battleFrame);
}

// Mu at rarity 2 gives "ICON_ATTRI_ZEN_00_01", and from rarity 3 on the grade stays at "02". Only
// the top is capped, so the rarity should be at least 1.
std::string CreateUnitCardAttriIconImageID(EAttributeType attribute, int rarity)
{
    return fmt::format("ICON_ATTRI_{}_00_{}", NamesOfAttribute(attribute).cardMark,
                       TwoDigits(std::min(rarity - 1, TopMarkGrade)));
}

bool IsAssetBundlePath(EPictureBundle kind, std::string_view bundleName)
{
    return bundleName.starts_with(PictureBundles[static_cast<int>(kind)].prefix);
}

std::string GetAssetPathFromBundle(EPictureBundle kind, std::string_view bundleName, std::string_view assetName)
{
    // The folder is cut by position, which makes sense only for a bundle of this kind.
    if (!IsAssetBundlePath(kind, bundleName))
        return {};
    const PictureBundle& bundle = PictureBundles[static_cast<int>(kind)];
    // The cut-ins of the menus take their card's number from "UNIT_CUT_0001_01_C_OUT".
    const std::string_view folder =
        kind == EPictureBundle::UnitOutGameCut ? From(assetName, 9).substr(0, 7) : From(bundleName, bundle.folderStart);
    // The folder is raised to upper case again because BundleName lowered it. A UnitIcon bundle
    // "unitcard/02/card_0001_01" leaves "card_0001_01", so its path goes through
    // "UNIT_CARD/CARD_0001_01/texAsset/".
    return std::string(AuthoringRoot) + Format(bundle.path, assetName, Strings::ToUpper(folder));
}

int GetRandomIndex(std::span<const int> weights)
{
    // Weights should not be negative. With {1, 0, 3}, a draw of 0 gives index 0 and draws of 1 to
    // 3 give index 2; index 1 can't come up, since its weight does not raise the total.
    const int drawn = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int total = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        if (drawn < total)
            return static_cast<int>(index);
    }
    // Reached for an empty list or weights that are all 0, as no draw is then below the total.
    return -1;
}

bool IsWrappedPicture(std::string_view bundleName)
{
    // The loop ends at PoseImageIcon, so a kind added after it would go unnoticed here.
    for (int kind = 0; kind <= static_cast<int>(EPictureBundle::PoseImageIcon); ++kind) {
        if (IsAssetBundlePath(static_cast<EPictureBundle>(kind), bundleName))
            return true;
    }
    return false;
}

} // namespace VQX::UIDefine
