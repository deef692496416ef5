#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterFwd.h"

#include <string>

namespace VQX {
struct CesaLimitData;
}

// Texts that are put together from resident texts and the game's data. What has no text gives the empty one.
namespace VQX::GameManager {

// A reward's name. With `inConvaerName`, a title also says which half of a title it is.
std::string GetAttachmentItemName(GameDefine::EPresentType inPresentType, const std::string& inContentID,
                                  bool inConvaerName = false);

// One age bracket of the monthly spending limit.
std::string GetCesaAgeRangeText(const CesaLimitData* inLimitData);
std::string GetCesaMoneyLimitText(const CesaLimitData* inLimitData);

// The largest unit alone, such as "3時間"; with `inbRemainingText`, "あと3時間".
std::string GetRemainingTimeStrByTimeSpan(TimeSpan ts, bool inbRemainingText);
std::string GetRemainingTimeStrByLocalNowTime(DateTime inTatgetTime, bool inbRemainingText);

std::string GetBoostEffectUnitText(GameDefine::CampaignType campaignType);
std::string GetBoostEffectNameText(GameDefine::CampaignType campaignType, const std::string& content);
std::string GetBoostEffectNameText(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& inMasterData);
std::string GetBoostEffectExplainText(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& inMasterData);

} // namespace VQX::GameManager
