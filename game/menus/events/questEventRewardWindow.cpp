/*
 * Shows the rewards for an event's accumulated points and lets the player receive those already
 * reached. StartUp only binds the buttons; Open then takes the controller, reads the event and its
 * reward steps, fills the texts and the list, and shows the window. No step carries a received
 * mark of its own: its state follows from comparing its threshold with the points at which rewards
 * were last received. Sorting, counting and the rows all use that comparison. After a receipt the
 * controller is read again before anything is redrawn, as the sorted steps here are a copy.
 */
#include "game/menus/events/questEventRewardWindow.h"

#include "engine/animation/Animator.h"
#include "engine/base/StableSort.h"
#include "engine/canvas/Image.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UINoticeBalloonItem.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIQuestEventRewardItem, "VQX.Menu.UIQuestEventRewardItem");
VQX_COMPONENT(questEventRewardWindow, "VQX.Menu.questEventRewardWindow");

namespace {

using eventReward = questEventConnection::eventReward;
using ESECommonUI = SoundDefine::ESECommonUI;

constexpr const char* MainPath = "anchor_Main/anim_Main/";
constexpr Vector2 RowSpacing{0, -10};

// A step is received once its threshold lies at or below the received points: with 500 received,
// the step at 500 counts as received and the one at 600 does not.
bool IsReceived(const eventReward& step, int receivedPoints)
{
    return step.event_accum_reward_value <= receivedPoints;
}

} // namespace

void UIQuestEventRewardItem::OnCreate()
{
    Component::OnCreate();
    Bind();
}

void UIQuestEventRewardItem::Bind()
{
    // OnCreate and SetData both call this, so the parts are found by whichever runs first and the
    // other call does nothing.
    if (std::exchange(isAwake, true))
        return;
    const GameObject& row = *GetGameObject();
    point_Text = row.Find<TextController>("Text_Num");
    itemName_Text = row.Find<TextController>("Text_Name");
    icon_Loader = row.Find<UIIconLoader>("Prefab_Icon_Item");
    num_GO = row.Find("Image_RewardNoBG");
    num_Text = num_GO->Find<TextController>("Text_ItemNum");
    getMark = row.Find("Prefab_Icon_Item/Image_RewardGet");
    getMarkImage = getMark->GetComponent<Image>();
}

void UIQuestEventRewardItem::SetData(const eventReward& step, int receivedPoints)
{
    // Makes sure the parts are there even if the row is filled before its OnCreate has run.
    Bind();
    point_Text->SetText(fmt::format("{} pt", step.event_accum_reward_value));
    itemName_Text->SetText(GameManager::GetAttachmentItemName(
        GameDefine::ConvPresentTypeFromString(step.mail_attachment_type), step.mail_attachment_content));
    auto present = std::make_shared<UserPresentData>();
    present->SetData(step.mail_attachment_type, step.mail_attachment_content, step.mail_attachment_option,
                     step.mail_attachment_num);
    icon_Loader->CreateIcon_ByPresentData(present);
    // It takes no presses, yet stays enabled: a disabled icon lies under its shade, and a reward still to come is
    // shown in colour.
    if (const Ref<ButtonController> iconButton = icon_Loader->Button())
        iconButton->SetPushEnable(false);
    num_GO->SetActive(true);
    num_Text->SetText(std::to_string(present->PresentNum()));
    if (const Ref<Animator> animator = icon_Loader->GetGameObject()->GetComponent<Animator>())
        animator->SetEnabled(false);

    const bool received = IsReceived(step, receivedPoints);
    // The mark and the gray are set in both states, since a row can be filled again for another
    // step or after a receipt.
    getMark->SetActive(received);
    icon_Loader->SetGray(received);
    if (received) {
        // The mark is a child of the icon object, so it goes last among its siblings to be drawn
        // over the icon's parts. Its colour is set after SetGray, so it ends up white whatever the
        // graying did.
        getMark->SetAsLastSibling();
        if (getMarkImage)
            getMarkImage->SetColor(Color::White());
    }
}

void questEventRewardWindow::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> main = Find(std::string(MainPath).substr(0, std::string(MainPath).size() - 1));
    housyuBtn = main->Find<ButtonController>("Asset_EventData/Asset_Data/Image_TotalPoint/Button_Confirm");
    housyuBtnImage = housyuBtn->GetGameObject()->Find<Image>("gfx");
    housyuBtnText = housyuBtn->GetGameObject()->Find<TextController>("gfx/text00");
    rewardNoticeBallon_Item = housyuBtn->GetGameObject()->Find<UINoticeBalloonItem>("gfx/Asset_Updata");
    texDescription = main->Find<TextController>("Image_DescriptionBase/Text_Description");
    scrollSet = main->Find<UIScrollSet>("Asset_List/Scroll View");
    scrollObj = main->Find("Asset_List/Scroll View/Viewport/Content/Prefab_Point");
    ruikei = main->Find<TextController>("Asset_EventData/Asset_Data/Image_TotalPoint/Text_Num_TotalPoint");
    closeBtn = main->Find<ButtonController>("Asset_floatingWindowBase/Button_Close");
    banner = main->Find<ImageController>("Asset_EventData/Button_Confirm/gfx/webview");
    bannerBtn = main->Find<ButtonController>("Asset_EventData/Button_Confirm");
    ruikei->SetText("0");
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        texDescription->SetText(root->GetText("QUEST_EVENT_REWARD_TITLE"));
    // The template that the scroll set builds its rows from, hidden itself.
    scrollObj->SetActive(false);
}

Task questEventRewardWindow::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    closeBtn->SetPushCmnSEType(ESECommonUI::CloseWindow);
    closeBtn->SetPushCallback(Bind(this, &questEventRewardWindow::Close));
    bannerBtn->SetPushCmnSEType(ESECommonUI::TapButton);
    bannerBtn->SetPushCallback(
        Bind(this, [](questEventRewardWindow& window, const std::string&, const std::string& label) {
            // The label carries the web page's address, which Open puts there; an empty one opens
            // nothing.
            if (!label.empty())
                window.Start(window._openBanner(label));
        }));
    housyuBtn->SetPushCmnSEType(ESECommonUI::TapButton);
    housyuBtn->SetPushCallback(
        Bind(this, [](questEventRewardWindow& window) { window.Start(window._recvReward_Coroutine()); }));
}

Task questEventRewardWindow::_openBanner(std::string url)
{
    // Input is held off while the web window's task is awaited, so the banner can't be pressed
    // twice, and is given back afterwards.
    SetRaycastEnable(false, false, true);
    co_await GameManager::CreateWebViewWindow(url, true);
    SetRaycastEnable(true, false, true);
}

void questEventRewardWindow::Open(Settings settings)
{
    // A second call while the window is open changes nothing, not even the controller; Close has
    // to come first.
    if (isOpen)
        return;
    eventController = settings.eventController;
    // Has to run before the refreshes below, which read only detailData and rewardDataList.
    ReadController();
    if (detailData) {
        const std::string picture = GameManager::GetMasterStr_Url(detailData->event_banner_url_master_id);
        if (!picture.empty())
            banner->LoadImage(picture);
        const std::string page = GameManager::GetMasterStr_Url(detailData->event_url_master_id);
        if (!page.empty())
            bannerBtn->SetLabel(page);
    }
    _refreshTotalPointUI();
    _refreshUnacquiredRewardUI();
    _refreshScroll();
    SetMenuActive(true);
    isOpen = true;
    SoundManager::PlaySECmnUI(ESECommonUI::OpenWindow, SoundManager::CH_SE);
}

void questEventRewardWindow::ReadController()
{
    detailData = eventController->SelectEventDetail();
    const auto* steps = detailData ? eventController->getReward(detailData->event_master_id) : nullptr;
    // The steps are copied, so sorting them leaves the controller's own order alone. No event, or
    // no stored steps, gives an empty list.
    rewardDataList = steps ? *steps : std::vector<eventReward>{};
    _sortRewardList();
}

void questEventRewardWindow::Close()
{
    SetMenuActive(false);
    isOpen = false;
    // Releases the banner picture; the next Open loads it again.
    banner->UnLoadImage();
}

int questEventRewardWindow::ReceivedPoints() const
{
    // Without an event detail nothing counts as received beyond 0 points.
    return detailData ? detailData->user_event_point_data->recv_event_point : 0;
}

// Puts the steps still to be received first and the received ones after them, each group by rising
// threshold. With 200 points received, steps at 100, 300, 500 and 200 become 300, 500, 100, 200.
void questEventRewardWindow::SortSteps(std::vector<eventReward>& steps, int receivedPoints)
{
    StableSort(steps, [receivedPoints](const eventReward& x, const eventReward& y) -> int {
        const bool xReceived = IsReceived(x, receivedPoints);
        const bool yReceived = IsReceived(y, receivedPoints);
        if (xReceived != yReceived)
            return xReceived ? 1 : -1;
        // The sign of the difference gives the order; for thresholds of 0 or more it can't
        // overflow.
        return x.event_accum_reward_value - y.event_accum_reward_value;
    });
}

// Counts the steps that are reached but not yet received, above receivedPoints and up to points
// inclusive. With 350 points and 100 received, steps at 100, 200, 300 and 500 give 2, for 200 and
// 300.
int questEventRewardWindow::CountReady(const std::vector<eventReward>& steps, int points, int receivedPoints)
{
    return static_cast<int>(std::ranges::count_if(steps, [points, receivedPoints](const eventReward& step) {
        return step.event_accum_reward_value > receivedPoints && step.event_accum_reward_value <= points;
    }));
}

void questEventRewardWindow::_sortRewardList()
{
    if (!rewardDataList.empty() && detailData)
        SortSteps(rewardDataList, ReceivedPoints());
}

void questEventRewardWindow::_refreshTotalPointUI() const
{
    ruikei->SetText(std::to_string(detailData ? detailData->user_event_point_data->event_point : 0));
}

int questEventRewardWindow::_calcUnacquiredRewardCount() const
{
    if (rewardDataList.empty() || !detailData)
        return 0;
    return CountReady(rewardDataList, detailData->user_event_point_data->event_point, ReceivedPoints());
}

// Colours the button's picture and label only; whether it can be pressed is set apart, through
// SetEnable. The picture may be missing, the label is expected.
void questEventRewardWindow::TintReceiveButton(bool isLit) const
{
    const Color tint = isLit ? Color::White() : Parts::Gray;
    if (housyuBtnImage)
        housyuBtnImage->SetColor(tint);
    housyuBtnText->SetTextColor(tint);
}

void questEventRewardWindow::_refreshUnacquiredRewardUI() const
{
    // One count drives the button, its tint and the balloon, so the three agree.
    const int ready = _calcUnacquiredRewardCount();
    housyuBtn->SetEnable(ready > 0);
    TintReceiveButton(ready > 0);
    rewardNoticeBallon_Item->SetCount(ready);
}

void questEventRewardWindow::_refreshScroll()
{
    if (rewardDataList.empty())
        return;
    // The scroll set gets its template, spacing and callback only once, at the first list that
    // isn't empty. Later calls just resize the content and reset the rows, so an added set-up step
    // that must run each time belongs below this block.
    if (!std::exchange(isListBuilt, true)) {
        scrollSet->spacing = RowSpacing;
        scrollSet->SetBaseObject<UIQuestEventRewardItem>(scrollObj, static_cast<int>(rewardDataList.size()));
        scrollSet->callBackMoveObj = Bind(this, &questEventRewardWindow::FillRow);
    }
    scrollSet->SetContentArea(static_cast<int>(rewardDataList.size()));
    // Comes after the content area has its new size. FillRow reads rewardDataList when called, so
    // the rows take on the newly sorted order.
    scrollSet->ResetObject();
}

void questEventRewardWindow::FillRow(int index, Ref<GameObject> row) const
{
    // The scroll set may pass an index outside the list; such a row is hidden rather than filled.
    const bool shown = index >= 0 && index < static_cast<int>(rewardDataList.size());
    row->SetActive(shown);
    if (shown)
        row->GetComponent<UIQuestEventRewardItem>()->SetData(rewardDataList[index], ReceivedPoints());
}

// A receipt that fails keeps the steps shown and gives the window back.
Task questEventRewardWindow::_recvReward_Coroutine()
{
    // Input stays off through the request and the closing dialog, so the button can't send a
    // second receipt meanwhile.
    SetRaycastEnable(false, false, true);
    Outcome<bool> received;
    eventController->rewardUketori(detailData ? detailData->event_master_id : std::string(), received.Setter());
    co_await WaitUntil([received] { return received.IsDone(); });
    // If a return to the title is requested, input is not given back.
    if (!*received) {
        if (!ctrl->IsRequestReturnTitle())
            SetRaycastEnable(true, false, true);
        co_return;
    }
    // Brings in the new received points and sorts again, so the steps just received move to the
    // end of the list.
    ReadController();
    _refreshTotalPointUI();
    _refreshUnacquiredRewardUI();
    _refreshScroll();
    // Comes after the refresh, which may have lit the button: it ends dark and disabled whatever
    // the new count is, until the next Open works it out again. The balloon keeps the count from
    // the refresh.
    TintReceiveButton(false);
    housyuBtn->SetSelect(false);
    housyuBtn->SetEnable(false);
    co_await GameManager::CreateDecideWindow({.text = ctrl->GetText("QUEST_EVENT_GET_REWARD")});
    // Reached only when the wait for the dialog is over.
    SetRaycastEnable(true, false, true);
}

} // namespace VQX::Menu
