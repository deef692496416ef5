#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// The defence and the seven resistances of an amulet, against those of another. None counts as 0.
class UIStatusInfomationAmulet : public BoundView {
public:
    void SetData(const std::shared_ptr<UserAmuletData>& target, const std::shared_ptr<UserAmuletData>& compared);

protected:
    void BindParts() override;

private:
    struct ParamItem {
        GameDefine::EUnitParameterType paramType;
        Ref<TextController> valueText;
    };

    void BindRow(const std::string& path, GameDefine::EUnitParameterType parameter);

    std::vector<ParamItem> rows;
};

} // namespace VQX
