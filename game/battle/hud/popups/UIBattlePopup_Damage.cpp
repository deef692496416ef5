/*
 * Plays one damage number over a unit. Play fills the number, plate colour, critical marker and
 * size while the object is still hidden, then hands the _play task to the base class. The task
 * waits out the delay, shows and places the pop-up and follows its animation to the end, after
 * which a scope guard hides it. The parts are bound once, by whichever of OnCreate and Play comes
 * first.
 */
#include "game/battle/hud/popups/UIBattlePopup_Damage.h"

#include "engine/animation/Animator.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattlePopup_Damage, "VQX.Battle.UI.UIBattlePopup_Damage");

const int UIBattlePopup_Damage::BTL_POP_DAMAGE = Animator::StringToHash("BTL_POP_DAMAGE");

namespace {
constexpr int DamageDigits = 0;
}

void UIBattlePopup_Damage::OnCreate()
{
    Init();
}

void UIBattlePopup_Damage::Init()
{
    // topGO doubles as the mark that the parts are bound, so later calls cost nothing and cannot
    // hide a pop-up that plays.
    if (topGO)
        return;
    topGO = GetGameObject();
    animOfsGO = topGO->Find("anim_ofs");
    topAnimator = FindOrAdd<Animator>(*topGO, "anim_ofs");
    critGO = topGO->Find("anim_ofs/VerticalLayoutGroups/ofs_Critical");
    damageNumTex = FindOrAdd<UINumberTexture>(*topGO, "anim_ofs/Pos_Contents_DamageNum/Contents_DamageNum");
    baseImage = FindOrAdd<ImageAssetController>(*topGO, "anim_ofs/Image_Base/Base");
    if (critGO)
        critGO->SetActive(false);
    // Has to stay after the binding above, because SetActive dereferences topGO.
    SetActive(false);
}

void UIBattlePopup_Damage::SetActive(bool isOn)
{
    topGO->SetActive(isOn);
    if (topAnimator)
        topAnimator->SetEnabled(isOn);
}

float UIBattlePopup_Damage::ScaleOf(EDamageSz sz)
{
    switch (sz) {
    case EDamageSz::S:
        return 0.8f;
    case EDamageSz::M:
        return 1.0f;
    case EDamageSz::L:
        return 1.2f;
    default:
        return 1.0f;
    }
}

Rect UIBattlePopup_Damage::Area() const
{
    const Ref<RectTransform> rect = topGO ? topGO->GetTransform().As<RectTransform>() : nullptr;
    if (!rect)
        return {};
    // Play writes the same factor to x and y, so x alone gives the size of the last play.
    const float scale = animOfsGO ? animOfsGO->GetTransform()->LocalScale().x : 1.0f;
    const Vector2 at(rect->LocalPosition());
    const Rect own = rect->GetRect();
    // With a rect from (-50, -20) to (50, 20), a position of (100, 200) and size L (1.2), the area
    // runs from (40, 176) to (160, 224).
    return Rect::FromCorners(at + own.Min() * scale, at + own.Max() * scale);
}

void UIBattlePopup_Damage::Play(int inNum, int inDamageAttrib, EDamageSz sz, bool isCrit, bool /*isBreak*/,
                                Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds)
{
    Init();
    // Checked before any part is touched, so a refused call leaves the running number, colour and
    // target as they were.
    if (IsPlaying())
        return;
    if (critGO)
        critGO->SetActive(isCrit);
    SetDispPosTr(inTargetTr, inTargetOfs, {});
    if (damageNumTex)
        damageNumTex->SetNum(inNum, DamageDigits);
    if (baseImage)
        baseImage->SetImageColor(inDamageAttrib, true);
    if (animOfsGO) {
        const Ref<Transform> ofs = animOfsGO->GetTransform();
        const float k = ScaleOf(sz);
        ofs->SetLocalScale({k, k, ofs->LocalScale().z});
    }
    StartPlay(_play(delaySeconds));
}

Task UIBattlePopup_Damage::_play(float delaySeconds)
{
    // Hiding all pop-ups switches off the layer that runs this task: the pop-up must not stay frozen on screen.
    const ScopeExit hide([this] { Hide(); });
    if (delaySeconds > 0)
        co_await WaitSeconds(delaySeconds);
    // The object and its animator are switched on before the trigger is set, and the placing
    // follows in the same step, without a wait between them.
    SetActive(true);
    PlaceOverTarget();
    topAnimator->SetTrigger(BTL_POP_DAMAGE);
    co_await WaitForAnimatorPlayStart(topAnimator, BTL_POP_DAMAGE);
    co_await WaitForAnimatorPlayEnd(topAnimator, BTL_POP_DAMAGE);
}

} // namespace VQX::Battle
