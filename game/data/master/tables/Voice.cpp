/*
 * Fills voice lines and home voice events from their rows and finds the line a character speaks at
 * an event. SetData stores one line id for each character slot; Expansion_FromSack turns those ids
 * into records, so it has to run second. Both lookups by character reduce the id to the same slot
 * number.
 */
#include "game/data/master/tables/Voice.h"

#include "engine/base/Strings.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/TextRows.h"

namespace VQX {

namespace {

// The number at the end of a character's id, or -1.
int SlotOfCharacter(std::string_view characterID)
{
    // The number starts after six characters: an eight-character id ending in 03 gives slot 3. A
    // shorter id without that tail, or a tail that does not parse, gives -1.
    constexpr size_t NumberPosition = 6;
    if (characterID.size() <= NumberPosition)
        return -1;
    return Strings::ParseInt(characterID.substr(NumberPosition)).value_or(-1);
}

TimeSpan ParseTimeOfDay(std::string_view text)
{
    // Whatever follows 24: is dropped, so 24:30 also gives exactly 24 hours, the end of the day.
    if (text.starts_with("24:"))
        return TimeSpan(24, 0, 0);
    // Text that does not parse gives a default TimeSpan, not an error.
    return TimeSpan::Parse(text).value_or(TimeSpan());
}

} // namespace

void MASTER_DATA_VOICE::SetData(const ResponseMasterDataVoice& row)
{
    VoiceMasterID = row.voice_master_id;
    VoiceWord = row.voice_word;
}

void MASTER_DATA_VOICE_EVENT::SetData(const ResponseMasterDataVoiceEvent& row)
{
    VoiceEventMasterID = row.voice_event_master_id;
    VoiceEventType = GameDefine::ConvHomeVoicesEventTypeFromStr(row.voice_event_type);
    VoicePlayTiming00 = GameDefine::ConvHomeVoiceEventTimingFromStr(row.play_timing_00);
    VoicePlayTiming01 = GameDefine::ConvHomeVoiceEventTimingFromStr(row.play_timing_01);
    StartDate = row.start_date;
    EndDate = row.end_date;
    start_time = row.start_time;
    end_time = row.end_time;
    Priority = row.priority;
    IsFirstTimeOnly = row.first_time_only != 0;
    voice_master_ids = row.voice_master_id;
}

void MASTER_DATA_VOICE_EVENT::Expansion_FromSack(const MasterSack& sack)
{
    for (int slot = 0; slot < GameDefine::UNIT_CHARACTER_MAX; ++slot)
        readVoiceMasterDatas[slot] = sack.GetVoiceMaster(voice_master_ids(slot));
}

std::string MASTER_DATA_VOICE_EVENT::GetVoiceMasterID_ByCharMasterID(const std::string& characterID) const
{
    return voice_master_ids(SlotOfCharacter(characterID));
}

std::shared_ptr<MASTER_DATA_VOICE>
MASTER_DATA_VOICE_EVENT::GetReadVoiceMaster_ByCharMasterID(const std::string& characterID) const
{
    return ElementOrEmpty(readVoiceMasterDatas, SlotOfCharacter(characterID));
}

TimeSpan MASTER_DATA_VOICE_EVENT::StartTime() const
{
    return ParseTimeOfDay(start_time());
}

TimeSpan MASTER_DATA_VOICE_EVENT::EndTime() const
{
    return ParseTimeOfDay(end_time());
}

} // namespace VQX
