/*
 * Opens a zip archive from a path or from bytes in memory, and reads its index at once, so a
 * constructed object already knows its name, dependencies and entries. The contents of entries
 * stay packed until Read asks for them. An entry's position among the assets of the index is also
 * its file name inside the zip, which ties the two together. Problems go through Fail, which
 * throws; the FindDamage methods turn that into a returned message.
 */
#include "engine/assets/BundleFile.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <zip.h>

namespace Engine {
namespace {

// Owns the record in which libzip reports why an archive does not open.
struct ZipError {
    ZipError() { zip_error_init(&error); }
    // A copy would make zip_error_fini run twice on the same record.
    ZipError(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(&error); }

    zip_error_t error;
};

zip* OpenArchive(zip_source_t* source, ZipError& failure)
{
    if (!source)
        return nullptr;
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, &failure.error);
    // libzip takes over the source only when opening succeeds; after a failure it still belongs to
    // the caller and would leak. A null source needs nothing here, as its creation has already
    // filled in the same error record.
    if (!archive)
        zip_source_free(source);
    return archive;
}

} // namespace

std::optional<std::string> BundleFile::FindDamage(const std::filesystem::path& file)
{
    try {
        // The constructor reads the index through to its end, so the call after it has only the
        // numbered entries left to check.
        return BundleFile(file).FindDamage();
    } catch (const ContentError& damage) {
        return damage.what();
    }
}

std::optional<std::string> BundleFile::FindDamage() const
{
    // One small buffer for every entry: a whole file's worth of allocations would be a cost of every start.
    std::vector<char> buffer(64 * 1024);
    try {
        for (const Entry& entry : entries)
            CheckZipEntry(std::to_string(entry.number), buffer);
        return std::nullopt;
    } catch (const ContentError& damage) {
        return damage.what();
    }
}

BundleFile::BundleFile(const std::filesystem::path& file) : origin(file.string())
{
    ZipError failure;
    archive.reset(OpenArchive(zip_source_file_create(file.c_str(), 0, -1, &failure.error), failure));
    if (!archive)
        Fail(zip_error_strerror(&failure.error));
    ReadIndex();
}

BundleFile::BundleFile(std::string fileBytes, std::string fileOrigin)
    : origin(std::move(fileOrigin)), bytes(std::move(fileBytes))
{
    ZipError failure;
    // The 0 tells libzip not to free the buffer, which it reads in place. The bytes must therefore
    // stay unchanged and outlive the archive; they are declared before it, so they are destroyed
    // after it.
    archive.reset(OpenArchive(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &failure.error), failure));
    if (!archive)
        Fail(zip_error_strerror(&failure.error));
    ReadIndex();
}

BundleFile::~BundleFile() = default;

void BundleFile::Closer::operator()(zip* archive) const
{
    zip_discard(archive);
}

std::vector<const BundleFile::Entry*> BundleFile::Find(std::string_view assetName) const
{
    std::vector<const Entry*> found;
    const auto [first, last] = numbersByName.equal_range(Strings::ToLower(assetName));
    // The pointers lead into `entries`, which does not change after construction, so they hold for
    // as long as this object does. Assets that share a name come in the order of the index.
    for (auto match = first; match != last; ++match)
        found.push_back(&entries[match->second]);
    return found;
}

std::string BundleFile::Read(const Entry& entry) const
{
    return ReadZipEntry(std::to_string(entry.number));
}

void BundleFile::ReadIndex()
{
    Markup index = Markup::Parse(ReadZipEntry(std::string(IndexName)), fmt::format("{}/{}", origin, IndexName));
    name = index.Require("name");
    for (Markup& element : index.children) {
        if (element.tag == "dependency") {
            dependencies.push_back(element.Require("name"));
            continue;
        }
        // Dependencies take no number: for a dependency, an asset, a dependency and an asset, the
        // assets are the zip entries "0" and "1". Name and kind are copied out before the element
        // is moved away below.
        Entry entry{.name = element.Require("name"), .kind = element.Require("kind"), .number = entries.size()};
        entry.description = std::move(element);
        numbersByName.emplace(Strings::ToLower(entry.name), entry.number);
        entries.push_back(std::move(entry));
    }
}

std::string BundleFile::ReadZipEntry(const std::string& zipName) const
{
    zip_stat_t status;
    if (zip_stat(archive.get(), zipName.c_str(), 0, &status) != 0)
        Fail(fmt::format("entry \"{}\" is missing", zipName));
    // Checked before the buffer is allocated, since the size is whatever the archive declares.
    if (status.size > MaxEntryBytes)
        Fail(fmt::format("entry \"{}\" is too large", zipName));

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), status.index, 0),
                                                                  zip_fclose);
    if (!file)
        Fail(fmt::format("entry \"{}\": {}", zipName, zip_strerror(archive.get())));

    // Asking for one byte more reaches the entry's end, where its CRC is checked, and shows a size that lied.
    std::string content(status.size + 1, '\0');
    const zip_int64_t count = zip_fread(file.get(), content.data(), content.size());
    char beyond = 0;
    // For a declared size of 10, the first read asks for 11 and must return 10, and the second
    // must return 0. More data or a read error, which is negative, fails one of the two.
    if (count != static_cast<zip_int64_t>(status.size) || zip_fread(file.get(), &beyond, 1) != 0)
        Fail(fmt::format("entry \"{}\" is damaged", zipName));
    content.pop_back();
    return content;
}

void BundleFile::CheckZipEntry(const std::string& zipName, std::span<char> buffer) const
{
    zip_stat_t status;
    if (zip_stat(archive.get(), zipName.c_str(), 0, &status) != 0)
        Fail(fmt::format("entry \"{}\" is missing", zipName));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), status.index, 0),
                                                                  zip_fclose);
    if (!file)
        Fail(fmt::format("entry \"{}\": {}", zipName, zip_strerror(archive.get())));

    zip_uint64_t total = 0;
    while (true) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        // The total is compared before this read is added to it, so an entry that unpacks to more
        // than it declares is given up one read later instead of being unpacked to its end. One
        // that is too short is caught after the loop.
        if (count < 0 || total > status.size)
            Fail(fmt::format("entry \"{}\" is damaged", zipName));
        if (count == 0)
            break;
        total += static_cast<zip_uint64_t>(count);
    }
    if (total != status.size)
        Fail(fmt::format("entry \"{}\" is damaged", zipName));
}

void BundleFile::Fail(std::string_view reason) const
{
    throw ContentError(SourcePlace::OfFile(origin), fmt::format("bad bundle: {}", reason));
}

std::string_view WithoutVariant(std::string_view bundleName)
{
    // Cuts at the first dot. Without one, find returns npos and substr keeps the whole name.
    return bundleName.substr(0, bundleName.find('.'));
}

} // namespace Engine
