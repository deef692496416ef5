#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// A reward with its count, which is greyed and stamped once it is received. An empty one is hidden.
class UIRewardItem : public BoundView {
public:
    void SetData(const std::shared_ptr<UserRewardData>& reward, bool isReceived);
    Ref<UIIconLoader> IconLoader();

protected:
    void BindParts() override;

private:
    Ref<UIIconLoader> iconLoader;
    Ref<GameObject> countPlate;
    Ref<TextController> countText;
    Ref<GameObject> receivedMark;
};

} // namespace VQX
