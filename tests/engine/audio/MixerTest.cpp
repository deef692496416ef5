#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <thread>

// The system's sound library keeps the Vorbis decoder's information when a stream that it has begun to open ends after
// its first page, as the damaged wave below does, and never frees it: that leak is the library's, not the mixer's, and
// the leak check is told to pass over it in this program alone.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:vorbis_info_init\n";
}

namespace Engine {
namespace {

constexpr int Millisecond = Mixer::SampleRate / 1000;

Wave WaveOf(const std::vector<float>& samples, int channels = 1, int sampleRate = Mixer::SampleRate)
{
    return {EncodeWave(samples, channels, sampleRate, WaveFormat::Exact)};
}

class MixerTest : public testing::Test {
protected:
    MixerTest() { mixer.SetCategories({{"BGM", 1, 100}, {"SE"}}); }

    Mixer::VoiceId Start(Wave wave, Mixer::Request request = {}, bool loop = false)
    {
        request.reader = WaveReader::Open(std::move(wave), loop);
        return mixer.Start(std::move(request));
    }

    Mixer::VoiceId Hold(float level, Mixer::Request request)
    {
        return Start(WaveOf(std::vector(500, level)), std::move(request), true);
    }

    // The left channel of the next frames.
    std::vector<float> Pull(size_t count)
    {
        std::vector<StereoFrame> frames(count);
        mixer.Mix(frames);
        std::vector<float> left;
        for (const StereoFrame& frame : frames)
            left.push_back(frame.left);
        return left;
    }

    Mixer mixer;
};

TEST_F(MixerTest, AddsVoicesScaledByTheirCategoryAndEndsThem)
{
    mixer.SetCategoryVolume("SE", 0.5f);
    const auto mono = Start(WaveOf({0.5f, -0.5f, 0.25f}), {.category = "SE"});
    const auto stereo = Start(WaveOf({0.125f, 0.5f}, 2), {.category = "BGM"});

    std::vector<StereoFrame> first(1);
    mixer.Mix(first);
    EXPECT_EQ(first[0].left, 0.375f);
    EXPECT_EQ(first[0].right, 0.75f);
    EXPECT_FALSE(mixer.IsAlive(stereo));
    EXPECT_TRUE(mixer.IsAlive(mono));

    EXPECT_EQ(Pull(3), (std::vector{-0.25f, 0.125f, 0.0f}));
    EXPECT_FALSE(mixer.IsAlive(mono));
}

TEST_F(MixerTest, GoesRoundLoopPointsAndHoldsItsPlaceWhilePaused)
{
    Wave wave = WaveOf({0.1f, 0.2f, 0.3f, 0.4f});
    wave.loopStart = 1;
    wave.loopEnd = 3;
    const auto id = Start(wave);
    EXPECT_EQ(Pull(4), (std::vector{0.1f, 0.2f, 0.3f, 0.2f}));

    mixer.SetPaused(id, true);
    EXPECT_EQ(Pull(1), std::vector{0.0f});
    EXPECT_TRUE(mixer.IsAlive(id) && mixer.IsPaused(id));
    mixer.SetPaused(id, false);
    EXPECT_EQ(Pull(2), (std::vector{0.3f, 0.2f}));
}

// A voice started while new ones are held waits silent and whole until they are released; those already playing go on.
TEST_F(MixerTest, AVoiceStartedWhileNewOnesAreHeldSoundsFromItsStartOnceReleased)
{
    const auto playing = Start(WaveOf({0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    mixer.HoldNewVoices();
    const auto held = Start(WaveOf({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(Pull(2), (std::vector{0.5f, 0.5f}));
    EXPECT_TRUE(mixer.IsAlive(held));
    mixer.ReleaseHeldVoices();
    EXPECT_FALSE(mixer.IsHoldingNewVoices());
    EXPECT_EQ(Pull(4), (std::vector{0.6f, 0.7f, 0.8f, 0.0f}));
    EXPECT_FALSE(mixer.IsAlive(playing) || mixer.IsAlive(held));
}

TEST_F(MixerTest, CompressedMusicLoopsOnTheVerySample)
{
    constexpr int LoopStart = 30011;
    std::vector<float> sweep(3 * Mixer::SampleRate);
    for (size_t i = 0; i < sweep.size(); ++i)
        sweep[i] = 0.5f * static_cast<float>(std::sin(0.03 * i + 1e-6 * i * i));
    Start(
        {EncodeWave(sweep, 1, Mixer::SampleRate, WaveFormat::Vorbis), LoopStart, static_cast<uint32_t>(sweep.size())});

    const std::vector<float> firstRound = Pull(sweep.size());
    const std::vector<float> secondRound = Pull(1000);
    for (size_t i = 0; i < secondRound.size(); ++i)
        ASSERT_NEAR(secondRound[i], firstRound[LoopStart + i], 1e-4f) << i;
}

TEST_F(MixerTest, CompressedWavesOpenWhereTheyAreMixedAndSoundTheSame)
{
    std::vector<float> tone(Mixer::SampleRate / 5);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(0.05 * i));
    const std::string vorbis = EncodeWave(tone, 1, Mixer::SampleRate, WaveFormat::Vorbis);
    Mixer opened;
    opened.Start({.reader = WaveReader::Open({vorbis}, false)});
    mixer.Start({.reader = WaveReader::OpenLater({vorbis}, false)});
    std::vector<StereoFrame> expected(tone.size());
    opened.Mix(expected);
    const std::vector<float> heard = Pull(tone.size());
    for (size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], expected[i].left) << i;

    // Behind a sound header a damaged body is found where the voice is mixed: it is over before it sounds.
    const std::string headerOnly = vorbis.substr(0, vorbis.find("OggS", 1));
    EXPECT_FALSE(WaveReader::Open({headerOnly}, false));
    const auto damaged = mixer.Start({.reader = WaveReader::OpenLater({headerOnly}, false), .player = 3});
    EXPECT_TRUE(mixer.IsAlive(damaged));
    EXPECT_EQ(Pull(100), std::vector(100, 0.0f));
    EXPECT_FALSE(mixer.IsAlive(damaged));

    // What the header already refuses is refused at once.
    const std::string threeChannels = EncodeWave(std::vector(300, 0.1f), 3, Mixer::SampleRate, WaveFormat::Vorbis);
    ASSERT_FALSE(threeChannels.empty());
    EXPECT_FALSE(WaveReader::OpenLater({threeChannels}, false));
    EXPECT_FALSE(WaveReader::OpenLater({"no sound at all"}, false));
}

TEST_F(MixerTest, ResamplesAndNeverClips)
{
    Start(WaveOf({0, 0.5f, 0.25f}, 1, Mixer::SampleRate / 2));
    EXPECT_EQ(Pull(7), (std::vector{0.0f, 0.25f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));

    Hold(0.8f, {});
    Hold(0.8f, {});
    const float loud = Pull(1).back();
    EXPECT_TRUE(loud > 0.9f && loud <= 1) << loud;
}

TEST_F(MixerTest, FadesInAndPlaysOnUntilFadedOut)
{
    const auto id = Hold(0.8f, {.player = 7, .fadeInMsec = 100});
    EXPECT_NEAR(Pull(50 * Millisecond).back(), 0.4f, 0.01f);
    EXPECT_EQ(Pull(60 * Millisecond).back(), 0.8f);
    Pull(Millisecond);
    EXPECT_NEAR(mixer.PowerOf(7), 0.64f, 1e-4f);

    mixer.StopPlayer(7, 200);
    EXPECT_NEAR(Pull(150 * Millisecond).back(), 0.2f, 0.01f);
    EXPECT_TRUE(mixer.IsAlive(id));
    EXPECT_EQ(Pull(60 * Millisecond).back(), 0);
    EXPECT_FALSE(mixer.IsAlive(id));
    EXPECT_EQ(mixer.PowerOf(7), 0);
}

TEST_F(MixerTest, NewMusicPushesOutTheOldButNotAnEffectOnTheSamePlayer)
{
    const auto old = Hold(0.4f, {.category = "BGM"});
    const auto effect = Hold(0.01f, {.category = "SE"});
    EXPECT_TRUE(mixer.IsAlive(old));

    Hold(0.1f, {.category = "BGM"});
    EXPECT_FALSE(mixer.IsAlive(old));
    EXPECT_TRUE(mixer.IsAlive(effect));
    EXPECT_NEAR(Pull(50 * Millisecond).back(), 0.31f, 0.01f);
    EXPECT_FLOAT_EQ(Pull(60 * Millisecond).back(), 0.11f);
}

// The loudness of each block of a channel: the root of its samples' mean square.
struct BlockLevels {
    float left;
    float right;
};

BlockLevels LevelsOf(std::span<const StereoFrame> frames)
{
    double left = 0;
    double right = 0;
    for (const StereoFrame& frame : frames) {
        left += double(frame.left) * frame.left;
        right += double(frame.right) * frame.right;
    }
    const auto count = static_cast<double>(frames.size());
    return {static_cast<float>(std::sqrt(left / count)), static_cast<float>(std::sqrt(right / count))};
}

// A scene with a bit of everything, played through in blocks with the game's calls between them: each block as loud
// in each ear as when the whole of every block was mixed under the mixer's lock, so that which work runs under the
// lock is no change to what is heard. Each call moves a block's level by far more than the tolerance, which is far
// more than another compiler's rounding of the sweep and the resampling.
TEST_F(MixerTest, AFixedSceneMixesToTheSameLevelsBlockByBlock)
{
    constexpr std::size_t BlockFrames = 512;
    constexpr float Tolerance = 1e-4f;
    constexpr BlockLevels Expected[] = {
        {0.39525f, 0.39501f}, {0.45706f, 0.45680f}, {0.55279f, 0.55416f}, {0.31230f, 0.31230f}, {0.21472f, 0.21472f},
        {0.45722f, 0.45793f}, {0.45045f, 0.44814f}, {0.54660f, 0.54765f}, {0.48932f, 0.48997f}, {0.41957f, 0.42007f},
        {0.42454f, 0.42377f}, {0.42159f, 0.42155f}, {0.42422f, 0.42444f}, {0.41931f, 0.41955f}, {0.42240f, 0.42266f},
    };
    std::vector<float> sweep(Mixer::SampleRate / 4);
    for (size_t i = 0; i < sweep.size(); ++i)
        sweep[i] = 0.6f * static_cast<float>(std::sin(0.02 * i + 1e-5 * i * i));
    const auto music = Start(WaveOf(sweep, 1, 32000), {.player = 1, .category = "BGM", .fadeInMsec = 40}, true);
    const auto voice = Start(WaveOf(sweep, 2, 22050), {.player = 2, .category = "SE"});
    std::vector<BlockLevels> levels;
    const auto mixBlocks = [&](int count) {
        for (int block = 0; block < count; ++block) {
            std::vector<StereoFrame> frames(BlockFrames);
            mixer.Mix(frames);
            levels.push_back(LevelsOf(frames));
        }
    };
    mixBlocks(3);
    mixer.SetCategoryVolume("BGM", 0.5f);
    mixer.SetPaused(voice, true);
    mixBlocks(2);
    mixer.HoldNewVoices();
    Start(WaveOf(std::vector(900, 0.3f)), {.player = 3, .category = "SE"});
    mixer.SetPaused(voice, false);
    mixBlocks(2);
    mixer.ReleaseHeldVoices();
    mixer.Stop(music, 30);
    mixBlocks(8);
    EXPECT_FALSE(mixer.IsAlive(music));
    ASSERT_EQ(levels.size(), std::size(Expected));
    for (std::size_t block = 0; block < levels.size(); ++block) {
        EXPECT_NEAR(levels[block].left, Expected[block].left, Tolerance) << "block " << block;
        EXPECT_NEAR(levels[block].right, Expected[block].right, Tolerance) << "block " << block;
    }
}

TEST_F(MixerTest, ADevicePullsItAndAMissingOneIsNoError)
{
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(AudioDevice::Open(mixer));

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::Open(mixer);
    ASSERT_TRUE(device);
    const auto id = Start(WaveOf({0.5f, 0.5f}));
    for (int patience = 1000; patience > 0 && mixer.IsAlive(id); --patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.IsAlive(id));
}

TEST(SoundFilesTest, TruncatedFilesAreRefused)
{
    const std::string archive = WaveArchive::Write({{"first"}, {"second"}});
    for (size_t size = 0; size < archive.size(); ++size)
        EXPECT_FALSE(WaveArchive::FromBytes(archive.substr(0, size))) << size;

    const std::string bank = SoundBank{.cues = {{"cue", "SE"}}}.Write();
    for (size_t size = 0; size < bank.size(); ++size)
        EXPECT_FALSE(SoundBank::Read(bank.substr(0, size))) << size;

    EXPECT_FALSE(WaveReader::Open({"no sound at all"}, false));
}

TEST(SoundFilesTest, EncipheredWavesNeedTheirKey)
{
    const std::string bytes = WaveArchive::Write({{"first"}, {"second", 3, 5}}, 42);
    EXPECT_EQ(bytes.find("second"), bytes.npos);

    const auto archive = WaveArchive::FromBytes(bytes).value();
    EXPECT_FALSE(archive.Read(1, 41));
    EXPECT_EQ(archive.Read(1, 42).value().encoded, "second");
    EXPECT_EQ(archive.Read(1, 42).value().loopEnd, 5u);
}

} // namespace
} // namespace Engine
