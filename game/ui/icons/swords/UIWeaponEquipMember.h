#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// The faces of the characters that may equip a sword: the first five, or one picture for everybody.
class EquipMemberIcons {
public:
    // Each child of `parent` shows one.
    void Bind(Ref<GameObject> parent);
    // None hides them all.
    void Show(const std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT>& equipment) const;
    void SetNotUnloadImage(bool keepsBundles) const;

private:
    std::vector<Ref<ImageAssetController>> equipIconList;
};

// Those faces on their own.
class UIWeaponEquipMember : public BoundView {
public:
    // A sword that names no characters changes nothing.
    void SetData(const std::shared_ptr<UserWeaponData>& sword);

protected:
    void BindParts() override;

private:
    EquipMemberIcons members;
};

} // namespace VQX
