/*
 * Shows one member's slot, either in a party or in a formation. Both components look up their
 * parts once, on creation or on first use, and tolerate parts that are absent. For the party slot,
 * SetData stores the member and fills the parts, then RefreshView decides which of them are
 * visible; SetView changes only the view and runs that second step alone. The formation slot has
 * no views and does everything in SetData. Both compare the new line with the stored one before
 * replacing it, to choose between sliding and standing.
 */
#include "game/menus/pve/PvEPartyTopUnitData.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/party/UIMenuPartyTopData.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {

VQX_COMPONENT(PvEPartyTopUnitData, "VQX.Menu.PvEPartyTopUnitData");
VQX_COMPONENT(PvEPartyFormationUnitData, "VQX.Menu.PvEPartyFormationUnitData");

namespace {

using Parts::Show;

constexpr const char* FORMATION_POSITION_MOVE_L = "FORMATION_POSITION_MOVE_L";
constexpr const char* FORMATION_POSITION_MOVE_R = "FORMATION_POSITION_MOVE_R";
constexpr const char* FORMATION_POSITION_STAY_L = "FORMATION_POSITION_STAY_L";
constexpr const char* FORMATION_POSITION_STAY_R = "FORMATION_POSITION_STAY_R";

// The views that keep the unit's icon on screen; the skill views put the skill panel there
// instead.
bool IsIconView(EPartyTopViewType type)
{
    return type == EPartyTopViewType::Param || type == EPartyTopViewType::Equip;
}

// The front line slides or stands on the left, the back line on the right.
void PlaceOnLine(const Ref<Animator>& animator, const UserPartyUnitData& slot, bool isSlide)
{
    if (!animator)
        return;
    const bool isBack = slot.Line() == GameDefine::ELine::Back;
    animator->SetTrigger(isBack ? (isSlide ? FORMATION_POSITION_MOVE_R : FORMATION_POSITION_STAY_R)
                                : (isSlide ? FORMATION_POSITION_MOVE_L : FORMATION_POSITION_STAY_L));
}

// A slot may lack some of its buttons, so this helper and the next one pass over null.
void SetLabel(const Ref<ButtonController>& button, const std::string& label)
{
    if (button)
        button->SetLabel(label);
}

void ShowButton(const Ref<ButtonController>& button, bool isVisible)
{
    if (button)
        button->SetVisible(isVisible);
}

} // namespace

// --- A member of a party ---

void PvEPartyTopUnitData::OnCreate()
{
    Awake();
}

// Runs its body once. The public methods call it too, so a slot can be given data before OnCreate
// has reached it.
void PvEPartyTopUnitData::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> slot = GetGameObject();
    leaderIcon_GO = slot->Find("Asset_button_LeaderSelect/Image_LeaderIcon");
    pos_Anim = slot->Find<Animator>("Asset_unit/Toggle_position/anim_Position");
    unit_Icon = slot->Find<UIUnitIcon2>("Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2");
    unitBase_GO = slot->Find("Asset_unit/Image_base");
    unitBase_Button = slot->Find<ButtonController>("Asset_unit/Image_base/Button");
    // The item component is added if the object has none. Without the object the item stays null,
    // which is why later uses test it.
    if (const Ref<GameObject> params = slot->Find("Asset_unit/Toggle_data/Asset_parameter"))
        param_Item = params->GetOrAddComponent<UIMenuPartyTopUnitParamItem>();
    equip_Button = slot->Find<ButtonController>("Asset_unit/Toggle_data/Button_Equip");
    equipHitArea_Button = slot->Find<ButtonController>("Asset_unit/Toggle_data/hitArea_Equip");
    if (const Ref<GameObject> equipment = slot->Find("Asset_unit/Toggle_data/Asset_equip"))
        equip_Item = equipment->GetOrAddComponent<UIMenuPartyTopUnitEquipItem>();
    if (const Ref<GameObject> skill = slot->Find("Asset_unit/Toggle_data/Asset_skill"))
        skill_Item = skill->GetOrAddComponent<UISkillInfomationSimple2>();
    freeSlotBase_GO = slot->Find("Asset_freeSlot");
    freeSlotTrap_Button = slot->Find<ButtonController>("Asset_freeSlot/Button");
    memberNumNormal_Image = slot->Find<ImageAssetController>("Image_OrnamentText");
    divider_GO = slot->Find("Image_Line");

    if (unit_Icon)
        MakeIconPassive(unit_Icon);
    if (equip_Item) {
        // The equipment icons, the equip areas, the free slot and the slot itself share one
        // handler, so the listener learns which member was pushed but not which part.
        BindButton(equip_Item->UnitIcon() ? equip_Item->UnitIcon()->Button() : nullptr);
        BindButton(equip_Item->WeaponIcon() ? equip_Item->WeaponIcon()->Button() : nullptr);
        BindButton(equip_Item->AmuletIcon() ? equip_Item->AmuletIcon()->Button() : nullptr);
    }
    if (equip_Button) {
        equip_Button->SetEnable(false);
        equip_Button->SetBlockButtonAnim(true);
    }
    BindButton(equip_Button);
    BindButton(equipHitArea_Button);
    BindButton(freeSlotTrap_Button);
    BindButton(slot->GetOrAddComponent<ButtonController>());
}

void PvEPartyTopUnitData::BindButton(const Ref<ButtonController>& button)
{
    if (!button)
        return;
    button->SetPushCallback(Bind(this, &PvEPartyTopUnitData::OnPush));
}

void PvEPartyTopUnitData::OnPush()
{
    if (pushCallback)
        pushCallback(*this);
}

// Looks the parts up first, so it works before OnCreate; the result is still null when the slot
// has no such part.
Ref<UIMenuPartyTopUnitEquipItem> PvEPartyTopUnitData::EquipItem()
{
    Awake();
    return equip_Item;
}

Ref<UIUnitIcon2> PvEPartyTopUnitData::UnitIcon()
{
    Awake();
    return unit_Icon;
}

void PvEPartyTopUnitData::SetData(std::shared_ptr<UserPartyData> inParty,
                                  std::shared_ptr<UserPartyUnitData> inPartyUnitData, int inPartyIndex)
{
    Awake();
    // Only the same member of the same preset, moved to the other line, slides across.
    const bool isSlide = partyUnitData && partyData && inParty && inPartyUnitData &&
                         inParty->UserOrganizationPresetID() == partyData->UserOrganizationPresetID() &&
                         inPartyIndex == partyIndex && inPartyUnitData->Line() != partyUnitData->Line();
    // Replaced only after isSlide has compared old and new. A member at index 2 that moves to the
    // back line in the same preset gets the MOVE_R trigger; with another preset it gets STAY_R.
    partyData = std::move(inParty);
    partyUnitData = std::move(inPartyUnitData);
    // Kept for both refresh steps: when it is false, they use partyUnitData without testing it
    // again.
    isEmpty = UserPartyUnitData::IsNullOrEmpty(partyUnitData);
    partyIndex = inPartyIndex;
    RefreshAll(isSlide);
}

void PvEPartyTopUnitData::RefreshAll(bool isSlide)
{
    // The buttons carry the member's index as their label, so index 2 gives "2".
    const std::string label = std::to_string(partyIndex);
    for (const Ref<ButtonController>& button :
         {freeSlotTrap_Button, equip_Button, equipHitArea_Button, unitBase_Button})
        SetLabel(button, label);
    if (unit_Icon)
        SetLabel(unit_Icon->Button(), label);
    // An index of -1 has no number image, so the former image stays.
    if (partyIndex != -1 && memberNumNormal_Image)
        memberNumNormal_Image->SetImage(partyIndex);

    // A free slot shows only its base and its button. The items are not refilled, so they keep the
    // last member's data while hidden.
    if (isEmpty) {
        Show(param_Item, false);
        Show(equip_Item, false);
        Show(skill_Item, false);
        Show(freeSlotBase_GO, true);
        ShowButton(freeSlotTrap_Button, true);
        Show(unit_Icon, false);
    } else {
        if (unit_Icon)
            unit_Icon->SetData(partyUnitData->readUserUnitCardData);
        if (param_Item)
            param_Item->SetData(partyData, partyUnitData, partyIndex);
        if (equip_Item)
            equip_Item->SetData(partyUnitData, {});
        Show(freeSlotBase_GO, false);
        ShowButton(freeSlotTrap_Button, false);
        PlaceOnLine(pos_Anim, *partyUnitData, isSlide);
    }
    // Comes last, since the view decides which of the parts filled above are seen, and it shows
    // the unit icon again after an empty slot.
    RefreshView();
}

void PvEPartyTopUnitData::SetView(EPartyTopViewType inViewType, bool inbFormationMode)
{
    Awake();
    viewType = inViewType;
    isFormationMode = inbFormationMode;
    RefreshView();
}

// Formation mode overrides the view. In a skill view with formation mode on, the unit icon, its
// base and the divider show, while the skill panel, the number and the leader icon are hidden.
void PvEPartyTopUnitData::RefreshView()
{
    Show(memberNumNormal_Image, !isFormationMode);
    // Returns before partyUnitData is read below, as it may be null here.
    if (isEmpty) {
        Show(unitBase_GO, false);
        Show(equip_Button, false);
        Show(equipHitArea_Button, false);
        Show(leaderIcon_GO, false);
        return;
    }
    const bool iconView = IsIconView(viewType);
    // The icon's button and the base's button are enabled in turn: the icon's outside formation
    // mode, the base's within it.
    if (unit_Icon && unit_Icon->Button())
        unit_Icon->Button()->SetEnable(!isFormationMode);
    Show(param_Item, viewType == EPartyTopViewType::Param && !isFormationMode);
    Show(equip_Item, viewType == EPartyTopViewType::Equip && !isFormationMode);
    Show(skill_Item, IsSkillView(viewType) && !isFormationMode);
    // Hidden only where the skill panel is shown.
    Show(divider_GO, !IsSkillView(viewType) || isFormationMode);
    if (!isFormationMode)
        ShowSkill();
    Show(unit_Icon, iconView || isFormationMode);
    // An empty slot hides these two objects, so they have to be shown again here. After that only
    // the visibility of the buttons follows the view.
    Show(equip_Button, true);
    Show(equipHitArea_Button, true);
    ShowButton(equip_Button, iconView && !isFormationMode);
    ShowButton(equipHitArea_Button, iconView && !isFormationMode);
    Show(unitBase_GO, iconView || isFormationMode);
    if (unitBase_Button)
        unitBase_Button->SetEnable(isFormationMode);
    Show(leaderIcon_GO, partyUnitData->IsLeader() && !isFormationMode);
}

// Does nothing in the icon views, so a skill is loaded into the panel only when a skill view asks
// for it.
void PvEPartyTopUnitData::ShowSkill()
{
    if (!skill_Item || !IsSkillView(viewType))
        return;
    ShowViewSkill(*skill_Item, partyUnitData->readUserUnitCardData, viewType);
}

// --- A member of a formation ---

void PvEPartyFormationUnitData::OnCreate()
{
    Awake();
}

// Runs once, like the party slot's, but finds its parts directly under the slot, and has a
// formation item in place of the parameter, equipment and skill items.
void PvEPartyFormationUnitData::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> slot = GetGameObject();
    pos_Anim = slot->Find<Animator>("Toggle_position/anim_Position");
    unit_Icon = slot->Find<UIUnitIcon2>("Toggle_position/anim_Position/Asset_mainIcon2");
    unitBase_GO = slot->Find("Image_base");
    if (const Ref<GameObject> effects = slot->Find("Toggle_data/Asset_Tairetsu"))
        formation_Item = effects->GetOrAddComponent<UIMenuPartyTopUnitFormationItem>();
}

Ref<UIUnitIcon2> PvEPartyFormationUnitData::UnitIcon()
{
    Awake();
    return unit_Icon;
}

void PvEPartyFormationUnitData::SetData(int inUnitIndex, std::shared_ptr<UserPartyUnitData> inUnitData,
                                        std::shared_ptr<UserFormationData> inFormationData, bool isSlideAnimation)
{
    Awake();
    // Worked out before the stored member is replaced. Both the old and the new slot must be
    // occupied and their lines must differ. Preset and index are not compared here, so the
    // caller's flag has to tell whether a slide makes sense.
    const bool isSlide = isSlideAnimation && !UserPartyUnitData::IsNullOrEmpty(partyUnitData) &&
                         !UserPartyUnitData::IsNullOrEmpty(inUnitData) && partyUnitData->Line() != inUnitData->Line();
    partyUnitIndex = inUnitIndex;
    partyUnitData = std::move(inUnitData);
    formationData = std::move(inFormationData);

    if (UserPartyUnitData::IsNullOrEmpty(partyUnitData)) {
        Show(unit_Icon, false);
        // Clears the label, so the hidden icon does not keep the index of the member who stood
        // here.
        if (unit_Icon)
            SetLabel(unit_Icon->Button(), "");
    } else {
        Show(unit_Icon, true);
        if (unit_Icon) {
            unit_Icon->SetData(partyUnitData->readUserUnitCardData);
            SetLabel(unit_Icon->Button(), std::to_string(partyUnitIndex));
        }
        PlaceOnLine(pos_Anim, *partyUnitData, isSlide);
    }
    // Runs for an empty slot as well, so the item can receive a null or empty member along with
    // the formation.
    if (formation_Item)
        formation_Item->SetData(partyUnitIndex, partyUnitData, formationData);
}

} // namespace VQX::Menu
