#pragma once

#include "engine/base/TimeSpan.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/define/Limits.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A voice line. Its id is also its sound cue.
class MASTER_DATA_VOICE : public MasterRecord<MASTER_DATA_VOICE> {
public:
    void SetData(const ResponseMasterDataVoice& row);
    void SetVoiceEventType(const std::string& typeName) { VoiceEventType = typeName; }

    MasterText VoiceMasterID;
    MasterText VoiceWord;
    MasterText VoiceEventType; // the name of the type of event that last chose this line
};

// An occasion for a voice line at home, with one line for each character.
class MASTER_DATA_VOICE_EVENT : public MasterRecord<MASTER_DATA_VOICE_EVENT> {
public:
    void SetData(const ResponseMasterDataVoiceEvent& row);
    void Expansion_FromSack(const MasterSack& sack);

    std::string GetVoiceMasterID_ByCharMasterID(const std::string& characterID) const;
    std::shared_ptr<MASTER_DATA_VOICE> GetReadVoiceMaster_ByCharMasterID(const std::string& characterID) const;
    TimeSpan StartTime() const;
    TimeSpan EndTime() const;

    MasterText VoiceEventMasterID;
    MasterValue<GameDefine::EHomeVoiceEventType> VoiceEventType = GameDefine::EHomeVoiceEventType::None;
    MasterValue<GameDefine::EHomeVoiceEventTiming> VoicePlayTiming00 = GameDefine::EHomeVoiceEventTiming::None;
    MasterValue<GameDefine::EHomeVoiceEventTiming> VoicePlayTiming01 = GameDefine::EHomeVoiceEventTiming::None;
    MasterDate StartDate;
    MasterDate EndDate;
    MasterInt Priority; // the highest wins; a negative one is never chosen
    MasterFlag IsFirstTimeOnly;

private:
    MasterText start_time;
    MasterText end_time;
    MasterValues<std::string, GameDefine::UNIT_CHARACTER_MAX> voice_master_ids;
    std::array<std::shared_ptr<MASTER_DATA_VOICE>, GameDefine::UNIT_CHARACTER_MAX> readVoiceMasterDatas;
};

} // namespace VQX
