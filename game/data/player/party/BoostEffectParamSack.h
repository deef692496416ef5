#pragma once

#include "game/data/player/party/BoostEffectParam.h"

namespace VQX {

// All the boosts of an event that a party and its borrowed friend earn.
class BoostEffectParamSack {
public:
    // A value that is left as it is here matches anything.
    struct Criteria {
        BoostEffectParam::EPartyBoostOwnerType ownerType = BoostEffectParam::EPartyBoostOwnerType::None;
        int playerUserID = 0;
        int ownerUserID = 0;
        GameDefine::CampaignType campaignType = GameDefine::CampaignType::Nothing;
        GameDefine::CampaignTypeGroup campaignGroup = GameDefine::CampaignTypeGroup::None;
        // With both given, a battle boost for one unit must be for this one.
        int targetPlayerUserID = 0;
        int targetUnitUserID = 0;
    };

    static std::vector<BoostEffectParamTotal> CreateBoostEffectParamTotals(const std::vector<BoostEffectParam>& boosts);

    void Clear() { effectParamList.clear(); }
    void AddData(const std::shared_ptr<UserPartyData>& party, const std::shared_ptr<UserProfileData>& friendProfile,
                 const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects);
    std::vector<BoostEffectParam> FindEffectParams(const Criteria& criteria) const;

private:
    struct Member;

    void AddMember(const Member& member, const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects);
    void AddSupport(const std::shared_ptr<UserSupportCardData>& card, int playerUserID,
                    const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects);

    std::vector<BoostEffectParam> effectParamList;
};

} // namespace VQX
