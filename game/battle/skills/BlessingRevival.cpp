/*
 * Picks the blessing that raises a fallen unit and turns its strength into a heal. The revival
 * takes the picked token, reads a rate from its strength, converts that rate into an amount for
 * this unit, and passes the amount to TakeHeal with a record naming the token's skill and effect
 * type.
 */
#include "game/battle/skills/BlessingRevival.h"

#include "engine/base/StableSort.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/data/master/tables/SkillEffect.h"

#include <vector>

namespace VQX::Battle {

using E = EBtlEffectType;

std::shared_ptr<BtlEffectToken> _getBlessingToken_Notiy(const BattleUnit* targetUnit)
{
    if (!targetUnit)
        return nullptr;
    const auto temporary = targetUnit->Status().GetTokenFromType(E::Blessing);
    const auto permanent = targetUnit->Status().GetTokenFromType(E::Blessing_Psv);
    // With only one of the two present there is nothing to compare; with neither, this returns
    // null.
    if (!temporary || !permanent)
        return temporary ? temporary : permanent;
    std::vector<std::shared_ptr<BtlEffectToken>> both = {temporary, permanent};
    // A timed token goes before an eternal one, and of two counted in turns the one with fewer
    // left goes first, 2 before 5. Other pairs compare equal, so the stable sort keeps the
    // temporary one in front.
    StableSort(both, [](const std::shared_ptr<BtlEffectToken>& a, const std::shared_ptr<BtlEffectToken>& b) {
        if (a->IsEternal() || b->IsEternal())
            return !a->IsEternal() && b->IsEternal();
        const bool areTurns =
            a->DurationType() == EBtlSklTokenDuration::Turn && b->DurationType() == EBtlSklTokenDuration::Turn;
        return areTurns && a->Duration() < b->Duration();
    });
    return both.front();
}

std::shared_ptr<BtlEventArgs_Skill> ReviveByBlessing(BattleUnit& unit)
{
    const auto token = _getBlessingToken_Notiy(&unit);
    if (!token)
        return nullptr;
    const int rate = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(token->EffectType(), token->ForceValue(), 1);
    const int heal = BtlSkillNx::CalcHealRateWithValue(token->Source(), &unit, rate);
    return TakeHeal(unit, heal, token->Source(), BtlDamageInfo(token->Skill(), token->EffectType()));
}

} // namespace VQX::Battle
