#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleFlowTypes.h"

#include <memory>
#include <vector>

namespace VQX {
class MASTER_DATA_SKILL_EFFECT;
}

namespace VQX::Battle {

class BattleObject;
class BattleUnit;
class BtlSkillNx;

// Something queued to happen in a turn: a unit's attack or special move, a support card, a counter, the end of a wave
// or a bench unit stepping in.
struct BattleOrder {
    enum class Kind { Invalid = -1, Attack, Ohgi, Support, Counter, EndWave, Reinforce };
    enum class Result { Success, Error_NoGauge, Error_NoTarget };

    int no = 0;
    Kind kind = Kind::Invalid;
    Ref<BattleObject> source; // for `EndWave` the unit that dealt the last blow
    Ref<BattleObject> target; // for `Reinforce` the fallen unit
    std::vector<Ref<BattleUnit>> chainUnits;
    bool counter = false;
    bool notSkill = false;
    std::shared_ptr<MASTER_DATA_SKILL_EFFECT> extraSkillEffect; // what a counter carries besides its skill
    int extraAddForceValue = 0;
    std::shared_ptr<BtlSkillNx> skill;
    Result result = Result::Success;
    int indexCMD = -1; // the enemy AI's command that made a special move; -1 for any other

    // An attack, a special move or a counter: its source is always a unit.
    bool IsUnitAction() const { return kind == Kind::Attack || kind == Kind::Ohgi || counter; }
};

} // namespace VQX::Battle
