#pragma once

#include "engine/base/Math.h"
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

class UIWeaponListItem2;

// An owned sword beside the one that refining makes of it. It is covered while that cannot be done.
class UIWeaponRefineItem : public BoundView {
public:
    // None hides the row.
    void SetData(const std::shared_ptr<UserWeaponRefineData>& refine, Ref<Menu::MenuSceneCtrl> menuRoot);

    Ref<ButtonController> WeaponItemBtn();
    Ref<ButtonController> RefineItemBtn();
    Ref<ButtonController> RefineBtn();
    Ref<ButtonController> RecipeBtn();

protected:
    void BindParts() override;

private:
    void ShowSwords(const UserWeaponRefineData& refine) const;

    Ref<UIWeaponListItem2> beforeItem;
    Ref<UIWeaponListItem2> afterItem;
    Ref<ImageAssetController> ground;
    Color notUseColor = Color::White();
    Ref<GameObject> lackCover;
};

} // namespace VQX
