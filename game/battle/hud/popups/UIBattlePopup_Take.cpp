/*
 * Shows an image label over a unit, with an icon for received effects only. The three Play
 * operations differ in where their images come from: a received effect's data, an activated
 * effect's data or a fixed table of notices. Each one binds the parts, sets the images, stores the
 * target and then starts the shared _play task, which waits, shows the pop-up, runs one animator
 * state and hides it again. The label, image and task helpers also serve derived pop-ups.
 */
#include "game/battle/hud/popups/UIBattlePopup_Take.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "game/battle/hud/HudLinks.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattlePopup_Take, "VQX.Battle.UI.UIBattlePopup_Take");

const int UIBattlePopup_Take::BTL_POP_SKILL_SKILL = Animator::StringToHash("BTL_POP_SKILL_SKILL");
const int UIBattlePopup_Take::BTL_POP_SKILL_HEAL = Animator::StringToHash("BTL_POP_SKILL_HEAL");

namespace {

constexpr const char* FallbackLabel = "POP_10_100R";
constexpr const char* FallbackIcon = "ICN_10_100S";

// Effects whose activated label name is a pattern to be filled with a number; for the others the
// name is used as it stands.
bool IsChainEffect(EBtlEffectType type)
{
    switch (type) {
    case EBtlEffectType::ChnDmgUp:
    case EBtlEffectType::ChnAttribAssim:
    case EBtlEffectType::ChnZanDmgUp:
    case EBtlEffectType::ChnTotuDmgUp:
    case EBtlEffectType::ChnKaiDmgUp:
    case EBtlEffectType::ChnTenDmgUp:
    case EBtlEffectType::ChnJinDmgUp:
    case EBtlEffectType::ChnChiDmgUp:
        return true;
    default:
        return false;
    }
}

// Falls back both when the name is empty and when no image is found under it. The result can still
// be empty if the fallback is not found either, and SetPartImage then hides the part.
Asset<ResourceImage> ImageOr(std::string_view name, std::string_view fallback)
{
    Asset<ResourceImage> image = name.empty() ? Asset<ResourceImage>{} : HudLinks::Image(name);
    return image ? image : HudLinks::Image(fallback);
}

} // namespace

void UIBattlePopup_Take::OnCreate()
{
    // Init is virtual, so a derived pop-up binds its own parts here too.
    Init();
}

void UIBattlePopup_Take::Init()
{
    // Reached from OnCreate and again from each Play operation; only the first call binds and
    // hides.
    if (topGO)
        return;
    topGO = GetGameObject();
    topAnimator = FindOrAdd<Animator>(*topGO, "anim_ofs");
    iconImageCtrl = FindOrAdd<ImageAssetController>(*topGO, "anim_ofs/ICN_10", Part::Optional);
    popImageCtrl = FindOrAdd<ImageAssetController>(*topGO, "anim_ofs/POP_10");
    SetActive(false);
}

void UIBattlePopup_Take::SetActive(bool isOn)
{
    topGO->SetActive(isOn);
}

std::string UIBattlePopup_Take::SysImageName(EBtlEffSysType inType)
{
    static constexpr const char* names[] = {"POP_10_900R", "POP_10_901R", "POP_10_903R", "POP_10_904R", "POP_10_907R",
                                            "POP_10_908R", "POP_10_909R", "POP_10_910R", "POP_10_911R", "POP_10_912R"};
    // The table goes by position and the numbers in its names have gaps, so a name cannot be
    // computed from the kind. Value 2 gives "POP_10_903R"; -1 and 10 lie outside the ten entries
    // and give an empty name.
    const int index = static_cast<int>(inType);
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "";
}

std::string UIBattlePopup_Take::ActivateImageName(EBtlEffectType effType, int arg)
{
    const SEDParam* sed = HudLinks::Sed(effType);
    if (!sed)
        return "";
    return IsChainEffect(effType) ? Format(sed->Pop1(), arg) : sed->Pop1();
}

void UIBattlePopup_Take::SetPartImage(const Ref<ImageAssetController>& part, const Asset<ResourceImage>& image)
{
    if (!part)
        return;
    part->SetImage(image);
    // Switches the part back on as well: a pop-up is reused, and its previous play may have hidden
    // this part for want of an image.
    part->SetEnable(static_cast<bool>(image));
}

void UIBattlePopup_Take::PlayTake(EBtlEffectType effType, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                                  float delaySeconds)
{
    Init();
    const SEDParam* sed = HudLinks::Sed(effType);
    // An effect without data still gets a pop-up, with the fallback label and icon.
    SetPartImage(popImageCtrl, ImageOr(sed ? sed->Pop0() : "", FallbackLabel));
    SetPartImage(iconImageCtrl, ImageOr(sed ? sed->IconS() : "", FallbackIcon));
    SetDispPosTr(inTargetTr, inTargetOfs, {});
    StartPlay(_play(delaySeconds, false));
}

void UIBattlePopup_Take::SetActivateLabel(EBtlEffectType effType, int arg)
{
    SetPartImage(popImageCtrl, ImageOr(ActivateImageName(effType, arg), FallbackLabel));
    // Clears the icon that an earlier PlayTake may have left on this pop-up.
    SetPartImage(iconImageCtrl, {});
}

void UIBattlePopup_Take::PlayActivate(EBtlEffectType effType, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                                      float delaySeconds, int arg)
{
    Init();
    SetActivateLabel(effType, arg);
    SetDispPosTr(inTargetTr, inTargetOfs, {});
    StartPlay(_play(delaySeconds, false));
}

void UIBattlePopup_Take::PlaySys(EBtlEffSysType inType, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                                 float delaySeconds, Vector2 inOfs2D)
{
    Init();
    const std::string name = SysImageName(inType);
    // No fallback here, unlike for effects: a kind outside the table hides the label, yet the task
    // still runs its full course.
    SetPartImage(popImageCtrl, name.empty() ? Asset<ResourceImage>{} : HudLinks::Image(name));
    SetPartImage(iconImageCtrl, {});
    SetDispPosTr(inTargetTr, inTargetOfs, inOfs2D);
    StartPlay(_play(delaySeconds, false));
}

Task UIBattlePopup_Take::_play(float delaySeconds, bool isHeal)
{
    // Hiding all pop-ups switches off the layer that runs this task: the pop-up must not stay frozen on screen.
    const ScopeExit hide([this] { Hide(); });
    if (delaySeconds > 0)
        co_await WaitSeconds(delaySeconds);
    SetActive(true);
    PlaceOverTarget();
    // The flag selects nothing but the animation state; both waits below must use the same state
    // that was started.
    const int state = isHeal ? BTL_POP_SKILL_HEAL : BTL_POP_SKILL_SKILL;
    topAnimator->Play(state, 0, 0);
    co_await WaitForAnimatorPlayStart(topAnimator, state);
    co_await WaitForAnimatorPlayEnd(topAnimator, state);
}

} // namespace VQX::Battle
