#pragma once

#include "engine/base/DateTime.h"
#include "game/data/player/PlayerFwd.h"

#include <string>

namespace VQX {

struct ResponseUserHomeAdventure;

// What unlocks a home story, and what it gives.
struct HomeAdventureTerms {
    std::string homeAdventureSetMasterId;
    int homeAdventureSetNo = 0;
    std::string homeAdventureConditionParentMasterId;
    std::string homeAdventureConditionChildMasterId;
    std::string homeAdventureConditionParameter01;
    std::string homeAdventureConditionParameter02;
    int compNum = 0;
    std::string homeAdventureRewardMasterId;
};

// A story that the player can watch on the home screen.
class UserHomeAdventureData : public HomeAdventureTerms {
public:
    DateTime EndDate() const { return DateTime::ParseOrMin(endDate); }

    int userHomeAdventureId = 0;
    int userId = 0;
    int nowNum = 0;
    int isRewardEnd = 0;
    std::string startDate;
    std::string endDate;
    int dashBoardFlag = 0;
};

// A story as the catalogue describes it.
struct UserHomeAdventureGroupData : HomeAdventureTerms {
    std::string homeAdventureName;
    std::string homeAdventureScriptId;
};

// A tab of stories.
struct UserHomeAdventureSetData {
    std::string homeAdventureSetMasterId;
    std::string tabName;
    std::string updateType;
    int isLoop = 0;
    std::string startDate;
    std::string endDate;
};

struct UserHomeAdventureRewardData {
    std::string homeAdventureRewardMasterId;
    std::string mailAttachmentType;
    std::string mailAttachmentContent;
    std::string mailAttachmentOption;
    int mailAttachmentNum = 0;
};

// The home stories, with their catalogue.
class UserHomeAdventure {
public:
    void SetData(const ResponseUserHomeAdventure& lists);

    std::shared_ptr<UserHomeAdventureData> GetHomeAdventureDataById(int id) const;
    std::shared_ptr<UserHomeAdventureGroupData> GetGroupDataByMasterId(const std::string& setID, int setNo) const;

    RecordList<UserHomeAdventureData> userHomeAdventureList; // the first to end comes first
    std::vector<UserHomeAdventureSetData> homeAdventureSetList;
    RecordList<UserHomeAdventureGroupData> homeAdventureGroupList;
    std::vector<UserHomeAdventureRewardData> homeAdventureRewardList;
};

} // namespace VQX
