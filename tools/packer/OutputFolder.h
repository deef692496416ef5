#pragma once

#include "tools/packer/Payload.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Packer {

// A file of the packed folder that can tell whether it has changed without being made.
struct OutputFile {
    std::string path;   // relative to the folder
    std::string recipe; // everything that the bytes depend on
    std::vector<const Payload*> payloads;
    std::function<std::string()> make;
};

// A packed folder with a journal of what the last run wrote into it.
class OutputFolder {
public:
    struct Record {
        std::string recipeDigest;
        std::string digest;
        std::uint32_t crc = 0;
        std::int64_t size = 0;
    };

    OutputFolder(std::filesystem::path root, const PayloadCache& cache);

    // Deletes what earlier runs wrote, other than `paths`. Files of other origin are left alone.
    void KeepOnly(const std::vector<std::string>& paths);
    // Writes the files that are missing or out of date, and returns how many those were.
    int Update(std::span<const OutputFile> files);
    const Record& RecordOf(const std::string& path) const { return journal.at(path); }

private:
    bool IsUpToDate(const OutputFile& file) const;
    void SaveJournal() const;

    std::filesystem::path root;
    const PayloadCache& cache;
    std::map<std::string, Record> journal;
};

} // namespace Packer
