#include "game/menus/expedition/MenuExpeditionTop.h"

#include "engine/base/Fault.h"
#include "game/data/player/UserData.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionTop, "VQX.Menu.MenuExpeditionTop");

namespace {

// The parts have names of their own in the scene.
constexpr const char* AreaListName = "Asset_areas";
constexpr const char* RowTemplatePath = "Scroll View/Viewport/Content/Area_Item";
constexpr const char* NormalPanelName = "Asset_datas_Normal";
constexpr const char* CountsName = "Asset_unitNumber";
constexpr const char* FormationName = "Button_formation";
constexpr const char* NoArea = "-";
constexpr const char* NoTime = "--:--:--";

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

UserExpeditionSack& Teams()
{
    return GameManager::GetUserData().GetUserExpeditionSack();
}

// The recommended stat's own name; an unknown one reads as the first.
std::string StatName(const std::string& status)
{
    const std::optional<std::string> name = GameManager::FindResidentText("EXPEDITION_PRM_" + status);
    return name ? *name : GameManager::GetResidentText("EXPEDITION_PRM_SPRM_SIN");
}

bool HasPassed(const ExpeditionTeam& team, DateTime now)
{
    return team.GetLastExpeditionTime(now).TotalSeconds() <= 0 && team.IsExpedition();
}

} // namespace

void MenuExpeditionTop::AreaItem::SetState(State newState)
{
    if (newState == state)
        return;
    state = newState;
    progressGO->SetActive(state == State::Expedition);
    finishGO->SetActive(state == State::Return);
}

void MenuExpeditionTop::AreaItem::TeamData(std::shared_ptr<ExpeditionTeam> newTeam, DateTime now)
{
    team = std::move(newTeam);
    if (!team)
        SetState(State::None);
    else if (HasPassed(*team, now))
        SetState(State::Return);
    else
        SetState(team->IsExpedition() ? State::Expedition : State::None);
}

// Only the markers change; the rows show no time.
void MenuExpeditionTop::AreaItem::Update(DateTime now)
{
    if (!team)
        SetState(State::None);
    else if (HasPassed(*team, now))
        SetState(State::Return);
    else if (team->status == 1)
        SetState(State::Expedition);
}

void MenuExpeditionTop::PopWindowNormal::SetData(const std::shared_ptr<ExpeditionPointData>& area)
{
    const std::vector<ExpeditionItem> drops = area ? area->GetAllDropItem() : std::vector<ExpeditionItem>{};
    textExpedition->SetText(area ? area->name : NoArea);
    textTime->SetText(area ? area->time : NoTime);
    textPrm->GetGameObject()->SetActive(area != nullptr);
    if (area)
        textPrm->SetText(StatName(area->recommendStatus));
    for (int k = 0; k < DropSlotNum; ++k) {
        const bool shown = k < std::ssize(drops) && drops[k].itemData;
        matItemList[k]->GetGameObject()->SetActive(shown);
        if (shown)
            matItemList[k]->CreateIcon_Item(drops[k].itemData);
    }
    const std::string label = area ? area->masterId : std::string();
    btnCancel->SetLabel(label);
    btnSelect->SetLabel(label);
}

void MenuExpeditionTop::OnCreate()
{
    MenuScene::OnCreate();
    areaItemGO = FindDeep(AreaListName)->Find(RowTemplatePath);
    areaItemGO->SetActive(false);
    const Ref<GameObject> counts = FindDeep(CountsName);
    textOut = counts->Find<TextController>("ValueObj_WithImage/leftValue");
    textOwned = counts->Find<TextController>("ValueObj_WithImage/rightValue");

    const Ref<GameObject> normal = FindDeep(NormalPanelName);
    popNormal.topGO = normal;
    popNormal.textExpedition = normal->Find<TextController>("Text_Expedition");
    popNormal.textTime = normal->Find<TextController>("Well/Text_Time");
    popNormal.textPrm = normal->Find<TextController>("ICN_04_PRM/Text_Prm");
    for (int k = 0; k < DropSlotNum; ++k)
        popNormal.matItemList[k] =
            normal->Find<UIIconLoader>(fmt::format("Contents_Icon/Item_{:02}/UI_Icon_Loader", k));
    popNormal.btnCancel = normal->Find<ButtonController>("Button_Cancel");
    popNormal.btnSelect = normal->Find<ButtonController>("Button_Select");
    popNormal.btnCancel->SetPushCallback(
        Bind(this, [](MenuExpeditionTop& screen, const std::string&, const std::string&) { screen._OnArea(""); }));
    popNormal.btnSelect->SetPushCallback(
        Bind(this, [](MenuExpeditionTop& screen, const std::string&, const std::string&) { screen._OnDeparture(); }));
    normal->SetActive(false);
}

Task MenuExpeditionTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    expCtrl = parentMenu.As<MenuExpeditionCtrl>();
    FindDeep(FormationName)
        ->Find<TextController>("gfx/Text00")
        ->SetText(GameManager::GetResidentText("EXPEDITION_TOP_TEAM_FORMATION"));
    BuildAreaRows();
    WriteCounts();
    ctrl->SetCallbackPushLeftButtonDefault();
    _OnArea("");
}

Task MenuExpeditionTop::CleanUp(SceneArgs arguments)
{
    areaItemList.clear();
    co_await MenuScene::CleanUp(std::move(arguments));
}

void MenuExpeditionTop::BuildAreaRows()
{
    const auto& areas = expCtrl->expeditionPoint;
    const int count = areas ? areas->GetExpeditionNum() : 0;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<ExpeditionPointData> area = areas->GetDataOfIndex(i);
        const Ref<GameObject> clone = areaItemGO->Clone(areaItemGO->Parent());
        clone->SetName(fmt::format("Area_Item_{:02}", i));
        clone->SetActive(true);
        AreaItem& item = areaItemList.emplace_back();
        item.topGO = clone;
        item.btnCtrl = clone->GetComponent<ButtonController>();
        item.finishGO = clone->Find("gfx/Announce_finish");
        item.progressGO = clone->Find("gfx/Announce_progress");
        item.selectedGO = clone->Find("gfx/Selected");
        item.finishGO->SetActive(false);
        item.progressGO->SetActive(false);
        item.areaInfo = area;
        clone->Find<TextController>("gfx/Text_Name")->SetText(area->name);
        clone->Find<TextController>("gfx/Text_Time")->SetText(area->time);
        item.btnCtrl->SetLabel(area->masterId);
        item.btnCtrl->SetPushCallback(Bind(this, [](MenuExpeditionTop& screen, const std::string&,
                                                    const std::string& label) { screen._OnArea(label); }));
        item.TeamData(Teams().GetDataOfEspeditionId(area->masterId), Now());
    }
}

void MenuExpeditionTop::RefreshAreaButton()
{
    for (AreaItem& item : areaItemList)
        item.TeamData(Teams().GetDataOfEspeditionId(item.areaInfo->masterId), Now());
}

void MenuExpeditionTop::WriteCounts()
{
    textOut->SetText(std::to_string(Teams().GetEspeditionNum()));
    textOwned->SetText(std::to_string(Teams().TeamNum()));
}

void MenuExpeditionTop::OnUpdate()
{
    MenuScene::OnUpdate();
    const DateTime now = Now();
    for (AreaItem& item : areaItemList)
        item.Update(now);
}

bool MenuExpeditionTop::IsIdle() const
{
    return step == Step::Top && ctrl->Step() == MenuSceneCtrl::EStep::RequestWait;
}

// Rows act only while the screen is idle, so that no flow sees its area change under it.
void MenuExpeditionTop::_OnArea(const std::string& label)
{
    if (step != Step::None && !IsIdle())
        return;
    step = Step::Top;
    selectAreaInfo =
        label.empty() || !expCtrl->expeditionPoint ? nullptr : expCtrl->expeditionPoint->GetDataOfExpeditionId(label);
    for (const AreaItem& item : areaItemList)
        item.selectedGO->SetActive(!label.empty() && item.areaInfo->masterId == label);
    if (label.empty()) {
        popNormal.topGO->SetActive(false);
        return;
    }
    popNormal.SetData(selectAreaInfo);
    popNormal.topGO->SetActive(true);
}

// A team can leave when it is at home and has a member.
void MenuExpeditionTop::_OnDeparture()
{
    if (!IsIdle())
        return;
    for (const auto& team : Teams().TeamList()) {
        if (!team->IsExpedition() && team->GetMenberNum() >= 1) {
            NotBuilt("the expedition team-select window");
            return;
        }
    }
    GameManager::CreateDecideWindow({.text = GameManager::GetResidentText("EXPEDITION_NO_DEPARTING_TEAM_TEXT")});
}

} // namespace VQX::Menu
