#pragma once

#include "engine/assets/Asset.h"
#include "game/battle/units/BattleVoices.h"

#include <vector>

namespace VQX::Battle {

// Which voices the battle plays: by season, between two characters, and first when several are due.
class BattleSoundParam : public Resource {
public:
    // A season event. It comes every year: the dates' years do not count.
    struct EventParam {
        std::string kind;
        std::string start_date;
        std::string end_date;

        void ListFields(Fields& fields);
    };

    // An exchange between two characters.
    struct TalkParam {
        std::string kind;
        std::string source;
        std::string target;
        std::string voice_id0;
        std::string voice_id1;
        BattleDefine::EVoiceType voiceType = BattleDefine::EVoiceType::Invalid;

        void ListFields(Fields& fields);
    };

    struct VoiceParam {
        std::string voice_type_s;
        std::string voice_group_s;
        BattleDefine::EVoiceType voice_type = BattleDefine::EVoiceType::Invalid;
        BattleDefine::EVoiceGroup voice_group = BattleDefine::EVoiceGroup::Invalid;
        int prio = 0;

        void ListFields(Fields& fields);
    };

    // The code of the first event that the date lies strictly within, or empty text.
    std::string GetEventVoice(std::string_view date) const;

    void ListFields(Fields& fields);

    std::vector<EventParam> events;
    std::vector<TalkParam> talks;
    std::vector<VoiceParam> voices;
};

} // namespace VQX::Battle
