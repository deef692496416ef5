#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A boost that an event grants to one unit card, support card, sword or amulet.
class MASTERDATA_EVENT_BOOST_EFFECT : public MasterRecord<MASTERDATA_EVENT_BOOST_EFFECT> {
public:
    static constexpr int AMOUNT_MAX = 11;

    // Which count of its owner chooses among the amounts.
    enum class BOOSTVALUEKIND { NONE, MAIN_LIMITBREAK, MAIN_BASEUP, SUPPORT_LIMITBREAK };

    void SetData(const ResponseMasterDataEventBoostEffect& row);

    // Nothing for a text that names no target or type.
    GameDefine::CampaignTarget EventCampaignTarget() const;
    GameDefine::CampaignType EventCampaignType() const;
    GameDefine::CampaignTypeGroup EventCampaignGroup() const;
    bool IsBattleCampaignType() const { return EventCampaignGroup() == GameDefine::CampaignTypeGroup::BST_BTL; }
    // Whether the amount is a count (of items or stamina) and no percentage.
    bool BoostEffectAmountValueMode() const;
    int BoostEffectAmount() const { return GetAmount(0); }
    // `no` is clamped to the amounts there are.
    int GetAmount(int no) const;

    MasterText EventBoostEffectID;
    MasterText EventBoostTargetType;
    MasterText VariousMasterID;
    MasterText BoostEffectMasterID;
    MasterValue<BOOSTVALUEKIND> BoostValueKind;
    MasterText Content; // by type: "self" or "all", a kind of stamina, or an item's id

private:
    MasterValues<int, AMOUNT_MAX> boost_effect_amounts;
};

// A bonus on one feature for a period. Its readers compare that with the player's clock themselves.
class MASTER_DATA_CAMPAGIN_BOOST : public MasterRecord<MASTER_DATA_CAMPAGIN_BOOST> {
public:
    void SetData(const ResponseMasterDataCampaginBoost& row);

    MasterText CampaignBoostMasterId;
    MasterDate StartDate;
    MasterDate EndDate;
    MasterText CampaignBoostTargetType;
    MasterText VariousMasterId;
    MasterText CampaignBoostGroupMasterId;
};

// One effect of a campaign.
class MASTER_DATA_CAMPAGIN_BOOST_GROUP : public MasterRecord<MASTER_DATA_CAMPAGIN_BOOST_GROUP> {
public:
    void SetData(const ResponseMasterDataCampaginBoostGroup& row);

    MasterText CampaignBoostGroupMasterID;
    MasterText BoostEffectMasterID;
    MasterText BoostEffectContent01;
    MasterValue<float> BoostEffectAmount; // percent
};

} // namespace VQX
