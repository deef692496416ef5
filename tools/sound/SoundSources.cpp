// The packer's <soundproject> and <soundbank> declarations; see docs/components/sound.md.

#include "engine/audio/WaveCodec.h"
#include "engine/base/Strings.h"
#include "tools/packer/Source.h"
#include "tools/sound/ScoreReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace Synth {
namespace {

using Engine::Markup;
using Packer::Destination;

constexpr const char* LibraryPath = "/sound/_library.xml";

// What a cue plays: a score that is yet to be recorded, or a sound file as it is.
struct WaveSource {
    // Decides which member counts: when it is empty, `file` is played.
    std::optional<Score> score;
    Engine::Wave file;

    std::string Recipe() const
    {
        // Holds the loop points and the whole encoded content, so a change to either gives another
        // recipe.
        return score ? score->Recipe() : fmt::format("{} {} {}\n", file.loopStart, file.loopEnd, file.encoded);
    }
};

Engine::Wave Encode(const Recording& recording)
{
    // Stereo samples are interleaved: left {1, 2} and right {3, 4} become 1, 3, 2, 4. The loop
    // points count samples of one channel and need no doubling.
    std::vector<float> samples;
    for (size_t i = 0; i < recording.sound.Length(); ++i) {
        samples.push_back(recording.sound.left[i]);
        if (recording.isStereo)
            samples.push_back(recording.sound.right[i]);
    }
    return {Engine::EncodeWave(samples, recording.isStereo ? 2 : 1, SampleRate, Engine::WaveFormat::Vorbis),
            static_cast<std::uint32_t>(recording.loopStart), static_cast<std::uint32_t>(recording.loopEnd)};
}

std::string MakeArchive(const std::vector<WaveSource>& sources, std::uint64_t key)
{
    std::vector<Engine::Wave> waves;
    // Scores are recorded here, not while the bank is read, which makes this the costly step. The
    // waves keep the order of the sources.
    for (const WaveSource& source : sources)
        waves.push_back(source.score ? Encode(source.score->Record()) : source.file);
    return Engine::WaveArchive::Write(waves, key);
}

WaveSource ReadSoundFile(const Packer::Source& source, const Markup& cue)
{
    // A cue with a file takes no options of a score, so `say` or `effect` beside `file` is
    // refused.
    cue.AllowOnly({"name", "category", "file", "loopStart", "loopEnd"});
    const Engine::Wave wave{source.ReadFile(cue.Get("file")), static_cast<std::uint32_t>(cue.GetNumber("loopStart")),
                            static_cast<std::uint32_t>(cue.GetNumber("loopEnd"))};
    // Opened just to find out whether it can be read; the bytes go into the bank unchanged.
    if (!Engine::WaveReader::Open(wave, false))
        throw Engine::ContentError(cue.place, "the file is no mono or stereo sound");
    return {.file = wave};
}

// A bank goes into its bundle, among the application's own files, or both. A bank that is `listed` joins that list of
// a resource set with its bundle's copy of the cue table.
std::vector<Destination> DestinationsOf(const Markup& declaration, const std::string& bundle, std::string listed = {})
{
    Destination inBundle = Destination::Bundle(bundle);
    inBundle.listed = std::move(listed);
    const std::string resident = declaration.Get("resident", "false");
    // `listed` is set on the bundle's destination alone, so a bank that is resident "only" joins
    // no list.
    if (resident == "false")
        return {inBundle};
    if (resident == "true")
        return {inBundle, Destination::Streaming()};
    if (resident == "only")
        return {Destination::Streaming()};
    throw Engine::ContentError(declaration.place, "resident is true, false or only");
}

std::string DefaultCategoryOf(const Markup& bank)
{
    // The first match wins: the bank's own category, then the name, then the voice. A bank
    // BGM_Town with a voice is therefore still BGM.
    return bank.Get("category", bank.Get("name").starts_with("BGM_") ? "BGM" : bank.Has("voice") ? "VOICE" : "SE");
}

std::uint64_t KeyOf(const Markup& bank)
{
    // Read as a signed number and then reinterpreted, so -1 becomes 18446744073709551615.
    const auto key = Engine::Strings::ParseInt64(bank.Get("key", "0"));
    if (!key)
        throw Engine::ContentError(bank.place, "the key is no whole number");
    return static_cast<std::uint64_t>(*key);
}

// The cues of a bank, and what they play.
struct BankSource {
    // Runs parallel to `waves`: the cue at an index plays the wave at the same index, so both must
    // grow together.
    Engine::SoundBank bank;
    std::vector<WaveSource> waves;
};

BankSource ReadBank(const Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    // Each bank gets a reader of its own, so what a bank defines is not seen by other banks.
    // Definitions have to stand before the cues that use them, as both are handled in one pass.
    ScoreReader reader(Markup::Parse(source.ReadFile(LibraryPath), LibraryPath));
    BankSource result;
    for (const Markup& element : declaration.children) {
        if (reader.Define(element))
            continue;
        if (element.tag != "cue")
            throw Engine::ContentError(element.place, "expected <cue>, <instrument>, <voice> or <effect>");
        const std::string& name = element.Require("name");
        // Cue names must be unique within a bank; a repeated one is an error and does not replace
        // the first.
        if (std::ranges::count(result.bank.cues, name, &Engine::Cue::name) > 0)
            throw Engine::ContentError(element.place, "the bank already has the cue " + name);

        result.bank.cues.push_back({name, element.Get("category", DefaultCategoryOf(declaration))});
        result.waves.push_back(element.Has("file")
                                   ? ReadSoundFile(source, element)
                                   : WaveSource{.score = reader.Read(element, declaration.Get("voice"))});
    }
    return result;
}

// Reads the bank, writes its cue table at once, and hands over the waves as a generated file whose
// content is made by a callback. A streamed bank becomes two files, .acb with the cue table and
// .awb with the waves; any other is a single .acb holding both.
void AddSoundBank(Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    declaration.AllowOnly({"name", "category", "voice", "resident", "streamed", "key"});
    const std::string& name = declaration.Require("name");
    const bool isStreamed = declaration.GetFlag("streamed", name.starts_with("BGM_"));
    const std::uint64_t key = KeyOf(declaration);
    const auto [bank, waves] = ReadBank(source);

    // The waves follow the cue table in the bank file, or make up the stream file.
    const std::string cueTable = bank.Write();
    const std::string head = isStreamed ? "" : cueTable;
    // Covers what goes into the generated file: key, head and waves. The head of a streamed bank
    // is empty, so changing a cue's category there alters the .acb but not the recipe of the .awb.
    std::string recipe = fmt::format("sound {} {}\n", key, head);
    for (const WaveSource& wave : waves)
        recipe += wave.Recipe();
    // The callback holds copies of all it needs and so does not depend on the locals of this
    // function.
    const Packer::GeneratedFile file{name + (isStreamed ? ".awb" : ".acb"), recipe,
                                     [head, waves, key] { return head + MakeArchive(waves, key); }};

    const std::string bundle = "sound/" + Engine::Strings::ToLower(name);
    for (const Destination& destination : DestinationsOf(declaration, bundle, source.DefaultDestination().listed)) {
        // With a streamed bank just the cue table may join the list, so the stream file goes to
        // the same place with the list name cleared.
        Destination unlisted = destination;
        unlisted.listed.clear();
        if (isStreamed)
            source.AddFile(name + ".acb", cueTable, destination);
        source.AddFile(file, isStreamed ? unlisted : destination);
    }
}

void AddSoundProject(Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    declaration.AllowOnly({"name", "resident"});
    Engine::SoundProject project;
    for (const Markup& category : declaration.children) {
        category.AllowOnly({"name", "limit", "giveWayMsec"});
        project.categories.push_back({category.Require("name"), static_cast<int>(category.GetNumber("limit")),
                                      static_cast<int>(category.GetNumber("giveWayMsec"))});
    }
    // No list is passed, so the project file joins none, even if the default destination has one.
    for (const Destination& destination : DestinationsOf(declaration, source.DefaultDestination().path))
        source.AddFile(declaration.Require("name") + ".acf", project.Write(), destination);
}

} // namespace

// Ties the element names to their functions, which have internal linkage and are not called by
// name elsewhere.
PACKER_SOURCE("soundbank", AddSoundBank);
PACKER_SOURCE("soundproject", AddSoundProject);

} // namespace Synth
