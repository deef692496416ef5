#pragma once

#include "game/ui/icons/parts/IconRow.h"

namespace VQX {

// One material of a recipe: how many it needs and how many the player holds, in red when those are too few.
class UIWeaponMaterialListItem2 : public IconRow {
public:
    void SetData(const std::shared_ptr<UserWeaponRecipeMaterialData>& material);

protected:
    void BindParts() override;

private:
    void ShowAmounts(int needed, int held) const;

    Ref<TextController> amountLabel;
    Ref<RectTransformGroup> amounts;
};

// The simpler row, which never turns red.
class UIWeaponMaterialListItem : public IconRow {
public:
    void SetData(const std::shared_ptr<UserWeaponRecipeMaterialData>& material);

protected:
    void BindParts() override;

private:
    Ref<TextController> neededText;
    Ref<TextController> heldText;
};

} // namespace VQX
