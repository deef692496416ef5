/*
 * Builds the list of unit cards by walking the master id list and filling a record from the owned
 * row or from a placeholder. Lookups by position, user card id or master id hand out the shared
 * record itself unless a clone is asked for. The favorite is tracked in two ways: as a flag on the
 * records, and as a cached position read from the saved player data. Setting the flag does not
 * refresh that position, so `FavoriteIndexClear` is needed before a new one is read.
 */
#include "game/data/player/cards/UserUnitCardSack.h"

#include "engine/base/Log.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/PlayerFile.h"

namespace VQX {
namespace {

ResponseUserCardData_Shallow PlaceholderRow(const std::string& masterID, int position)
{
    // No user id is given, which is what makes `isHaveCard` false for the record.
    return {.user_card_id = PlaceholderIdBase + position, .card_master_id = masterID, .board_level = 1};
}

} // namespace

void UserUnitCardSack::UpdateSackByLocal(const ResponseUserUnitCardSack& reply)
{
    // Points into `reply`, which has to stay unchanged while the list is built.
    std::unordered_map<std::string_view, const ResponseUserCardData_Shallow*> owned;
    for (const auto& row : reply.card_list)
        owned.emplace(row.card_master_id, &row);

    Clear();
    for (const std::string& masterID : GameManager::GetMasterDataIdList_UnitCard()) {
        auto card = std::make_shared<UserUnitCardData>();
        if (const auto row = owned.find(masterID); row != owned.end())
            card->SetData_Shallow(*row->second);
        else
            card->SetData_Shallow(PlaceholderRow(masterID, Num()));
        cards.Append(std::move(card));
    }
}

RecordList<UserUnitCardData> UserUnitCardSack::GetDatas(bool isClone) const
{
    // Without cloning, the returned list is separate but its records are shared, so changing one
    // changes the sack's card.
    return isClone ? CloneRecords(DataList()) : DataList();
}

std::shared_ptr<UserUnitCardData> UserUnitCardSack::GetDataByIndex(int index, bool isClone) const
{
    return CloneIf(isClone, cards.At(index));
}

std::shared_ptr<UserUnitCardData> UserUnitCardSack::GetDataByID(int userCardID, bool isClone) const
{
    return userCardID == 0 ? nullptr : CloneIf(isClone, cards.Find(userCardID));
}

std::shared_ptr<UserUnitCardData> UserUnitCardSack::GetDataByUnitMasterID(const std::string& masterID,
                                                                          bool isClone) const
{
    // An empty id is refused before the search, so it cannot match a record whose own id is empty.
    if (masterID.empty())
        return nullptr;
    return CloneIf(isClone, FindRecord(DataList(), &UserUnitCardData::MasterCardID, masterID));
}

bool UserUnitCardSack::IsHasData(const std::string& masterID) const
{
    return GetDataByUnitMasterID(masterID) != nullptr;
}

void UserUnitCardSack::SetFavorite(int userCardID)
{
    // Walks the whole list so that at most the cards with this id stay marked. An id that is not
    // in the list removes the mark from all of them.
    for (const auto& card : DataList())
        card->SetFavorite(card->UserCardID() == userCardID);
}

int UserUnitCardSack::GetFavoriteIndex() const
{
    PrefsData::DATA_USER player;
    if (PrefsData::LoadTempUserData(player) != PrefsData::EResult::Success)
        return 0;
    const ResponseMasterDataRoot* master = GameManager::GetMasterDataRoot();
    if (!master) {
        Log::Error("MasterDataがないよ");
        return 0;
    }
    // The file that was loaded last need not be the one that held the cards.
    if (master->MASTER_DATA_CARD.empty() && Num() == 0)
        return 0;

    // Takes the first saved row whose flag is exactly 1. Its place in the saved list says nothing
    // about this list, so the card is found again by master id.
    const auto favorite = std::ranges::find(player.card_list, 1, &ResponseUserCardData_Shallow::is_favorite);
    if (favorite == player.card_list.end())
        return -1;
    return IndexOfRecord(DataList(), GetDataByUnitMasterID(favorite->card_master_id));
}

std::shared_ptr<UserUnitCardData> UserUnitCardSack::GetFavoriteData()
{
    // -1 means both that nothing was looked up yet and that no card is marked, so while none is
    // marked each call reads the saved data again.
    if (favoriteIndex == -1)
        favoriteIndex = GetFavoriteIndex();
    return GetDataByIndex(favoriteIndex, true);
}

} // namespace VQX
