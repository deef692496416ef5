/*
 * Shows a sword's skill as it is now, with marks for what a rise to a given level brings.
 * SkillGrowth compares the two levels, and its flags decide which marks are seen. Where
 * UISkillInfomationSimple2 sets its marks through UISkillDataSet, this panel finds and switches
 * its own.
 */
#include "game/ui/icons/skills/UISkillInfomationSimpleInLimitBreak.h"

#include "engine/base/Format.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillInfomationSimpleInLimitBreak, "VQX.UISkillInfomationSimpleInLimitBreak");

void UISkillInfomationSimpleInLimitBreak::SetDataWeapon(const std::shared_ptr<UserWeaponData>& sword, int toLevel)
{
    if (!sword) {
        ClearData();
        return;
    }
    if (!sword->readMasterWeapon)
        return;
    const SkillGrowth growth(*sword->readMasterWeapon, sword->Level(), toLevel);
    OwnedSkill shown = growth.after;
    // The skill is the one found at toLevel, but with its present level, since the rise is still
    // to come. A skill that goes from 2 to 3 is shown at 2 with the mark for a higher level.
    shown.level = growth.skillLevelBefore;
    ShowSkill(shown);

    // Must come after ShowSkill: that refreshes the marks of UISkillDataSet, whose "../Dark" is
    // this same cover, and would switch it off.
    Show(darkCover, growth.isLocked);
    Show(balloon, growth.isLocked);
    Show(skillGetMark, growth.isGained);
    Show(levelUpMark, growth.isRaised);
    // The balloon names the level before the one that brings the skill, as BaloonActive does:
    // learnt at 41, it gets 40.
    if (growth.isLocked)
        Write(balloonText,
              Format(GameManager::GetResidentText("LB_WEAPON_LMITBREAK_GET_SKILL_LEVEL"), growth.learnLevel - 1));
}

void UISkillInfomationSimpleInLimitBreak::SetDataWeapon(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    ShowSkill(master ? SkillGrowth(*master, 1, 1).after : OwnedSkill{});
}

void UISkillInfomationSimpleInLimitBreak::BindParts()
{
    darkCover = FindPart(*this, "Dark");
    balloon = FindHidden(*this, "Prefab_Data_Skill/anim_Balloon_Acquisition");
    balloonText = FindOrAdd<TextController>(balloon, "Image/Text");
    levelUpMark = FindHidden(*this, "../anim_Levelup", Part::Optional);
    skillGetMark = FindHidden(*this, "../anim_Acquisition", Part::Optional);
    BindSkillParts("", "Asset_TitleLabel_02/TitleLabel/Text_label");
    Write(titleText, GameManager::GetResidentText("LB_WEAPON_LMITBREAK_SKILL"));
    Write(balloonText, "");
}

} // namespace VQX
