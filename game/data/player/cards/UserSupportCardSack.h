#pragma once

#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// One record for every support card of the game, ascending by master id. The cards that the player does not own are
// placeholders, which every lookup finds too: `isHaveCard` tells them apart.
class UserSupportCardSack : public StorageFrame,
                            public SortedList<UserSupportCardData, SupportCardSortItemInfo>,
                            public SupportCardRefinementBits {
public:
    void Clear() { *this = {}; }
    // Of several rows for one card the first counts. The box's size is not taken.
    void UpdateSackByLocal(const ResponseUserSupportCardSackRootData& reply);
    void UpdateData(const ResponseExpeditionSupportData& row);
    void UpdateSupportCondition_ByExpeditionSack(const UserExpeditionSack& expeditions);
    void SetSupportCondition(int userCardID, GameDefine::ESupportCondition condition);
    void RemoveDataByID(int userCardID) { cards.Remove(userCardID, RepeatedId::FirstWins); }

    const RecordList<UserSupportCardData>& DataList() const { return cards.List(); }
    int Num() const { return cards.Count(); }
    int FreeSpaceNum() const { return Limit() - Num(); }
    std::vector<int> GetUserCardIdList() const { return cards.Ids(); }
    std::shared_ptr<UserSupportCardData> GetDataByIndex(int index, bool isClone = false) const;
    std::shared_ptr<UserSupportCardData> GetDataByID(int userCardID, bool isClone = false) const;
    int GetDataNumByMasterID(const std::string& masterID) const;

    // True when giving these cards away would leave too few different ones to fill a party.
    bool CheckMinimumNum(const std::vector<int>& excludedIDs) const;

    // A card with either priority is shown whatever the filters say.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<int>& topPriorityIds = {},
                                      const std::vector<int>& bottomPriorityIds = {},
                                      const ExcludeDelegates& excludeDelegates = {}) const;
    RecordList<UserSupportCardData> GetDatas_BySortInfo(const SSortInfo& info) const;

private:
    IndexedRecords<UserSupportCardData, &UserSupportCardData::UserCardID> cards;
};

} // namespace VQX
