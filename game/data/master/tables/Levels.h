#pragma once

#include "engine/base/StableSort.h"
#include "game/data/master/MasterRecord.h"

#include <functional>

namespace VQX {

// One level of an experience curve. Swords, support cards and formations each have one curve for every rarity.
class LevelRecord {
public:
    void SetData(const LevelRow& row);

    MasterInt Rarity;
    MasterInt Level;
    MasterInt Exp; // the total at which the level is reached
};

// The total experience of a level on a curve; 0 where the curve lacks the level.
template <class Level>
int ExpOfLevel(const MasterList<Level>& curve, int level)
{
    for (const auto& step : curve) {
        if (step->Level() == level)
            return step->Exp();
    }
    return 0;
}

// The `Exp` of each record, in their order.
template <class Level>
std::vector<int> ExpThresholds(const MasterList<Level>& curve)
{
    std::vector<int> thresholds;
    for (const auto& step : curve)
        thresholds.push_back(step->Exp());
    return thresholds;
}

template <class Level>
std::vector<int> SortedExpThresholds(const MasterList<Level>& curve)
{
    std::vector<int> thresholds = ExpThresholds(curve);
    Engine::StableSort(thresholds, std::less<>{});
    return thresholds;
}

class MASTER_DATA_WEAPON_LEVEL : public MasterRecord<MASTER_DATA_WEAPON_LEVEL>, public LevelRecord {};

class MASTER_DATA_SUPPORT_CHARA_LEVEL : public MasterRecord<MASTER_DATA_SUPPORT_CHARA_LEVEL>, public LevelRecord {};

class MASTER_DATA_FORMATION_LEVEL : public MasterRecord<MASTER_DATA_FORMATION_LEVEL>, public LevelRecord {
public:
    // The table's key: rarity 3 and level 7 give "0307".
    static std::string CreateDicFormationLevelKey(int rarity, int level);
};

// A player rank: the experience that reaches it and the limits it grants.
class MASTER_DATA_RANK : public MasterRecord<MASTER_DATA_RANK> {
public:
    void SetData(const ResponseMasterDataRank& row);

    MasterInt Id;
    MasterInt Rank;
    MasterInt Exp;
    MasterInt MaxStamina;
    MasterInt MaxFriend;
    MasterInt MaxExpedition;
};

} // namespace VQX
