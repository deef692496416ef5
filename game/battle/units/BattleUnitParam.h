#pragma once

#include "game/Prelude.h"
#include "game/core/Obscured.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

#include <array>

namespace VQX::Battle {

// One value, and whether it is set, for each battle parameter. Serves as a unit's base values and as its status's
// cache of final values (where the flag marks a valid entry).
class BattleUnitParamValues {
public:
    static constexpr int Count = static_cast<int>(EBtlParamName::Count);

    // 0 outside the parameters.
    int GetValue(EBtlParamName name) const;
    // Ignored outside the parameters.
    void SetValue(EBtlParamName name, int value);
    bool TstFlg(EBtlParamName name) const;
    void ClearFlagAll() { flags.fill(false); }
    void Clear();

private:
    static bool IsInRange(EBtlParamName name) { return name >= EBtlParamName::Off && name < EBtlParamName::Count; }

    std::array<bool, Count> flags{};
    std::array<EncInt, Count> values{};
};

// What a unit is by itself: base values, attribute, whether it is a friend's.
struct BattleUnitParam {
    BattleUnitParamValues values;
    EncInt attribute = static_cast<int>(GameDefine::EAttributeType::Invalid);
    EncInt isFriend;
};

} // namespace VQX::Battle
