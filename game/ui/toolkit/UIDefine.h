/*
 * Gives the interface its names for pictures, its text colours and its toggle timing. Many naming
 * functions come in pairs: one names the bundle to load, the other the picture inside it, and both
 * must get the same id and type to fit together. Several enums are more than labels, since their
 * numbers go into the names or index a table, so their order and start values matter. The
 * functions for EPictureBundle go the other way, from a bundle's name to its kind and authoring
 * path.
 */
#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"
#include "game/core/define/RewardTypes.h"
#include "game/core/define/UnitTypes.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The interface's shared colours, and the rules that turn ids into the names of bundles and pictures. The content is
// named by these rules, so their oddities are contracts.
namespace VQX::UIDefine {

// The numbers become part of the names, as "01", "02" and "03", hence the start at 1.
enum class EUnitCardImageType { Card = 1, Icon, Home };
enum class ESupportCardImageType { Card = 1, Icon };
// Indexes COMMON_ICON_ASSET_NAME_LIST, so both must keep the same order and length.
enum class ECommonIconType { ZelvoMoney, GameMoney, Drop, RareDrop, Exp };
// Count stays last, so that its value is the number of real types.
enum class EDamageTexType { Damage, Heal, Count };

enum class EIconType {
    // At -1 it leaves 0 for Unit, the first real kind.
    None = -1,
    Unit,
    Support,
    Item,
    Amulet,
    Weapon,
    Money,
    Formation,
    Costume,
    Title,
    Accessory,
    RaidEventPoint,
    Pose,
};

inline constexpr const char* CMN_ICON_BUNDLE_NAME = "cmn_icon";
inline constexpr const char* CMN_TEX_BUNDLE_NAME = "cmn_tex";
// One name for each ECommonIconType, in its order. GetCommonIconAssetName throws for a value
// beyond the end.
inline constexpr std::array COMMON_ICON_ASSET_NAME_LIST = {"ICN_04_CHARGEMONEY", "ICN_04_GAMEMONEY", "ICN_04_DROP",
                                                           "ICN_04_RAREDROP", "ICN_04_EXP"};

inline constexpr Color DIFFERENCE_FONT_COLOR = Color::FromBytes(220, 220, 0);
// Rises and falls both follow the one difference colour, so changing that changes all three.
inline constexpr Color DIFFERENCE_UP_FONT_COLOR = DIFFERENCE_FONT_COLOR;
inline constexpr Color DIFFERENCE_DOWN_FONT_COLOR = DIFFERENCE_FONT_COLOR;
inline constexpr Color POSITIVE_STATUS_FONT_COLOR = Color::FromBytes(80, 220, 255);
inline constexpr Color NEGATIVE_STATUS_FONT_COLOR = Color::FromBytes(255, 150, 150);
inline constexpr Color NORMAL_STATUS_FONT_COLOR = Color::FromBytes(195, 145, 165);
inline constexpr Color VIEW_STATUS_FONT_COLOR = Color::White();
inline constexpr Color DEFAULT_FONT_COLOR = Color::White();
inline constexpr Color SHORTAGE_FONT_COLOR = Color::FromBytes(230, 0, 0);
inline constexpr Color NX_NEGATIVE_COUNT_FONT_COLOR = Color::FromBytes(235, 20, 20);

// How long each of several alternating texts or pictures stays.
inline constexpr float TOGGLE_CHANGE_SPEED_SECOND = 1;
// The cast comes before the multiplication, so the time must be in whole seconds to carry over
// exactly.
inline constexpr int TOGGLE_CHANGE_SPEED_MSEC = static_cast<int>(TOGGLE_CHANGE_SPEED_SECOND) * 1000;

// Cards and cut-ins.
std::string CreateUnitCardBundleName(EUnitCardImageType type, std::string_view pictureId);
// Image ids keep the case of the id, while bundle names lower it.
std::string CreateUnitCardImageID(EUnitCardImageType type, std::string_view pictureId);
std::string CreateSupportCardBundleName(ESupportCardImageType type, std::string_view pictureId);
std::string CreateSupportCardImageID(ESupportCardImageType type, std::string_view pictureId);
// Takes a card's id with or without its "ILT_" and turns "CARD" into "CUT".
std::string CreateUnitCutBundleName(std::string_view cardId);
std::string CreateUnitCutImageId(std::string_view cardId);
std::string CreateUnitOutGameCutBundleName(std::string_view pictureId);
std::string CreareUnitOutGameCutImageID(std::string_view pictureId);
// Takes "ILT_SUP_0001", "SUP_0001" or the bare number; all three name the same cut.
std::string CreateSupportCutBundleName(std::string_view supportId);
std::string CreateSupportCutImageId(std::string_view supportId);

// Characters and skills.
std::string CreateEquipCharaImageID(std::string_view characterId);
// Reads four characters from the sixth on, so the id must have the form "OVRA_0012".
std::string CreateCharaIconImageID(std::string_view characterId);
std::string CreateAccessoryIconMiniCharaImageID(std::string_view characterId);
// Expects the part of the name itself, as nothing is cut from it.
std::string CreateMainCharQuestIconImageID(std::string_view mainCharacterId);
// Empty for an empty id.
std::string CreateSkillIconBaseImageID(std::string_view skillIconId);

// Bundles that hold one picture.
std::string CreateItemIconBundleName(std::string_view id);
// Each of these puts the lowercased id behind a fixed prefix. Where the kind is in EPictureBundle,
// that prefix has to match its row in the table.
std::string CreateCostumeIconBundleName(std::string_view id);
std::string CreateAccessoryIconBundleName(std::string_view id);
std::string CreatePoseItemIconBundleName(std::string_view id);
std::string CreatePoseImageBundleName(std::string_view id);
std::string GetCommonBGBundleName(std::string_view id);
std::string CreateTitleBgBundleName(std::string_view id);
std::string CreateRankPvEBundleName(std::string_view id);
std::string CreateEquipCharaIconBundleName(std::string_view id);
std::string CreateCharaIconBundleName(std::string_view id);
std::string CreateMainCharQuestIconBundleName(std::string_view id);
std::string CreateEpisodeHeadBundleName(std::string_view id);

// Resident bases and frames. The rarity is capped from above, and never raised.
std::string CreateUnitIconBaseImageID(int rarity);
std::string CreateUnitIconFrameImageID(int rarity);
// Same picture names as the unit icons.
std::string CreateFormationIconBaseImageID(int rarity);
std::string CreateFormationIconFrameImageID(int rarity);
std::string CreateSupportIconBaseImageID(int rarity);
std::string CreateSupportIconFrameImageID(int rarity);
std::string CreateAmuletIconBaseImageID(int rarity);
std::string CreateAmuletIconFrameImageID(int rarity);
std::string CreateWeaponIconBaseImageID(int rarity);
std::string CreateWeaponIconFrameImageID(int rarity);
std::string CreateItemIconBaseImageID(int rarity);
std::string CreateItemIconFrameImageID(int rarity);
// The two card frames count from "00", one below the rarity, unlike the icon frames above, which
// use the rarity itself.
std::string CreateUnitCardFrameImageID(int rarity);
std::string CreateSuppotCardFrameImageID(int rarity);

// Resident marks of types.
std::string CreateWeaponTypeIconBigImageID(GameDefine::EWeaponType type);
std::string CreateWeaponTypeIconSmallImageID(GameDefine::EWeaponType type);
std::string CreateWeaponTypeNameImageID(GameDefine::EWeaponType type);
// The rarity selects one of three grades; 3 and above share the top one.
std::string CreateAffiliationIconBigImageID(GameDefine::EAffiliation affiliation, int rarity);
std::string CreateAffiliationIconSmallImageID(GameDefine::EAffiliation affiliation);
std::string CreateParameterTypeIconImageID(GameDefine::EUnitParameterType type);
// The same name as CreateParameterTypeIconImageID gives.
std::string CreateParameterIconImageID(GameDefine::EUnitParameterType type);
std::string CreateMoneyIconImageID(GameDefine::ECurrencyType type);
std::string GetCommonIconAssetName(ECommonIconType type);
// The three attribute functions may spell one attribute differently, so their names can't be
// derived from each other.
std::string CreateAttriIconImageID(GameDefine::EAttributeType attribute);
std::string CreateAttriBattleFrameImageID(GameDefine::EAttributeType attribute);
std::string CreateUnitCardAttriIconImageID(GameDefine::EAttributeType attribute, int rarity);

// The kinds of picture whose bundles are stored wrapped.
enum class EPictureBundle {
    // The values index the PictureBundles table, so a new kind needs a row at the same place.
    UnitCard,
    UnitIcon,
    UnitHomeGfx,
    UnitOutGameCut,
    // Icon comes before card here, the reverse of ESupportCardImageType, so the numbers of the two
    // enums can't be exchanged.
    SupportIcon,
    SupportCard,
    UnitCut,
    SupportCut,
    Episode,
    QuestMainCharIcon,
    EquipCharIcon,
    CharIcon,
    CostumeIcon,
    AccessoryIcon,
    PoseIcon,
    // Must stay last, because IsWrappedPicture tries the kinds up to this one.
    PoseImageIcon,
};

// Compares only the start of the name, with case, so it says nothing about whether such a bundle
// exists.
bool IsAssetBundlePath(EPictureBundle kind, std::string_view bundleName);
// Where the picture lies in the authoring project; empty for a bundle of another kind.
std::string GetAssetPathFromBundle(EPictureBundle kind, std::string_view bundleName, std::string_view assetName);

// Draws an index with a chance in proportion to its weight; -1 when nothing has any.
int GetRandomIndex(std::span<const int> weights);

} // namespace VQX::UIDefine
