/*
 * Lets the player pick a formation for the party being set up, flip a unit between the lines and
 * swap neighbouring units. OnCreate wires the buttons once; OnPreOpen builds the list rows, sorts
 * them and paints the party's state, and OnPostClose clears the rows. The tap handlers fetch the
 * party from Root() anew, change it and repaint from it, so the screen keeps no copy of the choice
 * that could drift from the party.
 */
#include "game/menus/party/MenuPartyFormationSelect.h"

#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/lists/FormationRows.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/UIMenuPartyTopData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIFormationListItem2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr const char* DataPath = "anchor_main/anim_main/Data";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
// Shown for the name and the level of a preset without a formation.
constexpr const char* NoFormation = "-";

UserFormationSack& Formations()
{
    return GameManager::GetUserData().FormationSack();
}

// Adapts a handler that takes a number to the two strings of a push callback: the first is
// ignored, the second, the button's label, is parsed. Label "2" calls the handler with 2; a label
// that is not a number calls nothing.
template <class Handler>
ButtonController::PushCallback ByLabel(MenuPartyFormationSelect* screen, Handler handler)
{
    return Bind(screen, [handler](MenuPartyFormationSelect& self, const std::string&, const std::string& label) {
        if (const std::optional<int> value = Strings::ParseInt(label))
            (self.*handler)(*value);
    });
}

} // namespace

VQX_COMPONENT(MenuPartyFormationSelect, "VQX.Menu.MenuPartyFormationSelect");

void MenuPartyFormationSelect::OnCreate()
{
    PartyListLevel::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    SetSortButton(ListGroup());
    if (const auto decide = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE")) {
        decide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        // The root is looked up when the button is pushed, and a push while it is gone or busy is
        // dropped.
        decide->SetPushCallback([](auto&&...) {
            if (const Ref<MenuPartyCtrl> root = Root(); root && root->IsIdle())
                root->RequestBackHierarchy(false, false);
        });
    }
    const Ref<GameObject> formation = Find(std::string(DataPath) + "/Asset_formationData");
    // Slots count from 0 but the scene objects from 1: slot 0 is Asset_unitData1 and slot 3 is
    // Asset_unitData4.
    for (int slot = 0; slot < static_cast<int>(unit_ItemList.size()); ++slot) {
        const auto row =
            formation->Find("Asset_unitData" + std::to_string(slot + 1))->GetOrAddComponent<UIMenuPartyTopUnitData>();
        const auto flip = ByLabel(this, &MenuPartyFormationSelect::_pushChangeLineButton);
        row->SetHandlers({.icon = flip, .base = flip});
        unit_ItemList[slot] = row;
    }
    // Button index swaps slots index and index + 1, so three buttons serve four slots. Their
    // object names do count from 0: 00, 01, 02.
    for (int index = 0; index < ExchangeButtonCount; ++index) {
        const auto swap =
            formation->Find<ButtonController>(fmt::format("Asset_TairestuChange/Button_TairestuChange{:02}", index));
        swap->GetGameObject()->SetActive(true);
        swap->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        // The label is how _exchangeButton learns which button was pushed, so it must stay a plain
        // number.
        swap->SetLabel(std::to_string(index));
        swap->SetPushCallback(ByLabel(this, &MenuPartyFormationSelect::_exchangeButton));
    }
    name_Text = Find<TextController>(std::string(DataPath) + "/Asset_formationName/Text_formationName");
    level_Text = Find<TextController>(std::string(DataPath) + "/Asset_formationName/Text_Lv");
}

void MenuPartyFormationSelect::OnDestroy()
{
    PartyListLevel::OnDestroy();
    // Marks are removed for the sack's whole id list, not just for rows the filter let through,
    // and saved after that.
    GameManager::RemoveNewItem(Formations().GetUserFormationIdList());
    GameManager::SaveNewItem();
}

Task MenuPartyFormationSelect::OnPreOpen()
{
    co_await PartyListLevel::OnPreOpen();
    // The order matters: placing needs the rows to exist, and _refreshEquip walks those same rows
    // to mark the chosen one.
    _createItems();
    _refreshItems_Sort();
    _refreshEquip();
}

Task MenuPartyFormationSelect::OnPostClose()
{
    co_await PartyListLevel::OnPostClose();
    _deleteItems();
}

void MenuPartyFormationSelect::_createItems()
{
    const auto choose = Bind(this, &MenuPartyFormationSelect::_pushItem);
    // The hold handler looks the formation up by id at the moment of the hold and needs nothing
    // from the screen.
    const RowHandlers handlers{.onTap = choose, .onHold = Bind(this, [](MenuPartyFormationSelect&, int id) {
                                                    GameManager::CreateDetailsFormationWindow(
                                                        {.data = Formations().GetData_ByUserFormationID(id)});
                                                })};
    item_List.Build(page, handlers);
}

void MenuPartyFormationSelect::_deleteItems()
{
    item_List.Clear();
}

void MenuPartyFormationSelect::_refreshItems_Sort()
{
    // One set of rules feeds both the sort and the sort button, so the button cannot show another
    // order than the list has.
    const ListRules rules = Rules();
    const auto sorted = Formations().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0));
    ShowCounts(sorted.DisplayNum(), Formations().DataNum());
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    item_List.Place(sorted);
    page.ShowBlank(sorted.DisplayNum() == 0, "BLANK_FORMATION_FORMATION");
}

void MenuPartyFormationSelect::_refreshEquip()
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    // 0 stands for no formation, the same value that _pushItem turns away.
    const int chosen = party ? party->UserFormationID() : 0;
    for (const FormationRows::Row& row : item_List.Rows()) {
        row.item->SettingCondition(GameDefine::EIconConditionScene::PartyList);
        row.item->SetSelect(row.userFormationID == chosen);
    }
    // Without a party, or with an empty formation, this stays null and both texts below fall back
    // to the dash.
    const auto formation = party && !party->IsFormationEmpty() ? party->readUserFormationData : nullptr;
    name_Text->SetText(formation ? formation->FormationName_FromMaster() : NoFormation);
    level_Text->SetText(formation ? std::to_string(formation->Level()) : NoFormation);
    for (int slot = 0; slot < static_cast<int>(unit_ItemList.size()); ++slot)
        _refreshUnit(slot);
}

void MenuPartyFormationSelect::_refreshUnit(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(unit_ItemList.size()))
        return;
    const auto party = Root()->SettingTargetPartyData_Actual();
    UIMenuPartyTopUnitData& row = *unit_ItemList[slot];
    row.SetData(party, party ? party->GetUnitData(slot) : nullptr, slot, {});
    row.SetView(EPartyTopViewType::Param, true);
    // A tower unit short of the floor's uses looks disabled, yet still changes its line.
    const Ref<UIUnitIcon2> icon = row.UnitIcon();
    const bool isShort = icon && icon->SetTowerUseCount(Root()->PatryMenuSettings());
    if (icon) {
        // Both calls are made with false too, so a unit that moves into this row does not inherit
        // the disabled look of the one before.
        icon->Button()->SetSurfaceDisable(isShort);
        icon->Button()->SetSurfaceDisablePlaySE(isShort);
    }
}

// A formation the player does not have takes the preset's away.
void MenuPartyFormationSelect::_pushItem(int userFormationID)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    if (!party || userFormationID == 0)
        return;
    party->SetFormation_Safe(GameManager::GetUserData().GetUserData_Formation_ByID(userFormationID), true);
    // Repaints without sorting again, so the tapped row stays where the player tapped it.
    _refreshEquip();
}

void MenuPartyFormationSelect::_pushChangeLineButton(int slot)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    const auto unit = party ? party->GetUnitData(slot) : nullptr;
    if (!unit)
        return;
    // Back becomes Front; any other line becomes Back.
    party->SetUnitLine_Safe(slot, unit->Line() == GameDefine::ELine::Back ? GameDefine::ELine::Front
                                                                          : GameDefine::ELine::Back);
    _refreshEquip();
}

void MenuPartyFormationSelect::_exchangeButton(int first)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    // first may be 0 to 2, which keeps first + 1 within the last slot, 3.
    if (!party || first < 0 || first >= ExchangeButtonCount)
        return;
    party->ExchangeUnitData(first, first + 1);
    // A swap changes just two rows: button 1 exchanges slots 1 and 2 and repaints those, leaving
    // the list, the name and the level alone.
    _refreshUnit(first);
    _refreshUnit(first + 1);
}

} // namespace VQX::Menu
