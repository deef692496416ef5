#pragma once

#include "game/ui/icons/parts/CardExpansion.h"

namespace VQX {

class UISupportCard2;

// The enlarged view of a support card.
class UISupportCardUpAnim : public CardExpansion {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& support);

protected:
    void BindParts() override;
    States GetStates() const override;

private:
    Ref<UISupportCard2> card;
};

} // namespace VQX
