#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/EquipmentIcon.h"

namespace VQX {

// The icon of a sword, with how often it has been reinforced and the mark of its skill.
class UIWeaponIcon2 : public EquipmentIcon {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword);
    void SetMasterData(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    void SetDataRecipe(const std::shared_ptr<UserWeaponRecipeData>& recipe);

    void SetRarity(int rarity);
    // Hidden below 1, and gold at the maximum; -1 is no maximum.
    void SetReinForceCount(int count, int maxCount);
    void SetSkill(const std::shared_ptr<MASTER_DATA_SKILL>& skill);
    // Whether the count may be shown, now and after later fills.
    void LevelSetActive(bool isShown);

    void SetGrayFilter(bool isGray, bool takesInput) override;
    // Marks a sword that an event boosts.
    void SetBoostEffect(bool isShown) { SetBadge(InfoImgIdx::Tokko, isShown); }
    // The icon does not show a lock.
    void SetLock(bool /*isLocked*/) { Awake(); }

protected:
    void BindParts() override;

private:
    void ShowType(GameDefine::EWeaponType type) const;
    void TintCount(Color color) const;

    Ref<GameObject> countGroup;
    Ref<UINumberTexture> countDigits;
    Ref<ImageAssetController> countLabel;
    bool isMaxLevel = false;
    bool levelActive = true;
};

// A type of sword in picture and name, in one look for an equipped sword and in another for none.
class UIEquipWeaponTypeIcon : public Component {
public:
    void SetData(bool isEquipped, GameDefine::EWeaponType type);
    void SetEquip(bool isEquipped);
    void SetWeaponType(GameDefine::EWeaponType type);
};

} // namespace VQX
