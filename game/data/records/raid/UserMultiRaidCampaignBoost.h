#pragma once

#include "game/data/player/PlayerRecord.h"
#include "game/data/wire/raid/RaidEventRecords.h"

namespace VQX {

// The campaigns that run on a raid event. The lobby announces the first; the stamina that they save is in the event's
// consumption rates.
class UserMultiRaidCampaignBoost {
public:
    class CampaignBoostData : public PlayerRecord<CampaignBoostData> {
    public:
        void SetData(const ResponseMultiRaidCampaignBoostData& row);

        std::string campaignBoostMasterId;
        DateTime startDate;
        DateTime endDate;
        std::string campaignBoostTargetType;
        std::string variousMasterId;
        std::string campaignBoostGroupMasterId;
    };

    void SetData(const std::vector<ResponseMultiRaidCampaignBoostData>& rows);

    bool IsCampaign() const { return !campaignBoostList.empty(); }
    std::shared_ptr<CampaignBoostData> CampaignBoost() const { return ElementOrEmpty(campaignBoostList, 0); }

private:
    RecordList<CampaignBoostData> campaignBoostList;
};

// The effects of those campaigns.
class UserMultiRaidCampaignBoostGroup {
public:
    class CampaignBoostGroupData : public PlayerRecord<CampaignBoostGroupData> {
    public:
        void SetData(const ResponseMultiRaidCampaignBoostGroupData& row);

        std::string campaignBoostGroupMasterId;
        std::string boostEffectMasterId;
        std::string boostEffectContent01;
        int boostEffectAmount = 0;
        int boostValueKind = 0;
        decltype(ResponseMultiRaidCampaignBoostGroupData::boost_effect_amount_steps) boostEffectAmountList{};
        int boostEffectAmountOrg = 0;
    };

    void SetData(const std::vector<ResponseMultiRaidCampaignBoostGroupData>& rows);

    // The first that names an effect.
    std::shared_ptr<CampaignBoostGroupData> GetCampaignData() const;

private:
    RecordList<CampaignBoostGroupData> campaignBoostGroupList;
};

} // namespace VQX
