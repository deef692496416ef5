/*
 * Lists the keys of descriptive texts, tuning values, voice lines and the occasions for them.
 */
#include "game/data/master/rows/TextRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataFlavorText::ListFields(Fields& fields)
{
    FIELDS(fields, flavor_text_master_id, flavor_text);
}

void ResponseMasterDataIntProperty::ListFields(Fields& fields)
{
    FIELDS(fields, int_property_master_id, value);
}

void ResponseMasterDataStringProperty::ListFields(Fields& fields)
{
    FIELDS(fields, string_property_master_id, value);
}

void ResponseMasterDataVoice::ListFields(Fields& fields)
{
    FIELDS(fields, voice_master_id, voice_word);
}

void ResponseMasterDataVoiceEvent::ListFields(Fields& fields)
{
    FIELDS(fields, voice_event_master_id, voice_event_type, play_timing_00, play_timing_01, start_date, end_date,
           start_time, end_time, priority, first_time_only);
    // Counts from 0, so the array index is the character's number: element 5 is the line of number
    // 5, and 23 is the highest. The underscore belongs to the prefix.
    ListNumbered(fields, "voice_master_id_", voice_master_id, 0, 4);
}

} // namespace VQX
