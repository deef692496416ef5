/*
 * Shows the levels of one unit skill before and after a change, side by side. The setters take the
 * skill from the later state and the levels from both, and Fill does all the writing. For most
 * skills the pair is the level itself. For Ohgi it is the highest level, while the level reached
 * goes behind the name.
 */
#include "game/ui/icons/skills/UISkillInfomationUpParam.h"

#include "game/data/master/tables/Skill.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillInfomationUpParam, "VQX.UISkillInfomationUpParam");

using GameDefine::ESkillType;

void UISkillInfomationUpParam::SetLeaderSkill(const UserUnitCardData& before, const UserUnitCardData& after)
{
    // The pair of highest levels keeps its default of -1, as Fill reads it only for Ohgi.
    Fill(after.GetReadMasterSkill_leader(0), {before.LeaderSkillLevel(), after.LeaderSkillLevel()}, {}, false);
}

void UISkillInfomationUpParam::SetOhgiSkill(const UserUnitCardData& before, const UserUnitCardData& after)
{
    // If the level stays at 10 while the highest goes from 10 to 15, the name ends in "Lv.10" and
    // the pair shows 10 and 15.
    Fill(after.readMasterSkill_ohgi(), {before.OhgiLevel(), after.OhgiLevel()},
         {before.OhgiLevelMax(), after.OhgiLevelMax()}, false);
}

void UISkillInfomationUpParam::SetJingiSkill(const UserUnitCardData& before, const UserUnitCardData& after, int no,
                                             bool TokuseiPlus)
{
    Fill(after.GetReadMasterSkill_jingi(no), {before.JingiLevel(), after.JingiLevel()}, {}, TokuseiPlus);
}

void UISkillInfomationUpParam::BindParts()
{
    skillIcon = FindOrAdd<UISkillIconSet>(*this, "Prefab_Icon_SkillSet");
    typeText = FindOrAdd<TextController>(*this, "Text_label", Part::Optional);
    nameText = FindOrAdd<TextController>(*this, "Text_Name");
    beforeText = FindOrAdd<TextController>(*this, "Image_Level/Text_Level");
    afterText = FindOrAdd<TextController>(*this, "Image_Level/Text_Levelup");
    // The arrow between the levels never changes, so it is written once here and not kept as a
    // member.
    Write(FindOrAdd<TextController>(*this, "Image_Level/Text_Cursor"), "→");
}

void UISkillInfomationUpParam::Fill(const std::shared_ptr<MASTER_DATA_SKILL>& skill, Change level, Change maxLevel,
                                    bool isExtraTrait)
{
    Awake();
    if (skillIcon)
        skillIcon->SetData(skill);
    // The layout follows the type stored with the skill, not the setter that was called. A missing
    // skill counts as None, which empties the type and name but still writes the two levels.
    const ESkillType type = skill ? skill->CommonSkillType() : ESkillType::None;
    const bool isOhgi = type == ESkillType::Ohgi;
    const std::string name = skill ? skill->SkillName() : "";
    // The caller says whether this is the extra trait. The flag changes the title alone; the
    // choice of levels still goes by the skill's own type.
    Write(typeText, skill ? GameManager::GetSkillTypeName(isExtraTrait ? ESkillType::Jingi_Plus : type) : "");
    Write(nameText, isOhgi ? fmt::format("{}  Lv.{}", name, level.after) : name);

    const std::string label =
        GameManager::GetResidentText(isOhgi ? "CMN_SKILL_MAX_LEVEL_LABEL" : "CMN_SKILL_LEVEL_LABEL");
    const Change shown = isOhgi ? maxLevel : level;
    Write(beforeText, label + std::to_string(shown.before));
    Write(afterText, label + std::to_string(shown.after));
}

} // namespace VQX
