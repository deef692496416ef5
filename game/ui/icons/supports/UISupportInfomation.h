#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

class UISkillInfomationSimple;
class UISupIcon;

// A support card's older icon, with her name, school and skill.
class UISupportInfomation : public BoundView {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& card);

protected:
    void BindParts() override;

private:
    Ref<UISupIcon> icon;
    Ref<UISkillInfomationSimple> skillPanel;
    Ref<TextController> nameText;
    Ref<UIAffiliationIcon> schoolMark;
};

} // namespace VQX
