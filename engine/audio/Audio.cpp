#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine::Audio {
namespace {

// An option of the process, not of one run.
bool mixesApart = false;

// Runs one piece of work at a time on a thread of its own, the caller waiting for it.
class MixingThread {
public:
    MixingThread() : thread([this] { Serve(); }) {}

    ~MixingThread()
    {
        {
            const std::scoped_lock lock(mutex);
            isEnding = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Run(std::function<void()> work)
    {
        std::unique_lock lock(mutex);
        pending = std::move(work);
        changed.notify_all();
        changed.wait(lock, [this] { return !pending; });
    }

private:
    void Serve()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isEnding || pending; });
            if (isEnding)
                return;
            pending();
            pending = nullptr;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending;
    bool isEnding = false;
    std::thread thread; // last: it starts serving once the rest is made
};

struct State {
    State()
    {
        Frame::Join(Frame::Phase::Io, [this] { Update(); });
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
        mixingThread->Run([this, seconds] { PullMixer(seconds); });
    }

    void PullMixer(double seconds)
    {
        owedFrames += seconds * Mixer::SampleRate;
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
    state->mixer.SetCategories(project.value_or(SoundProject()).categories);
    return project.has_value();
}

void UnregisterProject()
{
    state->mixer.SetCategories({});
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
    state->mixer.StopBank(name);
    removed.mapped()->Unload();
}

std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name)
{
    const auto found = state->sheets.find(name);
    return found != state->sheets.end() ? found->second : nullptr;
}

void SetCategoryVolume(const std::string& category, float volume)
{
    state->mixer.SetCategoryVolume(category, volume);
}

float CategoryVolume(const std::string& category)
{
    return state->mixer.CategoryVolume(category);
}

void OpenDevice()
{
    if (!state->device)
        state->device = AudioDevice::Open(state->mixer);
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
    return state->mixer;
}

} // namespace Engine::Audio
