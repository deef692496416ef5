/*
 * Turns a support card reply into a list that follows the master id list, with the owned row where
 * there is one and a placeholder elsewhere. Expedition rows then overwrite single records by user
 * card id, and the expedition teams decide which records count as away. The records and their
 * order live in `cards`, which the lookups by index and id read. A refill replaces the whole
 * object, so conditions set from expeditions have to be applied again after it.
 */
#include "game/data/player/cards/UserSupportCardSack.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/player/OwnedRecords.h"

#include <algorithm>
#include <unordered_set>

namespace VQX {
namespace {

ResponseUserSupportCard_Shallow PlaceholderRow(const std::string& masterID, int position)
{
    // The position keeps made-up ids apart: if the third record is missing, it gets
    // `PlaceholderIdBase + 2`.
    return {.user_support_chara_id = PlaceholderIdBase + position,
            .support_chara_master_id = masterID,
            .level = 1,
            .created = "2020-01-01 00:00:00"};
}

} // namespace

void UserSupportCardSack::UpdateSackByLocal(const ResponseUserSupportCardSackRootData& reply)
{
    // Keys and pointers refer into `reply`, so the map must not outlive this call.
    std::unordered_map<std::string_view, const ResponseUserSupportCard_Shallow*> owned;
    for (const auto& row : reply.support_chara_list)
        owned.emplace(row.support_chara_master_id, &row);

    // Resets the frame level and limit along with the cards, so it has to come before
    // `SetFrameLevel`.
    Clear();
    // A list that was left out reads as one of level 0.
    SetFrameLevel(std::max(reply.level, 1), reply.limit);
    for (const std::string& masterID : GameManager::GetMasterDataIdList_SupportCard()) {
        const auto row = owned.find(masterID);
        cards.Append(UserSupportCardData::Create(row != owned.end() ? *row->second : PlaceholderRow(masterID, Num())));
    }
}

void UserSupportCardSack::UpdateData(const ResponseExpeditionSupportData& row)
{
    // A row for an id that is not in the list is dropped, not added.
    if (const auto card = cards.Find(row.user_support_chara_id))
        card->SetData(row);
}

void UserSupportCardSack::UpdateSupportCondition_ByExpeditionSack(const UserExpeditionSack& expeditions)
{
    using enum GameDefine::ESupportCondition;
    // Expedition marks are cleared first, or a card taken out of its team would stay marked as
    // away. Cards in other conditions are left alone here.
    for (const auto& card : DataList()) {
        if (card->IsExpedition_Doing() || card->IsExpedition_Wait())
            card->SetCondition(Free);
    }
    for (const auto& team : expeditions.TeamList()) {
        for (const int memberID : team->userSupIDList)
            SetSupportCondition(memberID, team->IsExpedition() ? Expedition_Doing : Expedition_Wait);
    }
}

void UserSupportCardSack::SetSupportCondition(int userCardID, GameDefine::ESupportCondition condition)
{
    // An id of 0 finds nothing and changes nothing. The lookup must not ask for a clone, or the
    // condition would be set on a copy.
    if (const auto card = GetDataByID(userCardID))
        card->SetCondition(condition);
}

std::shared_ptr<UserSupportCardData> UserSupportCardSack::GetDataByIndex(int index, bool isClone) const
{
    return CloneIf(isClone, cards.At(index));
}

std::shared_ptr<UserSupportCardData> UserSupportCardSack::GetDataByID(int userCardID, bool isClone) const
{
    return userCardID == 0 ? nullptr : CloneIf(isClone, cards.Find(userCardID));
}

int UserSupportCardSack::GetDataNumByMasterID(const std::string& masterID) const
{
    return CountRecords(DataList(), &UserSupportCardData::MasterCardID, masterID);
}

bool UserSupportCardSack::CheckMinimumNum(const std::vector<int>& excludedIDs) const
{
    // A set, so that copies sharing a master id count once. Placeholders, material cards and the
    // excluded ids do not count; exactly `PARTY_SUPPORT_MAX` different cards left is still enough
    // and gives false.
    std::unordered_set<std::string> kept;
    for (const auto& card : DataList()) {
        const bool isExcluded = std::ranges::count(excludedIDs, card->UserCardID()) > 0;
        if (card->isHaveCard() && !card->IsMaterialCard_FromMaster() && !isExcluded)
            kept.insert(card->MasterCardID());
    }
    return std::ssize(kept) < GameDefine::PARTY_SUPPORT_MAX;
}

} // namespace VQX
