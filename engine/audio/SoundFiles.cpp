#include "engine/audio/SoundFiles.h"

#include "engine/base/Files.h"

#include <fstream>
#include <random>

namespace Engine {

namespace {

constexpr std::string_view ProjectMagic = "VQP1";
constexpr std::string_view BankMagic = "VQB1";
constexpr std::string_view ArchiveMagic = "VQW1";
constexpr size_t NumberSize = 4;
constexpr size_t ArchiveHeaderSize = ArchiveMagic.size() + 2 * NumberSize;
constexpr size_t ArchiveEntrySize = 3 * NumberSize;

// Reads little-endian numbers and counted texts. Past the end it gives zeros and is no longer good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool IsGood() const { return isGood; }
    std::string_view Rest() const { return rest; }

    std::string_view Take(size_t size)
    {
        isGood = isGood && size <= rest.size();
        const std::string_view taken = isGood ? rest.substr(0, size) : std::string_view();
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t Number()
    {
        std::uint32_t number = 0;
        int shift = 0;
        for (const char byte : Take(NumberSize)) {
            number |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return number;
    }

    std::string Text() { return std::string(Take(Number())); }

private:
    std::string_view rest;
    bool isGood = true;
};

void AppendNumber(std::string& bytes, size_t number)
{
    for (size_t i = 0; i < NumberSize; ++i)
        bytes += static_cast<char>(number >> (8 * i));
}

void AppendText(std::string& bytes, std::string_view text)
{
    AppendNumber(bytes, text.size());
    bytes += text;
}

// 0 marks plain waves.
std::uint32_t KeyCheckOf(std::uint64_t key)
{
    return key == 0 ? 0 : static_cast<std::uint32_t>(std::mt19937_64(~key)()) | 1;
}

// Its own inverse. It keeps players from opening the files by accident; it keeps no secret.
std::string Scramble(std::string bytes, std::uint64_t key)
{
    std::mt19937_64 stream(key);
    for (char& byte : bytes)
        byte ^= static_cast<char>(stream());
    return bytes;
}

} // namespace

std::optional<SoundProject> SoundProject::Read(std::string_view bytes)
{
    Reader reader(bytes);
    if (reader.Take(ProjectMagic.size()) != ProjectMagic)
        return {};

    SoundProject project;
    for (std::uint32_t count = reader.Number(); count > 0 && reader.IsGood(); --count)
        project.categories.push_back(
            {reader.Text(), static_cast<int>(reader.Number()), static_cast<int>(reader.Number())});
    return reader.IsGood() ? std::optional(project) : std::nullopt;
}

std::string SoundProject::Write() const
{
    std::string bytes(ProjectMagic);
    AppendNumber(bytes, categories.size());
    for (const SoundCategory& category : categories) {
        AppendText(bytes, category.name);
        AppendNumber(bytes, category.limit);
        AppendNumber(bytes, category.giveWayMsec);
    }
    return bytes;
}

std::optional<WaveArchive> WaveArchive::FromBytes(std::string bytes)
{
    WaveArchive archive;
    archive.bytes = std::move(bytes);
    if (!archive.ReadIndex(archive.bytes.size()))
        return {};
    return archive;
}

std::optional<WaveArchive> WaveArchive::FromFile(std::string path)
{
    WaveArchive archive;
    archive.path = std::move(path);
    if (!archive.ReadIndex(Files::Size(archive.path).value_or(0)))
        return {};
    return archive;
}

std::string WaveArchive::Write(const std::vector<Wave>& waves, std::uint64_t key)
{
    std::string bytes(ArchiveMagic);
    AppendNumber(bytes, KeyCheckOf(key));
    AppendNumber(bytes, waves.size());
    for (const Wave& wave : waves) {
        AppendNumber(bytes, wave.encoded.size());
        AppendNumber(bytes, wave.loopStart);
        AppendNumber(bytes, wave.loopEnd);
    }
    for (const Wave& wave : waves)
        bytes += key == 0 ? wave.encoded : Scramble(wave.encoded, key);
    return bytes;
}

bool WaveArchive::OpensWith(std::uint64_t key) const
{
    return keyCheck == 0 || keyCheck == KeyCheckOf(key);
}

std::optional<Wave> WaveArchive::Read(size_t index, std::uint64_t key) const
{
    if (index >= entries.size() || !OpensWith(key))
        return {};
    const Entry& entry = entries[index];
    std::string encoded = Fetch(entry.offset, entry.size);
    if (encoded.size() != entry.size)
        return {};
    return Wave{keyCheck == 0 ? std::move(encoded) : Scramble(std::move(encoded), key), entry.loopStart, entry.loopEnd};
}

bool WaveArchive::ReadIndex(std::uint64_t totalSize)
{
    const std::string headerBytes = Fetch(0, ArchiveHeaderSize);
    Reader header(headerBytes);
    const bool isArchive = header.Take(ArchiveMagic.size()) == ArchiveMagic;
    keyCheck = header.Number();
    const std::uint64_t count = header.Number();
    std::uint64_t offset = ArchiveHeaderSize + count * ArchiveEntrySize;
    if (!isArchive || !header.IsGood() || offset > totalSize)
        return false;

    const std::string indexBytes = Fetch(ArchiveHeaderSize, count * ArchiveEntrySize);
    Reader index(indexBytes);
    while (entries.size() < count) {
        entries.push_back({offset, index.Number(), index.Number(), index.Number()});
        offset += entries.back().size;
    }
    return index.IsGood() && offset <= totalSize;
}

std::string WaveArchive::Fetch(std::uint64_t offset, size_t size) const
{
    if (path.empty())
        return bytes.substr(offset, size);

    std::ifstream file(path, std::ios::binary);
    std::string part(size, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(part.data(), static_cast<std::streamsize>(size));
    part.resize(static_cast<size_t>(file.gcount()));
    return part;
}

std::optional<SoundBank> SoundBank::Read(std::string_view bytes)
{
    Reader reader(bytes);
    if (reader.Take(BankMagic.size()) != BankMagic)
        return {};

    SoundBank bank;
    for (std::uint32_t count = reader.Number(); count > 0 && reader.IsGood(); --count)
        bank.cues.push_back({reader.Text(), reader.Text()});
    if (!reader.IsGood())
        return {};
    bank.waveArchive = reader.Rest();
    return bank;
}

std::string SoundBank::Write() const
{
    std::string bytes(BankMagic);
    AppendNumber(bytes, cues.size());
    for (const Cue& cue : cues) {
        AppendText(bytes, cue.name);
        AppendText(bytes, cue.category);
    }
    return bytes + waveArchive;
}

} // namespace Engine
