#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/units/BattleOrder.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace VQX {
class MASTER_DATA_BATTLE_AI_ACT;
class MASTER_DATA_BATTLE_AI_CTL;
} // namespace VQX

namespace VQX::Battle {

class BattleObject;
class BattleUnit;
class BtlSkillNx;

// An enemy's mind: up to three act slots that each draw a weighted act from their table, wait some turn ends, then
// become the turn's commands; and the choice of whom to hit, which the automatic commands share.
class BattleUnitAI {
public:
    static constexpr int CMD_MAX = 3;
    static constexpr int ACT_MAX = 3;

    enum class EActKind {
        Invalid = -1,
        None = 0,
        Skill1 = 1,
        Skill20 = 20,
        SkillAny = 100,
        SkillHeal = 101,
        SkillBuff = 102,
        SkillDamage = 103,
        SkillDebuff = 104,
    };

    struct tCMD {
        BattleOrder::Kind _kind = BattleOrder::Kind::Invalid;
        int _arg = -1;
        Ref<BattleObject> _target;
    };

    struct tACT {
        struct WORK {
            std::shared_ptr<MASTER_DATA_BATTLE_AI_ACT> data;
            int no = -1;
            EActKind act = EActKind::Invalid;
            int wait = -1;
            int next = -1;
        };

        // What the continue snapshot keeps of the pending act.
        int ActNoNow() const { return static_cast<int>(now.act); }
        void SetActNoNow(int value) { now.act = static_cast<EActKind>(value); }
        int No() const { return now.no; }
        void SetNo(int value) { now.no = value; }
        int Next() const { return now.next; }
        void SetNext(int value) { now.next = value; }
        int Wait() const { return now.wait; }
        void SetWait(int value) { now.wait = value; }

        WORK now;
        WORK prv;
        std::set<const MASTER_DATA_BATTLE_AI_ACT*> prevActs;
    };

    struct tDecideMainTargetParam {
        int execPercent_AttribWin = 0;
        int execPercent_Front = 0;
        int execPercent_LowerHp = 0;
    };

    void Init(const Ref<BattleUnit>& inUnit, std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> inCtl, int inLevel);
    void LotteryAct();
    void UpdateCMD();
    bool GetCMD(int index, BattleOrder::Kind& outKind, int& outArg, Ref<BattleObject>& outTarget) const;
    void AddWaitCounter(int value, bool isTurnEnd);
    int GetWaitCounter(int index) const;
    tACT& GetACT(int index) { return acts.at(static_cast<std::size_t>(index)); }
    const std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL>& GetCTL() const { return ctl; }
    std::string CTLID() const;
    std::string GetACTID(int index) const;

    // Whom a unit's skill aims at, or its normal attack without a skill; none where it aims at nobody.
    static Ref<BattleObject> DecideMainTarget(BattleUnit* unit, const BtlSkillNx* skill,
                                              const tDecideMainTargetParam* inParam);
    static Ref<BattleObject>
    DecideMainTargetDamageAndDebuffSupportSKill(const std::vector<Ref<BattleObject>>& inTargets,
                                                int inExecPercent_Front, int inExecPercent_LowerHp);

private:
    using ActList = std::vector<std::shared_ptr<MASTER_DATA_BATTLE_AI_ACT>>;

    void LotterySlot(int slot);
    void LotterySimple();
    int WeightOf(const MASTER_DATA_BATTLE_AI_ACT& row, const tACT& slot) const;
    bool IsUsableAct(EActKind act) const;
    std::vector<int> UsableSkills(int effKind) const;
    bool IsStopped() const;
    void FireSlot(int slot);
    bool _setAttackCMD();
    void CancelFiredAct(int slot, int value, bool& isCancelled);
    static int ClampWait(int wait);

    Ref<BattleUnit> unit;
    std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> ctl;
    int level = -1;
    std::array<tCMD, CMD_MAX> cmds;
    std::array<tACT, ACT_MAX> acts;
    std::array<int, ACT_MAX> addWait{};
    // The command index each slot's fired act took: commands are numbered in firing order, not by slot.
    std::array<int, ACT_MAX> firedCmdIndex{-1, -1, -1};
};

} // namespace VQX::Battle
