#pragma once

#include "game/data/player/ParamCalculator.h"
#include "game/data/player/PlayerRecord.h"

#include <map>

namespace VQX {

// An owned formation. Each of its eight panels, one for each slot on each line, may raise one parameter.
class UserFormationData : public PlayerRecord<UserFormationData> {
public:
    // From a row that names its master row by id: one of the player's list, or the `FormationData` of a battle result.
    template <class Row>
    void SetData(const Row& row)
    {
        SetOwnValues(row);
        FormationMasterID = row.formation_master_id;
        ReadMaster();
    }
    void SetData(const ResponseUserFormationData_Deep& row);
    // Looks the master row up by its id.
    void ReadMaster();

    bool IsEmpty() const { return UserFormationID() == 0; }
    // The record's own where it has one, or else its master row's.
    int Rarity() const;
    std::string FormationName_FromMaster() const;
    std::string FormationNameRuby_FromMaster() const;
    int FormationRarity_FromMaster() const;

    // Panels 0 to 3 are the front line, and 4 to 7 the back line.
    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> GetReadMasterDataFormationEffect(int panel) const;
    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> GetReadMasterDataFormationEffect(int unitIndex,
                                                                                   GameDefine::ELine line) const;
    // `PRM_HP` for a panel without an effect, where `CalcEffect` says `Invalid`.
    GameDefine::EUnitParameterType GetUpParamType_FromMaster(int unitIndex, GameDefine::ELine line) const;
    ParamCalculator::PanelEffect CalcEffect(int unitIndex, GameDefine::ELine line) const;
    int CalcEffectValue(int unitIndex, GameDefine::ELine line) const { return CalcEffect(unitIndex, line).value; }
    // The sum over all panels, as of the last `CalcTotalPrmValue`; every fill ends with one.
    int GetTotalPrmValue(GameDefine::EUnitParameterType type) const;
    void CalcTotalPrmValue();

    PlayerInt UserFormationID;
    PlayerInt UserID;
    PlayerText FormationMasterID;
    PlayerFlag IsLock;
    PlayerInt Level = 1;
    PlayerInt Exp;
    PlayerInt RemaininExp; // to the next level
    std::shared_ptr<MASTER_DATA_FORMATION> readMasterFormation;

private:
    template <class Row>
    void SetOwnValues(const Row& row)
    {
        UserFormationID = row.user_formation_id;
        UserID = row.user_id;
        IsLock = row.is_lock != 0;
        Level = row.level;
        Exp = row.exp;
        RemaininExp = row.remainin_exp;
        rarity = row.rarity;
    }

    PlayerInt rarity;
    std::map<GameDefine::EUnitParameterType, int> totalPrmValueTable;
};

} // namespace VQX
