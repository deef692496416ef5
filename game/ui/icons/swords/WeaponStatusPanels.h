#pragma once

#include "game/ui/icons/parts/ParameterPanel.h"

namespace VQX {

// What a sword adds to each parameter. On its own, a value of 0 is "-".
class UIStatusInfomationWeapon : public ParameterPanel {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword);
    // At level 1.
    void SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    // The change from the compared sword to the target. None counts as 0.
    void SetData(const std::shared_ptr<UserWeaponData>& target, const std::shared_ptr<UserWeaponData>& compared);
    virtual void SetDataLvup(const std::shared_ptr<UserWeaponData>& target,
                             const std::shared_ptr<UserWeaponData>& compared);
};

// The same, with rows that it makes from its child "PRA" and labels itself.
class UIStatusInfomationWeaponInLimitBreak : public UIStatusInfomationWeapon {
public:
    // Between swords of one level, it shows the target on its own.
    void SetDataLvup(const std::shared_ptr<UserWeaponData>& target,
                     const std::shared_ptr<UserWeaponData>& compared) override;

protected:
    void BindParts() override;
};

} // namespace VQX
