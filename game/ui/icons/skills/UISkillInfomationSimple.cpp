/*
 * Fills a small panel with a skill's icon, name and stored description. Without a skill the icon
 * hides itself, the description is emptied and the name gives the resident text for having none.
 */
#include "game/ui/icons/skills/UISkillInfomationSimple.h"

#include "game/data/master/tables/Skill.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillInfomationSimple, "VQX.UISkillInfomationSimple");

// No owner is known here, so the cost is the one for level 1. With showCost, a skill named A that
// costs 20 there reads "A SP:20".
void UISkillInfomationSimple::SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill, bool showCost)
{
    Awake();
    if (skillIcon)
        skillIcon->SetData(skill);
    Write(descriptionText, skill ? skill->Obsolete_Desc() : "");
    if (!skill)
        Write(nameText, GameManager::GetResidentText("CMN_NO_SKILL_NAME"));
    else if (showCost)
        Write(nameText, fmt::format("{} SP:{}", skill->SkillName(), skill->GetUseGauge(1)));
    else
        Write(nameText, skill->SkillName());
}

void UISkillInfomationSimple::BindParts()
{
    nameText = FindOrAdd<TextController>(*this, "Text_skillName");
    descriptionText = FindOrAdd<TextController>(*this, "Text_skillText");
    skillIcon = FindOrAdd<UISkillIcon>(*this, "Asset_skillIcon");
}

} // namespace VQX
