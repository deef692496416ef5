/*
 * Shares the skill icon, badges and grey filter among equipment icons. BindEquipmentParts collects
 * the images to be greyed, and SetGrayFilter later tints that list as a whole. Badges go through a
 * table that turns each InfoImgIdx into a slot and a picture.
 */
#include "game/ui/icons/parts/EquipmentIcon.h"

#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

namespace VQX {

using namespace Parts;

namespace {

// In the order of InfoImgIdx.
constexpr Badge Badges[] = {{BadgeSlot::Upper, 0}, {BadgeSlot::Upper, 1}, {BadgeSlot::LowerThird, 0}};

} // namespace

void EquipmentIcon::SetGrayFilter(bool isGray, bool takesInput)
{
    Awake();
    for (const Ref<ImageAssetController>& target : grayImageTargetList)
        Tint(target, GrayOrWhite(isGray));
    // Separate from the tint, so an icon can look grey and still be pushed.
    button->SetPushEnable(takesInput);
}

void EquipmentIcon::BindEquipmentParts(std::string_view picturePath)
{
    BindFrame(picturePath);
    skillIcon = FindOrAdd<UISkillIconSimple>(gfx, "ICN_04_SKL");
    badges.Bind(*gfx);
    for (const char* path :
         {"TextImage/ImageText_Lv", "TextImage/Contents/ImageText_Num", "TextImage/Contents/ImageText_Num (1)"})
        grayImageTargetList.push_back(FindOrAdd<ImageAssetController>(gfx, path, Part::Optional));
    // These are copies of the references that BindFrame has set, so it has to run before this
    // line.
    grayImageTargetList.insert(grayImageTargetList.end(), {rarityStars, frame, base});
    // The icon stays hidden until a derived class reports data with SetFilled(true).
    SetFilled(false);
}

void EquipmentIcon::SetBadge(InfoImgIdx badge, bool isShown)
{
    Awake();
    // The enum value is the index: Tokko is 2, which gives picture 0 of the LowerThird slot.
    badges.Set(Badges[static_cast<size_t>(badge)], isShown);
}

} // namespace VQX
