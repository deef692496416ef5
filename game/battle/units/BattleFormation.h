#pragma once

#include "game/battle/units/BattleObject.h"
#include "game/core/Obscured.h"
#include "game/core/define/EffectType.h"
#include "game/data/player/PlayerFwd.h"

namespace VQX::Battle {

// One position of a player party's formation: it raises a parameter of the unit standing there.
class BattleFormation : public BattleObject {
public:
    void Init(std::shared_ptr<UserFormationData> inDesc, const std::shared_ptr<BattleParty>& inParty, int inSlot,
              GameDefine::ELine inLine);

    const std::shared_ptr<UserFormationData>& Data() const { return data; }
    int Slot() const { return slot; }
    void SetSlot(int value) { slot = value; }
    GameDefine::ELine Line() const { return static_cast<GameDefine::ELine>(line.value()); }
    void SetLine(GameDefine::ELine value) { line = static_cast<int>(value); }
    GameDefine::EUnitParameterType UnitParameterType() const;
    // Invalid where the position raises nothing.
    EBtlParamName ParamName() const;
    EBtlEffectType EffectType() const;
    int UpParamValue() const;

private:
    std::shared_ptr<UserFormationData> data;
    EncInt slot;
    EncInt line;
};

} // namespace VQX::Battle
