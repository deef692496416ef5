#pragma once

#include "game/core/define/IconTypes.h"
#include "game/core/define/Limits.h"
#include "game/ui/icons/parts/IconRow.h"

namespace VQX {

class UIParamIcon;

// An owned formation, with its level and what each of its eight panels raises.
class UIFormationListItem2 : public IconRow {
public:
    void SetData(const std::shared_ptr<UserFormationData>& formation);
    void SetNewIconActive(bool isShown);
    // Marks a new formation, in any list.
    void SettingCondition(GameDefine::EIconConditionScene scene);

    Ref<UIFormationIcon> FormationIcon() const { return formationIcon; }
    const std::shared_ptr<UserFormationData>& FromationData() const { return formationData; }

protected:
    void BindParts() override;

private:
    void ShowNothing() const;

    Ref<UIFormationIcon> formationIcon;
    Ref<TextController> levelText;
    // Each slot's front panel, then its back one.
    std::array<Ref<ImageAssetController>, GameDefine::FORMATION_PANEL_NUM> panelIcons;
    BadgeSlots badges;
    std::shared_ptr<UserFormationData> formationData;
};

// The older row, without an icon.
class UIFormationListItem : public BoundView {
public:
    void SetData(const std::shared_ptr<UserFormationData>& formation);

    Ref<ButtonController> Button();
    const std::shared_ptr<UserFormationData>& FromationData() const { return formationData; }

protected:
    void BindParts() override;

private:
    Ref<TextController> nameText;
    Ref<TextController> levelText;
    std::array<Ref<UIParamIcon>, GameDefine::FORMATION_PANEL_NUM> panelIcons;
    std::shared_ptr<UserFormationData> formationData;
};

} // namespace VQX
