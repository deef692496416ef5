/*
 * Fills the head of a support card's details and previews what added experience and limit breaks
 * would make of it. `SetData` keeps the card and shows its present state; `AddExp` then computes a
 * preview from that kept card without changing it. Both write through `ShowNumber` and
 * `SetBaseUp`, and both start the gauge from `ShowOwnExp`, so a new preview replaces the one
 * before.
 */
#include "game/ui/icons/supports/UIDetailNameSupport.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIDetailNameSupport, "VQX.UIDetailNameSupport");

namespace {

constexpr const char* LevelName = "leftValue";
constexpr const char* CapName = "rightValue";

} // namespace

void UIDetailNameSupport::SetData(const std::shared_ptr<UserSupportCardData>& card)
{
    Awake();
    supData = card;
    // With no card the old texts stay, but `supData` is now null, so `AddExp` does nothing.
    if (!card)
        return;
    Write(nameText, card->readMasterSupCard ? card->readMasterSupCard->SupportCharaName() : "");
    ShowNumber(LevelName, card->Level(), std::nullopt);
    ShowNumber(CapName, card->LevelMax(), std::nullopt);
    SetBaseUp(card->LimitBreakCount(), 0);
    Show(limitBreakEffect, false);

    const MasterSack& sack = GameManager::GetMasterSack();
    const int rarity = card->Rarity_FromMaster();
    // A card at its top level has no next row to count towards, and a missing row is treated the
    // same way: the text becomes a dash.
    const auto nextLevel = card->IsLvMax() ? nullptr : sack.GetSupportCharaLevelTable(rarity, card->Level() + 1);
    Write(expText, nextLevel ? std::to_string(nextLevel->Exp() - card->Exp()) : Dash);
    if (!expGauge)
        return;
    // The ranges go in before `ShowOwnExp`, which hands the gauge the card's raw experience and
    // not a ratio.
    expGauge->SetRangeList(sack.GetSupportCharaLevelExpList(rarity));
    expGauge->SetSubRatio(0);
    ShowOwnExp();
}

void UIDetailNameSupport::AddExp(int inAddExp, int inAddBaseUp)
{
    if (!supData)
        return;
    const int total = supData->Exp() + inAddExp;
    const int reached = supData->GetLevelByExp(total);
    // The added limit breaks raise the cap first, so experience that would be lost at the old cap
    // can count towards levels under the new one.
    const int cap = UserSupportCardData::CalcLevelMax(supData->LimitBreakCount() + inAddBaseUp);

    Write(expText, reached < cap ? std::to_string(supData->GetLevelExp(reached + 1) - total) : Dash);
    PreviewGauge(total, reached, cap);
    const bool levelRises = reached > supData->Level();
    // Experience may reach past the cap, so the shown level stops there: from level 28 with a cap
    // of 30, a reached level of 33 shows as 30.
    ShowNumber(LevelName, supData->Level(), levelRises ? std::optional(std::min(reached, cap)) : std::nullopt);
    ShowNumber(CapName, supData->LevelMax(), cap > supData->LevelMax() ? std::optional(cap) : std::nullopt);
    SetBaseUp(supData->LimitBreakCount(), inAddBaseUp);
    Show(limitBreakEffect, inAddBaseUp > 0);
}

void UIDetailNameSupport::SetBaseUp(int count, int added)
{
    Awake();
    // With `count` 2 and `added` 1, marks 0 and 1 are lit and steady, and mark 2 is lit and
    // blinks. Later marks have their animator on too, but their lit image is hidden. The alpha is
    // put back to 1 so that a mark whose blink stops is not left faded.
    for (int index = 0; index < std::ssize(baseUpList); ++index) {
        const BaseUpIcon& mark = baseUpList[index];
        Show(mark.litMark, index < count + added);
        mark.canvasGroup->SetAlpha(1);
        mark.blink->SetEnabled(index >= count);
    }
}

void UIDetailNameSupport::BindParts()
{
    nameText = FindOrAdd<TextController>(*this, "Text_Name");
    levelRow = FindOrAdd<RectTransformGroup>(*this, "ValueObj_WithImage");
    // The colour is read here, before any number is written, because `ShowNumber` restores it
    // after a preview.
    if (const Ref<TextEx> level = levelRow ? levelRow->GetTextController(LevelName) : nullptr)
        textBaseColor = level->BodyTextColor();
    limitBreakEffect = Find("Eff_Gentotsu");
    expGauge = FindOrAdd<GaugeController>(*this, "Asset_exp/Gauge_exp");
    expText = FindOrAdd<TextController>(*this, "Asset_exp/Text_exp");

    const Ref<GameObject> marks = FindPart(*this, "Asset_baseUp/Contents");
    const int markCount = marks ? std::min(marks->ChildCount(), GameDefine::BASE_UP_MAX_SUPPORT) : 0;
    for (int index = 0; index < markCount; ++index) {
        const Ref<GameObject> mark = marks->Child(index);
        baseUpList.push_back({mark->GetOrAddComponent<Animator>(), mark->GetOrAddComponent<CanvasGroup>(),
                              FindPart(*mark, "Image_Gentotsu")});
        baseUpList.back().blink->SetEnabled(false);
    }
}

void UIDetailNameSupport::ShowOwnExp() const
{
    // Uses the gauge without a check, so callers must make sure there is one.
    if (supData->IsLvMax())
        expGauge->SetRatio(1);
    else
        expGauge->SetRatioEx(static_cast<float>(supData->Exp()));
}

void UIDetailNameSupport::PreviewGauge(int total, int reached, int cap) const
{
    if (!expGauge)
        return;
    ShowOwnExp();
    // Below the cap, the sub bar shows the new total. If the level rises, the main bar drops to 0,
    // since the card's own experience belongs to a lower level. At the cap the sub bar is filled,
    // or the main bar where the gauge has no sub slider.
    if (reached < cap) {
        if (reached > supData->Level())
            expGauge->SetRatio(0);
        expGauge->SetSubRatioEx(static_cast<float>(total));
    } else if (expGauge->SubSlider()) {
        expGauge->SetSubRatio(1);
    } else {
        expGauge->SetRatio(1);
    }
}

void UIDetailNameSupport::ShowNumber(const char* name, int now, std::optional<int> next) const
{
    const Ref<TextEx> number = levelRow ? levelRow->GetTextController(name) : nullptr;
    if (!number)
        return;
    // Ends the alternation that an earlier preview may have left running.
    number->ClearSwitch();
    if (next) {
        number->SetDiffernceParam(now, *next);
        return;
    }
    number->SetBodyText(std::to_string(now));
    number->SetBodyTextColor(textBaseColor);
}

} // namespace VQX
