/*
 * Shows a friend's unit on a single row, filling the icon, parameter and equipment parts in
 * SetData and leaving SetView to choose which of them are seen. The skill panel is filled only in
 * SetView, because its content depends on the view. Both calls bind the parts on first use, and
 * the last view is remembered so that new data appears under it.
 */
#include "game/menus/party/UIMenuPartyTopFriendData.h"

#include "game/data/player/profile/UserProfileData.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

namespace VQX::Menu {

VQX_COMPONENT(UIMenuPartyTopFriendData, "VQX.Menu.UIMenuPartyTopFriendData");

namespace {

template <class Part>
void ShowPart(const Ref<Part>& part, bool isShown)
{
    if (part)
        part->GetGameObject()->SetActive(isShown);
}

} // namespace

void UIMenuPartyTopFriendData::Bind()
{
    // The flag is set as it is tested, so the lookups run on the first call and later calls return
    // here.
    if (std::exchange(isBound, true))
        return;
    const Ref<GameObject> row = GetGameObject();
    unit_Icon = row->Find<UIUnitIcon2>("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2");
    param_Item = row->Find("Asset_unit/Toggle_data/Asset_parameter")->GetOrAddComponent<UIMenuPartyTopUnitParamItem>();
    skill_Item = row->Find<UISkillInfomationSimple2>("Asset_unit/Toggle_data/Asset_skill");
    equip_Item = row->Find("Asset_unit/Toggle_data/Asset_equip")->GetOrAddComponent<UIMenuPartyTopUnitEquipItem>();
    if (const Ref<GameObject> base = row->Find("Asset_unit/Image_base"))
        base->SetActive(false);
}

bool UIMenuPartyTopFriendData::HasFriend() const
{
    return !UserProfileData::IsNullOrEmpty(friendData);
}

void UIMenuPartyTopFriendData::SetActive(bool isShown)
{
    GetGameObject()->SetActive(isShown);
}

void UIMenuPartyTopFriendData::SetData(const std::shared_ptr<UserProfileData>& profile, const PartyBoostRows& boosts)
{
    Bind();
    friendData = profile;
    if (HasFriend()) {
        unit_Icon->SetData(friendData->UnitCardData());
        if (!boosts.empty())
            unit_Icon->SetTokkou(boosts);
    }
    // These two get the profile even when HasFriend is false, so their SetData has to accept a
    // null or empty one.
    param_Item->SetData(friendData);
    equip_Item->SetData(friendData);
    // Visibility depends on the friend as well as the view, so the stored view is applied again
    // after each change of profile.
    SetView(viewType, boosts);
}

// The friend's row follows the unit rows' views, but has no formation mode of its own.
void UIMenuPartyTopFriendData::SetView(EPartyTopViewType type, const PartyBoostRows& /*boosts*/)
{
    Bind();
    viewType = type;
    const bool hasFriend = HasFriend();
    const bool isSkillView = IsSkillView(type);
    // The icon goes with both Param and Equip, while a skill view shows the panel without it. With
    // no friend all four parts are hidden.
    ShowPart(unit_Icon, hasFriend && (type == EPartyTopViewType::Param || type == EPartyTopViewType::Equip));
    ShowPart(param_Item, hasFriend && type == EPartyTopViewType::Param);
    ShowPart(equip_Item, hasFriend && type == EPartyTopViewType::Equip);
    ShowPart(skill_Item, hasFriend && isSkillView);
    if (!hasFriend || !isSkillView)
        return;
    const auto& unit = friendData->UnitCardData();
    ShowViewSkill(*skill_Item, unit, type);
    skill_Item->SetTextColorType(UISkillInfomationSimple2::ETextColorType::Friend);
}

} // namespace VQX::Menu
