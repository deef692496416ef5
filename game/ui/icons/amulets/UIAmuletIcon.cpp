/*
 * Draws an amulet's icon from its master row, which gives the picture and the rarity for base and
 * frame. An owned amulet is first reduced to that row, so both ways in end in SetMasterData, where
 * null stands for an empty icon.
 */
#include "game/ui/icons/amulets/UIAmuletIcon.h"

#include "game/data/master/tables/Amulet.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIAmuletIcon, "VQX.UIAmuletIcon");

void UIAmuletIcon::SetData(const std::shared_ptr<UserAmuletData>& amulet)
{
    const bool isEmpty = UserAmuletData::IsNullOrEmpty(amulet);
    // An owned amulet without a row is reported here and then drawn like an empty one, because the
    // null row is passed on.
    if (!isEmpty && !amulet->readMasterAmulet)
        ReportMissingMaster(amulet->AmuletMasterID());
    SetMasterData(isEmpty ? nullptr : amulet->readMasterAmulet);
}

void UIAmuletIcon::SetMasterData(const std::shared_ptr<MASTER_DATA_AMULET>& master)
{
    Awake();
    if (master && !master->AmuletIconID().empty())
        ShowLoadedImage(picture, UIDefine::CMN_ICON_BUNDLE_NAME, master->AmuletIconID());
    else
        HideImage(picture);
    ShowRarity(master ? master->Rarity() : NoRarity,
               {GameManager::GetAmuletIconBaseImage, GameManager::GetAmuletIconFrameImage});
    Show(skillIcon, false);
    SetFilled(master != nullptr);
}

void UIAmuletIcon::BindParts()
{
    BindEquipmentParts("Mask/ICN_02_AMU");
}

} // namespace VQX
