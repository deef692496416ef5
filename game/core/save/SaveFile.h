#pragma once

#include "game/Prelude.h"

#include <string>
#include <string_view>

// The container that every save file shares; docs/save-files.md describes it. Nothing here throws.
namespace VQX::PrefsData {

enum class EResult {
    Success = 0,
    Error_FileNotFound = -2,
    Error_ReadFile = -3,
    Error_InvalidData = -4,
    Error_WriteFile = -5,
    Error_Other = -99,
};

// The base of the records that are saved.
struct DATAROOT {
    DATAROOT() = default;
    DATAROOT(const DATAROOT&) = default;
    DATAROOT& operator=(const DATAROOT&) = default;
    virtual ~DATAROOT() = default;

    virtual void ListFields(Fields& fields) = 0;
    // Runs once the record has been read from its file.
    virtual void PostLoad() {}
};

enum class Storage { Encrypted, Plain };

// One of the files.
struct SaveFile {
    std::string path;
    std::string_view seedName; // chooses the seed array of a version-0 password
    Storage storage;           // how it is written; a file that is read tells for itself
};

// Replaces the file whole, or leaves it as it was.
EResult SaveImpl(const SaveFile& file, const DATAROOT& record);

// Removes what saves cut off before their end left beside the save files (see `Files::Write`); the files themselves
// are whole, with what they held before.
void RemoveUnfinishedSaves();

// Overwrites the fields that the file has, and brings a file of version 0 up to date.
EResult LoadImpl(const SaveFile& file, DATAROOT& record);

} // namespace VQX::PrefsData
