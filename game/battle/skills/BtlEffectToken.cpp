/*
 * Keeps the state of one effect on a unit and works out what it adds to the holder's parameters.
 * Setup fills the token; GetParam then finds the row for the effect type and parameter in a
 * constant table and passes the strength to one of four BtlSkillNx rules, together with the giver
 * and holder as they are at that moment. Nothing is cached, so each call computes afresh.
 * AddDuration and ProgressDuration change the time left, but neither removes a token that has run
 * out.
 */
#include "game/battle/skills/BtlEffectToken.h"

#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlConst.h"
#include "game/data/master/tables/SkillEffect.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using E = EBtlEffectType;
using P = EBtlParamName;

// The four ways a token changes a parameter (Part of the effect handlers).
enum class Change { Up, Down, UpPercent, DownPercent };

// A kind of token, the parameter it changes, how, and which strength parameter gives the amount.
struct Contribution {
    // Type and param together are the key of a row. A type may have several rows, one for each
    // parameter it touches.
    E type;
    P param;
    Change change;
    // Passed on to the BtlSkillNx rule as its last argument. AllPerUp, for instance, uses 0 for
    // Life, 1 for Off, 2 for Def, 3 for Phy and 4 for Men.
    int k;
};

// GetParam stops at the first match, so a second row with the same type and parameter would have
// no effect. The order of rows with different keys does not matter.
constexpr Contribution Contributions[] = {
    // Off
    {E::OffUp, P::Off, Change::Up, 0},
    {E::BerserkBuff, P::Off, Change::Up, 1},
    {E::OffPerUp, P::Off, Change::UpPercent, 0},
    {E::AllPerUp, P::Off, Change::UpPercent, 1},
    {E::Awakening, P::Off, Change::Up, 0},
    {E::RinRin, P::Off, Change::Up, 0},
    {E::OffDwn, P::Off, Change::Down, 0},
    {E::BerserkDebuff, P::Off, Change::Up, 1},
    {E::OffPerDown, P::Off, Change::DownPercent, 0},
    {E::AllPerDown, P::Off, Change::DownPercent, 1},
    {E::Collapse, P::Off, Change::Down, 0},
    {E::OffDown_Ex, P::Off, Change::Down, 0},
    {E::OffUp_Psv, P::Off, Change::Up, 0},
    {E::OffUp_Ex, P::Off, Change::Up, 0},
    {E::FullPower, P::Off, Change::Up, 0},
    {E::CompoPas_SuckingSoul, P::Off, Change::Up, 0},
    {E::CompoPas_ImperialWrath, P::Off, Change::Up, 0},
    // Def
    {E::DefUp, P::Def, Change::Up, 0},
    {E::BerserkBuff, P::Def, Change::Down, 3},
    {E::DefPerUp, P::Def, Change::UpPercent, 0},
    {E::AllPerUp, P::Def, Change::UpPercent, 2},
    {E::Elevation, P::Def, Change::Up, 1},
    {E::DefDwn, P::Def, Change::Down, 0},
    {E::BerserkDebuff, P::Def, Change::Down, 3},
    {E::DefPerDown, P::Def, Change::DownPercent, 0},
    {E::AllPerDown, P::Def, Change::DownPercent, 2},
    {E::DefDown_Ex, P::Def, Change::Down, 0},
    {E::DefUp_Psv, P::Def, Change::Up, 0},
    {E::DefUp_Ex, P::Def, Change::Up, 0},
    {E::Toughness, P::Def, Change::Up, 0},
    {E::CompoPas_Weakness, P::Def, Change::Down, 0},
    {E::CompoPas_ImperialWrath, P::Def, Change::Down, 2},
    // Phy
    {E::PhyUp, P::Phy, Change::Up, 0},
    {E::PhyPerUp, P::Phy, Change::UpPercent, 0},
    {E::AllPerUp, P::Phy, Change::UpPercent, 3},
    {E::PhyDwn, P::Phy, Change::Down, 0},
    {E::PhyPerDown, P::Phy, Change::DownPercent, 0},
    {E::AllPerDown, P::Phy, Change::DownPercent, 3},
    {E::PhyDown_Ex, P::Phy, Change::Down, 0},
    {E::PhyUp_Psv, P::Phy, Change::Up, 0},
    {E::PhyUp_Ex, P::Phy, Change::Up, 0},
    {E::FullPower, P::Phy, Change::Up, 1},
    {E::Toughness, P::Phy, Change::Up, 1},
    {E::CompoPas_MentalUnification, P::Phy, Change::Up, 0},
    {E::CompoPas_Weakness, P::Phy, Change::Down, 1},
    {E::CompoPas_ImperialWrath, P::Phy, Change::Down, 3},
    // Men
    {E::MenUp, P::Men, Change::Up, 0},
    {E::BerserkBuff, P::Men, Change::Up, 2},
    {E::MenPerUp, P::Men, Change::UpPercent, 0},
    {E::AllPerUp, P::Men, Change::UpPercent, 4},
    {E::Elevation, P::Men, Change::Up, 0},
    {E::Awakening, P::Men, Change::Up, 1},
    {E::MenDwn, P::Men, Change::Down, 0},
    {E::BerserkDebuff, P::Men, Change::Up, 2},
    {E::MenPerDown, P::Men, Change::DownPercent, 0},
    {E::AllPerDown, P::Men, Change::DownPercent, 4},
    {E::Collapse, P::Men, Change::Down, 1},
    {E::MenDown_Ex, P::Men, Change::Down, 0},
    {E::MenUp_Psv, P::Men, Change::Up, 0},
    {E::MenUp_Ex, P::Men, Change::Up, 0},
    {E::CompoPas_Closeout, P::Men, Change::Up, 0},
    {E::CompoPas_MentalUnification, P::Men, Change::Up, 1},
    // Life (LifeUp_Rate has its own rule)
    {E::LifeUp, P::Life, Change::Up, 0},
    {E::LifePerUp, P::Life, Change::UpPercent, 0},
    {E::AllPerUp, P::Life, Change::UpPercent, 0},
    {E::LifePerDown, P::Life, Change::DownPercent, 0},
    {E::AllPerDown, P::Life, Change::DownPercent, 0},
    // Agi, Con
    {E::AgiUp, P::Agi, Change::Up, 0},
    {E::AgiDwn, P::Agi, Change::Down, 0},
    {E::AgiDown_Ex, P::Agi, Change::Down, 0},
    {E::AgiUp_Psv, P::Agi, Change::Up, 0},
    {E::AgiUp_Ex, P::Agi, Change::Up, 0},
    {E::ConUp, P::Con, Change::Up, 0},
    {E::ConDwn, P::Con, Change::Down, 0},
    {E::ConDown_Ex, P::Con, Change::Down, 0},
    {E::ConUp_Psv, P::Con, Change::Up, 0},
    {E::ConUp_Ex, P::Con, Change::Up, 0},
    // Dge, Cri, Ls
    {E::DgeUp, P::Dge, Change::Up, 0},
    {E::DgeDwn, P::Dge, Change::Down, 0},
    {E::DgeUp_Psv, P::Dge, Change::Up, 0},
    {E::CompoPas_Closeout, P::Dge, Change::Up, 1},
    {E::CriUp, P::Cri, Change::Up, 0},
    {E::RinRin, P::Cri, Change::Up, 1},
    {E::CriDwn, P::Cri, Change::Down, 0},
    {E::CriUp_Psv, P::Cri, Change::Up, 0},
    {E::CompoPas_ImperialWrath, P::Cri, Change::Up, 1},
    {E::LsUp, P::Ls, Change::Up, 0},
    {E::LsDwn, P::Ls, Change::Down, 0},
    {E::LsUp_Psv, P::Ls, Change::Up, 0},
    {E::CompoPas_SuckingSoul, P::Ls, Change::Up, 1},
    // Damage given and taken
    {E::GiveAtkDmgUp, P::GiveAtkDmg, Change::Up, 0},
    {E::DISUSE_211_GiveAllDmgUp, P::GiveAtkDmg, Change::Down, 0},
    {E::GiveAtkDmgDwn, P::GiveAtkDmg, Change::Down, 0},
    {E::CompoPas_Angry, P::GiveAtkDmg, Change::Up, 0},
    {E::ResAtkDmgUp, P::ResAtkDmg, Change::Up, 0},
    {E::ResAtkDmgDwn, P::ResAtkDmg, Change::Down, 0},
    {E::CompoPas_Robust, P::ResAtkDmg, Change::Up, 0},
    {E::GiveOhgDmgUp, P::GiveOhgDmg, Change::Up, 0},
    {E::DISUSE_211_GiveAllDmgUp, P::GiveOhgDmg, Change::Down, 0},
    {E::GiveOhgDmgDwn, P::GiveOhgDmg, Change::Down, 0},
    {E::CompoPas_Angry, P::GiveOhgDmg, Change::Up, 1},
    {E::ResOhgDmgUp, P::ResOhgDmg, Change::Up, 0},
    {E::ResOhgDmgDwn, P::ResOhgDmg, Change::Down, 0},
    {E::CompoPas_Robust, P::ResOhgDmg, Change::Up, 1},
    // Resistances
    {E::ResPoisonUp, P::ResPoison, Change::Up, 0},
    {E::ResBloodUp, P::ResBleed, Change::Up, 0},
    {E::ResBlkChnUp, P::ResBlkChn, Change::Up, 0},
    {E::ResParalyUp, P::ResParalysis, Change::Up, 0},
    {E::ResBlkOhgUp, P::ResBlkOhg, Change::Up, 0},
    {E::ResBlindUp, P::ResBlind, Change::Up, 0},
    {E::ResFreezeUp, P::ResFreeze, Change::Up, 0},
};

// The retired life rate: a share of the holder's base Life, by the decrease rule.
int LifeUpRateParam(const BtlEffectToken& token)
{
    // The share is taken from the holder's own Life, so a target that is gone or is not a unit
    // gets nothing.
    auto* holder = AsUnit(token.Target());
    if (!holder)
        return 0;
    const int rate = BtlSkillNx::CalcParamDownValue(token.Source(), holder, token.EffectType(), token.ForceValue(), 0);
    // Reads the stored value and not a computed one, which keeps this token's share independent of
    // the holder's other tokens. It multiplies before the integer division: a Life of 1000 and a
    // rate of 15 give 150.
    return holder->Param().values.GetValue(P::Life) * rate / 100;
}

// The rule receives the row's type, which equals the token's own since GetParam matched it. Source
// may be null here once the giver is gone, so the rules are called with whatever is left.
int Apply(const BtlEffectToken& token, const Contribution& entry)
{
    BattleObject* source = token.Source();
    BattleObject* target = token.Target();
    switch (entry.change) {
    case Change::Up:
        return BtlSkillNx::CalcParamUpValue(source, target, entry.type, token.ForceValue(), entry.k);
    case Change::Down:
        return BtlSkillNx::CalcParamDownValue(source, target, entry.type, token.ForceValue(), entry.k);
    case Change::UpPercent:
        return BtlSkillNx::CalcParamUpPercentValue(source, target, entry.type, token.ForceValue(), entry.k);
    case Change::DownPercent:
        return BtlSkillNx::CalcParamDownPercentValue(source, target, entry.type, token.ForceValue(), entry.k);
    }
    // Reached only by a value outside the four enumerators; the switch has no default, so that a
    // compiler can warn about an unhandled new one.
    return 0;
}

// Builds a weak handle to an object that is passed in as a raw pointer. A null object gives an
// empty handle, which locks to null.
std::weak_ptr<BattleObject> KeepOf(BattleObject* object)
{
    if (!object)
        return {};
    // The aliasing constructor shares the ownership of what Keep returns while pointing at the
    // object itself. The shared pointer is a temporary, so the token does not prolong the object's
    // life.
    return std::shared_ptr<BattleObject>(object->Keep(), object);
}

} // namespace

// Overwrites every field, so a token can be set up again without keeping anything of its former
// effect. The skill is held by shared ownership, unlike the giver and the holder.
void BtlEffectToken::Setup(BattleObject* inSource, BattleObject* inTarget, std::shared_ptr<BtlSkillNx> inSkill,
                           EBtlEffectType inEffectType, int inForceValue, EBtlSklTokenDuration durationType,
                           int durationValue)
{
    source = KeepOf(inSource);
    target = KeepOf(inTarget);
    skill = std::move(inSkill);
    effectType = inEffectType;
    forceValue = inForceValue;
    _setDuration(durationType, durationValue);
}

// Stores the value unchecked, because negative values carry a meaning here: they mark the token as
// eternal. The upper limit is applied in AddDuration only.
void BtlEffectToken::_setDuration(EBtlSklTokenDuration inDurationType, int inDurationValue)
{
    _durationType = inDurationType;
    _durationValue = inDurationValue;
}

// The strength is a key into the master data rather than the amount itself; the effect type and
// the number select which of its values comes back.
int BtlEffectToken::GetForceParam(int no) const
{
    return MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(effectType, forceValue, no);
}

bool BtlEffectToken::IsForceParam(int no) const
{
    return MASTER_DATA_SKILL_EFFECT_FORCE::IsForceParam(effectType, no);
}

int BtlEffectToken::GetParam(EBtlParamName paramName) const
{
    // This type has no row in the table and must be handled before the search, or it would give 0
    // for Life as well.
    if (effectType == E::DISUSE_260_LifeUp_Rate)
        return paramName == P::Life ? LifeUpRateParam(*this) : 0;
    for (const Contribution& entry : Contributions)
        if (entry.type == effectType && entry.param == paramName)
            return Apply(*this, entry);
    // Most pairs of type and parameter have no row. The 0 lets a caller add up all tokens without
    // asking first which of them matter.
    return 0;
}

// An extension cannot end a token: with 3 left, adding -5 gives 1, not 0. Only ProgressDuration
// can bring the count down to 0.
int BtlEffectToken::AddDuration(int value)
{
    // Without this test the clamp would turn an eternal token into a timed one, -1 plus 3 becoming
    // 2.
    if (!IsEternal())
        _durationValue = std::clamp(_durationValue + value, 1, BtlConst::TokenDurationMax);
    return _durationValue;
}

// Counts down only when the timing that has come is the token's own, so a token counted in turns
// ignores the other timings. With 2 left, a progress of 3 stops at 0.
int BtlEffectToken::ProgressDuration(int progress, EBtlSklTokenDuration inWhatTiming)
{
    // The floor at 0 matters because a negative result would read as eternal. Eternal tokens are
    // skipped for the opposite reason: the floor would lift them to 0.
    if (!IsEternal() && inWhatTiming == _durationType)
        _durationValue = std::max(_durationValue - progress, 0);
    return _durationValue;
}

} // namespace VQX::Battle
