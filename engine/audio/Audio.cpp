#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixingThread.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine::Audio {
namespace {

// An option of the process, not of one run.
bool mixesApart = false;

// Without a device, a frame that came after a long hitch (the process stopped for an hour) moves the voices on by no
// more than this: mixing all of that time, which nobody hears, would take a block of 1.3 GB for an hour, and the time
// to fill it.
constexpr double LongestMixedSeconds = 1;

struct State {
    State()
    {
        Frame::Join(Frame::Phase::Io, [this] { Update(); });
    }

    // What the last share threw can no longer be reported as a fault of its frame.
    ~State()
    {
        if (mixingThread && mixingThread->WaitForFailure())
            Log::Error("The sound's last mixing failed");
    }

    // The frame's share of the mixing may still run apart; whatever the game asks of the mixer waits for it, so that
    // it finds the mixer as the frame's share left it, as in a frame that mixed its share itself.
    Mixer& FinishedMixer()
    {
        FinishMixing();
        return mixer;
    }

    void FinishMixing()
    {
        if (mixingThread)
            mixingThread->Wait();
    }

    void Update()
    {
        for (const auto& sheet : std::exchange(loading, {}))
            sheet->Load(key);
        if (device || isSuspended)
            return;
        const double seconds = Time::UnscaledDelta();
        if (!mixesApart) {
            PullMixer(seconds);
            return;
        }
        if (!mixingThread)
            mixingThread.emplace();
        mixingThread->Start([this, seconds] { PullMixer(seconds); });
    }

    // A frame that a caller stepped by no time, by less, or by no number owes no sound: the negative count of frames
    // that it would give cannot size the block.
    void PullMixer(double seconds)
    {
        if (!(seconds > 0))
            return;
        owedFrames += std::min(seconds, LongestMixedSeconds) * Mixer::SampleRate;
        const double frames = std::floor(owedFrames);
        owedFrames -= frames;
        discarded.resize(static_cast<size_t>(frames));
        mixer.Mix(discarded);
    }

    Mixer mixer;
    std::unique_ptr<AudioDevice> device;      // after the mixer: its thread must end first
    std::optional<MixingThread> mixingThread; // likewise
    std::map<std::string, std::shared_ptr<CueSheet>> sheets;
    std::vector<std::shared_ptr<CueSheet>> loading;
    std::uint64_t key = 0;
    bool isSuspended = false;
    double owedFrames = 0;
    std::vector<StereoFrame> discarded;
};

PerRun<State> state;

} // namespace

bool RegisterProject(std::string_view bytes)
{
    const auto project = SoundProject::Read(bytes);
    if (!project)
        Log::Error("The sound project is damaged");
    state->FinishedMixer().SetCategories(project.value_or(SoundProject()).categories);
    return project.has_value();
}

void UnregisterProject()
{
    state->FinishedMixer().SetCategories({});
}

void SetDecryptionKey(std::uint64_t key)
{
    state->key = key;
}

std::shared_ptr<const CueSheet> AddCueSheet(std::string name, CueSheet::Origin origin)
{
    RemoveCueSheet(name);
    const auto sheet = std::make_shared<CueSheet>(std::move(name), std::move(origin));
    state->sheets[sheet->Name()] = sheet;
    state->loading.push_back(sheet);
    return sheet;
}

void RemoveCueSheet(const std::string& name)
{
    const auto removed = state->sheets.extract(name);
    if (!removed)
        return;
    std::erase(state->loading, removed.mapped());
    state->FinishedMixer().StopBank(name);
    removed.mapped()->Unload();
}

std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name)
{
    const auto found = state->sheets.find(name);
    return found != state->sheets.end() ? found->second : nullptr;
}

void SetCategoryVolume(const std::string& category, float volume)
{
    state->FinishedMixer().SetCategoryVolume(category, volume);
}

float CategoryVolume(const std::string& category)
{
    return state->FinishedMixer().CategoryVolume(category);
}

void OpenDevice()
{
    if (!state->device)
        state->device = AudioDevice::Open(state->FinishedMixer());
}

void SetMixesApart(bool apart)
{
    mixesApart = apart;
}

void SetSuspended(bool isSuspended)
{
    state->isSuspended = isSuspended;
    if (state->device)
        state->device->SetPaused(isSuspended);
}

Mixer& GetMixer()
{
    return state->FinishedMixer();
}

} // namespace Engine::Audio
