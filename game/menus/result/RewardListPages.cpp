/*
 * Fills and animates the result screen's pages for missions, drops, boss damage, event points and
 * friendship. SetData or SetParty prepares a page's widgets and first step; on the pages that play
 * something, UpdateStep then advances the step and returns true once the page is done. The list
 * pages share a loop that starts rows at intervals, and the boss pages share a count that moves
 * the life to its target within a second, while the page classes supply the details. These paths
 * meet in Comp, which settles the page and is guarded by isComp against a second run.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/units/BattleUtil.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/result/BattleResultQuest.h"
#include "game/menus/result/ResultOverlays.h"
#include "game/menus/result/RewardPages.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/gauges/MultiGaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <fmt/format.h>

// The pages of missions, drops, bosses, events and friendship.
namespace VQX::Menu {

namespace {

using GameDefine::EPresentType;

constexpr int SE_CHANNEL = 1;
constexpr float BoxWaitSeconds = 0.5f;
constexpr float BoxIntervalSeconds = 0.2f;
constexpr float RowIntervalSeconds = 0.2f;
constexpr float FriendlyWaitSeconds = 0.2f;
constexpr float CountSeconds = 1.0f;
constexpr int RareBoxRarity = 2; // above it, the box is the rare one
constexpr std::array<int, 2> MiniCharKinds = {0, 4};

std::string Number(int value)
{
    return std::to_string(value);
}

// Removes all but the first child of a list's content, and hides that one: it is the pattern of the rows.
Ref<GameObject> TakePattern(const Ref<GameObject>& content)
{
    // The content needs at least one child, as the pattern is used without a null test. The hidden
    // pattern stays in the content, so positions among its children are not row indexes.
    const Ref<GameObject> pattern = content->Child(0);
    for (const Ref<GameObject>& child : content->Children()) {
        if (child != pattern)
            child->Destroy();
    }
    pattern->SetActive(false);
    return pattern;
}

bool IsComplete(const ResultQuestStarData& mission)
{
    // Reaching the target is enough: with comp_num 3, a now_num of 2 is open and 3 is complete.
    return mission.now_num >= mission.comp_num;
}

} // namespace

// --- the rows of a list page

RewardRowsUI::RewardRowsUI(Ref<GameObject> top, Ref<BattleResultQuest> parent, float firstWait, float interval)
    : RewardBaseUI(top, std::move(parent)), firstWait(firstWait), interval(interval)
{
    rowPattern = TakePattern(top->Find("Scroll View/Viewport/Content"));
}

Ref<GameObject> RewardRowsUI::AddRowObject()
{
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(topGO->Find<ScrollRect>("Scroll View"), rowPattern);
    // The clone is made from a hidden pattern, so it has to be switched on.
    row->SetActive(true);
    return row;
}

// Rewinds the loop for the rows of the page. A page without a first wait enters AnimeReady
// directly, and its first row starts on the next update.
void RewardRowsUI::StartRows()
{
    rowIndex = 0;
    startedRows = 0;
    time = 0;
    step = firstWait > 0 ? Step::Wait : Step::AnimeReady;
}

// Begins the next row that has an animation to play, and waits the interval after it.
void RewardRowsUI::StartNextRow()
{
    // Rows with nothing to play cost no time: if rows 0 and 2 play with an interval of 0.2, row 2
    // starts 0.2 seconds after row 0.
    while (rowIndex < RowCount() && !IsRowToPlay(rowIndex))
        ++rowIndex;
    if (rowIndex >= RowCount()) {
        step = Step::AnimeWait;
        return;
    }
    StartRow(rowIndex);
    startedRows += 1;
    // rowIndex stays on the row just started until the interval has passed; the mission page's
    // Comp depends on that.
    time = 0;
    step = Step::TimeWait;
}

bool RewardRowsUI::UpdateStep()
{
    // A skip ends the page whatever the step is, and this path does not call Comp.
    if (isSkip)
        return true;
    switch (step) {
    case Step::Wait:
        time += Time::Delta();
        if (time > firstWait)
            step = Step::AnimeReady;
        return false;
    case Step::AnimeReady:
        StartNextRow();
        return false;
    case Step::TimeWait:
        time += Time::Delta();
        if (time >= interval) {
            rowIndex += 1;
            StartNextRow();
        }
        return false;
    case Step::AnimeWait:
        // Starting the last row is not the end: the page waits here until its animations have
        // finished as well.
        if (!IsAnyRowPlaying())
            step = Step::Comp;
        return false;
    case Step::Comp:
        // Comp chooses the next step itself, so End is seen on a later update.
        Comp();
        return false;
    case Step::End:
        return true;
    // Covers OverCheck_Main of the drop page too, which stays unfinished until something else
    // moves the step on.
    default:
        return false;
    }
}

// --- missions

RewardBattleClearUI::TermsItem::TermsItem(Ref<GameObject> row)
{
    textTitle = row->Find<TextController>("Img_TextBG_006/Text_Mission");
    textComment = row->Find<TextController>("Text_QuestUnlock");
    clearGO = row->Find("Anim_Symbol_001");
    clearAnimator = clearGO->GetComponent<Animator>();
    // With the animator off and the group transparent, the mark stays unseen until PlayMark, and
    // IsPlayAnime reads the row as idle.
    clearAnimator->SetEnabled(false);
    clearCanvasGroup = clearGO->GetComponent<CanvasGroup>();
    clearCanvasGroup->SetAlpha(0);
    iconItem = row->Find<UIIconLoader>("Img_RewardBG/ObjectIcons");
    imgRewardGet = row->Find("Img_RewardBG/Image_RewardGet");
    textItemNum = row->Find<TextController>("Img_RewardBG/Image_RewardNumBg/Text_ItemNum");
}

void RewardBattleClearUI::TermsItem::SetData(const ResultQuestStarData& oldData, const ResultQuestStarData& newData)
{
    // The set number is shown one higher, so 0 reads as 1.
    textTitle->SetText("達成条件" + Number(oldData.mission_set_no + 1));
    textComment->SetText(oldData.mission_name);
    // The reward is dereferenced untested, so a mission record must carry one.
    const auto& reward = *oldData.mission_reward_data;
    iconItem->CreateIcon_ByPresentData(reward.mail_attachment_content,
                                       GameDefine::ConvPresentTypeFromString(reward.mail_attachment_type));
    iconItem->InitColorChange();
    const Ref<GameObject> countPlate = textItemNum->GetGameObject()->Parent();
    // The state before the battle decides first. With a target of 3, going from 1 to 3 makes the
    // mission new and leaves its mark to be animated, going from 1 to 2 hides the mark, and
    // starting at 3 shows the finished mark and a grey reward at once.
    isCleared = IsComplete(oldData);
    if (!isCleared) {
        isNew = IsComplete(newData);
        clearGO->SetActive(isNew);
        imgRewardGet->SetActive(false);
        countPlate->SetActive(true);
        textItemNum->SetText(Number(reward.mail_attachment_num));
    } else {
        isNew = false;
        imgRewardGet->SetActive(true);
        iconItem->SetGray(true);
        SetClear();
        countPlate->SetActive(false);
    }
}

void RewardBattleClearUI::TermsItem::PlayMark(const char* state)
{
    // Enabling is part of playing: IsPlayAnime answers false for a disabled animator, whatever
    // state it holds.
    clearAnimator->SetEnabled(true);
    clearAnimator->Play(state, 0, 0);
    clearAnimator->Update(0);
}

void RewardBattleClearUI::TermsItem::SetClear()
{
    PlayMark("Anim_Symbol_001_end");
}

void RewardBattleClearUI::TermsItem::StartAnime()
{
    PlayMark("Anim_Symbol_001_in");
    SoundManager::PlaySound(BattleResultQuest::SE_BANK, "SE_OUI_RESULT_0000", SE_CHANNEL);
}

bool RewardBattleClearUI::TermsItem::IsPlayAnime() const
{
    if (!clearAnimator->IsEnabled())
        return false;
    const AnimatorStateInfo info = clearAnimator->GetCurrentAnimatorStateInfo(0);
    // A normalizedTime of 1 is one full pass. Looping states count as idle, since waiting for them
    // would hold the page forever.
    return !info.loop && info.normalizedTime < 1;
}

RewardBattleClearUI::RewardBattleClearUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardRowsUI(top, std::move(parent), 0, RowIntervalSeconds)
{}

void RewardBattleClearUI::SetData(const RewardBaseData& record)
{
    // The cast is unchecked, so the caller must pair the record with its page; the other SetData
    // methods here that take a record rely on the same.
    const auto& data = static_cast<const RewardBattleClearData&>(record);
    for (const auto& mission : data.questStarList) {
        termsList.emplace_back(AddRowObject());
        termsList.back().SetData(mission.oldQuestStarData, mission.newQuestStarData);
    }
    StartRows();
}

bool RewardBattleClearUI::IsAnyRowPlaying() const
{
    return std::ranges::any_of(termsList, &TermsItem::IsPlayAnime);
}

// A skip shows every achieved mission that has not played yet as achieved.
void RewardBattleClearUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    // In a normal run rowIndex has passed the last row and nothing is left to do. After a skip
    // during an interval it still points at the row last started, so that row's animation is cut
    // to its end state too.
    for (std::size_t index = rowIndex; index < termsList.size(); ++index) {
        if (termsList[index].IsCleared() || termsList[index].IsNew())
            termsList[index].SetClear();
    }
    step = Step::End;
}

// --- drops

RewardGetItemUI::ResultItemPack::ResultItemPack(Ref<GameObject> box)
{
    const Ref<GameObject> body = box->Find("Anim_Null");
    anime = body->GetComponent<Animator>();
    icon = body->Find<UIIconLoader>("Resize_ObjectIcons/ObjectIcons");
    textNum = body->Find<TextController>("Image_RewardNoBG/Item_Num");
    // The box and its effect picture are kept together because SetData has to switch both to the
    // same variant.
    imgBox = {body->Find<ImageAssetController>("Image_TreasureBox"),
              body->Find<ImageAssetController>("Image_TreasureBox/Eff_Image_TreasureBox_W")};
    bonusObj = box->Find("Asset_Bonus");
    bonusObj->SetActive(false);
}

void RewardGetItemUI::ResultItemPack::SetData(const std::shared_ptr<UserPresentData>& present, bool isBonus)
{
    icon->CreateIcon_ByPresentData(present);
    // The button belongs to the icon created just above, so it can't be looked up earlier. It may
    // stay empty, which AddBox tests for.
    if (const Ref<GameObject> shown = icon->GetGameObject()->Child(0))
        btnCtrl = shown->GetComponent<ButtonController>();
    textNum->SetText(Number(present->PresentNum()));
    if (present->PresentType() == EPresentType::Item) {
        const auto master = GameManager::GetMasterData_Item(present->PresentContent());
        // Rarity 2 gives picture 0 and rarity 3 gives picture 1. An item without a master record
        // falls back to 0, and presents of other types keep the picture they had.
        const int image = master && master->Rarity() > RareBoxRarity ? 1 : 0;
        for (const auto& box : imgBox)
            box->SetImage(image);
    }
    bonusObj->SetActive(isBonus);
    // The row rests in its Box state until StartAnime plays Open; the page then waits for the Item
    // state.
    anime->Play("Result_OpenItemBox_Box", 0, 0);
}

void RewardGetItemUI::ResultItemPack::StartAnime()
{
    anime->Play("Result_OpenItemBox_Open", 0, 0);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::TreasureGet, SE_CHANNEL);
}

void RewardGetItemUI::ResultItemPack::Skip()
{
    anime->Play("Result_OpenItemBox_Item", 0, 0);
}

bool RewardGetItemUI::ResultItemPack::IsAnimeEnd() const
{
    // The end is told by the state reached, not by time, so a box sent there by Skip counts as
    // finished as well.
    return anime->GetCurrentAnimatorStateInfo(0).IsName("Result_OpenItemBox_Item");
}

RewardGetItemUI::RewardGetItemUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardRowsUI(top, std::move(parent), BoxWaitSeconds, BoxIntervalSeconds)
{
    textInfo = top->Find<TextController>("Text_Info");
}

void RewardGetItemUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardGetItemData&>(record);
    textInfo->SetText(parentMenu->GetText(data.isNest ? "RESULT_GET_ITEM_NEST_TEXT" : "RESULT_GET_ITEM_TEXT"));
    itemOverList.clear();
    for (const GetItemHead& line : data.itemList)
        AddBox(line);
    isOver = !itemOverList.empty();
    // Without drops the page ends here and does not enter the row loop, its first wait or Comp.
    if (data.itemList.empty())
        SetEnd();
    else
        StartRows();
}

void RewardGetItemUI::AddBox(const GetItemHead& line)
{
    itemIconList.emplace_back(AddRowObject());
    // The reference holds for the rest of this call because no further box is added to the list
    // before it returns.
    ResultItemPack& pack = itemIconList.back();
    pack.SetData(line.getItemData, line.bonusNum > 0);
    if (line.getItemData->PresentType() == EPresentType::Item && pack.Button()) {
        const std::string itemID = line.getItemData->PresentContent();
        pack.Button()->SetLabel(itemID);
        // The ID is captured by value, as the line belongs to the caller's record and the tap
        // comes later.
        pack.Button()->SetPushCallback([menu = parentMenu, itemID](const std::string&, const std::string&) {
            if (menu)
                menu->OpenDetailsItem(itemID, {});
        });
    }
    // Items with a surplus are gathered for the dialog that Comp opens.
    if (line.getItemData->OverNum() > 0)
        itemOverList.push_back(line.getItemData);
}

bool RewardGetItemUI::IsAnyRowPlaying() const
{
    // A box that is still closed counts as playing too. With no boxes, all_of is true and the
    // answer is false.
    return !std::ranges::all_of(itemIconList, &ResultItemPack::IsAnimeEnd);
}

void RewardGetItemUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    for (ResultItemPack& pack : itemIconList)
        pack.Skip();
    if (isOver) {
        // The step is set before the dialog is opened, so a callback that ends the page can't be
        // overwritten by it.
        step = Step::OverCheck_Main;
        parentMenu->OpenLimitOverItemListDialog(itemOverList, Later<RewardGetItemUI>(&RewardGetItemUI::SetEnd));
    } else {
        step = Step::End;
    }
}

// --- a nest boss

RewardNestBossDamageUI::RewardNestBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBossHpCountUI(top, std::move(parent))
{
    gaugeDamage = top->Find<GaugeController>("BossHP/HPGage");
    textDamage = top->Find<TextController>("BossHP/Text_Num_AddDamage");
    textTotalDamage = top->Find<TextController>("Image_TotalDamage/Text_Num_TotalDamage");
    textComment = top->Find<TextController>("Text_Info_000");
    // Stays hidden until Comp finds the boss's life used up.
    toubatuAnimGO->SetActive(false);
}

// A boss without a maximum shows an empty gauge rather than dividing by it.
float RewardNestBossDamageUI::Ratio(float hp) const
{
    return maxHp > 0 ? hp / static_cast<float>(maxHp) : 0.0f;
}

void RewardNestBossDamageUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardNestBossDamageData&>(record);
    // Must come before ShowLife, which needs maxHp for the ratio. The gauge then starts at the
    // life the count begins from, not at its target.
    SetLife(data.bossHPTar, data.bossHPNow, data.bossHPMax);
    damage = data.bossRecvDamage;
    ShowLife(nowHp);
    textDamage->SetText(Number(damage));
    textTotalDamage->SetText(Number(data.myTotalPoint));
    textComment->SetText(GameManager::GetResidentText("CMN_BTL_RESULT_NEST_INV_NOT_CLEAR"));
    StartCount();
}

void RewardNestBossDamageUI::ShowLife(int hp)
{
    gaugeDamage->SetRatio(Ratio(static_cast<float>(hp)));
}

// --- a boss's life, counted down

RewardBossHpCountUI::RewardBossHpCountUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBaseUI(top, std::move(parent))
{
    toubatuAnimGO = top->Find("Null_Toubatu");
}

// The target comes first in the argument list: the count runs from now to target, and maximum
// scales the gauge.
void RewardBossHpCountUI::SetLife(int target, int now, int maximum)
{
    tarHp = target;
    nowHp = now;
    maxHp = maximum;
}

void RewardBossHpCountUI::StartCount()
{
    loopSe.Forget();
    step = Step::Wait;
}

bool RewardBossHpCountUI::UpdateStep()
{
    switch (step) {
    case Step::Wait:
        time = 0;
        // With no change in life there is nothing to count, so the page goes straight to its final
        // state.
        step = tarHp == nowHp ? Step::Comp : Step::Count;
        return false;
    case Step::Count: {
        // The clamp makes the last frame land on the target: 0.9 plus a frame of 0.3 becomes 1.0,
        // not 1.2, which would overshoot the life.
        time = std::min(time + Time::Delta(), CountSeconds);
        // True means that nothing is left to count, so the step ends early and this frame does not
        // start the sound.
        if (ShowCount(time)) {
            step = Step::Comp;
            return false;
        }
        // The counting sound belongs to a falling life; one that rises is counted in silence.
        if (tarHp < nowHp)
            loopSe.Start();
        if (time >= CountSeconds)
            step = Step::Comp;
        return false;
    }
    case Step::Comp:
        Comp();
        return false;
    case Step::End:
        return true;
    default:
        return false;
    }
}

bool RewardNestBossDamageUI::ShowCount(float seconds)
{
    // From 80 to 20 with a maximum of 100, half a second gives 80 - 0.5 * 60 = 50, a ratio of 0.5.
    // Without a maximum the ratio is 0, so the count ends on its first frame.
    const float ratio = Ratio(static_cast<float>(nowHp) - seconds * static_cast<float>(nowHp - tarHp));
    gaugeDamage->SetRatio(ratio);
    return ratio == 0;
}

void RewardBossHpCountUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    loopSe.Stop();
    // Sets the target outright, so the final value is right even if the count was cut short.
    ShowLife(tarHp);
    // A target below zero counts as defeated too.
    if (tarHp < 1) {
        toubatuAnimGO->SetActive(true);
        OnDefeated();
        SoundManager::PlaySound(BattleResultQuest::SE_BANK, "SE_OUI_RESULT_0002", SE_CHANNEL);
    }
    // Runs for a surviving boss as well, after the final life and any defeat mark are in place.
    OnCompleted();
    time = 0;
    step = Step::End;
}

void RewardNestBossDamageUI::OnDefeated()
{
    // Replaces the not-clear text that SetData put there before the count.
    textComment->SetText(GameManager::GetResidentText("CMN_BTL_RESULT_NEST_INV_CLEAR"));
}

// --- a raid boss

RewardRaidBossDamageUI::RewardRaidBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBossHpCountUI(top, std::move(parent))
{
    gaugeHp = top->Find<MultiGaugeController>("BossHP/MultiGauge");
    textHp = top->Find<TextController>("BossHP/Text_HP");
    textTotalScore = top->Find<TextController>("Image_TotalScore/Text_Value");
    textHighScore = top->Find<TextController>("Image_HighScore/Text_Value");
    toubatuAnim = toubatuAnimGO->GetComponent<Animator>();
    breakGO = toubatuAnimGO->Find("Break");
    breakGO->SetActive(false);
    for (const char* name : {"Image_Toubatu_001", "Image_Toubatu_000", "Image_Toubatu_Eff"})
        toubatuGO.push_back(toubatuAnimGO->Find(name));
}

// A bar or a maximum of 0 gives one bar rather than a division by it.
void RewardRaidBossDamageUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardRaidBossDamageData&>(record);
    SetLife(data.bossHPTar, data.bossHPNow, data.bossHPMax);
    getScore = data.getScore;
    highScore = data.highScore;
    isBreak = data.isBreak;
    isEmergency = data.isEmergency;
    emergencyLv = data.emergencyLv;
    emergencyQuestName = data.emergencyQuestName;
    // The number of bars depends on maxHp, so SetLife has to come first; the gauge in turn must be
    // initialised before ShowLife gives it a value.
    const int bars = Battle::BossHpBars::BarCount(maxHp, data.bossHPColor);
    gaugeHp->Init(std::max(maxHp, 0), bars);
    ShowLife(nowHp);
    float rate = 0;
    // Judged on the life after the battle, not on the one the count starts from. ShowMark reads
    // the result, so this has to precede it.
    isPinch = maxHp > 0 && Battle::BattleUtil::CheckNearDeath_Boss(rate, tarHp, maxHp, bars, false);
    textTotalScore->SetText(Number(getScore));
    textHighScore->SetText(Number(highScore));
    breakGO->SetActive(isBreak);
    ShowMark();
    StartCount();
}

void RewardRaidBossDamageUI::ShowLife(int hp)
{
    // Without a maximum the gauge stays at 0 while the text still shows the life.
    gaugeHp->SetValue(maxHp > 0 ? hp : 0);
    textHp->SetText(Number(hp));
}

void RewardRaidBossDamageUI::ShowMark()
{
    const auto showAll = [this](bool isShown) {
        for (const auto& part : toubatuGO)
            part->SetActive(isShown);
    };
    toubatuAnim->SetEnabled(true);
    // The cases exclude one another in a fixed order: defeat, then break, then near death. A boss
    // at 0 that was also broken therefore shows the defeat mark, and Dying appears when neither of
    // the others applies.
    toubatuAnimGO->Find("Dying")->SetActive(tarHp != 0 && !isBreak && isPinch);
    if (tarHp == 0) {
        showAll(true);
        toubatuAnim->Play("Result_Toubatu_in", 0, 0);
    } else if (isBreak) {
        showAll(false);
        toubatuAnim->Play("Result_Break_Loop", 0, 0);
    } else if (isPinch) {
        showAll(false);
        toubatuAnim->Play("Result_Dying_Loop", 0, 0);
    } else {
        // With no mark to show, the animator enabled above is switched off again.
        toubatuAnim->SetEnabled(false);
        showAll(false);
    }
}

// The count waits while the emergency effect plays.
bool RewardRaidBossDamageUI::UpdateStep()
{
    // While the effect is open the base update is not called, so step and time stand still. After
    // OnCompleted opens it, the page reports its end once it has closed.
    return !parentMenu->IsOpenRaidEmergencyEffect() && RewardBossHpCountUI::UpdateStep();
}

bool RewardRaidBossDamageUI::ShowCount(float seconds)
{
    const int lost = nowHp - tarHp;
    // The loss is cut to a whole number: from 10 to 3 at half a second, 3.5 becomes 3 and 7 is
    // shown. The test below uses the uncut value, so rounding does not end the count early.
    ShowLife(nowHp - static_cast<int>(seconds * static_cast<float>(lost)));
    return maxHp <= 0 || (static_cast<float>(nowHp) - seconds * static_cast<float>(lost)) == 0;
}

// The emergency opens once the boss's life has been shown.
void RewardRaidBossDamageUI::OnCompleted()
{
    if (isEmergency) {
        // The banner gets its level and name before it opens.
        parentMenu->RaidEmergency().SetData(emergencyLv, emergencyQuestName);
        parentMenu->OpenRaidEmergencyEffect();
    }
}

// --- event points

RewardEventPointUI::RewardEventPointUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBaseUI(top, std::move(parent))
{
    textGetPoint = top->Find<TextController>("Image_Point/Asset_GetPoint/Text_Num");
    textTotalPoint = top->Find<TextController>("Image_Point/Asset_NextPoint/Text_Num");
    iconLoader = top->Find<UIIconLoader>("Image_Reward/Asset_Item/anim_Get/UI_Icon_Loader");
    itemIconGO = top->Find("Image_Reward/Asset_Item");
    textItemNum = top->Find<TextController>("Image_Reward/Asset_Item/anim_Get/Image_RewardNoBG/Item_Num");
    textLeftPoint = top->Find<TextController>("Image_Reward/Asset_NextPoint/Text_Num");
    pointBonus = BonusInfo(top->Find("Image_Point/Asset_Bonus"));
}

// Either value can name the next reward's threshold; the one that is set is used, so that a raid's reward does not
// read as minus the total.
int RewardEventPointUI::PointsLeft(const ResultEventPointData& data, int newPoint)
{
    const auto& reward = *data.next_event_accum_reward_data;
    const int threshold =
        reward.event_accum_reward_value != 0 ? reward.event_accum_reward_value : reward.raid_event_accum_reward_value;
    // A threshold of 500 with 320 points leaves 180.
    return threshold != 0 ? threshold - newPoint : 0;
}

void RewardEventPointUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardEventPointData&>(record).eventPointData;
    nowPoint = data.old_user_event_point_data->event_point;
    newPoint = data.new_user_event_point_data->event_point;
    // The gain is the difference of the two totals: 300 before and 450 after gives 150. Both
    // records must be present.
    getPoint = newPoint - nowPoint;
    const auto& reward = *data.next_event_accum_reward_data;
    // Tests the same two values as PointsLeft, whose 0 for a missing threshold would otherwise
    // read as a reward just reached; the page shows a dash instead.
    const bool hasReward = reward.event_accum_reward_value != 0 || reward.raid_event_accum_reward_value != 0;
    nextItemPoint = PointsLeft(data, newPoint);
    itemIconGO->SetActive(hasReward);
    if (hasReward) {
        textLeftPoint->SetText(Number(nextItemPoint));
        iconLoader->CreateIcon_ByPresentData(reward.mail_attachment_content,
                                             GameDefine::ConvPresentTypeFromString(reward.mail_attachment_type));
        textItemNum->SetText(Number(reward.mail_attachment_num));
    } else {
        textLeftPoint->SetText("-");
    }
    pointBonus.SetData(data.boost_percent);
    textGetPoint->SetText(Number(getPoint));
    // The cap affects the total shown on a multi battle; newPoint and the gain keep their full
    // values.
    textTotalPoint->SetText(Number(parentMenu->IsMulti() ? std::min(newPoint, RAID_EVENT_POINT_VIEW_MAX) : newPoint));
}

// --- friendship

RewardFriendlyRateUI::RewardFriendlyRateUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBaseUI(top, std::move(parent))
{
    // The order of the children matters: picture and heart at an index belong to the character at
    // that index.
    for (const Ref<GameObject>& child : top->Find("Unit")->Children())
        imgList.push_back(child->GetComponent<ImageAssetController>());
    objEffList = top->Find("Unit_Heart")->Children();
}

void RewardFriendlyRateUI::SetParty(std::shared_ptr<Battle::BtlPartyDesc> party)
{
    partyData = std::move(party);
    // Holds UpdateStep back until LoadMiniChar has finished. The party must be set before that
    // task runs, because it takes the character IDs from it.
    isLoading = true;
    step = Step::Wait;
}

std::vector<std::string> RewardFriendlyRateUI::CharacterIDs() const
{
    std::vector<std::string> ids;
    if (!partyData || !partyData->partyData_User)
        return ids;
    for (const auto& slot : partyData->partyData_User->GetUnitDatas(false)) {
        // Empty slots are dropped and later characters move up: A, empty, B gives A and B at
        // indexes 0 and 1.
        if (slot && !slot->IsEmpty())
            ids.push_back(slot->CharacterMasterID());
    }
    return ids;
}

namespace {

std::string MiniCharBundle(const std::string& id)
{
    // The bundle path uses the ID in lower case while the picture name keeps its case: for ID Ab1
    // and kind 4, the path ends in ab1 and the picture is LCI_Ab1_004.
    return std::string(RewardFriendlyRateUI::MINI_CHAR_BUNDLE_PATH) + "/" + Strings::ToLower(id);
}

std::string MiniCharImage(const std::string& id, int kind)
{
    return fmt::format("LCI_{}_{:03}", id, kind);
}

} // namespace

Task RewardFriendlyRateUI::LoadMiniChar(DelegateContactEnd errorCallback)
{
    const std::vector<std::string> ids = CharacterIDs();
    if (ids.empty())
        co_return; // stays loading: only a skip ends the page
    // Kept as a member because ShowCharacters fetches the pictures from it after the load.
    loader = std::make_shared<ResourceUtil::ResourceLoader>();
    for (const std::string& id : ids) {
        for (const int kind : MiniCharKinds) {
            const std::string image = MiniCharImage(id, kind);
            loader->RequestLoadElem(ResourceUtil::ResourceLoader::EElemType::ImageAsset, image, MiniCharBundle(id),
                                    image);
        }
    }
    const Outcome<ContactResult> result;
    co_await loader->PrefetchAndLoadAssetBundle(result.Setter());
    // A failed load returns with isLoading still set, so the page does not move on by itself; the
    // error goes to the callback if one was given.
    if (result && result->IsError()) {
        if (errorCallback)
            errorCallback(*result);
        co_return;
    }
    ShowCharacters(ids);
    // Lets one frame pass with the characters shown before the page's wait may begin.
    co_await NextFrame();
    isLoading = false;
}

void RewardFriendlyRateUI::ShowCharacters(const std::vector<std::string>& ids)
{
    for (std::size_t index = 0; index < imgList.size(); ++index) {
        // Characters beyond the available pictures are left out, and pictures beyond the
        // characters are hidden.
        const bool isShown = index < ids.size();
        ImageAssetController& image = *imgList[index];
        // Old pictures are removed first, so the ones added below fill the bank from the start, in
        // the order of MiniCharKinds, and index 0 selects kind 0.
        image.ClearImageAssetBank();
        image.SetActive(isShown);
        if (!isShown)
            continue;
        for (const int kind : MiniCharKinds)
            image.AddImageAsset(loader->GetImageAsset(MiniCharImage(ids[index], kind)));
        image.SetImage(0);
    }
    for (std::size_t index = 0; index < objEffList.size(); ++index)
        objEffList[index]->SetActive(index < ids.size());
}

bool RewardFriendlyRateUI::UpdateStep()
{
    // Tested before isLoading, so a page whose load failed or had no characters can still be left.
    if (isSkip)
        return true;
    if (isLoading)
        return false;
    switch (step) {
    case Step::Wait:
        time += Time::Delta();
        if (time > FriendlyWaitSeconds) {
            time = 0;
            // The step moves on before the callback runs, so later updates do not fire it again.
            step = Step::Comp;
            if (parentMenu->CallbackUserFriendlyRateUp())
                parentMenu->CallbackUserFriendlyRateUp()();
        }
        return false;
    case Step::Comp:
        Comp();
        return false;
    case Step::End:
        return true;
    default:
        return false;
    }
}

void RewardFriendlyRateUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    step = Step::End;
}

} // namespace VQX::Menu
