/*
 * Gives the pictures that icons and cards are put together from. A getter either has UIDefine make
 * an image ID from a rarity, currency, affiliation or type, or uses a fixed ID, and GetImageByID
 * then asks the resident loader for it. No result is kept here, so each call goes to the loader
 * again.
 */
#include "game/ui/icons/ResidentImages.h"

#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX::GameManager {

// The one place where a picture is fetched, so a change here reaches every getter below.
// GetSkillIconImage also asks the loader directly, but only whether a picture exists.
Asset<ResourceImage> GetImageByID(std::string_view id)
{
    return AssetBundleResourceLoader().GetImageAsset(id);
}

Asset<ResourceImage> GetSkillIconImage(std::string_view iconID)
{
    return GetImageByID(AssetBundleResourceLoader().ExistsImageAsset(iconID) ? iconID : "ICN_10_100L");
}

// The rarity is passed on as it is, here and in the getters below, so UIDefine alone decides what
// an unusual value gives.
Asset<ResourceImage> GetUnitCardFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateUnitCardFrameImageID(rarity));
}

Asset<ResourceImage> GetUnitIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateUnitIconBaseImageID(rarity));
}

Asset<ResourceImage> GetUnitIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateUnitIconFrameImageID(rarity));
}

Asset<ResourceImage> GetSupportCardFrameImage(int rarity)
{
    // The odd spelling belongs to the UIDefine function, so a search for "Support" misses this
    // call.
    return GetImageByID(UIDefine::CreateSuppotCardFrameImageID(rarity));
}

Asset<ResourceImage> GetSupportIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateSupportIconBaseImageID(rarity));
}

Asset<ResourceImage> GetSupportIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateSupportIconFrameImageID(rarity));
}

Asset<ResourceImage> GetAmuletIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateAmuletIconBaseImageID(rarity));
}

Asset<ResourceImage> GetAmuletIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateAmuletIconFrameImageID(rarity));
}

Asset<ResourceImage> GetWeaponIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateWeaponIconBaseImageID(rarity));
}

Asset<ResourceImage> GetWeaponIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateWeaponIconFrameImageID(rarity));
}

Asset<ResourceImage> GetItemIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateItemIconBaseImageID(rarity));
}

Asset<ResourceImage> GetItemIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateItemIconFrameImageID(rarity));
}

// The picture is the same for all formations; their rarity shows only in the ground and the frame.
Asset<ResourceImage> GetFormationIconImage()
{
    return GetImageByID("ICN_04_FORMATION");
}

Asset<ResourceImage> GetFormationIconBaseImage(int rarity)
{
    return GetImageByID(UIDefine::CreateFormationIconBaseImageID(rarity));
}

Asset<ResourceImage> GetFormationIconFrameImage(int rarity)
{
    return GetImageByID(UIDefine::CreateFormationIconFrameImageID(rarity));
}

Asset<ResourceImage> GetMoneyIconImage(GameDefine::ECurrencyType currency)
{
    return GetImageByID(UIDefine::CreateMoneyIconImageID(currency));
}

// The parameter has no name because it is not used: all currencies share one ground, and only the
// picture tells them apart. Callers can still pass the currency to all three money getters alike.
Asset<ResourceImage> GetMoneyIconBaseImage(GameDefine::ECurrencyType)
{
    return GetImageByID("CMN_ICN_Base04_00");
}

// One frame serves all currencies too, so the argument has no effect.
Asset<ResourceImage> GetMoneyIconFrameImage(GameDefine::ECurrencyType)
{
    return GetImageByID("CMN_ICN_Frame04_00");
}

Asset<ResourceImage> GetCostumeIconBaseImage()
{
    return GetImageByID("CMN_ICN_Base02_00");
}

Asset<ResourceImage> GetCostumeIconFrameImage()
{
    return GetImageByID("CMN_ICN_Frame02_00");
}

Asset<ResourceImage> GetTitleIconImage()
{
    return GetImageByID("ICN_04_TITLE");
}

// The title icon borrows both its parts: the ground is the one of the money icons and the frame is
// the one of the costume icons. Replacing either picture changes both kinds of icon.
Asset<ResourceImage> GetTitleIconBaseImage()
{
    return GetImageByID("CMN_ICN_Base04_00");
}

Asset<ResourceImage> GetTitleIconFrameImage()
{
    return GetImageByID("CMN_ICN_Frame02_00");
}

// The big mark depends on the rarity as well, while the small one is chosen by the affiliation
// alone.
Asset<ResourceImage> GetAffiliationIconBigImage(GameDefine::EAffiliation affiliation, int rarity)
{
    return GetImageByID(UIDefine::CreateAffiliationIconBigImageID(affiliation, rarity));
}

Asset<ResourceImage> GetAffiliationIconSmallImage(GameDefine::EAffiliation affiliation)
{
    return GetImageByID(UIDefine::CreateAffiliationIconSmallImageID(affiliation));
}

// On a unit card the attribute's mark also varies with the rarity. GetAttributeIconImage gives the
// one that does not.
Asset<ResourceImage> GetUnitCardAttributeIconImage(GameDefine::EAttributeType attribute, int rarity)
{
    return GetImageByID(UIDefine::CreateUnitCardAttriIconImageID(attribute, rarity));
}

Asset<ResourceImage> GetAttributeIconImage(GameDefine::EAttributeType attribute)
{
    return GetImageByID(UIDefine::CreateAttriIconImageID(attribute));
}

Asset<ResourceImage> GetWeaponTypeIconBigImage(GameDefine::EWeaponType weaponType)
{
    return GetImageByID(UIDefine::CreateWeaponTypeIconBigImageID(weaponType));
}

Asset<ResourceImage> GetUnitParameterTypeIconImage(GameDefine::EUnitParameterType parameterType)
{
    return GetImageByID(UIDefine::CreateParameterTypeIconImageID(parameterType));
}

} // namespace VQX::GameManager
