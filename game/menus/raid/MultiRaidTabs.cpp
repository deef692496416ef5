/*
 * Turns the raid lobby's quest records into what its tabs show: rows with title, stamina, health,
 * locks and count-downs, along with the small widgets for danger, rank and rewards. A tab's
 * SetData grows its row pool to the number of quests, fills the rows in order, hides the spare
 * ones by giving them null, and then sets the mark and badge on its button. A row keeps the quest
 * it was filled with, so Update can advance the count-downs without another fill. A tab's push
 * callbacks have to be set before its first fill, because they are handed to a row only when it is
 * made.
 */
#include "game/menus/raid/MultiRaidTabs.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UINoticeBalloonItem.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/gauges/MultiGaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <cmath>

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using Tab = MenuMultiRaidMain::TAB;

// Number of unlit pips behind the gauge on a quest row, whatever the quest's own danger rate.
constexpr int DangerPips = 5;
constexpr const char* CategoryState = "Raid_QuestCategory_";
constexpr int ReliefedNewImage = 1;
// Image index for ranks below the medals, which use indexes 0 to 2.
constexpr int MedalOfOthers = 3;

// Expiry checks and count-downs both read this clock, so a row cannot be judged by one time and
// labelled by another.
DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

} // namespace

int ShownRaidStamina(const UserMultiRaidQuestData& quest, const UserMultiRaidEvent& raidEvent)
{
    // Comes before the campaign rule, whose floor of 1 would otherwise hide the free entry.
    if (quest.IsReliefStatusNew())
        return 0;
    const int stamina = quest.RaidQuestUseStamina();
    const auto& event = raidEvent.CurrentEventData();
    // The plain cost also holds for a cleared quest, even while a campaign runs, and when there is
    // no current event to take a rate from.
    if (!raidEvent.IsCampaign() || quest.IsQuestClear() || !event || event->ConsumptionRateList().empty())
        return stamina;
    const auto& rate = event->ConsumptionRateList().front();
    // The scale is applied and cut toward zero before the fixed value is taken off. A cost of 15
    // with scale 0.5 and value 2 gives 7.5, then 7, then 5; with value 10 it would be -3, so 1 is
    // shown.
    const int scaled = static_cast<int>(std::trunc(rate.CampaignRaidStaminaScale() * static_cast<float>(stamina)));
    return std::max(scaled - rate.CampaignRaidStaminaValue(), 1);
}

// The danger gauge

MultiRaidDengerRate::MultiRaidDengerRate(Ref<GameObject> top) : topGO(std::move(top))
{
    objBgRoot = topGO->Find("Risk_BG");
    objRoot = topGO->Find("Risk");
    // The first child of each row of pips is the pattern for cloning. It is hidden for good and is
    // not in the lists, so it never counts as a pip.
    objBgItemBase = objBgRoot->Child(0);
    objItemBase = objRoot->Child(0);
    objBgItemBase->SetActive(false);
    objItemBase->SetActive(false);
}

void MultiRaidDengerRate::SetData(int lit, int background)
{
    ShowPips(objBgRoot, objBgItemBase, bgItemList, background);
    ShowPips(objRoot, objItemBase, itemList, lit);
}

// Makes only the pips that are lacking, then sets every one on or off, so the last count leaves no
// trace. Going from 4 to 2 keeps four pips and hides the last two; a count of zero or less hides
// them all.
void MultiRaidDengerRate::ShowPips(const Ref<GameObject>& root, const Ref<GameObject>& base,
                                   std::vector<Ref<GameObject>>& pips, int count)
{
    while (static_cast<int>(pips.size()) < count)
        pips.push_back(base->Clone(root));
    for (std::size_t i = 0; i < pips.size(); ++i)
        pips[i]->SetActive(static_cast<int>(i) < count);
}

// The ranking badge

MultiRaidRankingImage::MultiRaidRankingImage(Ref<GameObject> top) : topGO(std::move(top))
{
    imgBg = topGO->Find<ImageAssetController>("PvE_Ornament_000");
    textRank = topGO->Find<TextController>("Text_Ornament_003_Num");
    objRank = topGO->Find("Text_Ornament_003_Grade");
}

// Rank 2 shows image 1 with no number; rank 7 shows image 3 with the text 7 and the grade label.
// Zero or a negative rank hides the whole badge, and its old content stays until a real rank is
// set.
void MultiRaidRankingImage::SetRank(int rank) const
{
    topGO->SetActive(rank > 0);
    if (rank <= 0)
        return;
    const bool isMedal = rank <= MedalRanks;
    imgBg->SetImage(isMedal ? rank - 1 : MedalOfOthers);
    textRank->SetText(isMedal ? std::string() : std::to_string(rank));
    objRank->SetActive(!isMedal);
}

// The reward icon

MultiRaidRewardItemIcon::MultiRaidRewardItemIcon(Ref<GameObject> top, Ref<ScrollRect> scroll) : topGO(std::move(top))
{
    icon = topGO->Find<UIIconLoader>("ObjectIcons");
    // Clears whatever the scene keeps under the icon, so that only the icon made from reward data
    // appears there.
    for (const Ref<GameObject>& child : icon->GetGameObject()->Children())
        child->Destroy();
    objVal = topGO->Find("Image_RewardNoBG");
    // The amount is looked up inside its background, so hiding objVal hides the number as well.
    textVal = objVal->Find<TextController>("Text_ItemNum");
    // Without a scroll the icon stays where it already sits in the scene.
    if (scroll)
        ExtScrollRect::VQX_AddContent(scroll, topGO);
}

void MultiRaidRewardItemIcon::Dispose()
{
    topGO->Destroy();
}

// Null hides the icon and leaves its picture alone. The two overloads differ only in the field
// names of their records; both hand the same four values to Show.
void MultiRaidRewardItemIcon::SetData(const MultiRaidEventRewardData* reward)
{
    topGO->SetActive(reward != nullptr);
    if (reward)
        Show(reward->mail_attachment_type, reward->mail_attachment_content, reward->mail_attachment_option,
             reward->mail_attachment_num);
}

void MultiRaidRewardItemIcon::SetData(const UserMultiRaidQuestData::RewardData* reward)
{
    topGO->SetActive(reward != nullptr);
    if (reward)
        Show(reward->mailAttachmentType, reward->mailAttachmentContent, reward->mailAttachmentOption,
             reward->mailAttachmentNum);
}

// The icon loader builds from a present, so the reward is wrapped in a temporary one. The amount
// plate is hidden for zero or less, though its text is still written.
void MultiRaidRewardItemIcon::Show(const std::string& type, const std::string& content, const std::string& option,
                                   int num)
{
    auto present = std::make_shared<UserPresentData>();
    present->SetData(std::string_view(type), content, option, num);
    icon->CreateIcon_ByPresentData(present);
    objVal->SetActive(num > 0);
    textVal->SetText(std::to_string(num));
}

// Rows

MultiRaidBaseListItem::MultiRaidBaseListItem(Ref<GameObject> top, MenuMultiRaidMain& parent)
    : topGO(std::move(top)), parentMenu(&parent)
{
    btnItem = topGO->Find<ButtonController>("Item");
}

// Destroys the scene object but not this C++ row, so a disposed row must not be filled or updated
// again.
void MultiRaidBaseListItem::Dispose()
{
    topGO->Destroy();
}

// Null is stored too: it is how a spare row forgets its quest, and QuestData and Update rely on
// that. The event is not needed at this level.
void MultiRaidBaseListItem::SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent&)
{
    questData = std::move(quest);
}

MultiRaidQuestListItem::MultiRaidQuestListItem(Ref<GameObject> top, MenuMultiRaidMain& parent)
    : MultiRaidBaseListItem(std::move(top), parent)
{
    // May be absent in the scene; ShowCategory checks for it before playing anything.
    categoryAnim = topGO->GetComponent<Animator>();
    // Every path below is relative to this node, so a renamed or moved node in the row's scene has
    // to be changed here as well.
    objItem = topGO->Find("Item/gfx");
    objItem->SetActive(true);
    title = objItem->Find<TextController>("QuestTitle/Txt_QuestTitle");
    dengerRate = std::make_unique<MultiRaidDengerRate>(objItem->Find("RiskGage"));
    stamina = objItem->Find<TextController>("RaidStamina/Num_RaidStamina");
    staminaBonusBg = objItem->Find("RaidStamina/BG_Bonus");
    staminaBonusBalloon = objItem->Find("RaidStamina/Bonus_Balloon");
    btnDetail = objItem->Find<ButtonController>("Btn_QuestDetail");
    btnRelief = objItem->Find<ButtonController>("Btn_Relief");
    reliefFull = objItem->Find("Btn_Relief/gfx/BG");
    reliefFullText = reliefFull->Find<TextController>("text02");
    reliefFull->SetActive(false);
    attribute = objItem->Find<ImageAssetController>("BossStatus/Img_AttackType");
    level = objItem->Find<TextController>("BossStatus/Img_Lv/Num_Lv");
    hp = objItem->Find<TextController>("BossStatus/Img_HP/Num_HP");
    hpGauge = objItem->Find<MultiGaugeController>("BossStatus/MultiGauge");
    newMark = objItem->Find("Anim_NEWIcon");
    newImage = newMark->Find<ImageAssetController>("Img_NEW");
    clearMark = objItem->Find("Img_CLEAR");
    breakTime = {objItem->Find("BreakTime"), objItem->Find<TextController>("BreakTime/text01"), {}};
    limitedTime = {objItem->Find("LimitedTime"), objItem->Find<TextController>("LimitedTime/text01"), {}};
    periodTime = {objItem->Find("PeriodTime"), objItem->Find<TextController>("PeriodTime/text01"), {}};
    lock = objItem->Find("ImgLock");
    openLock = lock->Find("ImgOpen");
    users = objItem->Find("User");
    usersNow = users->Find<TextEx>("ValueObj/leftValue");
    usersMax = users->Find<TextEx>("ValueObj/rightValue");
    // Hidden until a quest decides otherwise, so that a fresh row does not show the scene's sample
    // marks.
    for (const auto& hidden : {newMark, clearMark, breakTime.box, limitedTime.box, periodTime.box, lock, users})
        hidden->SetActive(false);
}

void MultiRaidQuestListItem::Dispose()
{
    MultiRaidBaseListItem::Dispose();
}

void MultiRaidQuestListItem::SetEnable(bool isEnabled)
{
    topGO->SetActive(isEnabled);
}

// Fills the whole row from one quest. Since rows are reused, each part has to be set for both
// outcomes, shown and hidden, or the previous quest would show through.
void MultiRaidQuestListItem::SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent& raidEvent)
{
    MultiRaidBaseListItem::SetData(quest, raidEvent);
    topGO->SetActive(quest != nullptr);
    if (!quest)
        return;
    // An expired quest may have disabled this button on the same row before. It has to be enabled
    // ahead of ShowTimes, which disables it again if the new quest is over too.
    btnItem->SetEnable(true);
    ShowCategory(*quest);
    title->SetText(quest->QuestName());
    level->SetText(std::to_string(quest->RaidLevel()));
    dengerRate->SetData(quest->RaidQuestDangerRate(), DangerPips);
    ShowStamina(*quest, raidEvent);
    attribute->SetImage(static_cast<int>(quest->QuestAttribute()));
    // The item, detail and relief buttons of a row all carry the quest's division id, so a refill
    // has to relabel all three; the third is done in ShowReliefButton.
    btnItem->SetLabel(quest->DivisionID());
    btnDetail->SetLabel(quest->DivisionID());
    ShowReliefButton(*quest);
    ShowHp(*quest);
    newMark->SetActive(quest->IsNewQuest());
    newImage->SetImage(quest->QuestCategoryType() == EMultiRaidCategory::Reliefed ? ReliefedNewImage : 0);
    clearMark->SetActive(quest->IsQuestClear());
    ShowLock(*quest);
    ShowParticipants(*quest);
    ShowTimes(*quest);
}

void MultiRaidQuestListItem::ShowCategory(const UserMultiRaidQuestData& quest) const
{
    // The kind is padded to two digits: kind 3 asks for Raid_QuestCategory_03. A kind with no such
    // state leaves the animation as it is.
    const std::string state = fmt::format("{}{:02}", CategoryState, static_cast<int>(quest.RaidQuestKindType()));
    if (categoryAnim && categoryAnim->HasState(state))
        categoryAnim->Play(state);
}

// The bonus marks belong to a cost of exactly zero, such as a new help request. A campaign's
// reduced cost stops at 1 and so never lights them.
void MultiRaidQuestListItem::ShowStamina(const UserMultiRaidQuestData& quest, const UserMultiRaidEvent& raidEvent) const
{
    const int shown = ShownRaidStamina(quest, raidEvent);
    stamina->SetText(std::to_string(shown));
    staminaBonusBg->SetActive(shown == 0);
    staminaBonusBalloon->SetActive(shown == 0);
}

// Help may be asked while the player's own boss lives. A full fight keeps the button, disabled: set again at every
// fill, since the row is pooled.
void MultiRaidQuestListItem::ShowReliefButton(const UserMultiRaidQuestData& quest) const
{
    btnRelief->SetText(MenuText("MULTIRAID_QUEST_BTN_RELIEF"));
    btnRelief->SetLabel(quest.DivisionID());
    btnRelief->SetActive(quest.HasUserQuestData() && quest.IsRaidStatusBossAlive() && !quest.IsQuestClear() &&
                         quest.QuestCategoryType() != EMultiRaidCategory::Reliefed);
    const bool isFull = quest.IsParticipantMax();
    reliefFull->SetActive(isFull);
    if (isFull)
        reliefFullText->SetText(MenuText("MULTIRAID_QUEST_RELIEF_FULL"));
    btnRelief->SetEnable(!isFull);
}

void MultiRaidQuestListItem::ShowHp(const UserMultiRaidQuestData& quest) const
{
    hp->SetText(std::to_string(quest.RaidBossHpNow()));
    // The gauge takes its maximum and colour before the current value, so that the value is
    // measured against this boss and not the row's previous one.
    hpGauge->InitValue(quest.RaidBossHpMax(), quest.RaidBossHpColor());
    hpGauge->SetValue(quest.RaidBossHpNow());
}

// A show-only quest gets a closed lock, even if it has an item condition. Otherwise an item
// condition shows the lock, with the open image once enough keys are held: for a need of 3,
// holding 3 opens it and holding 2 does not. Reliefed quests have no lock, and openLock needs no
// change there because it sits inside the hidden lock.
void MultiRaidQuestListItem::ShowLock(const UserMultiRaidQuestData& quest) const
{
    if (quest.QuestCategoryType() == EMultiRaidCategory::Reliefed) {
        lock->SetActive(false);
        return;
    }
    const bool needsKey = !quest.IsShowOnly() && quest.IsItemCondition();
    lock->SetActive(quest.IsShowOnly() || needsKey);
    openLock->SetActive(needsKey && GameManager::GetUserData().GetItemHaveNum_ByMasterID(quest.OpenkeyItemMasterId()) >=
                                        quest.OpenkeyItemNum());
}

void MultiRaidQuestListItem::ShowParticipants(const UserMultiRaidQuestData& quest) const
{
    const auto& raid = quest.RaidQuestUserData();
    users->SetActive(raid.raidParticipantNum > 0);
    usersNow->SetBodyText(std::to_string(raid.raidParticipantNum));
    // A maximum of 0 is not treated as full, so 0 of 0 keeps the default colour, while 30 of 30
    // takes the shortage colour.
    const bool isFull = raid.raidParticipantMax > 0 && raid.raidParticipantMax == raid.raidParticipantNum;
    usersNow->SetBodyTextColor(isFull ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
    usersMax->SetBodyText(std::to_string(raid.raidParticipantMax));
}

// Either clock can end a quest: the session, which counts only when the player has data for the
// quest and its time left is shown, or the quest's period, when that is valid. A cleared quest
// never expires. The comparison is strict, so a quest is still open at the very moment it ends,
// which agrees with Refresh.
bool MultiRaidQuestListItem::IsExpired(const UserMultiRaidQuestData& quest) const
{
    if (quest.IsQuestClear())
        return false;
    const DateTime now = Now();
    const bool isSessionOver = quest.HasUserQuestData() && quest.IsShowQuestLeftTime() && quest.SessionEndTime() < now;
    const bool isPeriodOver = quest.IsValidQuestPeriodTime() && quest.QuestPeriodTime() < now;
    return isSessionOver || isPeriodOver;
}

// The row stays in the list but cannot be pushed. Hiding the three boxes also stops their
// count-downs, since Update runs only those whose box is active.
void MultiRaidQuestListItem::SetExpired()
{
    btnItem->SetEnable(false);
    breakTime.box->SetActive(false);
    periodTime.box->SetActive(false);
    limitedTime.box->SetActive(false);
}

// The break comes first and is independent of expiry, but an expired quest hides it again through
// SetExpired. The early return keeps the period and limited boxes from being switched back on
// afterwards.
void MultiRaidQuestListItem::ShowTimes(const UserMultiRaidQuestData& quest)
{
    breakTime.box->SetActive(quest.IsBreak());
    if (quest.IsBreak() && !Refresh(breakTime, quest.BreakEndTime()))
        breakTime.box->SetActive(false);
    if (IsExpired(quest)) {
        SetExpired();
        return;
    }
    periodTime.box->SetActive(quest.IsShowQuestPeriodTime());
    if (quest.IsShowQuestPeriodTime())
        Refresh(periodTime, quest.QuestPeriodTime());
    limitedTime.box->SetActive(quest.IsShowQuestLeftTime());
    if (quest.IsShowQuestLeftTime())
        Refresh(limitedTime, quest.SessionEndTime());
}

bool MultiRaidQuestListItem::Refresh(CountDown& countDown, DateTime end)
{
    const TimeSpan left = end - Now();
    std::string text = GameManager::GetRemainingTimeStrByTimeSpan(left, true);
    // The text is written only when the string differs from the last one, so repeated updates
    // within the same displayed time cost no redraw. The stored string always matches what the
    // label shows, so it stays valid when the row takes another quest.
    if (text != countDown.last) {
        countDown.last = text;
        countDown.text->SetText(std::move(text));
    }
    // Exactly zero still counts as running; only a time already past ends the count-down.
    return left.TotalSeconds() >= 0;
}

// The boxes' active flags decide which count-downs run. The end of a break only hides its box,
// while the end of the session or period closes the whole row.
void MultiRaidQuestListItem::Update()
{
    if (!questData)
        return;
    if (breakTime.box->IsActiveSelf() && !Refresh(breakTime, questData->BreakEndTime()))
        breakTime.box->SetActive(false);
    if (limitedTime.box->IsActiveSelf() && !Refresh(limitedTime, questData->SessionEndTime())) {
        SetExpired();
        return;
    }
    if (periodTime.box->IsActiveSelf() && !Refresh(periodTime, questData->QuestPeriodTime()))
        SetExpired();
}

// Story rows have no count-downs and keep the empty Update of the base, so nothing here expires
// while the lobby is open.
MultiRaidStoryListItem::MultiRaidStoryListItem(Ref<GameObject> top, MenuMultiRaidMain& parent)
    : MultiRaidBaseListItem(std::move(top), parent)
{
    const Ref<GameObject> item = topGO->Find("Item/gfx");
    title = item->Find<TextController>("QuestTitle/Txt_ChapterTitle");
    reward = item->Find<UIRewardItem>("Img_RewardBG");
    newMark = item->Find("Anim_NEWIcon");
    lock = item->Find("ImgLock");
    openLock = lock->Find("ImgOpen");
    newMark->SetActive(false);
    lock->SetActive(false);
    openLock->SetActive(false);
}

void MultiRaidStoryListItem::Dispose()
{
    MultiRaidBaseListItem::Dispose();
}

void MultiRaidStoryListItem::SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent& raidEvent)
{
    MultiRaidBaseListItem::SetData(quest, raidEvent);
    topGO->SetActive(quest != nullptr);
    if (!quest)
        return;
    title->SetText(quest->QuestName());
    // The clear flag goes along with the reward, so that the item can tell a reward already earned
    // from one still open.
    reward->SetData(quest->FirstRewardData(), quest->IsQuestClear());
    btnItem->SetLabel(quest->DivisionID());
    newMark->SetActive(quest->IsNewQuest());
    // Same lock rule as on the quest rows, without the exception for reliefed quests: show-only
    // stays closed, and a key condition opens once enough items are held.
    const bool needsKey = !quest->IsShowOnly() && quest->IsItemCondition();
    lock->SetActive(quest->IsShowOnly() || needsKey);
    openLock->SetActive(needsKey && GameManager::GetUserData().GetItemHaveNum_ByMasterID(
                                        quest->OpenkeyItemMasterId()) >= quest->OpenkeyItemNum());
}

// The tab

MultiRaidTabCtrl::MultiRaidTabCtrl(int tab, Ref<GameObject> button, Ref<GameObject> page, MenuMultiRaidMain& parent)
    : tab(tab), btnGO(std::move(button)), pageGO(std::move(page)), parentMenu(&parent)
{
    btnCtrl = btnGO->GetComponent<ButtonController>();
    objNew = btnGO->Find("gfx/Anim_NEWIcon");
    noticeBtn = btnGO->Find<UINoticeBalloonItem>("gfx/anim_noticeBalloon");
    scrollRect = pageGO->Find<ScrollRect>("Scroll View");
    // The first child of the scroll content is the pattern for the rows. It is hidden below and
    // cloned by CreateItem, so it has to stay the first child when the tab is built.
    scrollItemGO = scrollRect->GetGameObject()->Find("Viewport/Content")->Child(0);
    objNew->SetActive(false);
    scrollItemGO->SetActive(false);
}

bool MultiRaidTabCtrl::IsStory() const
{
    return tab == static_cast<int>(Tab::Story);
}

bool MultiRaidTabCtrl::IsHelp() const
{
    return tab == static_cast<int>(Tab::Help);
}

bool MultiRaidTabCtrl::IsClear() const
{
    return tab == static_cast<int>(Tab::Clear);
}

void MultiRaidTabCtrl::SetEnable(bool isEnabled)
{
    btnCtrl->SetSelect(isEnabled);
    btnCtrl->SetSurfaceDisable(!isEnabled);
    pageGO->SetActive(isEnabled);
}

// Adds rows until there are enough and never removes any. With 3 rows and a count of 5, two are
// made, ending in _03 and _04, since the name uses the pool size before the row is added. A
// smaller count does nothing.
void MultiRaidTabCtrl::CreateItem(int count)
{
    while (static_cast<int>(itemList.size()) < count) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, scrollItemGO);
        // Rows keep their place in the pool, which is their place in the list.
        row->SetName(fmt::format("{}_{:02}", scrollItemGO->Name(), itemList.size()));
        // The pattern is inactive, so the clone is switched on explicitly; the fill that follows
        // decides whether it stays visible.
        row->SetActive(true);
        std::unique_ptr<MultiRaidBaseListItem> item;
        // The tab fixes the row type for its whole pool. Only quest rows have detail and relief
        // buttons, so those callbacks are set before the pointer is turned into the base type.
        if (IsStory()) {
            item = std::make_unique<MultiRaidStoryListItem>(row, *parentMenu);
        } else {
            auto quest = std::make_unique<MultiRaidQuestListItem>(row, *parentMenu);
            quest->BtnDetail()->SetPushCallback(callBackOnDetail);
            quest->BtnRelief()->SetPushCallback(callBackOnRelief);
            item = std::move(quest);
        }
        item->BtnItem()->SetPushCallback(callBackOnItem);
        itemList.push_back(std::move(item));
    }
}

// Goes through the whole pool and not just the quests: with 5 rows and 3 quests, the last two get
// null, which hides them and drops their old records. The lobby's raid data is dereferenced for
// every row, so it must be present before a tab is filled.
void MultiRaidTabCtrl::SetData(const RecordList<UserMultiRaidQuestData>& quests, bool isShowOver)
{
    const int count = static_cast<int>(quests.size());
    CreateItem(count);
    for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
        MultiRaidBaseListItem& item = *itemList[static_cast<std::size_t>(i)];
        if (i < count) {
            item.SetData(quests[static_cast<std::size_t>(i)], *parentMenu->RaidData());
            // Moving each filled row to the end, one after the other, leaves them in list order on
            // screen, with the hidden spares ahead of them.
            item.TopGO()->SetAsLastSibling();
        } else {
            item.SetData(nullptr, *parentMenu->RaidData());
        }
    }
    // Only the story list moves its scroll position, and only after the rows are filled and in
    // order.
    if (IsStory())
        ScrollToFirstPlayable(quests);
    SetTabInfo(quests, isShowOver);
}

// If the first two chapters are show-only, the list scrolls to index 2. When none can be played,
// or the list is empty, it goes to the top.
void MultiRaidTabCtrl::ScrollToFirstPlayable(const RecordList<UserMultiRaidQuestData>& quests) const
{
    const auto found = std::ranges::find_if(quests, [](const auto& quest) { return !quest->IsShowOnly(); });
    Util::SetScrollPosition(found == quests.end() ? 0 : static_cast<int>(found - quests.begin()), scrollRect);
}

// Help counts requests not yet joined, Clear counts its quests, and neither uses the new mark. The
// other tabs show the mark if at least one quest is new and carry no count.
void MultiRaidTabCtrl::SetTabInfo(const RecordList<UserMultiRaidQuestData>& quests, bool isShowOver)
{
    const auto count = [&](bool (UserMultiRaidQuestData::*test)() const) {
        return std::ranges::count_if(quests, [&](const auto& quest) { return ((*quest).*test)(); });
    };
    std::string badge;
    if (IsHelp()) {
        objNew->SetActive(false);
        if (const auto news = count(&UserMultiRaidQuestData::IsReliefStatusNew); news > 0)
            badge = std::to_string(news);
    } else if (IsClear()) {
        objNew->SetActive(false);
        // An empty list gets no badge, whatever isShowOver says. Otherwise the flag replaces the
        // count with the list's maximum and a plus, so a maximum of 50 would read 50+.
        if (!quests.empty())
            badge = isShowOver ? fmt::format("{}+", UserMultiRaidEvent::QuestCompleteShowListMax)
                               : std::to_string(quests.size());
    } else {
        objNew->SetActive(count(&UserMultiRaidQuestData::IsNewQuest) > 0);
    }
    // Set in every case, so a count from an earlier fill does not remain on the button.
    noticeBtn->SetText(badge);
}

// Reads the quests back from the rows, in pool order. Rows switched off one by one through
// SetEnable are left out although they still hold a quest, so the result can be shorter than the
// last list given to SetData; expired rows are still included.
RecordList<UserMultiRaidQuestData> MultiRaidTabCtrl::GetQuestDataList() const
{
    RecordList<UserMultiRaidQuestData> shown;
    for (const auto& item : itemList)
        if (item->TopGO()->IsActiveSelf() && item->QuestData())
            shown.push_back(item->QuestData());
    return shown;
}

// Looks at each row's own flag, so the number also holds while the tab's page is hidden.
int MultiRaidTabCtrl::GetShowItemNum() const
{
    return static_cast<int>(
        std::ranges::count_if(itemList, [](const auto& item) { return item->TopGO()->IsActiveSelf(); }));
}

// Runs over spare rows as well; those hold no quest and return at once.
void MultiRaidTabCtrl::Update()
{
    for (const auto& item : itemList)
        item->Update();
}

} // namespace VQX::Menu
