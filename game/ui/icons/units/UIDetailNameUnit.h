#pragma once

#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

namespace VQX {

class UIUnitLimitBreakItem;

// The head of a unit's details: her name, level, base-ups and limit breaks.
class UIDetailNameUnit : public BoundView {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& card);

protected:
    void BindParts() override;

private:
    Ref<TextController> nameText;
    Ref<TextController> levelText;
    Ref<TextController> baseUpCaption;
    MarkRow baseUpMarks;
    Ref<UIUnitLimitBreakItem> limitBreak;
};

} // namespace VQX
