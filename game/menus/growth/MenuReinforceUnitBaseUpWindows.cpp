/*
 * Lets the player pay for a unit's next base-up: a window offers the alternative materials beside
 * the parameter gains, and a dialog asks once more. SetUp binds the widgets that Open fills, so it
 * has to run first. Open packs a material's id and need into its button's label, and a push brings
 * that label to Choose, which unpacks it into the window's answer. Window and dialog both compare
 * the unit as it is with the unit at one base-up more.
 */
#include "game/menus/growth/MenuReinforceUnitBaseUpWindows.h"

#include "engine/base/Log.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextExGroup.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitBaseUpWindow, "VQX.Menu.MenuReinforceUnitBaseUpWindow");
VQX_COMPONENT(MenuReinforceUnitBaseUpDialog, "VQX.Menu.MenuReinforceUnitBaseUpDialog");

namespace {

// A material button's label ends in its need, in this many digits, so a need stays below 1000.
constexpr size_t NeedDigits = 3;

} // namespace

void MenuReinforceUnitBaseUpWindow::SetUp()
{
    GameObject& baseUp =
        SetUpMaterialWindow("anchor_window_baseUp/anim_windows", "anchor_window_baseUp/anim_windows/Asset_baseUp");
    for (int index = 0; index < MaterialButtonCount; ++index) {
        const Ref<GameObject> slot = baseUp.Find(fmt::format("Asset_material/Contents/Asset_Items_{:02}", index));
        itemList[index] = slot->GetOrAddComponent<UIReinforceUnitMaterialItemButton>();
        itemList[index]->SetActive(false);
        // The buttons share one handler; the label in the second argument tells which material was
        // pushed.
        itemList[index]->TopButton()->SetPushCallback(
            Bind(this, [](MenuReinforceUnitBaseUpWindow& window, const std::string&, const std::string& label) {
                window.Choose(label);
            }));
    }
    paramValueContent_GO = baseUp.Find("Asset_learningData/Contents");
    paramValueBase_GO = paramValueContent_GO->Find("Asset_PARAM");
    paramValueBase_GO->SetActive(false);
    // Rows are added in the order of PARAM_LIST, so a row and its parameter share an index when
    // Open hands both lists to ShowParameterGains.
    for (size_t index = 0; index < std::size(PARAM_LIST); ++index) {
        const Ref<GameObject> row = paramValueBase_GO->Clone(paramValueContent_GO);
        paramUI_List.push_back(row->GetOrAddComponent<UIReinforceUnitParamValueItem>());
    }
    baseUpIcon_UI = baseUp.Find("Contents")->GetOrAddComponent<UIReinforceUnitBaseUpIconGroup>();
    baseUp_TextGroup = baseUp.FindDeep("ValueObj_baseup")->GetComponent<TextExGroup>();
}

void MenuReinforceUnitBaseUpWindow::Open(Settings settings)
{
    // Moves just the callback out of settings; the unit and the materials are still read below.
    OpenFor(std::move(settings.endCallback));
    const UserUnitCardData& unit = *settings.unitData;
    const int nextCount = unit.BaseUpCount() + 1;

    ShowParameterGains(
        paramUI_List, PARAM_LIST,
        [&unit, nextCount](auto type) { return unit.CalcParameter(type, nextCount) - unit.CalcParameter(type); }, true);
    // Hides what an earlier opening left: after three materials, an opening with one would
    // otherwise keep two old buttons up.
    for (const Ref<UIReinforceUnitMaterialItemButton>& button : itemList)
        button->SetActive(false);
    for (size_t index = 0; index < settings.itemInfo.size(); ++index) {
        const ReinforceItemInfo& item = settings.itemInfo[index];
        if (index >= itemList.size()) {
            Log::Error("MenuReinforceUnitBaseUpWindow: more materials than buttons");
            break;
        }
        itemList[index]->SetActive(true);
        itemList[index]->SetData(item.itemMaster, item.needNum, item.haveNum);
        // The padding to three digits lets Choose cut the need off by length: id 5001 with need 25
        // becomes 5001025.
        itemList[index]->TopButton()->SetLabel(fmt::format("{}{:03}", item.itemMaster->ItemMasterID(), item.needNum));
    }
    BeginOpen();
    ShowGroupName(settings.itemInfo.empty() || !settings.itemInfo.front().itemMaster
                      ? std::string()
                      : settings.itemInfo.front().itemMaster->CategoryName());
    baseUpIcon_UI->SetBaseUpCount_Expect(nextCount);
    baseUp_TextGroup->SetText("rightValue", std::to_string(BaseUpMax));
    // A unit with one base-up shows 2 here against 4 on the right, the count it will have.
    baseUp_TextGroup->SetText("leftValue", std::to_string(nextCount));
}

// The label is the item's id followed by its need.
void MenuReinforceUnitBaseUpWindow::Choose(const std::string& label)
{
    if (label.size() < NeedDigits)
        return;
    // From 5001025 this takes 5001 as the id and 25 as the number; stoi reads base ten, so the
    // leading zero does no harm.
    Answer({.isCancel = false,
            .selectItemMasterID = label.substr(0, label.size() - NeedDigits),
            .num = std::stoi(label.substr(label.size() - NeedDigits))});
}

void MenuReinforceUnitBaseUpDialog::BindMore(GameObject& contents)
{
    status_UI = contents.Find("Asset_parameter")->GetOrAddComponent<UIStatusInfomationUnitBasic>();
    // The panel is the dialog's own, so it asks no dialog that is gone.
    const Ref<MenuReinforceUnitBaseUpDialog> dialog(this);
    // The delegates look targetUnit up at each call, so the panel is bound once and still follows
    // a change of unit.
    status_UI->DelegateCheckEmptyParam = [dialog](GameDefine::EUnitParameterType) { return !dialog->targetUnit; };
    // Now is the value after the base-up and Comp the present one: at count 2, Now is worked out
    // for count 3.
    status_UI->DelegateGetNowParam = [dialog](GameDefine::EUnitParameterType type) {
        const auto& unit = dialog->targetUnit;
        return unit ? unit->CalcParameter(type, unit->BaseUpCount() + 1) : 0;
    };
    status_UI->DelegateGetCompParam = [dialog](GameDefine::EUnitParameterType type) {
        return dialog->targetUnit ? dialog->targetUnit->CalcParameter(type) : 0;
    };
}

void MenuReinforceUnitBaseUpDialog::ShowMore()
{
    status_UI->RefreshDisp();
}

} // namespace VQX::Menu
