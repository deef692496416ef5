#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/data/player/PlayerFwd.h"

#include <memory>
#include <vector>

namespace VQX {

// The skills of one unit slot as a list of panels: her leader skills, her special move, her arts and her sword's
// skill, in that order, each where the slot has it. The list's first child is the pattern of a panel; its child
// "Group_Skill_Data_Leader" carries the skill.
class UnitSkillList {
public:
    // Keeps the content's first child as the pattern, hidden, and drops the others.
    void Bind(const Ref<GameObject>& content);
    // An empty slot has no panels.
    void Show(const std::shared_ptr<UserPartyUnitData>& slot);
    void Clear();
    int Count() const { return static_cast<int>(panels.size()); }

private:
    Ref<GameObject> content;
    Ref<GameObject> pattern;
    std::vector<Ref<GameObject>> panels;
};

} // namespace VQX
