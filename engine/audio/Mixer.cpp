#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Cutting a wave off in mid-swing would click.
constexpr int ShortestFadeOutMsec = 5;
// Above this level the output bends towards 1 instead of clipping.
constexpr float SoftLimit = 0.9f;

float FadeStep(int milliseconds)
{
    return 1000.0f / (static_cast<float>(milliseconds) * Mixer::SampleRate);
}

float Limit(float sample)
{
    const float excess = std::abs(sample) - SoftLimit;
    if (excess <= 0)
        return sample;
    return std::copysign(SoftLimit + (1 - SoftLimit) * std::tanh(excess / (1 - SoftLimit)), sample);
}

} // namespace

// What the thread that mixes keeps of a voice, and reads and changes outside the lock.
struct Mixer::Sound {
    std::unique_ptr<WaveReader> reader;
    float fade = 1;
    float volume = 1;

    // The output lies between two frames of a wave whose sample rate is not the mixer's.
    std::optional<StereoFrame> current;
    std::optional<StereoFrame> next;
    double fraction = 0;

    // False when the wave turns out not to be sound after all; it then has nothing to play.
    bool Prepare()
    {
        const bool isOpen = reader->Prepare();
        current = reader->Next();
        next = reader->Next();
        return isOpen;
    }

    StereoFrame TakeFrame()
    {
        const auto t = static_cast<float>(fraction);
        const StereoFrame to = next.value_or(StereoFrame());
        const StereoFrame frame{current->left + (to.left - current->left) * t,
                                current->right + (to.right - current->right) * t};
        for (fraction += static_cast<double>(reader->SampleRate()) / SampleRate; fraction >= 1 && current;
             fraction -= 1) {
            current = next;
            next = reader->Next();
        }
        return frame;
    }
};

// One playback of a wave. Its sound belongs to the thread that mixes; the rest is read and changed under the lock.
struct Mixer::Voice {
    VoiceId id = 0;
    PlayerId player = 0;
    std::string bank;
    std::string category;
    Sound sound;

    bool isAlive = true;  // as the game sees it; the last of a fade may still be heard afterwards
    bool isReady = false; // its wave opened and its first frames decoded, by the thread that mixes
    bool isFinished = false;
    bool isPaused = false;
    bool isHeld = false; // started while the mixer held new voices, and not released yet
    float fadeStep = 0;
    float power = 0;

    void FadeOut(int milliseconds)
    {
        fadeStep = std::min(fadeStep, -FadeStep(std::max(milliseconds, ShortestFadeOutMsec)));
        isFinished = isFinished || isPaused;
        isAlive = isAlive && milliseconds > 0 && !isPaused;
    }
};

// A voice to be mixed into one block, with what the game had asked of it when the block began.
struct Mixer::Take {
    Voice* voice = nullptr;
    float fadeStep = 0;
    float volume = 1;
    bool isFinished = false;
    float power = 0;

    // A change of volume is spread over the block, so that dragging a slider does not crackle.
    void MixInto(std::span<StereoFrame> output)
    {
        Sound& sound = voice->sound;
        const float volumeStep = (volume - sound.volume) / static_cast<float>(output.size());
        float energy = 0;
        for (StereoFrame& sum : output) {
            if (isFinished)
                break;
            const StereoFrame frame = sound.TakeFrame();
            energy += frame.left * sound.fade * frame.left * sound.fade;
            sum.left += frame.left * sound.fade * sound.volume;
            sum.right += frame.right * sound.fade * sound.volume;
            sound.volume += volumeStep;
            sound.fade = std::min(sound.fade + fadeStep, 1.0f);
            isFinished = !sound.current || sound.fade <= 0;
        }
        sound.volume = volume;
        power = energy / static_cast<float>(output.size());
    }
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::SetCategories(const std::vector<SoundCategory>& newCategories)
{
    const std::scoped_lock lock(mutex);
    categories.clear();
    for (const SoundCategory& rules : newCategories)
        categories[rules.name] = {rules};
}

void Mixer::SetCategoryVolume(const std::string& category, float volume)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = categories.find(category); found != categories.end())
        found->second.volume = volume > 0 ? volume : 0;
}

float Mixer::CategoryVolume(const std::string& category) const
{
    const std::scoped_lock lock(mutex);
    return categories.contains(category) ? VolumeFor(category) : 0;
}

Mixer::VoiceId Mixer::Start(Request request)
{
    auto voice = std::make_unique<Voice>();
    voice->player = request.player;
    voice->bank = request.bank;
    voice->category = request.category;
    voice->sound.reader = std::move(request.reader);
    if (request.fadeInMsec > 0) {
        voice->sound.fade = 0;
        voice->fadeStep = FadeStep(request.fadeInMsec);
    }

    const std::scoped_lock lock(mutex);
    MakeRoom(request);
    voice->id = ++lastId;
    voice->sound.volume = VolumeFor(voice->category);
    voice->isHeld = isHoldingNew;
    voices.push_back(std::move(voice));
    return lastId;
}

void Mixer::Stop(VoiceId id, int fadeOutMsec)
{
    const std::scoped_lock lock(mutex);
    if (Voice* voice = FindAlive(id))
        voice->FadeOut(fadeOutMsec);
}

void Mixer::StopPlayer(PlayerId player, int fadeOutMsec)
{
    const std::scoped_lock lock(mutex);
    for (const auto& voice : voices) {
        if (voice->player == player)
            voice->FadeOut(fadeOutMsec);
    }
}

void Mixer::StopBank(const std::string& bank)
{
    const std::scoped_lock lock(mutex);
    for (const auto& voice : voices) {
        if (voice->bank == bank)
            voice->FadeOut(0);
    }
}

void Mixer::SetPaused(VoiceId id, bool isPaused)
{
    const std::scoped_lock lock(mutex);
    if (Voice* voice = FindAlive(id))
        voice->isPaused = isPaused;
}

void Mixer::HoldNewVoices()
{
    const std::scoped_lock lock(mutex);
    isHoldingNew = true;
}

void Mixer::ReleaseHeldVoices()
{
    const std::scoped_lock lock(mutex);
    isHoldingNew = false;
    for (const auto& voice : voices)
        voice->isHeld = false;
}

bool Mixer::IsHoldingNewVoices() const
{
    const std::scoped_lock lock(mutex);
    return isHoldingNew;
}

bool Mixer::IsAlive(VoiceId id) const
{
    const std::scoped_lock lock(mutex);
    return FindAlive(id) != nullptr;
}

bool Mixer::IsPaused(VoiceId id) const
{
    const std::scoped_lock lock(mutex);
    const Voice* voice = FindAlive(id);
    return voice && voice->isPaused;
}

float Mixer::PowerOf(PlayerId player) const
{
    const std::scoped_lock lock(mutex);
    float power = 0;
    for (const auto& voice : voices) {
        if (voice->player == player && !voice->isPaused)
            power += voice->power;
    }
    return power;
}

// The lock is held only to read what the game asks of the voices and to hand back what became of them: decoding,
// resampling and adding up run outside it, so that the game's thread never waits for a block to be mixed. What the
// game asks while a block is mixed is heard from the next, as if it had asked just after this one.
void Mixer::Mix(std::span<StereoFrame> output)
{
    if (output.empty())
        return;

    PrepareNewVoices();
    std::ranges::fill(output, StereoFrame());
    const bool hasStreams = MixStreams(output);
    std::vector<Take> takes = TakeVoices();
    for (Take& take : takes)
        take.MixInto(output);
    const std::vector<std::unique_ptr<Voice>> over = ReturnVoices(takes); // their decoders close outside the lock
    if (takes.empty() && !hasStreams)
        return;
    for (StereoFrame& frame : output)
        frame = {Limit(frame.left), Limit(frame.right)};
}

// A stream is pulled under a lock of its own, which the game's thread takes only to add or remove one.
bool Mixer::MixStreams(std::span<StereoFrame> output)
{
    const std::scoped_lock streamsLock(streamsMutex);
    std::vector<float> volumes;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& entry : streams)
            volumes.push_back(VolumeFor(entry.second));
    }
    for (size_t index = 0; index < streams.size(); ++index)
        streams[index].first->MixInto(output, volumes[index]);
    return !streams.empty();
}

std::vector<Mixer::Take> Mixer::TakeVoices()
{
    const std::scoped_lock lock(mutex);
    std::vector<Take> takes;
    for (const auto& voice : voices) {
        if (voice->isReady && !voice->isPaused && !voice->isHeld)
            takes.push_back({voice.get(), voice->fadeStep, VolumeFor(voice->category), voice->isFinished});
    }
    return takes;
}

std::vector<std::unique_ptr<Mixer::Voice>> Mixer::ReturnVoices(const std::vector<Take>& takes)
{
    const std::scoped_lock lock(mutex);
    for (const Take& take : takes) {
        take.voice->isFinished = take.voice->isFinished || take.isFinished;
        take.voice->power = take.power;
    }
    // With those that ended in the block go those over before it, such as one stopped while paused.
    std::vector<std::unique_ptr<Voice>> over;
    for (auto& voice : voices) {
        if (voice->isFinished)
            over.push_back(std::move(voice));
    }
    std::erase(voices, nullptr);
    return over;
}

// A voice's wave is opened and its first frames decoded here rather than where it starts, and outside the lock: the
// game's thread then neither pays for a decoder's set-up in the frame that starts a voice nor waits for it when it
// asks how its voices are. A voice still sounds from the first block mixed after its start. Only this thread reads a
// voice's reader and frames, and only it removes voices, so the ones taken here stay while they are prepared.
void Mixer::PrepareNewVoices()
{
    std::vector<Voice*> fresh;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& voice : voices) {
            if (!voice->isReady)
                fresh.push_back(voice.get());
        }
    }
    if (fresh.empty())
        return;

    std::vector<bool> opened;
    for (Voice* voice : fresh)
        opened.push_back(voice->sound.Prepare());

    const std::scoped_lock lock(mutex);
    for (size_t index = 0; index < fresh.size(); ++index) {
        Voice& voice = *fresh[index];
        voice.isReady = true;
        voice.isFinished = voice.isFinished || !voice.sound.current;
        if (!opened[index]) {
            Log::Warning("A wave of the sound bank {} cannot be played", voice.bank);
            voice.isAlive = false;
        }
    }
}

void Mixer::AddStream(std::shared_ptr<SoundStream> stream, std::string category)
{
    const std::scoped_lock lock(streamsMutex);
    streams.emplace_back(std::move(stream), std::move(category));
}

void Mixer::RemoveStream(const std::shared_ptr<SoundStream>& stream)
{
    const std::scoped_lock lock(streamsMutex);
    std::erase_if(streams, [&](const auto& entry) { return entry.first == stream; });
}

Mixer::Voice* Mixer::FindAlive(VoiceId id) const
{
    const auto found = std::ranges::find_if(voices, [id](const auto& voice) { return voice->id == id; });
    return found != voices.end() && (*found)->isAlive ? found->get() : nullptr;
}

float Mixer::VolumeFor(const std::string& category) const
{
    const auto found = categories.find(category);
    return found != categories.end() ? found->second.volume : 1;
}

// The oldest voices of a full category give way. They are over for the game at once, so that asking for the same
// music again while it fades starts it anew.
void Mixer::MakeRoom(const Request& request)
{
    const auto category = categories.find(request.category);
    if (category == categories.end() || category->second.rules.limit <= 0)
        return;

    const SoundCategory& rules = category->second.rules;
    int room = rules.limit - 1;
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
        if ((*voice)->isAlive && (*voice)->category == rules.name && room-- <= 0) {
            (*voice)->FadeOut(request.giveWayMsec.value_or(rules.giveWayMsec));
            (*voice)->isAlive = false;
        }
    }
}

} // namespace Engine
