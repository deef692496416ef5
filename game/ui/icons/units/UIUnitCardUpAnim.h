#pragma once

#include "game/ui/icons/parts/CardExpansion.h"

namespace VQX {

class UIUnitCard2;

// The enlarged view of a unit card. For the top rarity it is her full-screen picture.
class UIUnitCardUpAnim : public CardExpansion {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& unit);
    // Releases the full-screen picture.
    void ImageUnload();

protected:
    void BindParts() override;
    States GetStates() const override;

private:
    Ref<UIUnitCard2> card;
    Ref<GameObject> topRarityView;
    Ref<ImageAssetController> background;
    bool isTopRarity = false;
};

} // namespace VQX
