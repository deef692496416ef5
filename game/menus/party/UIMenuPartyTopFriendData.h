#pragma once

#include "game/menus/party/UIMenuPartyTopData.h"

namespace VQX {
class UserProfileData;
}

namespace VQX::Menu {

// The battle friend's lent unit on the party top: her icon, parameters, equipment or skill by the view. It only shows;
// none of its parts takes a press.
class UIMenuPartyTopFriendData : public Component {
public:
    void SetData(const std::shared_ptr<UserProfileData>& profile, const PartyBoostRows& boosts);
    void SetView(EPartyTopViewType type, const PartyBoostRows& boosts);
    void SetActive(bool isShown);
    EPartyTopViewType ViewType() const { return viewType; }

private:
    void Bind();
    bool HasFriend() const;

    std::shared_ptr<UserProfileData> friendData;
    EPartyTopViewType viewType = EPartyTopViewType::Param;
    bool isBound = false;

    Ref<UIUnitIcon2> unit_Icon;
    Ref<UIMenuPartyTopUnitParamItem> param_Item;
    Ref<UISkillInfomationSimple2> skill_Item;
    Ref<UIMenuPartyTopUnitEquipItem> equip_Item;
};

} // namespace VQX::Menu
