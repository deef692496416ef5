/*
 * Binds a formation position to its party and works out which parameter it raises and by how much.
 * The formation data gives a parameter type for the slot and line, which is mapped to a parameter
 * name and from there to an effect type. Nothing is cached, so a changed slot or line counts from
 * the next call.
 */
#include "game/battle/units/BattleFormation.h"

#include "game/data/master/battle/BattleParameters.h"
#include "game/data/player/party/UserFormationData.h"

namespace VQX::Battle {

VQX_COMPONENT(BattleFormation, "VQX.Battle.BattleFormation");

void BattleFormation::Init(std::shared_ptr<UserFormationData> inDesc, const std::shared_ptr<BattleParty>& inParty,
                           int inSlot, GameDefine::ELine inLine)
{
    data = std::move(inDesc);
    SetParty(inParty);
    slot = inSlot;
    SetLine(inLine);
}

GameDefine::EUnitParameterType BattleFormation::UnitParameterType() const
{
    return data ? data->GetUpParamType_FromMaster(Slot(), Line()) : GameDefine::EUnitParameterType::Invalid;
}

EBtlParamName BattleFormation::ParamName() const
{
    return BattleDefine::GetBtlParamNameFromUnitParameterType(UnitParameterType());
}

EBtlEffectType BattleFormation::EffectType() const
{
    return BattleDefine::GetBtlEffTypeFromBtlParamName(ParamName(), false, true);
}

int BattleFormation::UpParamValue() const
{
    // A position without formation data adds 0, in step with its Invalid parameter type.
    return data ? data->CalcEffectValue(Slot(), Line()) : 0;
}

} // namespace VQX::Battle
