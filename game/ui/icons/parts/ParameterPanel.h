#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/BoundView.h"

#include <array>
#include <functional>

namespace VQX {

// The ten base parameters of a unit, from `PRM_HP` to `PRM_LS`, one label each.
class ParameterPanel : public BoundView {
public:
    static constexpr int ParameterCount = 10;
    // What follows "PRM_" in each parameter's name.
    static constexpr std::array<const char*, ParameterCount> OBJ_NAMES = {"HP",  "OFF", "DEF", "PHY", "MEN",
                                                                          "AGI", "CON", "DGE", "CRI", "LS"};

protected:
    using Parameter = GameDefine::EUnitParameterType;

    // Finds the label "Text_Num" of each of the rows "PRA_HP" and so on.
    void BindParts() override;
    // For each parameter that has a label.
    void ForEachValue(const std::function<void(Parameter parameter, Ref<TextController> label)>& write);

    std::array<Ref<TextController>, ParameterCount> valueTexts;
};

} // namespace VQX
