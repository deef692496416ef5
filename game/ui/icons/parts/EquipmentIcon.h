#pragma once

#include "game/ui/icons/parts/BadgeSlots.h"
#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// What the icons of swords and amulets share. They are hidden while empty; badges stay until they are removed.
class EquipmentIcon : public FramedIcon {
public:
    enum class InfoImgIdx { New, Equip, Tokko };

    void SetNew(bool isShown) { SetBadge(InfoImgIdx::New, isShown); }
    void SetEquip(bool isShown) { SetBadge(InfoImgIdx::Equip, isShown); }
    virtual void SetGrayFilter(bool isGray, bool takesInput);

protected:
    void BindEquipmentParts(std::string_view picturePath);
    void SetBadge(InfoImgIdx badge, bool isShown);

    Ref<UISkillIconSimple> skillIcon;

private:
    BadgeSlots badges;
    std::vector<Ref<ImageAssetController>> grayImageTargetList;
};

} // namespace VQX
