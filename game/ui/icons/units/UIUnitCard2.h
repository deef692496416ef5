#pragma once

#include "game/ui/icons/parts/LargeCard.h"

namespace VQX {

// A unit card at full size, on a button.
class UIUnitCard2 : public LargeCard {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    // Several cards on one screen can share the texture of one frame effect.
    void SetData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master, Ref<RawImage> sharedEffect);

    Ref<ButtonController> Button();
    void SetButtonEnable(bool enable);

protected:
    void BindParts() override;

private:
    void Fill(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master,
              const std::shared_ptr<MASTER_DATA_CHARACTER>& character, int limitBreakCount, Ref<RawImage> sharedEffect);

    Ref<ImageAssetController> attributeMark;
    Ref<GameObject> limitBreakStarRoot;
    MarkRow limitBreakStars;
};

} // namespace VQX
