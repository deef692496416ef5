#pragma once

#include "game/ui/icons/skills/SkillPanel.h"

namespace VQX {

// A sword's skill, and what a limit break does to it.
class UISkillInfomationSimpleInLimitBreak : public SkillPanel {
public:
    void SetDataWeapon(const std::shared_ptr<UserWeaponData>& sword, int toLevel);
    void SetDataWeapon(const std::shared_ptr<MASTER_DATA_WEAPON>& master);

protected:
    void BindParts() override;

private:
    Ref<GameObject> darkCover;
    Ref<GameObject> balloon;
    Ref<TextController> balloonText;
    Ref<GameObject> levelUpMark;
    Ref<GameObject> skillGetMark;
};

} // namespace VQX
