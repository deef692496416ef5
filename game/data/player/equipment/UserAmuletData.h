#pragma once

#include "game/data/player/ParamCalculator.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

// An owned amulet.
class UserAmuletData : public PlayerRecord<UserAmuletData> {
public:
    // A row that names no amulet leaves the record empty.
    void SetData(const ResponseUserAmuletData_Shallow& row, bool isReadMaster);
    // Takes neither the lock nor where it is equipped.
    void SetData(const ResponseUserAmuletData_Deep& row);
    // Forgets only which amulet it is.
    void Clear();
    void ClearReadMaster() { readMasterAmulet.reset(); }
    void SetIsLock(bool isLock) { IsLock = isLock; }

    bool IsEmpty() const { return UserAmuletID() == 0; }
    // In a party, and on the unit that is lent to other players.
    bool IsEquip() const { return Status() == 1; }
    bool IsReliefEquip() const { return Relieflock() == 1; }
    std::string AmuletName_FromMaster() const;
    std::string AmuletNameRuby_FromMaster() const;
    int Rarity_FromMaster() const;

    ParamCalculator::SAmuletParamElement CreateAmuletCalcParamElement() const { return {readMasterAmulet}; }
    int CalcParameter(GameDefine::EUnitParameterType type) const;

    PlayerInt UserAmuletID;
    PlayerInt UserID;
    PlayerText AmuletMasterID;
    PlayerFlag IsLock;
    PlayerInt Status;
    PlayerInt Relieflock;
    PlayerDate GetDate;
    std::shared_ptr<MASTER_DATA_AMULET> readMasterAmulet;
};

} // namespace VQX
