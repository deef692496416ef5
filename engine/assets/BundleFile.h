#pragma once

#include "engine/assets/Markup.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>

struct zip;

namespace Engine {

// The container format of bundles: a zip file with an index. Entries are only ever read into memory, by number, so
// nothing in a file can name a path. Whatever is wrong with a file is reported by throwing ContentError.
class BundleFile {
public:
    static constexpr std::string_view IndexName = "index.xml";
    static constexpr uint64_t MaxEntryBytes = 256 * 1024 * 1024;

    struct Entry {
        std::string name;
        std::string kind;
        Markup description; // the entry's element of the index: its properties, and the assets that it uses
        size_t number = 0;
    };

    // What is wrong with a bundle file, if anything: whether it opens and every entry reads whole, checksum and all.
    static std::optional<std::string> FindDamage(const std::filesystem::path& file);
    // The same of an open file: whether every entry reads whole.
    std::optional<std::string> FindDamage() const;

    // Reads from the file as needed.
    explicit BundleFile(const std::filesystem::path& file);
    // `origin` names the bytes in error messages.
    BundleFile(std::string bytes, std::string origin);
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;
    ~BundleFile();

    const std::string& Name() const { return name; }
    const std::vector<std::string>& Dependencies() const { return dependencies; }
    std::span<const Entry> Entries() const { return entries; }
    // Assets of different kinds may share a name. Letter case does not count.
    std::vector<const Entry*> Find(std::string_view assetName) const;
    std::string Read(const Entry& entry) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    void ReadIndex();
    std::string ReadZipEntry(const std::string& zipName) const;
    // Reads an entry through to its end, where its checksum is compared, without keeping it.
    void CheckZipEntry(const std::string& zipName, std::span<char> buffer) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string origin;
    std::string bytes; // of an archive in memory
    std::unique_ptr<zip, Closer> archive;
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<Entry> entries;
    std::multimap<std::string, size_t> numbersByName;
};

// "stage/forest" for "stage/forest.high".
std::string_view WithoutVariant(std::string_view bundleName);

} // namespace Engine
