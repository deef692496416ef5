#pragma once

#include "game/data/player/rewards/UserPresentData.h"

// What the online service announced on the home screen. The screen still makes these, and they stay empty.
namespace VQX {

struct ResponseBonus;

// One day of a login bonus.
struct UserBonusDetail {
    std::string bonusDetailId;
    std::string bonusMasterId;
    int days = 0;
    int frameType = 0;
    std::shared_ptr<UserPresentData> presentData = std::make_shared<UserPresentData>();
};

// A login-bonus campaign.
struct UserBonusData {
    std::string bonusMasterId;
    std::string bonusName;
    int directionType = 0;
    bool isLoop = false;
    std::string startDate;
    std::string endDate;
    std::string imageUrl;
    int days = 0;
    int recvDays = 0;
    int recvBonusCount = 0; // received with this login
    int recvMailCount = 0;  // sent to the present box with this login
    std::vector<UserBonusDetail> bonusDetailList;
    std::string nextRecvdate;
};

struct UserBonus {
    // Keeps the campaigns that have days, the monthly ones first, then those of coming back, the lists and the single
    // rewards; any other kind last. The reply's order holds within a kind.
    void SetData(const ResponseBonus& reply);

    // The campaigns that gave something with this login.
    int BonusNum() const
    {
        const auto gave = [](const UserBonusData& bonus) { return bonus.recvBonusCount > 0; };
        return static_cast<int>(std::ranges::count_if(bonusDataList, gave));
    }

    std::vector<UserBonusData> bonusDataList;
};

struct LimitedItempackData {
    int item_count = 0;
    std::string popup_image;
    std::string balloon_image;
    std::string name;
};

struct UserData_LimitedItempack {
    LimitedItempackData GetLimitedItempackData;
};

struct OneTineInformationData {
    int info_count = 0;
    std::vector<int> ID;
};

struct UserData_OneTimeInformation {
    OneTineInformationData OneTimeInformationData;
};

// A notice.
struct UserData_HomeInfomation {
    int id = 0;
    std::string text;
    std::string start_date;
    std::string end_date;
};

} // namespace VQX
