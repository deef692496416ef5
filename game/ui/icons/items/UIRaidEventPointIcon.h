#pragma once

#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// The points of a raid event.
class UIRaidEventPointIcon : public FramedIcon {
public:
    void SetData();
    void SetNew(bool isShown);

protected:
    void BindParts() override;

private:
    Ref<GameObject> newMark;
};

} // namespace VQX
