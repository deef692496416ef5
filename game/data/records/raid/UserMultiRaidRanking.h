#pragma once

#include "game/data/records/RecordCounts.h"
#include "game/data/records/raid/RaidTypes.h"
#include "game/data/wire/raid/RaidRankingRecords.h"

namespace VQX {

// The rankings of a raid event: one for each kind of quest and type of ranking.
class UserMultiRaidRanking {
public:
    using MultiRaidUserRankingData = ResponseMultiRaidRanking::RaidQuestRankingUserData;

    class MultiRaidQuestRankingData : public PlayerRecord<MultiRaidQuestRankingData> {
    public:
        void SetData(const ResponseMultiRaidRanking::RaidQuestRankingData& row);

        // The player's place; 0 for none.
        int GetMyRanking() const;

        EMultiRaidQuestKind raidQuestKindType = EMultiRaidQuestKind::Story;
        EMultiRaidRankingType raidRankingType = EMultiRaidRankingType::Total;
        std::vector<MultiRaidUserRankingData> topList;
        std::vector<MultiRaidUserRankingData> myList; // the rows around the player
    };

    void Clear() { *this = {}; }
    void SetData(const ResponseMultiRaidRanking& reply);

    bool HasQuestKindType(EMultiRaidQuestKind kind) const;
    std::shared_ptr<MultiRaidQuestRankingData> GetRankingData(EMultiRaidQuestKind kind,
                                                              EMultiRaidRankingType type) const;
    std::vector<MultiRaidUserRankingData> GetRankingUserDataList(EMultiRaidQuestKind kind, EMultiRaidRankingType type,
                                                                 bool isTop) const;

    // When the first row was counted; the device's present time where there are no rows.
    DateTime GetUpdateTime() const;

private:
    RecordList<MultiRaidQuestRankingData> rankingList;
    std::vector<int> raidQuestKindTypeList;
};

} // namespace VQX
