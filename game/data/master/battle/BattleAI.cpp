/*
 * Builds an enemy's AI from shallow rows, which carry only the ids of its act groups, or from deep
 * rows, which carry the acts themselves. After SetData_Shallow the lanes are empty until
 * Expansion_FromSack fetches their groups, while SetData_Deep fills them at once. Both ways end in
 * _expansionAIAct_FromArray, which sorts a lane's acts by state number for GetActList.
 */
#include "game/data/master/battle/BattleAI.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/BattleRows.h"

namespace VQX {

void MASTER_DATA_BATTLE_AI_ACT::SetData(const ResponseMasterDataBattleAIAct& row)
{
    BattleAIActMasterID = row.battle_ai_act_master_id;
    No = row.no;
    Exec = row.exec;
    Act = row.act;
    Wait = row.wait;
    Next = row.next;
    _setExtraAct(row.extra);
}

void MASTER_DATA_BATTLE_AI_ACT::_setExtraAct(const std::string& extra)
{
    const auto pieces = Strings::Split(extra, ',');
    int position = 0;
    for (int index = 0; index < LOTTERY_NUM; ++index) {
        // Each call takes the next piece, so the order of the calls is the order in the text:
        // "3,50,20" at the start gives lottery 0 the condition HpLowerSelf, Param 50 and Value 20.
        // A piece that is no number is logged and read as 0, which as a condition is Invalid and
        // makes the entry empty.
        const auto readNext = [&](std::string_view name) {
            const auto number = Strings::ParseInt(ElementOrEmpty(pieces, position++));
            if (!number)
                Log::Error("invalid ai prm.type=Lottery{}_{}, id={}, no={}", index, name, BattleAIActMasterID(), No());
            return number.value_or(0);
        };
        lottery[index].Cond = static_cast<ELotteryCond>(readNext("Cond"));
        lottery[index].Param = readNext("Param");
        lottery[index].Value = readNext("Value");
    }
}

void MASTER_DATA_BATTLE_AI_CTL::SetData_Shallow(const ResponseMasterDataBattleAICtl_Shallow& row)
{
    BattleAICtlMasterID = row.battle_ai_ctl_master_id;
    battle_ai_act_ids = row.battle_ai_act_master_id;
    actDics = {};
    _setExtraCtl(row.extra);
}

void MASTER_DATA_BATTLE_AI_CTL::SetData_Deep(const ResponseMasterDataBattleAICtl_Deep& row)
{
    BattleAICtlMasterID = row.battle_ai_ctl_master_id;
    for (int lane = 0; lane < ACT_NUM; ++lane) {
        const auto& actRows = row.battle_ai_act_master_id[lane];
        // Deep rows name the group only inside the acts, so the first act supplies it. This must
        // come before the expansion, which drops acts whose id differs from the lane's.
        battle_ai_act_ids.Set(lane, ElementOrEmpty(actRows, 0).battle_ai_act_master_id);
        _expansionAIAct_FromArray(lane, MASTER_DATA_BATTLE_AI_ACT::CreateList(actRows));
    }
    _setExtraCtl(row.extra);
}

void MASTER_DATA_BATTLE_AI_CTL::_setExtraCtl(const std::string& extra)
{
    const auto pieces = Strings::Split(extra, ',');
    int position = 0;
    // The order of this list is the order of the numbers in the text.
    for (MasterInt* priority : {&PrioAttribWin, &PrioFront, &PrioLowerHp}) {
        const auto number = Strings::ParseInt(ElementOrEmpty(pieces, position++));
        if (!number)
            Log::Error("invalid ai prm.id={0}", BattleAICtlMasterID());
        *priority = number.value_or(0);
    }
}

void MASTER_DATA_BATTLE_AI_CTL::Expansion_FromSack(const MasterSack& sack)
{
    for (int lane = 0; lane < ACT_NUM; ++lane)
        _expansionAIAct_FromArray(lane, sack.GetBattleAIActs(GetActID(lane)));
}

void MASTER_DATA_BATTLE_AI_CTL::_expansionAIAct_FromArray(int lane, const MasterList<MASTER_DATA_BATTLE_AI_ACT>& acts)
{
    const std::string groupID = GetActID(lane);
    actDics[lane].clear();
    for (const auto& act : acts) {
        if (act->BattleAIActMasterID() == groupID)
            actDics[lane][act->No()].push_back(act);
    }
}

MasterList<MASTER_DATA_BATTLE_AI_ACT> MASTER_DATA_BATTLE_AI_CTL::GetActList(int lane, int no) const
{
    // The state is checked first because at() throws for a missing key.
    if (!IsIndexOf(actDics, lane) || !actDics[lane].contains(no))
        return {};
    return actDics[lane].at(no);
}

} // namespace VQX
