/*
 * Runs the gacha list as a step machine: set-up wires strip, pages, arrows and links to handlers,
 * most handlers only record a step, and `OnUpdate` carries it out when it next runs. `nowIndex`
 * names the group shown; paging changes it first and then refills pages, pager, links and arrows
 * from `gachaSack` through it. `SetStep` ties input and the menu root to the step, so work that
 * leaves `SelectList` has to bring the list back there or go on to the title. Banner sprites
 * arrive later, through `LoadBanners`, and are kept in `spriteBankList` by address.
 */
#include "game/menus/gacha/MenuGachaListCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/menus/gacha/GachaHandOver.h"
#include "game/menus/gacha/UIGachaBoxWindow.h"
#include "game/menus/gacha/UIGachaButtonItem.h"
#include "game/menus/gacha/UIGachaGroupItem.h"
#include "game/menus/gacha/UIGachaPageItem.h"
#include "game/menus/gacha/panel/UIGachaPanelView.h"
#include "game/resources/cache/WWWCache.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/PageScrollRect.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuGachaListCtrl, "VQX.Menu.MenuGachaListCtrl");

namespace {

using EGachaType = UserGachaData::EGachaType;
using EMoveDir = PageScrollRect::EMoveDir;
using ESECommonUI = SoundDefine::ESECommonUI;
using EStep = MenuGachaListCtrl::EStep;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* BoxArrowParameter = "boxGachaArrow";
constexpr const char* LegalNoticeUrlID = "FUND_SETTLEMENT_LAW";
// `BindPage` compares a button's object name with this to choose the ticket handler over the draw
// handler.
constexpr const char* TicketButtonName = "Asset_GachaButtons_03";
constexpr const char* BoxWindowObject = "Canvas_GachaBox";

// Takes a finished handler and its press sound together; the two-argument `Bind(this, ...)` in the
// calls below builds that handler.
void Bind(const Ref<ButtonController>& button, ButtonController::PushCallback handler, ESECommonUI sound)
{
    button->SetPushCmnSEType(sound);
    button->SetPushCallback(std::move(handler));
}

} // namespace

const int MenuGachaListCtrl::GACHA_CONSUMPTION_ACTION_HASH = Animator::StringToHash("GACHA_CONSUMPTION_ACTION");
const int MenuGachaListCtrl::SCREEN_ANIM_HASH = Animator::StringToHash("GACHA_EFF_ITEM");

// --- Set-up ---------------------------------------------------------------------------------------------------------

void MenuGachaListCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // The strip comes before the pages, since `SetUpPages` looks for them under the content of
    // `scrollRect`.
    SetUpStrip();
    SetUpArrows();
    SetUpPages();
    SetUpLinks();
    nowPage = Find(std::string(MainPath) + "/Asset_Pager")->GetOrAddComponent<UIGachaPageItem>();
    // `nowIndex` counts from 0 and the pager from 1: index 0 is handed over as page 1.
    nowPage->DataSet(gachaSack.GroupDataNum(), nowIndex + 1);
    normalGachaEff_Anim = Find<Animator>("anchor_effect/Group_main/anim_item_gacha_screen");
    // Hidden until `ShowItemDrawEffect` turns it on for the length of the effect.
    normalGachaEff_Anim->GetGameObject()->SetActive(false);
    uiGachaBoxWindow = FindBoxWindow();
}

// The box window is a canvas of its own beside the list's, in the list's scene.
Ref<UIGachaBoxWindow> MenuGachaListCtrl::FindBoxWindow() const
{
    const Ref<Scene> scene = GetGameObject()->GetScene();
    // A null scene gives an empty vector to walk, so the search ends in null, as it does when no
    // root has the name.
    for (const Ref<GameObject>& root : scene ? scene->Roots() : std::vector<Ref<GameObject>>{}) {
        if (root->Name() == BoxWindowObject)
            return root->GetComponent<UIGachaBoxWindow>();
    }
    // `ShowBoxPresents` and `CleanUp` both test for this null and leave the box window out.
    return nullptr;
}

void MenuGachaListCtrl::SetUpStrip()
{
    scrollRect = Find<PageScrollRect>(std::string(MainPath) + "/Scroll View");
    scrollRect->SetLoopPage(true);
    scrollRect->SetPageChangeCmnSE(ESECommonUI::Swipe);
    // `MoveScroll` switches input off for the length of the move, and the move's end restores it
    // through `SelectList`.
    scrollRect->SetOnMoveStart(Bind(this, [](MenuGachaListCtrl& list, EMoveDir) { list.SetStep(EStep::MoveScroll); }));
    scrollRect->SetOnMoveEnd(Bind(this, [](MenuGachaListCtrl& list) { list.SetStep(EStep::SelectList); }));
    // The page turn goes on as a number; `OnPage` ignores a direction that is neither `Previous`
    // nor `Next`.
    scrollRect->SetOnMovePage(
        Bind(this, [](MenuGachaListCtrl& list, EMoveDir direction) { list.OnPage(static_cast<int>(direction)); }));
}

void MenuGachaListCtrl::SetUpArrows()
{
    arrowAnim = Find<Animator>(std::string(MainPath) + "/Asset_arrow/anim_arrow");
    const Ref<GameObject> arrows = arrowAnim->GetGameObject();
    rightScroll_Button = arrows->Find<ButtonController>("Right");
    leftScroll_Button = arrows->Find<ButtonController>("Left");
    // An arrow only starts the move. `nowIndex` changes in `OnPage`, by way of the strip's page
    // callback, so arrows and strip share one path.
    Bind(rightScroll_Button,
         Bind(this, [](MenuGachaListCtrl& list, const std::string&,
                       const std::string&) { list.scrollRect->StartMove(EMoveDir::Next); }),
         ESECommonUI::Swipe);
    Bind(leftScroll_Button,
         Bind(this, [](MenuGachaListCtrl& list, const std::string&,
                       const std::string&) { list.scrollRect->StartMove(EMoveDir::Previous); }),
         ESECommonUI::Swipe);
}

void MenuGachaListCtrl::SetUpPages()
{
    const Ref<GameObject> content = scrollRect->Content()->GetGameObject();
    for (int slot = 0; slot < DATA_VIEW_NUM; ++slot) {
        // The slots map to the objects `Data00`, `Data01` and `Data02`; all three have to exist
        // under the content, for each is used at once.
        groupItem[slot] = content->Find(fmt::format("Data{:02}", slot))->GetOrAddComponent<UIGachaGroupItem>();
        BindPage(*groupItem[slot]);
    }
}

// Wires a page once. What a handler needs it takes from the button's label or from the group
// shown, so refilling a page calls for no new binding.
void MenuGachaListCtrl::BindPage(UIGachaGroupItem& page)
{
    const Ref<UIGachaPanelView> panel = page.PanelView();
    Bind(panel->NextButton(), Bind(this, &MenuGachaListCtrl::_pushPanelNextButton), ESECommonUI::TapButton);
    Bind(panel->DetailButton(), Bind(this, &MenuGachaListCtrl::_pushPanelDetailWindowButton),
         ESECommonUI::FloatingOpen);
    for (int index = 0; index < page.ButtonNum(); ++index) {
        const Ref<UIGachaButtonItem> button = page.GetButtonItem(index);
        // A ticket button opens a choice of gachas first; the other buttons name one gacha in
        // their label.
        const bool isTicket = button->Name() == TicketButtonName;
        Bind(button->Button(),
             isTicket ? Bind(this, &MenuGachaListCtrl::_pushTicketButton)
                      : Bind(this, &MenuGachaListCtrl::_pushGachaExecuteButton),
             ESECommonUI::TapButton);
    }
    Bind(page.NextBoxButton(), Bind(this, &MenuGachaListCtrl::_pushUpdateBoxButton), ESECommonUI::TapButton);
    for (int index = 0; index < page.BoxButtonNum(); ++index)
        Bind(page.GetButtonboxItem(index)->Button(), Bind(this, &MenuGachaListCtrl::_pushGachaExecuteButton),
             ESECommonUI::TapButton);
}

void MenuGachaListCtrl::SetUpLinks()
{
    const Ref<GameObject> main = Find(MainPath);
    gachaDetailWebViewButton = main->Find<ButtonController>("Button_SyosyuDetail");
    gachaIntroductionWebViewButton = main->Find<ButtonController>("Button_VideoPlayback");
    restrictionWebViewButton = main->Find<ButtonController>("Button_restriction");
    age_Button = main->Find<ButtonController>("Button_modulus");
    for (const Ref<ButtonController>& link : {gachaDetailWebViewButton, gachaIntroductionWebViewButton})
        Bind(link, Bind(this, &MenuGachaListCtrl::_pushWebViewButton), ESECommonUI::TapButton);
    // This address does not depend on the group, so the label is set once here;
    // `_refreshLinkButtons` sets the other two for the group shown.
    restrictionWebViewButton->SetLabel(GameManager::GetMasterStr_Url(LegalNoticeUrlID));
    Bind(restrictionWebViewButton, Bind(this, &MenuGachaListCtrl::_pushWebViewButton), ESECommonUI::TapButton);
    Bind(age_Button, Bind(this, &MenuGachaListCtrl::_pushAgeButton), ESECommonUI::TapButton);
}

// --- Life -----------------------------------------------------------------------------------------------------------

// This edition takes no gacha: the list leaves for the title as it starts.
Task MenuGachaListCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    SetIsStartUpEndFadeIn(false);
    // `OnUpdate` turns this step into the root's request for the title; the pages are not filled
    // here.
    SetStep(EStep::ReturnTitle_Ready);
}

Task MenuGachaListCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // `ShowBoxPresents` starts the box window at its first use, so after a visit without a box
    // draw there is nothing to take down.
    if (uiGachaBoxWindow && uiGachaBoxWindow->IsStartedUp())
        co_await uiGachaBoxWindow->CleanUp({});
    if (ctrl)
        co_await ctrl->UnLoadMenuVoice();
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
    // The exchange empties the field as the handler is removed, so that a later `_refreshAll` sees
    // no subscription and subscribes again.
    GameManager::GetUserData().changeValueEvent.Unsubscribe(std::exchange(playerSubscription, {}));
}

void MenuGachaListCtrl::OnDestroy()
{
    MenuScene::OnDestroy();
    for (SpriteBank& bank : spriteBankList)
        bank.Destroy();
    spriteBankList.clear();
}

void MenuGachaListCtrl::SetStep(EStep value)
{
    // Setting the current step again leaves input and the root untouched.
    if (value != _step) {
        const bool isResting = value == EStep::SelectList;
        SetRaycastEnable(isResting, false, true);
        // A draw button moves the root to `Dialog_Open`; without this return to `RequestWait` the
        // next draw press would be turned down.
        if (isResting && ctrl)
            ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    }
    _step = value;
}

void MenuGachaListCtrl::OnUpdate()
{
    // A `_Ready` step is picked up once, because its branch, or the task it starts, first moves on
    // to another step. A new task must do so before its first wait, or it would be started again
    // on the next frame.
    switch (_step) {
    case EStep::RefreshSack_Ready:
    case EStep::PanelNext_Ready:
        SetRaycastEnable(false, false, true);
        SetStep(EStep::ReturnTitle_Ready);
        break;
    case EStep::GachaBox_Ready:
        Start(DrawResults(DrawKind::Box));
        break;
    // A confirmed cost arrives here as `ExecuteGacha_Ready` and a confirmed box reset as
    // `ResetGacha_Ready`; both lead back to the resting list, which turns input on again.
    case EStep::RefreshBox_Ready:
    case EStep::ResetGacha_Ready:
    case EStep::ExecuteGacha_Ready:
        SetStep(EStep::SelectList);
        break;
    case EStep::ExecuteGacha_ConsumpionWindow_Ready:
        Start(ConfirmCost());
        break;
    case EStep::ReturnTitle_Ready:
        if (ctrl)
            ctrl->RequestReturnTitle();
        SetStep(EStep::ReturnTitle_Main);
        break;
    case EStep::GachaEffect_Ready:
        if (ctrl)
            RequestChangeMenu_GachaEffect(*ctrl, gachaSack);
        SetStep(EStep::GachaEffect_Main);
        break;
    case EStep::GachaNormal_Ready:
        Start(DrawResults(DrawKind::Item));
        break;
    case EStep::Age_Ready:
        Start(RegisterAge());
        break;
    case EStep::Ticket_Ready:
        _procTicket();
        break;
    case EStep::PanelDetailWindow_Ready:
        Start(PanelDetailWindow());
        break;
    case EStep::BoxGachaUpdateWindow_Ready:
        Start(BoxResetNotice());
        break;
    // Steps without a branch, such as `SelectList` and `Age_Main`, wait for a press, a callback or
    // a running task to change them.
    default:
        break;
    }
}

// --- Pages ----------------------------------------------------------------------------------------------------------

std::shared_ptr<UserGachaGroupData> MenuGachaListCtrl::SelectGroupData() const
{
    // `nowIndex` serves as an inner id here. The result can be null, and callers test for it.
    return gachaSack.GetGroupData_ByInnerID(nowIndex);
}

int MenuGachaListCtrl::_getCurrentOffsetIndex(int inOffset) const
{
    const int count = gachaSack.GroupDataNum();
    // With a single group, the offsets -1 and +1 both give that group itself.
    if (std::abs(inOffset) >= count)
        return nowIndex;
    const int index = nowIndex + inOffset;
    // With five groups, offset -1 from index 0 gives -1 and becomes 4; below, offset +1 from index
    // 4 gives 5 and becomes 0.
    if (index < 0)
        return count - std::abs(inOffset);
    return index >= count ? index - count : index;
}

Ref<UIGachaGroupItem> MenuGachaListCtrl::PageAt(int sibling) const
{
    // A page is found by its present place among its siblings; its slot in `groupItem` does not
    // tell where it stands on the strip.
    for (const Ref<UIGachaGroupItem>& page : groupItem) {
        if (page->GetSiblingIndex() == sibling)
            return page;
    }
    return nullptr;
}

void MenuGachaListCtrl::_refreshGroup(int sibling)
{
    // Siblings 0, 1 and 2 stand for the offsets -1, 0 and +1, so sibling 1 is the page shown. At
    // index 0 of five groups, sibling 0 gets group 4.
    const auto group = gachaSack.GetGroupData_ByInnerID(_getCurrentOffsetIndex(sibling - 1));
    if (const Ref<UIGachaGroupItem> page = PageAt(sibling); page && group)
        page->SetData(group.get());
    // Called without a group too, since this is what hides an empty page.
    _refreshGroup_Grafics(sibling);
}

void MenuGachaListCtrl::_refreshGroup_Grafics(int sibling)
{
    const Ref<UIGachaGroupItem> page = PageAt(sibling);
    if (!page)
        return;
    const auto group = gachaSack.GetGroupData_ByInnerID(_getCurrentOffsetIndex(sibling - 1));
    if (!group) {
        page->GetGameObject()->SetActive(false);
        page->GetGameObject()->Find("Image_base")->SetActive(false);
        return;
    }
    page->GetGameObject()->SetActive(true);
    // A banner not yet loaded leaves the page's image as it is; `LoadBanners` calls this again for
    // each sprite that arrives.
    const auto stored = std::ranges::find(spriteBankList, group->Image_URL(), &SpriteBank::url);
    if (stored != spriteBankList.end())
        page->SetImage(stored->sprite);
}

void MenuGachaListCtrl::_refreshPossession()
{
    _refreshGroup(1);
    // Without a group the pager is told 0 of 0, not page 1 of 0.
    if (SelectGroupData())
        nowPage->DataSet(gachaSack.GroupDataNum(), nowIndex + 1);
    else
        nowPage->DataSet(0, 0);
}

void MenuGachaListCtrl::_refreshLinkButtons()
{
    const auto group = SelectGroupData();
    // The label carries the address that `_pushWebViewButton` opens, so visibility and label are
    // set together. No group counts as an empty address and hides the button.
    const auto show = [](const Ref<ButtonController>& button, const std::string& url) {
        button->GetGameObject()->SetActive(!url.empty());
        button->SetLabel(url);
    };
    show(gachaDetailWebViewButton, group ? group->Detail_URL() : "");
    show(gachaIntroductionWebViewButton, group ? group->Intromovie_URL() : "");
}

void MenuGachaListCtrl::_refresScrollArrow()
{
    const auto group = SelectGroupData();
    // The general state is set first and the group's type then changes it, so nothing lingers from
    // the group shown before.
    scrollRect->SetNotMove(!group);
    leftScroll_Button->GetGameObject()->SetActive(static_cast<bool>(group));
    rightScroll_Button->GetGameObject()->SetActive(static_cast<bool>(group));
    arrowAnim->SetBool(BoxArrowParameter, false);
    if (!group)
        return;
    // A panel page keeps only its left arrow; a box page keeps both and switches the arrows'
    // animation.
    if (group->GroupGachaType() == EGachaType::Panel_Gacha) {
        rightScroll_Button->GetGameObject()->SetActive(false);
    } else if (group->GroupGachaType() == EGachaType::Box) {
        rightScroll_Button->GetGameObject()->SetActive(true);
        arrowAnim->SetBool(BoxArrowParameter, true);
    }
}

void MenuGachaListCtrl::OnPage(int direction)
{
    const int count = gachaSack.GroupDataNum();
    // With no groups, the wrap below would set `nowIndex` to -1 on a step back.
    if (count == 0)
        return;
    // The index moves first, because `_refreshGroup` counts from it. The page on the side moved
    // towards gets its new neighbour: with five groups, `Next` from index 3 shows group 4 and
    // fills sibling 2 with group 0.
    if (direction == static_cast<int>(EMoveDir::Previous)) {
        nowIndex = nowIndex - 1 < 0 ? count - 1 : nowIndex - 1;
        _refreshGroup(0);
    } else if (direction == static_cast<int>(EMoveDir::Next)) {
        nowIndex = nowIndex + 1 >= count ? 0 : nowIndex + 1;
        _refreshGroup(2);
    } else {
        return;
    }
    _refreshPossession();
    _refreshLinkButtons();
    _refresScrollArrow();
}

void MenuGachaListCtrl::_refreshAll()
{
    for (int sibling = 0; sibling < DATA_VIEW_NUM; ++sibling)
        _refreshGroup(sibling);
    _refreshPossession();
    _refreshLinkButtons();
    _refresScrollArrow();
    // An empty `Subscription` means that none is held; without this test a second call would
    // subscribe the handler twice.
    if (playerSubscription == Subscription{})
        playerSubscription = GameManager::GetUserData().changeValueEvent.Subscribe(
            Bind(this, &MenuGachaListCtrl::_callbackUpdateUserDatas));
    Start(LoadBanners());
}

void MenuGachaListCtrl::ShowGroup(const std::string& groupMasterID)
{
    // 0 stays when no id matches, and a later match replaces an earlier one. Only the index
    // changes here; the pages follow when they are refilled.
    nowIndex = 0;
    for (const auto& group : gachaSack.gachaGroupList) {
        if (group->GachaGroupMasterId() == groupMasterID)
            nowIndex = group->InnerID();
    }
}

void MenuGachaListCtrl::_callbackUpdateUserDatas(const UserData::ChangeValue&, const UserData::ChangeValue&,
                                                 UserData::EChangeValueType inValueType)
{
    // Only the two ZelvoMoney values refresh the page from here; `CalcLocalUserData` calls the
    // refresh itself after it takes items.
    if (inValueType == UserData::EChangeValueType::ZelvoMoney ||
        inValueType == UserData::EChangeValueType::ZelvoMoney_Pay)
        _refreshPossession();
}

Task MenuGachaListCtrl::LoadBanners()
{
    // A sprite stays while some group still uses its address, so a repeated load fetches only what
    // is not held yet.
    std::erase_if(spriteBankList, [this](const SpriteBank& bank) {
        return std::ranges::none_of(gachaSack.gachaGroupList,
                                    [&bank](const auto& group) { return group->Image_URL() == bank.url; });
    });
    // Count and group are read anew in each round, since the sack may change while a download is
    // awaited.
    for (int index = 0; index < gachaSack.GroupDataNum(); ++index) {
        const std::string url = gachaSack.GetGroupData_ByInnerID(index)->Image_URL();
        // Groups that share an address share one download and one sprite.
        if (url.empty() || std::ranges::find(spriteBankList, url, &SpriteBank::url) != spriteBankList.end())
            continue;
        Cache::WWWCache cache;
        co_await cache.SendRequest(url);
        // A failed download costs that banner only; the others go on loading.
        if (!cache.GetTexture())
            continue;
        spriteBankList.push_back(SpriteBank{.url = url, .sprite = Sprite::Create(cache.GetTexture())});
        // The strip may have turned during the download, so the sprite is offered to all three
        // pages and not to one remembered from before.
        for (int sibling = 0; sibling < DATA_VIEW_NUM; ++sibling)
            _refreshGroup_Grafics(sibling);
    }
}

// --- Buttons --------------------------------------------------------------------------------------------------------

// A press while the strip moves does nothing; one during a drag ends the drag.
bool MenuGachaListCtrl::TakeStripForPress()
{
    if (scrollRect->IsMove())
        return false;
    if (scrollRect->IsDrag())
        scrollRect->SetDragCancel();
    return true;
}

void MenuGachaListCtrl::_pushWebViewButton(const std::string&, const std::string& inLabel)
{
    // An empty label means that there is no page to open; it is tested before the step changes, so
    // input stays on.
    if (!TakeStripForPress() || inLabel.empty())
        return;
    Log::Info("_pushWebViewButton URL = {0}", inLabel);
    SetStep(EStep::WebView_Wait);
    // The window is not awaited: `WebView_Wait` keeps input off until the end callback restores
    // `SelectList`.
    static_cast<void>(GameManager::CreateWebViewWindow(
        {.url = inLabel,
         .isAPIURL = false,
         .endCallback = Bind(this, [](MenuGachaListCtrl& list) { list.SetStep(EStep::SelectList); }),
         .hideBackButton = false}));
}

void MenuGachaListCtrl::_pushPanelNextButton(const std::string&, const std::string&)
{
    // `OnUpdate` answers this step by leaving for the title.
    SetStep(EStep::PanelNext_Ready);
}

void MenuGachaListCtrl::_pushPanelDetailWindowButton(const std::string&, const std::string&)
{
    SetStep(EStep::PanelDetailWindow_Ready);
}

void MenuGachaListCtrl::_pushAgeButton(const std::string&, const std::string&)
{
    SetStep(EStep::Age_Ready);
}

void MenuGachaListCtrl::_pushTicketButton(const std::string&, const std::string&)
{
    if (!TakeStripForPress())
        return;
    SetStep(EStep::Ticket_Ready);
}

bool MenuGachaListCtrl::ItemTicketCheck(const std::string& masterID)
{
    const auto item = GameManager::GetMasterData_Item(masterID);
    // An id without a master record is no ticket, so `ConsumptionTypeOf` treats it as a plain
    // item.
    return item && item->ItemCategoryMasterID() == UserGachaData::TicketCategoryID;
}

} // namespace VQX::Menu
