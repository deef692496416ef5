// Whether a hit lands, whether it is critical, and how much one hit deals. Every roll draws from the battle's
// generator in the order of the steps below, so that a battle replays from its seed.
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/battle/handover/BtlResultInfo.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using E = EBtlEffectType;
using Tag = EBtlDamageTagBit;
using GameDefine::EAttributeType;
using Category = BtlSkillNx::EDamageValueCategory;

// Past this, a normal attack's Off and a special move's Men count for less.
constexpr int SoftCapKnee = 1200;
// Half of the knee, so that the two slopes meet there: 1200 gives 600 on either formula, while
// 1600 gives 400 / 4 + 600 = 700 instead of 800.
constexpr int SoftCapBonus = 600;

// Objects that are not units hold no tokens here, so the callers can pass the source or target of
// a hit without testing its kind.
std::shared_ptr<BtlEffectToken> TokenOf(const BattleObject* object, E type)
{
    const auto* unit = AsUnit(object);
    return unit ? unit->Status().GetTokenFromType(type) : nullptr;
}

// Parameter `no` of the object's token of that kind; 0 without one.
int TokenParam(const BattleObject* object, E type, int no)
{
    const auto token = TokenOf(object, type);
    return token ? token->GetForceParam(no) : 0;
}

// Index of an attribute in the order of the attribute-token families (Mu, Zan, Totu, Kai, Ten, Jin, Chi); -1 for none.
int FamilyIndex(EAttributeType attribute)
{
    switch (attribute) {
    case EAttributeType::Mu:
        return 0;
    case EAttributeType::Zan:
        return 1;
    case EAttributeType::Totu:
        return 2;
    case EAttributeType::Kai:
        return 3;
    case EAttributeType::Ten:
        return 4;
    case EAttributeType::Jin:
        return 5;
    case EAttributeType::Chi:
        return 6;
    default:
        return -1;
    }
}

// Counts on the seven effect types of a family having consecutive values in the order of
// FamilyIndex. A hit of Kai with ResMuDmgDown as the first reads the type three places after it.
// Reordering either side would silently read another family's token.
int FamilyParam(const BattleObject* holder, E first, EAttributeType attribute)
{
    const int index = FamilyIndex(attribute);
    return index < 0 ? 0 : TokenParam(holder, static_cast<E>(static_cast<int>(first) + index), 0);
}

// The attribute-token families: G is the attacker's dealt-damage rate, R the target's resistance rate.
void ApplyAttributeTokens(int& g, int& r, const BattleUnit& source, const BattleUnit& target, EAttributeType hit)
{
    // G and r are percentage points that the base formulas later combine as g - r + 100, so
    // raising r lowers the damage. The record's attribute must already be set, since an Invalid
    // one skips the four families keyed by the hit.
    const EAttributeType targets = target.AttributeType();
    r += FamilyParam(&target, E::ResMuDmgDown, hit);
    r -= FamilyParam(&target, E::ResMuDmgUp, hit);
    g += FamilyParam(&source, E::MuDmgUpMine, hit);
    g -= FamilyParam(&source, E::MuDmgDownMine, hit);
    // These two belong to the attacker but are chosen by what it strikes, so they are keyed by the
    // target's attribute.
    g += FamilyParam(&source, E::MuDmgUp, targets);
    g -= FamilyParam(&source, E::MuDmgDown, targets);
    // The last pair is keyed by the target's own attribute and applies whatever attribute the hit
    // has.
    r += FamilyParam(&target, E::ResMuDmgDownMine, targets);
    r -= FamilyParam(&target, E::ResMuDmgUpMine, targets);
}

// The raid's break adjustments and the stamina power of the player's side.
void ApplyRaidRate(int& g, const BattleUnit& source, const BtlDamageInfo& dmg, int staminaPower)
{
    if (dmg.IsBreak())
        g += BtlConst::RaidBreakDamageUp();
    if (dmg.IsAttackBreak())
        g -= BtlConst::RaidBreakDamageDown();
    // Each unit of stamina power adds 100 points: a power of 2 lifts a rate of 100 to 300.
    if (source.IsClientTeam())
        g += staminaPower * 100;
}

// Tells whether an earlier event is a skill event of the chain source that carries the wanted tag.
// Other kinds of event fail the cast and are passed over. Without an attribute given, the event's
// attribute is ignored.
bool IsChainSourceEvent(const BtlEventArgs& args, const BattleUnit* chainSource, Tag tag,
                        std::optional<EAttributeType> attribute)
{
    const auto* skill = dynamic_cast<const BtlEventArgs_Skill*>(&args);
    if (!skill || skill->source.Get() != chainSource)
        return false;
    if (!skill->tagBits.TstTag(tag))
        return false;
    return !attribute || skill->attrib == *attribute;
}

// A chain bonus token: the chain source's own (b, the base-point bonus, once per chain) and the attacker's (the
// individual bonus). Returns the bonus points; tags the record as the Part of the damage record says.
int ChainSourceBonus(const BattleUnit& attacker, const BattleUnit* chainSource, E type, Tag memberTag,
                     BtlDamageInfo& dmg, std::optional<EAttributeType> attribute)
{
    const auto token = TokenOf(chainSource, type);
    if (!token)
        return 0;
    // The chain source alone rolls for its token: parameter 0 is the chance and parameter 1 the
    // bonus. The members after it do not roll again.
    if (chainSource == &attacker) {
        if (!BattleUtil::CheckExec(token->GetForceParam(0)))
            return 0;
        // The tag is on only if the attacker gave itself the token. It travels with the record
        // into the hit's event, where the members that follow look for it.
        dmg.SetTag(memberTag, token->Source() == &attacker);
        return token->GetForceParam(1);
    }
    // A later member gets the bonus if the current performance already holds a tagged event of the
    // chain source. The chain source's hit must therefore be recorded before the other members'
    // hits are computed.
    const BattleCourse* course = CourseOf(&attacker);
    const bool isSet = course && course->_existsEventOnCurPerf([&](const BtlEventArgs& args) {
        return IsChainSourceEvent(args, chainSource, memberTag, attribute);
    });
    return isSet ? token->GetForceParam(1) : 0;
}

int ChainSingleBonus(const BattleUnit& attacker, const BattleUnit* chainSource, E type, Tag singleTag,
                     BtlDamageInfo& dmg)
{
    // The chain source's token was already rolled in ChainSourceBonus; going on would draw a
    // second time and count it twice.
    if (chainSource == &attacker)
        return 0;
    const auto token = TokenOf(&attacker, type);
    if (!token || !BattleUtil::CheckExec(token->GetForceParam(0)))
        return 0;
    dmg.SetTag(singleTag, token->Source() == &attacker);
    return token->GetForceParam(1);
}

// Gives the attacker's token type for the advantage of one attribute. Mu is not among the cases
// and ends at Invalid like an unset attribute, in line with IsAttribWin, where Mu never wins.
E OwnAttributeToken(EAttributeType attribute)
{
    switch (attribute) {
    case EAttributeType::Zan:
        return E::WinZanDmgUp;
    case EAttributeType::Totu:
        return E::WinTotuDmgUp;
    case EAttributeType::Kai:
        return E::WinKaiDmgUp;
    case EAttributeType::Ten:
        return E::WinTenDmgUp;
    case EAttributeType::Jin:
        return E::WinJinDmgUp;
    case EAttributeType::Chi:
        return E::WinChiDmgUp;
    default:
        return E::Invalid;
    }
}

// Step 3 of a computed hit: the attribute it attacks with, with the chain's assimilation.
void SetHitAttribute(BattleObject* source, BattleObject* target, const BtlSkillNx* skill, BtlDamageInfo& dmg)
{
    EAttributeType attribute = BtlDamageInfo::GetSkillAttribute(source, skill);
    BattleUnit* chainSource = dmg.chainSource.Get();
    // The chain source itself keeps its skill's attribute; assimilation concerns only the members
    // that follow it.
    if (chainSource && chainSource != source) {
        if (const auto token = TokenOf(chainSource, E::ChnAttribAssim)) {
            attribute = chainSource->AttributeType();
            dmg.SetIsAttribAssim(token->Source() == source);
        }
    }
    // Stored before the comparison and before any base damage, because the attribute tokens and
    // the advantage bonuses read it from the record.
    dmg.attrib = attribute;
    const EAttributeType targets = target->AttributeType();
    // No pair stands in the win table in both directions, so at most one of the two tags is set,
    // and neutral pairs get none.
    if (BtlSkillNx::IsAttribWin(attribute, targets))
        dmg.SetIsAttribWin(true);
    else if (BtlSkillNx::IsAttribLose(attribute, targets))
        dmg.SetIsAttribLose(true);
}

// Special moves and attacks are told apart by the effect type of the record, not by the level
// argument. Types outside the two groups get neither tag.
void SetKindAndBreakTags(BattleObject* source, BattleObject* target, BtlDamageInfo& dmg)
{
    switch (dmg.effType) {
    case E::DmgOhg_Single:
    case E::DmgOhg_Range:
        dmg.SetIsOhgDmg(true);
        break;
    case E::DmgFix:
    case E::DmgNormal:
    case E::DmgNowHPPer:
    case E::DmgMaxHPPer:
        dmg.SetIsAtkDmg(true);
        break;
    default:
        break;
    }
    const BattleState* battle = BattleOf(source, target);
    const RaidLocalData* raid = battle ? &battle->raidLocalData : nullptr;
    // During a raid's break the same boss gives two tags: hits on it count as break hits, hits by
    // it as weakened attacks. ApplyRaidRate turns them into rates later, so they must be set
    // before the base is computed.
    if (raid && raid->breaking) {
        if (raid->bossUnit.Get() == target)
            dmg.SetIsBreak(true);
        if (raid->bossUnit.Get() == source)
            dmg.SetIsAttackBreak(true);
    }
}

// The percentage of a whole, multiplied in 64 bits so that large HP cannot overflow, divided in single precision.
int PercentOf(int percent, int whole)
{
    // For 30 percent of 100000000 the product is 3000000000, beyond a 32-bit int, and the result
    // is 30000000. Single precision holds 24 bits, so large products are rounded; an integer
    // division would give slightly different amounts.
    const auto product = static_cast<std::int64_t>(percent) * whole;
    return static_cast<int>(static_cast<float>(product) / 100.0f);
}

// The terms a computed hit starts from: its base, a special move's power and a chain's share, and the category that
// decides which of them count.
struct BaseTerms {
    // The base is 0 once a chain has taken it over, which FreezeTerm uses to tell which of the two
    // to read.
    int base = 0;
    int power = 0;
    int chain = 0;
    Category category = Category::Attack;
};

// Steps 7a and 7b: an attack's or a special move's base; a chain takes the base as its share.
BaseTerms BaseTermsOf(BattleObject* source, BattleObject* target, int ohgDmgLv, BtlDamageInfo& dmg)
{
    BaseTerms terms;
    // A level below 1 means a normal attack; from 1 up it is the strength at which a special
    // move's power is looked up.
    if (ohgDmgLv < 1) {
        terms.base = BtlSkillNx::_calcBaseDamage_atk(source, target, dmg);
        terms.category = dmg.chainSource ? Category::Chain : Category::Attack;
    } else {
        terms.base = BtlSkillNx::_calcBaseDamage_ohg(source, target, dmg);
        terms.power = BtlSkillNx::CalcSkillDamage(terms.base, ohgDmgLv, dmg.effType);
        terms.category = Category::Skill;
    }
    // Must come after the power, which is also derived from the base. Clearing the base keeps it
    // from counting beside the chain's share that already contains it.
    if (dmg.chainSource) {
        terms.chain = BtlSkillNx::CalcChainDamage(terms.base, source, &dmg);
        terms.base = 0;
    }
    return terms;
}

// Step 7c: the critical share, raised or lowered by the source's tokens.
int CriticalTerm(const BattleTerms& battleTerms, const BaseTerms& terms, BattleObject* source)
{
    const int c = BtlSkillNx::CalcCritDamage(battleTerms, terms.category, terms.base, terms.power, terms.chain);
    // The tokens scale the critical share only, not the whole hit. With a share of 300, an
    // increase of 70 and a decrease of 20, the rate is 150 and the term 450. The floor at 0 keeps
    // large decreases from turning a critical into a loss.
    const int rate = 100 + TokenParam(source, E::CriDmgUp, 0) - TokenParam(source, E::CriDmgDwn, 0);
    return static_cast<int>(static_cast<float>(std::max(rate, 0)) / 100.0f * static_cast<float>(c));
}

// Step 7e: a frozen target takes a share of the base, or of the chain's.
int FreezeTerm(const BaseTerms& terms, BattleObject* target)
{
    const auto token = TokenOf(target, E::Freeze);
    if (!token)
        return 0;
    // Parameter 1 is a percentage: 25 on a base of 400 adds 100. A chain hit has no base and uses
    // its share instead.
    const int y = terms.base != 0 ? terms.base : terms.chain;
    return static_cast<int>(static_cast<float>(token->GetForceParam(1) * y) / 100.0f);
}

// Step 7g's own term of each category.
int CategoryTerm(const BaseTerms& terms)
{
    switch (terms.category) {
    case Category::Chain:
        return terms.chain;
    case Category::Skill:
        return terms.base + terms.power;
    default:
        return terms.base;
    }
}

// The terms of a computed hit that did not miss (steps 7a-7i).
int ComputedDamage(BattleObject* source, BattleObject* target, int ohgDmgLv, BtlDamageInfo& dmg)
{
    // The terms are computed in this order because the chain bonuses, the advantage bonuses and
    // the minimum may each draw from the generator. Swapping two of them would change the outcome
    // of a replay. All terms are derived from the same base values and then added, so a critical
    // does not multiply the advantage.
    const BattleTerms& battleTerms = TermsOf(source, target);
    const BaseTerms terms = BaseTermsOf(source, target, ohgDmgLv, dmg);
    const int critical = dmg.IsCrit() ? CriticalTerm(battleTerms, terms, source) : 0;
    const int advantage = dmg.IsAttribWin() ? BtlSkillNx::CalcAttribWinDamage(battleTerms, terms.category, terms.base,
                                                                              terms.power, terms.chain, source, &dmg)
                                            : 0;
    const int disadvantage = dmg.IsAttribLose() ? BtlSkillNx::CalcAttribLoseDamage(battleTerms, terms.category,
                                                                                   terms.base, terms.power, terms.chain)
                                                : 0;
    const int freeze = FreezeTerm(terms, target);
    // Also sets the tag that is tested below, so it has to run before the cut is recorded.
    const int cut = BtlSkillNx::CalcDmgCut(source, target, dmg);
    int sum = advantage + disadvantage + freeze + critical;
    sum += CategoryTerm(terms);
    // A sum that is too low, negative ones included, is replaced by a random small value. This
    // comes before the cut, which can therefore still lower it, and the draw is made only on this
    // path.
    if (sum <= BtlConst::MinDmg())
        sum = BattleUtil::GetRandomInt(1, BtlConst::MinDmg() + 1);
    const int damage = std::clamp(sum - cut, BtlConst::FinalDamageMin, BtlConst::FinalDamageMax);
    if (dmg.IsDmgCut())
        dmg.damageCut = std::max(0, sum - damage);
    return damage;
}

int FixedDamage(BattleObject* source, BattleObject* target, BtlDamageInfo& dmg, int fixedValue)
{
    const int cut = BtlSkillNx::CalcDmgCut(source, target, dmg);
    // Only the cut applies to a fixed amount: critical, attribute, minimum and the final limits
    // play no part. An amount of 100 against a cut of 150 deals 0 and records 100 as cut.
    const int damage = std::max(fixedValue - cut, 0);
    if (dmg.IsDmgCut())
        dmg.damageCut = std::max(0, fixedValue - damage);
    dmg.SetIsFix(true);
    return damage;
}

// A living attacker with life steal heals by a share of what it dealt.
std::shared_ptr<BtlEventArgs_Units> StealLife(BattleObject* source, int dealt)
{
    auto* attacker = AsUnit(source);
    // Checked after the damage was applied, so an attacker that has died by then gets no heal.
    if (!attacker || attacker->IsDead() || attacker->Ls() < 1 || dealt <= 0)
        return nullptr;
    const int heal = BtlSkillNx::CalcLifeSteal(attacker, dealt, attacker->Ls());
    // The integer share can be 0, as for 9 dealt at 10 percent; then there is no heal event at
    // all.
    if (heal <= 0)
        return nullptr;
    BtlDamageInfo record(nullptr, E::HealValue);
    // The passive tag is used only when the passive token stands alone. With both tokens, or with
    // life steal from elsewhere, the ordinary tag is set.
    const bool isPassive = TokenOf(attacker, E::LsUp_Psv) && !TokenOf(attacker, E::LsUp);
    record.SetTag(isPassive ? Tag::LifeSteal_Psv : Tag::LifeSteal, true);
    return TakeHeal(*attacker, heal, attacker, record);
}

} // namespace

// Collects which tests of CalcDge apply to one effect of the skill, as bits. Its entries are
// joined, so one harmful entry is enough to make the whole effect subject to sure hit and sure
// dodge.
int BtlSkillNx::_getCheckDgeFlag(int index0) const
{
    if (_isUseSystemParam())
        return All;
    const auto effect = data->_getSkillEffect(index0);
    if (!effect)
        return None;
    int flags = None;
    for (int position = 0; position < MASTER_DATA_SKILL_EFFECT::EFFECTTYPE_NUM; ++position) {
        const E type = effect->GetEffectType(position);
        // An entry without strength at the present level does nothing, so it must not make the
        // effect avoidable.
        if (type == E::Invalid || data->GetForceValueByEffect(categoryLevel, index0, type, limitBreaks) <= 0)
            continue;
        // The ranges compare the numeric values of the effect types. A new type placed between
        // Poison and ResOhgDmgDwn would count as an ailment without any change here.
        const int value = static_cast<int>(type);
        const bool isDamage = value >= BtlConst::EBtlNxEffectType3_St && value <= BtlConst::EBtlNxEffectType3_Ed;
        const bool isAilment = (value >= static_cast<int>(E::Poison) && value <= static_cast<int>(E::ResOhgDmgDwn)) ||
                               type == E::DecOhgGauge1 || type == E::DecOhgGauge2 || type == E::OhgGaugeChargeStop ||
                               type == E::DgeDwn || type == E::CriDwn || type == E::DmgCutDwn ||
                               type == E::RegenValueDwn || type == E::Freeze || type == E::BadPoison;
        if (isDamage || isAilment)
            flags |= SureHit | SureDge;
        // Only a normal attack can be avoided by chance; the other harmful types can be avoided
        // only through a sure dodge.
        if (type == E::DmgNormal)
            flags |= Dge;
    }
    return flags;
}

// Returns true for a miss and writes the reason into the tags. The tests run from strongest to
// weakest: sure hit, sure dodge, then chance. CalcDamage does not call this; it only reads the
// Miss tag from its record.
bool BtlSkillNx::CalcDge(BattleObject* source, BattleObject* targetUnit, BtlDamageFlag& dmgflg, int checkDgeFlag)
{
    // Effects within one party cannot be avoided. Clearing the bits skips all three tests, and two
    // objects without a party do not count as allies.
    if (source && targetUnit && source->Party() && source->Party() == targetUnit->Party())
        checkDgeFlag = None;
    const BattleState* battle = BattleOf(source, targetUnit);
    // Tested before the sure dodge, so it wins when both sides hold their token.
    if ((checkDgeFlag & SureHit) != 0 && TokenOf(source, E::SureHit)) {
        dmgflg.SetIsSureHit(true);
        return false;
    }
    if ((checkDgeFlag & SureDge) != 0 && (TokenOf(targetUnit, E::SureDge) || (battle && battle->IsDebugForceDodge()))) {
        dmgflg.SetIsSureDge(true);
        dmgflg.SetIsMiss(true);
        return true;
    }
    if ((checkDgeFlag & Dge) == 0)
        return false;
    auto* target = AsUnit(targetUnit);
    // The attacker's blindness adds to the target's dodge: 15 and 30 make 45, which is then held
    // within the limits. A target that is not a unit has only the blindness against the attacker.
    const int chance = (target ? target->Dge() : 0) + TokenParam(source, E::Blind, 1);
    if (!BattleUtil::CheckExec(std::clamp(chance, BtlConst::DgeMin(), BtlConst::DgeMax())))
        return false;
    dmgflg.SetIsMiss(true);
    return true;
}

bool BtlSkillNx::CalcExecCri(BattleObject* source)
{
    auto* unit = AsUnit(source);
    if (!unit)
        return false;
    const BattleState* battle = unit->Battle();
    // Returns before the roll, so a forced critical draws nothing from the generator.
    if (battle && battle->IsDebugForceCrit())
        return true;
    return BattleUtil::CheckExec(std::clamp(unit->Cri(), BtlConst::CritExecMin(), BtlConst::CritExecMax()));
}

// A negative fixedValue asks for a computed hit; 0 and above is a fixed amount. The method fills
// the record and returns the damage, but does not touch the target's life.
int BtlSkillNx::CalcDamage(BattleObject* source, BattleObject* targetUnit, int ohgDmgLv, const BtlSkillNx* skill,
                           BtlDamageInfo& dmg, int fixedValue)
{
    const bool isComputed = fixedValue < 0;
    // Only computed normal attacks roll for a critical. The roll comes before the miss is looked
    // at, so a missed attack uses up the same draw as one that lands.
    if (isComputed && ohgDmgLv < 1)
        dmg.SetIsCrit(CalcExecCri(source));
    if (isComputed)
        SetHitAttribute(source, targetUnit, skill, dmg);
    else
        dmg.attrib = EAttributeType::Invalid;
    SetKindAndBreakTags(source, targetUnit, dmg);
    // A miss keeps its attribute and kind tags for the event but loses those that would report a
    // critical or a break.
    if (dmg.IsMiss()) {
        dmg.SetIsCrit(false);
        dmg.SetIsBreak(false);
        dmg.SetIsAttackBreak(false);
        return 0;
    }
    return isComputed ? ComputedDamage(source, targetUnit, ohgDmgLv, dmg)
                      : FixedDamage(source, targetUnit, dmg, fixedValue);
}

std::shared_ptr<BtlEventArgs_Units> BtlSkillNx::ApplyDamage(BattleObject* source, BattleObject* targetUnit,
                                                            int ohgDmgLv, const std::shared_ptr<BtlSkillNx>& skill,
                                                            BtlDamageInfo& dmg, int fixedValue)
{
    if (!targetUnit)
        return nullptr;
    const int damage = CalcDamage(source, targetUnit, ohgDmgLv, skill.get(), dmg, fixedValue);
    auto* target = AsUnit(targetUnit);
    // The battle's running total grows before the target takes the damage, by the computed amount.
    // Hits of 100 and then 250 pass 350 to the result if the total started at 0.
    if (BattleState* battle = BattleOf(source, targetUnit)) {
        battle->mixDamage = battle->mixDamage + damage;
        if (BtlResultInfo* result = battle->Result(); result && target && target->DataPtr())
            result->AddUnitResult_MaxDamage(target->Data(), battle->mixDamage);
    }
    std::shared_ptr<BtlEventArgs_Units> event = target ? TakeDamage(*target, damage, source, dmg) : nullptr;
    int logged = damage;
    if (ohgDmgLv < 1 && event) {
        // For a normal attack the event's first value replaces the computed amount, so life steal
        // and the log follow what the event reports.
        logged = event->values[0];
        // Special moves do not reach this line and so steal no life. The heal hangs on the damage
        // event instead of being returned by itself.
        event->lifeStealEvent = StealLife(source, logged);
    }
    if (skill && TermsOf(source, targetUnit).IsPvE())
        skill->AddDamageLog(logged, targetUnit);
    return event;
}

int BtlSkillNx::_calcBaseDamage_atk(BattleObject* source, BattleObject* targetUnit, BtlDamageInfo& dmg)
{
    auto* attacker = AsUnit(source);
    auto* target = AsUnit(targetUnit);
    if (!attacker || !target)
        return 0;
    const int off = attacker->Off();
    int g = attacker->GiveAtkDmg();
    int r = target->ResAtkDmg();
    ApplyAttributeTokens(g, r, *attacker, *target, dmg.attrib);
    int offEffective = 0;
    if (const BattleTerms& battleTerms = TermsOf(attacker, target); battleTerms.IsMultiRaid()) {
        ApplyRaidRate(g, *attacker, dmg, battleTerms.staminaPowerAttack);
        // Raids skip the soft cap: an Off of 1600 counts as 800 here.
        offEffective = off / 2;
    } else {
        offEffective = off < SoftCapKnee + 1 ? off / 2 : (off - SoftCapKnee) / 4 + SoftCapBonus;
    }
    // With an effective Off of 700, Phy 400 against Def 400 and Phy 160, this is 700 + 50 - 100 -
    // 20 = 630.
    const int p = offEffective + attacker->Phy() / 8 - target->Def() / 4 - target->Phy() / 8;
    const int rate = g + attacker->boostAttackNormal - r - target->boostDefenceNormal + 100;
    // At a rate of 110 the 630 become 693. Each factor has its own floor, since two negative ones
    // would multiply to positive damage.
    return std::max(rate, 0) * std::max(p, 0) / 100;
}

int BtlSkillNx::_calcBaseDamage_ohg(BattleObject* source, BattleObject* targetUnit, BtlDamageInfo& dmg)
{
    auto* attacker = AsUnit(source);
    auto* target = AsUnit(targetUnit);
    if (!attacker || !target)
        return 0;
    const int men = attacker->Men();
    int g = attacker->GiveOhgDmg();
    int r = target->ResOhgDmg();
    ApplyAttributeTokens(g, r, *attacker, *target, dmg.attrib);
    int menEffective = men / 2;
    // The flat start of a special move's points; a normal attack has none.
    int bottom = BtlConst::SourceDamageBottom();
    if (const BattleTerms& battleTerms = TermsOf(attacker, target); battleTerms.IsMultiRaid()) {
        ApplyRaidRate(g, *attacker, dmg, battleTerms.staminaPowerOhgi);
    } else if (men >= SoftCapKnee + 1) {
        // The bonus goes to the flat part, with the same sum as for an attack: a Men of 1600 gives
        // 100 here and 600 there, 700 in all.
        menEffective = (men - SoftCapKnee) / 4;
        bottom += SoftCapBonus;
    }
    // Unlike a normal attack, the target's Men also defends, and its Def counts for an eighth
    // instead of a quarter.
    const int p =
        bottom + attacker->Phy() / 8 + menEffective - target->Men() / 8 - target->Def() / 8 - target->Phy() / 8;
    const int rate = g + attacker->boostAttackOhgi - target->boostDefenceOhgi - r + 100;
    return std::max(p, 0) * std::max(rate, 0) / 100;
}

int BtlSkillNx::CalcSkillDamage(int baseDamage, int forceValue, EBtlEffectType effType)
{
    // The strength's percentage of the base: 400 at 150 gives 600, which the Skill category adds
    // to the base for 1000.
    return baseDamage * MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(effType, forceValue, 0) / 100;
}

int BtlSkillNx::CalcChainDamage(int baseDamage, BattleObject* inSource, BtlDamageInfo* dmg)
{
    auto* attacker = AsUnit(inSource);
    if (!dmg || !dmg->chainSource || !attacker)
        return 0;
    const BattleUnit* chainSource = dmg->chainSource.Get();
    const int rate = BtlConst::GetChainDamageRate(dmg->chainNum);
    // Only one of the two calls can roll for a given attacker: this one if it began the chain, the
    // next one if it did not.
    const int b = ChainSourceBonus(*attacker, chainSource, E::ChnDmgUp, Tag::ChnDmgUpMember, *dmg, std::nullopt);
    const int c = ChainSingleBonus(*attacker, chainSource, E::ChnDmgUp, Tag::ChnDmgUpSingle, *dmg);
    // All rates are added before the multiplication. A base of 200 with 20, 50 and 10 points gives
    // 200 * 180 / 100 = 360.
    return baseDamage * (b + rate + c + 100) / 100;
}

// The critical and attribute terms all take their share of this value, so they see the same amount
// as the hit's own term in CategoryTerm.
int BtlSkillNx::GetCategoryDamage(EDamageValueCategory calcType, int baseDamage, int skillDamage, int chainDamage)
{
    switch (calcType) {
    case Category::Attack:
        return baseDamage;
    case Category::Chain:
        return chainDamage;
    case Category::Skill:
        return baseDamage + skillDamage;
    default:
        return 0;
    }
}

int BtlSkillNx::CalcCritDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                               int skillDamage, int chainDamage)
{
    // Gives only the extra part, which is added to the hit: a rate of 50 on 400 adds 200.
    return BtlConst::CritDmg(battleTerms) * GetCategoryDamage(calcType, baseDamage, skillDamage, chainDamage) / 100;
}

int BtlSkillNx::CalcAttribWinDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                                    int skillDamage, int chainDamage, BattleObject* source, BtlDamageInfo* dmg)
{
    auto* attacker = AsUnit(source);
    if (!dmg || !attacker)
        return 0;
    const int a = BtlConst::AttribWinDmg(battleTerms);
    int b = 0;
    int c = 0;
    const E chainToken = BattleDefine::ChainDamageUpOf(dmg->attrib);
    // Attributes without a chain token of their own skip both bonuses, and with them their rolls.
    if (dmg->chainSource && chainToken != E::Invalid) {
        const BattleUnit* chainSource = dmg->chainSource.Get();
        c = ChainSourceBonus(*attacker, chainSource, chainToken, Tag::ChnDmgUpAttribMember, *dmg, dmg->attrib);
        b = ChainSingleBonus(*attacker, chainSource, chainToken, Tag::ChnDmgUpAttribSingle, *dmg);
    }
    int d = 0;
    // The attacker's own token works outside chains too. It rolls last, after the chain bonuses,
    // with its chance in parameter 0.
    if (const auto token = TokenOf(attacker, OwnAttributeToken(dmg->attrib));
        token && BattleUtil::CheckExec(token->GetForceParam(0)))
        d = token->GetForceParam(1);
    // Points add up before they are applied: 25 + 0 + 15 + 10 on 400 adds 200.
    return GetCategoryDamage(calcType, baseDamage, skillDamage, chainDamage) * (a + b + c + d) / 100;
}

// The result is added like the other terms, so the sign of the configured rate decides whether it
// lowers the hit. No tokens take part.
int BtlSkillNx::CalcAttribLoseDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                                     int skillDamage, int chainDamage)
{
    return BtlConst::AttribLoseDmg(battleTerms) * GetCategoryDamage(calcType, baseDamage, skillDamage, chainDamage) /
           100;
}

int BtlSkillNx::CalcDmgCut(BattleObject* source, BattleObject* target, BtlDamageInfo& dmg)
{
    const auto token = TokenOf(target, E::DmgCut);
    if (!AsUnit(target) || !token)
        return 0;
    // Piercing ignores the whole cut and is tagged only when there was a cut to pierce.
    if (TokenOf(source, E::DmgCutPierce)) {
        dmg.SetIsDmgCutPierce(true);
        return 0;
    }
    // The cut grows with the current Men of whoever gave the token, not of its holder. Once the
    // giver is gone, the unscaled amount remains.
    const auto* granter = AsUnit(token->Source());
    const bool isScaled = granter && BattleDefine::IsApplyMenChangeEffect(E::DmgCut, EBtlParamName::Invalid);
    const int men = isScaled ? const_cast<BattleUnit*>(granter)->Men() : 0;
    // With a strength of 200, a factor of 10 and a Men of 500, the cut is 200 + 50; a reduction of
    // 30 leaves 220.
    const int cut = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::DmgCut, token->ForceValue(), 0) +
                    BtlConst::DamgeCutParam() * men / 100 - TokenParam(target, E::DmgCutDwn, 0);
    // The tag stays off when reductions use up the cut, and the callers then record no cut damage.
    if (cut > 0)
        dmg.SetIsDmgCut(true);
    return std::max(cut, 0);
}

int BtlSkillNx::CalcLifeSteal(BattleUnit* /*sourceUnit*/, int finalDamage, int sourceUnitLs)
{
    return finalDamage * sourceUnitLs / 100;
}

int BtlSkillNx::CalcFixDamage(int forceValue)
{
    return MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::DmgFix, forceValue, 0);
}

// Works from the HP left, so repeated hits shrink; CalcFixDamage_ofMaxHP uses the full Life and
// stays level. Both give 0 without a unit.
int BtlSkillNx::CalcFixDamage_ofNowHP(int forceValue, BattleUnit* battleUnit)
{
    const int percent = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::DmgNowHPPer, forceValue, 0);
    return battleUnit ? PercentOf(percent, battleUnit->NowHp()) : 0;
}

int BtlSkillNx::CalcFixDamage_ofMaxHP(int forceValue, BattleUnit* battleUnit)
{
    const int percent = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::DmgMaxHPPer, forceValue, 0);
    return battleUnit ? PercentOf(percent, battleUnit->Life()) : 0;
}

bool BtlSkillNx::IsAttribWin(EAttributeType source, EAttributeType target)
{
    using A = EAttributeType;
    // Two closed circles of three: Zan beats Totu, Totu beats Kai, Kai beats Zan, and likewise
    // Ten, Jin and Chi. Attributes of different circles, equal ones, Mu and Invalid are neutral.
    static constexpr std::pair<A, A> Wins[] = {{A::Zan, A::Totu}, {A::Totu, A::Kai}, {A::Kai, A::Zan},
                                               {A::Ten, A::Jin},  {A::Jin, A::Chi},  {A::Chi, A::Ten}};
    return std::ranges::count(Wins, std::pair(source, target)) > 0;
}

bool BtlSkillNx::IsAttribLose(EAttributeType source, EAttributeType target)
{
    // Derived from the same table with the sides swapped, so the two answers cannot drift apart.
    return IsAttribWin(target, source);
}

} // namespace VQX::Battle
