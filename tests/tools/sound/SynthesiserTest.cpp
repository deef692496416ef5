/*
 * Renders short cues written as markup and measures the samples that come out, since pitch,
 * loudness and looping can't be compared as text. ReadCue turns markup into a score, Record turns
 * that into sound, and the helpers measure loudness, peak and the strength of one frequency. The
 * last test stays with the reader and checks the messages it throws.
 */
#include "tools/sound/ScoreReader.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>

namespace Synth {
namespace {

using Engine::Markup;

// The cue is parsed under the name "cue.xml", which the expected error messages begin with. The
// library offers one instrument and two contrasting voices, the only ones a cue here can name.
Score ReadCue(const std::string& xml)
{
    const ScoreReader reader(Markup::Parse(R"(<library><instrument name="string" model="pluck" decay="1"/>
        <voice name="bright" pitch="415" speed="12.5" lilt="4.2" breath="0.15"/>
        <voice name="low" pitch="150" speed="8" lilt="1" breath="0.8"/></library>)",
                                           "library"));
    return reader.Read(Markup::Parse(xml, "cue.xml"));
}

// The root mean square of the loudest tenth of a second.
float LoudestMoment(const Mono& sound)
{
    const size_t width = ToSamples(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // Keeps a running sum over the window: each new sample's square comes in and the one that
        // is now `width` samples old goes out. The test of `i` also keeps the unsigned index from
        // wrapping below zero. A sound shorter than the window is still divided by the full width,
        // as if silence followed it.
        energy += sound[i] * sound[i] - (i >= width ? sound[i - width] * sound[i - width] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(width)));
}

float Peak(const Mono& sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// How much of `frequency` there is in the fifth of a second from `seconds` on.
float StrengthOf(const Mono& sound, float frequency, float seconds)
{
    // Multiplying by a turning unit vector makes the parts at `frequency` add up while others
    // largely cancel. The sum is not normalised, so results only mean something against each
    // other. `at` throws if the sound ends within the window.
    std::complex<float> sum;
    for (size_t i = 0; i < ToSamples(0.2); ++i)
        sum +=
            sound.at(ToSamples(seconds) + i) * std::polar(1.0f, Tau * frequency * static_cast<float>(i) * SampleTime);
    return std::abs(sum);
}

TEST(SynthesiserTest, NotesSoundAtTheirPitchAndTime)
{
    // At tempo 120 a beat is half a second, so the first note takes the first second and c#5,
    // about 554 Hz, begins at 1. The window from 0.78 ends at 0.98, just before it. 466 Hz is the
    // semitone above a4.
    const Mono sound = ReadCue(R"(<cue tempo="120"><string>a4:2 c#5</string></cue>)").Record().sound.left;
    EXPECT_GT(StrengthOf(sound, 440, 0), 10 * StrengthOf(sound, 466, 0));
    EXPECT_GT(StrengthOf(sound, 554, 1), 10 * StrengthOf(sound, 554, 0.78f));
}

TEST(SynthesiserTest, ALoopIsOnePeriodLongAndHasNoSeam)
{
    const Recording music = ReadCue(R"(<cue loop="true" hall="0.5"><string>r:1.7 a2:0.3</string></cue>)").Record();
    ASSERT_EQ(music.loopEnd - music.loopStart, ToSamples(2));
    // The cue opens with a rest, so the start is silent, but the same point one period later
    // carries what still rings from the note before it.
    EXPECT_EQ(music.sound.left[100], 0);
    EXPECT_NE(music.sound.left[ToSamples(2) + 100], 0);
    // Playback jumps from the last sample of the loop to its first, so a large step between them
    // would be heard as a click.
    EXPECT_NEAR(music.sound.left[music.loopEnd - 1], music.sound.left[music.loopStart], 0.002f);
}

// Every line of every voice comes out at one level, whoever says it and however short it is, without clipping, and
// the effects sit 5 dB under the speech.
TEST(SynthesiserTest, SpeechSitsAtOneLevelAboveTheEffects)
{
    const char* lines[] = {
        R"(<cue voice="bright" say="いくよっ！"/>)", R"(<cue voice="bright" say="まっくら！？ なにもみえない！"/>)",
        R"(<cue voice="low" say="ワガモンヲ、マモレ……ヨルノ、ハラカラヨ！"/>)", R"(<cue voice="low" say="っつ"/>)"};
    for (const char* line : lines) {
        const Mono sound = ReadCue(line).Record().sound.left;
        EXPECT_NEAR(LoudestMoment(sound), 0.25f, 0.01f) << line;
        EXPECT_LT(Peak(sound), 0.9f) << line;
    }
    const Mono effect = ReadCue(R"(<cue><string>a4:0.2 e5</string></cue>)").Record().sound.left;
    // Minus 5 dB is a factor of about 0.56, so the effect should measure about 0.14 against the
    // speech's 0.25.
    EXPECT_NEAR(20 * std::log10(LoudestMoment(effect) / 0.25f), -5, 0.2f);
}

TEST(SynthesiserTest, MistakesAreReportedWithTheirLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<string>c d e | f</string>", "cue.xml:2: a bar line falls after 0.75 bars"},
        {"<string>h4</string>", "cue.xml:2: 'h4' is not a note"},
        {"<string>@tune</string>", "cue.xml:2: unknown phrase"},
        {"<string gian='2'>c</string>", "cue.xml:2: unknown option 'gian'"},
        {"<horn>c</horn>", "cue.xml:2: unknown instrument"},
        {"<string>c:4</string><string>c:3</string>", "cue.xml:1: a track of 3 beats"},
    };
    for (const auto& [tracks, message] : cases) {
        const std::string cue = "<cue loop='true'>\n" + tracks + "</cue>";
        EXPECT_THAT([&] { ReadCue(cue); }, testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Synth
