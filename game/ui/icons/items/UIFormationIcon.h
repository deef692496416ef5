#pragma once

#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// A formation: one picture for all, framed by rarity.
class UIFormationIcon : public FramedIcon {
public:
    // None shows rarity 1.
    void SetMasterData(const std::shared_ptr<MASTER_DATA_FORMATION>& formation);

protected:
    void BindParts() override;
};

} // namespace VQX
