/*
 * Runs the unit panel of the growth board. SetUnitData passes a card to the icon, texts and
 * parameter view; the preview methods store what an action would add to each parameter; SwitchInfo
 * moves between the parameters and the skill pages. The parameter table pulls its numbers through
 * callbacks into the parameter view, so a changed gain is followed by RefreshDisp to be seen.
 * OnCreate has to come before the other calls, because it binds the widgets that they use.
 */
#include "game/menus/growth/UIReinforceUnitUnitData.h"

#include "engine/base/Format.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/growth/ReleaseGridRequests.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextExGroup.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIReinforceUnitUnitData, "VQX.Menu.UIReinforceUnitUnitData");

namespace {

using ESkillType = GameDefine::ESkillType;
using Param = GameDefine::EUnitParameterType;

// The board level's cap that the panel shows beside it.
constexpr int ShownBoardLevelCap = 80;

constexpr int ParameterView = 0;
constexpr int FirstSkillView = 1;
constexpr int SecondSkillView = 2;
constexpr const char* SkillLabel = "REINFORCE_UNIT_PARAM_VIEW_SWITCH_LABEL_SKILL";
constexpr const char* SkillPageLabel = "REINFORCE_UNIT_PARAM_VIEW_SWITCH_LABEL_SKILL_PAGE";
constexpr const char* ParamLabel = "REINFORCE_UNIT_PARAM_VIEW_SWITCH_LABEL_PARAM";

// The label names the view that the next tap shows.
std::string SwitchLabel(int view, int views)
{
    // With a single skill page the label needs no number and just flips between the two names.
    if (views < 3)
        return MenuText(view == ParameterView ? SkillLabel : ParamLabel);
    if (view == SecondSkillView)
        return MenuText(ParamLabel);
    // The index of the present view equals the number of the skill page that follows it: view 0
    // announces page 1, and view 1 announces page 2.
    return Format(MenuText(SkillPageLabel), view + 1);
}

// A level is shown only where the skill has levels to go through.
bool ShowsLevel(int level, int finalLevel)
{
    // A skill at level 1 of 1 hides its level, while 1 of 5 shows it. Level 0 or a final level of
    // 0 hides it too.
    return level > 0 && finalLevel != 0 && !(finalLevel == 1 && level == 1);
}

} // namespace

// --- Skill rows -----------------------------------------------------------------------------------------------------

void UIReinforceUnitUnitData::UISkill::SetData(ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill,
                                               int level, int finalLevel)
{
    // When the row shows no skill, its level text is left untouched.
    if (!ShowSkill(type, skill))
        return;
    lv_Text->GetGameObject()->SetActive(ShowsLevel(level, finalLevel));
    lv_Text->SetText(fmt::format("Lv{}", level));
}

void UIReinforceUnitUnitData::UISkill::SetLockModeActive(bool isActive) const
{
    ShowLock(isActive);
    // The count is read from the field, so PlusUnlockLevel must hold the new value before this is
    // called with true.
    if (isActive)
        SetUnlockCount(PlusUnlockLevel);
}

void UIReinforceUnitUnitData::UISkills::AddSkill(ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill,
                                                 int level, int finalLevel, bool isLock, int plusUnlockLevel)
{
    UISkill* free = TakeRow();
    if (!free)
        return;
    free->SetData(type, skill, level, finalLevel);
    // Has to come before SetLockModeActive, which reads it; in the other order a locked row would
    // show the count of the skill that used the row before.
    free->PlusUnlockLevel = plusUnlockLevel;
    free->SetLockModeActive(isLock);
}

void UIReinforceUnitUnitData::UISkills::SetActive(bool isActive) const
{
    Top()->SetActive(isActive);
}

// --- The parameter view ---------------------------------------------------------------------------------------------

void UIReinforceUnitUnitData::UIParameter::Bind(Ref<GameObject> top, Ref<UIReinforceUnitUnitData> panel)
{
    top_GO = std::move(top);
    status_UI = top_GO->Find("Asset_parameter")->GetOrAddComponent<UIStatusInfomationUnitBasic>();
    // The table belongs to the panel's scene, so it asks no panel that is gone.
    status_UI->DelegateCheckEmptyParam = [panel](Param) { return !panel || panel->param_UI.IsEmpty(); };
    status_UI->DelegateGetNowParam = [panel](Param type) { return panel ? panel->param_UI.NowParam(type) : 0; };
    status_UI->DelegateGetCompParam = [panel](Param type) { return panel ? panel->param_UI.CompParam(type) : 0; };
    gameMoney_Text = top_GO->Find<TextController>("Text_Money");
    zelvoMoney_Text = top_GO->Find<TextController>("Text_ZelvoMoney");
    chargeZelvoMoney_Button = top_GO->Find<ButtonController>("Button_ChargeZelvoMoney");
    chargeZelvoMoney_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // Comes after the callbacks and the widget lookups, as the table draws from those callbacks.
    // With no card set yet, NowParam and CompParam both give 0.
    RefreshDisp();
}

void UIReinforceUnitUnitData::UIParameter::SetUnitData(std::shared_ptr<UserUnitCardData> unit)
{
    // Only the card changes here. Gains stored earlier stay and are added to the new card's values
    // until the next preview or CleatUnitUpParameter.
    unitData = std::move(unit);
    RefreshDisp();
}

void UIReinforceUnitUnitData::UIParameter::SetActive(bool isActive) const
{
    top_GO->SetActive(isActive);
}

void UIReinforceUnitUnitData::UIParameter::RefreshDisp() const
{
    status_UI->RefreshDisp();
}

// Zeroes the stored gains without redrawing, so that a caller can add new ones before a single
// RefreshDisp.
void UIReinforceUnitUnitData::UIParameter::ClearUpValues()
{
    for (CParamUpValue& entry : paramUpValueList)
        entry.upValue = 0;
}

// Adds to the stored gain and does not replace it, so several options of the same kind sum up. A
// caller that starts a new preview clears the gains first.
void UIReinforceUnitUnitData::UIParameter::AddUpValue(Param type, int value)
{
    const auto entry = std::ranges::find(paramUpValueList, type, &CParamUpValue::paramType);
    if (entry != paramUpValueList.end())
        entry->upValue += value;
}

bool UIReinforceUnitUnitData::UIParameter::IsEmpty() const
{
    return UserUnitCardData::IsNullOrEmpty(unitData);
}

int UIReinforceUnitUnitData::UIParameter::NowParam(Param type) const
{
    const auto entry = std::ranges::find(paramUpValueList, type, &CParamUpValue::paramType);
    // With a present value of 1000 and a gain of 50 this gives 1050, while CompParam stays at
    // 1000. A kind outside the list counts as a gain of 0.
    return CompParam(type) + (entry != paramUpValueList.end() ? entry->upValue : 0);
}

int UIReinforceUnitUnitData::UIParameter::CompParam(Param type) const
{
    return unitData ? unitData->CalcParameter(type) : 0;
}

void UIReinforceUnitUnitData::UIParameter::SetGameMoney(int value) const
{
    gameMoney_Text->SetText(std::to_string(value));
}

void UIReinforceUnitUnitData::UIParameter::SetZelvoMoney(int value) const
{
    zelvoMoney_Text->SetText(std::to_string(value));
}

void UIReinforceUnitUnitData::UIParameter::SetZelvoMoneyButtonCallback(ButtonController::PushCallback callback) const
{
    chargeZelvoMoney_Button->SetPushCallback(std::move(callback));
}

// --- The panel ------------------------------------------------------------------------------------------------------

void UIReinforceUnitUnitData::OnCreate()
{
    unit_Icon = Find<UIUnitIcon2>("Asset_mainIcon2");
    name_Text = Find<TextController>("Asset_name/Text_Name");
    lv_TextGroup = Find<TextExGroup>("ValueObj_level");
    baseUp_UI = Find("Asset_baseUp/Contents")->GetOrAddComponent<UIReinforceUnitBaseUpIconGroup>();
    limitBreak_UI = Find<UIUnitLimitBreakItem>("Asset_Overlimit");
    // The view gets a reference back to this panel because its table callbacks reach the values
    // through the panel's param_UI.
    param_UI.Bind(Find("Asset_parameter"), Ref<UIReinforceUnitUnitData>(this));
    skills_UI.Bind(Find("Asset_skill"));
    infoSwitch_Button = Find<ButtonController>("Button_switch/BUTTON_CMN_02_1");
    infoSwitch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    infoSwitch_Button->SetPushCallback(Bind(this, &UIReinforceUnitUnitData::NextInfo));
    infoSwitchButton_Text = infoSwitch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
    // Stays last, since it switches both views and writes the label bound above. Without a card
    // there are two views.
    SwitchInfo(ParameterView);
}

void UIReinforceUnitUnitData::SetUnitData(std::shared_ptr<UserUnitCardData> unit)
{
    unitData = std::move(unit);
    // A null card skips this block, so the name, icon and level keep their last content. The calls
    // below still run and pass the null on.
    if (unitData) {
        name_Text->SetText(unitData->CardName_FromMaster());
        unit_Icon->SetData(unitData);
        unit_Icon->Button()->SetLabel(std::to_string(unitData->UserCardID()));
        lv_TextGroup->SetText("leftValue", std::to_string(unitData->BoardLevel()));
        lv_TextGroup->SetText("rightValue", std::to_string(ShownBoardLevelCap));
        baseUp_UI->SetBaseUpCount(unitData->BaseUpCount());
        limitBreak_UI->SetData(unitData);
    }
    param_UI.SetUnitData(unitData);
    // Applies the same view again so that an open skill page is refilled from the new card. If the
    // panel was on view 2 and the new card has only two views, it returns to the parameters.
    SwitchInfo(nowViewIndex);
}

// --- Previews -------------------------------------------------------------------------------------------------------

void UIReinforceUnitUnitData::SetUnitUpParameter_ByGridReleaseReqs(const SReleaseGridRequests& requests)
{
    // SetUpValues overwrites all five entries, so nothing of an earlier preview remains and no
    // clearing is needed.
    param_UI.SetUpValues([&requests](Param type) { return requests.CalcAddParameter(type); });
    param_UI.RefreshDisp();
}

// The option in force goes, the other comes.
void UIReinforceUnitUnitData::SetUnitUpParameter_ByFreeReleaseReqs(
    const MenuReinforceUnitFreeReleaseWindow::Settings& settings)
{
    // Needed because AddUpValue accumulates. Trading a learned option of 100 for another of 150 on
    // the same parameter adds -100 and 150, a gain of 50; on different parameters one falls by 100
    // and the other rises by 150.
    param_UI.ClearUpValues();
    for (const auto& option : settings.selectInfoList) {
        if (option.paramMaster)
            param_UI.AddUpValue(option.paramMaster->ParamType(), option.isLearning ? -option.paramMaster->ParamValue()
                                                                                   : option.paramMaster->ParamValue());
    }
    param_UI.RefreshDisp();
}

// The gains come from the card passed in, but the table adds them to the panel's own card, so the
// shown result holds only when both are the same card.
void UIReinforceUnitUnitData::SetUnitUpParameter_ByBaseUpReqs(const UserUnitCardData& unit)
{
    // Stored as a difference because NowParam adds the present value itself: 1200 after one more
    // base-up against 1150 now is a gain of 50.
    param_UI.SetUpValues(
        [&unit](Param type) { return unit.CalcParameter(type, unit.BaseUpCount() + 1) - unit.CalcParameter(type); });
    param_UI.RefreshDisp();
}

void UIReinforceUnitUnitData::SetUnitUpParameter_ByLimitBreakReqs(const UserUnitCardData& unit)
{
    param_UI.SetUpValues(
        [&unit](Param type) { return unit.CalcParameterLimitBreak(type, 1) - unit.CalcParameter(type); });
    param_UI.RefreshDisp();
}

// With the gains at 0, NowParam equals CompParam and the table has no change to show.
void UIReinforceUnitUnitData::CleatUnitUpParameter()
{
    param_UI.ClearUpValues();
    param_UI.RefreshDisp();
}

// Two art skills or more need a second skill page.
int UIReinforceUnitUnitData::ViewCount() const
{
    return unitData && unitData->GetHaveSkillNum(ESkillType::Jingi) > 1 ? 3 : 2;
}

void UIReinforceUnitUnitData::SwitchInfo(int view)
{
    const int views = ViewCount();
    // This makes NextInfo go round: with two views, 1 + 1 reaches 2 and becomes 0; with three,
    // that happens at 3.
    nowViewIndex = view >= views ? ParameterView : view;
    param_UI.SetActive(nowViewIndex == ParameterView);
    skills_UI.SetActive(nowViewIndex != ParameterView);
    ShowSwitchLabel(views);
    // A skill page is filled only when it is shown, so switching to it also picks up the card's
    // present levels.
    if (nowViewIndex != ParameterView)
        FillSkillPage(nowViewIndex);
}

void UIReinforceUnitUnitData::ShowSwitchLabel(int views) const
{
    if (infoSwitchButton_Text)
        infoSwitchButton_Text->SetText(SwitchLabel(nowViewIndex, views));
}

// The first page: leader skill, special move and first art skill; the second: the other art skills, the third of
// them locked until its limit break.
void UIReinforceUnitUnitData::FillSkillPage(int page)
{
    // AddSkill takes the first hidden row, so rows left from the page before would push new skills
    // down or out. Clearing before the check below also leaves the page empty when there is no
    // card or master data.
    skills_UI.ClearAll();
    if (!unitData || !unitData->readMasterUnitCard)
        return;
    const UserUnitCardData& unit = *unitData;
    const MASTER_DATA_UNIT_CARD& master = *unit.readMasterUnitCard;
    if (page == FirstSkillView) {
        skills_UI.AddSkill(ESkillType::Leader, unit.GetReadMasterSkill_leader(0), unit.LeaderSkillLevel(),
                           master.LeaderSkillLevelFinal(), false, 0);
        skills_UI.AddSkill(ESkillType::Ohgi, unit.readMasterSkill_ohgi(), unit.OhgiLevel(), master.OhgiLevelFinal(),
                           false, 0);
        skills_UI.AddSkill(ESkillType::Jingi, unit.GetReadMasterSkill_jingi(0), unit.JingiLevel(),
                           master.JingiLevelFinal(), false, 0);
        return;
    }
    // Each slot is tested on its own. If this one is missing, the third skill takes the first row
    // and leaves no gap.
    if (const auto second = unit.GetReadMasterSkill_jingi(1))
        skills_UI.AddSkill(ESkillType::Jingi, second, unit.JingiLevel(), master.JingiLevelFinal(), false, 0);
    // Shares its level and final level with the other art skills; only the lock state and the
    // unlock level are its own.
    if (const auto extra = unit.GetReadMasterSkill_jingi(2))
        skills_UI.AddSkill(ESkillType::Jingi_Plus, extra, unit.JingiLevel(), master.JingiLevelFinal(),
                           unit.GetReadMasterSkill_jingi_Plus_IsLock(), master.GetJingiPlusUnLockLevel());
}

} // namespace VQX::Menu
