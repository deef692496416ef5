/*
 * Adds a number to the label pop-up. The public operations set the label images and the digits,
 * then reuse the base class's target and _play task. A plain heal shows its number without label
 * or icon, while the effect variants share PlayNumber and differ only in the animation they ask
 * for.
 */
#include "game/battle/hud/popups/UIBattlePopup_TakeNum.h"

#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattlePopup_TakeNum, "VQX.Battle.UI.UIBattlePopup_TakeNum");

namespace {
constexpr int DamageDigits = 0;
constexpr int HealDigits = 1;
} // namespace

void UIBattlePopup_TakeNum::Init()
{
    // Tested before the base Init, which sets topGO; after that call the test could no longer tell
    // a first run from a repeated one.
    if (topGO)
        return;
    UIBattlePopup_Take::Init();
    // The number is optional, so each use of it checks for null and the label plays without it.
    numTexObj = FindOrAdd<UINumberTexture>(*topGO, "anim_ofs/POP_10/Contents_Num", Part::Optional);
    SetActive(false);
}

int UIBattlePopup_TakeNum::DigitSetOf(EBtlEffectType effType)
{
    switch (effType) {
    case EBtlEffectType::RegenValue:
    case EBtlEffectType::Resurrec:
    case EBtlEffectType::LsUp:
    case EBtlEffectType::RegenValue_Psv:
    case EBtlEffectType::LsUp_Psv:
        return HealDigits;
    default:
        return DamageDigits;
    }
}

void UIBattlePopup_TakeNum::PlayHeal(int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds)
{
    Init();
    // Both images are emptied because an earlier play of this pop-up may have left a label there.
    SetPartImage(popImageCtrl, {});
    SetPartImage(iconImageCtrl, {});
    if (numTexObj)
        numTexObj->SetNum(num, HealDigits);
    SetDispPosTr(inTargetTr, inTargetOfs, {});
    StartPlay(_play(delaySeconds, false));
}

void UIBattlePopup_TakeNum::PlayActivateNum(EBtlEffectType effType, int num, Ref<Transform> inTargetTr,
                                            Vector3 inTargetOfs, float delaySeconds)
{
    PlayNumber(effType, num, inTargetTr, inTargetOfs, delaySeconds, false);
}

void UIBattlePopup_TakeNum::PlayActivateNumWithHeal(EBtlEffectType effType, int num, Ref<Transform> inTargetTr,
                                                    Vector3 inTargetOfs, float delaySeconds)
{
    PlayNumber(effType, num, inTargetTr, inTargetOfs, delaySeconds, true);
}

void UIBattlePopup_TakeNum::PlayNumber(EBtlEffectType effType, int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                                       float delaySeconds, bool isHeal)
{
    Init();
    // The value goes to the digits, not into the label name, so the name's argument is a plain 0.
    SetActivateLabel(effType, 0);
    // The digit set follows the effect and not isHeal: RegenValue played through PlayActivateNum
    // has heal digits with the skill animation.
    if (numTexObj)
        numTexObj->SetNum(num, DigitSetOf(effType));
    SetDispPosTr(inTargetTr, inTargetOfs, {});
    StartPlay(_play(delaySeconds, isHeal));
}

} // namespace VQX::Battle
