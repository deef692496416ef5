#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <array>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class TextController;
class UIAmuletIcon;
class UISkillInfomationSimple2;
class UISupIcon2;
class UIUnitIcon2;
class UIWeaponIcon2;
class UserFormationData;
class UserPartyData;
class UserPartyUnitData;
class UserProfileData;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

class UIMenuPartyTopFriendData;

using PartyBoostRows = MasterList<MASTERDATA_EVENT_BOOST_EFFECT>;

// Whether the top's view shows a skill, and the unit's skill of that view on a skill panel.
bool IsSkillView(EPartyTopViewType type);
void ShowViewSkill(UISkillInfomationSimple2& panel, const std::shared_ptr<UserUnitCardData>& unit,
                   EPartyTopViewType type);

// The five main parameters of a slot.
class UIMenuPartyTopUnitParamItem : public Component {
public:
    void SetData(const std::shared_ptr<UserPartyData>& party, const std::shared_ptr<UserPartyUnitData>& slot,
                 int index);
    // A friend's unit, as her own profile computes it.
    void SetData(const std::shared_ptr<UserProfileData>& profile);

private:
    void Bind();
    std::array<Ref<TextController>, 5> texts;
};

// A slot's auxiliary unit, sword and amulet.
class UIMenuPartyTopUnitEquipItem : public Component {
public:
    void SetData(const std::shared_ptr<UserPartyUnitData>& slot, const PartyBoostRows& boosts);
    // A friend's equipment, without marks.
    void SetData(const std::shared_ptr<UserProfileData>& profile);
    Ref<UIUnitIcon2> UnitIcon();
    Ref<UIWeaponIcon2> WeaponIcon();
    Ref<UIAmuletIcon> AmuletIcon();

private:
    void Bind();
    Ref<UIUnitIcon2> unit_Icon;
    Ref<UIWeaponIcon2> weapon_Icon;
    Ref<UIAmuletIcon> amulet_Icon;
};

// What the formation gives a slot on the front and on the back line; the slot's own line is lit.
class UIMenuPartyTopUnitFormationItem : public Component {
public:
    void SetData(int index, const std::shared_ptr<UserPartyUnitData>& slot,
                 const std::shared_ptr<UserPartyData>& party);
    // Another player's formation, which comes without a party of the player's own.
    void SetData(int index, const std::shared_ptr<UserPartyUnitData>& slot,
                 const std::shared_ptr<UserFormationData>& formation);

private:
    struct Item {
        Ref<GameObject> icon;
        Ref<TextController> num;
        Ref<TextController> prm;
        Ref<GameObject> dark;
        Ref<GameObject> noEffect;
    };
    void Bind();
    void Show(Item& item, GameDefine::EUnitParameterType type, int value, bool isLit) const;
    std::array<Item, 2> items;
};

// One unit slot of the preset.
class UIMenuPartyTopUnitData : public Component {
public:
    using PushCallback = ButtonController::PushCallback;

    static constexpr const char* FORMATION_POSITION_MOVE_L = "FORMATION_POSITION_MOVE_L";
    static constexpr const char* FORMATION_POSITION_MOVE_R = "FORMATION_POSITION_MOVE_R";
    static constexpr const char* FORMATION_POSITION_STAY_L = "FORMATION_POSITION_STAY_L";
    static constexpr const char* FORMATION_POSITION_STAY_R = "FORMATION_POSITION_STAY_R";

    struct Handlers {
        PushCallback leader, icon, iconHold, freeSlot, equip, base;
    };

    void SetHandlers(const Handlers& handlers);
    void SetData(const std::shared_ptr<UserPartyData>& party, const std::shared_ptr<UserPartyUnitData>& slot, int index,
                 const PartyBoostRows& boosts, int ovraBonus = 0);
    void SetView(EPartyTopViewType type, bool formationMode);
    Ref<UIUnitIcon2> UnitIcon() const { return unit_Icon; }
    // The tower's note that a run takes a use of this unit; an empty slot shows none.
    void StartUseCountAnim();
    bool IsPlayUseCountAnim();

private:
    void Bind();
    bool IsEmpty() const;
    void Label(std::string_view label) const;

    std::shared_ptr<UserPartyData> partyData;
    std::shared_ptr<UserPartyUnitData> partyUnitData;
    int partyIndex = -1;
    int shownPresetID = -1;
    EPartyTopViewType viewType = EPartyTopViewType::Param;
    bool isFormationMode = false;
    bool isBound = false;

    Ref<ButtonController> leader_Button;
    Ref<GameObject> leaderIcon_GO;
    Ref<GameObject> leaderIconFormation_GO;
    Ref<Animator> pos_Anim;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<GameObject> objUseCount;
    Ref<Animator> animUseCount;
    Ref<GameObject> unitBase_GO;
    Ref<ButtonController> unitBase_Button;
    Ref<UIMenuPartyTopUnitParamItem> param_Item;
    Ref<GameObject> equip_Item;
    Ref<ButtonController> equip_Button;
    Ref<ButtonController> equipHitArea_Button;
    Ref<UISkillInfomationSimple2> skill_Item;
    Ref<UIMenuPartyTopUnitFormationItem> formation_Item;
    Ref<GameObject> freeSlotBase_GO;
    Ref<ButtonController> freeSlotTrap_Button;
    Ref<GameObject> memberNumNormal_Image;
    Ref<GameObject> memberNumFormation_Image;
    Ref<GameObject> line_GO;
};

// The formation's name and its change button.
class UIMenuPartyTopFormationData : public Component {
public:
    void SetData(const std::shared_ptr<UserPartyData>& party);
    Ref<ButtonController> ChangeButton();

private:
    void Bind();
    Ref<ButtonController> changeFormation_Button;
    Ref<TextController> formationName_Text;
};

// The whole preset on the party top: four unit rows, eight supports, the leader skill, the formation and the swaps.
class UIMenuPartyTopData : public Component {
public:
    static constexpr const char* PARTY_TOP_VIEW_MODE_FORMATION_TITLE_TEXT_ID = "PARTY_TOP_VIEW_MODE_FORMATION_TITLE";
    static constexpr const char* VIEW_NAME_ID_LIST[] = {
        "PARTY_TOP_VIEW_PARAM",           "PARTY_TOP_VIEW_EQUIP",          "PARTY_TOP_VIEW_SKILL_LEADER",
        "PARTY_TOP_VIEW_SKILL_OHGI",      "PARTY_TOP_VIEW_SKILL_JINGI_00", "PARTY_TOP_VIEW_SKILL_JINGI_01",
        "PARTY_TOP_VIEW_SKILL_JINGI_PLUS"};

    // The scene makes room for the friend's column while it is shown.
    static constexpr const char* LAYOUT_MEMBERS_STATE = "PARTY_TOP_LAYOUT_MEMBERS";
    static constexpr const char* LAYOUT_FRIEND_STATE = "PARTY_TOP_LAYOUT_FRIEND";
    using OvraBonus = miniCharaCreate::bonusData;

    // The friend's row shows exactly when a friend comes along.
    void SetData(const std::shared_ptr<UserPartyData>& party, const std::shared_ptr<UserProfileData>& friendProfile,
                 const OvraBonus& ovraBonus, const PartyBoostRows& boosts, const std::string& boostID);
    void SetUnitDataAll(const std::shared_ptr<UserPartyData>& party, const PartyBoostRows& boosts,
                        const OvraBonus& ovraBonus);
    void SetUnitData(const std::shared_ptr<UserPartyData>& party, int index, const PartyBoostRows& boosts,
                     int ovraBonus);
    void SetSupportData(const std::shared_ptr<UserPartyData>& party, const std::string& boostID);
    // A long press on a support opens its details; a push goes to the support deck.
    void setSupportLongTap(ButtonController::HoldStartCallback holdStart);
    // The friend's row follows the view only where a friend can come along: event and story quests.
    void SetViewType(EPartyTopViewType type, bool formationMode, EMenuPartyMode mode, const PartyBoostRows& boosts);
    EPartyTopViewType ViewType() const { return viewType; }
    // A league's bonus for the slot's character: the first hindrance, else the first help, else 0.
    static int OvraBonusOf(const std::shared_ptr<UserPartyUnitData>& slot, const OvraBonus& ovraBonus);

    UIMenuPartyTopUnitData& UnitRow(int index);
    UIMenuPartyTopFormationData& Formation();
    Ref<ButtonController> SupportArea();
    Ref<ButtonController> SupportButton(int index);
    Ref<ButtonController> ExchangeButton(int index);

private:
    void Bind();

    bool isBound = false;
    std::array<Ref<UIMenuPartyTopUnitData>, GameDefine::PARTY_USER_UNIT_MAX> userUnitItems;
    std::array<Ref<UISupIcon2>, GameDefine::PARTY_SUPPORT_MAX> userSupIcons;
    Ref<UIMenuPartyTopFormationData> formation_Item;
    Ref<ButtonController> settingSupport_Button;
    Ref<UISkillInfomationSimple2> userLeaderSkillItem;
    Ref<TextController> viewTypeName;
    std::array<Ref<ButtonController>, GameDefine::PARTY_USER_UNIT_MAX - 1> unitSort_Buttons;
    Ref<UIMenuPartyTopFriendData> friendItem;
    Ref<Animator> layout_Anim;
    EPartyTopViewType viewType = EPartyTopViewType::Num;
};

} // namespace VQX::Menu
