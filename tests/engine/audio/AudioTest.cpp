/*
 * Steps a whole application by odd frame lengths and checks which sounds outlive them, with the
 * mixer's apart setting off and then on. The sounds are waves encoded in memory and started on the
 * shared mixer, so a voice's end can be told from the seconds given to Step alone. The last test
 * takes a MixingThread by itself and follows an error from its work to the caller.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/MixingThread.h"
#include "engine/audio/WaveCodec.h"
#include "tests/support/EngineTest.h"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float HalfSecond = 0.5f;
constexpr double Day = 24 * 60 * 60;

class AudioTest : public Testing::EngineTest {
protected:
    // The setting is shared by the whole program, so it goes back even when a test ends early.
    ~AudioTest() override { Audio::SetMixesApart(false); }

    // Played to the end on no device: only the frames' time moves it on.
    Mixer::VoiceId StartHalfASecond()
    {
        const std::vector<float> samples(static_cast<std::size_t>(HalfSecond * Mixer::SampleRate), 0.25f);
        Wave wave{EncodeWave(samples, 1, Mixer::SampleRate, WaveFormat::Exact)};
        return Audio::GetMixer().Start({.reader = WaveReader::Open(std::move(wave), false)});
    }
};

// A counted clock can step a frame a hair back, and a stopped process an hour or a day on.
TEST_F(AudioTest, AFrameOfNoTimeOrOfFarTooMuchMovesTheSoundsOnSoundly)
{
    for (const bool isApart : {false, true}) {
        Audio::SetMixesApart(isApart);
        const Mixer::VoiceId voice = StartHalfASecond();
        // None of these may use up the half second, and a NaN must not stick in the time kept.
        for (const double seconds : {-33e-6, 0.0, std::numeric_limits<double>::quiet_NaN()})
            application->Step(seconds);
        EXPECT_TRUE(Audio::GetMixer().IsAlive(voice)) << isApart;
        application->Step(FrameSeconds);
        EXPECT_TRUE(Audio::GetMixer().IsAlive(voice)) << isApart;
        application->Step(Day);
        EXPECT_FALSE(Audio::GetMixer().IsAlive(voice)) << isApart;

        const Mixer::VoiceId next = StartHalfASecond();
        application->Step(std::numeric_limits<double>::infinity());
        EXPECT_FALSE(Audio::GetMixer().IsAlive(next)) << isApart;
    }
}

TEST(MixingThreadTest, WhatTheWorkThrowsReachesTheCallerAndTheThreadServesOn)
{
    Audio::MixingThread thread;
    thread.Start([] { throw std::length_error("no such block"); });
    EXPECT_THROW(thread.Wait(), std::length_error);
    // The error was handed over once, so this second Wait must not throw it again.
    thread.Wait();

    bool isDone = false;
    thread.Start([] { throw std::length_error("no such block"); });
    // Here the error comes out of the next Start instead, and the same work is then given anew.
    EXPECT_THROW(thread.Start([&isDone] { isDone = true; }), std::length_error);
    thread.Start([&isDone] { isDone = true; });
    thread.Wait();
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace Engine
