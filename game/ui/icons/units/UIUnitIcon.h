#pragma once

#include "game/ui/icons/units/UnitIconBase.h"

namespace VQX {

// The older unit icon, which writes its state in words and shows a lock.
class UIUnitIcon : public UnitIconBase {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    void SetMasterData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master);

    void SetNewIconVisible(bool isShown);
    void SetSettingIconVisible(bool isShown);
    void SetFilterVisible(bool isShown);
    void SetCondition(GameDefine::EIconCondition condition, bool isGray);

    // The overlay is shown while either of its texts is.
    void SetFavorite(bool isSetting, bool isTarget);
    void SetFavoriteSetting(bool isSetting) { SetFavorite(isSetting, isFavoriteTarget); }
    void SetFavoriteTarget(bool isTarget) { SetFavorite(isFavoriteSetting, isTarget); }

protected:
    void BindParts() override;

private:
    void Fill(const UnitLook& look, bool isLocked);

    Ref<GameObject> lockMark;
    Ref<GameObject> filter;
    Ref<GameObject> newMark;
    Ref<GameObject> stateMark;
    Ref<TextController> stateText;
    Ref<GameObject> favoriteOverlay;
    Ref<GameObject> favoriteSettingText;
    Ref<GameObject> favoriteTargetText;
    bool isFavoriteSetting = false;
    bool isFavoriteTarget = false;
};

} // namespace VQX
