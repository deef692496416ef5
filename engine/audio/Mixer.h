#pragma once

#include "engine/audio/WaveCodec.h"

#include <map>
#include <mutex>

namespace Engine {

// Sound that another thread makes as it goes, such as a movie's: the mixer's thread pulls it block by block.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Adds the next frames to `output`, scaled by `volume`; silence where it has none yet.
    virtual void MixInto(std::span<StereoFrame> output, float volume) = 0;
};

// Adds up everything that sounds. The game's thread starts and stops voices while the device's thread mixes them.
class Mixer {
public:
    static constexpr int SampleRate = 44100;

    // Never 0, and never used twice.
    using VoiceId = int;
    // Any number that tells the players apart.
    using PlayerId = std::uintptr_t;

    struct Request {
        std::unique_ptr<WaveReader> reader;
        PlayerId player = 0;
        std::string bank;
        std::string category;
        int fadeInMsec = 0;
        std::optional<int> giveWayMsec; // replaces the category's fade for the voices that this one pushes out
    };

    Mixer();
    ~Mixer();

    // Also sets every volume back to 1.
    void SetCategories(const std::vector<SoundCategory>& categories);
    // An unknown category has the volume 0 and cannot be given another; its cues play unscaled.
    void SetCategoryVolume(const std::string& category, float volume);
    float CategoryVolume(const std::string& category) const;

    VoiceId Start(Request request);
    // A voice that fades out counts as playing until it is silent; one stopped without a fade is over at once.
    void Stop(VoiceId id, int fadeOutMsec = 0);
    void StopPlayer(PlayerId player, int fadeOutMsec = 0);
    void StopBank(const std::string& bank);
    void SetPaused(VoiceId id, bool isPaused);

    // The stream sounds in the category until it is removed; once that returns, it is pulled no more.
    void AddStream(std::shared_ptr<SoundStream> stream, std::string category);
    void RemoveStream(const std::shared_ptr<SoundStream>& stream);

    // The voices started from now on wait, silent, until they are released: a frame whose picture is held back starts
    // its sounds as the picture shows. A held voice counts as playing.
    void HoldNewVoices();
    void ReleaseHeldVoices();
    bool IsHoldingNewVoices() const;

    bool IsAlive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    // The mean square of the player's left channel in the last block, before the category's volume.
    float PowerOf(PlayerId player) const;

    // Overwrites `output` with the next frames. One thread at a time mixes: the device's, or the frame's without one.
    // The other calls wait for it only while it reads or hands back the voices, never while it mixes them.
    void Mix(std::span<StereoFrame> output);

private:
    struct Sound;
    struct Voice;
    struct Take;

    struct Category {
        SoundCategory rules;
        float volume = 1;
    };

    Voice* FindAlive(VoiceId id) const;
    float VolumeFor(const std::string& category) const;
    void MakeRoom(const Request& request);
    void PrepareNewVoices();
    bool MixStreams(std::span<StereoFrame> output);
    std::vector<Take> TakeVoices();
    std::vector<std::unique_ptr<Voice>> ReturnVoices(const std::vector<Take>& takes);

    mutable std::mutex mutex;
    std::map<std::string, Category> categories;
    std::vector<std::unique_ptr<Voice>> voices; // oldest first
    std::mutex streamsMutex;                    // taken before `mutex`, where both are
    std::vector<std::pair<std::shared_ptr<SoundStream>, std::string>> streams;
    VoiceId lastId = 0;
    bool isHoldingNew = false;
};

} // namespace Engine
