#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// How a limit break changed the level of one of a unit's skills.
class UISkillInfomationUpParam : public BoundView {
public:
    void SetLeaderSkill(const UserUnitCardData& before, const UserUnitCardData& after);
    // For the special attack it is the highest level that changes.
    void SetOhgiSkill(const UserUnitCardData& before, const UserUnitCardData& after);
    void SetJingiSkill(const UserUnitCardData& before, const UserUnitCardData& after, int no, bool TokuseiPlus);

protected:
    void BindParts() override;

private:
    struct Change {
        int before = -1;
        int after = -1;
    };

    void Fill(const std::shared_ptr<MASTER_DATA_SKILL>& skill, Change level, Change maxLevel, bool isExtraTrait);

    Ref<UISkillIconSet> skillIcon;
    Ref<TextController> typeText;
    Ref<TextController> nameText;
    Ref<TextController> beforeText;
    Ref<TextController> afterText;
};

} // namespace VQX
