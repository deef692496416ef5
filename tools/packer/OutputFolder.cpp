/*
 * Brings a packed folder up to date by comparing each file's recipe with the journal of earlier
 * runs. The constructor loads the journal, KeepOnly deletes what is no longer wanted, and Update
 * makes and records what has changed.
 */
#include "tools/packer/OutputFolder.h"

#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "tools/packer/FileAccess.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace Packer {

using namespace Engine;

namespace {

constexpr std::string_view JournalName = ".journal";

} // namespace

OutputFolder::OutputFolder(std::filesystem::path folder, const PayloadCache& cache)
    : root(std::move(folder)), cache(cache)
{
    // Without a journal the map stays empty, and every file counts as out of date.
    std::istringstream lines(Files::Read(root / JournalName).value_or(""));
    Record record;
    std::string path;
    // The path comes last and is read to the end of the line, so it may contain spaces.
    while (std::getline(lines >> record.recipeDigest >> record.digest >> record.crc >> record.size >> std::ws, path)) {
        // KeepOnly deletes by these paths, so they must not lead out of the folder.
        if (Files::IsContainedPath(path))
            journal.emplace(path, record);
    }
}

void OutputFolder::KeepOnly(const std::vector<std::string>& paths)
{
    const std::set<std::string> wanted(paths.begin(), paths.end());
    const size_t removed = std::erase_if(journal, [&](const auto& entry) {
        if (wanted.contains(entry.first))
            return false;
        // The folders that this leaves empty go too: a bundle may want their name.
        std::error_code notEmpty;
        std::filesystem::path gone = entry.first;
        // For "a/b.bin" this removes the file, then "a" if it is empty. A folder with contents
        // fails to be removed and ends the walk, and the root itself is never tried.
        while (!gone.empty() && std::filesystem::remove(root / gone, notEmpty))
            gone = gone.parent_path();
        return true;
    });
    if (removed > 0)
        SaveJournal();
}

int OutputFolder::Update(std::span<const OutputFile> files)
{
    std::vector<const OutputFile*> changed;
    std::vector<const Payload*> payloads;
    for (const OutputFile& file : files) {
        if (IsUpToDate(file))
            continue;
        changed.push_back(&file);
        payloads.insert(payloads.end(), file.payloads.begin(), file.payloads.end());
        // A dash never equals a digest, and unlike an empty text it still reads back as a field.
        journal[file.path] = {"-", "-"};
    }
    if (changed.empty())
        return 0;

    SaveJournal(); // so that a run which breaks off is not taken for a finished one
    cache.Prepare(payloads);
    for (const OutputFile* file : changed) {
        const std::string bytes = file->make();
        ReplaceFile(root / file->path, bytes);
        journal[file->path] = {Digest(file->recipe), Digest(bytes), Gzip::Crc32(bytes), std::ssize(bytes)};
    }
    SaveJournal();
    return static_cast<int>(changed.size());
}

bool OutputFolder::IsUpToDate(const OutputFile& file) const
{
    const auto record = journal.find(file.path);
    // The file is not read, only its size is compared.
    return record != journal.end() && record->second.recipeDigest == Digest(file.recipe) &&
           Files::Size(root / file.path) == record->second.size;
}

void OutputFolder::SaveJournal() const
{
    std::string lines;
    for (const auto& [path, record] : journal)
        lines += fmt::format("{} {} {} {} {}\n", record.recipeDigest, record.digest, record.crc, record.size, path);
    ReplaceFile(root / JournalName, lines);
}

} // namespace Packer
