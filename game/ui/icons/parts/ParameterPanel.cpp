/*
 * Binds one label per parameter and lets derived panels fill them through a callback. Array index,
 * row name and enum value run in parallel, so their order must match.
 */
#include "game/ui/icons/parts/ParameterPanel.h"

#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

namespace {

// Index 2 is "PRA_DFF" here but "DEF" in OBJ_NAMES, so these paths cannot be built from that list.
constexpr std::array<const char*, ParameterPanel::ParameterCount> PRM_OBJ_NAME = {
    "PRA_HP", "PRA_OFF", "PRA_DFF", "PRA_PHY", "PRA_MEN", "PRA_AGI", "PRA_CON", "PRA_DGE", "PRA_CRI", "PRA_LS"};

} // namespace

void ParameterPanel::BindParts()
{
    for (int index = 0; index < ParameterCount; ++index)
        valueTexts[index] = FindOrAdd<TextController>(*this, fmt::format("{}/Text_Num", PRM_OBJ_NAME[index]));
}

void ParameterPanel::ForEachValue(const std::function<void(Parameter, Ref<TextController>)>& write)
{
    // A label that is not bound yet is null and would be skipped, so waking comes before the loop.
    Awake();
    for (int index = 0; index < ParameterCount; ++index) {
        if (valueTexts[index])
            write(static_cast<Parameter>(index), valueTexts[index]);
    }
}

} // namespace VQX
