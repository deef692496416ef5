#pragma once

#include "game/data/master/MasterRecord.h"

#include <map>
#include <optional>

namespace VQX {

// One act that an enemy's AI may draw. The acts of a group are sorted into states by their number.
class MASTER_DATA_BATTLE_AI_ACT : public MasterRecord<MASTER_DATA_BATTLE_AI_ACT> {
public:
    static constexpr int LOTTERY_NUM = 3;

    enum class ELotteryCond { Invalid, Lotteried, AILevel, HpLowerSelf };

    // While its condition holds, the value is added to the act's weight.
    struct LotteryInfo {
        bool IsEmpty() const { return Cond() == ELotteryCond::Invalid; }

        MasterValue<ELotteryCond> Cond;
        MasterInt Param;
        MasterInt Value;
    };

    void SetData(const ResponseMasterDataBattleAIAct& row);

    int GetLotteryCount() const { return LOTTERY_NUM; }
    LotteryInfo GetLottery(int index) const { return ElementOrEmpty(lottery, index); }

    MasterText BattleAIActMasterID;
    MasterInt No;   // the state it belongs to
    MasterInt Exec; // its weight in the draw
    MasterInt Act;  // 1 to 20: a skill slot; 100 to 104: any skill of an effect kind
    MasterInt Wait; // turns
    MasterInt Next; // the state that follows; negative: none

private:
    void _setExtraAct(const std::string& extra);

    std::array<LotteryInfo, LOTTERY_NUM> lottery;
};

// An enemy's AI: three lanes that each draw acts from one group, and its preferences among targets.
class MASTER_DATA_BATTLE_AI_CTL : public MasterRecord<MASTER_DATA_BATTLE_AI_CTL> {
public:
    static constexpr int ACT_NUM = 3;

    void SetData_Shallow(const ResponseMasterDataBattleAICtl_Shallow& row);
    void SetData_Deep(const ResponseMasterDataBattleAICtl_Deep& row);
    void Expansion_FromSack(const MasterSack& sack);

    // Empty for a lane that is not used.
    std::string GetActID(int lane) const { return battle_ai_act_ids(lane); }
    // The acts of one state in row order; empty where the lane has no such state.
    MasterList<MASTER_DATA_BATTLE_AI_ACT> GetActList(int lane, int no) const;

    MasterText BattleAICtlMasterID;
    // The chances, in percent, that it prefers a target weak to its attribute, in the front line, or near death.
    MasterInt PrioAttribWin;
    MasterInt PrioFront;
    MasterInt PrioLowerHp;

private:
    void _setExtraCtl(const std::string& extra);
    void _expansionAIAct_FromArray(int lane, const MasterList<MASTER_DATA_BATTLE_AI_ACT>& acts);

    MasterValues<std::string, ACT_NUM> battle_ai_act_ids;
    std::array<std::map<int, MasterList<MASTER_DATA_BATTLE_AI_ACT>>, ACT_NUM> actDics;
};

} // namespace VQX
