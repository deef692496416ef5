/*
 * Lets the player choose one sword, amulet or auxiliary unit for a support slot and writes the
 * choice into the menu host's working copy of that slot. A shared base drives the cycle: opening
 * notes the piece now equipped, builds a page of reused rows, fills it from the sorted and
 * filtered collection and then fills the preview. A tap changes only the selection and redraws
 * what depends on it; the decide button passes an id, or 0 for removal, to the host and asks to go
 * back. The pickers share two ids, the selected and the equipped one, where 0 means none. Both
 * must be set before rows are filled, because the rows read them for their marks.
 */
#include "game/menus/inventory/MenuReliefEquipSelect.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/inventory/MenuReliefCtrl.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/icons/amulets/UIStatusInfomationAmulet.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/swords/WeaponStatusPanels.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

#include "engine/canvas/widgets/ScrollRect.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using EWeaponOrganizeResult = MenuReliefEquipWeaponSelect::EWeaponOrganizeResult;

constexpr const char* DataPath = "anchor_main/anim_main/Data";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";

UserData& Player()
{
    return GameManager::GetUserData();
}

// The equipped piece comes first, also when the filter hides it; the count row does not include it then.
template <class Record, class IdOf, class Lookup>
void PutEquippedFirst(std::vector<std::shared_ptr<Record>>& records, int equippedID, IdOf idOf, Lookup lookup)
{
    // An id of 0 means nothing is equipped, so the sorted order stays as it is.
    if (equippedID == 0)
        return;
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return idOf(*record) == equippedID; });
    if (found != records.end()) {
        // Rotating the range up to and including the found record moves it to the front and keeps
        // the order of the others: A, B, E, C with E equipped becomes E, A, B, C. A swap would put
        // A in third place instead.
        std::rotate(records.begin(), found, found + 1);
        return;
    }
    // The filter may have dropped the record, so it is looked up by id and added. A list whose
    // filter matches nothing therefore still holds the equipped piece. When the lookup finds no
    // record, the list is left unchanged.
    if (auto equipped = lookup(equippedID))
        records.insert(records.begin(), std::move(equipped));
}

} // namespace

// --- The shared pattern ---

Ref<MenuReliefCtrl> MenuReliefEquipSelectBase::Root()
{
    return MenuReliefCtrl::Instance();
}

void MenuReliefEquipSelectBase::OnCreate()
{
    MenuListAll2::OnCreate();
    SetSortButton(ListGroup());
    // The callback calls the virtual _pushDecideButton, so a derived picker that overrides it
    // needs no wiring of its own. A layout without this button still works, as the result is
    // checked first.
    const Ref<ButtonController> decide =
        Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE");
    if (decide)
        decide->SetPushCallback(
            Bind(this, [](MenuReliefEquipSelectBase& picker, auto&&...) { picker._pushDecideButton(); }));
}

const UserPartyUnitData& MenuReliefEquipSelectBase::EditedSlot() const
{
    return Root()->ReliefChangeData();
}

// A host that does not exist counts as not idle, so callers that ask here first never go on to use
// a null root.
bool MenuReliefEquipSelectBase::IsHostIdle() const
{
    const Ref<MenuReliefCtrl> root = Root();
    return root && root->IsRequestWait();
}

// The press ends in the virtual RequestBack, so a derived picker with another way back is served
// by the same binding. The false says that the choice is not to be kept.
void MenuReliefEquipSelectBase::SetHostBackButton()
{
    Root()->SetBackButtonCallback(Bind(this, [](MenuReliefEquipSelectBase& picker) { picker.RequestBack(false); }));
}

// The support editor keeps its working copy until its own decide; going back drops nothing here.
void MenuReliefEquipSelectBase::RequestBack(bool) const
{
    // A press while the host is busy is dropped, not queued. The keep flag makes no difference in
    // this base version; it is there for overrides that must tell decide from back.
    if (IsHostIdle())
        Root()->RequestBackHierarchy();
}

Task MenuReliefEquipSelectBase::OnPreOpen()
{
    co_await MenuListAll2::OnPreOpen();
    SetHostBackButton();
    // The order matters from here on. The old selection is cleared and the equipped id is read
    // before the list is filled, since filling a row already asks whether it is selected or
    // equipped. Done later, the rows would carry the marks of the previous opening.
    selectedID = 0;
    equipedID = EquippedInCopy();
    _createList();
    _refreshItems_Sort();
    // The sword and amulet lists refresh the preview themselves after sorting, but the unit list
    // does not, so its first preview depends on this call.
    _refreshSelectInfo();
}

Task MenuReliefEquipSelectBase::OnPostClose()
{
    co_await MenuListAll2::OnPostClose();
    // The marks for new items are cleared only after closing, so they stay visible for as long as
    // the player looks at the list. Pickers that do not override ClearNewMarks, such as the unit
    // one, leave the marks alone.
    _cleanUpList();
    ClearNewMarks();
}

// Frees the list on this path too. After a normal close _cleanUpList has already run, so every
// override must bear being called twice.
Task MenuReliefEquipSelectBase::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    _cleanUpList();
}

// The back press leaves the picker once; after that the button is the menu root's again.
Task MenuReliefEquipSelectBase::OpenAnimation()
{
    // Set before the opening animation is awaited, so the callback is already in place while it
    // plays. The captured reference is tested on each press because the picker may be gone by
    // then.
    ctrl->SetCallbackPushLeftButton([self = Ref<MenuReliefEquipSelectBase>(this)] {
        if (!self)
            return;
        self->RequestBack(false);
        self->ctrl->SetCallbackPushLeftButtonDefault();
    });
    co_await MenuListAll2::OpenAnimation();
}

Task MenuReliefEquipSelectBase::CloseAnimation()
{
    // The default comes back before the closing animation, so a press while the picker is fading
    // out no longer reaches it.
    ctrl->SetCallbackPushLeftButtonDefault();
    co_await MenuListAll2::CloseAnimation();
}

void MenuReliefEquipSelectBase::_pushItem(int id)
{
    // The old id is kept because two rows can change. With 5 selected, a tap on 7 redraws 7 and
    // then 5; a second tap on 5 sets the selection to 0 and redraws 5 alone. The selection has to
    // change before the redraws, as the rows read it.
    const int previous = selectedID;
    selectedID = id == selectedID ? 0 : id;
    if (selectedID != 0)
        RefreshRowOf(selectedID);
    if (previous != 0)
        RefreshRowOf(previous);
    _refreshSelectInfo();
}

// The equipped piece chosen again is taken off; nothing chosen keeps the copy as it was.
void MenuReliefEquipSelectBase::_pushDecideButton()
{
    if (!IsHostIdle())
        return;
    // With 12 equipped, choosing 12 writes 0 and choosing 30 writes 30. The id compared comes from
    // DecideComparedID: the working copy's piece by default, the one noted at opening for amulets.
    // The write must come before the request to go back.
    if (selectedID != 0)
        WriteChoice(selectedID == DecideComparedID() ? 0 : selectedID);
    RequestBack(true);
}

// --- The sword ---

VQX_COMPONENT(MenuReliefEquipWeaponSelect, "VQX.Menu.MenuReliefEquipWeaponSelect");

void MenuReliefEquipWeaponSelect::OnCreate()
{
    MenuReliefEquipSelectBase::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    const Ref<GameObject> data = Find(DataPath);
    equipedWeapon_Item = data->Find<UIWeaponListItem2>("Asset_equip/Prefab_List_Okatana2");
    statusInfo_Item = data->Find<UIStatusInfomationWeapon>("Asset_data/Contents_parameters");
    skillInfoTop_GO = data->Find("Asset_data/Contents_Skill");
    // The component is added when the layout object has none, so the pointer can be used without a
    // further check.
    equippedSkillInfo_Item =
        skillInfoTop_GO->Find("Asset_Skill00/Group_Skill_Data_Leader")->GetOrAddComponent<UISkillInfomationSimple2>();
    selectedSkillInfo_Item =
        skillInfoTop_GO->Find("Asset_Skill01/Group_Skill_Data_Leader")->GetOrAddComponent<UISkillInfomationSimple2>();
    viewSwitch_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch/BUTTON_SWITCH");
    // The switch button is optional. Its text is not set here but in _createList, which resets the
    // view at each opening.
    if (viewSwitch_Button) {
        viewSwitch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        viewSwitch_Text = viewSwitch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
        viewSwitch_Button->SetPushCallback(Bind(this, [](MenuReliefEquipWeaponSelect& picker, auto&&...) {
            picker.infomationSwitch = !picker.infomationSwitch;
            picker._refreshViewSwitch();
        }));
    }
}

int MenuReliefEquipWeaponSelect::EquippedInCopy() const
{
    return EditedSlot().IsEmptyEquipWeapon() ? 0 : EditedSlot().UserWeaponID();
}

int MenuReliefEquipWeaponSelect::WeaponCheck(const std::shared_ptr<UserWeaponData>& sword) const
{
    return CheckOrganizeResultEquipWeapon(0, sword);
}

// Compares with the working copy as it is now, not with the id noted at opening. The check result
// is unused here; it is passed for overrides that decide by it.
bool MenuReliefEquipWeaponSelect::ShowsEquipped(int id, int) const
{
    return id != 0 && id == EditedSlot().UserWeaponID();
}

void MenuReliefEquipWeaponSelect::WriteChoice(int id)
{
    Root()->SetEquipWeapon_SelectUnit(id);
}

// Refuses only when there is both a sword and a unit and that unit cannot hold the sword. The
// order of the tests matters: the card is checked for null before it is asked. A missing sword, an
// empty slot or a slot without a card gives Success.
int MenuReliefEquipWeaponSelect::CheckOrganizeResultEquipWeapon(int, const std::shared_ptr<UserWeaponData>& weapon)
{
    const UserPartyUnitData& slot = Root()->ReliefChangeData();
    if (UserWeaponData::IsNullOrEmpty(weapon) || slot.IsEmpty() || !slot.readUserUnitCardData ||
        slot.readUserUnitCardData->IsPossibleEquipWeapon(weapon))
        return static_cast<int>(EWeaponOrganizeResult::Success);
    return static_cast<int>(EWeaponOrganizeResult::Error_EquipWeapon_NotPossible_Equip);
}

bool MenuReliefEquipWeaponSelect::_isPossibleSelect(int inResult)
{
    // Only this one bit blocks the choice. A result of 2 gives false, 0 gives true, and a result
    // with other bits, such as 1, also gives true, so an override of WeaponCheck can report more
    // without greying the row.
    return (inResult & static_cast<int>(EWeaponOrganizeResult::Error_EquipWeapon_NotPossible_Equip)) == 0;
}

void MenuReliefEquipWeaponSelect::_createList()
{
    // Each opening starts on the parameters view, whatever was shown last time; _refreshViewSwitch
    // below brings the panels and the button text in line.
    infomationSwitch = false;
    const UserWeaponSack& swords = Player().WeaponSack();
    for (const auto& sword : swords.DataList()) {
        // A sword without master data has no character list to read, so it adds no icon bundles.
        if (!sword->readMasterWeapon)
            continue;
        for (const std::string& character : sword->readMasterWeapon->GetEquipmentCharaIdList())
            bundleEquipIconList.Add(
                UIDefine::CreateEquipCharaIconBundleName(UIDefine::CreateEquipCharaImageID(character)));
    }
    // The page is built with the size of the whole collection, not of the filtered list, so later
    // sorting and filtering need no rebuild. A row without an icon counts as not loading.
    page.Build(swords.Num(), Bind(this, &MenuReliefEquipWeaponSelect::FillRow),
               [](UIWeaponListItem2& row) { return row.WeaponIcon() && row.WeaponIcon()->IsIconLoading(); });
    _refreshViewSwitch();
}

void MenuReliefEquipWeaponSelect::_cleanUpList()
{
    // The rows are cleared before the bundles collected for their icons are released.
    page.Clear();
    bundleEquipIconList.Release();
}

void MenuReliefEquipWeaponSelect::_refreshItems_Sort()
{
    const ListRules rules = Rules();
    const UserWeaponSack& swords = Player().WeaponSack();
    const auto sorted = swords.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0));
    // The counts come from the sorted result, before the equipped sword is put in front, so a
    // sword the filter hides is listed but not counted.
    ShowCounts(sorted.DisplayNum(), swords.Limit());
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    auto records = FindShown(sorted, &UserData::GetUserData_Weapon_ByID);
    PutEquippedFirst(
        records, EquippedInCopy(), [](const UserWeaponData& sword) { return sword.UserWeaponID(); },
        [](int id) { return Player().GetUserData_Weapon_ByID(id); });
    page.Show(records, rules.Bits(0) != 0 ? "BLANK_FORMATION_OKATANA_NARROW" : "BLANK_FORMATION_OKATANA");
    // The records may have changed since the last sort, for instance in the details window, so the
    // preview is read again as well.
    _refreshSelectInfo();
}

void MenuReliefEquipWeaponSelect::FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword)
{
    row.Icon()->SetParentScrollRect(page.View());
    row.SetEquipIconNotUnloadImage(true);
    row.SetData(sword);
    if (const Ref<UIWeaponIcon2> icon = row.WeaponIcon())
        ShowBoostBadge(*icon, sword);
    // The buttons must be bound before the status refresh below, because that refresh learns the
    // row's sword from the id stored on its button.
    BindRowButtons(row, sword->UserWeaponID(),
                   {.onTap = Bind(this, &MenuReliefEquipWeaponSelect::_pushItem),
                    .onHold = Bind(this, &MenuReliefEquipWeaponSelect::OpenDetails)});
    _refreshItem_ButtonStatus_ByItem(row);
}

// Sets every mark to on or off, never only to on, because a reused row still carries the look of
// the sword it showed before.
void MenuReliefEquipWeaponSelect::_refreshItem_ButtonStatus_ByItem(UIWeaponListItem2& row)
{
    const int id = RowButtonID(row.Button());
    const int result = WeaponCheck(Player().GetUserData_Weapon_ByID(id));
    const bool isGrey = !_isPossibleSelect(result);
    row.SetSelect(IsSelected(id));
    // At most one of the two buttons shows. With 12 equipped, selecting 12 shows remove on that
    // row, while selecting 30 shows equip on row 30.
    row.SetRemoveButtonVisible(IsRemoval(id));
    row.SetEquipButtonVisible(IsSelected(id) && id != equipedID);
    row.SetCanNotEquipIcon(isGrey);
    row.SetEquipIconActive(ShowsEquipped(id, result));
    row.SetGrayFilter(isGrey, !isGrey);
    row.SetNewIconActive(GameManager::IsNewItem(id));
}

void MenuReliefEquipWeaponSelect::RefreshRowOf(int id)
{
    for (const Ref<UIWeaponListItem2>& row : page.Rows()) {
        // Rows that are switched off may still hold an old id, so they are skipped. A sword with
        // no active row needs no redraw, since FillRow sets its marks when it gets one.
        if (row && row->GetGameObject()->IsActiveSelf() && RowButtonID(row->Button()) == id)
            _refreshItem_ButtonStatus_ByItem(*row);
    }
}

void MenuReliefEquipWeaponSelect::_refreshSelectInfo()
{
    const auto current = equipedID != 0 ? Player().GetUserData_Weapon_ByID(equipedID) : nullptr;
    const auto selected = selectedID != 0 ? Player().GetUserData_Weapon_ByID(selectedID) : nullptr;
    equipedWeapon_Item->GetGameObject()->SetActive(equipedID != 0);
    if (equipedID != 0) {
        equipedWeapon_Item->SetData(current);
        if (const Ref<UIWeaponIcon2> icon = equipedWeapon_Item->WeaponIcon(); icon && current)
            ShowBoostBadge(*icon, current);
    }
    const bool isRemoval = equipedID != 0 && selectedID == equipedID;
    // The preview compares the outcome with the present. With 12 equipped: no selection compares
    // 12 with itself, selecting 30 compares 30 with 12, and selecting 12 compares nothing with 12,
    // which shows the loss from taking it off.
    const auto target = isRemoval ? nullptr : (selectedID != 0 ? selected : current);
    statusInfo_Item->SetData(target, current);
    equippedSkillInfo_Item->SetDataWeapon(current);
    // Removal empties the second skill panel. Without a selection both panels show the equipped
    // sword.
    if (isRemoval)
        selectedSkillInfo_Item->ClearData();
    else
        selectedSkillInfo_Item->SetDataWeapon(selectedID != 0 ? selected : current);
}

void MenuReliefEquipWeaponSelect::_refreshViewSwitch()
{
    skillInfoTop_GO->SetActive(infomationSwitch);
    statusInfo_Item->GetGameObject()->SetActive(!infomationSwitch);
    // The text names the view a press leads to, not the one on screen: while skills are shown it
    // offers the parameters, and the other way round.
    if (viewSwitch_Text)
        viewSwitch_Text->SetText(MenuText(infomationSwitch ? PARTY_WEAPON_SELECT_VIEW_STATUS_TEXT_ID
                                                           : PARTY_WEAPON_SELECT_VIEW_SKILL_TEXT_ID));
}

void MenuReliefEquipWeaponSelect::OpenDetails(int id)
{
    GameManager::CreateDetailsWeaponWindow(id, Bind(this, [](MenuReliefEquipWeaponSelect& picker, TaskHandle task) {
                                               picker.Start(picker.waitOkatanaLockConnection(task));
                                           }));
}

// The lock may change the order: input stays off until it is sent, then the list is sorted again.
Task MenuReliefEquipWeaponSelect::waitOkatanaLockConnection(TaskHandle task)
{
    // Both switches are turned off here and on again at the end. An early return added in between
    // would leave the menu without input.
    SetRaycastEnable(false, true, true);
    ctrl->SetIsRaycaterEnable(false);
    // Without a task there is nothing to wait for, so one frame passes instead. The selection is
    // not touched, so it survives the new sort.
    if (task)
        co_await Wait(task);
    else
        co_await NextFrame();
    _refreshItems_Sort();
    SetRaycastEnable(true, true, true);
    ctrl->SetIsRaycaterEnable(true);
}

void MenuReliefEquipWeaponSelect::ClearNewMarks() const
{
    // The ids come from the whole collection, so swords hidden by the filter lose their marks too.
    // Saving afterwards makes the removal last.
    GameManager::RemoveNewItem(Player().WeaponSack().GetUserWeaponIdList());
    GameManager::SaveNewItem();
}

// --- The amulet ---

VQX_COMPONENT(MenuReliefEquipAmuletSelect, "VQX.Menu.MenuReliefEquipAmuletSelect");

void MenuReliefEquipAmuletSelect::OnCreate()
{
    MenuReliefEquipSelectBase::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    const Ref<GameObject> data = Find(DataPath);
    equipedAmulet_Item = data->Find<UIAmuletListItem2>("Asset_equip/Prefab_List_Gofu2");
    statusInfo_Item = data->Find<UIStatusInfomationAmulet>("Asset_data/Contents_parameters");
}

int MenuReliefEquipAmuletSelect::EquippedInCopy() const
{
    return EditedSlot().IsEmptyEquipAmulet() ? 0 : EditedSlot().UserAmuletID();
}

void MenuReliefEquipAmuletSelect::WriteChoice(int id)
{
    Root()->SetEquipAmulet_SelectUnit(id);
}

void MenuReliefEquipAmuletSelect::_createList()
{
    bundleList.Add(UIDefine::CMN_ICON_BUNDLE_NAME);
    page.Build(Player().AmuletSack().DataNum(), Bind(this, &MenuReliefEquipAmuletSelect::FillRow),
               [](UIAmuletListItem2& row) { return row.AmuletIcon() && row.AmuletIcon()->IsIconLoading(); });
}

void MenuReliefEquipAmuletSelect::_creanUpList()
{
    page.Clear();
    bundleList.Release();
}

// Follows the sword list, except that the piece put in front is the one noted at opening. The
// counts are again taken before it is added.
void MenuReliefEquipAmuletSelect::_refreshItems_Sort()
{
    const ListRules rules = Rules();
    const UserAmuletSack& amulets = Player().AmuletSack();
    const auto sorted = amulets.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0));
    ShowCounts(sorted.DisplayNum(), amulets.Limit());
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    auto records = FindShown(sorted, &UserData::GetUserData_Amulet_ByID);
    const char* blank = rules.Bits(0) != 0 ? "BLANK_FORMATION_GOFU_NARROW" : "BLANK_FORMATION_GOFU";
    PutEquippedFirst(
        records, equipedID, [](const UserAmuletData& amulet) { return amulet.UserAmuletID(); },
        [](int id) { return Player().GetUserData_Amulet_ByID(id); });
    page.Show(records, blank);
    _refreshSelectInfo();
}

void MenuReliefEquipAmuletSelect::FillRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet)
{
    row.Icon()->SetParentScrollRect(page.View());
    row.SetData(amulet);
    BindRowButtons(row, amulet->UserAmuletID(),
                   {.onTap = Bind(this, &MenuReliefEquipAmuletSelect::_pushItem),
                    .onHold = Bind(this, [](MenuReliefEquipAmuletSelect& picker, int id) {
                        // Negative ids open no window; the test comes before the id is used.
                        if (id < 0)
                            return;
                        // The window gets a callback that sorts the list and refreshes the preview
                        // again, so changes made there show up here. Unlike the sword list, input
                        // is not switched off meanwhile.
                        GameManager::CreateDetailsGofuWindow(
                            id, Bind(&picker, [](MenuReliefEquipAmuletSelect& self) { self._refreshItems_Sort(); }));
                    })});
    _refreshItem_ButtonStatus_ByItem(row);
}

// Amulets have no check against the unit, so there is no grey look to set. The other marks are
// written both ways for reused rows, and the remove and equip buttons exclude each other.
void MenuReliefEquipAmuletSelect::_refreshItem_ButtonStatus_ByItem(UIAmuletListItem2& row)
{
    const int id = RowButtonID(row.Button());
    row.SetSelect(IsSelected(id));
    row.SetRemoveButtonVisible(IsRemoval(id));
    row.SetEquipButtonVisible(IsSelected(id) && id != equipedID);
    row.SetEquipIconActive(ShowsEquipped(id));
    row.SetNewIconActive(GameManager::IsNewItem(id));
}

void MenuReliefEquipAmuletSelect::RefreshRowOf(int id)
{
    for (const Ref<UIAmuletListItem2>& row : page.Rows()) {
        if (row && row->GetGameObject()->IsActiveSelf() && RowButtonID(row->Button()) == id)
            _refreshItem_ButtonStatus_ByItem(*row);
    }
}

void MenuReliefEquipAmuletSelect::_refreshSelectInfo()
{
    const auto current = equipedID != 0 ? Player().GetUserData_Amulet_ByID(equipedID) : nullptr;
    equipedAmulet_Item->GetGameObject()->SetActive(equipedID != 0);
    if (equipedID != 0)
        equipedAmulet_Item->SetData(current);
    // Removal is tested first, because the selected id is not 0 then either and would otherwise be
    // shown as a new amulet. With nothing selected the equipped amulet is compared with itself, so
    // the preview shows no change.
    const bool isRemoval = equipedID != 0 && selectedID == equipedID;
    const auto target =
        isRemoval ? nullptr : (selectedID != 0 ? Player().GetUserData_Amulet_ByID(selectedID) : current);
    statusInfo_Item->SetData(target, current);
}

void MenuReliefEquipAmuletSelect::ClearNewMarks() const
{
    GameManager::RemoveNewItem(Player().AmuletSack().GetUserAmuletIdList());
    GameManager::SaveNewItem();
}

// --- The auxiliary unit ---

VQX_COMPONENT(MenuReliefEquipUnitSelect, "VQX.Menu.MenuReliefEquipUnitSelect");

void MenuReliefEquipUnitSelect::OnCreate()
{
    MenuReliefEquipSelectBase::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    page.UnwrapPattern();
    const Ref<GameObject> data = Find(DataPath);
    equipedUnitInfo_GO = data->Find("Asset_equip/Asset_Main");
    selectUnitStatusInfo_Item =
        data->Find("Asset_data/Contents_parameters")->GetOrAddComponent<UIStatusInfomationEquipUnit>();
}

int MenuReliefEquipUnitSelect::EquippedInCopy() const
{
    return EditedSlot().IsEmptyEquipUnit() ? 0 : EditedSlot().UserAppendUnitCardID();
}

void MenuReliefEquipUnitSelect::WriteChoice(int id)
{
    Root()->SetEquipUnit_SelectUnit(id);
}

// The frames are built anew on each call around the icons active at that moment, so a caller
// should not keep them across a scroll or a new sort.
std::vector<MenuReliefEquipUnitFrame> MenuReliefEquipUnitSelect::Frames() const
{
    std::vector<MenuReliefEquipUnitFrame> frames;
    for (const Ref<UIUnitIcon2>& icon : page.Rows()) {
        if (icon && icon->GetGameObject()->IsActiveSelf())
            frames.emplace_back(icon->GetGameObject());
    }
    return frames;
}

void MenuReliefEquipUnitSelect::_createList()
{
    BuildUnitCardPage(page, bundleList, Bind(this, &MenuReliefEquipUnitSelect::FillIcon));
}

void MenuReliefEquipUnitSelect::_cleanUpList()
{
    page.Clear();
    bundleList.Release();
}

void MenuReliefEquipUnitSelect::_refreshItems_Sort()
{
    const ListRules rules = Rules();
    const UserUnitCardSack& units = Player().UnitCardSack();
    const auto sorted = units.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), 0);
    // The collection keeps a record of every card; only an owned one can be attached.
    auto records = FindShown(sorted, &UserData::GetUserData_UnitCard_ByID);
    // Cards not owned go before the counting, so the number shown covers only cards that can be
    // listed. If the filter passes 40 records and 25 are owned, it shows 25.
    std::erase_if(records, [](const auto& card) { return !card->isHaveCard(); });
    const auto owned = std::ranges::count_if(units.DataList(), [](const auto& card) { return card->isHaveCard(); });
    ShowCounts(static_cast<int>(records.size()), static_cast<int>(owned));
    // No limit to show: the count stands alone, without the slash that would lead to one.
    CountGroup()->SetText("rightValue", "");
    CountGroup()->SetPinHide(true);
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    // Comes after the count, so an equipped card the filter hides is not in the number. The
    // preview is not refreshed here: sorting changes neither the selected nor the equipped id.
    PutEquippedFirst(
        records, equipedID, [](const UserUnitCardData& card) { return card.UserCardID(); },
        [](int id) { return Player().GetUserData_UnitCard_ByID(id); });
    page.Show(records, "BLANK_MEMBER_MAIN");
}

void MenuReliefEquipUnitSelect::FillIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card)
{
    icon.SetIconNotUnloadImage(true);
    icon.SetData(card);
    // The id is put on the button before the refresh below, which reads it back and does nothing
    // for an id of 0.
    BindRowButton(icon.Button(), card->UserCardID(),
                  {.onTap = Bind(this, &MenuReliefEquipUnitSelect::_pushItem),
                   .onHold = Bind(this, &MenuReliefEquipUnitSelect::OnIconHold)});
    MenuReliefEquipUnitFrame frame(icon.GetGameObject());
    _refreshItemInformation(frame);
}

void MenuReliefEquipUnitSelect::OnIconHold(int id)
{
    // No callback is given, so the list is not sorted again after the window, unlike with swords
    // and amulets.
    GameManager::CreateDetailsUnitWindow(id, nullptr);
}

// The lent unit's own card is greyed and takes no tap; the auxiliary unit now set is marked, and can be tapped.
void MenuReliefEquipUnitSelect::_refreshItemInformation(MenuReliefEquipUnitFrame& frame)
{
    const Ref<UIUnitIcon2> icon = frame.UnitIcon();
    const int id = RowButtonID(icon->Button());
    if (id == 0)
        return;
    const UserPartyUnitData& slot = EditedSlot();
    // The unit's own card is tested before the equipped one, so that look wins if both ids were
    // the same. An empty slot has no own card, and then no card is greyed for this reason.
    if (!slot.IsEmpty() && id == slot.UserUnitCardID()) {
        icon->SetCondition(EIconCondition::SameChara, false);
        icon->SetFilterVisible(true);
    } else if (id == equipedID) {
        icon->SetCondition(EIconCondition::Append, false);
    } else {
        icon->SetCondition(EIconCondition::None, false);
    }
    // The two icons exclude each other: remove for the selected card that is already equipped,
    // equip for another selected card.
    icon->SetRemoveIconVisible(IsRemoval(id));
    icon->SetUnderEquipIconVisible(IsSelected(id) && id != equipedID);
    frame.SetSelect(IsSelected(id), id == equipedID);
}

void MenuReliefEquipUnitSelect::RefreshRowOf(int id)
{
    for (MenuReliefEquipUnitFrame& frame : Frames()) {
        if (RowButtonID(frame.UnitIcon()->Button()) == id)
            _refreshItemInformation(frame);
    }
}

void MenuReliefEquipUnitSelect::_refreshSelectInfo()
{
    const UserPartyUnitData& slot = EditedSlot();
    const auto current = equipedID != 0 ? Player().UnitCardSack().GetDataByID(equipedID, false) : nullptr;
    // The panel depends on the record found, not on the id alone, so an equipped id without a
    // usable record hides it and the card is not read.
    const bool hasEquipped = !UserUnitCardData::IsNullOrEmpty(current);
    equipedUnitInfo_GO->SetActive(hasEquipped);
    if (hasEquipped) {
        equipedUnitInfo_GO->Find<UIUnitIcon2>("Asset_mainIcon2")->SetData(current);
        equipedUnitInfo_GO->Find<TextController>("Text_Name")->SetText(current->CardName_FromMaster());
        const auto master = current->readMasterUnitCard;
        // Master data or the character may be missing; the school text is then cleared, so that
        // the text of an earlier card does not stay.
        const auto character = master ? master->exp_character_master_data : nullptr;
        equipedUnitInfo_GO->Find<TextController>("Text_School")
            ->SetText(character ? GameManager::GetAffiliationName(character->Affiliation()) : "");
    }
    const bool isRemoval = equipedID != 0 && selectedID == equipedID;
    const auto target =
        isRemoval ? nullptr : (selectedID != 0 ? Player().UnitCardSack().GetDataByID(selectedID, false) : current);
    // The lent unit's card is the base of the comparison, followed by the auxiliary unit after the
    // change and the one before it. A removal passes null as the new one; an empty slot passes
    // null as the base.
    selectUnitStatusInfo_Item->SetCompareData(slot.IsEmpty() ? nullptr : slot.readUserUnitCardData, target, current);
}

} // namespace VQX::Menu
