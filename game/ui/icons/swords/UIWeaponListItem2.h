#pragma once

#include "game/ui/icons/parts/IconRow.h"
#include "game/ui/icons/swords/UIWeaponEquipMember.h"

namespace VQX {

// A sword or a recipe in a list, with the characters that may equip it.
class UIWeaponListItem2 : public EquipmentRow {
public:
    // The record that is already shown is not looked at again, even if it has changed.
    void SetData(const std::shared_ptr<UserWeaponData>& sword);
    void SetData(const std::shared_ptr<UserWeaponRecipeData>& recipe);
    // As material: the experience that it gives takes the place of the characters, for good. `sameNum` is the factor
    // for being the same sword.
    void SetDataLimitBreak(const std::shared_ptr<UserWeaponData>& sword, float exp, float sameNum);
    void SetEquipMember(const std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT>& equipment);

    Ref<UIWeaponIcon2> WeaponIcon();
    const std::shared_ptr<UserWeaponData>& WeaponData() const { return weaponData; }
    const std::shared_ptr<UserWeaponRecipeData>& RecipeData() const { return recipeData; }

    void SetEquipIconNotUnloadImage(bool keepsBundles);
    // Presses on the icon go to the row.
    void DisableIconRaycast();
    void SetSelect(bool isSelected) override;
    // Covers the row with a text; the empty one uncovers it.
    void SetLack(const std::string& text);
    void SetCanNotEquipIcon(bool isShown);
    void SetGrayFilter(bool isGray, bool takesInput) override;

protected:
    void BindParts() override;

private:
    void ShowMaster(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    void ShowSameSwordBonus(float factor) const;

    Ref<UIWeaponIcon2> weaponIcon;
    Ref<GameObject> memberRoot;
    EquipMemberIcons members;
    Ref<GameObject> refineMark;
    Ref<GameObject> lackCover;
    Ref<TextController> lackText;
    Ref<GameObject> expRoot;
    Ref<GameObject> bonusBalloon;
    Ref<ImageAssetController> darkCover;
    std::shared_ptr<UserWeaponData> weaponData;
    std::shared_ptr<UserWeaponRecipeData> recipeData;
};

} // namespace VQX
