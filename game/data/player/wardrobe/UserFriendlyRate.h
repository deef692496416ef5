#pragma once

#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseFriendlyRateData;
struct ResponseUserFriendlyRate;
struct ResponseUserFriendlyRateData;

// A pair of characters who can grow an affinity.
class FriendlyRateData : public PlayerRecord<FriendlyRateData> {
public:
    void SetData(const ResponseFriendlyRateData& row);

    PlayerText FriendlyRateMasterId;
    PlayerText CharacterMasterId01;
    PlayerText CharacterMasterId02;
    PlayerInt MaxFriendlyRateLevel;
    PlayerText FriendlyRateExpMasterId;
    PlayerText FriendlyRateRewardMasterId;
};

// How far the affinity of one pair has come.
class UserFriendlyRateData : public PlayerRecord<UserFriendlyRateData> {
public:
    // Without its `pair` it has no characters, and is never at its highest level.
    void SetData(const ResponseUserFriendlyRateData& row, const std::shared_ptr<FriendlyRateData>& pair);

    bool IsFriendlyRateLevelMax() const { return FriendlyRateLevel() == friendlyRateMaxLevel(); }
    std::string GetPartnerCaracterId(const std::string& characterID) const;

    PlayerInt UserFrinedlyRateId;
    PlayerText FriendlyRateMasterId;
    PlayerText CharacterMasterId01;
    PlayerText CharacterMasterId02;
    PlayerInt FriendlyRateLevel;
    PlayerInt FriendlyRateExp;

private:
    PlayerInt friendlyRateMaxLevel = -1;
};

// All pairs, and the player's affinities.
class UserFriendlyRate {
public:
    void SetData(const ResponseUserFriendlyRate& lists);

    std::shared_ptr<FriendlyRateData> GetFriendlyRateData(const std::string& masterID) const;
    // The affinities of one character, each with her first, ascending by her partner's id.
    RecordList<UserFriendlyRateData> GetDataList(const std::string& characterID) const;

private:
    RecordList<UserFriendlyRateData> dataList;
    RecordList<FriendlyRateData> frinedlyRateList;
};

} // namespace VQX
