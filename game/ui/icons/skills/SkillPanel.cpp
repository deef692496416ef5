/*
 * Holds what the skill panels share: finding the icon and texts, showing one skill or the words
 * for none, and comparing a sword's skill at two levels. A derived panel calls BindSkillParts from
 * its BindParts and then sends each skill through ShowSkill. Clearing takes the same path with an
 * empty OwnedSkill.
 */
#include "game/ui/icons/skills/SkillPanel.h"

#include "game/data/master/tables/Weapon.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

namespace VQX {

using namespace Parts;

// At most one of the three flags is set: locked and gained need a skill not reached at fromLevel,
// raised needs one that was. A skill reached only at toLevel is gained, and one that goes from
// level 2 to 3 is raised. With the same level at both ends only locked can be set.
SkillPanel::SkillGrowth::SkillGrowth(const MASTER_DATA_WEAPON& sword, int fromLevel, int toLevel)
{
    const MASTER_DATA_WEAPON::LevelSkill from = sword.GetSkillFromWeaponLevel(fromLevel);
    const MASTER_DATA_WEAPON::LevelSkill to = sword.GetSkillFromWeaponLevel(toLevel);
    after = {.skill = to.skill, .level = to.skillLevel, .finalLevel = sword.SkillLevelFinal()};
    skillLevelBefore = from.skillLevel;
    learnLevel = to.weaponLevel;
    isLocked = to.skill && !from.isReached && !to.isReached;
    isGained = !from.isReached && to.isReached;
    isRaised = from.isReached && to.skillLevel > from.skillLevel;
}

void SkillPanel::BindSkillParts(std::string_view group, std::string_view titlePath)
{
    const Ref<GameObject> parts = FindPart(*this, group);
    skillIcon = FindOrAdd<UISkillIconSet>(parts, "Prefab_Icon_SkillSet");
    skillData = FindOrAdd<UISkillDataSet>(parts, "Prefab_Data_Skill");
    titleText = FindOrAdd<TextController>(parts, titlePath, Part::Optional);
    noSkillText = FindOrAdd<TextController>(parts, "Image_base/Text_NoSkill", Part::Optional);
    // ShowSkill is virtual, so this already runs the override of a derived panel. Parts which that
    // override uses must be bound before BindSkillParts is called.
    ClearData();
}

void SkillPanel::ShowSkill(const OwnedSkill& owned)
{
    Awake();
    if (skillIcon)
        skillIcon->SetData(owned.skill);
    if (skillData)
        skillData->SetData(owned);
    Show(noSkillText, !owned.skill);
    // A panel may be created before the resident texts have come.
    if (const auto text = owned.skill ? std::nullopt : GameManager::FindResidentText("CMN_NO_SKILL_NAME"))
        Write(noSkillText, *text);
}

void SkillPanel::ShowTypeAsTitle(GameDefine::ESkillType type)
{
    Awake();
    Write(titleText, GameManager::GetSkillTypeName(type));
}

} // namespace VQX
