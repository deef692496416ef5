/*
 * Draws a unit's coming acts, counts down their waits, and turns those that are due into commands
 * with a target. `Init` opens the act slots, `LotteryAct` fills the empty ones, `AddWaitCounter`
 * moves the waits, `UpdateCMD` fires acts whose wait is 0, and `GetCMD` hands the commands out.
 * Each slot holds its pending act in `now` and the one just fired in `prv`, so that a delay can
 * still take a fired act back. With a control table the acts come from weighted rows; without one,
 * a random usable skill goes into the first slot. Target choice weighs attribute, line and low HP.
 */
#include "game/battle/units/BattleUnitAI.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/data/master/battle/BattleAI.h"
#include "game/data/master/tables/Skill.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using Kind = BattleOrder::Kind;
using EActKind = BattleUnitAI::EActKind;
using Cond = MASTER_DATA_BATTLE_AI_ACT::ELotteryCond;

constexpr int WaitMax = 9;
// Subtracted from a skill-kind act to get an effect kind: `SkillAny` gives 0, the next act 1, and
// so on. The result is compared with `EBtlNxEffKind`, so the two enums have to keep the same
// order.
constexpr int SkillKindBase = static_cast<int>(EActKind::SkillAny);
// The random bound is excluded, so 3 and 5 give a wait of 3 or 4.
constexpr int SimpleWaitMin = 3;
constexpr int SimpleWaitEnd = 5; // excluded
constexpr float PercentScale = 100.0f;
// The tuning's weights of the target choice, by rule.
constexpr int AitNearDeath = 0;
constexpr int AitFront = 1;
constexpr int AitAttribWin = 2;
constexpr int AitAttribEven = 3;
constexpr int AitAttribLose = 4;

// Acts in this range name one skill directly: the act's value less 1 is the skill's index, and
// `LotterySimple` builds them the other way, as index plus 1.
bool IsSkillSlotAct(EActKind act)
{
    return act >= EActKind::Skill1 && act <= EActKind::Skill20;
}

bool IsSkillKindAct(EActKind act)
{
    return act >= EActKind::SkillAny && act <= EActKind::SkillDebuff;
}

// Passive skills are turned down before the kind is looked at, so `Invalid`, which stands for any
// kind, does not let them in. A skill without data passes for `Invalid` only.
bool IsUsableForKind(const BtlSkillNx* skill, int effKind)
{
    if (!skill || skill->IsPassive())
        return false;
    return effKind == static_cast<int>(EBtlNxEffKind::Invalid) ||
           (skill->Data() && static_cast<int>(skill->Data()->EffKind()) == effKind);
}

// Picks one of the members with the highest weight, uniformly; a draw is made even for one.
Ref<BattleObject> PickHighest(std::vector<std::pair<Ref<BattleObject>, int>> weighted)
{
    if (weighted.empty())
        return nullptr;
    // Sorting downwards gathers the top weight at the front, so an index below the group's size
    // always lands in it. Weights 3, 1, 3 become 3, 3, 1; two share the top, and the draw is 0 or
    // 1. The stable sort keeps equal weights in their given order, so the same roll picks the same
    // target.
    Engine::StableSort(weighted, [](const auto& left, const auto& right) { return left.second > right.second; });
    const int top = weighted.front().second;
    const auto groupSize = std::ranges::count_if(weighted, [top](const auto& entry) { return entry.second == top; });
    return weighted[static_cast<std::size_t>(BattleUtil::GetRandomInt(0, static_cast<int>(groupSize)))].first;
}

// The upper bound of the draw is excluded, so the size itself is never used as an index. An empty
// group gives null without a draw.
Ref<BattleObject> PickUniform(const std::vector<Ref<BattleObject>>& group)
{
    if (group.empty())
        return nullptr;
    return group[static_cast<std::size_t>(BattleUtil::GetRandomInt(0, static_cast<int>(group.size())))];
}

Ref<BattleObject> DecideWeighted(BattleUnit* unit, int attribWin, int front, int lowerHp)
{
    if (!unit)
        return nullptr;
    // Each rule is rolled once for the whole choice, not once per target, so all targets are
    // weighed by the same rules. If all three fail, each target weighs 0 and the choice is
    // uniform.
    const bool isAttrib = BattleUtil::CheckExec(attribWin);
    const bool isFront = BattleUtil::CheckExec(front);
    const bool isLowerHp = BattleUtil::CheckExec(lowerHp);
    std::vector<std::pair<Ref<BattleObject>, int>> weighted;
    for (const Ref<BattleObject>& object : unit->GetAttackableTargets()) {
        const Ref<BattleUnit> target = object.As<BattleUnit>();
        if (!target)
            continue;
        int weight = 0;
        if (isAttrib) {
            // The weights add up. If the tuning gave 30 for a winning attribute and 20 for the
            // front line, a front target with a losing attribute worth 5 would weigh 25 and lose
            // to a winning one behind it with 30.
            if (BtlSkillNx::IsAttribWin(unit->AttributeType(), target->AttributeType()))
                weight += BtlConst::GetAIT(AitAttribWin);
            else if (BtlSkillNx::IsAttribLose(unit->AttributeType(), target->AttributeType()))
                weight += BtlConst::GetAIT(AitAttribLose);
            else
                weight += BtlConst::GetAIT(AitAttribEven);
        }
        if (isFront && target->Line() == GameDefine::ELine::Front)
            weight += BtlConst::GetAIT(AitFront);
        if (isLowerHp && BattleUtil::IsNearDeath(target->NowHp(), target->Life(), false))
            weight += BtlConst::GetAIT(AitNearDeath);
        weighted.emplace_back(object, weight);
    }
    return PickHighest(std::move(weighted));
}

bool IsHealCandidate(BattleUnit& unit)
{
    return unit.NowHp() >= 1 && !unit.IsBench();
}

// Looks for a target in three steps: members near death, then any wounded member, then the skill's
// selectable list as given. With nobody near death, a member at 700 of 1000 HP is preferred to
// those at full HP; with all at full HP, any of the list may be drawn.
Ref<BattleObject> DecideHealTarget(BattleUnit* unit, const BtlSkillNx& skill)
{
    BtlSkillNx::Objects candidates;
    skill.GetSelectableTargets(0, unit, candidates);
    if (candidates.empty())
        return nullptr;
    // Filters the selectable list by the given test, leaving out fallen and benched members
    // whatever the test says.
    auto groupOf = [&candidates](auto&& test) {
        std::vector<Ref<BattleObject>> group;
        for (const Ref<BattleObject>& object : candidates)
            if (const Ref<BattleUnit> member = object.As<BattleUnit>();
                member && IsHealCandidate(*member) && test(*member))
                group.push_back(object);
        return group;
    };
    std::vector<Ref<BattleObject>> group =
        groupOf([](BattleUnit& member) { return BattleUtil::IsNearDeath(member.NowHp(), member.Life(), false); });
    if (group.empty())
        group = groupOf([](BattleUnit& member) { return member.NowHp() < member.Life(); });
    return PickUniform(group.empty() ? candidates : group);
}

} // namespace

void BattleUnitAI::Init(const Ref<BattleUnit>& inUnit, std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> inCtl, int inLevel)
{
    // Has to come first: `UsableSkills` below returns an empty list while the unit is null, and
    // the first slot would then stay closed.
    unit = inUnit;
    ctl = std::move(inCtl);
    level = inLevel;
    if (ctl) {
        // Opens a slot by pointing it at act group 0, and only if the table names an act for it.
        // `LotterySlot` passes over any slot whose `next` is negative.
        for (int slot = 0; slot < ACT_MAX; ++slot)
            if (!ctl->GetActID(slot).empty())
                acts[slot].now.next = 0;
    } else if (!UsableSkills(static_cast<int>(EBtlNxEffKind::Invalid)).empty()) {
        acts[0].now.next = 0;
    }
}

std::string BattleUnitAI::CTLID() const
{
    return ctl ? ctl->BattleAICtlMasterID() : std::string();
}

std::string BattleUnitAI::GetACTID(int index) const
{
    return ctl ? ctl->GetActID(index) : std::string();
}

// Keeps waits within 0 to 9: 8 + 3 gives 9 and 1 - 2 gives 0. Since no wait drops below 0,
// `UpdateCMD` can test for exactly 0.
int BattleUnitAI::ClampWait(int wait)
{
    return std::clamp(wait, 0, WaitMax);
}

// While this holds, due acts do not fire and waits do not fall at the turn's end. Without a unit
// it is false.
bool BattleUnitAI::IsStopped() const
{
    return unit && (unit->IsParalysis() || unit->IsFreeze() || unit->IsBlkOhg());
}

// Returns skill indices in ascending order, not the skills themselves, so they can go straight
// into an act or a command.
std::vector<int> BattleUnitAI::UsableSkills(int effKind) const
{
    std::vector<int> usable;
    if (!unit)
        return usable;
    for (int index = 0; index < unit->SkillCount(); ++index)
        if (IsUsableForKind(unit->GetSkill(index).get(), effKind))
            usable.push_back(index);
    return usable;
}

void BattleUnitAI::LotteryAct()
{
    // Forgets what fired before. From here on a delay can no longer take that act back, since
    // `AddWaitCounter` looks for a skill act in `prv`.
    for (tACT& slot : acts)
        slot.prv = {};
    if (!ctl) {
        LotterySimple();
        return;
    }
    for (int slot = 0; slot < ACT_MAX; ++slot)
        LotterySlot(slot);
}

bool BattleUnitAI::IsUsableAct(EActKind act) const
{
    if (IsSkillSlotAct(act)) {
        const auto skill = unit->GetSkill(static_cast<int>(act) - 1);
        return skill && !skill->IsPassive();
    }
    // A unit with no skills at all passes this test. When such an act comes due it finds no skill,
    // gives no command, and leaves the turn to the normal attack unless another slot gives one.
    if (IsSkillKindAct(act))
        return unit->SkillCount() == 0 || !UsableSkills(static_cast<int>(act) - SkillKindBase).empty();
    return true;
}

// Starts from the row's base weight and adds the value of each condition that holds. With a base
// of 50 and a bonus of 40 for HP below 30%, a unit at a rate of 0.25 gets 90 and one at 0.5 gets
// 50.
int BattleUnitAI::WeightOf(const MASTER_DATA_BATTLE_AI_ACT& row, const tACT& slot) const
{
    int weight = row.Exec();
    for (int entry = 0; entry < row.GetLotteryCount(); ++entry) {
        const MASTER_DATA_BATTLE_AI_ACT::LotteryInfo lottery = row.GetLottery(entry);
        bool holds = false;
        switch (lottery.Cond()) {
        case Cond::HpLowerSelf:
            holds = unit->NowHpRate() < static_cast<float>(lottery.Param()) / PercentScale;
            break;
        case Cond::AILevel:
            holds = level >= lottery.Param();
            break;
        // Holds if this slot has drawn the row since its history was last cleared; rows are
        // matched by address.
        case Cond::Lotteried:
            holds = slot.prevActs.contains(&row);
            break;
        default:
            break;
        }
        if (holds)
            weight += lottery.Value();
    }
    // Values may be negative, so a base of 50 with -70 ends at 0. Without the floor it would lower
    // the total and distort the shares of the other rows.
    return std::max(weight, 0);
}

void BattleUnitAI::LotterySlot(int index)
{
    tACT& slot = acts[index];
    // A closed slot stays empty, and an act still waiting is kept, so repeated lotteries do not
    // replace it.
    if (slot.now.next < 0 || slot.now.act != EActKind::Invalid)
        return;
    // Uses the group named by the last act, falling back to group 0 when that group has no rows.
    ActList group = ctl->GetActList(index, slot.now.next);
    if (group.empty())
        group = ctl->GetActList(index, 0);
    if (group.empty()) {
        Log::Warning("no zero act:{}", ctl->GetActID(index));
        return;
    }
    // A copy, because the history check at the end needs the whole group and not just the rows
    // usable now.
    ActList candidates = group;
    std::erase_if(candidates,
                  [this](const auto& row) { return !row || !IsUsableAct(static_cast<EActKind>(row->Act())); });
    std::vector<int> weights;
    int sum = 0;
    for (const auto& row : candidates) {
        weights.push_back(WeightOf(*row, slot));
        sum += weights.back();
    }
    // Rolls 1 to the sum, as the upper bound is excluded. With weights 20, 0, 30, a roll of 20
    // drops to 0 at the first row; 21 leaves 1 after the first, still 1 after the second, and -29
    // at the third. A row of weight 0 thus gets no share.
    int roll = BattleUtil::GetRandomInt(1, sum + 1);
    std::size_t chosen = candidates.size();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        roll -= weights[i];
        if (roll < 1) {
            chosen = i;
            break;
        }
    }
    if (chosen == candidates.size() && !candidates.empty())
        chosen = candidates.size() - 1;
    // Covers both an empty candidate list and weights that are all 0. The slot stays open with its
    // group unchanged, so the next lottery tries again.
    if (chosen >= candidates.size() || weights[chosen] < 1)
        return;
    const auto& row = candidates[chosen];
    // Includes any delay kept while the slot had no act to put it on: a row's wait of 4 with 2
    // carried over starts at 6. The carried delay is read here and cleared only afterwards, so it
    // counts once.
    slot.now = {.data = row,
                .no = row->No(),
                .act = static_cast<EActKind>(row->Act()),
                .wait = ClampWait(row->Wait() + addWait[index]),
                .next = row->Next()};
    slot.prevActs.insert(row.get());
    addWait[index] = 0;
    // Once every row of the group has been drawn, their marks are dropped, including that of the
    // row just chosen, and the `Lotteried` condition starts afresh. Rows of other groups keep
    // their marks.
    if (std::ranges::all_of(group, [&slot](const auto& member) { return slot.prevActs.contains(member.get()); }))
        for (const auto& member : group)
            slot.prevActs.erase(member.get());
}

void BattleUnitAI::LotterySimple()
{
    tACT& slot = acts[0];
    if (slot.now.act != EActKind::Invalid)
        return;
    const std::vector<int> usable = UsableSkills(static_cast<int>(EBtlNxEffKind::Invalid));
    if (usable.empty())
        return;
    const int index = usable[static_cast<std::size_t>(BattleUtil::GetRandomInt(0, static_cast<int>(usable.size())))];
    // In PvE the wait follows the skill's gauge cost, so a cost of 12 is cut to 9 by the clamp;
    // otherwise it is random.
    const int wait = unit->Terms().IsPvE() ? unit->GetSkill(index)->UseGauge()
                                           : BattleUtil::GetRandomInt(SimpleWaitMin, SimpleWaitEnd);
    // There is no table row behind this act, hence the null data and the -1 values. The skill
    // index is stored plus 1, which `UpdateCMD` takes off again.
    slot.now = {.data = nullptr,
                .no = -1,
                .act = static_cast<EActKind>(index + 1),
                .wait = ClampWait(wait + addWait[0]),
                .next = -1};
    addWait[0] = 0;
}

void BattleUnitAI::UpdateCMD()
{
    cmds = {};
    // -1 marks a slot that gave no command this turn; `CancelFiredAct` relies on it to know there
    // is no order to take back.
    firedCmdIndex = {-1, -1, -1};
    bool isAnyCommand = false;
    for (int slot = 0; slot < ACT_MAX; ++slot) {
        const tACT& act = acts[slot];
        // A stopped unit keeps its due act at wait 0, so it fires at the first update after the
        // stop has ended.
        if (act.now.act == EActKind::Invalid || act.now.wait != 0 || IsStopped())
            continue;
        const auto empty = std::ranges::find_if(cmds, [](const tCMD& cmd) { return cmd._kind == Kind::Invalid; });
        const int cmdIndex = static_cast<int>(empty - cmds.begin());
        int skillIndex = -1;
        if (IsSkillSlotAct(act.now.act)) {
            skillIndex = static_cast<int>(act.now.act) - 1;
        } else if (IsSkillKindAct(act.now.act)) {
            // For an act that names a kind, the skill is drawn now and not at the lottery, so it
            // fits the skills usable at this moment.
            const std::vector<int> usable = UsableSkills(static_cast<int>(act.now.act) - SkillKindBase);
            if (!usable.empty())
                skillIndex =
                    usable[static_cast<std::size_t>(BattleUtil::GetRandomInt(0, static_cast<int>(usable.size())))];
        }
        if (skillIndex >= 0 && empty != cmds.end()) {
            *empty = {Kind::Ohgi, skillIndex, DecideMainTarget(unit.Get(), unit->GetSkill(skillIndex).get(), nullptr)};
            firedCmdIndex[slot] = cmdIndex;
            isAnyCommand = true;
        }
        // The slot fires even if no skill was found or no command place was free. It must come
        // after the code above, which still reads the pending act through a reference that this
        // call clears.
        FireSlot(slot);
    }
    // The normal attack stands in only when no slot gave a skill command.
    if (!isAnyCommand)
        _setAttackCMD();
}

void BattleUnitAI::FireSlot(int slot)
{
    tACT& act = acts[slot];
    // The copy is what `CancelFiredAct` restores. Of the pending act only `next` survives, so the
    // following lottery draws from the group the fired act named.
    act.prv = act.now;
    act.now = {.next = act.now.next};
}

bool BattleUnitAI::_setAttackCMD()
{
    // Unlike `IsStopped`, this ignores a skill block: a unit with only that effect holds back its
    // acts but still attacks.
    if (!unit || unit->IsParalysis() || unit->IsFreeze())
        return false;
    const auto empty = std::ranges::find_if(cmds, [](const tCMD& cmd) { return cmd._kind == Kind::Invalid; });
    if (empty == cmds.end())
        return false;
    *empty = {Kind::Attack, -1, DecideMainTarget(unit.Get(), nullptr, nullptr)};
    return true;
}

// The outputs are written on failure too, so a caller never sees values from an earlier call. For
// `Ohgi` the argument is the skill's index; for a normal attack it is -1.
bool BattleUnitAI::GetCMD(int index, Kind& outKind, int& outArg, Ref<BattleObject>& outTarget) const
{
    if (index < 0 || index >= CMD_MAX || cmds[index]._kind == Kind::Invalid) {
        outKind = Kind::Invalid;
        outArg = -1;
        outTarget = nullptr;
        return false;
    }
    outKind = cmds[index]._kind;
    outArg = cmds[index]._arg;
    outTarget = cmds[index]._target;
    return true;
}

// -1 means there is no counter to show; 0 is a real value, an act that is due.
int BattleUnitAI::GetWaitCounter(int index) const
{
    if (!unit || unit->IsClientTeam() || IsStopped() || index < 0 || index >= ACT_MAX)
        return -1;
    const EActKind act = acts[index].now.act;
    return act == EActKind::Invalid || act == EActKind::None ? -1 : acts[index].now.wait;
}

void BattleUnitAI::AddWaitCounter(int value, bool isTurnEnd)
{
    if (!unit || unit->IsClientTeam())
        return;
    // At the turn's end only waits of 1 or more move, and a stopped unit's waits stand still. With
    // a value of -1, a wait of 1 becomes 0 and the act fires at the next `UpdateCMD`.
    if (isTurnEnd) {
        if (IsStopped())
            return;
        for (tACT& act : acts)
            if (act.now.wait >= 1)
                act.now.wait = ClampWait(act.now.wait + value);
        return;
    }
    bool isCancelled = false;
    for (int slot = 0; slot < ACT_MAX; ++slot) {
        tACT& act = acts[slot];
        // An act still waiting is simply shifted. One that has already fired has nothing left to
        // shift, so a positive value tries to take it back instead.
        if (act.now.wait >= 1)
            act.now.wait = ClampWait(act.now.wait + value);
        else if (value >= 1 && (IsSkillSlotAct(act.prv.act) || IsSkillKindAct(act.prv.act)))
            CancelFiredAct(slot, value, isCancelled);
    }
    // Counted after the loop, because taking acts back empties their commands.
    const bool hasAttack = std::ranges::any_of(cmds, [](const tCMD& cmd) {
        return cmd._kind == Kind::Attack || cmd._kind == Kind::Ohgi || cmd._kind == Kind::Counter;
    });
    // `_setAttackCMD` changes the commands, so it stands last and runs only if an act was taken
    // back and no attacking command is left.
    if (!isCancelled || hasAttack || !_setAttackCMD())
        return;
    if (BattleCourse* course = unit ? unit->Course() : nullptr) {
        const auto attack = std::ranges::find_if(cmds, [](const tCMD& cmd) { return cmd._kind == Kind::Attack; });
        // Taking the act back removed its order from the course, so the replacement attack has to
        // be entered there as well; filling the command alone would not do that.
        course->NewAttackOrder(unit, attack->_target);
    }
}

// A delay on an act that fired this turn takes its waiting order back and puts the act back to wait; once the order
// has run, the delay is kept for the slot's next act.
void BattleUnitAI::CancelFiredAct(int slot, int value, bool& isCancelled)
{
    tACT& act = acts[slot];
    BattleCourse* course = unit ? unit->Course() : nullptr;
    const int cmdIndex = firedCmdIndex[slot];
    // Nothing is removed if the slot gave no command or the order is no longer waiting; the count
    // then stays 0.
    const int removed = course && cmdIndex >= 0 ? course->CancelOrder(unit, cmdIndex) : 0;
    if (removed < 1) {
        addWait[slot] += value;
        return;
    }
    // Frees the command's place, which `_setAttackCMD` may then use for the replacement attack.
    cmds[cmdIndex] = {};
    firedCmdIndex[slot] = -1;
    // Restores the act whole, its next group included, before the delay is added. It fired at wait
    // 0, so a delay of 2 leaves it waiting 2. With `prv` cleared, a further delay in the same turn
    // just adds to that wait.
    act.now = act.prv;
    act.prv = {};
    act.now.wait = ClampWait(act.now.wait + value);
    isCancelled = true;
}

// The parameter `unit` hides the member of that name, so the choice rests on the unit passed in,
// including its own AI table. The skill's first target setting comes first; a single enemy target,
// or no setting at all, goes on to the weighted choice.
Ref<BattleObject> BattleUnitAI::DecideMainTarget(BattleUnit* unit, const BtlSkillNx* skill,
                                                 const tDecideMainTargetParam* inParam)
{
    if (!unit)
        return nullptr;
    if (skill && skill->Data()) {
        if (const std::optional<SkillTarget> target = skill->Data()->GetTargetParam(0)) {
            if (target->team == EBtlNxTargetTeam::Self)
                return Ref<BattleObject>(unit);
            if (target->team != EBtlNxTargetTeam::Ally && target->team != EBtlNxTargetTeam::Enemy)
                return nullptr;
            // A skill that hits more than one target gets no main target, so null here is a normal
            // answer and not a failure.
            if (target->range != EBtlNxTargetRange::Single)
                return nullptr;
            if (target->team == EBtlNxTargetTeam::Ally) {
                if (skill->Data()->EffKind() == EBtlNxEffKind::Heal)
                    return DecideHealTarget(unit, *skill);
                BtlSkillNx::Objects candidates;
                skill->GetSelectableTargets(0, unit, candidates);
                // Ally skills other than heals have no preference and draw evenly from the
                // selectable list.
                return PickUniform(candidates);
            }
        }
    }
    // Checked before the given percentages and the AI table, so berserk overrides both. After it
    // come the caller's percentages, then the unit's table, then the PvE defaults.
    if (unit->IsBerserk())
        return DecideWeighted(unit, BtlConst::BerserkPrioAttribWin(), BtlConst::BerserkPrioFront(),
                              BtlConst::BerserkPrioLowerHp());
    if (inParam)
        return DecideWeighted(unit, inParam->execPercent_AttribWin, inParam->execPercent_Front,
                              inParam->execPercent_LowerHp);
    if (const BattleUnitAI* ai = unit->AICtrl(); ai && ai->ctl)
        return DecideWeighted(unit, ai->ctl->PrioAttribWin(), ai->ctl->PrioFront(), ai->ctl->PrioLowerHp());
    return DecideWeighted(unit, BtlConst::PvEPrioAttribWin(), BtlConst::PvEPrioFront(), BtlConst::PvEPrioLowerHp());
}

// Weighs a list supplied by the caller, with no acting unit and so no attribute rule. Targets that
// match neither rule stay in with weight 0, so an answer still comes back when no rule applies;
// null comes only from a list without units.
Ref<BattleObject>
BattleUnitAI::DecideMainTargetDamageAndDebuffSupportSKill(const std::vector<Ref<BattleObject>>& inTargets,
                                                          int inExecPercent_Front, int inExecPercent_LowerHp)
{
    const bool isFront = BattleUtil::CheckExec(inExecPercent_Front);
    const bool isLowerHp = BattleUtil::CheckExec(inExecPercent_LowerHp);
    std::vector<std::pair<Ref<BattleObject>, int>> weighted;
    for (const Ref<BattleObject>& object : inTargets) {
        const Ref<BattleUnit> target = object.As<BattleUnit>();
        if (!target)
            continue;
        int weight = 0;
        if (isFront && target->Line() == GameDefine::ELine::Front)
            weight += BtlConst::GetAIT(AitFront);
        if (isLowerHp && BattleUtil::IsNearDeath(target->NowHp(), target->Life(), false))
            weight += BtlConst::GetAIT(AitNearDeath);
        weighted.emplace_back(object, weight);
    }
    return PickHighest(std::move(weighted));
}

} // namespace VQX::Battle
