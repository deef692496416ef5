/*
 * Lets the player page through the teams, pick one for an area and send it off. Set fills the
 * window and must run before Open. A few page objects stand for all teams: showIndex is the team
 * in view, and the neighbouring pages, the pager dots and the departure button are renewed
 * whenever it changes. A departure plays a voice line and an effect, sends the request and stores
 * the reply in the team sack. Closing and a successful departure both end in _OnEnd, which reports
 * -1 or the team's index to the callback. A small information dialog and the functions that create
 * both windows follow.
 */
#include "game/menus/expedition/SysExpeditionTeamSelectWindow.h"

#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Errors.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/expedition/ExpeditionDeparture.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/expedition/MenuExpeditionTop.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysExpeditionTeamSelectWindow, "VQX.Menu.SysExpeditionTeamSelectWindow");
VQX_COMPONENT(SysExpeditionWindow, "VQX.Menu.SysExpeditionWindow");

namespace {

using EMoveDir = PageScrollRect::EMoveDir;

constexpr const char* MainPath = "anchor_Main/anim_Main";
constexpr const char* FramePath = "anchor_Main/anim_Main/Asset_floatingWindowBase";

} // namespace

// An unknown stat, or none, gives 0, in line with MenuExpeditionTop::StatName, which reads an
// unknown one as the first.
int SysExpeditionTeamSelectWindow::HighlightOf(const std::string& recommendStatus)
{
    if (recommendStatus == "SPRM_GI")
        return 1;
    if (recommendStatus == "SPRM_TAI")
        return 2;
    return 0;
}

// The page is the team's index in the sack, counted from 0, while the row is given the number from
// 1: index 0 becomes team 1. Without a sack the row gets a null team.
void SysExpeditionTeamSelectWindow::GroupItem::ShowPage(int page, const SysExpeditionTeamSelectWindow& window)
{
    const auto team = window.expeditionSack ? window.expeditionSack->GetDataOfIndex(page) : nullptr;
    teamItem.SetData(page + 1, team, window.menuRoot, window.expCtrl,
                     HighlightOf(window.selectArea ? window.selectArea->recommendStatus : std::string()));
    teamItem.SetLock(false);
    teamItem.SetFrame(false);
}

void SysExpeditionTeamSelectWindow::PagerList::SetPageMax(int count)
{
    // Bounded by the dots the layout has, so Highlight cannot run past the vector. With 10 dots, 3
    // teams show dots 0 to 2, while 12 teams show all ten and pageMax is 10.
    pageMax = std::min(count, static_cast<int>(highlights.size()));
    for (int k = 0; k < std::ssize(highlights); ++k) {
        // The highlight is a child of its dot, so the parent is what shows or hides the dot as a
        // whole.
        highlights[k]->Parent()->SetActive(k < count);
        highlights[k]->SetActive(false);
    }
}

// Lights one dot and darkens the others in use; an index at or above pageMax leaves them all dark.
void SysExpeditionTeamSelectWindow::PagerList::Highlight(int index) const
{
    for (int k = 0; k < pageMax; ++k)
        highlights[k]->SetActive(k == index);
}

void SysExpeditionTeamSelectWindow::OnCreate()
{
    Awake();
}

// Reached from OnCreate and from Set, whichever comes first. The flag makes the binding run once;
// a second run would append the pages and the dots again.
void SysExpeditionTeamSelectWindow::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    SysWindow::OnCreate();
    effectGO = Find("anchor_Effect");
    effectAnim = Find<Animator>("anchor_Effect/anim_Start");
    // Hidden until a departure plays it.
    effectGO->SetActive(false);
    const Ref<GameObject> main = Find(MainPath);
    BindTeamPages(main);
    FindAreaInfo(main);
    BindButtons(main);
}

// The team pages turn endlessly; their team rows take no press.
void SysExpeditionTeamSelectWindow::BindTeamPages(const Ref<GameObject>& main)
{
    userData_ScrollRect = main->Find<PageScrollRect>("Scroll View");
    const Ref<GameObject> content = userData_ScrollRect->Content()->GetGameObject();
    for (int index = 0; index < DATA_VIEW_NUM; ++index) {
        // The pages are found by name with two digits: index 0 is "Data00", index 1 "Data01".
        const Ref<GameObject> page = content->Find(fmt::format("Data{:02}", index));
        teamGroup.push_back(
            {.topGO = page, .teamItem = MenuExpeditionTeamList::TeamItem(page->Find("Team_Item"), {}, {})});
        teamGroup.back().teamItem.Button()->SetPushEnable(false);
        ExtScrollRect::VQX_AddContent(userData_ScrollRect, page);
    }
    userData_ScrollRect->SetLoopPage(true);
    userData_ScrollRect->SetPageChangeCmnSE(SoundDefine::ESECommonUI::Swipe);
    userData_ScrollRect->SetOnMovePage(Bind(this, &SysExpeditionTeamSelectWindow::OnMovePage));
    userData_ScrollRect->SetOnMoveStart(Bind(this, &SysExpeditionTeamSelectWindow::OnMoveStart));
    pager.topGO = main->Find("Asset_pager");
    // Dots are taken in child order, so the order in the layout decides which dot belongs to which
    // team.
    for (const Ref<GameObject>& dot : pager.topGO->Find("Pagers")->Children())
        pager.highlights.push_back(dot->Find("onBase"));
}

void SysExpeditionTeamSelectWindow::FindAreaInfo(const Ref<GameObject>& main)
{
    const Ref<GameObject> data = main->Find("Asset_Data");
    textDataHead = data->Find<TextController>("Text_Expedition");
    textPrm = data->Find<TextController>("ICN_04_PRM/Text_Prm");
    textDataTime = data->Find<TextController>("Well/Text_Time");
    matItemItemGO = main->Find("Asset_Reward/Contents_Icon/Item");
    // This item is only a template: it stays hidden, and Set clones it for each drop.
    matItemItemGO->SetActive(false);
}

void SysExpeditionTeamSelectWindow::BindButtons(const Ref<GameObject>& main)
{
    arrowGO = main->Find("Asset_arrow");
    arrowGO->Find<ButtonController>("anim_arrow/Right")
        ->SetPushCallback(Bind(this, [](SysExpeditionTeamSelectWindow& w, auto&&...) { w.SlidePage(true); }));
    arrowGO->Find<ButtonController>("anim_arrow/Left")
        ->SetPushCallback(Bind(this, [](SysExpeditionTeamSelectWindow& w, auto&&...) { w.SlidePage(false); }));
    btnDeparture = Find<ButtonController>(std::string(FramePath) + "/Button_Decision");
    btnDeparture->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    btnDeparture->SetPushCallback(Bind(this, [](SysExpeditionTeamSelectWindow& w, auto&&...) { w._OnStart(); }));
    btnClose = Find<ButtonController>(std::string(FramePath) + "/Button_Close");
    btnClose->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
    // The -1 tells the callback that the window was closed without a departure.
    btnClose->SetPushCallback(Bind(this, [](SysExpeditionTeamSelectWindow& w, auto&&...) { w._OnEnd(-1); }));
}

void SysExpeditionTeamSelectWindow::Set(Settings settings)
{
    // Set may come before OnCreate, and everything below needs the children that Awake finds.
    Awake();
    expeditionSack = settings.expeditionSack;
    selectArea = std::move(settings.areaInfo);
    endCallBack = std::move(settings.endCallBack);
    menuRoot = std::move(settings.ctrl);
    expCtrl = std::move(settings.expCtrl);

    textDataHead->SetText(selectArea ? selectArea->name : "-");
    textDataTime->SetText(selectArea ? selectArea->time : "--:--:--");
    textPrm->SetText(MenuExpeditionTop::StatName(selectArea ? selectArea->recommendStatus : std::string()));
    // The window can be filled more than once, so the icons of the previous area go first;
    // otherwise they would pile up beside the new ones.
    for (const Ref<GameObject>& clone : dropClones)
        clone->Destroy();
    dropClones.clear();
    for (const ExpeditionItem& drop : selectArea ? selectArea->GetAllDropItem() : std::vector<ExpeditionItem>{}) {
        if (!drop.itemData)
            continue;
        const Ref<GameObject> clone = matItemItemGO->Clone(matItemItemGO->Parent());
        // The template is inactive, and so is a fresh clone of it.
        clone->SetActive(true);
        clone->Find<UIIconLoader>("UI_Icon_Loader")->CreateIcon_Item(drop.itemData);
        dropClones.push_back(clone);
    }

    groupNum = expeditionSack ? expeditionSack->TeamNum() : 0;
    showIndex = 0;
    // Place 1 is the page in view, with the team before it at place 0 and the one after it at
    // place 2. Both neighbours are filled in advance, so a swipe uncovers a finished page.
    ShowPageAt(0, Before(0, groupNum));
    ShowPageAt(1, 0);
    ShowPageAt(2, After(0, groupNum));
    pager.SetPageMax(groupNum);
    pager.Highlight(showIndex);
    // Arrows and swiping go together: both need at least two teams, so with one team or none the
    // page stands still.
    arrowGO->SetActive(groupNum > 1);
    userData_ScrollRect->SetNotMove(groupNum < 2);
    DepartureCheck();
}

// The page is found by its present place among its siblings, not by its position in teamGroup,
// which keeps the order of creation while the endless scroll turns the pages.
void SysExpeditionTeamSelectWindow::ShowPageAt(int siblingIndex, int team)
{
    for (GroupItem& group : teamGroup) {
        if (group.topGO->SiblingIndex() == siblingIndex)
            group.ShowPage(team, *this);
    }
}

void SysExpeditionTeamSelectWindow::Open()
{
    SetEnd(false);
    if (menuRoot)
        menuRoot->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // An effect left showing by an earlier departure is hidden before the window appears.
    effectGO->SetActive(false);
    GetGameObject()->SetActive(true);
}

// The team in view may leave if it exists, has at least one member and is not already out.
// _OnStart relies on the button's state, so this has to run after each change of showIndex.
void SysExpeditionTeamSelectWindow::DepartureCheck()
{
    const auto team = expeditionSack ? expeditionSack->GetDataOfIndex(showIndex) : nullptr;
    const bool hasMembers = team && team->GetMenberNum() > 0;
    const bool isFree = team && !team->IsExpedition();
    btnDeparture->SetEnable(hasMembers && isFree);
    Log::Info("DepartureCheck: {} index:{} members:{} free:{}", hasMembers && isFree, showIndex, hasMembers, isFree);
}

void SysExpeditionTeamSelectWindow::OnMovePage(EMoveDir direction)
{
    if (direction == EMoveDir::Next) {
        showIndex = After(showIndex, groupNum);
        // Only the page newly at the outer edge needs filling. Going on from team 1 to team 2,
        // places 0 and 1 already hold teams 1 and 2, and place 2 gets team 3.
        ShowPageAt(2, After(showIndex, groupNum));
    } else if (direction == EMoveDir::Previous) {
        showIndex = Before(showIndex, groupNum);
        ShowPageAt(0, Before(showIndex, groupNum));
    }
    pager.Highlight(showIndex);
    DepartureCheck();
}

// The button is off while a page turns, so no team can be sent while showIndex is about to change.
// A Return keeps the same team, so the button is worked out again at once.
void SysExpeditionTeamSelectWindow::OnMoveStart(EMoveDir direction)
{
    if (direction == EMoveDir::Return)
        DepartureCheck();
    else if (direction != EMoveDir::None)
        btnDeparture->SetEnable(false);
}

// A departure also holds the pages still, so the index reported is the page that left.
bool SysExpeditionTeamSelectWindow::IsBusy() const
{
    return isStart || userData_ScrollRect->IsMoving();
}

void SysExpeditionTeamSelectWindow::SlidePage(bool towardNext)
{
    if (IsBusy())
        return;
    userData_ScrollRect->StartMove(towardNext ? EMoveDir::Next : EMoveDir::Previous);
}

void SysExpeditionTeamSelectWindow::_OnStart()
{
    if (IsBusy() || !btnDeparture->IsEnable())
        return;
    // Set before the coroutine starts, so a second press, an arrow or the close button is turned
    // away by IsBusy from this moment.
    isStart = true;
    // IsBusy stops only the buttons; swipes have to be blocked in the scroll view itself.
    userData_ScrollRect->SetNotMove(true);
    Start(CoroutineStart());
}

Task SysExpeditionTeamSelectWindow::CoroutineStart()
{
    btnDeparture->SetEnable(false);
    // Neither the sack nor the team is tested, as DepartureCheck enables the button only when both
    // exist. Team and index are taken before the first wait.
    const auto team = expeditionSack->GetDataOfIndex(showIndex);
    const int index = showIndex;
    const std::string speaker = ExpeditionSounds::DrawSpeaker(team->readUserSupList);
    voiceBankName = speaker.empty() ? std::string() : MenuExpeditionCtrl::CreateBankName(speaker);
    // The bank has to be loaded before the line is played. Without a speaker or a controller the
    // departure goes on without loading one.
    if (!voiceBankName.empty() && expCtrl)
        co_await expCtrl->LoadVoice(voiceBankName);
    ExpeditionSounds::PlayLine(speaker, ExpeditionSounds::LINE_DEPARTURE);

    // The request is sent only after the effect has finished, so the whole effect is seen even if
    // the server then refuses.
    co_await ExpeditionDeparture::PlayEffect(effectGO, effectAnim);

    SendExpeditionRecv request;
    request.SetData(team->userExpeditionId, selectArea ? selectArea->masterId : std::string());
    Log::Info("ExpeditionRecv page:{} team:{} area:{}", index, request.user_expedition_id,
              request.expedition_master_id);
    Outcome<ContactResult> started;
    co_await GameManager::PutExpeditionStart(request, started.Setter());
    const ContactResult result = started.ValueOr({});
    // Must be cleared before _OnEnd is called, which returns at once while the window is busy;
    // otherwise a successful departure would never close it.
    isStart = false;
    Log::Info("ExpeditionRecv success:{} error:{}", result.IsSuccess(), static_cast<int>(result.errorCode));
    if (result.IsSuccess()) {
        ResponseExpeditionRecvData reply;
        Json::Read(result.resultStr, reply);
        // The reply replaces the team under its old index, before _OnEnd runs the callback, so the
        // caller already finds the new data in the sack.
        expeditionSack->OverwriteData(ExpeditionTeam(team->index, *reply.expedition_recv_data, true));
        userData_ScrollRect->SetNotMove(groupNum < 2);
        _OnEnd(index);
        co_return;
    }
    // Swiping comes back after a failure too, but only where there is more than one team.
    userData_ScrollRect->SetNotMove(groupNum < 2);
    // Only an error that asks for the title leaves the screen; after another error the window
    // stays open.
    if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle && expCtrl)
        expCtrl->RequestReturnTitle();
}

void SysExpeditionTeamSelectWindow::_OnEnd(int index)
{
    // Ignored while a page turns or a departure runs, so the close button cannot take the window
    // away in the middle of a request.
    if (IsBusy())
        return;
    // The menu step is handed back before the callback runs, so a step the callback sets itself is
    // not overwritten.
    if (menuRoot)
        menuRoot->SetStep(MenuSceneCtrl::EStep::RequestWait);
    if (endCallBack)
        endCallBack(index);
    SetEnd(true);
    GetGameObject()->SetActive(false);
}

// The information dialog

void SysExpeditionWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    rootObject = Body();
}

// Unlike the team window, this one opens itself as the last act of Set, so its creator makes no
// separate call to Open.
void SysExpeditionWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    BindButton(CloseButtonPath, Bind(this, &SysExpeditionWindow::OnClose), SoundDefine::ESECommonUI::Cancel);
    Open();
}

// The callback is called once, and forgotten.
void SysExpeditionWindow::OnClose()
{
    // The member is emptied before the call, so a second press during closing finds nothing to
    // run. Without a callback the dialog simply closes.
    if (const auto callback = std::exchange(endCallback, nullptr))
        callback();
    Close(true);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateExpeditionTeamSelectWindow(Menu::SysExpeditionTeamSelectWindow::Settings settings)
{
    // The settings are captured by copy, because the lambda may run after this function has
    // returned. Set comes before Open, so the window never appears with the previous area's data.
    return RunWindow(Menu::ESysWindowType::ExpeditionTeamSelect, false, [settings](Menu::SysWindow& window) {
        // A cast to a reference throws std::bad_cast if the window made for this type is of
        // another class.
        auto& select = dynamic_cast<Menu::SysExpeditionTeamSelectWindow&>(window);
        select.Set(settings);
        select.Open();
    });
}

TaskHandle CreateSysExpeditionInfoDialogWindow(Menu::SysExpeditionWindow::Settings settings)
{
    return RunWindow<Menu::SysExpeditionWindow>(Menu::ESysWindowType::ExpeditionInfo, std::move(settings));
}

} // namespace VQX::GameManager
