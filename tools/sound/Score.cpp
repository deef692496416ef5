#include "tools/sound/Score.h"

#include "tools/sound/Instrument.h"
#include "tools/sound/Notes.h"
#include "tools/sound/Reverb.h"
#include "tools/sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Synth {

namespace {

// Raise this with every change to the synthesiser that can be heard, or cached recordings stay in use.
constexpr int SynthesiserVersion = 2;

constexpr std::string_view OptionNames[] = {"tempo", "beats", "loop", "level", "hall", "transpose"};
constexpr float PeakLimit = 0.89f;

// How loud the loudest stretch of each kind of sound is (root mean square). Speech is what the mix is built round: a
// line's loudest tenth of a second sits at -12 dBFS, which puts its peaks near -5 and lets the mouths open as a voice
// speaks. Effects are judged the same way 5 dB below it, and music over a few seconds 2 dB below them, under both.
constexpr float SpeechLoudness = 0.25f;
constexpr float EffectLoudness = 0.14f;
constexpr float MusicLoudness = 0.11f;
constexpr double MomentSeconds = 0.1;
constexpr double MusicSeconds = 3;
constexpr float Silence = 0.0008f;

// The options of a score.
struct Setup {
    explicit Setup(const Score& score)
        : secondsPerBeat(60 / score.options.Number("tempo", 60)), beatsPerBar(score.options.Number("beats", 4)),
          loops(score.options.Text("loop") == "true"), level(score.options.Number("level", 1)),
          hall(score.options.Number("hall", loops           ? 2.6f
                                            : score.speaker ? 0.3f
                                                            : 0.9f)),
          transpose(score.options.Number("transpose", 0))
    {
        score.options.AllowOnly(OptionNames);
        if (!std::isfinite(secondsPerBeat) || secondsPerBeat <= 0 || beatsPerBar <= 0 || hall <= 0)
            throw SourceError("tempo, beats and hall must be above 0");
    }

    double secondsPerBeat;
    double beatsPerBar;
    bool loops;
    float level;
    float hall;
    float transpose;
};

// The direct sound and the share of it that is sent into the hall.
struct Mix {
    Stereo dry;
    Stereo send;

    void Add(const Mono& sound, size_t start, float gain, float pan, float reverb)
    {
        dry.Add(sound, start, gain, pan);
        send.Add(sound, start, gain * reverb, pan);
    }

    Stereo Finish(float hall) const
    {
        Stereo sound = Reverberate(send, hall);
        for (size_t i = 0; i < dry.Length(); ++i) {
            sound.left[i] += dry.left[i];
            sound.right[i] += dry.right[i];
        }
        return sound;
    }
};

Melody MelodyOf(const Score::Track& track, const Setup& setup)
{
    const Melody melody = ParseNotes(track.notes, setup.beatsPerBar);
    if (melody.length <= 0)
        throw SourceError("the track has no notes");
    if (!track.instrument.Has("pattern"))
        return melody;
    return Arpeggiate(melody, track.instrument.List("pattern"), track.instrument.Number("step", 0.5f));
}

double LengthInBeats(const Score& score, const Setup& setup)
{
    double length = 0;
    for (const Score::Track& track : score.tracks)
        length = std::max(length, MelodyOf(track, setup).length);
    return length;
}

// No player is a machine: a loose instrument is a little late and uneven, in the same way on every build.
void PlayMelody(Mix& mix, const Instrument& instrument, const Melody& melody, double firstBeat, const Setup& setup,
                Noise& chance)
{
    constexpr float MostLateness = 0.02f;
    constexpr float MostUnevenness = 0.2f;
    std::map<Tone, Mono> played; // music repeats itself, so most notes need not be made again
    for (const Note& note : melody.notes) {
        const float lateness = std::abs(chance.Next()) * instrument.loose * MostLateness;
        const float strength = note.strength * (1 + chance.Next() * instrument.loose * MostUnevenness);
        const double start = (firstBeat + note.start) * setup.secondsPerBeat + lateness +
                             static_cast<float>(note.chordIndex) * instrument.strum;
        const Tone tone{.frequency = ToFrequency(note.pitch + instrument.transpose + setup.transpose),
                        .glide = note.glide,
                        .length = static_cast<float>(note.length * setup.secondsPerBeat),
                        .strength = note.strength,
                        .seed = chance.Next() < 0 ? 1u : 2u};
        Mono& sound = played[tone];
        if (sound.empty())
            sound = instrument.Play(tone);
        const float pan = instrument.pan + instrument.spread * chance.Next();
        mix.Add(sound, ToSamples(start), instrument.gain * strength, pan, instrument.reverb);
    }
}

void TrimSilence(Stereo& sound)
{
    size_t length = sound.Length();
    while (length > 1 && std::abs(sound.left[length - 1]) < Silence && std::abs(sound.right[length - 1]) < Silence)
        --length;
    sound.Resize(length);
}

// The sound rings on past its last beat. That tail is laid over the beginning of the second time round, and the loop
// starts where it has died away, so that the first time round begins in silence and the seam cannot be heard.
void CloseLoop(Recording& recording, size_t period)
{
    Stereo& sound = recording.sound;
    sound.Resize(std::max(sound.Length(), period));
    for (size_t i = period; i < sound.Length(); ++i) {
        sound.left[i] += sound.left[i - period];
        sound.right[i] += sound.right[i - period];
    }
    recording.loopEnd = sound.Length();
    recording.loopStart = sound.Length() - period;
}

// Brings the loudest stretch of `window` seconds to `target` (root mean square), as far as the peaks allow.
void SetLoudness(Stereo& sound, float target, double window)
{
    const size_t width = ToSamples(window);
    const auto powerAt = [&sound](size_t i) {
        return (sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]) / 2;
    };
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < sound.Length(); ++i) {
        energy += powerAt(i) - (i >= width ? powerAt(i - width) : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    }
    if (peak == 0)
        return;

    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(width)));
    const float gain = std::min(target / loudness, PeakLimit / peak);
    for (size_t i = 0; i < sound.Length(); ++i) {
        sound.left[i] *= gain;
        sound.right[i] *= gain;
    }
}

} // namespace

void Score::Check() const
{
    const Setup setup(*this);
    if (tracks.empty() && speech.empty())
        throw SourceError("the cue makes no sound");
    if (!setup.loops)
        return;

    const double length = LengthInBeats(*this, setup);
    for (const Track& track : tracks) {
        const double beats = MelodyOf(track, setup).length;
        if (std::abs(length / beats - std::round(length / beats)) > 1e-3)
            throw SourceError(fmt::format("a track of {:g} beats does not fit a loop of {:g}", beats, length));
    }
}

void Score::Check(const Track& track) const
{
    const Instrument instrument(track.instrument);
    MelodyOf(track, Setup(*this));
}

Recording Score::Record() const
{
    const Setup setup(*this);
    const double length = LengthInBeats(*this, setup);
    Mix mix;
    Noise chance(1);
    for (const Track& track : tracks) {
        const Instrument instrument(track.instrument);
        const Melody melody = MelodyOf(track, setup);
        const long rounds = setup.loops ? std::lround(length / melody.length) : 1;
        for (long round = 0; round < rounds; ++round)
            PlayMelody(mix, instrument, melody, static_cast<double>(round) * melody.length, setup, chance);
    }
    if (speaker)
        mix.Add(Speaker(*speaker).Say(speech), 0, 1, 0, 0.12f);

    Recording recording{.sound = mix.Finish(setup.hall), .isStereo = !speaker};
    if (setup.loops)
        SetLoudness(recording.sound, MusicLoudness * setup.level, MusicSeconds);
    else
        SetLoudness(recording.sound, (speaker ? SpeechLoudness : EffectLoudness) * setup.level, MomentSeconds);
    TrimSilence(recording.sound);
    if (setup.loops && length > 0)
        CloseLoop(recording, ToSamples(length * setup.secondsPerBeat));
    return recording;
}

std::string Score::Recipe() const
{
    std::string recipe = fmt::format("{} {}\n", SynthesiserVersion, options.ToString());
    for (const Track& track : tracks)
        recipe += fmt::format("{}: {}\n", track.instrument.ToString(), track.notes);
    if (speaker)
        recipe += fmt::format("{}: {}\n", speaker->ToString(), speech);
    return recipe;
}

} // namespace Synth
