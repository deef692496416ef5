/*
 * Keeps bundle files on disk, with a folder for each bundle name and in it a file for each
 * version, named by its hash. Reading a version sets its file's modification time to now, so the
 * order of use lives in the files themselves and needs no index. Storing one may drop expired and
 * least recently used files to make room. A running total in the shared state lets a store that
 * fits skip the walk through the folder.
 */
#include "engine/assets/BundleCache.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace Engine {

Hash128 Hash128::Parse(std::string_view text)
{
    constexpr std::size_t DigitsPerWord = 8;
    Hash128 hash;
    if (text.size() != DigitsPerWord * hash.words.size())
        return {};
    const char* digits = text.data();
    for (std::uint32_t& word : hash.words) {
        // from_chars stops at the first character that is not a hexadecimal digit, so a word
        // counts only if all eight were consumed.
        if (std::from_chars(digits, digits + DigitsPerWord, word, 16).ptr != digits + DigitsPerWord)
            return {};
        digits += DigitsPerWord;
    }
    return hash;
}

std::string Hash128::ToString() const
{
    return fmt::format("{:08x}", fmt::join(words, ""));
}

namespace BundleCache {
namespace {

namespace fs = std::filesystem;

struct State {
    std::chrono::seconds expirationDelay = std::chrono::days(150);
    std::int64_t maximumSize = std::int64_t{4} << 30;
    // At least what the cache holds; unknown until it has been looked through, and again after a change of limits.
    std::optional<std::int64_t> usedSize;
};

PerRun<State> state;

// A file's modification time is the time of its last use.
struct StoredFile {
    fs::file_time_type lastUse;
    std::int64_t size = 0;
    std::string path;

    // Compares members in the order of their declaration, so lastUse must stay first for the sort
    // to put the oldest file in front.
    auto operator<=>(const StoredFile&) const = default;
};

std::string Root()
{
    return Folders::Cache() + "/Bundles";
}

// Names come from manifests, so they are hashed rather than trusted as paths.
std::string FolderOf(const CachedBundle& version)
{
    return fmt::format("{}/{}", Root(), Strings::ToHex(Crypto::Md5(version.name)));
}

std::string FileOf(const CachedBundle& version)
{
    return fmt::format("{}/{}", FolderOf(version), version.hash.ToString());
}

std::vector<StoredFile> FilesByLastUse()
{
    std::vector<StoredFile> files;
    for (const std::string& name : Files::List(Root())) {
        const std::string path = fmt::format("{}/{}", Root(), name);
        std::error_code ignored;
        files.push_back({fs::last_write_time(path, ignored), Files::Size(path).value_or(0), path});
    }
    std::ranges::sort(files);
    return files;
}

void MakeRoomFor(std::int64_t size)
{
    if (state->usedSize && *state->usedSize + size <= state->maximumSize)
        return;
    const std::vector<StoredFile> files = FilesByLastUse();
    std::int64_t used = 0;
    for (const StoredFile& file : files)
        used += file.size;
    const fs::file_time_type oldestKept = fs::file_time_type::clock::now() - state->expirationDelay;
    // Oldest first. With a maximum of 100, unexpired files of 40, 40 and 15 and 30 to store, 95 +
    // 30 is too much, so the first goes; 55 + 30 fits and the rest stay. A file that cannot be
    // removed stays counted.
    for (const StoredFile& file : files) {
        if ((file.lastUse < oldestKept || used + size > state->maximumSize) && Files::Remove(file.path))
            used -= file.size;
    }
    state->usedSize = used;
}

} // namespace

void SetExpirationDelay(std::int64_t seconds)
{
    state->expirationDelay = std::chrono::seconds(seconds);
    // Without a known total the next store has to walk through the files, which is where their age
    // is looked at.
    state->usedSize.reset();
}

void SetMaximumSize(std::int64_t bytes)
{
    state->maximumSize = bytes;
}

bool IsVersionCached(const CachedBundle& version)
{
    return Files::Exists(FileOf(version));
}

bool MarkAsUsed(const CachedBundle& version)
{
    std::error_code error;
    fs::last_write_time(FileOf(version), fs::file_time_type::clock::now(), error);
    return !error;
}

void ClearOtherVersions(const CachedBundle& version)
{
    const std::string folder = FolderOf(version);
    for (const std::string& name : Files::List(folder)) {
        if (name != version.hash.ToString())
            Files::Remove(fmt::format("{}/{}", folder, name));
    }
}

bool Clear()
{
    state->usedSize.reset();
    return Files::Remove(Root());
}

std::optional<std::string> Read(const CachedBundle& version)
{
    // Setting the time fails for a missing file, so it doubles as the check that the version is
    // there.
    return MarkAsUsed(version) ? Files::Read(FileOf(version)) : std::nullopt;
}

void Store(const CachedBundle& version, std::string_view bytes)
{
    if (std::ssize(bytes) > state->maximumSize)
        return;
    MakeRoomFor(std::ssize(bytes));
    // MakeRoomFor leaves usedSize set on both of its paths. Removals elsewhere and overwritten
    // files are not subtracted, so the total may run high until the next walk corrects it.
    if (Files::Write(FileOf(version), bytes))
        *state->usedSize += std::ssize(bytes);
}

void Remove(const CachedBundle& version)
{
    Files::Remove(FileOf(version));
}

} // namespace BundleCache
} // namespace Engine
