#pragma once

#include "game/core/define/IconTypes.h"
#include "game/ui/icons/parts/IconRow.h"

#include <functional>

namespace VQX {

// An owned amulet in a list.
class UIAmuletListItem2 : public EquipmentRow {
public:
    enum class InfoImgIdx { None, New, Equip, ReliefEquip, NoEquip, MenberEquip, OtherEquip, Hazusu, Change, Soubi };
    using CheckCondition = std::function<std::vector<InfoImgIdx>(const std::shared_ptr<UserAmuletData>&)>;

    void SetData(const std::shared_ptr<UserAmuletData>& amulet);
    Ref<UIAmuletIcon> AmuletIcon();
    const std::shared_ptr<UserAmuletData>& AmuletData() const { return amuletData; }

    // Selects the row's button, whose look shows it.
    void SetSelect(bool isSelected) override;
    void SetCanNotEquipIcon(bool isShown);
    // Makes the badges anew, from the callback and the mark of a new amulet. The scene and the target play no part.
    void SettingCondition(GameDefine::EIconConditionScene scene, const std::shared_ptr<UserAmuletData>& target = {},
                          const CheckCondition& check = {}, bool gray = false);

protected:
    void BindParts() override;

private:
    Ref<UIAmuletIcon> amuletIcon;
    Ref<GameObject> lockMark;
    std::shared_ptr<UserAmuletData> amuletData;
};

} // namespace VQX
