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

// Runs one piece of work at a time on a thread of its own, while the caller goes on until it needs the work done.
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

    // Waits for the work handed over before.
    void Start(std::function<void()> work)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !pending; });
        pending = std::move(work);
        lock.unlock();
        changed.notify_all();
    }

    void Wait()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !pending; });
    }

private:
    // The lock is let go while the work runs, and before the caller is woken, so that it never wakes only to wait on
    // the lock again.
    void Serve()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isEnding || pending; });
            if (isEnding)
                return;
            const std::function<void()> work = pending;
            lock.unlock();
            work();
            lock.lock();
            pending = nullptr;
            lock.unlock();
            changed.notify_all();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending; // until it has been done
    bool isEnding = false;
    std::thread thread; // last: it starts serving once the rest is made
};

struct State {
    State()
    {
        Frame::Join(Frame::Phase::Io, [this] { Update(); });
    }

    ~State() { FinishMixing(); }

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

    // A frame that a caller stepped by no time, or by a hair less (a clock counted by hand can read a few microseconds
    // back), owes no sound: the negative count of frames that it would give cannot size the block.
    void PullMixer(double seconds)
    {
        if (!(seconds > 0))
            return;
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
