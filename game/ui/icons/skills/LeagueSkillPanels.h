#pragma once

#include "game/ui/icons/parts/MarkRow.h"
#include "game/ui/icons/skills/SkillPanel.h"

namespace VQX {

// The support card of a league or raid party: her skill, level and limit breaks.
class PvESupportData : public SkillPanel {
public:
    void SetDataSupport(const std::shared_ptr<UserSupportCardData>& card);
    void SetSkillLabel(GameDefine::ESkillType type) { ShowTypeAsTitle(type); }

protected:
    void BindParts() override;

private:
    Ref<TextController> levelText;
    MarkRow genkaiToppa;
};

// A unit's leader skill, in the same style.
class PvEPlayerSkill : public SkillPanel {
public:
    void SetDataLeaderSkill(const std::shared_ptr<UserUnitCardData>& unit);
    void SetSkillLabel(GameDefine::ESkillType type) { ShowTypeAsTitle(type); }

protected:
    void BindParts() override;
};

} // namespace VQX
