/*
 * Draws one party preset: its unit rows, support icons, leader skill, formation name and, when
 * there is one, a friend. UIMenuPartyTopData takes the party and passes each slot to a row, which
 * fills its parameter, equipment and formation items. Content and visibility are separate steps:
 * SetData fills the parts, while SetView decides which of them appear for the current view type
 * and formation mode. Each component finds its children in Bind on first use, and the public
 * methods that need them call it first. Rows keep their own copy of the slot, which lets them
 * notice a change of line at the next SetData.
 */
#include "game/menus/party/UIMenuPartyTopData.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/player/ParamCalculator.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/UIMenuPartyTopFriendData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(UIMenuPartyTopUnitParamItem, "VQX.Menu.UIMenuPartyTopUnitParamItem");
VQX_COMPONENT(UIMenuPartyTopUnitEquipItem, "VQX.Menu.UIMenuPartyTopUnitEquipItem");
VQX_COMPONENT(UIMenuPartyTopUnitFormationItem, "VQX.Menu.UIMenuPartyTopUnitFormationItem");
VQX_COMPONENT(UIMenuPartyTopUnitData, "VQX.Menu.UIMenuPartyTopUnitData");
VQX_COMPONENT(UIMenuPartyTopFormationData, "VQX.Menu.UIMenuPartyTopFormationData");
VQX_COMPONENT(UIMenuPartyTopData, "VQX.Menu.UIMenuPartyTopData");

namespace {

using GameDefine::EUnitParameterType;

constexpr const char* NoValue = "-";
// Paired by position with ParamTypes below: the text found at one index shows the type at the same
// index, so both lists must change together.
constexpr const char* ParamPaths[] = {"PRA_HP/Text", "PRA_OFF/Text", "PRA_DEF/Text", "PRA_PHY/Text", "PRA_MEN/Text"};
constexpr EUnitParameterType ParamTypes[] = {EUnitParameterType::PRM_HP, EUnitParameterType::PRM_OFF,
                                             EUnitParameterType::PRM_DEF, EUnitParameterType::PRM_PHY,
                                             EUnitParameterType::PRM_MEN};

bool IsEmptySlot(const std::shared_ptr<UserPartyUnitData>& slot)
{
    return UserPartyUnitData::IsNullOrEmpty(slot);
}

// A null object is passed over, so a part that the layout lacks needs no check at the call.
void Show(const Ref<GameObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

template <class Part>
void ShowPart(const Ref<Part>& part, bool isShown)
{
    if (part)
        part->GetGameObject()->SetActive(isShown);
}

// "+3" or "-5": the sign is always written.
std::string SignedValue(int value)
{
    // Zero takes the first branch and reads "+0". A negative number is negated first, because its
    // own minus would otherwise be written twice.
    return value >= 0 ? "+" + std::to_string(value) : "-" + std::to_string(-value);
}

// An amulet row counts in the event's boosts like a sword's, so its icon is marked as the sword's is.
bool IsBoostedAmulet(const UserAmuletData& amulet, const PartyBoostRows& boosts)
{
    // Rows may be null, hence the first test. A row counts only if it targets amulets and also
    // names this amulet; with no rows the answer is false.
    return std::ranges::any_of(boosts, [&](const auto& row) {
        return row && row->EventCampaignTarget() == GameDefine::CampaignTarget::amulet &&
               row->VariousMasterID() == amulet.AmuletMasterID();
    });
}

bool IsIconView(EPartyTopViewType type)
{
    return type == EPartyTopViewType::Param || type == EPartyTopViewType::Equip;
}

} // namespace

bool IsSkillView(EPartyTopViewType type)
{
    // Relies on the enum's order: a new skill view has to stand between these two values to be
    // recognised.
    return type >= EPartyTopViewType::Skill_Leader && type <= EPartyTopViewType::Skill_Jingi_Plus;
}

void ShowViewSkill(UISkillInfomationSimple2& panel, const std::shared_ptr<UserUnitCardData>& unit,
                   EPartyTopViewType type)
{
    switch (type) {
    case EPartyTopViewType::Skill_Leader:
        panel.SetDataLeader(unit, 0);
        break;
    case EPartyTopViewType::Skill_Ohgi:
        panel.SetDataOhgi(unit);
        break;
    default:
        // The panel's index is the distance from Skill_Jingi_1, so that view gives 0 and the enum
        // value after it gives 1. Any type that is not a leader or Ohgi view would land here,
        // which is why SetView tests IsSkillView before calling.
        panel.SetDataJingi(unit, static_cast<int>(type) - static_cast<int>(EPartyTopViewType::Skill_Jingi_1));
    }
}

// --- Parameters ---

void UIMenuPartyTopUnitParamItem::Bind()
{
    // The first text doubles as the sign that the lookup was done.
    if (texts[0])
        return;
    for (int index = 0; index < std::ssize(texts); ++index)
        texts[index] = GetGameObject()->Find<TextController>(ParamPaths[index]);
}

void UIMenuPartyTopUnitParamItem::SetData(const std::shared_ptr<UserPartyData>& party,
                                          const std::shared_ptr<UserPartyUnitData>& slot, int index)
{
    Bind();
    for (int param = 0; param < std::ssize(texts); ++param) {
        if (!party || IsEmptySlot(slot)) {
            texts[param]->SetText(NoValue);
            continue;
        }
        // The number depends on the formation element of this index and on the leader as well as
        // on the slot. A change to either can therefore alter it and needs a new SetData.
        const int value = slot->CalcParameter(ParamTypes[param], party->CreateFormationCalcParamElement(index),
                                              party->GetLeaderUnitData());
        texts[param]->SetText(std::to_string(value));
    }
}

void UIMenuPartyTopUnitParamItem::SetData(const std::shared_ptr<UserProfileData>& profile)
{
    Bind();
    const bool hasProfile = !UserProfileData::IsNullOrEmpty(profile);
    for (int param = 0; param < std::ssize(texts); ++param)
        texts[param]->SetText(hasProfile ? std::to_string(profile->CalcUnitParameter(ParamTypes[param])) : NoValue);
}

// --- Equipment ---

void UIMenuPartyTopUnitEquipItem::Bind()
{
    if (unit_Icon)
        return;
    unit_Icon = GetGameObject()->Find<UIUnitIcon2>("Asset_mainIcon2");
    weapon_Icon = GetGameObject()->Find<UIWeaponIcon2>("Asset_Katana2");
    amulet_Icon = GetGameObject()->Find<UIAmuletIcon>("Asset_Gofu2");
}

void UIMenuPartyTopUnitEquipItem::SetData(const std::shared_ptr<UserPartyUnitData>& slot, const PartyBoostRows& boosts)
{
    Bind();
    unit_Icon->SetData(slot ? slot->readUserAppendUnitCardData : nullptr);
    // The boost mark is applied only when there is both a card to mark and a row to judge it by.
    if (slot && slot->readUserAppendUnitCardData && !boosts.empty())
        unit_Icon->SetTokkou(boosts);
    // The conditional yields a new pointer value, and binding it to the reference keeps it alive
    // to the end of the function.
    const auto& sword = slot ? slot->readUserWeaponData : nullptr;
    weapon_Icon->SetData(sword);
    // Set on both outcomes, so that a row filled again with another sword does not keep the former
    // mark.
    weapon_Icon->SetBoostEffect(sword && sword->CheckBoostEffectTarget(boosts));
    // The slot's own test for an empty amulet place comes first; the stored pointer is used only
    // if that test says there is one.
    const auto& amulet = slot && !slot->IsEmptyEquipAmulet() ? slot->readUserAmuletData : nullptr;
    amulet_Icon->SetData(amulet);
    amulet_Icon->SetTokkko(amulet && IsBoostedAmulet(*amulet, boosts));
}

void UIMenuPartyTopUnitEquipItem::SetData(const std::shared_ptr<UserProfileData>& profile)
{
    Bind();
    const bool hasProfile = !UserProfileData::IsNullOrEmpty(profile);
    unit_Icon->SetData(hasProfile ? profile->AppendUnitCardData() : nullptr);
    weapon_Icon->SetData(hasProfile ? profile->WeaponData() : nullptr);
    // This overload receives no boost rows, so the sword's and the amulet's marks are switched off
    // explicitly in case party data had set them before.
    weapon_Icon->SetBoostEffect(false);
    amulet_Icon->SetData(hasProfile ? profile->AmuletData() : nullptr);
    amulet_Icon->SetTokkko(false);
}

// This getter and the two after it bind first, so handlers can be attached to the icons before any
// data is set.
Ref<UIUnitIcon2> UIMenuPartyTopUnitEquipItem::UnitIcon()
{
    Bind();
    return unit_Icon;
}

Ref<UIWeaponIcon2> UIMenuPartyTopUnitEquipItem::WeaponIcon()
{
    Bind();
    return weapon_Icon;
}

Ref<UIAmuletIcon> UIMenuPartyTopUnitEquipItem::AmuletIcon()
{
    Bind();
    return amulet_Icon;
}

// --- Formation effects ---

void UIMenuPartyTopUnitFormationItem::Bind()
{
    if (items[0].num)
        return;
    // The order must follow the values of ELine, since SetData casts the panel's index to that
    // enum and compares it with the slot's line.
    const char* panels[] = {"Tairetsu_Zenretsu", "Tairetsu_Koretsu"};
    for (int line = 0; line < 2; ++line) {
        const Ref<GameObject> panel = GetGameObject()->Find(panels[line]);
        items[line] = {panel->Find("ICN_04_PRM"), panel->Find<TextController>("Text_Num"),
                       panel->Find<TextController>("Text_Prm"), panel->Find("Base_Dark"), panel->Find("Text_NoEffect")};
    }
}

// Invalid shows the no-effect text without an icon, PRM_NONE shows that text with its icon, and
// any other type shows icon, name and signed value. The dark cover is independent of this and
// depends only on whether the unit stands in this line.
void UIMenuPartyTopUnitFormationItem::Show(Item& item, EUnitParameterType type, int value, bool isLit) const
{
    VQX::Menu::Show(item.dark, !isLit);
    const bool hasEffect = type != EUnitParameterType::Invalid && type != EUnitParameterType::PRM_NONE;
    VQX::Menu::Show(item.icon, type != EUnitParameterType::Invalid);
    VQX::Menu::Show(item.noEffect, !hasEffect);
    ShowPart(item.num, hasEffect);
    ShowPart(item.prm, hasEffect);
    if (type != EUnitParameterType::Invalid)
        item.icon->GetComponent<ImageAssetController>()->SetImage(GameManager::GetUnitParameterTypeIconImage(type));
    if (!hasEffect)
        return;
    item.prm->SetText(GameManager::GetUnitParameterTypeName(type));
    item.num->SetText(SignedValue(value));
}

void UIMenuPartyTopUnitFormationItem::SetData(int index, const std::shared_ptr<UserPartyUnitData>& slot,
                                              const std::shared_ptr<UserPartyData>& party)
{
    SetData(index, slot, party ? party->readUserFormationData : nullptr);
}

void UIMenuPartyTopUnitFormationItem::SetData(int index, const std::shared_ptr<UserPartyUnitData>& slot,
                                              const std::shared_ptr<UserFormationData>& formation)
{
    Bind();
    // Also guards the call of slot->Line() below, which is reached only when the slot holds a
    // unit.
    const bool isEmpty = index < 0 || IsEmptySlot(slot);
    for (int line = 0; line < 2; ++line) {
        const bool isLit = !isEmpty && static_cast<int>(slot->Line()) == line;
        // An empty slot with a valid index does not stop here: both lines still show what the
        // formation would give at that position, only darkened. Without a formation, or with index
        // -1, neither line has an effect to show.
        if (!formation || index < 0) {
            Show(items[line], EUnitParameterType::Invalid, 0, isLit);
            continue;
        }
        const auto element = ParamCalculator::SFormationParamElement{
            formation->GetReadMasterDataFormationEffect(index, static_cast<GameDefine::ELine>(line)),
            formation->Level()};
        const auto effect = ParamCalculator::CalcFormationParameter(element);
        Show(items[line], effect.type, effect.value, isLit);
    }
}

// --- One unit row ---

void UIMenuPartyTopUnitData::Bind()
{
    // exchange stores true and returns the old value, so only the first call goes on to the
    // lookups.
    if (std::exchange(isBound, true))
        return;
    const Ref<GameObject> row = GetGameObject();
    leader_Button = row->Find<ButtonController>("Asset_button_LeaderSelect/BUTTON_CMN_04");
    leaderIcon_GO = row->Find("Asset_button_LeaderSelect/Image_LeaderIcon");
    leaderIconFormation_GO = row->Find("Asset_button_LeaderSelect_Tairetsu/Image_LeaderIcon");
    pos_Anim = row->Find<Animator>("Asset_unit/Toggle_position/anim_Position");
    unit_Icon = row->Find<UIUnitIcon2>("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2");
    objUseCount = row->Find("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2/Asset_Credit");
    animUseCount =
        row->Find<Animator>("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2/Asset_Credit/Anim_Credit");
    // The use count stays hidden until StartUseCountAnim shows it.
    if (objUseCount)
        objUseCount->SetActive(false);
    unitBase_GO = row->Find("Asset_unit/Image_base");
    unitBase_Button = row->Find<ButtonController>("Asset_unit/Image_base/Button");
    param_Item = row->Find("Asset_unit/Toggle_data/Asset_parameter")->GetOrAddComponent<UIMenuPartyTopUnitParamItem>();
    // Kept as a plain object because SetView only switches it; SetData fetches the component again
    // to fill it.
    equip_Item = row->Find("Asset_unit/Toggle_data/Asset_equip");
    equip_Item->GetOrAddComponent<UIMenuPartyTopUnitEquipItem>();
    equip_Button = row->Find<ButtonController>("Asset_unit/Toggle_data/Button_Equip");
    equipHitArea_Button = row->Find<ButtonController>("Asset_unit/Toggle_data/hitArea_Equip");
    skill_Item = row->Find<UISkillInfomationSimple2>("Asset_unit/Toggle_data/Asset_skill");
    formation_Item =
        row->Find("Asset_unit/Toggle_data/Asset_Tairetsu")->GetOrAddComponent<UIMenuPartyTopUnitFormationItem>();
    freeSlotBase_GO = row->Find("Asset_freeSlot");
    freeSlotTrap_Button = row->Find<ButtonController>("Asset_freeSlot/Button");
    memberNumNormal_Image = row->Find("Image_OrnamentText");
    memberNumFormation_Image = row->Find("Image_OrnamentText_Tairetsu");
    line_GO = row->Find("Image_Line");
}

void UIMenuPartyTopUnitData::StartUseCountAnim()
{
    Bind();
    // Needs an earlier SetData with a unit, since an empty row has no icon to play the count on.
    if (IsEmpty() || !objUseCount)
        return;
    objUseCount->SetActive(true);
}

bool UIMenuPartyTopUnitData::IsPlayUseCountAnim()
{
    // There is no Bind here: a row not yet bound has no object and simply reports that nothing
    // plays.
    if (!objUseCount || !objUseCount->IsActiveSelf())
        return false;
    // A normalized time of 1 is one full pass, so 0.4 still counts as playing and 1.0 does not.
    // The object is not hidden afterwards.
    return animUseCount && animUseCount->GetCurrentAnimatorStateInfo(0).normalizedTime < 1;
}

void UIMenuPartyTopUnitData::SetHandlers(const Handlers& handlers)
{
    Bind();
    leader_Button->SetPushCallback(handlers.leader);
    unit_Icon->Button()->SetPushCallback(handlers.icon);
    // The handler is copied into the lambda because the Handlers reference may not outlive this
    // call. It expects two arguments, so the wrapper adds an empty first one and skips the call if
    // no handler was given.
    unit_Icon->Button()->SetHoldStartCallback([hold = handlers.iconHold](const std::string& label) {
        if (hold)
            hold("", label);
    });
    freeSlotTrap_Button->SetPushCallback(handlers.freeSlot);
    equip_Button->SetPushCallback(handlers.equip);
    equipHitArea_Button->SetPushCallback(handlers.equip);
    unitBase_Button->SetPushCallback(handlers.base);
}

bool UIMenuPartyTopUnitData::IsEmpty() const
{
    // Judges the row's own copy, so the answer reflects the last SetData and not later edits to
    // the party's slot.
    return IsEmptySlot(partyUnitData);
}

// Every button of the row carries the same label, the row's index from 0, so a shared handler can
// tell which row was pressed.
void UIMenuPartyTopUnitData::Label(std::string_view label) const
{
    for (const Ref<ButtonController>& button :
         {leader_Button, freeSlotTrap_Button, equip_Button, equipHitArea_Button, unitBase_Button, unit_Icon->Button()})
        button->SetLabel(std::string(label));
}

void UIMenuPartyTopUnitData::SetData(const std::shared_ptr<UserPartyData>& party,
                                     const std::shared_ptr<UserPartyUnitData>& slot, int index,
                                     const PartyBoostRows& boosts, int ovraBonus)
{
    Bind();
    // A line change slides only when the same unit of the same preset moved.
    const bool isSlide = partyUnitData && party && shownPresetID == party->UserOrganizationPresetID() &&
                         partyIndex == index && slot && partyUnitData->Line() != slot->Line() &&
                         partyUnitData->UserUnitCardID() == slot->UserUnitCardID();
    // The slide test above compares the old copy with the new slot, so these members may be
    // overwritten only after it.
    partyData = party;
    // A copy rather than the shared pointer: if the caller moved the unit by editing the same
    // object, old and new line would always look equal and the slide would never play.
    partyUnitData = slot ? std::make_shared<UserPartyUnitData>() : nullptr;
    if (slot)
        partyUnitData->Copy(*slot);
    partyIndex = index;
    // -1 stands for having shown no party.
    shownPresetID = party ? party->UserOrganizationPresetID() : -1;

    Label(std::to_string(index));
    for (const Ref<GameObject>& number : {memberNumNormal_Image, memberNumFormation_Image})
        number->GetComponent<ImageAssetController>()->SetImage(index);

    if (IsEmpty()) {
        // The null is typed because a bare nullptr would fit the party overload and the formation
        // overload alike. Index -1 clears both lines.
        formation_Item->SetData(-1, nullptr, std::shared_ptr<UserFormationData>());
        ShowPart(unit_Icon, false);
    } else {
        ShowPart(unit_Icon, true);
        unit_Icon->SetData(partyUnitData->readUserUnitCardData);
        if (!boosts.empty())
            unit_Icon->SetTokkou(boosts);
        // Passed even when it is 0, unlike the boosts, so the icon is told when a unit has no
        // bonus.
        unit_Icon->setOvraBonus(ovraBonus);
        param_Item->SetData(partyData, partyUnitData, index);
        equip_Item->GetComponent<UIMenuPartyTopUnitEquipItem>()->SetData(partyUnitData, boosts);
        formation_Item->SetData(index, partyUnitData, partyData);
        const bool isBack = partyUnitData->Line() == GameDefine::ELine::Back;
        // Back uses the R triggers and front the L ones. A unit that went from front to back gets
        // MOVE_R, while one shown for the first time in front gets STAY_L and appears in place.
        pos_Anim->SetTrigger(isBack ? (isSlide ? FORMATION_POSITION_MOVE_R : FORMATION_POSITION_STAY_R)
                                    : (isSlide ? FORMATION_POSITION_MOVE_L : FORMATION_POSITION_STAY_L));
    }
    // Visibility is worked out again with the remembered view, because the row may have become
    // empty or filled. This also has the last word on the icon shown or hidden above.
    SetView(viewType, isFormationMode);
}

// Formation mode overrides the view type. For a filled row, Equip outside formation mode shows the
// icon, equipment, equip buttons and leader button; with formation mode on, the same type shows
// the icon and the line effects instead. An empty row shows only its free slot and the member
// number.
void UIMenuPartyTopUnitData::SetView(EPartyTopViewType type, bool formationMode)
{
    Bind();
    viewType = type;
    isFormationMode = formationMode;
    Show(memberNumNormal_Image, !formationMode);
    Show(memberNumFormation_Image, formationMode);

    const bool isEmpty = IsEmpty();
    Show(freeSlotBase_GO, isEmpty);
    // The emptiness test must come first, since partyUnitData may be null.
    const bool isLeader = !isEmpty && partyUnitData->IsLeader();
    const bool iconView = IsIconView(type);
    ShowPart(unit_Icon, !isEmpty && (iconView || formationMode));
    ShowPart(formation_Item, !isEmpty && formationMode);
    ShowPart(param_Item, !isEmpty && type == EPartyTopViewType::Param && !formationMode);
    Show(equip_Item, !isEmpty && type == EPartyTopViewType::Equip && !formationMode);
    ShowPart(skill_Item, !isEmpty && IsSkillView(type) && !formationMode);
    ShowPart(equip_Button, !isEmpty && iconView && !formationMode);
    ShowPart(equipHitArea_Button, !isEmpty && iconView && !formationMode);
    Show(unitBase_GO, !isEmpty && (iconView || formationMode));
    // Presses change hands here: in formation mode the base takes them and the icon's button is
    // disabled further down, and outside it the reverse holds.
    unitBase_Button->SetEnable(formationMode);
    Show(line_GO, !isEmpty && (iconView || formationMode));
    ShowPart(leader_Button, !isEmpty && !formationMode);
    leader_Button->SetSelect(isLeader);
    Show(leaderIcon_GO, isLeader && !formationMode);
    Show(leaderIconFormation_GO, isLeader && formationMode);
    if (!isEmpty)
        unit_Icon->Button()->SetEnable(!formationMode);

    // The skill panel is filled only while it is visible. SetData does not fill it itself but ends
    // in SetView, so new data still reaches it.
    if (isEmpty || !IsSkillView(type) || formationMode)
        return;
    const auto& unit = partyUnitData->readUserUnitCardData;
    ShowViewSkill(*skill_Item, unit, type);
}

// --- Formation ---

void UIMenuPartyTopFormationData::Bind()
{
    if (changeFormation_Button)
        return;
    changeFormation_Button = GetGameObject()->Find<ButtonController>("Button_formationSelect");
    changeFormation_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    formationName_Text = GetGameObject()->Find<TextController>("Text_formationName");
}

Ref<ButtonController> UIMenuPartyTopFormationData::ChangeButton()
{
    Bind();
    return changeFormation_Button;
}

void UIMenuPartyTopFormationData::SetData(const std::shared_ptr<UserPartyData>& party)
{
    Bind();
    const bool isEmpty = UserPartyData::IsNullOrEmpty(party);
    changeFormation_Button->SetEnable(!isEmpty);
    // Each step passes null on, so an empty preset, a missing formation or missing master data all
    // end in the dash. Otherwise the text is the name and its rarity, such as a name followed by "
    // ★3".
    const auto& formation = isEmpty ? nullptr : party->readUserFormationData;
    const auto& master = formation ? formation->readMasterFormation : nullptr;
    formationName_Text->SetText(master ? master->FormationName() + " ★" + std::to_string(master->Rarity()) : NoValue);
}

// --- The whole preset ---

void UIMenuPartyTopData::Bind()
{
    if (std::exchange(isBound, true))
        return;
    const Ref<GameObject> top = GetGameObject();
    // Unit rows are numbered from 1 in the layout, so index 0 is "Asset_unitData1". The support
    // icons and swap buttons below count from 0 instead.
    for (int index = 0; index < std::ssize(userUnitItems); ++index)
        userUnitItems[index] =
            top->Find(Format("Asset_unit/Asset_unitData{0}", index + 1))->GetOrAddComponent<UIMenuPartyTopUnitData>();
    viewTypeName = top->Find<TextController>("Asset_unit/Asset_CategoryTitle/Text_CategoryTitle");
    const Ref<GameObject> supports = top->Find("Asset_supportUnit/Content_supportUnit");
    for (int index = 0; index < std::ssize(userSupIcons); ++index) {
        userSupIcons[index] = supports->Find<UISupIcon2>(Format("resize_{0:00}/Asset_supportIcon2", index));
        userSupIcons[index]->Button()->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        // Stays disabled until SetSupportData finds a card for the slot.
        userSupIcons[index]->Button()->SetEnable(false);
    }
    settingSupport_Button = top->Find<ButtonController>("Asset_supportUnit/hitArea");
    userLeaderSkillItem = top->Find<UISkillInfomationSimple2>("Asset_leaderSkill/Group_Skill_Data_Leader");
    formation_Item = top->Find("Asset_unit/Asset_formation")->GetOrAddComponent<UIMenuPartyTopFormationData>();
    for (int index = 0; index < std::ssize(unitSort_Buttons); ++index) {
        unitSort_Buttons[index] =
            top->Find<ButtonController>(Format("Asset_unit/Asset_TairestuChange/Button_TairestuChange{0:00}", index));
        // Hidden until SetViewType turns formation mode on.
        unitSort_Buttons[index]->GetGameObject()->SetActive(false);
    }
    friendItem = top->Find("Asset_friend")->GetOrAddComponent<UIMenuPartyTopFriendData>();
    friendItem->SetActive(false);
    layout_Anim = top->GetComponent<Animator>();
}

UIMenuPartyTopUnitData& UIMenuPartyTopData::UnitRow(int index)
{
    Bind();
    // The index must name an existing row; unlike SetUnitData, this does not filter it.
    return *userUnitItems[index];
}

UIMenuPartyTopFormationData& UIMenuPartyTopData::Formation()
{
    Bind();
    return *formation_Item;
}

Ref<ButtonController> UIMenuPartyTopData::SupportArea()
{
    Bind();
    return settingSupport_Button;
}

Ref<ButtonController> UIMenuPartyTopData::SupportButton(int index)
{
    Bind();
    return userSupIcons[index]->Button();
}

Ref<ButtonController> UIMenuPartyTopData::ExchangeButton(int index)
{
    Bind();
    return unitSort_Buttons[index];
}

void UIMenuPartyTopData::SetData(const std::shared_ptr<UserPartyData>& party,
                                 const std::shared_ptr<UserProfileData>& friendProfile, const OvraBonus& ovraBonus,
                                 const PartyBoostRows& boosts, const std::string& boostID)
{
    // Comes first because it also binds the parts: friendItem, layout_Anim and formation_Item are
    // used below without another Bind.
    SetUnitDataAll(party, boosts, ovraBonus);
    SetSupportData(party, boostID);
    const bool hasFriend = !UserProfileData::IsNullOrEmpty(friendProfile);
    friendItem->SetActive(hasFriend);
    // Without a friend the item is only hidden and keeps its former content, which the next friend
    // replaces.
    if (hasFriend)
        friendItem->SetData(friendProfile, boosts);
    if (layout_Anim)
        layout_Anim->Play(hasFriend ? LAYOUT_FRIEND_STATE : LAYOUT_MEMBERS_STATE, 0, 0);
    formation_Item->SetData(party);
}

int UIMenuPartyTopData::OvraBonusOf(const std::shared_ptr<UserPartyUnitData>& slot, const OvraBonus& ovraBonus)
{
    if (IsEmptySlot(slot) || !slot->readUserUnitCardData)
        return 0;
    const std::string character = slot->readUserUnitCardData->CharacterMasterID_FromMaster();
    // The down list is searched before the up list, and the first entry of the first non-empty one
    // wins. A character whose down list starts with 5 and whose up list starts with 20 gets 5; one
    // in neither gets 0.
    for (const auto* bonuses : {ovraBonus.downData.Find(character), ovraBonus.upData.Find(character)}) {
        if (bonuses && !bonuses->empty())
            return bonuses->front().value;
    }
    return 0;
}

void UIMenuPartyTopData::SetUnitDataAll(const std::shared_ptr<UserPartyData>& party, const PartyBoostRows& boosts,
                                        const OvraBonus& ovraBonus)
{
    Bind();
    for (int index = 0; index < std::ssize(userUnitItems); ++index)
        SetUnitData(party, index, boosts, OvraBonusOf(party ? party->GetUnitData(index) : nullptr, ovraBonus));
    // The leader's skill is separate from the rows, so SetUnitData alone does not refresh it after
    // a change of leader.
    const auto leader = party ? party->GetLeaderUnitData() : nullptr;
    ShowPart(userLeaderSkillItem, !IsEmptySlot(leader));
    if (!IsEmptySlot(leader))
        userLeaderSkillItem->SetDataLeader(leader->readUserUnitCardData, 0);
}

void UIMenuPartyTopData::SetUnitData(const std::shared_ptr<UserPartyData>& party, int index,
                                     const PartyBoostRows& boosts, int ovraBonus)
{
    Bind();
    // An index outside the rows is ignored.
    if (index < 0 || index >= std::ssize(userUnitItems))
        return;
    userUnitItems[index]->SetData(party, party ? party->GetUnitData(index) : nullptr, index, boosts, ovraBonus);
}

void UIMenuPartyTopData::SetSupportData(const std::shared_ptr<UserPartyData>& party, const std::string& boostID)
{
    Bind();
    for (int index = 0; index < std::ssize(userSupIcons); ++index) {
        const auto slot = party ? party->GetSupportData(index, true) : nullptr;
        const auto card = slot ? slot->readUserSupportCardData : nullptr;
        UISupIcon2& icon = *userSupIcons[index];
        // The former character picture is released before the icon takes its new card, which may
        // be null.
        icon.UnLoadCharIcon();
        icon.SetData(card);
        icon.Button()->SetLabel(std::to_string(index));
        // Support cards are marked by the boost's ID, whereas the unit rows work from the boost
        // rows.
        if (card && !boostID.empty())
            icon.SetTokkou(boostID);
        // Only a slot that holds a card has its button enabled; this undoes the disabled state
        // left by Bind or by an earlier empty slot.
        icon.Button()->SetEnable(card != nullptr);
    }
}

void UIMenuPartyTopData::setSupportLongTap(ButtonController::HoldStartCallback holdStart)
{
    Bind();
    for (const Ref<UISupIcon2>& icon : userSupIcons) {
        icon->Button()->SetHoldStartCallback(holdStart);
        // The lambda accepts and ignores whatever arguments the button passes. The controller is
        // fetched at the press and not here, so it has to exist only by then.
        icon->Button()->SetPushCallback([](auto&&...) {
            MenuPartyCtrl::Instance()->RequestChangeHierarchy(MenuPartyCtrl::EPartyMenuHierarchy::Support);
        });
    }
}

void UIMenuPartyTopData::SetViewType(EPartyTopViewType type, bool formationMode, EMenuPartyMode mode,
                                     const PartyBoostRows& boosts)
{
    Bind();
    viewType = type;
    for (const Ref<UIMenuPartyTopUnitData>& row : userUnitItems)
        row->SetView(type, formationMode);
    // The friend item follows the view only in the Event and Quest modes; in other modes it keeps
    // the view it had.
    if (mode == EMenuPartyMode::Event || mode == EMenuPartyMode::Quest)
        friendItem->SetView(type, boosts);
    // The list is indexed by the enum's value, so its entries must follow the order of
    // EPartyTopViewType. Formation mode uses one fixed title whatever the type.
    viewTypeName->SetText(Parts::MenuText(formationMode ? PARTY_TOP_VIEW_MODE_FORMATION_TITLE_TEXT_ID
                                                        : VIEW_NAME_ID_LIST[static_cast<int>(type)]));
    for (const Ref<ButtonController>& swap : unitSort_Buttons)
        swap->GetGameObject()->SetActive(formationMode);
}

} // namespace VQX::Menu
