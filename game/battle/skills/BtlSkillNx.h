#pragma once

#include "engine/scene/Ref.h"
#include "game/core/Obscured.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/TargetTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace VQX {
struct SkillExecParam;
}

namespace VQX::Battle {

struct ActionLog;
class BattleObject;
class BattleParty;
class BattleState;
struct BattleTerms;
class BattleUnit;
class BtlEffectToken;
class BtlDamageFlag;
struct BtlDamageInfo;
struct BtlEventArgs;
struct BtlEventArgs_Token;
struct BtlEventArgs_Units;
struct CharacterInfoLog;

// What HandleEvent did.
enum class EBtlRetHandleEvent { Ok, NoExec };

// What the resolution of an order's skill did: whether it acted, and the events that its battle collected up to its
// end, in the order raised: the order's own, the skill's hits with their damage records and tokens, and the reactions
// of every skill that heard them. The performance is made of it.
struct SkillOutcome {
    EBtlRetHandleEvent result = EBtlRetHandleEvent::NoExec;
    std::vector<std::shared_ptr<BtlEventArgs>> events;
};

// One skill of one battle participant (a unit, a support card, or one of the battle's own attacks): its master row,
// level and limit breaks, and the counters and flags that decide when it runs. Every battle event reaches it through
// HandleEvent; when its trigger passes, it resolves its effects on its targets there and then.
//
// The rules are spread over files by topic: triggers (BtlSkillNx.cpp), targets (BtlSkillTargets.cpp), hits and
// damage (BtlSkillDamage.cpp), resolution (BtlSkillResolve.cpp), and the other effects (BtlSkillEffects.cpp).
class BtlSkillNx : public std::enable_shared_from_this<BtlSkillNx> {
public:
    using Objects = std::vector<Ref<BattleObject>>;

    // Which part of a hit a damage term is a share of.
    enum class EDamageValueCategory { Invalid = -1, Attack, Chain, Skill };
    // Which dodge rules a hit is checked against (a bit set).
    enum ECheckDgeFlag : int { None = 0, Dge = 1, SureHit = 2, SureDge = 4, All = 7 };

    // Nothing for a missing row, level 0 or an empty id.
    static std::shared_ptr<BtlSkillNx> NewInstance(int ctrlNo, std::shared_ptr<MASTER_DATA_SKILL> skillMasterData,
                                                   int categoryLevel, const LimitBreakList& inLimitBreaks);
    static EBtlSkillType GetSkillTypeFromSkillMasterID(std::string_view id);
    static int CalcLeverageAlpha(int inRemainGauge);

    // Instance and triggers.
    const std::shared_ptr<MASTER_DATA_SKILL>& Data() const { return data; }
    std::string SkillMasterID() const;
    GameDefine::EAttributeType Attribute() const;
    int CategoryLevel() const { return categoryLevel; }
    EBtlSkillType SkillType() const;
    int UseGauge() const;
    bool IsPassive() const;
    bool IsUseSystemParam() const { return _isUseSystemParam(); }
    bool IsStandbyPassive() const { return isStandbyPassive; }
    int ExecCountAll() const { return execCount_All; }
    int ExecCountWave() const { return execCount_Wave; }
    int ExecCountBattleBegin() const { return excuteBattleBegin; }
    int ExecPercentAccum() const { return execPercent_Accum; }
    int LeverageAlpha() const { return leverageAlpha; }
    const LimitBreakList& LimitBreaks() const { return limitBreaks; }
    const std::shared_ptr<ActionLog>& GetActionLog() const { return actionLog; }

    bool PullStandyByPassive();
    void ClearExecCountWave() { execCount_Wave = 0; }
    void SetLeverageAlpha(int inRemainGauge) { leverageAlpha = CalcLeverageAlpha(inRemainGauge); }

    // The entry of every event. `counter` marks a counter attack, whose extra effect row and strength follow.
    EBtlRetHandleEvent HandleEvent(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter = false,
                                   const MASTER_DATA_SKILL_EFFECT* extraSkillEffect = nullptr, int extraForceValue = 0);

    // Resolves the skill for its source's order, its effects taking place at once, and returns what happened.
    SkillOutcome Resolve(BtlEventArgs* activation, BattleObject* source, bool counter,
                         const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);

    // Targets.
    bool GetSelectableTargets(int index, BattleObject* source, Objects& retUnits) const;
    static bool GetSelectableTargets(EBtlNxTargetTeam t0, EBtlNxTargetSelect t1, EBtlNxTargetRange t2,
                                     BattleObject* source, Objects& retObjs);
    bool GetRangeTargets(int index, BattleObject* source, BattleObject* selectedMainTarget, Objects& retUnits) const;
    static bool GetRangeTargets(EBtlNxTargetTeam t0, EBtlNxTargetSelect t1, EBtlNxTargetRange t2,
                                BattleObject* inSource, BattleObject* inSelectedTarget, Objects& retObjs);
    // The range's rule on the selectable targets: a pick, a filter, or all of them.
    static void _applyRange(EBtlNxTargetRange t2, BattleObject* inSource, BattleObject* inSelectedTarget,
                            Objects& retObjs);
    static EBtlNxTargetSelect GetPreferedAtkLine(const BattleUnit* inUnit);
    EBtlNxTargetTeam GetRangeTargetTeamSelect(int index) const;
    bool IsSelectSingle() const;
    static int _getHitTargets(Objects* retActualTargets, BattleObject* inSource, int indexEff, const Objects& targets,
                              EBtlNxHitPrm hitPrm, int hitnum);
    static bool _checkUseCond(EBtlEffCond effCond, BattleObject* source, BattleObject* target);
    static bool IsSklUseCond(BattleObject* source, EBtlSklUseCond inCond);
    static bool _isEqOvraAfflication(const BattleUnit* inUnit, GameDefine::EAffiliation inAffiliation);
    static bool _isEqOvraNo(const BattleUnit* inUnit, int inNo);

    // Hits and damage.
    int _getCheckDgeFlag(int index0) const;
    static bool CalcDge(BattleObject* source, BattleObject* targetUnit, BtlDamageFlag& dmgflg, int checkDgeFlag);
    static bool CalcExecCri(BattleObject* source);
    // The target's damage event, or nothing without a target. `ohgDmgLv` below 1 is a normal or chain attack;
    // `fixedValue` 0 or more is a fixed amount.
    static std::shared_ptr<BtlEventArgs_Units> ApplyDamage(BattleObject* source, BattleObject* targetUnit, int ohgDmgLv,
                                                           const std::shared_ptr<BtlSkillNx>& skill, BtlDamageInfo& dmg,
                                                           int fixedValue);
    // The amount ApplyDamage deals, with the tags it sets on `dmg`, drawn in the same order.
    static int CalcDamage(BattleObject* source, BattleObject* targetUnit, int ohgDmgLv, const BtlSkillNx* skill,
                          BtlDamageInfo& dmg, int fixedValue);
    static int _calcBaseDamage_atk(BattleObject* source, BattleObject* targetUnit, BtlDamageInfo& dmg);
    static int _calcBaseDamage_ohg(BattleObject* source, BattleObject* targetUnit, BtlDamageInfo& dmg);
    static int CalcSkillDamage(int baseDamage, int forceValue, EBtlEffectType effType);
    static int CalcChainDamage(int baseDamage, BattleObject* inSource, BtlDamageInfo* dmg);
    // The critical and the attribute shares, whose rates the kind of battle chooses.
    static int CalcCritDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                              int skillDamage, int chainDamage);
    static int CalcAttribWinDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                                   int skillDamage, int chainDamage, BattleObject* source, BtlDamageInfo* dmg);
    static int CalcAttribLoseDamage(const BattleTerms& battleTerms, EDamageValueCategory calcType, int baseDamage,
                                    int skillDamage, int chainDamage);
    static int CalcDmgCut(BattleObject* source, BattleObject* target, BtlDamageInfo& dmg);
    static int CalcLifeSteal(BattleUnit* sourceUnit, int finalDamage, int sourceUnitLs);
    static int CalcFixDamage(int forceValue);
    static int CalcFixDamage_ofNowHP(int forceValue, BattleUnit* battleUnit);
    static int CalcFixDamage_ofMaxHP(int forceValue, BattleUnit* battleUnit);
    static bool IsAttribWin(GameDefine::EAttributeType source, GameDefine::EAttributeType target);
    static bool IsAttribLose(GameDefine::EAttributeType source, GameDefine::EAttributeType target);
    static int GetCategoryDamage(EDamageValueCategory calcType, int baseDamage, int skillDamage, int chainDamage);

    // Resolution.
    void _applyEffects(int indexEff, BattleObject* source, BattleObject* target, EBtlSklTokenDuration durationType,
                       int durationValue, BtlDamageFlag dmgflg, const MASTER_DATA_SKILL_EFFECT* extraSkillEffect,
                       int extraForceValue);
    void _applyEffect(int index, EBtlEffectType effType, BattleObject* source, BattleObject* target,
                      EBtlSklTokenDuration durationType, int durationValue, bool counter,
                      const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void _applyEffects_Party(int indexEff, BattleObject* source, BattleObject* target,
                             EBtlSklTokenDuration durationType, int durationValue,
                             const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void _applyEffect_Party(int index, EBtlEffectType effType, BattleObject* source,
                            const std::shared_ptr<BattleParty>& targetParty, int forceValue);
    int _getForceValue(BattleObject* source, int inIndexEffect, EBtlEffectType inEffectType) const;
    void ExecCounterExtraSkillEffect(BattleObject* inSource, const Objects& selectedTargets1, bool hit, bool counter,
                                     const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void AddSourceCharacterInfoLog(BattleObject* inSource);
    static void AddTargetCharacterInfoLogs(const Objects& inLogTargets, std::vector<CharacterInfoLog>& out);
    void AddDamageLog(int inDamage, BattleObject* inTarget);

    // Tokens, ailments, heals and gauges.
    std::shared_ptr<BtlEventArgs_Token> ApplyToken(BattleObject* source, BattleObject* target, EBtlEffectType effType,
                                                   int forceValue, EBtlSklTokenDuration durationType,
                                                   int durationValue);
    std::shared_ptr<BtlEventArgs_Token> ApplyStAli(BattleObject* source, BattleUnit* targetUnit, EBtlEffectType effType,
                                                   int forceValue, EBtlSklTokenDuration durationType,
                                                   int durationValue);
    static int CalcStAliPercent(BattleObject* source, BattleUnit* targetUnit, int forceValue, EBtlEffectType inType);
    static int CalcHealValue(BattleObject* source, BattleUnit* targetUnit, int forceValue);
    static int CalcHealRate(BattleObject* source, BattleUnit* targetUnit, int forceValue);
    static int CalcHealRateWithValue(BattleObject* source, BattleUnit* targetUnit, int value);
    void ApplyRessurec(BattleObject* source, BattleUnit* target, int execPercent, int healPercent, int flg);
    void _removeToken(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue);
    void _prolongToken(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue);
    void _prolongToken_Core(BattleObject* source, BattleUnit* target, EBtlEffectType effType,
                            EBtlEffectType srcEffType);
    void _applyRndEffect(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue,
                         EBtlSklTokenDuration durationType, int durationValue);
    void ApplyLineChange(BattleObject* source, BattleUnit* target, EBtlEffectType effType, int forceValue);
    static void ApplySupportUse(BattleObject* source, BattleObject* target);
    void AddOhgGauge(BattleObject* source, BattleUnit* target, EBtlEffectType effType, int inAddValueForce);

    // What the turn and the units ask of the effects.
    static std::shared_ptr<BtlEventArgs_Units> ApplyDamagePoison(BattleUnit* unit);
    static std::shared_ptr<BtlEventArgs_Units> ApplyDamageBleed(BattleUnit* unit);
    static std::shared_ptr<BtlEventArgs_Units> ApplyDamageBadPoison(BattleUnit* unit);
    static std::shared_ptr<BtlEventArgs> ApplayRegen(BattleUnit* unit, const std::vector<EBtlEffectType>& effects);
    static int CalcGutsHp(BattleObject* source, const BtlDamageInfo* dmg);
    static bool CalcExecCounter(BattleObject* target, BattleObject* dmgsource, const BtlDamageInfo* dmg);
    static bool IsOnChangeHP(EBtlEffectType inType);
    static int CalcParamUpValue(BattleObject* source, BattleObject* target, EBtlEffectType inType, int forceValue,
                                int kind);
    static int CalcParamDownValue(BattleObject* source, BattleObject* target, EBtlEffectType inType, int forceValue,
                                  int kind);
    static int CalcParamUpPercentValue(BattleObject* source, BattleObject* target, EBtlEffectType inType,
                                       int forceValue, int kind);
    static int CalcParamDownPercentValue(BattleObject* source, BattleObject* target, EBtlEffectType inType,
                                         int forceValue, int kind);
    static EBtlParamName GetBtlParamNameforBtlEffectType(EBtlEffectType inType, int kind);

    // The types each random effect picks from, filled on first use from the battle's skill parameters.
    static const std::vector<EBtlEffectType>& RandomEffectList(const BattleState* battle, EBtlEffectType randomType);

private:
    bool _isUseSystemParam() const;
    SkillExecParam GetExecParam() const;
    bool _checkExec(BtlEventArgs* inEventArgs, BattleObject* inSource);
    bool IsBarred(BattleUnit* owner, const SkillExecParam& param);
    std::optional<bool> CheckStepTrigger(BtlEventArgs* inEventArgs, BattleObject* inSource, BattleUnit* owner,
                                         const SkillExecParam& param);
    bool PassImmediate(bool r, const SkillExecParam& param);
    bool _checkExecPassive(bool r, const SkillExecParam& param);
    bool PassStandbyOrActivate(BtlEventArgs* inEventArgs, bool isStandbyTrigger, const SkillExecParam& param);
    bool CheckPassiveCondition(BtlEventArgs* inEventArgs, BattleUnit* owner, const SkillExecParam& param);
    bool IsReactiveTrigger(BtlEventArgs* inEventArgs, BattleObject* inSource, const SkillExecParam& param);
    void CountExecution();
    void ApplyHealEffect(EBtlEffectType effType, BattleObject* source, BattleUnit& unit, int force, bool counter);
    void ApplyDamageEffect(EBtlEffectType effType, BattleObject* source, BattleUnit& unit, int force, bool counter);
    int _effectForce(int index, EBtlEffectType effType, BattleObject* source, BattleObject* target,
                     const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void ApplyUnitToken(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                        EBtlSklTokenDuration durationType, int durationValue);
    void ApplyOhgGaugeStop(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                           EBtlSklTokenDuration durationType, int durationValue);
    void ApplyCounterToken(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                           EBtlSklTokenDuration durationType, int durationValue);

    void ResolveSystemAttack(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter,
                             const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    bool SystemAttackOnce(BattleObject* inSource, BattleObject* target, bool counter, const Objects& selectedTargets1,
                          const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void ResolveGroups(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter,
                       const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue);
    void LogTargets(const Objects& targets, bool isBefore);
    // A league battle logs each resolved skill: a new entry that names the skill and its source, and its record in
    // the battle's log once the targets are in it.
    void StartActionLog(BattleObject* inSource);
    void RecordActionLog(const BattleObject* inSource) const;
    std::shared_ptr<BtlSkillNx> Self() { return shared_from_this(); }

    std::shared_ptr<MASTER_DATA_SKILL> data;
    EncInt categoryLevel;
    LimitBreakList limitBreaks;
    std::shared_ptr<ActionLog> actionLog;
    int execCount_All = 0;
    int execCount_Wave = 0;
    int excuteBattleBegin = 0;
    bool isStandbyPassive = false;
    EncInt execPercent_Accum;
    int leverageAlpha = 0;
};

} // namespace VQX::Battle
