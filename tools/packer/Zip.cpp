/*
 * Builds a zip file in memory with libzip and returns its bytes as a string. WriteZip opens an
 * archive over a growable buffer and has Add put in the entries in their given order; closing the
 * archive writes it into the buffer, from which BytesOf reads it back. Failed libzip calls end in
 * an exception through Require.
 */
#include "tools/packer/Zip.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace Packer {
namespace {

constexpr zip_uint32_t FastestCompression = 1;

using Buffer = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("a zip file cannot be written");
}

// Zip files hold local times, so this is the same stored value in every time zone.
std::time_t FixedTime()
{
    // Noon on 1 January 2000: years count from 1900 and the month is left at 0.
    std::tm time{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&time);
}

void Add(zip_t* archive, const ZipEntry& entry)
{
    // The bytes are not copied, so the entries must outlive zip_close, which reads them.
    Buffer content(zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0), zip_source_free);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Require(added >= 0);
    // A failed add leaves the source with its caller, so it is given up after the check.
    static_cast<void>(content.release()); // now the archive's

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = entry.isCompressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    Require(zip_set_file_compression(archive, index, method, FastestCompression) == 0);
    Require(zip_file_set_mtime(archive, index, FixedTime(), 0) == 0);
}

std::string BytesOf(zip_source_t* buffer)
{
    zip_stat_t status;
    Require(zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    Require(count == std::ssize(bytes));
    return bytes;
}

} // namespace

std::string WriteZip(std::span<const ZipEntry> entries)
{
    const Buffer buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr);
    // The archive drops one reference when it closes; this second one keeps the buffer for
    // BytesOf.
    zip_source_keep(buffer.get());

    for (const ZipEntry& entry : entries)
        Add(archive.get(), entry);
    Require(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release()); // closing has freed it
    return BytesOf(buffer.get());
}

} // namespace Packer
