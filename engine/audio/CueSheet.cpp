/*
 * Loads a bank's cues and waves together and looks them up by index. Load either fills in both and
 * marks the sheet as loaded, or ends in Unload, which leaves it empty and failed.
 */
#include "engine/audio/CueSheet.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

CueSheet::CueSheet(std::string name, Origin origin) : name(std::move(name)), origin(std::move(origin)) {}

std::optional<int> CueSheet::IndexOf(std::string_view cueName) const
{
    const auto found = std::ranges::find(cues, cueName, &Cue::name);
    if (found == cues.end())
        return {};
    return static_cast<int>(found - cues.begin());
}

// Gives nothing for a negative index or while no waves are held.
std::optional<Wave> CueSheet::ReadWave(int index) const
{
    return waves && index >= 0 ? waves->Read(index, key) : std::nullopt;
}

void CueSheet::Load(std::uint64_t decryptionKey)
{
    // Moving the origin out frees the bank's bytes when loading ends.
    const Origin from = std::exchange(origin, {});
    auto bank = SoundBank::Read(from.bankPath.empty() ? from.bankBytes : Files::Read(from.bankPath).value_or(""));
    if (bank) {
        waves = bank->waveArchive.empty() ? WaveArchive::FromFile(from.streamPath)
                                          : WaveArchive::FromBytes(std::move(bank->waveArchive));
    }
    // A cue's index is also its wave's index, so the counts must agree. The test for waves comes
    // first, as without a bank there are no cues to count.
    if (!waves || waves->Count() != bank->cues.size() || !waves->OpensWith(decryptionKey)) {
        Log::Error("The sound bank {} is missing, damaged or enciphered with another key", name);
        Unload();
        return;
    }
    cues = std::move(bank->cues);
    key = decryptionKey;
    state = State::Loaded;
}

void CueSheet::Unload()
{
    state = State::Failed;
    origin = {};
    cues.clear();
    waves.reset();
}

} // namespace Engine
