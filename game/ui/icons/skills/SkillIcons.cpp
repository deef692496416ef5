/*
 * Shows the icon of a skill, alone or in a set with the name and strength of its effect. The set
 * hands a skill or an icon id to its inner icon, and SetSkillIcon turns the id into a picture.
 * That method is virtual, so SetData of the base class also drives UISkillIcon, which keeps its
 * picture in a child object. The parts are found in BindParts, and the methods that use them go
 * through Awake first.
 */
#include "game/ui/icons/skills/SkillIcons.h"

#include "game/data/master/tables/Skill.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillIconSimple, "VQX.UISkillIconSimple");
VQX_COMPONENT(UISkillIcon, "VQX.UISkillIcon");
VQX_COMPONENT(UISkillIconSet, "VQX.UISkillIconSet");

using Battle::EBtlEffectType;

void UISkillIconSimple::SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    SetActive(skill != nullptr);
    // No skill is passed on as an empty id, so that an override of SetSkillIcon handles that case
    // too.
    SetSkillIcon(skill ? skill->SkillIconMasterID() : "");
}

void UISkillIconSimple::SetSkillIcon(const std::string& iconMasterId)
{
    if (iconMasterId.empty())
        HideImage(GetImage());
    else
        ShowImage(GetImage(), GameManager::GetSkillIconImage(iconMasterId));
}

Ref<ImageAssetController> UISkillIconSimple::GetImage()
{
    // SetGrayOut of the set may ask for the image before this icon has shown anything, so the
    // parts are bound here.
    Awake();
    return image;
}

void UISkillIconSimple::BindParts()
{
    image = GetGameObject()->GetOrAddComponent<ImageAssetController>();
}

// The base call runs for an empty id as well, so the old picture is hidden along with the object.
void UISkillIcon::SetSkillIcon(const std::string& iconMasterId)
{
    SetActive(!iconMasterId.empty());
    UISkillIconSimple::SetSkillIcon(iconMasterId);
}

void UISkillIcon::BindParts()
{
    image = FindOrAdd<ImageAssetController>(*this, "ICN_04_SKL");
    FindHidden(*this, "ICN_04_SKL_BASE", Part::Optional);
}

void UISkillIconSet::SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    Awake();
    SetActive(skill != nullptr);
    if (!skill)
        return;
    if (icon)
        icon->SetData(skill);
    Write(effectText, skill->SkillIconText());
    ShowStrength(skill->EffMain(), skill->GetForceValueByEffect(1, 0, EBtlEffectType::Invalid));
}

// Unlike the overload for a skill, this one leaves the active state of the set itself alone.
// Invalid hides the icon and empties the text.
void UISkillIconSet::SetData(EBtlEffectType inEffType, int inForceValue)
{
    Awake();
    const bool hasEffect = inEffType != EBtlEffectType::Invalid;
    Show(icon, hasEffect);
    if (icon)
        icon->SetSkillIcon(hasEffect ? MASTER_DATA_SKILL::GetSkillEffectIconMasterID(inEffType, 0) : "");
    Write(effectText, hasEffect ? MASTER_DATA_SKILL::GetSkillEffectText(inEffType) : "");
    ShowStrength(inEffType, inForceValue);
}

void UISkillIconSet::SetGrayOut(bool isGray)
{
    Awake();
    if (icon)
        Tint(icon->GetImage(), GrayOrWhite(isGray));
    ExtTextController::SetTextColor_Safe(effectText, GrayOrWhite(isGray));
}

void UISkillIconSet::BindParts()
{
    icon = FindOrAdd<UISkillIconSimple>(*this, "ICN_04_SKL");
    effectText = FindOrAdd<TextController>(*this, "Asset_SustainedEffect/Set_TextBase/Text_EffectName");
    strengthDigits = FindOrAdd<UINumberTexture>(*this, "Asset_SustainedEffect/Set_StrengthNum");
    if (strengthDigits)
        strengthDigits->SetZeroPadding(true);
}

void UISkillIconSet::ShowStrength(EBtlEffectType effect, int force) const
{
    // Not every effect has a strength worth a number. For the others the digits are hidden and
    // keep their old value, which is not seen and is replaced before they are shown again.
    const bool isShown = MASTER_DATA_SKILL::IsDispForceNum(effect);
    Show(strengthDigits, isShown);
    if (strengthDigits && isShown)
        strengthDigits->SetNum(force);
}

} // namespace VQX
