/*
 * Sets up a unit from its description, answers the rules' questions about its state and targets,
 * and turns requested acts into sequences. Initial parameters are kept in param, while hp, gauge
 * and effect tokens live in status, which the methods here read and write. Targets and default
 * attacks are found through the battle, so a unit without one gets empty or null answers.
 * RequestAct is the way in for acts: it hands an action to RequestAction and maps the others to
 * system sequences, and neither starts one while a performance is in hand.
 */
#include "game/battle/units/BattleUnit.h"

#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"

namespace VQX::Battle {
namespace {

using GameDefine::ELine;

constexpr const char* DefaultAttackSequence = "SEQDEF_ATKN";
constexpr int Rarity4 = 4;
constexpr int LimitBreaksOfMax = 3;

// The system sequence of an act, or none for an act that is not one.
const char* SystemSequenceOf(EBattleActionType actionType, const BattleTerms& terms)
{
    switch (actionType) {
    case EBattleActionType::Enter:
        return "SEQSYS_ENTERSCN";
    case EBattleActionType::Win:
        return "SEQSYS_VICSCN";
    case EBattleActionType::Lose:
        return terms.IsMultiRaid() ? "SEQSYS_RAIDLOSE" : "SEQSYS_LOSE";
    case EBattleActionType::Pullout:
        return "SEQSYS_PULLOUT";
    default:
        return nullptr;
    }
}

// Counts on from Skill0, so index 2 gives the value of Skill0 plus 2. The skill motions must
// therefore stay consecutive in the enum, and the same holds for the sounds below.
BtlPartyCharaDesc::EMotionType SkillMotion(int index)
{
    return static_cast<BtlPartyCharaDesc::EMotionType>(static_cast<int>(BtlPartyCharaDesc::EMotionType::Skill0) +
                                                       index);
}

BtlPartyCharaDesc::ESoundType SkillSound(int index)
{
    return static_cast<BtlPartyCharaDesc::ESoundType>(static_cast<int>(BtlPartyCharaDesc::ESoundType::Skill0) + index);
}

} // namespace

VQX_COMPONENT(BattleUnit, "VQX.Battle.BattleUnit");

BattleUnit::BattleUnit() : status(std::make_unique<BattleUnitStatus>(*this))
{
    for (auto& cache : springBoneOnOffCaches)
        cache.reset();
}

BattleUnit::~BattleUnit() = default;

// The order matters: the party and description are set before the steps that read them, and the
// skills are made before status is initialised, because status takes their count. A client unit
// gets a command selection, any other unit an AI.
void BattleUnit::Init(std::shared_ptr<BtlPartyCharaDesc> inParam, const std::shared_ptr<BattleParty>& inParty)
{
    SetParty(inParty);
    data = std::move(inParam);
    param = {};
    param.attribute = static_cast<int>(data->CharacterAttribute());
    _updateParams();
    param.isFriend = static_cast<int>(data->is_friend);
    CreateSkills();
    status->Init(*data, SkillCount());
    DispLine = Line();
    if (IsClientTeam()) {
        cmdSel.emplace();
    } else {
        aiCtrl = std::make_shared<BattleUnitAI>();
        aiCtrl->Init(this, data->GetAICtl(), data->GetAILevel());
    }
    // Called for its side effect: the sequence parameters are fetched now if the presentation can
    // supply them, otherwise on a later call.
    SeqUnitParam();
    isNoLipsynch = false;
}

void BattleUnit::_updateParams()
{
    const bool isClient = IsClientTeam();
    // Walks the parameters by number, so their enum values must run without gaps from 0 to Count -
    // 1.
    for (int p = 0; p < BattleUnitParamValues::Count; ++p) {
        const auto name = static_cast<EBtlParamName>(p);
        param.values.SetValue(name, data->GetInitialParam(name, isClient));
    }
    status->ClearFlagAll();
}

void BattleUnit::CreateSkills()
{
    const LimitBreakList limitBreaks = LimitBreaks();
    for (const auto& row : data->skillDatas) {
        // NewSkill is called for a null row too, with level 0, which keeps the calls in step with
        // the description's rows. A unit not built from user data has its skills at level 1.
        int level = 0;
        if (row)
            level = data->IsUserDataUnit()
                        ? data->GetSkillLevelFromType(BtlSkillNx::GetSkillTypeFromSkillMasterID(row->SkillMasterID()))
                        : 1;
        NewSkill(row, level, limitBreaks);
    }
}

Ref<BattleFormation> BattleUnit::Formation() const
{
    const auto owner = Party();
    return owner ? owner->GetFormation(Slot(), Line()) : nullptr;
}

GameDefine::EAttributeType BattleUnit::AttributeType() const
{
    return static_cast<GameDefine::EAttributeType>(param.attribute.value());
}

const BattleSeqParam::UnitParam* BattleUnit::SeqUnitParam()
{
    // The flag, not the pointer, records the fetch, so a null answer is remembered and not asked
    // for again. As long as the presentation offers no lookup, the flag stays unset and the next
    // call tries again.
    if (!isSeqParamFetched && GetBattleObjectPresentation().unitParam) {
        cachedSeqParam = GetBattleObjectPresentation().unitParam(*this);
        isSeqParamFetched = true;
    }
    return cachedSeqParam;
}

bool BattleUnit::IsMob() const
{
    return data && data->IsMob();
}

int BattleUnit::ParamRead(EBtlParamName name)
{
    return status->GetStatusValue(name);
}

int BattleUnit::ResistanceRead(EBtlParamName name)
{
    // The sign test looks at the initial value, not the current one: an initial -5 gives -1
    // whatever effects are active, while an initial 20 gives the current status value.
    return param.values.GetValue(name) < 0 ? -1 : ParamRead(name);
}

void BattleUnit::SetNowHp(int value)
{
    // With a life of 100, 130 becomes 100 and -5 becomes 0. The inner max keeps the upper bound
    // from falling below 0, which std::clamp does not allow.
    const int hp = std::clamp(value, 0, std::max(Life(), 0));
    status->SetNowHp(hp);
    // Any hp above 0 clears the death notice, so a revived unit starts without it; a value of 0
    // leaves the flag as it was.
    if (hp > 0)
        isDeadNotifed = false;
}

float BattleUnit::NowHpRate()
{
    const int life = Life();
    // A life below 1 gives 0 and avoids dividing by zero; 30 hp of 120 gives 0.25.
    return life < 1 ? 0.0f : static_cast<float>(NowHp()) / static_cast<float>(life);
}

bool BattleUnit::IsLeader() const
{
    return data && data->IsLeader();
}

bool BattleUnit::IsBad() const
{
    for (const auto& token : status->EffectTokens()) {
        if (BattleDefine::IsSkillEff_StAli(Battle(), token->EffectType()))
            return true;
    }
    return false;
}

bool BattleUnit::IsBlessing() const
{
    return status->ExistsToken(EBtlEffectType::Blessing) || status->ExistsToken(EBtlEffectType::Blessing_Psv);
}

bool BattleUnit::IsBerserk() const
{
    return status->ExistsToken(EBtlEffectType::BerserkBuff) || status->ExistsToken(EBtlEffectType::BerserkDebuff);
}

GameDefine::EAffiliation BattleUnit::Affiliation() const
{
    return data ? data->Affiliation() : GameDefine::EAffiliation::Invalid;
}

std::string BattleUnit::CardPictureMasterID() const
{
    return data ? data->CardPictureMasterID() : std::string();
}

LimitBreakList BattleUnit::LimitBreaks() const
{
    // Only units built from user data have limit breaks; a missing card or master row gives an
    // empty list, with which the skills are then made.
    if (!data || !data->IsUserDataUnit() || !data->UserData()->readUserUnitCardData)
        return {};
    const auto& card = data->UserData()->readUserUnitCardData;
    return card->readMasterUnitCard ? card->readMasterUnitCard->exp_unit_card_limit_break_master_data_list
                                    : LimitBreakList{};
}

bool BattleUnit::isOvraRare4LimitBreakMAX() const
{
    if (!data || !data->IsUserDataUnit() || !data->UserData()->readUserUnitCardData)
        return false;
    return isRare4LimitBreakMAX(*data->UserData()->readUserUnitCardData);
}

bool BattleUnit::isRare4LimitBreakMAX(const UserUnitCardData& card)
{
    // The comparison is strict: a rarity 4 card with 3 limit breaks does not qualify, one with 4
    // does.
    return card.Rarity_FromMaster() == Rarity4 && card.LimitBreakCount() > LimitBreaksOfMax;
}

void BattleUnit::AddOhgGauge(int value)
{
    // Other teams' units are ignored. The sum is passed on unbounded, so any limit on the gauge
    // has to come from status.
    if (IsClientTeam())
        status->SetNowGauge(status->NowGauge() + value);
}

bool BattleUnit::ConsumeGauge(int value, bool isApplyValue)
{
    // Costs of 0 or less, units outside the client's team and units without user data pass for
    // free, and their gauge is not touched.
    if (value <= 0 || !IsClientTeam() || !data || !data->IsUserDataUnit())
        return true;
    // With 100 in the gauge, a cost of 30 leaves 70 and a cost of 130 is refused without change.
    // When isApplyValue is false this is only a check.
    const int rest = status->NowGauge() - value;
    if (rest < 0)
        return false;
    if (isApplyValue)
        status->SetNowGauge(rest);
    return true;
}

bool BattleUnit::IsCommandInputable(bool isIgnoreBerserk)
{
    // The flag lifts the berserk test alone; death, paralysis, freezing and the bench still block
    // input.
    if (IsDead() || IsParalysis() || IsFreeze() || (!isIgnoreBerserk && IsBerserk()))
        return false;
    return !IsBench();
}

bool BattleUnit::IsAttackableTarget(const BattleObject* target) const
{
    // A null target or an object that is not a unit fails the cast. Two units without a party
    // compare as the same side, so neither can attack the other.
    const auto* unit = dynamic_cast<const BattleUnit*>(target);
    if (!unit || unit->Party() == Party() || !unit->IsTargetable())
        return false;
    // The attacker's own line decides: from the front every targetable opponent is in reach, from
    // the back the target's line matters too, and from any other line nobody is.
    switch (Line()) {
    case ELine::Front:
        return true;
    case ELine::Back:
        // A back-line target can be reached only while nobody stands in front of it.
        return unit->Line() != ELine::Back || !unit->Party() || !unit->Party()->ExistLine(ELine::Front);
    default:
        return false;
    }
}

std::vector<Ref<BattleObject>> BattleUnit::GetAttackableTargets() const
{
    std::vector<Ref<BattleObject>> targets;
    if (const BattleState* battle = Battle()) {
        const Ref<BattleUnit> self(const_cast<BattleUnit*>(this));
        battle->GetObjsBy(targets, [self](const Ref<BattleObject>& object) {
            return self && self->IsAttackableTarget(object.Get());
        });
    }
    return targets;
}

Ref<BattleUnit> BattleUnit::GetDefaultAttackTarget() const
{
    const auto targets = GetAttackableTargets();
    // Takes the first target in the order the battle walks its parties. The cast fits because
    // IsAttackableTarget accepts only units.
    return targets.empty() ? nullptr : targets.front().As<BattleUnit>();
}

std::shared_ptr<BtlSkillNx> BattleUnit::GetAttackSkill() const
{
    if (auto skill = data ? GetSkill(data->GetAttackSkillIndex()) : nullptr)
        return skill;
    const BattleState* battle = Battle();
    return battle ? battle->defaultNormalAttack : nullptr;
}

std::shared_ptr<BtlSkillNx> BattleUnit::GetCounterSkill() const
{
    if (auto skill = data ? GetSkill(data->GetCounterSkillIndex()) : nullptr)
        return skill;
    const BattleState* battle = Battle();
    // A counter falls back on the same default as a normal attack; without a battle there is no
    // skill at all.
    return battle ? battle->defaultNormalAttack : nullptr;
}

std::string BattleUnit::GetAttackSequence() const
{
    const std::string sequence = data ? data->GetSkillSequenceId(data->GetAttackSkillIndex()) : std::string();
    return sequence.empty() ? DefaultAttackSequence : sequence;
}

std::string BattleUnit::GetCounterSequence() const
{
    const std::string sequence = data ? data->GetSkillSequenceId(data->GetCounterSkillIndex()) : std::string();
    return sequence.empty() ? DefaultAttackSequence : sequence;
}

bool BattleUnit::RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime)
{
    // Runs before any refusal, so the described skill changes even when the act is then declined.
    // A missing request or skill describes none.
    DescribeSkill(req && req->Skill ? req->Skill->Data() : nullptr);
    if (actionType == EBattleActionType::Action)
        return RequestAction(std::move(req), startTime);
    const char* sequence = SystemSequenceOf(actionType, Terms());
    if (!sequence || PerfReq())
        return false;
    StartSequence(std::move(req), sequence, startTime);
    return true;
}

bool BattleUnit::RequestAction(std::shared_ptr<BattlePerformance> req, float startTime)
{
    if (PerfReq() || !req)
        return false;
    // Stored as a copy because req is moved into StartSequence at the end, and the steps between
    // still read it.
    perfRequest = req;
    DescribeSkill(req->Skill ? req->Skill->Data() : nullptr);
    // A request without an order counts as Invalid and is played by its skill's own sequence, like
    // any order that is neither an attack nor a counter.
    const auto kind = req->Order ? req->Order->kind : BattleOrder::Kind::Invalid;
    std::string sequence;
    if (kind == BattleOrder::Kind::Attack)
        sequence = GetAttackSequence();
    else if (kind == BattleOrder::Kind::Counter)
        sequence = GetCounterSequence();
    else
        sequence = data->GetSkillSequenceId(GetSkillIndex(req->Skill.get()));
    // A normal attack gets no motion or sound from here. A counter does, looked up by the index of
    // the request's skill, though its sequence came from the counter skill in the description.
    if (kind != BattleOrder::Kind::Attack) {
        const int index = GetSkillIndex(req->Skill.get());
        DescribeMotion(data->GetMotionID(SkillMotion(index)), data->GetSoundID(SkillSound(index)));
    }
    StartSequence(std::move(req), sequence, startTime);
    return true;
}

void BattleUnit::DescribeMotion(std::string motionId, std::string soundId) const
{
    DescribeAction({.motionId = std::move(motionId), .soundId = std::move(soundId)});
}

void BattleUnit::OnUpdate()
{
    SwitchWaitAnim();
    RunAvatarAdjustRequests();
}

void BattleUnit::OnLateUpdate()
{
    // The base class goes first, so the spring bones step from the state it leaves.
    BattleObject::OnLateUpdate();
    StepSpringBones();
}

} // namespace VQX::Battle
