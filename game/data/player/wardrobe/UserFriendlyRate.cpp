/*
 * Joins the player's affinity progress to the character pairs it belongs to, and lists the
 * affinities of one character from her point of view. SetData stores the pairs first, then builds
 * each affinity with its pair found by master id, copying the two characters and the highest level
 * into it. GetDataList later puts the requested character first in each result and sorts by
 * partner.
 */
#include "game/data/player/wardrobe/UserFriendlyRate.h"

#include "engine/base/Collation.h"
#include "engine/base/StableSort.h"
#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {

void FriendlyRateData::SetData(const ResponseFriendlyRateData& row)
{
    FriendlyRateMasterId = row.friendly_rate_master_id;
    CharacterMasterId01 = row.character_master_id01;
    CharacterMasterId02 = row.character_master_id02;
    MaxFriendlyRateLevel = row.max_friendly_rate_level;
    FriendlyRateExpMasterId = row.friendly_rate_exp_master_id;
    FriendlyRateRewardMasterId = row.friendly_rate_reward_master_id;
}

void UserFriendlyRateData::SetData(const ResponseUserFriendlyRateData& row,
                                   const std::shared_ptr<FriendlyRateData>& pair)
{
    Clear();
    UserFrinedlyRateId = row.user_friendly_rate_id;
    FriendlyRateMasterId = row.friendly_rate_master_id;
    FriendlyRateLevel = row.friendly_rate_level;
    FriendlyRateExp = row.friendly_rate_exp;
    // The ids, level and experience are already set, so an affinity without a pair keeps its
    // progress and lacks just the characters and highest level.
    if (!pair)
        return;
    CharacterMasterId01 = pair->CharacterMasterId01;
    CharacterMasterId02 = pair->CharacterMasterId02;
    friendlyRateMaxLevel = pair->MaxFriendlyRateLevel;
}

// The id should be one of the pair. For the pair "a" and "b", "a" gives "b" and "b" gives "a", but
// an id outside the pair also gives "a".
std::string UserFriendlyRateData::GetPartnerCaracterId(const std::string& characterID) const
{
    return characterID == CharacterMasterId01() ? CharacterMasterId02() : CharacterMasterId01();
}

void UserFriendlyRate::SetData(const ResponseUserFriendlyRate& lists)
{
    // The pairs must be in place before the loop below, which searches them for each affinity.
    frinedlyRateList = CreateRecords<FriendlyRateData>(lists.friendly_rate_list);
    dataList.clear();
    for (const auto& row : lists.user_friendly_rate_list)
        dataList.push_back(UserFriendlyRateData::Create(row, GetFriendlyRateData(row.friendly_rate_master_id)));
}

std::shared_ptr<FriendlyRateData> UserFriendlyRate::GetFriendlyRateData(const std::string& masterID) const
{
    return FindRecord(frinedlyRateList, &FriendlyRateData::FriendlyRateMasterId, masterID);
}

RecordList<UserFriendlyRateData> UserFriendlyRate::GetDataList(const std::string& characterID) const
{
    RecordList<UserFriendlyRateData> affinities;
    for (const auto& affinity : dataList) {
        if (affinity->CharacterMasterId01() == characterID) {
            // An affinity that already has her first is the stored record itself, not a copy.
            affinities.push_back(affinity);
        } else if (affinity->CharacterMasterId02() == characterID) {
            // Cloned before the swap, so that the stored affinity keeps its own order. For "b",
            // the stored pair "a" and "b" is returned as "b" and "a".
            auto turned = affinity->Clone();
            std::swap(turned->CharacterMasterId01, turned->CharacterMasterId02);
            affinities.push_back(std::move(turned));
        }
    }
    // Sorting comes after the swaps, since only then is the second character the partner in every
    // entry. Equal partners keep their stored order.
    StableSort(affinities, [](const auto& left, const auto& right) {
        return Collation::Compare(left->CharacterMasterId02(), right->CharacterMasterId02());
    });
    return affinities;
}

} // namespace VQX
