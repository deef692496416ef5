#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// The descriptive text of a card, a sword or an item.
struct ResponseMasterDataFlavorText {
    std::string flavor_text_master_id;
    std::string flavor_text;

    void ListFields(Fields& fields);
};

// A named tuning number.
struct ResponseMasterDataIntProperty {
    std::string int_property_master_id;
    int value = 0;

    void ListFields(Fields& fields);
};

// A named tuning text.
struct ResponseMasterDataStringProperty {
    std::string string_property_master_id;
    std::string value;

    void ListFields(Fields& fields);
};

// A voice line; its id is also its sound cue.
struct ResponseMasterDataVoice {
    std::string voice_master_id;
    std::string voice_word;

    void ListFields(Fields& fields);
};

// An occasion for a voice line at home, with the line of each character by her number.
struct ResponseMasterDataVoiceEvent {
    std::string voice_event_master_id;
    std::string voice_event_type;
    std::string play_timing_00;
    std::string play_timing_01;
    std::string start_date;
    std::string end_date;
    std::string start_time;
    std::string end_time;
    int priority = 0;
    int first_time_only = 0;
    std::array<std::string, 24> voice_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
