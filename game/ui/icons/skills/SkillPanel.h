#pragma once

#include "game/ui/icons/skills/UISkillDataSet.h"

namespace VQX {

// A skill's icon and texts, or the words for having none.
class SkillPanel : public BoundView {
public:
    void ClearData() { ShowSkill({}); }

protected:
    // What becomes of a sword's skill between two of its levels.
    struct SkillGrowth {
        SkillGrowth(const MASTER_DATA_WEAPON& sword, int fromLevel, int toLevel);

        OwnedSkill after;
        int skillLevelBefore = 0;
        int learnLevel = 0; // of the sword
        bool isLocked = false;
        bool isGained = false;
        bool isRaised = false;
    };

    // The parts lie below `group`; the panel starts empty.
    void BindSkillParts(std::string_view group, std::string_view titlePath);
    virtual void ShowSkill(const OwnedSkill& owned);
    void ShowTypeAsTitle(GameDefine::ESkillType type);

    Ref<UISkillIconSet> skillIcon;
    Ref<UISkillDataSet> skillData;
    Ref<TextController> titleText;
    Ref<TextController> noSkillText;
};

} // namespace VQX
