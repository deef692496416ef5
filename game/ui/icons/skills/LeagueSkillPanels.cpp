/*
 * Fills two skill panels, one from a support card and one from a unit's leader skill. Both look
 * for their icon and texts under a group of their own, send the skill through ShowSkill, and fall
 * back to ClearData when there is none. What goes beyond the shared block is written by the
 * setters themselves once the skill has been shown.
 */
#include "game/ui/icons/skills/LeagueSkillPanels.h"

#include "game/data/master/tables/Skill.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(PvESupportData, "VQX.PvESupportData");
VQX_COMPONENT(PvEPlayerSkill, "VQX.PvEPlayerSkill");

void PvESupportData::SetDataSupport(const std::shared_ptr<UserSupportCardData>& card)
{
    const bool isEmpty = UserSupportCardData::IsNullOrEmpty(card);
    if (isEmpty)
        ClearData();
    else
        ShowSkill({.skill = card->GetReadMasterSkill_Support(0), .level = card->SkillLevel()});
    // Both branches above end in ShowSkill, whose Awake comes before any use of the parts, so
    // these two writes have to stay below them. Without a card they leave a dash and no marks.
    Write(levelText, isEmpty ? Dash : std::to_string(card->Level()));
    genkaiToppa.ShowFirst(isEmpty ? 0 : card->LimitBreakCount());
}

void PvESupportData::BindParts()
{
    BindSkillParts("Group_Skill_Data_Ohgi", "Text_label");
    levelText = FindOrAdd<TextController>(*this, "Asset_unitName/Text_NumLv");
    genkaiToppa =
        MarkRow::Numbered(*this, "Asset_unitName/Asset_baseUp/Contents/anim_Blink", 0, GameDefine::BASE_UP_MAX_SUPPORT);
    genkaiToppa.ShowFirst(0);
}

void PvEPlayerSkill::SetDataLeaderSkill(const std::shared_ptr<UserUnitCardData>& unit)
{
    const auto skill = unit ? unit->GetReadMasterSkill_leader(0) : nullptr;
    if (!skill) {
        ClearData();
        return;
    }
    // This panel writes the level after the name, so the block shows none of its own.
    const int level = unit->LeaderSkillLevel();
    // A finalLevel of 0 makes CanGrow fail, so UISkillDataSet passes -1 to SetLevelRT and its
    // level text is hidden.
    ShowSkill({.skill = skill, .level = level, .finalLevel = 0, .ownerAttribute = skill->Attribute()});
    if (!skillData)
        return;
    // Replaces the plain name that ShowSkill has just written, so it must come later. A skill
    // named A at level 3 reads "A  Lv.3".
    Write(skillData->NameTextCtrl(), fmt::format("{}  Lv.{}", skill->SkillName(), level));
    Write(skillData->Find<TextController>("Image_TurnBase/Text_turnNum"), skill->GetUseGauge(level));
}

void PvEPlayerSkill::BindParts()
{
    BindSkillParts("Group_Skill_Data_Leader", "Text_label");
}

} // namespace VQX
