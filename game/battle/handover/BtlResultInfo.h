#pragma once

#include "game/battle/handover/BtlPartyDesc.h"

namespace VQX::Battle {

// The treasure boxes that fallen enemies leave.
struct DropBoxes {
    bool IsAny() const { return normal > 0 || rare > 0; }

    int normal = 0;
    int rare = 0;
};

// How one unit fares in the battle.
struct BtlUnitResult {
    bool IsClientTeam() const { return isClientTeam == 1; }
    // None until the unit has fallen.
    DropBoxes CountDropBoxes() const;

    EncInt isClientTeam; // 1 for both parties of a league battle
    EncString UUID;      // an enemy's
    EncInt UserCardId;   // of a player's unit
    EncInt InitialHp;
    EncInt InitialOhgi;
    EncInt MaxHp;
    EncInt WaveIndex;
    std::shared_ptr<MASTER_DATA_BATTLE_LOTTERY_DROP> LotteryDrop;
    EncInt NowHp;
    EncInt NowOhgi;
    EncInt RecvDamage;
    EncInt BattleScoreDamage; // the part of that which counts for a raid's score
    EncInt MaxDamage;         // the most that one performance dealt it
    EncInt DeadCount;
};

// What the report, the result screen and the snapshot of a battle need to know of it.
class BtlResultInfo {
public:
    using Unit = std::shared_ptr<BtlUnitResult>;

    // An enemy whose uuid has come before shares that one's record.
    void CreateUnitResultByQuestDesc(const BtlQuestDesc& questDesc);
    void CreateUnitResultByPartyDesc(const BtlPartyDesc& partyDesc);
    // Keeps `raid_result_status`, which the end of every battle writes.
    void Reset();

    // These give the first that matches, or none. A unit is known by its descriptor.
    Unit FindUnitByCtrl(const BtlPartyCharaDesc& unit) const;
    Unit FindUnitByUUID(const std::string& uuid) const;
    Unit FindUnitByUserCardID(int id) const;
    // By an enemy's uuid or a player's card id written out, as a snapshot of the battle names them.
    Unit FindUnitByID(const std::string& id) const;

    // The tally, which the battle keeps as it runs. These do nothing for a unit without a record.
    void AddUnitResult_Dead(const BtlPartyCharaDesc& unit);
    void AddUnitResult_Damage(const BtlPartyCharaDesc& unit, int amount);
    void AddUnitResult_BattleScoreDamage(const BtlPartyCharaDesc& unit, int amount);
    void AddUnitResult_MaxDamage(const BtlPartyCharaDesc& unit, int amount);
    void SetUnitResult_MaxHp(const BtlPartyCharaDesc& unit, int maxHp);
    // Each once, in the order of its first use.
    void AddResultUseOhgiIDs(const std::string& id);
    void AddResultUseSupportIDs(const std::string& id);

    std::vector<Unit> units; // the enemies first
    int turn = -1;           // of the wave in which the battle was won
    int continueNum = 0;
    // In the order of their first use.
    std::vector<std::string> useOhgiIds;
    std::vector<std::string> useSupIds;
    EncInt raid_result_status; // 1 when the battle was won or its turns ran out

private:
    BtlUnitResult& AddUnit(const BtlPartyCharaDesc& member, bool isClientTeam);
};

} // namespace VQX::Battle
