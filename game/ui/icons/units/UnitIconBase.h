#pragma once

#include "game/ui/icons/parts/CardIcon.h"

#include <optional>

namespace VQX {

// What the two unit icons share. They are hidden while empty, and for a card without a master row.
class UnitIconBase : public CardIcon {
public:
    const std::shared_ptr<UserUnitCardData>& UnitCardData() const { return unitData; }
    bool IsSettingIcon() const { return isSettingIcon; }
    void Destroy() { GetGameObject()->Destroy(); }

protected:
    // All that a fill shows. As it is made, it is the empty icon's.
    struct UnitLook {
        static UnitLook Of(const std::shared_ptr<UserUnitCardData>& card);
        static UnitLook Of(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master);

        bool isFilled = false;
        std::string pictureId;
        int rarity = NoRarity;
        GameDefine::EAttributeType attribute = GameDefine::EAttributeType::Invalid;
        GameDefine::EAffiliation school = GameDefine::EAffiliation::Invalid;
        int level = 1;
        int limitBreakCount = 0;
        int limitBreakMax = 0;
        int baseUpCount = 0;
        bool isFullBreak = false;
    };

    void BindParts() override;
    // All but the picture and the growth marks.
    void ShowLook(const UnitLook& look);

    std::shared_ptr<UserUnitCardData> unitData;
    bool isSettingIcon = false;

private:
    Ref<ImageAssetController> attributeMark;
    Ref<GameObject> salePlate;
};

} // namespace VQX
