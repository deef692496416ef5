/*
 * Shows the raid event's point rewards as a scrolled list of steps and lets the player receive
 * those that are due. Open stores the lobby, the records and the end callback, fills the list
 * while the window is still transparent, and Opening plays the entrance when the list is ready.
 * The list reuses a few row objects, so FillStep writes a step into whichever row it is given.
 * Receiving runs as a task on the lobby: it contacts the server, adds the rewards to the player's
 * goods and redraws the steps. The window ends through OnClose or a failed contact, and both call
 * the end callback.
 */
#include "game/menus/raid/windows/MultiRaidEventReward.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Limits.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MultiRaidEventReward, "VQX.Menu.MultiRaidEventReward");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view MainPath = "anchor_main/anim_main";
constexpr const char* AcquiredState = "Raid_Point_Acquired";
constexpr const char* DefaultState = "Raid_Point_Default";
constexpr const char* DoneTitle = "ポイント報酬";
constexpr const char* DoneText = "獲得した報酬はプレゼントボックスへ送りました。";
constexpr int ReceivedBackground = 1;

} // namespace

MultiRaidEventReward::RewardButton::RewardButton(Ref<GameObject> top) : topGO(std::move(top))
{
    btn = topGO->GetComponent<ButtonController>();
    objNum = topGO->Find("gfx/Badge");
    textNum = objNum->Find<TextController>("Text");
}

// The badge and the selected look appear from a count of 1. ShownMax itself is written as a plain
// number, and one more is written as ShownMax with a plus. With nothing to receive, the old text
// stays under the hidden badge.
void MultiRaidEventReward::RewardButton::SetRewardNum(int count) const
{
    objNum->SetActive(count >= 1);
    btn->SetSelect(count >= 1);
    if (count < 1)
        return;
    textNum->SetText(count > ShownMax ? fmt::format("{}+", ShownMax) : std::to_string(count));
    btn->SetPushCmnSEType(ESECommonUI::TapButton);
}

MultiRaidEventReward::RewardItem::RewardItem(Ref<GameObject> top) : topGO(std::move(top))
{
    const Ref<GameObject> point = topGO->Find("Point");
    animInfo = point->GetComponent<Animator>();
    imgBg = topGO->Find<ImageAssetController>("Bg");
    textPoint = point->Find<TextController>("Text_Point");
    objGet = topGO->Find("Img_Get");
    objItemRoot = topGO->Find("Icons");
    // The first icon in the row is only a pattern: it is hidden here, and SetData clones it as
    // needed.
    objItemBase = objItemRoot->Child(0);
    objItemBase->SetActive(false);
}

void MultiRaidEventReward::RewardItem::SetData(const UserMultiRaidEventRewardData::EventRewardSetData& step,
                                               Ref<ScrollRect> scroll)
{
    textPoint->SetText(std::to_string(step.raidEventAccumRewardValue));
    const auto& rewards = step.eventRewardDataList;
    // Icons are added but not removed, as the row will serve other steps. If a row with three
    // icons gets a step with one reward, the first icon is filled and the other two get null.
    while (itemList.size() < rewards.size()) {
        const Ref<GameObject> icon = objItemBase->Clone(objItemRoot);
        icon->SetActive(true);
        itemList.emplace_back(icon, scroll);
    }
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        itemList[i].SetData(i < rewards.size() ? &rewards[i] : nullptr);
        if (i < rewards.size())
            itemList[i].TopGO()->SetAsLastSibling();
    }
    // Two separate questions: IsGet marks a step whose rewards TakeReceivedSteps would pay out
    // now, IsAcquired one that has been received.
    objGet->SetActive(step.IsGet());
    // Comes after the icons are set, because it greys only those that are active at that moment.
    SetAcquired(step.IsAcquired());
}

void MultiRaidEventReward::RewardItem::SetAcquired(bool isReceived) const
{
    // Both states are played explicitly, as the row may have shown a received step before and must
    // be able to turn back.
    if (animInfo)
        animInfo->Play(isReceived ? AcquiredState : DefaultState);
    if (imgBg)
        imgBg->SetImage(isReceived ? ReceivedBackground : 0);
    for (const auto& icon : itemList)
        if (icon.TopGO()->IsActiveSelf())
            icon.Icon()->SetGray(isReceived);
}

void MultiRaidEventReward::OnCreate()
{
    MenuScene::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> main = Find(MainPath);
    topAnim = main->GetComponent<Animator>();
    // Off until Opening, so that the entrance can't start before the list is ready.
    topAnim->SetEnabled(false);
    topCanGroup = main->GetComponent<CanvasGroup>();
    textTitle = main->Find<TextController>("Window/Title/Text");
    texDescription = main->Find<TextController>("Window/Text_Description");
    closeBtn = main->Find<ButtonController>("Window/ButtonBar/Button_Close");
    closeBtn->SetPushCmnSEType(ESECommonUI::CloseWindow);
    closeBtn->SetPushCallback(
        Bind(this, [](MultiRaidEventReward& window, const std::string&, const std::string&) { window.OnClose(); }));
    btnRewardGet = std::make_unique<RewardButton>(main->Find("Window/ButtonBar/Button_Get"));
    btnRewardGet->Button()->SetPushCallback(Bind(this, [](MultiRaidEventReward& window, const std::string&,
                                                          const std::string& label) { window.OnAcquire(label); }));
    ruikei = main->Find<TextController>("Window/Total/Text_Value");
    ruikei->SetText("0");
    scrollRect = main->Find<ScrollRect>("Window/List/Scroll View");
    scrollSet = scrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    // The content's first child is the pattern that the scroll list makes its rows from.
    scrollObj = scrollRect->GetGameObject()->Find("Viewport/Content")->Child(0);
    scrollObj->SetActive(false);
}

void MultiRaidEventReward::OnDestroy()
{
    // The rows' parts and the steps are let go before the base class tears the scene down.
    scrollItemList.clear();
    itemDataList.clear();
    MenuScene::OnDestroy();
}

Task MultiRaidEventReward::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    textTitle->SetText(MenuText("MULTIRAID_POINT_TITLE"));
    closeBtn->SetText(MenuText("MULTIRAID_BTN_CANCEL"));
    btnRewardGet->Button()->SetText(MenuText("MULTIRAID_POINT_REWARD_BTN_GET_REWARD"));
    texDescription->SetText(MenuText("MULTIRAID_POINT_REWARD_TEXT"));
    ruikei->SetText("0");
    btnRewardGet->SetRewardNum(0);
    co_await NextFrame();
    BuildList();
}

// Only the steps in view have rows; a row is filled again by its index as the list scrolls.
void MultiRaidEventReward::BuildList()
{
    scrollSet->SetBaseObject(scrollObj, UIScrollSet::FillView);
    scrollSet->callBackMoveObj = Bind(this, &MultiRaidEventReward::FillStep);
}

// The flag rises here, as the window is shown, so that the lobby waits for it from the start.
void MultiRaidEventReward::Open(Setting setting)
{
    parentMenu = setting.parentMenu;
    raidData = std::move(setting.raidData);
    rewardData = setting.eventRewardData;
    endCallBack = std::move(setting.endCallBack);
    // Transparent but active: the list can settle and the window's tasks can run while nothing is
    // seen yet.
    topCanGroup->SetAlpha(0);
    GetGameObject()->SetActive(true);
    ShowSteps();
    // Without a raid record the total reads 0, and a total above the limit is shown as the limit.
    ruikei->SetText(
        std::to_string(std::min(raidData ? raidData->EventPoint() : 0, GameDefine::RAID_EVENT_POINT_VIEW_MAX)));
    const int receivable = rewardData ? rewardData->RewardGetNum() : 0;
    // The count is above 0 only if there is reward data, so an enabled button also means that
    // CoroutineAcquire has the data it dereferences.
    btnRewardGet->Button()->SetEnable(receivable > 0);
    btnRewardGet->SetRewardNum(receivable);
    isOpen = true;
    Start(Opening());
}

// The window shows once its list has settled.
Task MultiRaidEventReward::Opening()
{
    while (!scrollSet->IsReady())
        co_await NextFrame();
    co_await NextFrame();
    topAnim->SetEnabled(true);
    topAnim->Play("FOR_TOP_MAIN_IN");
}

void MultiRaidEventReward::ShowSteps()
{
    // Without reward data an empty list goes through the same steps, which clears the rows of an
    // earlier opening.
    itemDataList =
        rewardData ? rewardData->eventRewardSetList : RecordList<UserMultiRaidEventRewardData::EventRewardSetData>{};
    scrollSet->SetContentArea(static_cast<int>(itemDataList.size()));
    scrollSet->ResetObject();
    // Last, as the index it scrolls to refers to the new list and its new length.
    ScrollToFirstNotReceived();
}

void MultiRaidEventReward::FillStep(int index, const Ref<GameObject>& row)
{
    // Checked before the index is cast to an unsigned type: with five steps, rows for 0 to 4 are
    // filled, and a row for -1 or 5 is hidden.
    const bool isShown = index >= 0 && index < static_cast<int>(itemDataList.size());
    row->SetActive(isShown);
    if (isShown)
        ItemOf(row).SetData(*itemDataList[static_cast<std::size_t>(index)], scrollRect);
}

// Each row object keeps the parts made for it the first time it was filled.
MultiRaidEventReward::RewardItem& MultiRaidEventReward::ItemOf(const Ref<GameObject>& row)
{
    const auto found = std::ranges::find_if(scrollItemList, [&](const auto& item) { return item->TopGO() == row; });
    if (found != scrollItemList.end())
        return **found;
    // Each item is held by its own pointer, so the reference returned stays valid when the vector
    // grows and moves its elements.
    return *scrollItemList.emplace_back(std::make_unique<RewardItem>(row));
}

void MultiRaidEventReward::ScrollToFirstNotReceived() const
{
    const auto found = std::ranges::find_if(itemDataList, [](const auto& step) { return !step->IsAcquired(); });
    // If the first two steps are received, the list starts at index 2. If all are, or there are
    // none, it starts at the top.
    Util::SetUIScrollPosition(found == itemDataList.end() ? 0 : static_cast<int>(found - itemDataList.begin()),
                              scrollSet);
}

void MultiRaidEventReward::OnClose()
{
    contactResult.Clear();
    // The callback is copied first, so it survives the call even if that call replaces
    // endCallBack. An empty result means the player closed the window; a failed contact passes its
    // result instead.
    if (const EndCallback callback = endCallBack)
        callback(std::nullopt);
    topAnim->SetEnabled(false);
    GetGameObject()->SetActive(false);
    isOpen = false;
}

// The server pays the steps at once and its reply names none of them, so what they give is added here to what the game
// shows the player holds: the present box of this edition lists nothing.
void MultiRaidEventReward::TakeReceivedSteps(const UserMultiRaidEventRewardData& rewards)
{
    // Lives to the end of the method and so spans all the additions below.
    const HeldGoods::OneWrite keptOnce;
    UserData& player = GameManager::GetUserData();
    for (const auto& step : rewards.eventRewardSetList) {
        // Steps already received or not yet reached give nothing here.
        if (!step->IsGet())
            continue;
        for (const MultiRaidEventRewardData& reward : step->eventRewardDataList)
            player.ReceiveLocal_ByPresentData(GameDefine::ConvPresentTypeFromString(reward.mail_attachment_type),
                                              reward.mail_attachment_content, reward.mail_attachment_num);
    }
}

void MultiRaidEventReward::OnAcquire(const std::string&)
{
    // Started on the lobby, because the task hides this window when the contact fails and still
    // has to call the callback afterwards.
    if (parentMenu)
        parentMenu->Start(CoroutineAcquire());
}

Task MultiRaidEventReward::CoroutineAcquire()
{
    // Touches are off while the server is asked, so a second press can't send the request again.
    // Both ways out of the task must turn them on again.
    SetRaycastEnable(false, true, true);
    const Outcome<ContactResult> received;
    // The lobby isn't tested here, because OnAcquire starts this task only if there is one.
    co_await parentMenu->ContactEventRewardGet(received.Setter());
    contactResult = received.ValueOr({});
    if (contactResult.IsError()) {
        SetRaycastEnable(true, true, true);
        GetGameObject()->SetActive(false);
        // The window is already hidden and marked closed when the callback learns of the error.
        isOpen = false;
        if (const EndCallback callback = endCallBack)
            callback(contactResult);
        co_return;
    }
    GameManager::CreateDecideWindow({.title = DoneTitle, .text = DoneText});
    // Must run before the received point moves and the data is reset, since it picks the steps by
    // IsGet as it stood when the request was sent.
    TakeReceivedSteps(*rewardData);
    // The received point is brought up to the current one and the data reset before ShowSteps, so
    // that the rows are drawn from the new state.
    rewardData->SetRecvEventPoint(rewardData->EventPoint());
    rewardData->Reset();
    ShowSteps();
    btnRewardGet->Button()->SetEnable(false);
    btnRewardGet->SetRewardNum(0);
    SetRaycastEnable(true, true, true);
}

} // namespace VQX::Menu
