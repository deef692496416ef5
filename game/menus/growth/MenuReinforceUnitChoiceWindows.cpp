/*
 * Runs the choice windows of the growth board: picking one parameter of a free grid, paying for an
 * awakening or for a special move's next level, and browsing the stock of materials. The three
 * choice windows share one cycle: Open sets up on first use, fills the widgets from its Settings
 * and resets the result, a button stores the choice and calls EndWindow, and NotifyEnd passes the
 * result to the caller's callback. The result starts as a cancel, so it means a choice only after
 * the deciding button was pushed. The material dialog has no result and refills its groups from
 * the player's data at each opening.
 */
#include "game/menus/growth/MenuReinforceUnitChoiceWindows.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Limits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(UIReinforceUnitFreeSelectItem, "VQX.Menu.UIReinforceUnitFreeSelectItem");
VQX_COMPONENT(MenuReinforceUnitFreeReleaseWindow, "VQX.Menu.MenuReinforceUnitFreeReleaseWindow");
VQX_COMPONENT(MenuReinforceUnitAwakeWindow, "VQX.Menu.MenuReinforceUnitAwakeWindow");
VQX_COMPONENT(MenuReinforceMaterialListDialog, "VQX.Menu.MenuReinforceMaterialListDialog");
VQX_COMPONENT(MenuReinforceUnitOhgiLevelUpWindow, "VQX.Menu.MenuReinforceUnitOhgiLevelUpWindow");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;
using Param = GameDefine::EUnitParameterType;

} // namespace

// Looks the widgets up on first use, and isAwake keeps later calls from searching again. The other
// methods call it before they touch a widget, so the owner may use the item straight after adding
// the component. The named children must already stand under this object.
void UIReinforceUnitFreeSelectItem::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    value_UI = Find("PARAM")->GetOrAddComponent<UIReinforceUnitParamValueItem>();
    itemGroup_UI = Find("Materials")->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>();
    valueBaseColor_Image = Find<ImageAssetController>("Image_base/base_color");
    decide_Button = Find<ButtonController>("BUTTON_CMN_01_0");
    decideButton_Text = Find<TextController>("BUTTON_CMN_01_0/gfx/Image_Dialog_Button/Text_Dialog_Text_000");
    necessaryMoney_Text = Find<TextController>("Asset_necessaryMoney/Text_possession");
}

Ref<ButtonController> UIReinforceUnitFreeSelectItem::DecideButton()
{
    Bind();
    return decide_Button;
}

Ref<TextController> UIReinforceUnitFreeSelectItem::DecideButtonText()
{
    Bind();
    return decideButton_Text;
}

void UIReinforceUnitFreeSelectItem::ClearItem()
{
    Bind();
    itemGroup_UI->ClearItems();
}

void UIReinforceUnitFreeSelectItem::AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int need, int have)
{
    Bind();
    itemGroup_UI->AddItem(item, need, have);
}

void UIReinforceUnitFreeSelectItem::SetNecessaryMoney(int need, int have)
{
    Bind();
    necessaryMoney_Text->SetText(std::to_string(need));
    // The colour turns at strictly less than the price: a price of 500 with 499 held is drawn as a
    // shortage, with 500 held in the default colour.
    necessaryMoney_Text->SetTextColor(have < need ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

// The base takes the colour of the parameter; other kinds keep the one it has.
void UIReinforceUnitFreeSelectItem::SetParam(GameDefine::EUnitParameterType type, int value)
{
    Bind();
    value_UI->SetData_AddValueMode(type, value);
    const int index = static_cast<int>(type);
    // The enum value itself serves as the colour index, so this range test relies on the
    // parameters from PRM_HP to PRM_MEN having consecutive values. A type outside the range must
    // not reach SetImageColor. The image is optional here.
    if (valueBaseColor_Image && index >= static_cast<int>(Param::PRM_HP) && index <= static_cast<int>(Param::PRM_MEN))
        valueBaseColor_Image->SetImageColor(index);
}

bool MenuReinforceUnitFreeReleaseWindow::Settings::SelectInfo::IsCondition(int haveMoney) const
{
    if (isLearning || !paramMaster)
        return false;
    // Cost slots without an item do not count against the option. A material needed 3 times with 2
    // held blocks it; with 3 held it passes, and money equal to the price is enough.
    const bool isItemShort = std::ranges::any_of(
        items, [](const ReinforceItemInfo& item) { return item.itemMaster && item.haveNum < item.needNum; });
    return !isItemShort && haveMoney >= paramMaster->CostGameMoney();
}

void MenuReinforceUnitFreeReleaseWindow::SetUp()
{
    SetUpWindow("anchor_window_free/anim_windows");
    GameObject& free = *Find("anchor_window_free/anim_windows/Asset_free");
    select00_Item = free.Find("Asset_material_00")->GetOrAddComponent<UIReinforceUnitFreeSelectItem>();
    select01_Item = free.Find("Asset_material_01")->GetOrAddComponent<UIReinforceUnitFreeSelectItem>();
    // One handler serves both options: the side is bound into the callback here, and Decide turns
    // it into the parameter index that ShowOption stored for that side.
    const auto bindDecide = [this](UIReinforceUnitFreeSelectItem& item, bool isRight) {
        const Ref<ButtonController> button = item.DecideButton();
        button->SetPushCmnSEType(ESECommonUI::TapButton);
        button->SetPushCallback(Bind(this, &MenuReinforceUnitFreeReleaseWindow::Decide, isRight));
    };
    bindDecide(*select00_Item, false);
    bindDecide(*select01_Item, true);
    close_Button = FindButton(free, "BUTTON_close", ESECommonUI::CloseWindow,
                              Bind(this, &MenuReinforceUnitFreeReleaseWindow::Cancel));
    back_Button = FindButton(free, "back_Button", ESECommonUI::CloseWindow,
                             Bind(this, &MenuReinforceUnitFreeReleaseWindow::Cancel));
    haveMoney_Text = free.Find<TextController>("Asset_PossessionMoney/Text_possession");
    result.Clear();
}

void MenuReinforceUnitFreeReleaseWindow::Open(Settings settings)
{
    if (!isAwake)
        SetUp();
    BeginOpen();
    endCallback = settings.endCallback;
    // Gives null past the end of the list, and ShowOption hides its widget for null. A list with
    // one entry therefore shows the left option alone, and an empty list shows neither.
    const auto entry = [&settings](size_t index) {
        return index < settings.selectInfoList.size() ? &settings.selectInfoList[index] : nullptr;
    };
    ShowOption(*select00_Item, entry(0), settings.haveMoney, btnLeftParamIndex);
    ShowOption(*select01_Item, entry(1), settings.haveMoney, btnRightParamIndex);
    // Only the drawn balance is capped at the limit. ShowOption above gets the full amount, so
    // affordability is judged on what the player really holds.
    haveMoney_Text->SetText(std::to_string(std::min(settings.haveMoney, GameDefine::GAME_MONEY_DRAW_LIMIT)));
    result.Clear();
}

void MenuReinforceUnitFreeReleaseWindow::ShowOption(UIReinforceUnitFreeSelectItem& widget,
                                                    const Settings::SelectInfo* info, int haveMoney,
                                                    int& buttonParamIndex)
{
    // The old materials go before the null test, so a widget hidden now does not show them when a
    // later opening uses it again.
    widget.ClearItem();
    widget.GetGameObject()->SetActive(info != nullptr);
    if (!info)
        return;
    const bool isEnabled = info->IsCondition(haveMoney);
    widget.DecideButton()->SetEnable(isEnabled);
    // Remembers the option's index within the grid, which can differ from its side: the left
    // button may stand for index 1. Decide reports this value, not the side.
    buttonParamIndex = info->paramIndex;
    // The learning text needs both a disabled button and the held option. An option disabled for
    // lack of money or materials keeps the default text, and the colours of the amounts show what
    // is short.
    widget.DecideButtonText()->SetText(MenuText(!isEnabled && info->isLearning
                                                    ? "REINFORCE_UNIT_FREE_OPEN_BUTTON_LEARNING"
                                                    : "REINFORCE_UNIT_FREE_OPEN_BUTTON_DEFAULT"));
    if (info->paramMaster) {
        widget.SetParam(info->paramMaster->ParamType(), info->paramMaster->ParamValue());
        widget.SetNecessaryMoney(info->paramMaster->CostGameMoney(), haveMoney);
    }
    for (const ReinforceItemInfo& item : info->items) {
        if (item.itemMaster)
            widget.AddItem(item.itemMaster, item.needNum, item.haveNum);
    }
}

void MenuReinforceUnitFreeReleaseWindow::Decide(bool isRight)
{
    // Ignores taps when the window is not open or its step has reached CloseAnim_Ready. Without
    // this, a second tap during the closing could replace the result already chosen and end the
    // window twice. The comparison relies on the closing steps coming last in EStep.
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    result = {isRight ? btnRightParamIndex : btnLeftParamIndex, false};
    EndWindow();
}

void MenuReinforceUnitFreeReleaseWindow::Cancel()
{
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    // Clearing restores the defaults, selectIndex -1 and isCancel true, so a caller that tests
    // isCancel first does not take the index for a choice.
    result.Clear();
    EndWindow();
}

void MenuReinforceUnitFreeReleaseWindow::NotifyEnd()
{
    // The callback is optional: a caller that waits for the window and then reads GetResult can
    // leave it empty.
    if (endCallback)
        endCallback(result);
}

void MenuReinforceUnitAwakeWindow::SetUp()
{
    SetUpWindow("anchor_window_awake/anim_windows");
    GameObject& awake = *Find("anchor_window_awake/anim_windows/Asset_awake");
    awake_Button = FindButton(awake, "BUTTON_CMN_01_0", ESECommonUI::TapButton,
                              Bind(this, &MenuReinforceUnitAwakeWindow::End, false));
    close_Button = FindButton(awake, "BUTTON_close", ESECommonUI::CloseWindow,
                              Bind(this, &MenuReinforceUnitAwakeWindow::End, true));
    back_Button = FindButton(awake, "back_Button", ESECommonUI::CloseWindow,
                             Bind(this, &MenuReinforceUnitAwakeWindow::End, true));
    itemGroup_UI = awake.Find("Asset_material")->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>();
    result.Clear();
}

void MenuReinforceUnitAwakeWindow::Open(Settings settings)
{
    if (!isAwake)
        SetUp();
    BeginOpen();
    endCallback = settings.endCallback;
    itemGroup_UI->ClearItems();
    for (const ReinforceItemInfo& item : settings.itemInfo)
        itemGroup_UI->AddItem(item.itemMaster, item.needNum, item.haveNum);
    // The button follows the costs listed in these settings and is not checked again while the
    // window is open. The caller must therefore build the settings from the current stock for each
    // opening.
    awake_Button->SetEnable(settings.IsCondition());
    result.Clear();
}

void MenuReinforceUnitAwakeWindow::End(bool isCancel)
{
    // The flag was bound to the buttons in SetUp: false for the awakening button, true for the
    // close and back buttons. Once the closing has begun, further taps leave the result alone.
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    result.isCancel = isCancel;
    EndWindow();
}

void MenuReinforceUnitAwakeWindow::NotifyEnd()
{
    if (endCallback)
        endCallback(result);
}

void MenuReinforceUnitOhgiLevelUpWindow::SetUp()
{
    SetUpWindow("anchor_window_ohgi/anim_windows");
    GameObject& ohgi = *Find("anchor_window_ohgi/anim_windows/Asset_ohgi");
    close_Button = FindButton(ohgi, "ButtonView/Button_close", ESECommonUI::CloseWindow,
                              Bind(this, &MenuReinforceUnitOhgiLevelUpWindow::End, true));
    decide_Button = FindButton(ohgi, "ButtonView/Button_up", ESECommonUI::TapButton,
                               Bind(this, &MenuReinforceUnitOhgiLevelUpWindow::End, false));
    back_Button = FindButton(ohgi, "back_Button", ESECommonUI::CloseWindow,
                             Bind(this, &MenuReinforceUnitOhgiLevelUpWindow::End, true));
    GameObject& data = *ohgi.Find("Asset_ohgiData");
    skill_Icon = data.GetComponentInChildren<UISkillIconSet>(Inactive::Include);
    skillName_Text = data.Find<TextController>("Text_name");
    lv_Text = data.Find<TextController>("Text_lv");
    itemGroup_UI = ohgi.Find("Asset_material")->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>();
    result.Clear();
}

void MenuReinforceUnitOhgiLevelUpWindow::Open(Settings settings)
{
    if (!isAwake)
        SetUp();
    BeginOpen();
    // Settings without a material disable the button, so a move with no cost row for its next
    // level can be viewed but not raised.
    decide_Button->SetEnable(settings.IsCondition());
    itemGroup_UI->ClearItems();
    endCallback = settings.endCallback;
    for (const ReinforceItemInfo& item : settings.itemInfo)
        itemGroup_UI->AddItem(item.itemMaster, item.needNum, item.haveNum);

    // A skill found here implies that there is a unit, so the level line below may read unitData
    // whenever skill is set. With no skill the name is empty and the level shows a dash.
    const auto skill = settings.unitData ? settings.unitData->readMasterSkill_ohgi() : nullptr;
    skill_Icon->SetData(skill);
    skillName_Text->SetText(skill ? skill->SkillName() : std::string());
    // Shows the level the move will reach, not the one it has: a move at level 3 shows 4.
    lv_Text->SetText(skill ? std::to_string(settings.unitData->OhgiLevel() + 1) : std::string("-"));
    result.Clear();
}

void MenuReinforceUnitOhgiLevelUpWindow::End(bool isCancel)
{
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    result.isCancel = isCancel;
    EndWindow();
}

void MenuReinforceUnitOhgiLevelUpWindow::NotifyEnd()
{
    if (endCallback)
        endCallback(result);
}

void MenuReinforceMaterialListDialog::OnCreate()
{
    MenuScene::OnCreate();
    // Either OnCreate or Open may be the first to need the widgets, and the flag makes the set-up
    // run once. A second run would destroy the filled groups and switch the dialog off.
    if (!isAwake)
        SetUp();
}

// A group for each category, made once; a category without items leaves its group empty below the others.
void MenuReinforceMaterialListDialog::SetUp()
{
    isAwake = true;
    isOpen = false;
    GameObject& window = *Find("anchor_window_item_list/anchor_main/anim_main/Img_Cmn_Window_White_000");
    decide_Button = window.FindDeep("Button_Close")->GetComponent<ButtonController>();
    decide_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    decide_Button->SetPushCallback(Bind(this, &MenuReinforceMaterialListDialog::Close));
    scrollRect = window.Find<ScrollRect>("Dialog_Widget/Dialog_Present_Bulk/Scroll View");
    const Ref<GameObject> content = scrollRect->Content()->GetGameObject();
    itemBase_GO = content->Find("Asset_material");
    itemBase_GO->SetActive(false);
    // Keeps the inactive template and removes its siblings, so the content holds nothing but the
    // clones added below. The template must survive, since AddGroup clones it.
    for (const Ref<GameObject>& child : content->Children()) {
        if (child != itemBase_GO)
            child->Destroy();
    }
    GetGameObject()->SetActive(false);
    for (const Ref<UIReinforceUnitMaterialItemGroup>& group : materialList)
        group->GetGameObject()->Destroy();
    materialList.clear();
    for (size_t index = 0; index < std::size(ITEM_CATEGORY_MASTER_ID_LIST); ++index)
        AddGroup();
}

Ref<UIReinforceUnitMaterialItemGroup> MenuReinforceMaterialListDialog::AddGroup()
{
    const Ref<GameObject> clone = itemBase_GO->Clone(scrollRect->Content()->GetGameObject());
    clone->SetActive(true);
    materialList.push_back(clone->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>());
    return materialList.back();
}

// Takes the first free group in list order, which packs the filled groups at the top. If none is
// free, a new clone is appended, so a caller gets a group in either case.
Ref<UIReinforceUnitMaterialItemGroup> MenuReinforceMaterialListDialog::FreeGroup()
{
    for (const Ref<UIReinforceUnitMaterialItemGroup>& group : materialList) {
        if (group->IsFree())
            return group;
    }
    return AddGroup();
}

void MenuReinforceMaterialListDialog::Open()
{
    if (!isAwake)
        SetUp();
    // Every group is emptied before the first is filled. FreeGroup would otherwise pass over
    // groups still in use from the last opening, and the stock would be listed twice.
    for (const Ref<UIReinforceUnitMaterialItemGroup>& group : materialList)
        group->ClearItems();
    const UserData& player = GameManager::GetUserData();
    for (const char* category : ITEM_CATEGORY_MASTER_ID_LIST) {
        const auto items = GameManager::GetMasterDatas_ItemByCategory(category);
        // Skipping before FreeGroup matters: an empty category takes no group. If the first and
        // third categories have items and the second has none, they fill two neighbouring groups
        // without a gap.
        if (items.empty())
            continue;
        const Ref<UIReinforceUnitMaterialItemGroup> group = FreeGroup();
        for (const auto& item : items)
            group->AddItem(item, player.GetItemHaveNum_ByMasterID(item->ItemMasterID()));
    }
    isOpen = true;
    GetGameObject()->SetActive(true);
}

void MenuReinforceMaterialListDialog::Close()
{
    isOpen = false;
    GetGameObject()->SetActive(false);
}

} // namespace VQX::Menu
