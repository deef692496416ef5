#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleTerms.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/Obscured.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace VQX::Battle {

enum class EBtlEffectType;
class BattleActionLog;
class BattleObject;
class BattleParty;
class BattleSkillParam;
class BattleUnit;
class BtlEffectToken;
class BtlResultInfo;
class BtlSkillNx;
struct BattleOrder;
struct BtlDamageInfo;
struct BtlEventArgs;
struct BtlEventArgs_AddOhgGauge;
struct BtlEventArgs_BlkOhgGauge;
struct BtlEventArgs_BlkStopOhgGauge;
struct BtlEventArgs_FreezeUnthaw;
struct BtlEventArgs_Skill;
struct BtlEventArgs_Token;
enum class BtlEventType;

// What the rules raise that the battle's course takes up: the events, which every unit's skills hear at once, and the
// orders that an enemy's AI queues and takes back. The battle's controller is the one there is; the rules reach it
// through the battle they are handed.
class BattleCourse {
public:
    virtual ~BattleCourse() = default;

    virtual std::shared_ptr<BtlEventArgs_Token>
    DispatchEvent_Token(std::shared_ptr<BtlEffectToken> effectToken, Ref<BattleObject> source, Ref<BattleUnit> target,
                        BtlEventType eventType, bool isDispatch, EBtlEffectType inTriggerEffType,
                        std::shared_ptr<BtlSkillNx> skill, EBtlEffectType srcEffType) = 0;
    virtual std::shared_ptr<BtlEventArgs_AddOhgGauge>
    DispatchEvent_AddOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0) = 0;
    virtual std::shared_ptr<BtlEventArgs_BlkOhgGauge>
    DispatchEvent_BlkAddOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0) = 0;
    virtual std::shared_ptr<BtlEventArgs_BlkOhgGauge>
    DispatchEvent_BlkSubOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0) = 0;
    virtual std::shared_ptr<BtlEventArgs_BlkStopOhgGauge>
    DispatchEvent_BlkStopOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0) = 0;
    virtual std::shared_ptr<BtlEventArgs_Skill>
    DispatchEvent_UnitDamage(Ref<BattleObject> source, Ref<BattleObject> target, int damage, int prevHp, int nextHp,
                             const BtlDamageInfo* damageInfo, BtlEventType eventType, bool isDispatch) = 0;
    virtual std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_PartyEffect(Ref<BattleObject> source,
                                                                          std::shared_ptr<BattleParty> target,
                                                                          BtlEventType eventType, bool isDispatch) = 0;
    // None for no target.
    virtual std::shared_ptr<BtlEventArgs_Skill> DispatchEvent_UnitKill(Ref<BattleObject> killer,
                                                                       Ref<BattleObject> killed, int damage,
                                                                       const BtlDamageInfo* damageInfo,
                                                                       bool isDispatch) = 0;
    virtual std::shared_ptr<BtlEventArgs_FreezeUnthaw> DispatchEvent_FreezeUnthaw(Ref<BattleObject> source,
                                                                                  Ref<BattleObject> target) = 0;
    virtual void DispatchEvent(const std::shared_ptr<BtlEventArgs>& eventArgs, bool isDispatchSkill) = 0;
    // True when the performance being played has an event that meets the condition.
    virtual bool _existsEventOnCurPerf(const std::function<bool(const BtlEventArgs&)>& condition) const = 0;

    virtual std::shared_ptr<BattleOrder> NewAttackOrder(const Ref<BattleUnit>& sourceUnit,
                                                        Ref<BattleObject> mainTarget) = 0;
    virtual std::shared_ptr<BattleOrder> NewCounterOrder(const Ref<BattleObject>& source, Ref<BattleObject> mainTarget,
                                                         bool isCounter) = 0;
    // Removes the unit's orders made by that AI command; how many.
    virtual int CancelOrder(const Ref<BattleUnit>& inUnit, int indexCMD) = 0;
};

// One battle as its rules see it: what it is fought under, the parties and their places, the waiting orders, the wave
// and the turn, the chain being resolved and the tallies of the skill being resolved. The controller owns it for the
// whole battle and hands it to the rules: a party points back to it, so that a unit and the skills acting on it reach
// their battle through the unit (`BattleObject::Battle`). A unit made without a party has none, and the rules then act
// on it alone.
class BattleState {
public:
    using PartyPtr = std::shared_ptr<BattleParty>;
    using UnitTest = std::function<bool(const Ref<BattleUnit>&)>;
    using ObjectTest = std::function<bool(const Ref<BattleObject>&)>;

    static constexpr int ClientTeam = 0;
    static constexpr int EnemyTeam = 1;
    static constexpr int PlacementCount = 16;

    BattleState();

    // The course that takes up the rules' events and orders; none in a battle of units alone.
    BattleCourse* Course() const { return course; }
    void SetCourse(BattleCourse* inCourse) { course = inCourse; }
    // The record in which the rules tally how each unit fares (damage taken, the most of one performance, deaths),
    // which the report and the result screen read: the hand-over's; none in a battle of units alone, which tallies
    // nothing.
    BtlResultInfo* Result() const { return result; }
    void SetResult(BtlResultInfo* inResult) { result = inResult; }
    // The skill parameters that class the effects (ailments, buffs, debuffs, pluses and what cannot be removed,
    // `BattleDefine::IsSkillEff_StAli` and the rest): those of the battle's common resource, which the presenter hands
    // it as the resource loads; none in a battle of units alone that was handed none, where no effect is of a class.
    const BattleSkillParam* SkillParam() const { return skillParam.Get(); }
    void SetSkillParam(Asset<BattleSkillParam> param) { skillParam = std::move(param); }

    // Parties.
    PartyPtr GetPartyFromTeam(int team) const;
    PartyPtr ClientParty() const { return GetPartyFromTeam(ClientTeam); }
    PartyPtr EnemyParty() const { return GetPartyFromTeam(EnemyTeam); }
    void GetUnitsBy(std::vector<Ref<BattleUnit>>& units, const UnitTest& condition) const;
    void GetObjsBy(std::vector<Ref<BattleObject>>& objs, const ObjectTest& condition) const;
    void FuncUnitsBy(const std::function<void(const Ref<BattleUnit>&)>& action) const;
    // No side has a blessing and fewer than two units are alive.
    bool IsLastAliveUnit() const;
    // A positive number for every battle object and skill.
    int NewCtrlNo();

    // Places: indices 0-7 are the client's side, 8-15 the enemy's.
    Vector3 GetCharacterPlacement(int inTeam, int inSlot, int line) const;
    Vector3 GetCharacterPlacementOfs(int inTeam, int inSlot, int line) const;
    float GetBaseRotY(int team) const;
    Vector3 GetCenterPlacement(int team) const;
    void SetCenterPlacement(Vector3 inPos, bool isClientSide);
    void SetCharacterPlacement(const std::array<Vector3, 8>& patternPositions, bool isClientSide);

    // The developer's switches for hits that always land critically or are always dodged; off in this edition.
    bool IsDebugForceCrit() const { return false; }
    bool IsDebugForceDodge() const { return false; }

    // Hands over the events collected since the last hand-over, in the order raised, and starts collecting anew.
    std::vector<std::shared_ptr<BtlEventArgs>> TakeEvents() { return std::exchange(eventsList, {}); }

    // The waiting support orders include that card's.
    bool IsSupportQueued(const Ref<BattleObject>& card) const;

    BattleTerms terms;
    std::vector<PartyPtr> partyHolder;
    std::vector<std::shared_ptr<BattleOrder>> waitOrders;
    // The events raised since they were last taken or cleared: the course adds each one it dispatches, and the
    // skill being resolved hands them to its caller (`BtlSkillNx::Resolve`).
    std::vector<std::shared_ptr<BtlEventArgs>> eventsList;
    int waveIndex = 0;
    EncInt globalTurnCount = 1;
    EncInt waveTurnCount = 1;
    RaidLocalData raidLocalData;
    std::shared_ptr<BattleActionLog> actionLog;
    // The attacks that a unit without one of its own uses.
    std::shared_ptr<BtlSkillNx> defaultNormalAttack;
    std::shared_ptr<BtlSkillNx> defaultChainAttack;
    std::shared_ptr<BtlSkillNx> defaultContinueRessurec;

    // The chain being resolved, and what the skill being resolved has done so far.
    int chainCur = 0;
    bool chainLast = false;
    Ref<BattleUnit> chainSource;
    std::vector<Ref<BattleUnit>> chainList;
    std::vector<Ref<BattleObject>> workSelectedTargets0;
    std::vector<Ref<BattleObject>> workSelectedTargets1;
    EncInt mixDamage;
    std::map<const BattleUnit*, bool> turnCounter;
    int ctrlNoGen = 0;

private:
    Vector3 _GetCharacterPlacement(int inTeam, int inSlot, int line, bool isOfs) const;

    BattleCourse* course = nullptr;
    BtlResultInfo* result = nullptr;
    Asset<BattleSkillParam> skillParam;
    std::array<Vector3, 2> centerPlacementPositions{};
    std::array<Vector3, PlacementCount> characterPlacementPositions{};
    std::array<Vector3, PlacementCount> characterPlacementPositionOfs{};
};

} // namespace VQX::Battle
