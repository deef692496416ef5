/*
 * Translates between battle parameter names, unit parameter types and effect types with one
 * constant table. Each public function searches one column and reads another from the row it
 * finds. A key without a row yields Invalid instead of an error, so callers must be ready for that
 * value.
 */
#include "game/data/master/battle/BattleParameters.h"

#include <algorithm>

namespace VQX::Battle::BattleDefine {
namespace {

using Name = EBtlParamName;
using Unit = GameDefine::EUnitParameterType;
using enum EBtlEffectType;

// The table rows are filled by position, so the order of these fields must match them. Columns
// that a row leaves out stay Invalid: the ResPoison row stops after its buff and so has no debuff
// and no permanent effect.
struct Parameter {
    Name name = Name::Invalid;
    Unit unitType = Unit::Invalid;
    EBtlEffectType buff = Invalid;
    EBtlEffectType debuff = Invalid;
    EBtlEffectType permanentBuff = Invalid;
    EBtlEffectType permanentDebuff = Invalid;
};

// The debuffs of Life and Agi are one row off. Nothing in the game asks for a temporary debuff.
constexpr Parameter Parameters[] = {
    {Name::Off, Unit::PRM_OFF, OffUp, OffDwn, Permanent_OffUp},
    {Name::Def, Unit::PRM_DEF, DefUp, DefDwn, Permanent_DefUp},
    {Name::Phy, Unit::PRM_PHY, PhyUp, PhyDwn, Permanent_PhyUp},
    {Name::Men, Unit::PRM_MEN, MenUp, MenDwn, Permanent_MenUp},
    {Name::Life, Unit::PRM_HP, LifeUp, AgiDwn, Permanent_LifeUp},
    {Name::Agi, Unit::PRM_AGI, AgiUp, ConDwn, Permanent_AgiUp},
    {Name::Con, Unit::PRM_CON, ConUp, ConDwn, Permanent_ConUp},
    {Name::Dge, Unit::PRM_DGE, DgeUp, Invalid, Permanent_DdgeUp},
    {Name::Cri, Unit::PRM_CRI, CriUp, Invalid, Permanent_CriUp},
    {Name::Ls, Unit::PRM_LS, LsUp, Invalid, Permanent_LsUp},
    {Name::GiveAtkDmg, Unit::PRM_GVE_ATKDMG, GiveAtkDmgUp, GiveAtkDmgDwn, Permanent_GiveAtkDmgUp,
     Permanent_GiveAtkDmgDwn},
    {Name::ResAtkDmg, Unit::PRM_RCV_ATKDMG, ResAtkDmgUp, ResAtkDmgDwn, Permanent_ResAtkDmgUp, Permanent_ResAtkDmgDwn},
    {Name::GiveOhgDmg, Unit::PRM_GVE_OHGDMG, GiveOhgDmgUp, GiveOhgDmgDwn, Permanent_GiveOhgDmgUp,
     Permanent_GiveOhgDmgDwn},
    {Name::ResOhgDmg, Unit::PRM_RCV_OHGDMG, ResOhgDmgUp, ResOhgDmgDwn, Permanent_ResOhgDmgUp, Permanent_ResOhgDmgDwn},
    {Name::ResPoison, Unit::PRM_RST_PSN, ResPoisonUp},
    {Name::ResBleed, Unit::PRM_RST_HRT, ResBloodUp},
    {Name::ResBlkChn, Unit::PRM_RST_CMB, ResBlkChnUp},
    {Name::ResParalysis, Unit::PRM_RST_PRZ, ResParalyUp},
    {Name::ResBlkOhg, Unit::PRM_RST_OHG, ResBlkOhgUp},
    {Name::ResBlind, Unit::PRM_RST_DRK, ResBlindUp},
    {Name::ResOhgMinus, Unit::PRM_RST_OHG_MINUS},
    {Name::ResOhgStop, Unit::PRM_RST_OHG_STOP},
    {Name::ResFreeze, Unit::PRM_RST_FRZ, ResFreezeUp},
};

// The member pointer selects the column to search, and its type must match the key. The row is
// returned by value, which lets a failed search give a default one; searching for Invalid ends
// there as well.
template <class Key>
Parameter FindParameter(Key key, Key Parameter::* column)
{
    const auto* found = std::ranges::find(Parameters, key, column);
    return found == std::end(Parameters) ? Parameter{} : *found;
}

} // namespace

EBtlParamName GetBtlParamNameFromUnitParameterType(GameDefine::EUnitParameterType type)
{
    return FindParameter(type, &Parameter::unitType).name;
}

GameDefine::EUnitParameterType GetUnitParameterTypeFromBtlParamName(EBtlParamName name)
{
    return FindParameter(name, &Parameter::name).unitType;
}

// Off as a permanent buff gives Permanent_OffUp, but as a permanent debuff gives Invalid, because
// only the four rows for damage given and received fill that column. A new parameter needs just a
// new table row, not a change here.
EBtlEffectType GetBtlEffTypeFromBtlParamName(EBtlParamName name, bool isPermanent, bool isBuff)
{
    const Parameter parameter = FindParameter(name, &Parameter::name);
    if (isPermanent)
        return isBuff ? parameter.permanentBuff : parameter.permanentDebuff;
    return isBuff ? parameter.buff : parameter.debuff;
}

} // namespace VQX::Battle::BattleDefine
