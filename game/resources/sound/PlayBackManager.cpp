/*
 * Keeps the records of started playbacks in slots, so that a sound can be found later by its
 * number or cue name. Finished records stay until their slot is used again. Searches hand out
 * copies, and an empty record when nothing matches.
 */
#include "game/resources/sound/SoundManager.h"

#include <algorithm>

namespace VQX {

using PlayBackManager = SoundManager::PlayBackManager;

PlayBackManager::PlayState PlayBackManager::PlayBackInfo::State() const
{
    if (playback.Id() == 0)
        return PlayState::None;
    if (playback.IsPaused())
        return PlayState::Pause;
    return playback.IsAlive() ? PlayState::Play : PlayState::Stop;
}

int PlayBackManager::Record(PlayBackInfo info)
{
    const auto slot = std::ranges::find_if(slots, &PlayBackInfo::IsFree);
    // With no free slot the playback goes unrecorded and the caller gets 0.
    if (slot == slots.end())
        return 0;
    *slot = std::move(info);
    return slot->playback.Id();
}

PlayBackManager::PlayBackInfo PlayBackManager::Find(int playbackId) const
{
    const auto slot = std::ranges::find(slots, playbackId, [](const PlayBackInfo& info) { return info.playback.Id(); });
    return slot != slots.end() ? *slot : PlayBackInfo();
}

PlayBackManager::PlayBackInfo PlayBackManager::Find(std::string_view cueName) const
{
    auto slot =
        std::ranges::find_if(slots, [&](const auto& info) { return info.cueName == cueName && !info.IsFree(); });
    // Several slots may hold the same cue. One in use is preferred to a finished one.
    if (slot == slots.end())
        slot = std::ranges::find(slots, cueName, &PlayBackInfo::cueName);
    return slot != slots.end() ? *slot : PlayBackInfo();
}

bool PlayBackManager::IsPlaying(int channel) const
{
    return std::ranges::any_of(
        slots, [channel](const PlayBackInfo& info) { return info.ch == channel && info.State() == PlayState::Play; });
}

} // namespace VQX
