#pragma once

#include "game/ui/icons/parts/ParameterPanel.h"

namespace VQX {

namespace ParamCalculator {
struct SFormationParamElement;
}

// A unit's special type, combat power and parameters. Without a unit they are all "-".
class UIStatusInfomationUnit : public ParameterPanel {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    void SetData(const std::shared_ptr<UserProfileData>& profile);
    // Shows what her equipment, the formation and the leader make of the card's own values.
    void SetData(const std::shared_ptr<UserPartyUnitData>& slot,
                 const ParamCalculator::SFormationParamElement& formation,
                 const std::shared_ptr<UserPartyUnitData>& leader);

protected:
    void BindParts() override;

private:
    void ShowSummary(const std::shared_ptr<UserUnitCardData>& card, int combatPower);
    void ShowNothing();

    Ref<TextController> specialTypeText;
    Ref<TextController> powerText;
};

// What one auxiliary unit would add to the unit that carries her, against what another adds. None adds 0.
class UIStatusInfomationEquipUnit : public ParameterPanel {
public:
    void SetCompareData(const std::shared_ptr<UserUnitCardData>& inEquipperUnitData,
                        const std::shared_ptr<UserUnitCardData>& inTargetEquipUnitData,
                        const std::shared_ptr<UserUnitCardData>& inCompareUnitData);
};

// Parameters that the screen works out itself. A value without its callback is 0.
class UIStatusInfomationUnitBasic : public ParameterPanel {
public:
    void RefreshDisp();

    std::function<bool(GameDefine::EUnitParameterType)> DelegateCheckEmptyParam;
    std::function<int(GameDefine::EUnitParameterType)> DelegateGetNowParam;
    std::function<int(GameDefine::EUnitParameterType)> DelegateGetCompParam;
};

} // namespace VQX
