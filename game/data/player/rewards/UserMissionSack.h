#pragma once

#include "game/data/player/rewards/UserRewardData.h"

namespace VQX {

struct ResponseMasterMissionSetData;
struct ResponseMissionListRootData;
struct ResponseUserMissionData;

// A goal with a counter, and the reward for reaching it.
class UserMissionData : public PlayerRecord<UserMissionData> {
public:
    enum class ETabType { None = -1, Daily, Weekly, Trophy, Limited, Challenge, Num, All };

    static ETabType ConvTagTypeFromStr(std::string_view keyword);

    void SetData(const ResponseUserMissionData& row, const ResponseMasterMissionSetData& set,
                 const ResponseMissionRewardData& rewardRow, const std::string& serverTime);

    bool IsComplete() const { return NowNum() >= CompNum(); }
    bool IsClaimable() const { return IsComplete() && !IsRewardEnd(); }
    TimeSpan RestSpan() const { return EndDate() - NowDate(); }
    const std::shared_ptr<UserRewardData>& Reward() const { return reward; }
    // 0 for a condition whose id is no number.
    int ConditionParentInt() const;
    int ConditionChildInt() const;

    PlayerInt UserMissionID;
    PlayerText MissionSetMasterID;
    PlayerInt MissionSetNo;
    PlayerText MissionName;
    PlayerText ConditionParentStr;
    PlayerText ConditionChildStr;
    PlayerText ConditionParam;
    PlayerInt CompNum;
    PlayerInt NowNum;
    PlayerFlag IsRewardEnd; // the reward has been claimed
    PlayerValue<ETabType> TabType = ETabType::None;
    PlayerDate StartDate;
    PlayerDate EndDate;
    PlayerDate NowDate; // the server's time of the reply

private:
    std::shared_ptr<UserRewardData> reward = std::make_shared<UserRewardData>();
};

// The missions that the mission screen shows.
class UserMissionSack {
public:
    // Negative puts `left` first: claimable missions, then those in progress, the claimed ones, and none.
    static int _compare(const std::shared_ptr<UserMissionData>& left, const std::shared_ptr<UserMissionData>& right);

    // Drops a mission whose group, set or reward the reply lacks.
    void SetData(const ResponseMissionListRootData& reply);

    int MissionDataNum() const { return static_cast<int>(missionList.size()); }
    std::shared_ptr<UserMissionData> GetData(int index) const;
    std::shared_ptr<UserMissionData> GetMissionByUserMissionID(int id) const;
    // For these two, `All` matches nothing.
    RecordList<UserMissionData> GetDatas(UserMissionData::ETabType tab) const;
    int GetPossibleRecvRewardMissionNum(UserMissionData::ETabType tab) const;
    // For these, it matches every tab.
    RecordList<UserMissionData> GetPossibleRecvRewardMissions(UserMissionData::ETabType tab) const;
    std::vector<int> GetPossibleRecvRewardMissinIDs(UserMissionData::ETabType tab) const;

private:
    RecordList<UserMissionData> missionList;
};

} // namespace VQX
