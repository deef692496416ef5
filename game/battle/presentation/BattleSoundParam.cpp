/*
 * Picks the voice code for the season a date falls in, and lists the sound parameters' fields.
 * GetEventVoice reduces the date and an event's two bounds to month, day and time of day, then
 * compares them in that order.
 */
#include "game/battle/presentation/BattleSoundParam.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/DateTime.h"

namespace VQX::Battle {
namespace {

using MomentOfYear = std::array<int, 5>;

std::optional<MomentOfYear> ParseMoment(std::string_view text)
{
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date)
        return std::nullopt;
    return MomentOfYear{date->Month(), date->Day(), date->Hour(), date->Minute(), date->Second()};
}

// A season whose end comes before its start runs over the new year.
bool IsWithin(const MomentOfYear& now, const MomentOfYear& start, const MomentOfYear& end)
{
    // Arrays compare element by element, month first. From 20 December to 5 January, 25 December
    // passes the first test and 2 January the second.
    if (end < start)
        return start < now || now < end;
    return start < now && now < end;
}

} // namespace

ENGINE_DATA_ASSET(BattleSoundParam, "BattleSoundParam");

std::string BattleSoundParam::GetEventVoice(std::string_view date) const
{
    const auto now = ParseMoment(date);
    for (const EventParam& event : events) {
        const auto start = ParseMoment(event.start_date);
        const auto end = ParseMoment(event.end_date);
        // A date or bound that does not parse matches nothing, and of overlapping seasons the
        // earlier entry wins.
        if (now && start && end && IsWithin(*now, *start, *end))
            return event.kind;
    }
    return {};
}

void BattleSoundParam::EventParam::ListFields(Fields& fields)
{
    FIELDS(fields, kind, start_date, end_date);
}

void BattleSoundParam::TalkParam::ListFields(Fields& fields)
{
    FIELDS(fields, kind, source, target, voice_id0, voice_id1, voiceType);
}

void BattleSoundParam::VoiceParam::ListFields(Fields& fields)
{
    FIELDS(fields, voice_type_s, voice_group_s, voice_type, voice_group, prio);
}

void BattleSoundParam::ListFields(Fields& fields)
{
    FIELDS(fields, events, talks, voices);
}

} // namespace VQX::Battle
