/*
 * Fills a list row with an owned amulet and marks it with badges. SetData keeps the amulet, and
 * SettingCondition works on the kept one, so it must come second; before that it returns without a
 * change. Badges are named by InfoImgIdx and turned into a slot and a place by BadgeOf.
 */
#include "game/ui/icons/amulets/UIAmuletListItem2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIAmuletListItem2, "VQX.UIAmuletListItem2");

namespace {

using InfoImgIdx = UIAmuletListItem2::InfoImgIdx;

// From `New` on, the badges fill the upper, middle and lower slots, three to each.
Badge BadgeOf(InfoImgIdx name)
{
    // OtherEquip is 6 and New is 1, so its index is 5: slot 5 / 3 = 1, the middle one, and place 5
    // % 3 = 2. None would give a place of -1, so callers must leave it out.
    constexpr int PerSlot = 3;
    const int index = static_cast<int>(name) - static_cast<int>(InfoImgIdx::New);
    return {static_cast<BadgeSlot>(index / PerSlot), index % PerSlot};
}

} // namespace

void UIAmuletListItem2::SetData(const std::shared_ptr<UserAmuletData>& amulet)
{
    Awake();
    amuletData = amulet;
    const bool isEmpty = UserAmuletData::IsNullOrEmpty(amulet);
    // The loader ignores an empty amulet and would keep the previous icon, so the loader itself is
    // hidden.
    Show(iconLoader, !isEmpty);
    if (iconLoader)
        iconLoader->CreateIcon_Amulet(amulet);
    Write(nameText, isEmpty ? "" : amulet->AmuletName_FromMaster());
    Show(lockMark, !isEmpty && amulet->IsLock());
}

Ref<UIAmuletIcon> UIAmuletListItem2::AmuletIcon()
{
    Awake();
    return amuletIcon;
}

void UIAmuletListItem2::SetSelect(bool isSelected)
{
    Button()->SetSelect(isSelected);
}

void UIAmuletListItem2::SetCanNotEquipIcon(bool isShown)
{
    SetBadge(BadgeOf(InfoImgIdx::OtherEquip), isShown);
}

void UIAmuletListItem2::SettingCondition(GameDefine::EIconConditionScene /*scene*/,
                                         const std::shared_ptr<UserAmuletData>& /*target*/, const CheckCondition& check,
                                         bool gray)
{
    if (!amuletData)
        return;
    badges.Clear();
    for (const InfoImgIdx name : check ? check(amuletData) : std::vector<InfoImgIdx>()) {
        if (name != InfoImgIdx::None)
            SetBadge(BadgeOf(name), true);
    }
    // The mark of a new amulet is added even if the callback did not name New.
    if (GameManager::IsNewItem(amuletData->UserAmuletID()))
        SetNewIconActive(true);
    Show(lockMark, amuletData->IsLock());
    SetGrayFilter(gray, !gray);
}

void UIAmuletListItem2::BindParts()
{
    BindEquipmentRow("Prefab_Icon_Gofu", "Announce_Lower2/Image");
    // Made once, before any data: later amulets refill this same icon in place, so the reference
    // stays good.
    if (iconLoader)
        amuletIcon = iconLoader->CreateIcon(UIDefine::EIconType::Amulet)->GetComponent<UIAmuletIcon>();
    lockMark = FindHidden(*this, "Icon_Lock");
}

} // namespace VQX
