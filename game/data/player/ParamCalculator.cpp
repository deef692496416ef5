/*
 * Works out a unit's parameters and combat power from its card, skills, equipment, formation and
 * effects. UnitLoadout::Create gathers the inputs, and each Calc function adds one layer:
 * CalcUnitBaseParameter for a card alone, CalcBasisUnitParameter with the equipment, and
 * CalcUnitParameter with the effects and the formation. An empty element adds 0, so callers need
 * not check for missing equipment. The results are whole numbers rounded at several stages, so a
 * change in the order of the steps can change the figures. Rates come from master data properties
 * by name.
 */
#include "game/data/player/ParamCalculator.h"

#include "engine/base/Math.h"
#include "game/core/define/LeagueTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/League.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/LeaderSkill.h"
#include "game/data/player/party/UserPartyUnitData.h"

namespace VQX::ParamCalculator {
namespace {

using GameDefine::EUnitParameterType;
using enum GameDefine::EUnitParameterType;

// A property that is missing counts as 0, which makes the term it scales vanish without an error.
int Property(const std::string& name)
{
    return GameManager::GetMasterData_IntProperty(name).value_or(0);
}

// In single precision and in this order, which the figures depend on: 53 % of 100 is 52.
int PercentOf(int percent, int value)
{
    return FloorToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(value));
}

// Multiplies before it divides, unlike PercentOf: a rate of 25 on 1230 gives 30750 / 1000 = 30.75,
// so 30.
int PerMilleOf(int rate, int value)
{
    return FloorToInt(static_cast<float>(value) * static_cast<float>(rate) / 1000.0f);
}

// The card's own value: what she starts with, her base-ups and her growth board.
int GrownValue(EUnitParameterType type, const SUnitParamElement& unit)
{
    // A count above the maximum adds no more than the maximum does, and a negative one takes
    // nothing away.
    const int baseUps = std::clamp(unit.baseUpCount, 0, GameDefine::BASE_UP_MAX_UNIT);
    int value = unit.masterData->GetInitialParameter(type) + unit.masterData->GetBaseUpParameter(type) * baseUps;
    for (const auto& grid : unit.releaseBoardGridList) {
        if (grid->ParamType() == type)
            value += grid->ParamValue();
    }
    return value;
}

// Adds up the effects of the leader's skills that BattleDefine accepts for the target card. The
// leader itself must not be null, which AddLeaderUnit sees to.
int LeaderBonus(EUnitParameterType type, const std::shared_ptr<UserPartyUnitData>& leader,
                const std::shared_ptr<MASTER_DATA_UNIT_CARD>& target)
{
    const auto& card = leader->readUserUnitCardData;
    if (leader->IsEmpty() || !card || !card->readMasterUnitCard)
        return 0;

    // The skill level and the limit breaks are the leader's own; the target only decides whether
    // an effect applies.
    const LimitBreakList& limitBreaks = card->readMasterUnitCard->exp_unit_card_limit_break_master_data_list;
    int bonus = 0;
    for (int no = 0; no < GameDefine::LEADER_SKILL_HAS_MAX; ++no) {
        const auto skill = card->GetReadMasterSkill_leader(no);
        for (int effect = 0; effect < MASTER_DATA_SKILL::SKILL_EFFECT_NORMAL_NUM; ++effect) {
            if (BattleDefine::IsEnableLeaderSkill(leader, effect, target, no))
                bonus += skill->GetPermanentStatusUp(type, card->LeaderSkillLevel(), limitBreaks, effect);
        }
    }
    return bonus;
}

// A bonus is a percentage for hit points, and a plain amount for the other parameters.
int SkillShare(EUnitParameterType type, const SUnitParamElement& unit, int grownValue)
{
    // Each source is worked out from the grown value and rounded down by itself, so sources do not
    // build on each other. Two bonuses of 5 % on 110 hit points give 5 + 5 = 10, not 11.
    int share = 0;
    for (const auto& source : unit.parameterUpSKillMasterList) {
        int bonus = 0;
        if (source.IsLeaderUnit())
            bonus = LeaderBonus(type, source.leaderUnit, unit.masterData);
        else if (source.IsParamUpSkill() && source.level >= 1)
            bonus = source.data->GetPermanentStatusUp(type, source.level);

        // For the other parameters the bonus is added even if it is negative; for hit points one
        // below 1 is passed over.
        if (type != PRM_HP)
            share += bonus;
        else if (grownValue >= 1 && bonus >= 1)
            share += PercentOf(bonus, grownValue);
    }
    return share;
}

// How many whole steps a level holds; a step of 0 switches its term off.
int StepsIn(int level, int step)
{
    // In 64 bits, where no quotient of two ints overflows.
    return step == 0 ? 0 : static_cast<int>(std::int64_t{level} / step);
}

} // namespace

// An element counts as empty without master data and also when its master id is blank. The Calc
// functions test this before they touch the master data.
bool SUnitParamElement::IsEmpty() const
{
    return !masterData || masterData->CardMasterID().empty();
}

// A null leader is not added, so LeaderBonus can use each leader added here without a check.
void SUnitParamElement::AddLeaderUnit(std::shared_ptr<UserPartyUnitData> leader)
{
    if (leader)
        parameterUpSKillMasterList.push_back({.leaderUnit = std::move(leader)});
}

// The level is stored as given; SkillShare later ignores a skill whose level is below 1.
void SUnitParamElement::AddParamUpSkill(std::shared_ptr<MASTER_DATA_SKILL> skill, int level)
{
    if (skill)
        parameterUpSKillMasterList.push_back({.data = std::move(skill), .level = level});
}

bool SWeaponParamElement::IsEmpty() const
{
    return !masterData || masterData->WeaponMasterID().empty();
}

bool SAmuletParamElement::IsEmpty() const
{
    return !masterData || masterData->AmuletMasterID().empty();
}

bool SFormationParamElement::IsEmpty() const
{
    return !effectMasterData || effectMasterData->FormationEffectMasterID().empty();
}

bool SSupportParamElement::IsEmpty() const
{
    return !masterData || masterData->SupportCharaMasterID().empty();
}

// A type with no place in the table is ignored, so the write cannot land outside it.
void LimitBreakAddStatusElement::SetData(EUnitParameterType type, int rate)
{
    if (const int index = static_cast<int>(type); IsIndexOf(rates, index))
        rates[index] = rate;
}

int LimitBreakAddStatusElement::GetData(EUnitParameterType type) const
{
    return ElementOrEmpty(rates, static_cast<int>(type));
}

// A missing card or piece of equipment leaves its element empty. The formation and the effects are
// not set here, so a caller that wants them counted has to fill them in afterwards.
UnitLoadout UnitLoadout::Create(const std::shared_ptr<UserUnitCardData>& unit,
                                const std::shared_ptr<UserWeaponData>& weapon,
                                const std::shared_ptr<UserAmuletData>& amulet,
                                const std::shared_ptr<UserUnitCardData>& equipUnit)
{
    UnitLoadout loadout;
    if (unit) {
        loadout.unit = unit->CreateUnitCalcParamElement();
        loadout.limitBreak = unit->CreateLimitBreakAddStatusElement();
    }
    if (weapon)
        loadout.weapon = weapon->CreateWeaponCalcParamElement();
    if (amulet)
        loadout.amulet = amulet->CreateAmuletCalcParamElement();
    if (equipUnit)
        loadout.equipUnit = equipUnit->CreateUnitCalcParamElement();
    // The card is kept beside its element because CalcEquipUnitParameter still needs it to get the
    // limit break rates.
    loadout.equipUnitCard = equipUnit;
    return loadout;
}

// The limit break rate applies last, to the value with the skills included. A grown value of 1000
// hit points with a 10 % skill makes 1100, and a rate of 50 per mille adds 55, for 1155.
int CalcUnitBaseParameter(EUnitParameterType type, const SUnitParamElement& unit,
                          const LimitBreakAddStatusElement& limitBreak)
{
    if (unit.IsEmpty())
        return 0;
    const int grownValue = GrownValue(type, unit);
    const int total = grownValue + SkillShare(type, unit, grownValue);
    return total + PerMilleOf(limitBreak.GetData(type), total);
}

int CalcWeaponParameter(EUnitParameterType type, const SWeaponParamElement& weapon)
{
    if (weapon.IsEmpty())
        return 0;
    // Only PRM_OFF has a base value on a weapon; the other parameters come solely from the
    // releases at its level.
    int value = type == PRM_OFF ? weapon.masterData->BaseParameterOff() : 0;
    for (const auto& release : weapon.masterData->GetReleaseParameters(weapon.level)) {
        if (release.paramType == type)
            value += release.value;
    }
    return value;
}

int CalcAmuletParameter(EUnitParameterType type, const SAmuletParamElement& amulet)
{
    return amulet.IsEmpty() ? 0 : amulet.masterData->GetParameter(type);
}

// An effect raises a single parameter, so the other types get 0.
int CalcFormationParameter(EUnitParameterType type, const SFormationParamElement& formation)
{
    const PanelEffect effect = CalcFormationParameter(formation);
    return effect.type == type ? effect.value : 0;
}

PanelEffect CalcFormationParameter(const SFormationParamElement& formation)
{
    if (formation.IsEmpty())
        return {};
    const MASTER_DATA_FORMATION_EFFECT& effect = *formation.effectMasterData;
    // The first level gives the plain value and each further one adds a step: with a value of 50
    // and a step of 10, level 3 gives 50 + 10 * 2 = 70.
    return {effect.ApplicationParam(), effect.Value() + effect.LevelAddValue() * (formation.level - 1)};
}

// The second unit counts with a share of its own base parameter, skills and limit breaks included.
// If that is 1000 and the property says 20, it adds 200. Without the card, the limit break rates
// are the default ones.
int CalcEquipUnitParameter(EUnitParameterType type, const SUnitParamElement& equipUnit,
                           const std::shared_ptr<UserUnitCardData>& card)
{
    if (equipUnit.IsEmpty())
        return 0;
    const auto limitBreak = card ? card->CreateLimitBreakAddStatusElement() : LimitBreakAddStatusElement();
    return PercentOf(Property("AppendUnitParamRefrectRate"), CalcUnitBaseParameter(type, equipUnit, limitBreak));
}

int CalcPveOvraEffectParameter(EUnitParameterType type, int baseValue, const SPveEffectOvraParamElement& pveEffect)
{
    int bonus = 0;
    for (const auto& effect : pveEffect.effectMasterData) {
        if (MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(effect->EffectKind()) != type)
            continue;
        // Each percentage is taken from the same base value, so two effects of 10 on 1000 add 200
        // and not 210. The division is between integers and drops the fraction: 10 % of 999 is 99.
        // Effects with another value mode add nothing.
        if (effect->ValueMode() == GameDefine::PVP_REINFORCE_MODE_MULTIPLY)
            bonus += baseValue * effect->Value() / 100;
        else if (effect->ValueMode() == GameDefine::PVP_REINFORCE_MODE_ADDITIVE)
            bonus += effect->Value();
    }
    return bonus;
}

int CalcBasisUnitParameter(EUnitParameterType type, const UnitLoadout& loadout)
{
    return CalcUnitBaseParameter(type, loadout.unit, loadout.limitBreak) + CalcWeaponParameter(type, loadout.weapon) +
           CalcAmuletParameter(type, loadout.amulet) +
           CalcEquipUnitParameter(type, loadout.equipUnit, loadout.equipUnitCard);
}

// The effects work on the basis without the formation, whose bonus is added last. A basis of 1000
// with a 10 % effect and a formation bonus of 50 gives 1000 + 100 + 50 = 1150.
int CalcUnitParameter(EUnitParameterType type, const UnitLoadout& loadout)
{
    const int basis = CalcBasisUnitParameter(type, loadout);
    return basis + CalcPveOvraEffectParameter(type, basis, loadout.pveEffect) +
           CalcFormationParameter(type, loadout.formation);
}

// The pveEffect part of the loadout is left out, so combat power does not move with those effects,
// while CalcUnitParameter does.
int CalcCombatPower(const UnitLoadout& loadout)
{
    if (loadout.unit.IsEmpty())
        return 0;
    const auto valueOf = [&](EUnitParameterType type) {
        return CalcBasisUnitParameter(type, loadout) + CalcFormationParameter(type, loadout.formation);
    };
    int others = 0;
    // Hit points are weighted apart, by factor A. These six are summed first and then weighted by
    // factor B, so their share is rounded down once and not six times.
    for (const EUnitParameterType type : {PRM_OFF, PRM_DEF, PRM_PHY, PRM_MEN, PRM_AGI, PRM_CON})
        others += valueOf(type);
    return PercentOf(Property("CombatPowerFactorA"), valueOf(PRM_HP)) +
           PercentOf(Property("CombatPowerFactorB"), others);
}

// The parameter grows by one factor at every step A of the level, and by another where that is also a step B.
int CalcSupportParameter(GameDefine::ESupportParameterType type, const SSupportParamElement& support)
{
    // The curve is missing for an empty element or a type without one, and the result is then 0,
    // without even the base value.
    const auto curve = support.IsEmpty() ? nullptr : support.masterData->GetExpParamCalcMaster(type);
    if (!curve)
        return 0;
    const int stepsA = StepsIn(support.level, Property("SupportParamCalcLevelStepA"));
    const int stepsB = StepsIn(support.level, Property("SupportParamCalcLevelStepB"));
    const int factorA = Property("SupportParamCalcFactorA_00") * Property("SupportParamCalcFactorA_01");
    const int factorB = Property("SupportParamCalcFactorB_00") * Property("SupportParamCalcFactorB_01");
    // Each step B takes the place of one step A, which fits as long as step B is a multiple of
    // step A. At level 20 with steps of 5 and 10 there are 4 and 2 steps, so two grow by factor B
    // and two by factor A. With factors 1 for A and 3 for B and an UpValue of 10, that adds (3 * 2
    // + 1 * 2) * 10 = 80 to the base.
    return support.masterData->GetBaseParameter(type) +
           (factorB * stepsB + factorA * (stepsA - stepsB)) * curve->UpValue();
}

} // namespace VQX::ParamCalculator
