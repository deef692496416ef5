// Makes the sample's streamed movies at build time, which the test server serves; nothing of them is committed.
//
// Each episode is a short film of the game itself: a script in the journeys' language (docs/journeys.md) plays the
// real game, and its `record` commands film what the screen shows and the mixer plays, in every quality at once. The
// player's tests and benchmark play a test card beside them (TestCard.h).
//
//     movie-maker OUT_FOLDER                the test card, into OUT_FOLDER/MOVIE_SAMPLE
//     movie-maker OUT_FOLDER FILM_SCRIPT    a film, into the folder of OUT_FOLDER named after its script
//
// The build makes each movie with a run of its own, so that they are made side by side.

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/device/CommandLine.h"
#include "engine/device/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/app/Hub.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Roots.h"
#include "tests/driver/Script.h"
#include "tools/movies/HlsWriter.h"
#include "tools/movies/TestCard.h"

extern "C" {
#include <libavutil/log.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::StereoFrame;

constexpr std::string_view TestCardName = "MOVIE_SAMPLE";
constexpr Engine::Vector2 ScreenMiddle{640, 360};

void WriteTestCard(const fs::path& folder)
{
    for (const Movies::Quality& quality : Movies::Qualities) {
        Movies::HlsWriter writer(folder / quality.folder, quality, Movies::TestCardBitsAPixel);
        std::int64_t samples = 0;
        for (int frame = 0; frame < Movies::TestCard::FrameCount; ++frame) {
            writer.AddPicture(Movies::TestCard::DrawFrame(quality, frame));
            const std::int64_t due =
                static_cast<std::int64_t>(frame + 1) * Movies::SampleRate / Movies::FramesPerSecond;
            writer.AddSound(Movies::TestCard::Sound(samples, static_cast<int>(due - samples)));
            samples = due;
        }
        writer.Finish();
    }
}

// ---- the films' own commands

// The film that the running script records into.
Movies::MovieWriter* film = nullptr;

// From a film's music on, the mixer is held between its shots, so that the music runs on unbroken over the cuts; what
// the taps between them sounded is dropped.
bool isSoundHeld = false;

void HoldSound(bool isHeld)
{
    Engine::Audio::SetSuspended(isHeld);
}

void DropTapSounds()
{
    VQX::SoundManager::StopSound(VQX::SoundManager::CH_SE);
}

// The sparks that follow a finger hang below the hub. The finger that turns a shot's group is the film's, not a
// player's, so its sparks are kept out of the picture while it films.
class SparksHidden {
public:
    SparksHidden()
    {
        for (const Engine::Ref<Engine::GameObject>& spark : VQX::GameManager::Instance()->GetGameObject()->Children()) {
            if (spark->GetComponent<Engine::ParticleSystem>() && spark->IsActiveSelf()) {
                spark->SetActive(false);
                sparks.push_back(spark);
            }
        }
    }
    ~SparksHidden()
    {
        for (const Engine::Ref<Engine::GameObject>& spark : sparks)
            spark->SetActive(true);
    }
    SparksHidden(const SparksHidden&) = delete;
    SparksHidden& operator=(const SparksHidden&) = delete;

private:
    std::vector<Engine::Ref<Engine::GameObject>> sparks;
};

// Films the next frames, the sound taken from the mixer frame by frame instead of thrown away. With TURN, a finger
// drags that many pixels across the middle of the screen meanwhile, as slowly as the shot lasts: the photo mode turns
// its group with it, and a hidden interface stays hidden.
void Record(Journey::Driver& driver, Journey::Arguments arguments)
{
    const int frames = static_cast<int>(Journey::NumberOf(arguments[0]) * Movies::FramesPerSecond);
    const float turn = arguments.size() > 1 ? Journey::NumberOf(arguments[1]) : 0.0f;
    const Engine::Vector2 middle = ScreenMiddle;
    const SparksHidden hidden;
    if (turn != 0)
        Engine::Input::Inject::Press(middle);
    HoldSound(true);
    DropTapSounds();
    std::vector<StereoFrame> sound;
    for (int frame = 1; frame <= frames; ++frame) {
        if (turn != 0)
            Engine::Input::Inject::Move(middle + Engine::Vector2{turn * static_cast<float>(frame) / frames, 0});
        driver.Step();
        film->AddPicture(Engine::Graphics::Capture());
        const int pictures = film->PictureCount();
        const auto due = static_cast<std::int64_t>(pictures) * Movies::SampleRate / Movies::FramesPerSecond -
                         static_cast<std::int64_t>(pictures - 1) * Movies::SampleRate / Movies::FramesPerSecond;
        sound.assign(static_cast<std::size_t>(due), StereoFrame{});
        Engine::Audio::GetMixer().Mix(sound);
        film->AddSound(sound);
    }
    HoldSound(isSoundHeld);
    if (turn != 0)
        Engine::Input::Inject::Release(middle + Engine::Vector2{turn, 0});
    driver.CheckFaults();
}
JOURNEY_COMMAND("record SECONDS [TURN]", Record);

// A cue of a loaded music bank, as a screen would start it; from here on the sound runs only while a shot is filmed.
void Music(Journey::Driver&, Journey::Arguments arguments)
{
    if (VQX::SoundManager::PlayBGM(arguments[0]) == 0)
        throw Journey::Failure(fmt::format("no loaded music has the cue \"{}\"", arguments[0]));
    isSoundHeld = true;
    HoldSound(true);
}
JOURNEY_COMMAND("music CUE", Music);

// A line of a warden's, from one of her banks, which is loaded from its bundle first where no screen has loaded it.
void Voice(Journey::Driver& driver, Journey::Arguments arguments)
{
    const std::string& bank = arguments[0];
    if (!VQX::SoundManager::IsRegisteredBank(bank))
        Journey::Run(
            driver, "the voice bank",
            VQX::SoundManager::RegisterBankAssetBundle(VQX::SoundDefine::CreateBundleName(bank), bank, false, false));
    DropTapSounds(); // they would hold the tracked sounds' slots until the shot
    if (VQX::SoundManager::PlaySound(bank, arguments[1], VQX::SoundManager::CH_VOICE) == 0)
        throw Journey::Failure(fmt::format("the bank \"{}\" plays no cue \"{}\"", arguments[0], arguments[1]));
}
JOURNEY_COMMAND("voice BANK CUE", Voice);

// A tap at the middle of the screen on whatever is there: the photo mode shows its hidden interface again.
void Touch(Journey::Driver& driver, Journey::Arguments)
{
    Engine::Input::Inject::Press(ScreenMiddle);
    driver.Step();
    Engine::Input::Inject::Release(ScreenMiddle);
    driver.Step();
    driver.CheckFaults();
}
JOURNEY_COMMAND("touch", Touch);

void MakeFilm(const fs::path& script, const fs::path& folder)
{
    const std::optional<std::string> text = Engine::Files::Read(script.string());
    if (!text)
        throw Movies::Failure(script.string() + " cannot be read");
    Movies::MovieWriter writer(folder);
    film = &writer;
    Journey::Driver driver;
    Journey::RunScript(driver, *text, script.string());
    isSoundHeld = false;
    HoldSound(false);
    driver.Stop();
    film = nullptr;
    writer.Finish();
}

} // namespace

int main(int argumentCount, char** arguments)
{
    std::string outFolder;
    std::string filmScript;
    Engine::CommandLine commandLine("Makes the sample's streamed movies, which the test server serves.");
    commandLine.Required("OUT_FOLDER", outFolder, "Where their playlists and segments go");
    commandLine.Option("FILM_SCRIPT", filmScript,
                       "The script of a film, named after its episode; without one, the test card is made");
    if (const std::optional<int> status = commandLine.Parse(argumentCount, arguments))
        return *status;
    const fs::path out = outFolder;
    av_log_set_level(AV_LOG_ERROR);
    try {
        if (filmScript.empty())
            WriteTestCard(out / TestCardName);
        else
            MakeFilm(filmScript, out / fs::path(filmScript).stem());
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "movie-maker: %s\n", failure.what());
        return 1;
    }
    return 0;
}
