/*
 * Reads, replaces, lists and removes files through POSIX calls and std::filesystem, telling of
 * failure by return value and often a warning in the log. Write creates the folder, fills a
 * temporary file beside the target and renames it into place, so that a reader of the path finds
 * the old content or the new, not a part. A write that was cut off leaves its temporary file
 * behind, and RemoveUnfinishedWrites finds it by the shape of its name.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// A write goes first to the path with this beside it, which mkostemp fills with as many letters or digits.
constexpr std::string_view UnfinishedSuffix = ".XXXXXX";

// Whether the name is the path's own with an unfinished write's ending.
bool IsUnfinishedWriteOf(std::string_view name, std::string_view fileName)
{
    // The length is compared first, which keeps the index of the dot in range. For "save.json", 9
    // characters long, a match has 16: "save.json.aB3x9Z" passes and "save.json.bak" does not.
    if (name.size() != fileName.size() + UnfinishedSuffix.size() || !name.starts_with(fileName) ||
        name[fileName.size()] != '.')
        return false;
    // The cast matters because isalnum is undefined for a negative char.
    return std::ranges::all_of(name.substr(fileName.size() + 1),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// An open file that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    // Two copies would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }
    bool SetMode(mode_t mode) const { return fchmod(number, mode) == 0; }
    bool Flush() const { return fsync(number) == 0; }

    bool ReadAll(std::string& bytes) const
    {
        std::array<char, 64 * 1024> chunk;
        while (true) {
            // The macro repeats a call that a signal interrupted. A count of 0 is the end of the
            // file and a negative one an error, after which `bytes` keeps what was read so far.
            const ssize_t count = TEMP_FAILURE_RETRY(read(number, chunk.data(), chunk.size()));
            if (count <= 0)
                return count == 0;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    bool WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // One call may take fewer bytes than offered: if 100 of 250 are written, the loop goes
            // on with the other 150.
            const ssize_t count = TEMP_FAILURE_RETRY(write(number, bytes.data(), bytes.size()));
            if (count < 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int number;
};

// Reads errno, so call it straight after the failed call, before another one can change it.
void LogFailure(std::string_view action, const std::string& path)
{
    Log::Warning("Cannot {} {}: {}", action, path, std::strerror(errno));
}

// "a/b.json" gives "a" and a bare "b.json" gives ".". Both "." and "/" give themselves, which ends
// the recursion in CreateFolder.
std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

} // namespace

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

Presence PresenceOf(const std::string& path)
{
    std::error_code error;
    const fs::file_status entry = fs::symlink_status(path, error);
    // The type is looked at before the error, because a missing entry can set both. The link
    // itself is examined, not its target, so a link that leads nowhere counts as Other and not as
    // Absent.
    if (entry.type() == fs::file_type::not_found)
        return Presence::Absent;
    if (!error && fs::is_regular_file(path, error))
        return Presence::File;
    Log::Warning("Not a readable file: {} ({})", path, error ? error.message() : "not a regular file");
    return Presence::Other;
}

bool FolderExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::int64_t> Size(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(static_cast<std::int64_t>(size));
}

std::optional<std::string> Read(const std::string& path)
{
    std::string bytes;
    // The size only saves regrowing the string. ReadAll goes on to the real end, even if the file
    // has grown since.
    bytes.reserve(static_cast<std::size_t>(Size(path).value_or(0)));
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.IsOpen() && file.ReadAll(bytes))
        return bytes;
    LogFailure("read", path);
    return std::nullopt;
}

bool Write(const std::string& path, std::string_view bytes, Access access, Durability durability)
{
    const std::string folder = FolderOf(path);
    if (!CreateFolder(folder, access))
        return false;

    // The temporary file lies in the target's folder because rename cannot cross file systems.
    // mkostemp writes the chosen name into this string, which the later steps use.
    std::string temporaryPath = path + std::string(UnfinishedSuffix);
    const Descriptor file(mkostemp(temporaryPath.data(), O_CLOEXEC));
    // The order matters: the mode is set while the file is still empty, and the rename comes last,
    // once the bytes are written and, unless Remade was asked for, flushed. The first step to fail
    // skips the rest.
    const bool isWritten = file.IsOpen() && file.SetMode(access == Access::OwnerOnly ? 0600 : 0644) &&
                           file.WriteAll(bytes) && (durability == Durability::Remade || file.Flush()) &&
                           rename(temporaryPath.c_str(), path.c_str()) == 0;
    if (!isWritten) {
        // Log before unlink, which could overwrite errno.
        LogFailure("write", path);
        if (file.IsOpen())
            unlink(temporaryPath.c_str());
        return false;
    }

    // The rename is only safe from a power cut once the folder is on the disk too.
    if (durability == Durability::Flushed)
        Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Flush();
    return true;
}

// Creates missing parents first: with only "a" present, "a/b/c" makes "a/b" and then "a/b/c".
// Folders that already exist keep their mode.
bool CreateFolder(const std::string& path, Access access)
{
    if (FolderExists(path))
        return true;
    const std::string parent = FolderOf(path);
    if (parent != path && !CreateFolder(parent, access))
        return false;
    // The second check accepts a folder that someone else made in the meantime. It also serves a
    // path such as "a/b/", whose parent "a/b" is the same folder and was just created by the
    // recursion.
    if (mkdir(path.c_str(), access == Access::OwnerOnly ? 0700 : 0755) == 0 || FolderExists(path))
        return true;
    LogFailure("create", path);
    return false;
}

bool KeepToOwner(const std::string& folder)
{
    constexpr mode_t OthersAccess = S_IRWXG | S_IRWXO;
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        LogFailure("examine", folder);
        return false;
    }
    if ((status.st_mode & OthersAccess) == 0)
        return true;
    // The mask drops the file type bits that stat includes and keeps the permission and special
    // bits, so 0755 becomes 0700. The log line below still shows the old mode, as `status` is not
    // read again.
    if (chmod(folder.c_str(), status.st_mode & ~OthersAccess & 07777) != 0) {
        LogFailure("restrict the access to", folder);
        return false;
    }
    Log::Warning("Restricted {} to its owner: it was open to others ({:o})", folder, status.st_mode & 0777);
    return true;
}

// Takes a folder with all it contains. A path that does not exist is no error and gives true.
bool Remove(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        Log::Warning("Cannot remove {}: {}", path, error.message());
    return !error;
}

// A write still in progress has a name of the same shape, so call this only while none is running
// for the path.
void RemoveUnfinishedWrites(const std::string& path)
{
    const fs::path file(path);
    const std::string fileName = file.filename().string();
    std::error_code error;
    // An error makes the iterator equal to `end`, so a folder that cannot be opened just ends the
    // loop.
    for (fs::directory_iterator entry(FolderOf(path), error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && IsUnfinishedWriteOf(entry->path().filename().string(), fileName)) {
            Log::Info("Removing {}, which a write cut off before its end left behind", entry->path().string());
            Remove(entry->path().string());
        }
    }
}

// Searches all levels and gives paths relative to `folder`: "data/ui/a.json" under "data" becomes
// "ui/a.json". Sorting is needed because directories are read in no set order. An error ends the
// search with what was found so far.
std::vector<std::string> List(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error))
            paths.push_back(entry->path().lexically_relative(folder).string());
    }
    std::ranges::sort(paths);
    return paths;
}

// Looks at one level only and, unlike List, keeps `folder` at the front of each path.
std::vector<std::string> Subfolders(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_directory(error))
            paths.push_back(entry->path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

// Judges the text alone, without the disk. Only a whole ".." part counts: "a..b/c" passes, while
// "a/../b" is refused even though it would stay inside. A null character is refused because a C
// path would end there.
bool IsContainedPath(std::string_view relativePath)
{
    if (relativePath.empty() || relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos)
        return false;
    return std::ranges::count(Strings::Split(relativePath, '/'), "..") == 0;
}

} // namespace Engine::Files
