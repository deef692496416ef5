/*
 * Shows the picture of a costume, an accessory or a pose in a frame that is set once, at binding.
 * The three setters differ only in the bundle name they build from the id, and meet in
 * ReplacePicture.
 */
#include "game/ui/icons/items/UICostumeIcon.h"

#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UICostumeIcon, "VQX.UICostumeIcon");

void UICostumeIcon::SetIconCostume(const std::string& iconId)
{
    ReplacePicture(UIDefine::CreateCostumeIconBundleName(iconId), iconId);
}

void UICostumeIcon::SetIconAccessory(const std::string& iconId)
{
    ReplacePicture(UIDefine::CreateAccessoryIconBundleName(iconId), iconId);
}

void UICostumeIcon::SetIconPose(const std::string& iconId)
{
    ReplacePicture(UIDefine::CreatePoseItemIconBundleName(iconId), iconId);
}

void UICostumeIcon::BindParts()
{
    BindFrame("Mask/ICN_04_COSTUME");
    FindHidden(*gfx, "Announce_Upper", Part::Optional);
    ShowFrame(GameManager::GetCostumeIconBaseImage(), GameManager::GetCostumeIconFrameImage());
    ShowLoadedImage(picture, UIDefine::CMN_ICON_BUNDLE_NAME, "ICN_11_900_L");
}

void UICostumeIcon::ReplacePicture(const std::string& bundleName, const std::string& iconId)
{
    Awake();
    // An empty id names no picture to load, so the current one is released; the placeholder from
    // the binding is not loaded again.
    if (iconId.empty())
        ReleaseImage(picture);
    else
        ShowLoadedImage(picture, bundleName, iconId);
}

} // namespace VQX
