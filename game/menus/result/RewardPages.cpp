/*
 * Runs the result pages for the player's rank, coins, formation and league points: each counts
 * from the values before the battle to those after it, then settles on the final ones. SetData
 * stores the record and sets the first step, UpdateStep advances the page by frame time, and Comp
 * writes the final values from the record, whether the count ran out or Skip cut it short. Comp
 * may open a dialog; on the experience pages the dialog's callback then moves the step on.
 * Constructors bind the texts and gauges that SetData needs.
 */
#include "game/menus/result/RewardPages.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/League.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/result/BattleResultQuest.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/items/UIFormationListItem2.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace VQX::Menu {

namespace {

// The experience and coin counts multiply the gain by the elapsed seconds, so the time doubles as
// the counted fraction only while this is 1. With 2 here, a count would run on to twice the gain.
constexpr float CountSeconds = 1.0f;
constexpr float CountDelay = 0.3f;
constexpr int GAME_MONEY_DRAW_LIMIT = 999'999'999;
constexpr int SE_CHANNEL = 1;
const std::vector<int> DefaultNextExp = {100};

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace

RewardBaseUI::RewardBaseUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : topGO(std::move(top)), parentMenu(std::move(parent))
{}

void RewardBaseUI::Skip()
{
    // The flag goes up before the virtual Comp, so the experience pages count no further once
    // their ending has run.
    isSkip = true;
    Comp();
}

void RewardBaseUI::SetActive(bool isActive)
{
    if (topGO)
        topGO->SetActive(isActive);
}

BonusInfo::BonusInfo(Ref<GameObject> top) : topGO(std::move(top))
{
    // The plate starts hidden. A missing root leaves textNum unset, which SetData does not reach
    // because it returns first.
    if (topGO) {
        textNum = topGO->Find<TextController>("Image_ImageText/Text");
        topGO->SetActive(false);
    }
}

void BonusInfo::SetData(int value)
{
    if (!topGO)
        return;
    // Zero and negative boosts hide the plate and leave its old text in place.
    topGO->SetActive(value > 0);
    if (value > 0)
        textNum->SetText("(+" + Number(value) + "％)");
}

// The gauge lies under Image_Exp, while the flash is looked up from the page's root by a path that
// differs between pages. The flash is hidden at once because its visibility is also what pauses
// the count.
void ExpCounter::Bind(Ref<GameObject> top, std::string_view lvUpPath)
{
    gaugeExp = top->Find<GaugeController>("Image_Exp/expGauge");
    lvUpGO = top->Find(lvUpPath);
    lvUpAnimator = lvUpGO->GetComponent<Animator>();
    lvUpGO->SetActive(false);
}

bool ExpCounter::IsLvUpShown() const
{
    return lvUpGO && lvUpGO->IsActiveSelf();
}

void ExpCounter::HideLvUpWhenPlayed()
{
    // A normalized time of 1 means that the flash has played through. Without an animator there is
    // nothing to wait for, so it is hidden straight away.
    if (!lvUpAnimator || lvUpAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1)
        lvUpGO->SetActive(false);
}

void ExpCounter::PlayLvUp()
{
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::LevelUp, SE_CHANNEL);
    lvUpGO->SetActive(true);
    if (lvUpAnimator)
        lvUpAnimator->Play("Anim_GageLvUP_001_in", 0, 0);
}

void CountLoopSound::Start()
{
    // Count asks for the loop on each gaining frame; -1 marks that none is held, so the sound
    // starts once and not once per frame.
    if (loopSeId == -1)
        loopSeId = SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::ExpUpLoop, SE_CHANNEL);
}

void CountLoopSound::Stop()
{
    // Clearing the id makes a second Stop do nothing and lets a later Start play the loop again.
    if (loopSeId != -1)
        SoundManager::Stop(loopSeId);
    loopSeId = -1;
}

void ExpCounter::StartLoop()
{
    loopSe.Start();
}

void ExpCounter::StopLoop()
{
    loopSe.Stop();
}

// --- the experience count

void RewardExpCountUI::StartCount(int exp, int gained, const std::vector<int>& levels)
{
    // Callers store their record first, because ShowLeft below is virtual and the formation's
    // version reads the rarity from it.
    fromExp = exp;
    getExp = static_cast<float>(gained);
    lvUp = 0;
    counter.gaugeExp->SetRangeList(levels);
    // The thresholds go in before the first ratio is asked for. gaugeRange keeps that ratio, so
    // the first counted frame is compared with the true starting point.
    counter.gaugeRange = counter.gaugeExp->SetRatioEx(static_cast<float>(exp));
    ShowLeft(static_cast<float>(exp));
    counter.loopSe.Forget();
    time = 0;
    step = Step::Wait;
}

bool RewardExpCountUI::UpdateStep()
{
    // A skipped page needs no more frames, but IsEnd stays false until a dialog opened by Comp has
    // called back.
    if (isSkip)
        return true;
    // While the flash is up, time stands still, so the count pauses at a crossed level and resumes
    // from the same point.
    if (counter.IsLvUpShown()) {
        counter.HideLvUpWhenPlayed();
        return false;
    }
    switch (step) {
    case Step::Wait:
        time += Time::Delta();
        if (time > CountDelay) {
            time = 0;
            // With nothing to count, the page goes straight from the wait to its final values.
            step = HasCount() ? Step::Count : Step::Comp;
        }
        return false;
    case Step::Count:
        Count();
        return false;
    case Step::Comp:
        // Comp moves the step on itself, to Dialog, OverCheck_Main or End.
        Comp();
        return false;
    case Step::End:
        return true;
    // Dialog and OverCheck_Main land here: the page idles until the dialog's callback sets the
    // next step.
    default:
        return false;
    }
}

void RewardExpCountUI::Count()
{
    // The clamp makes the last frame land on the full gain, whatever the frame length. From 50
    // experience with 200 gained, half a second shows 150.
    time = std::clamp(time + Time::Delta(), 0.0f, CountSeconds);
    const float shown = time * getExp + static_cast<float>(fromExp);
    const float ratio = counter.gaugeExp->SetRatioEx(shown);
    if (isLvMax) {
        OnLevelMax();
    } else if (counter.gaugeRange > ratio || (IsFullGaugeLevelUp() && ratio == 1)) {
        // The ratio starts over at a threshold, so a fall below the last one, say from 0.9 to 0.1,
        // means a level was crossed. gaugeRange drops to 0 so that the next frame, reading 0.1,
        // does not count the same crossing again. Meanwhile the gauge is drawn full with 0 left.
        lvUp += 1;
        counter.gaugeRange = 0;
        counter.gaugeExp->SetRatio(1);
        textLastExp->SetText("0");
        OnLevelUp();
    } else {
        counter.gaugeRange = ratio;
        ShowLeft(shown);
        // This also restarts the sound after a rank-up has stopped it.
        if (IsGaining())
            counter.StartLoop();
    }
    ShowCounted();
    // Comp waits for a later frame, and the flash is checked before the step, so a level crossed
    // on the last frame still plays its flash before the final values appear.
    if (time >= CountSeconds) {
        time = 0;
        step = Step::Comp;
    }
}

void RewardExpCountUI::OnLevelMax()
{
    textLastExp->SetText("0");
}

// --- rank and coins

namespace {

int RankLevelMax()
{
    // The list is read as one entry per level, so its length is the highest rank.
    return static_cast<int>(GameManager::GetMasterSack().GetRankLevelExpList().size());
}

void ShowRankLeft(TextController& text, float exp)
{
    text.SetText(Number(GameManager::GetMasterSack().GetRankLeftExp(static_cast<int>(exp))));
}

} // namespace

void RewardUserRankUI::StartRankCount(Gain gain)
{
    rank = std::move(gain);
    // back() needs an entry, so an empty list becomes {100}; then 40 experience is below the top
    // rank and 120 is at it. nextExp decides just this, while the gauge runs over the master's
    // thresholds.
    if (rank.nextExp.empty())
        rank.nextExp = DefaultNextExp;
    isLvMax = rank.nowExp >= rank.nextExp.back();
    expBonus.SetData(rank.boostExpPer);
    textGetExp->SetText(Number(rank.newExp - rank.nowExp));
    textRank->SetText(Number(rank.nowLv));
    StartCount(rank.nowExp, rank.newExp - rank.nowExp, GameManager::GetMasterSack().GetRankLevelExpList());
}

void RewardUserRankUI::ShowLeft(float exp)
{
    ShowRankLeft(*textLastExp, exp);
}

void RewardUserRankUI::OnLevelUp()
{
    counter.StopLoop();
    counter.PlayLvUp();
    // Once the top rank is reached, later frames take the level-max branch and add no more levels.
    // With 50 thresholds, rank 49 and one level gained make 50, which sets the flag.
    isLvMax = rank.nowLv + lvUp >= RankLevelMax();
}

void RewardUserRankUI::ShowCounted()
{
    textRank->SetText(Number(rank.nowLv + lvUp));
}

void RewardUserRankUI::Comp()
{
    // Both Skip and the end of the count lead here; the guard keeps a second call from opening the
    // dialog again.
    if (isComp)
        return;
    RewardBaseUI::Comp();
    counter.StopLoop();
    // Rank and experience come from the record and not from lvUp, so a skipped count ends on the
    // same values as a full one.
    textRank->SetText(Number(rank.newLv));
    counter.gaugeExp->SetRatioEx(static_cast<float>(rank.newExp));
    ShowLeft(static_cast<float>(rank.newExp));
    ShowFinal();
    if (rank.nowLv == rank.newLv) {
        AfterRank();
        return;
    }
    // The step is set before the window opens, so that a callback run at once would not have its
    // own step overwritten.
    step = Step::Dialog;
    parentMenu->OpenRankUpWindow(rank.nowLv, rank.newLv, Later<RewardUserRankUI>(&RewardUserRankUI::AfterRank));
}

RewardRankPointUI::RewardRankPointUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardUserRankUI(top, std::move(parent))
{
    // The base gets a copy of top, not a moved one, because these lookups still need it.
    const Ref<GameObject> exp = top->Find("Image_Exp");
    const Ref<GameObject> coin = top->Find("Image_Coin");
    counter.Bind(top, "Null_Gage_LvUP");
    textGetExp = exp->Find<TextController>("Text_Num_GetExp");
    textRank = exp->Find<TextController>("Text_PLv_Num");
    textLastExp = exp->Find<TextController>("Text_Num_Exp");
    expBonus = BonusInfo(exp->Find("Asset_Bonus"));
    textGetCoin = coin->Find<TextController>("Text_Num_GetCoin");
    textHasCoin = coin->Find<TextController>("ValueObj_WithImage/rightValue");
    coinBonus = BonusInfo(coin->Find("Asset_Bonus"));
}

void RewardRankPointUI::SetData(const RewardBaseData& record)
{
    // The cast is unchecked, so the caller must pass this page's own kind of record.
    const auto& data = static_cast<const RewardRankPointData&>(record);
    overCoin = data.overCoin;
    // The gain is taken before the cap and shown in full: going from 999'999'990 to 1'000'000'050
    // reads 60 gained, while the held coins stop at 999'999'999.
    getCoin = static_cast<float>(data.newCoin - data.nowCoin);
    coinBonus.SetData(data.boostCoinPer);
    newCoin = std::min(data.newCoin, GAME_MONEY_DRAW_LIMIT);
    nowCoin = std::min(data.nowCoin, GAME_MONEY_DRAW_LIMIT);
    textGetCoin->SetText(Number(static_cast<int>(getCoin)));
    textHasCoin->SetText(Number(nowCoin));
    StartRankCount({.nowLv = data.nowLv,
                    .newLv = data.newLv,
                    .nowExp = data.nowExp,
                    .newExp = data.newExp,
                    .nextExp = data.nextExp,
                    .boostExpPer = data.boostExpPer});
}

void RewardRankPointUI::ShowCounted()
{
    RewardUserRankUI::ShowCounted();
    textGetCoin->SetText(Number(static_cast<int>(getCoin)));
    // A capped start plus the gain can still pass the limit, so the sum is capped again. The time
    // is shared with the experience, so both counts end together.
    textHasCoin->SetText(Number(std::min(nowCoin + static_cast<int>(time * getCoin), GAME_MONEY_DRAW_LIMIT)));
}

void RewardRankPointUI::ShowFinal()
{
    textHasCoin->SetText(Number(newCoin));
}

void RewardRankPointUI::OverCheck()
{
    // This runs as the page's AfterRank, so after a rank-up it waits for that window's callback
    // and the two dialogs come one after the other.
    if (overCoin > 0) {
        step = Step::OverCheck_Main;
        parentMenu->OpenOverCoinDialog(Later<RewardRankPointUI>(&RewardRankPointUI::SetEnd));
    } else {
        step = Step::End;
    }
}

// --- the rank alone

RewardRankUI::RewardRankUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardUserRankUI(top, std::move(parent))
{
    const Ref<GameObject> exp = top->Find("Image_Exp");
    counter.Bind(top, "Null_Gage_RankUP");
    // Bind has looked for the gauge under the common name; this page's gauge has another, so it
    // must be set after Bind.
    counter.gaugeExp = exp->Find<GaugeController>("RankGauge");
    textGetExp = exp->Find<TextController>("Text_Num_GetPoint");
    textRank = exp->Find<TextController>("Text_Rank_Num");
    textLastExp = exp->Find<TextController>("Text_NextPointNum");
    expBonus = BonusInfo(exp->Find("Asset_Bonus"));
}

void RewardRankUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardRankData&>(record);
    StartRankCount({.nowLv = data.nowLv,
                    .newLv = data.newLv,
                    .nowExp = data.nowExp,
                    .newExp = data.newExp,
                    .nextExp = data.nextExp,
                    .boostExpPer = data.boostExpPer});
}

// --- the formation

namespace {

// A result's formation row names its rarity; one that gives 0 has its master's.
int RarityOf(const ResultFormationData& formation)
{
    if (formation.rarity != 0)
        return formation.rarity;
    // Without a master row the rarity stays 0.
    const auto master = GameManager::GetMasterData_Formation(formation.formation_master_id);
    return master ? master->Rarity() : 0;
}

} // namespace

RewardFormationUI::RewardFormationUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardExpCountUI(top, std::move(parent))
{
    const Ref<GameObject> exp = top->Find("Image_Exp");
    counter.Bind(top, "Null_Gage_LvUP");
    textGetExp = exp->Find<TextController>("Text_Num_GetExp");
    textLv = exp->Find<TextController>("Text_PLv_Num");
    textLastExp = exp->Find<TextController>("Text_Num_Exp");
    textEXPTxt = exp->Find<TextController>("Text_KakutokuExp");
    textEXPTxt->SetText(GameManager::GetResidentText("RESULT_FORMATION_EXP"));
    formationItem = top->Find("Prefab_List_Jinkei");
}

void RewardFormationUI::ShowFormation(const ResultFormationData& formation, int levelUp) const
{
    // The level is raised on a copy, so oldData keeps its starting level and the running total can
    // be added afresh: from level 3, a levelUp of 2 shows 5.
    ResultFormationData shown = formation.Clone();
    shown.level += levelUp;
    auto record = std::make_shared<UserFormationData>();
    record->SetData(shown);
    if (const Ref<UIFormationListItem2> item = formationItem->GetComponent<UIFormationListItem2>())
        item->SetData(record);
}

void RewardFormationUI::ShowLeft(float exp)
{
    textLastExp->SetText(
        Number(GameManager::GetMasterSack().GetFormationLeftExp(oldData.rarity, static_cast<int>(exp))));
}

void RewardFormationUI::SetData(const RewardBaseData& record)
{
    const auto& formation = static_cast<const RewardFormationData&>(record);
    oldData = formation.oldFormationData.Clone();
    newData = formation.newFormationData.Clone();
    // The rarities are settled before anything is shown, because the remaining experience and the
    // gauge's thresholds are looked up by oldData's.
    oldData.rarity = RarityOf(oldData);
    newData.rarity = RarityOf(newData);
    ShowFormation(oldData, 0);
    isLvMax = newData.level == GameManager::FormationeLevelMax(oldData.rarity);
    textGetExp->SetText(Number(newData.exp - oldData.exp));
    textLv->SetText(Number(oldData.level));
    StartCount(oldData.exp, newData.exp - oldData.exp,
               GameManager::GetMasterSack().GetFormationLevelExpList(oldData.rarity));
}

// The count's loop keeps sounding over a formation's level.
void RewardFormationUI::OnLevelUp()
{
    counter.PlayLvUp();
    ShowFormation(oldData, lvUp);
}

void RewardFormationUI::OnLevelMax()
{
    RewardExpCountUI::OnLevelMax();
    // Count has just set the gauge from the running experience, so it is put back to full here.
    counter.gaugeExp->SetRatio(1);
}

void RewardFormationUI::ShowCounted()
{
    textLv->SetText(Number(oldData.level + lvUp));
}

void RewardFormationUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    counter.StopLoop();
    counter.gaugeExp->SetRatioEx(static_cast<float>(newData.exp));
    textLv->SetText(Number(newData.level));
    textLastExp->SetText(Number(GameManager::GetMasterSack().GetFormationLeftExp(newData.rarity, newData.exp)));
    ShowFormation(newData, 0);
    // Without a gained level there is no window to wait for, and the page ends here.
    if (oldData.level < newData.level) {
        step = Step::Dialog;
        parentMenu->OpenFormationLvUpWindow(oldData, newData, Later<RewardFormationUI>(&RewardFormationUI::SetEnd));
    } else {
        step = Step::End;
    }
}

// --- league points

namespace {

constexpr float ArrowBaseX = -110;
constexpr float ArrowDigitStep = 30;
constexpr float ArrowBlinkSeconds = 0.5f;

} // namespace

RewardRankUpUI::RewardRankUpUI(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : RewardBaseUI(top, std::move(parent))
{
    imgGrd = top->Find<ImageAssetController>("ICN_04_GRD");
    const Ref<GameObject> exp = top->Find("Image_Exp");
    textGetExp = exp->Find<TextController>("Text_Num_GetExp");
    textTotalExp = exp->Find<TextController>("Text_TotalExp");
    textTotalPoint = exp->Find<TextController>("Text_Num_TotalExp");
    textVictory = exp->Find<TextController>("Text_LabelVictory");
    imageRankUpOrDown = exp->Find<ImageAssetController>("Image_RankUpOrDown");
    textRankNum = exp->Find<TextController>("Text_Num_Rank");
}

float RewardRankUpUI::ArrowX(int rank)
{
    // The logarithm gives the digits beyond the first: 7 gives 0 and x -110, 42 gives 1 and -140,
    // 350 gives 2 and -170. Ranks below 1 have no usable logarithm and count as one digit.
    const int digits = rank >= 1 ? static_cast<int>(std::floor(std::log10(static_cast<double>(rank)))) : 0;
    return ArrowBaseX - ArrowDigitStep * static_cast<float>(digits);
}

std::string RewardRankUpUI::IconOf(const std::string& leagueID)
{
    // A league without a row has no icon, rather than one read from a missing row.
    const auto league = GameManager::GetMasterData_PvERank(leagueID);
    return league ? std::string(league->IconPictureMasterID()) : std::string();
}

void RewardRankUpUI::ShowIcon(const std::string& iconID)
{
    // An empty id hides the image and loads nothing; a later league with an icon shows it again.
    imgGrd->SetActive(!iconID.empty());
    if (!iconID.empty())
        imgGrd->LoadImage(UIDefine::CreateRankPvEBundleName(iconID), iconID);
}

void RewardRankUpUI::SetData(const RewardBaseData& record)
{
    const auto& data = static_cast<const RewardPvpLagueData&>(record);
    beforeLeagueId = data.beforeLeague;
    afterLeagueId = data.afterLeague;
    startTotalPoint = data.beforePoint;
    endTotalPoint = data.afterPoint;
    obtainTotalPoint = endTotalPoint - startTotalPoint;
    time = 0;
    step = Step::TotalCount;
    promotedLeague = data.leagueChange == PVP_LEAGUE_PROMOTION;
    beforeLeagueIconPictureId = IconOf(beforeLeagueId);
    afterLeagueIconPictureId = IconOf(afterLeagueId);
    // A relegated player sees the new league from the start; a promoted one sees the old league
    // until Comp swaps the icon.
    ShowIcon(data.leagueChange == PVP_LEAGUE_RELAGATION ? afterLeagueIconPictureId : beforeLeagueIconPictureId);
    // ShowRank clears promotedLeague, so it has to run after the flag is set above.
    if (data.isFinal)
        ShowRank(data);
    else
        HideRank();
    textGetExp->SetText(Number(obtainTotalPoint));
    textTotalPoint->SetText(Number(startTotalPoint));
    textTotalExp->SetText(parentMenu->GetText("RESULT_PROMOTION_TOTAL"));
    textVictory->SetText(parentMenu->GetText(data.isWon ? "RESULT_WIN" : "RESULT_LOSE"));
}

void RewardRankUpUI::ShowRank(const RewardPvpLagueData& data)
{
    const Ref<GameObject> arrow = imageRankUpOrDown->GetGameObject();
    arrow->SetActive(true);
    // A smaller number is a better rank. The arrow needs the move and the battle's outcome to
    // agree: from 12 to 8 with a win shows image 0, from 8 to 12 with a loss shows image 1, and a
    // mixed case hides it.
    if (data.afterRank == data.beforeRank)
        arrow->SetActive(false);
    else if (data.afterRank < data.beforeRank && data.isWon)
        imageRankUpOrDown->SetImage(0);
    else if (data.afterRank > data.beforeRank && !data.isWon)
        imageRankUpOrDown->SetImage(1);
    else
        arrow->SetActive(false);
    if (const Ref<Graphic> picture = arrow->GetComponent<Graphic>()) {
        // The fade runs back and forth without end, so one blink, out and in, takes twice
        // ArrowBlinkSeconds, or one second.
        Tweens::Value(picture, 1.0f, 0.0f, ArrowBlinkSeconds, [picture](float alpha) { picture->SetAlpha(alpha); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, Tween::LoopType::Yoyo);
    }
    const Ref<RectTransform> place = arrow->GetComponent<RectTransform>();
    place->SetAnchoredPosition({ArrowX(data.afterRank), place->AnchoredPosition().y});
    textRankNum->SetText(Number(data.afterRank));
    promotedLeague = false; // the final mode promotes nobody
}

void RewardRankUpUI::HideRank()
{
    const Ref<GameObject> exp = topGO->Find("Image_Exp");
    for (const char* path : {"Image_RankUpOrDown", "Text_Num_Rank", "Text_Rank"})
        exp->Find(path)->SetActive(false);
}

bool RewardRankUpUI::UpdateStep()
{
    // Comp has already set End when its promotion window opens, so this check is what keeps the
    // page running until the window closes.
    if (parentMenu->IsOpenPromotionWindow()) {
        promotedLeague = false;
        return false;
    }
    switch (step) {
    case Step::TotalCount:
        // As in the experience count, the time is also the fraction: from 1200 to 1230 points,
        // half a second shows 1215. A loss counts down in the same way.
        time = std::min(time + Time::Delta(), CountTime);
        textTotalPoint->SetText(
            Number(startTotalPoint + static_cast<int>(time * static_cast<float>(obtainTotalPoint))));
        if (time >= CountTime)
            step = Step::TotalComp;
        return false;
    case Step::TotalComp:
        Comp();
        step = Step::End;
        return false;
    case Step::End:
        return true;
    default:
        return false;
    }
}

void RewardRankUpUI::Comp()
{
    if (isComp)
        return;
    RewardBaseUI::Comp();
    textTotalPoint->SetText(Number(endTotalPoint));
    // In the final mode the flag is already cleared, so neither the window nor the icon swap
    // happens.
    if (promotedLeague) {
        parentMenu->OpenPromotionWindow(afterLeagueId);
        ShowIcon(afterLeagueIconPictureId);
    }
    time = 0;
    // Setting the end here as well lets a skipped page finish without passing through TotalComp.
    step = Step::End;
}

} // namespace VQX::Menu
