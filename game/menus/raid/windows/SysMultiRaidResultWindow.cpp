/*
 * Shows the rewards of finished raid sessions on one of two pages and reports which button ended
 * the window. Open fills both pages from the same list, then picks the page by result type and
 * shows the window. Icons come from pools that grow by cloning a hidden template and are reused at
 * the next opening. The window itself grants nothing: OnBtn passes yes or no to the callback, and
 * TakeClaimedRewards is a separate function that adds claimed rewards to the player's data.
 */
#include "game/menus/raid/windows/SysMultiRaidResultWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysMultiRaidResultWindow, "VQX.Menu.SysMultiRaidResultWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view WindowPath = "anchor_main/anim_main/Window";
constexpr const char* Blank = "なし";
constexpr const char* YesLabel = "yes";
constexpr const char* NoLabel = "no";

std::size_t Index(SysMultiRaidResultWindow::Page page)
{
    return static_cast<std::size_t>(page);
}

// Grows a pool of icons cloned from a template to the count, fills them in order and hides the rest.
template <class Reward>
void FillIcons(std::vector<MultiRaidRewardItemIcon>& pool, const Ref<GameObject>& base, const Ref<GameObject>& root,
               const Ref<ScrollRect>& scroll, const std::vector<const Reward*>& rewards)
{
    // The pool grows and never shrinks, so a later, shorter list reuses its icons. With 5 icons
    // and 3 rewards nothing is cloned, and icons 3 and 4 get null below.
    while (pool.size() < rewards.size()) {
        const Ref<GameObject> icon = base->Clone(root);
        // The template was switched off when it was bound, so its clone has to be switched on.
        icon->SetActive(true);
        pool.emplace_back(icon, scroll);
    }
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // The cast gives both branches one type, so that the null also reaches the SetData
        // overload for this kind of reward.
        pool[i].SetData(i < rewards.size() ? rewards[i] : static_cast<const Reward*>(nullptr));
        // Moving each filled icon to the end in turn leaves the siblings in reward order, behind
        // the template and the unused icons.
        if (i < rewards.size())
            pool[i].TopGO()->SetAsLastSibling();
    }
}

// The pointers refer into the given list, so they hold only while that list lives and is not
// resized.
std::vector<const UserMultiRaidQuestData::RewardData*> Pointers(const UserMultiRaidQuestData::RewardList& rewards)
{
    std::vector<const UserMultiRaidQuestData::RewardData*> pointers;
    for (const auto& reward : rewards)
        pointers.push_back(&reward);
    return pointers;
}

} // namespace

// The first row with the player's id decides, and 0 stands for no such row.
int PlayersRankIn(const UserMultiRaidQuestRewardMyList::QuestRewardMyListData& session, int playerId)
{
    for (const auto& row : session.userRaidQuestData.raid_user_quest_ranking)
        if (row.reliefed_user_id == playerId)
            return row.ranking;
    return 0;
}

void TakeClaimedRewards(const UserMultiRaidQuestRewardMyList& claimed, UserData& player)
{
    // Declared outside the loops so that it lives until the function returns and spans each
    // ReceiveLocal call, not just one.
    const HeldGoods::OneWrite keptOnce;
    for (const auto& session : claimed.myListData) {
        // The same three lists that FillTotal shows. A list missing here would be displayed but
        // not added to the player's data.
        for (const auto* rewards :
             {&session->RankingRewardList(), &session->GuestRewardList(), &session->HostRewardList()}) {
            for (const auto& reward : *rewards)
                player.ReceiveLocal_ByPresentData(GameDefine::ConvPresentTypeFromString(reward.mailAttachmentType),
                                                  reward.mailAttachmentContent, reward.mailAttachmentNum);
        }
    }
}

// The first child of "Icons" serves as the template, so the layout must have at least one there.
// It is hidden because it stands for no reward itself.
SysMultiRaidResultWindow::RewardItemList::RewardItemList(Ref<GameObject> top, Ref<ScrollRect> view)
    : scroll(std::move(view))
{
    textTitle = top->Find<TextController>("Title/Text");
    textBlank = top->Find<TextController>("Text_Blank");
    itemRoot = top->Find("Icons");
    itemBase = itemRoot->Child(0);
    itemBase->SetActive(false);
}

void SysMultiRaidResultWindow::RewardItemList::SetTitle(const std::string& title) const
{
    textTitle->SetText(title);
}

void SysMultiRaidResultWindow::RewardItemList::SetData(const UserMultiRaidQuestData::RewardList& rewards)
{
    FillIcons(itemList, itemBase, itemRoot, scroll, Pointers(rewards));
    textBlank->SetText(rewards.empty() ? Blank : "");
}

void SysMultiRaidResultWindow::OnCreate()
{
    SysWindow::OnCreate();
    // exchange returns the old value, so a repeated OnCreate stops here. Binding again would
    // replace the reward blocks and lose track of the icons already cloned.
    if (std::exchange(isAwake, true))
        return;
    windowTop = GetGameObject();
    const Ref<GameObject> window = Find(WindowPath);
    textInfo = window->Find<TextController>("Text_Info");
    PageList[Index(Page::SingleReward)] = window->Find("SingleReward");
    PageList[Index(Page::TotalReward)] = window->Find("TotalReward");
    const Ref<GameObject> single = PageList[Index(Page::SingleReward)];
    rankingImg = std::make_unique<MultiRaidRankingImage>(single->Find("Ranking"));
    // The three blocks of the single page are given no scroll view; only the icons of the total
    // page are tied to one.
    contList = std::make_unique<RewardItemList>(single->Find("Contribution"), nullptr);
    joinList = std::make_unique<RewardItemList>(single->Find("Participation"), nullptr);
    discList = std::make_unique<RewardItemList>(single->Find("Discovery"), nullptr);
    const Ref<GameObject> total = PageList[Index(Page::TotalReward)];
    totalTitle = total->Find<TextController>("Title/Text");
    totalBlank = total->Find<TextController>("Text_Blank");
    totalScroll = total->Find<ScrollRect>("Scroll View");
    totalRowBase = totalScroll->GetGameObject()->Find("Viewport/Content")->Child(0);
    totalRowBase->SetActive(false);
    // Both buttons share one handler. The label set here is what the handler receives as `pushed`,
    // and OnBtn tells yes from no by it.
    const auto bind = [this](std::string_view path, const char* label, ESECommonUI sound) {
        const Ref<ButtonController> button = Find<ButtonController>(std::string(WindowPath) + "/" + std::string(path));
        button->SetLabel(label);
        button->SetPushCmnSEType(sound);
        button->SetPushCallback(Bind(this, [](SysMultiRaidResultWindow& window, const std::string&,
                                              const std::string& pushed) { window.OnBtn(pushed); }));
        return button;
    };
    btnYes = bind("ButtonView/Button_Yes", YesLabel, ESECommonUI::TapButton);
    btnNo = bind("ButtonView/Button_No", NoLabel, ESECommonUI::Cancel);
}

void SysMultiRaidResultWindow::Open(Settings settings)
{
    // Filled before the window is activated, so it does not appear with the rewards of an earlier
    // opening.
    Set(settings);
    SetPage(settings.resutlType == ResultType::Total ? Page::TotalReward : Page::SingleReward);
    windowTop->SetActive(true);
    isOpen = true;
}

void SysMultiRaidResultWindow::Set(const Settings& settings)
{
    endCallBack = settings.endCallBack;
    textInfo->SetText(MenuText("MULTIRAID_DLG_REWARD_RECEIPT_TEXT"));
    // Both pages are filled whatever the result type, so SetPage can switch between them without
    // loading data. The list is passed as a bare pointer and is not kept after the fill.
    FillSingle(settings.myListData.get());
    FillTotal(settings.myListData.get());
}

// A list without sessions shows empty blocks and no rank.
void SysMultiRaidResultWindow::FillSingle(const UserMultiRaidQuestRewardMyList* list)
{
    contList->SetTitle(MenuText("MULTIRAID_REWARD_TAB_CONTRIBUTION_REWARD"));
    joinList->SetTitle(MenuText("MULTIRAID_REWARD_TAB_PARTICIPATION_REWARD"));
    discList->SetTitle(MenuText("MULTIRAID_SEARCHER_BONUS"));
    // The single page shows the first session only; further sessions in the list appear on the
    // total page.
    const auto first = list && !list->myListData.empty() ? list->myListData.front() : nullptr;
    rankingImg->SetRank(first ? PlayersRankIn(*first, GameManager::GetUserData().UserID()) : 0);
    // The conditional yields a temporary copy of the list that lives until SetData returns, so
    // pointers into it must not be used later.
    contList->SetData(first ? first->RankingRewardList() : UserMultiRaidQuestData::RewardList{});
    joinList->SetData(first ? first->GuestRewardList() : UserMultiRaidQuestData::RewardList{});
    discList->SetData(first ? first->HostRewardList() : UserMultiRaidQuestData::RewardList{});
}

void SysMultiRaidResultWindow::FillTotal(const UserMultiRaidQuestRewardMyList* list)
{
    totalTitle->SetText(MenuText("MULTIRAID_RESULT_QUEST_REWARD"));
    if (!list)
        return;
    // Gathered session by session, and within one by ranking, guest, then host. Sessions with 2,
    // 1, 0 and 1, 1, 1 rewards give 6 icons in that order; equal rewards are not merged.
    std::vector<const UserMultiRaidQuestData::RewardData*> rewards;
    for (const auto& session : list->myListData)
        for (const auto* kind :
             {&session->RankingRewardList(), &session->GuestRewardList(), &session->HostRewardList()})
            for (const auto& reward : *kind)
                rewards.push_back(&reward);
    const Ref<GameObject> content = totalScroll->GetGameObject()->Find("Viewport/Content");
    FillIcons(totalRows, totalRowBase, content, totalScroll, rewards);
    totalBlank->SetText(rewards.empty() ? Blank : "");
}

void SysMultiRaidResultWindow::SetPage(Page page)
{
    nowPage = page;
    for (std::size_t i = 0; i < PageList.size(); ++i)
        PageList[i]->SetActive(i == Index(page));
    btnYes->SetText(MenuText(page == Page::SingleReward ? "MULTIRAID_BTN_REWARD_GET" : "MULTIRAID_BTN_REWARD_GET_ALL"));
    btnNo->SetText(MenuText("MULTIRAID_BTN_CANCEL"));
}

// Anything but the "no" label counts as a yes. The callback is copied first, so it stays alive
// even if endCallBack is replaced while it runs. Close follows, so IsOpen() is still true inside
// the callback.
void SysMultiRaidResultWindow::OnBtn(const std::string& label)
{
    const bool isCancel = label == NoLabel;
    if (const EndCallback callback = endCallBack)
        callback(isCancel);
    Close();
}

void SysMultiRaidResultWindow::Close()
{
    windowTop->SetActive(false);
    isOpen = false;
}

} // namespace VQX::Menu
