/*
 * Declares the lookups through which icon and card code gets its pictures without knowing their
 * image IDs. The functions keep no state: a caller passes a rarity, currency or type and gets an
 * asset handle. An icon usually needs several calls, such as one for its base, one for its picture
 * and one for its frame, with the same rarity given to each that takes one.
 */
#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/resources/ResourceImage.h"

// The grounds, frames and marks of icons, from the resident bundle set. An image that it lacks gives an empty handle.
namespace VQX::GameManager {

// Takes a complete image ID. The other functions make or choose theirs and end here.
Asset<ResourceImage> GetImageByID(std::string_view id);
// The general skill icon stands in for a missing one.
Asset<ResourceImage> GetSkillIconImage(std::string_view iconID);

// Units and supports have a frame for the large card and a separate base and frame for the icon.
Asset<ResourceImage> GetUnitCardFrameImage(int rarity);
Asset<ResourceImage> GetUnitIconBaseImage(int rarity);
Asset<ResourceImage> GetUnitIconFrameImage(int rarity);
Asset<ResourceImage> GetSupportCardFrameImage(int rarity);
Asset<ResourceImage> GetSupportIconBaseImage(int rarity);
Asset<ResourceImage> GetSupportIconFrameImage(int rarity);
Asset<ResourceImage> GetAmuletIconBaseImage(int rarity);
Asset<ResourceImage> GetAmuletIconFrameImage(int rarity);
Asset<ResourceImage> GetWeaponIconBaseImage(int rarity);
Asset<ResourceImage> GetWeaponIconFrameImage(int rarity);
Asset<ResourceImage> GetItemIconBaseImage(int rarity);
Asset<ResourceImage> GetItemIconFrameImage(int rarity);
Asset<ResourceImage> GetFormationIconImage();
Asset<ResourceImage> GetFormationIconBaseImage(int rarity);
Asset<ResourceImage> GetFormationIconFrameImage(int rarity);
Asset<ResourceImage> GetMoneyIconImage(GameDefine::ECurrencyType currency);
// The currency does not change the result of this function or the next.
Asset<ResourceImage> GetMoneyIconBaseImage(GameDefine::ECurrencyType currency);
Asset<ResourceImage> GetMoneyIconFrameImage(GameDefine::ECurrencyType currency);
// Costumes and titles take no rarity, so all icons of the kind look alike around the picture.
Asset<ResourceImage> GetCostumeIconBaseImage();
Asset<ResourceImage> GetCostumeIconFrameImage();
Asset<ResourceImage> GetTitleIconImage();
Asset<ResourceImage> GetTitleIconBaseImage();
Asset<ResourceImage> GetTitleIconFrameImage();

Asset<ResourceImage> GetAffiliationIconBigImage(GameDefine::EAffiliation affiliation, int rarity);
Asset<ResourceImage> GetAffiliationIconSmallImage(GameDefine::EAffiliation affiliation);
// Use this one on cards, where the mark follows the rarity, and the next where no rarity is at
// hand.
Asset<ResourceImage> GetUnitCardAttributeIconImage(GameDefine::EAttributeType attribute, int rarity);
Asset<ResourceImage> GetAttributeIconImage(GameDefine::EAttributeType attribute);
Asset<ResourceImage> GetWeaponTypeIconBigImage(GameDefine::EWeaponType weaponType);
Asset<ResourceImage> GetUnitParameterTypeIconImage(GameDefine::EUnitParameterType parameterType);

} // namespace VQX::GameManager
