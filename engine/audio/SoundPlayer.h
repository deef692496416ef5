#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Engine {

// Names one playing of a cue. The default, with the id 0, names none.
class Playback {
public:
    Playback() = default;
    explicit Playback(int id) : id(id) {}

    int Id() const { return id; }
    // True until the sound has ended or been stopped; also while it is paused.
    bool IsAlive() const;
    bool IsPaused() const;
    void SetPaused(bool isPaused) const;
    void Stop() const;

private:
    int id = 0;
};

// Plays any number of cues at once. They end with the player.
class SoundPlayer : public Component {
public:
    // The sheet that the next cues are taken from.
    void SetCueSheet(std::string name);
    // Whether the next cues repeat. Cues with loop points of their own always do.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // These log, and give no playback, when the sheet is not loaded or lacks the cue.
    Playback Play(std::string_view cueName);
    Playback Play(int cueIndex);
    void Stop();

    // With a fader, cues fade in when they start and fade out when the player is stopped. Its times start at 0 and
    // cannot be set without it.
    void AttachFader();
    void DetachFader();
    void SetFadeInTime(int milliseconds);
    void SetFadeOutTime(int milliseconds);

    // The mean square of what it has just played on the left channel, whatever the volume is set to.
    float OutputPower() const;

protected:
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Fader {
        int inMsec = 0;
        int outMsec = 0;
    };

    std::uintptr_t PlayerId() const;

    std::string sheetName;
    bool loop = false;
    std::optional<Fader> fader;
};

// Measures how loud some players are together.
class LevelMeter {
public:
    void Attach(const Ref<SoundPlayer>& player);
    void Detach(const Ref<SoundPlayer>& player);
    // The root mean square of the left channel.
    float Level() const;

private:
    std::vector<Ref<SoundPlayer>> players;
};

} // namespace Engine
