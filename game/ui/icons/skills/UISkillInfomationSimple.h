#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// The older skill panel: an icon, a name and the description as it is stored.
class UISkillInfomationSimple : public BoundView {
public:
    void SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill, bool showCost);

protected:
    void BindParts() override;

private:
    Ref<TextController> nameText;
    Ref<TextController> descriptionText;
    Ref<UISkillIcon> skillIcon;
};

} // namespace VQX
