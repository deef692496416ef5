/*
 * Picks what a character says at home from the voice events of the master data. GetPlayVoiceMaster
 * walks the events once and keeps those of the highest priority that pass Applies, which checks
 * the timing, the play history and the occasion. It then draws one event at random and looks up
 * the character's line for it. Nothing here writes to the play history.
 */
#include "game/data/player/home/HomeVoice.h"

#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Voice.h"
#include "game/data/player/UserData.h"

namespace VQX::GameManager {
namespace {

using GameDefine::EHomeVoiceEventTiming;
using enum GameDefine::EHomeVoiceEventType;

// In the order of EHomeVoiceEventType.
constexpr std::array<std::string_view, 5> TypeNames = {"System_ExpeditionReturn", "System_NewFriend", "System_NewMail",
                                                       "Season", "Time"};

// The type's number is the index into TypeNames, so a new type has to be added at the same place
// in both. A number outside the array gives "None".
std::string NameOfType(GameDefine::EHomeVoiceEventType type)
{
    const int index = static_cast<int>(type);
    return std::string(IsIndexOf(TypeNames, index) ? TypeNames[index] : "None");
}

// Years do not count: a season that ends before it starts runs over the new year.
bool IsInSeason(DateTime now, DateTime start, DateTime end)
{
    const auto dayOf = [](DateTime date) { return std::pair(date.Month(), date.Day()); };
    const bool hasStarted = dayOf(now) >= dayOf(start);
    const bool hasNotEnded = dayOf(now) <= dayOf(end);
    // A season from 20 December to 10 January starts later than it ends, so either test is enough:
    // 5 January passes as not ended, 1 June fails both. Otherwise both must hold, and the first
    // and last day count.
    return dayOf(start) <= dayOf(end) ? hasStarted && hasNotEnded : hasStarted || hasNotEnded;
}

bool IsOccasionNow(const MASTER_DATA_VOICE_EVENT& event, const UserData& player)
{
    const DateTime now = player.LocalNowTime();
    switch (event.VoiceEventType()) {
    case Season:
        return IsInSeason(now, event.StartDate(), event.EndDate());
    case Time:
        // Both ends count. The date plays no part, so the event applies at the same hours each
        // day.
        return now.TimeOfDay() >= event.StartTime() && now.TimeOfDay() <= event.EndTime();
    case System_ExpeditionReturn:
        return player.NoticeCount_Expedition() > 0;
    case System_NewFriend:
        return player.NoticeCount_Friend() > 0;
    case System_NewMail:
        return player.NoticeCount_Mail() > 0;
    default:
        // Any other type has no condition of its own, so timing and history alone decide.
        return true;
    }
}

bool Applies(const MASTER_DATA_VOICE_EVENT& event, const std::string& characterID, EHomeVoiceEventTiming timing)
{
    // An event has two timing slots, and a match in either is enough.
    if (event.VoicePlayTiming00() != timing && event.VoicePlayTiming01() != timing)
        return false;
    const UserData& player = GetUserData();
    // The history is searched by this character's voice id for the event, not by the event itself;
    // an index of 0 or more means an entry was found.
    const bool wasPlayed =
        player.FindHomeEventVoicePlayHistoryIndex(event.GetVoiceMasterID_ByCharMasterID(characterID)) >= 0;
    return !(event.IsFirstTimeOnly() && wasPlayed) && IsOccasionNow(event, player);
}

} // namespace

std::shared_ptr<MASTER_DATA_VOICE> GetPlayVoiceMaster(const std::string& characterID, EHomeVoiceEventTiming timing)
{
    const MasterSack& sack = GetMasterSack();
    MasterList<MASTER_DATA_VOICE_EVENT> candidates;
    // Starting at 0 leaves out events with a negative priority.
    int bestPriority = 0;
    for (int index = 0; index < sack.VoiceEventMasterNum(); ++index) {
        auto event = sack.GetVoiceEventMaster(index);
        // The priority is compared first, so the history and the occasion are not looked up for an
        // event that could not win.
        if (!event || event->Priority() < bestPriority || !Applies(*event, characterID, timing))
            continue;
        // With priorities 1, 3, 2, 3 that all apply, the first 3 clears the 1, the 2 is skipped
        // and the second 3 joins, which leaves two candidates.
        if (event->Priority() > bestPriority)
            candidates.clear();
        // Has to be read before the event is moved into the list on the next line.
        bestPriority = event->Priority();
        candidates.push_back(std::move(event));
    }
    if (candidates.empty())
        return nullptr;

    const auto& chosen = candidates[Util::GetRandomInt(0, static_cast<int>(candidates.size()))];
    // If the character has no line for the drawn event, the result is null; the other candidates
    // are not tried.
    auto voice = chosen->GetReadVoiceMaster_ByCharMasterID(characterID);
    if (voice)
        voice->SetVoiceEventType(NameOfType(chosen->VoiceEventType()));
    return voice;
}

} // namespace VQX::GameManager
