/*
 * Synthesises single notes as mono samples. An Instrument is read from options once, and Play
 * passes it with a tone to the function of its model. Those functions size a buffer from the
 * tone's length or the instrument's decay, fill it with partials, a wavetable or filtered noise,
 * and end with Shape for the attack and the fade. Their pitch comes from FrequencyAt, and their
 * noise is seeded by the tone.
 */
#include "tools/sound/Instrument.h"

#include "tools/sound/Options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Synth {

namespace {

// The constructor casts a position in this list to Model, so the order must be that of the enum.
constexpr std::array<std::string_view, 5> ModelNames = {"pluck", "strike", "wind", "pad", "noise"};
// "pattern" and "step" are allowed here although the constructor does not read them.
constexpr std::string_view OptionNames[] = {
    "model",   "partials",  "levels", "attack", "decay",  "release", "bright", "noise", "sharpness", "bend",
    "vibrato", "transpose", "gain",   "pan",    "spread", "reverb",  "strum",  "loose", "pattern",   "step"};

constexpr float LowestFrequency = 20;
constexpr float HighestFrequency = 16000;
constexpr float BendTime = 0.045f;
constexpr float VibratoRate = 5.2f;
// Pitches and filters are retuned this seldom, in samples; the ear cannot tell.
constexpr size_t ControlInterval = 32;

float TimeOf(size_t sample)
{
    return static_cast<float>(sample) * SampleTime;
}

// The pitch at `time`: the bend into the note, the glide across it and the vibrato that grows on a long one.
float FrequencyAt(const Instrument& instrument, const Tone& tone, float time)
{
    // Bend, glide and vibrato are in semitones and add up before the conversion: a sum of 12 turns
    // 440 into 880. A bend of -2 starts two semitones low and has shrunk to about -0.74 after
    // BendTime.
    const float bend = instrument.bend * std::exp(-time / BendTime);
    const float glide = tone.glide * SmoothStep(0, tone.length, time);
    const float vibrato = instrument.vibrato * SmoothStep(0.2f, 0.9f, time) * std::sin(Tau * VibratoRate * time);
    return std::clamp(tone.frequency * std::exp2((bend + glide + vibrato) / 12), LowestFrequency, HighestFrequency);
}

// A struck or plucked note rings out, unless it has a release that damps it when its length is over.
float RingTime(const Instrument& instrument, const Tone& tone)
{
    // With a decay of 2 and a release of 0.1, a tone of length 0.5 lasts 0.6 seconds; without a
    // release it lasts 2.
    return instrument.release > 0 ? std::min(instrument.decay, tone.length + instrument.release) : instrument.decay;
}

// Applies the attack, and a release over the last `fade` seconds.
void Shape(Mono& sound, float attack, float fade)
{
    const float end = TimeOf(sound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        // The tail is applied twice, so that it drops faster: 0.5 becomes 0.25.
        const float tail = 1 - SmoothStep(end - fade, end, TimeOf(i));
        sound[i] *= SmoothStep(0, attack, TimeOf(i)) * tail * tail;
    }
}

// Adds a partial that dies away, by turning a phasor rather than asking for a sine at every sample.
void AddPartial(Mono& sound, const Instrument& instrument, const Tone& tone, float ratio, float level, float decay)
{
    // Partials too high are left out. Clamped, they would pile up at the highest frequency.
    if (tone.frequency * ratio > HighestFrequency)
        return;

    // The decay is part of the rotation below, so one multiplication both turns the phasor and
    // shrinks it.
    const float factor = DecayFactor(decay);
    const size_t length = std::min(sound.size(), ToSamples(decay * 1.3f));
    const bool isSteady = instrument.bend == 0 && instrument.vibrato == 0 && tone.glide == 0;
    // The phasor starts on the real axis and the imaginary part is what sounds, so the partial
    // begins at zero, like a sine.
    float real = level;
    float imaginary = 0;
    float cosine = 0;
    float sine = 0;
    for (size_t i = 0; i < length; ++i) {
        // A steady pitch needs its rotation worked out just once, at the first sample.
        if (i == 0 || (!isSteady && i % ControlInterval == 0)) {
            // The check at the top used the plain pitch; a bend, a glide or vibrato can still push
            // the partial over the limit.
            const float frequency = std::min(FrequencyAt(instrument, tone, TimeOf(i)) * ratio, HighestFrequency);
            cosine = factor * std::cos(Tau * frequency * SampleTime);
            sine = factor * std::sin(Tau * frequency * SampleTime);
        }
        sound[i] += imaginary;
        // The new real part waits in "turned", because the imaginary part still needs the old one.
        const float turned = real * cosine - imaginary * sine;
        imaginary = real * sine + imaginary * cosine;
        real = turned;
    }
}

// The click of a plectrum or the slap of a stick.
void AddImpact(Mono& sound, const Instrument& instrument, const Tone& tone, float centre, float decay)
{
    Noise noise(tone.seed);
    BandPass filter(centre, instrument.sharpness);
    const float factor = DecayFactor(decay);
    // An instrument with no noise gets no impact, as the level is then 0.
    float level = instrument.noise * 3;
    for (size_t i = 0; i < std::min(sound.size(), ToSamples(decay)); ++i) {
        sound[i] += filter.Process(noise.Next()) * level;
        level *= factor;
    }
}

// A string's harmonics, as a pluck near its bridge excites them. They are a little sharp, because the string is stiff,
// and the high ones die first. A second, faintly detuned set of the low ones is the string swinging in its other
// plane, which gives the long, slowly beating after-sound.
Mono PlayPluck(const Instrument& instrument, const Tone& tone)
{
    constexpr int Harmonics = 28;
    constexpr int AfterSoundHarmonics = 4;
    constexpr float Stiffness = 0.00008f;

    Mono sound(ToSamples(RingTime(instrument, tone)));
    // Where the string is plucked, as a fraction of its length, varied a little by the seed. A
    // harmonic with a node there is silent: at 0.125 that would be the eighth.
    const float place = 0.13f + 0.02f * Noise(tone.seed).Next();
    // The higher the exponent, the duller the sound. Brightness 0 gives 2; brightness 0.5 at
    // strength 1 gives 1.475, which leaves more of the high harmonics.
    const float rollOff = 2 - instrument.brightness * (0.8f + 0.25f * tone.strength);
    for (int harmonic = 1; harmonic <= Harmonics; ++harmonic) {
        const auto number = static_cast<float>(harmonic);
        // The stretch grows with the number: the 28th harmonic lands at about 28.87 times the
        // pitch.
        const float ratio = number * std::sqrt(1 + Stiffness * number * number);
        const float level = std::sin(Pi * number * place) / std::pow(number, rollOff);
        // A harmonic at 1100 Hz dies in half the time, and higher ones sooner still.
        const float decay = instrument.decay / (1 + std::pow(tone.frequency * number / 1100, 1.3f));
        AddPartial(sound, instrument, tone, ratio, level * 0.8f, decay * 0.7f);
        // At 440 Hz the second fundamental is about 0.4 Hz higher, which gives a beat every two
        // and a half seconds. It is quieter but decays half as fast, so it remains when the first
        // set has gone.
        if (harmonic <= AfterSoundHarmonics)
            AddPartial(sound, instrument, tone, ratio * 1.0009f, level * 0.35f, decay * 1.4f);
    }
    AddImpact(sound, instrument, tone, 2400, 0.03f);
    Shape(sound, instrument.attack, instrument.release > 0 ? instrument.release : instrument.decay / 3);
    return sound;
}

Mono PlayStrike(const Instrument& instrument, const Tone& tone)
{
    Mono sound(ToSamples(RingTime(instrument, tone)));
    for (size_t i = 0; i < instrument.partials.size(); ++i) {
        const float ratio = instrument.partials[i];
        // Partials without a level of their own get weaker with height: a ratio of 4 gets 0.25.
        const float level = i < instrument.levels.size() ? instrument.levels[i] : 1 / ratio;
        // Brightness 0 makes high partials die much sooner, a ratio of 4 in an eighth of the time.
        // At brightness 1 the exponent is 0 and they last equally long.
        const float decay = instrument.decay / std::pow(ratio, 1.5f - instrument.brightness * 1.5f);
        AddPartial(sound, instrument, tone, ratio, level * 0.6f, decay);
    }
    AddImpact(sound, instrument, tone, tone.frequency * 4, std::min(instrument.decay / 3, 0.12f));
    Shape(sound, instrument.attack, instrument.release > 0 ? instrument.release : instrument.decay / 5);
    return sound;
}

// The breath is strongest as the note speaks; part of it whistles at the note's pitch and part is plain hiss.
Mono PlayWind(const Instrument& instrument, const Tone& tone)
{
    Mono sound(ToSamples(tone.length + instrument.release));
    const Wavetable wave(instrument.levels, tone.frequency);
    Noise noise(tone.seed);
    BandPass whistle(tone.frequency * 2, 9);
    BandPass hiss(3200, 1.2f);
    // A count of cycles, in double because a float would lose precision as it grows over a long
    // note.
    double phase = 0;
    float frequency = 0;
    float swell = 0;
    float breath = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        if (i % ControlInterval == 0) {
            const float time = TimeOf(i);
            const float tremolo =
                instrument.vibrato * SmoothStep(0.2f, 0.9f, time) * std::sin(Tau * VibratoRate * time);
            frequency = FrequencyAt(instrument, tone, time);
            // The volume arches from 0.8 to 1 in the middle and back, and the vibrato sways it
            // along with the pitch.
            swell = 0.8f + 0.2f * std::sin(Pi * time / TimeOf(sound.size())) + 0.4f * tremolo;
            // Starts at three times the noise setting and settles towards it within a few tenths
            // of a second.
            breath = instrument.noise * (1 + 2 * std::exp(-time / 0.07f));
        }
        // Adding up steps keeps the wave continuous when the frequency changes.
        phase += frequency * SampleTime;
        const float air = noise.Next();
        sound[i] = (wave.At(phase) * 0.45f + (whistle.Process(air) * 1.5f + hiss.Process(air) * 0.2f) * breath) * swell;
    }
    // The fade is longer than the release, so it begins shortly before the tone's length is over:
    // for a length of 1 and a release of 0.1 it runs from 0.97 to 1.1.
    Shape(sound, instrument.attack, instrument.release * 1.3f);
    return sound;
}

Mono PlayPad(const Instrument& instrument, const Tone& tone)
{
    constexpr float Detunings[] = {0.9962f, 0.9988f, 1.0011f, 1.0041f};
    constexpr int Harmonics = 20;

    const float cutoff = 300 + 3500 * instrument.brightness;
    std::vector<float> harmonics;
    for (int harmonic = 1; harmonic <= Harmonics; ++harmonic) {
        const auto number = static_cast<float>(harmonic);
        // Harmonics fall off as in a sawtooth, and a low-pass weakens them further: one at the
        // cutoff is halved.
        harmonics.push_back(1 / number / (1 + std::pow(tone.frequency * number / cutoff, 2.0f)));
    }
    const Wavetable wave(harmonics, tone.frequency);

    Mono sound(ToSamples(tone.length + instrument.release));
    Noise noise(tone.seed);
    // Four slightly detuned voices beat against each other. Each takes its own starting phase from
    // the noise, so that they do not begin in step.
    for (const float detuning : Detunings) {
        double phase = noise.Next() + 1;
        float frequency = 0;
        for (size_t i = 0; i < sound.size(); ++i) {
            if (i % ControlInterval == 0)
                frequency = FrequencyAt(instrument, tone, TimeOf(i)) * detuning;
            phase += frequency * SampleTime;
            sound[i] += wave.At(phase) * 0.2f;
        }
    }
    Shape(sound, instrument.attack, instrument.release);
    return sound;
}

Mono PlayNoise(const Instrument& instrument, const Tone& tone)
{
    // Without a decay the noise lasts as long as the tone; with one, the tone's length plays no
    // part.
    const bool isHeld = instrument.decay <= 0;
    Mono sound(ToSamples(isHeld ? tone.length + instrument.release : instrument.attack + instrument.decay));
    Noise noise(tone.seed);
    BandPass filter(tone.frequency, instrument.sharpness);
    // A copy with a state of its own; two filters in a row cut more steeply than one.
    BandPass secondFilter = filter;
    const float factor = isHeld ? 1 : DecayFactor(instrument.decay);
    float level = 1;
    float makeUp = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        if (i % ControlInterval == 0) {
            const float centre = FrequencyAt(instrument, tone, TimeOf(i));
            filter.Tune(centre);
            secondFilter.Tune(centre);
            // A narrow or low band holds less of the noise.
            makeUp = std::sqrt(instrument.sharpness * 6000 / centre);
        }
        sound[i] = secondFilter.Process(filter.Process(noise.Next())) * level * makeUp;
        // The decay waits for the attack to end, so that a slow attack still reaches full level.
        if (TimeOf(i) > instrument.attack)
            level *= factor;
    }
    Shape(sound, instrument.attack, isHeld ? instrument.release : instrument.decay / 5);
    return sound;
}

} // namespace

Instrument::Instrument(const Options& options)
{
    options.AllowOnly(OptionNames);
    const auto modelName = std::ranges::find(ModelNames, options.Text("model"));
    if (modelName == ModelNames.end())
        throw SourceError("unknown model '" + options.Text("model") + "'");
    model = static_cast<Model>(modelName - ModelNames.begin());

    // These models fade by themselves, so they default to an instant attack, a decay of 2 seconds
    // and no release. The others start more softly, hold without decay and need a short release to
    // end.
    const bool rings = model == Model::Pluck || model == Model::Strike;
    partials = options.Numbers("partials", {1});
    levels = options.Numbers("levels", {1});
    attack = options.Number("attack", rings ? 0.001f : 0.03f);
    decay = options.Number("decay", rings ? 2 : 0);
    release = options.Number("release", rings ? 0 : 0.1f);
    brightness = options.Number("bright", 0.5f);
    noise = options.Number("noise", 0);
    sharpness = options.Number("sharpness", 1);
    bend = options.Number("bend", 0);
    vibrato = options.Number("vibrato", 0);
    transpose = options.Number("transpose", 0);
    gain = options.Number("gain", 1);
    pan = options.Number("pan", 0);
    spread = options.Number("spread", 0);
    reverb = options.Number("reverb", 0.3f);
    strum = options.Number("strum", 0);
    loose = options.Number("loose", 0);
    // The models divide by the partials' ratios and take a root of the sharpness.
    if (sharpness <= 0 || std::ranges::any_of(partials, [](float ratio) { return ratio <= 0; }))
        throw SourceError("sharpness and partials must be above 0");
}

Mono Instrument::Play(const Tone& tone) const
{
    switch (model) {
    case Model::Pluck:
        return PlayPluck(*this, tone);
    case Model::Strike:
        return PlayStrike(*this, tone);
    case Model::Wind:
        return PlayWind(*this, tone);
    case Model::Pad:
        return PlayPad(*this, tone);
    case Model::Noise:
        return PlayNoise(*this, tone);
    }
    // Reached only by a value that is none of the models above.
    return {};
}

} // namespace Synth
