#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// A currency, or a pack of the premium one.
class UIMoneyIcon : public FramedIcon {
public:
    // The count is not shown.
    void SetData(GameDefine::ECurrencyType currency, int count = 0);
    void SetPackIconMode(int packNumber);

protected:
    void BindParts() override;
};

} // namespace VQX
