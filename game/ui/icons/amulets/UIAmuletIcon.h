#pragma once

#include "game/ui/icons/parts/EquipmentIcon.h"

namespace VQX {

// The icon of an amulet.
class UIAmuletIcon : public EquipmentIcon {
public:
    void SetData(const std::shared_ptr<UserAmuletData>& amulet);
    void SetMasterData(const std::shared_ptr<MASTER_DATA_AMULET>& master);
    // Marks an amulet that an event boosts.
    void SetTokkko(bool isShown) { SetBadge(InfoImgIdx::Tokko, isShown); }

protected:
    void BindParts() override;
};

} // namespace VQX
