/*
 * Three panels that show the level and experience of a sword and preview what added experience
 * would do. SetData passes the record to ShowSword or ShowMaster; SetAddExp asks Preview for the
 * resulting Progress and changes nothing when there is none. They differ in how they mark a rise:
 * UIWeaponName2 colours the level, UIWeaponNameInLimitBreak also shows a mark, and UIWeaponName
 * writes the new level inside its mark.
 */
#include "game/ui/icons/swords/UIWeaponName2.h"

#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponName2, "VQX.UIWeaponName2");
VQX_COMPONENT(UIWeaponNameInLimitBreak, "VQX.UIWeaponNameInLimitBreak");
VQX_COMPONENT(UIWeaponName, "VQX.UIWeaponName");

namespace {

constexpr const char* NextExpTextId = "LB_WEAPON_LMITBREAK_NEXT_EXP";
constexpr const char* MaxLevelTextId = "LB_WEAPON_DETAIL_LV_MAX";

// Outside the menus the caption keeps the template's text.
Ref<TextController> FindExpCaption(const ObjectQueries& panel)
{
    // Asked just in BindParts, so a panel bound without menu texts keeps a null caption
    // afterwards.
    return HasMenuTexts() ? FindOrAdd<TextController>(panel, "Asset_exp/Text_labelExp") : nullptr;
}

void WriteLevel(Ref<TextEx> number, int level)
{
    if (number)
        number->SetBodyText(std::to_string(level - 1));
}

void MarkRise(Ref<TextEx> number, bool rises)
{
    // The default colour has to be put back here, or a smaller preview would keep the colour of a
    // larger one.
    if (number)
        number->SetBodyTextColor(rises ? UIDefine::POSITIVE_STATUS_FONT_COLOR : number->DefaultTextColor());
}

} // namespace

void UIWeaponName2::SetData(const std::shared_ptr<UserWeaponData>& sword, bool limit)
{
    const auto master = ShowSword(sword);
    if (!master)
        return;
    const Progress progress = CurrentProgress();
    const bool isLimited = limit && progress.level > GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL;
    ShowLevel(progress.level, master->ReinforceMaxLevel());
    ShowProgress(progress, isLimited ? std::optional(progress.nextLevelExp) : std::nullopt);
}

void UIWeaponName2::SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    if (!ShowMaster(master))
        return;
    ShowLevel(1, master->ReinforceMaxLevel());
    if (!HasMenuTexts())
        return;
    // A bare master row is shown at level 1, so the experience to write is that for level 2.
    Write(expText, master->GetNeedLevelUpExp_FromLevelTable(2));
    Write(expCaption, MenuText(NextExpTextId));
}

void UIWeaponName2::SetAddExp(int addExp, bool limit, bool /*isProv*/)
{
    const std::optional<Progress> progress = Preview(addExp);
    if (!progress)
        return;
    const bool isLimited = limit && progress->level >= GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL;
    ShowProgress(*progress, isLimited ? std::optional(progress->nextLevelExp - progress->levelExp) : std::nullopt);
    ShowLevel(progress->level, itemData->MaxLevel());
    // Comes after ShowLevel, which resets the colour. With an owned level of 3 and a preview of 5,
    // the text is 4 in the positive colour.
    MarkRise(levelText, progress->level > itemData->Level());
}

void UIWeaponName2::BindParts()
{
    BindPanel("Text_Name", "Text_LabelKyoka");
    levelText = FindOrAdd<TextEx>(*this, "ValueObj/leftValue");
    maxLevelText = FindOrAdd<TextEx>(*this, "ValueObj/rightValue");
    plusSign = FindPart(*this, "Image_Plus");
    expCaption = FindExpCaption(*this);
}

void UIWeaponName2::ShowLevel(int level, int maxLevel) const
{
    Show(plusSign, level > 1);
    WriteLevel(levelText, level);
    WriteLevel(maxLevelText, maxLevel);
    MarkRise(levelText, false);
}

void UIWeaponName2::ShowProgress(const Progress& progress, std::optional<int> limitedExp) const
{
    Write(expCaption, MenuText(progress.isMax ? MaxLevelTextId : NextExpTextId));
    // At the maximum the caption carries the message and the number is emptied. Outside the menus
    // the caption is null, so a dash takes the place of the number.
    if (progress.isMax)
        Write(expText, HasMenuTexts() ? "" : Dash);
    else
        Write(expText, limitedExp.value_or(progress.Remaining()));

    // A given limitedExp replaces the remaining experience and also fills the gauge, whatever the
    // total is.
    if (progress.isMax || limitedExp)
        SetGauge(1);
    else
        SetGaugeToExp(progress.total);
}

void UIWeaponNameInLimitBreak::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    const auto master = ShowSword(sword);
    if (!master)
        return;
    // Set before ShowProgress, which compares with it to decide on a rise; later previews are
    // measured against this same level.
    oldLv = sword->Level();
    WriteLevel(maxLevelText, master->ReinforceMaxLevel());
    ShowProgress(CurrentProgress());
}

void UIWeaponNameInLimitBreak::SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    ShowMaster(master);
    Write(expCaption, MenuText(NextExpTextId));
}

void UIWeaponNameInLimitBreak::SetAddExp(int addExp)
{
    if (const std::optional<Progress> progress = Preview(addExp))
        ShowProgress(*progress);
}

void UIWeaponNameInLimitBreak::BindParts()
{
    BindPanel("Text_Name", "Text_LabelKyoka");
    levelText = FindOrAdd<TextEx>(*this, "ValueObj/leftValue");
    maxLevelText = FindOrAdd<TextEx>(*this, "ValueObj/rightValue");
    levelUpMark = FindHidden(*this, "anim_blink");
    expCaption = FindExpCaption(*this);
    Write(expCaption, MenuText(NextExpTextId));
}

void UIWeaponNameInLimitBreak::ShowProgress(const Progress& progress) const
{
    WriteLevel(levelText, progress.level);
    MarkRise(levelText, progress.level > oldLv);
    Show(levelUpMark, progress.level > oldLv);
    // Here the number field takes the maximum text and the caption is emptied, the reverse of
    // UIWeaponName2.
    if (progress.isMax) {
        Write(expText, HasMenuTexts() ? MenuText(MaxLevelTextId) : Dash);
        Write(expCaption, "");
        SetGauge(1);
    } else {
        Write(expText, progress.Remaining());
        Write(expCaption, MenuText(NextExpTextId));
        SetGaugeToExp(progress.total);
    }
}

void UIWeaponName::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    if (!ShowSword(sword))
        return;
    const Progress progress = CurrentProgress();
    ShowLevel(progress.level);
    Write(expText, progress.isMax ? Dash : std::to_string(progress.Remaining()));
    SetGauge(progress.isMax ? 1 : sword->NextLevelExpRatio_FromMaster());
}

void UIWeaponName::SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    ShowMaster(master);
    ShowLevel(1);
}

void UIWeaponName::SetAddExp(int addExp, bool isProv)
{
    const std::optional<Progress> progress = Preview(addExp);
    if (!progress)
        return;
    Write(expText, progress->isMax ? Dash : std::to_string(progress->Remaining()));
    Show(levelUpMark, progress->level > itemData->Level());
    Write(levelUpText, progress->level - 1);

    // The filled share of the level step: with levelExp 100, nextLevelExp 300 and total 150 it is
    // 50 / 200 = 0.25. A span of 0 or less counts as full, which also avoids a division by zero.
    const int span = progress->nextLevelExp - progress->levelExp;
    const float ratio = progress->isMax || span <= 0
                            ? 1
                            : static_cast<float>(progress->total - progress->levelExp) / static_cast<float>(span);
    // With isProv the ratio goes to the sub gauge and the main one is left as it was.
    if (!isProv)
        SetGauge(ratio);
    else if (expGauge)
        expGauge->SetSubRatio(ratio);
}

void UIWeaponName::BindParts()
{
    BindPanel("Text_name", "Text_labelLv");
    levelText = FindOrAdd<TextController>(*this, "Text_lv");
    levelUpMark = FindHidden(*this, "Eff_lvup");
    levelUpText = FindOrAdd<TextController>(levelUpMark, "anim_blink/Text_lvup");
}

void UIWeaponName::ShowLevel(int level) const
{
    Write(levelText, level - 1);
    // A new fill drops the mark and number that an earlier preview left.
    Show(levelUpMark, false);
    Write(levelUpText, "");
}

} // namespace VQX
