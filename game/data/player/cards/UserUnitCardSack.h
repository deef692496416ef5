#pragma once

#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// One record for every unit card of the game, ascending by master id. The cards that the player does not own are
// placeholders, which every lookup finds too: `isHaveCard` tells them apart.
class UserUnitCardSack : public SortedList<UserUnitCardData>, public UnitCardRefinementBits {
public:
    void Clear() { cards = {}; }
    // Of several rows for one card the first counts. Rows for cards that the game lacks are dropped.
    void UpdateSackByLocal(const ResponseUserUnitCardSack& reply);

    const RecordList<UserUnitCardData>& DataList() const { return cards.List(); }
    int Num() const { return cards.Count(); }
    std::vector<int> GetUserCardIdList() const { return cards.Ids(); }
    RecordList<UserUnitCardData> GetDatas(bool isClone = false) const;
    std::shared_ptr<UserUnitCardData> GetDataByIndex(int index, bool isClone = false) const;
    std::shared_ptr<UserUnitCardData> GetDataByID(int userCardID, bool isClone = false) const;
    std::shared_ptr<UserUnitCardData> GetDataByUnitMasterID(const std::string& masterID, bool isClone = false) const;
    bool IsHasData(const std::string& masterID) const;

    void SetFavorite(int userCardID);
    // The position of the card that the working copy of the player file marks: -1 where it marks none, and 0 when it
    // cannot be read.
    int GetFavoriteIndex() const;
    // A copy. The position is kept until `FavoriteIndexClear`.
    std::shared_ptr<UserUnitCardData> GetFavoriteData();
    void FavoriteIndexClear() { favoriteIndex = -1; }

    // The second refinement word has no effect.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, int refinementExtBit = 0,
                                      const std::vector<int>& topPriorityIds = {},
                                      const ExcludeDelegates& excludeDelegates = {}) const;
    RecordList<UserUnitCardData> GetDatas_BySortInfos(const SSortInfo& info) const;

private:
    IndexedRecords<UserUnitCardData, &UserUnitCardData::UserCardID> cards;
    int favoriteIndex = -1;
};

} // namespace VQX
