#pragma once

#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// The older item icon, without a badge.
class UIItemIcon : public FramedIcon {
public:
    // None leaves the picture as it is.
    void SetMasterData(const std::shared_ptr<MASTER_DATA_ITEM>& item);
    void SetData(const std::shared_ptr<UserItemData>& item);
    // Hidden below 1.
    void SetNum(int count);
    void SetEnable(bool isShown) { SetActive(isShown); }

protected:
    void BindParts() override;

private:
    Ref<GameObject> countPlate;
    Ref<UINumberTexture> countDigits;
};

// An item with its count.
class UIItemIcon2 : public UIItemIcon {
public:
    void SetNew(bool isShown);

protected:
    void BindParts() override;

private:
    Ref<GameObject> newBadge;
};

} // namespace VQX
