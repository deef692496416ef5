#pragma once

#include "game/core/save/SaveFailure.h"
#include "game/data/player/PlayerFile.h"

#include <functional>
#include <optional>

// How the collections read the two player files. A file that cannot be read is logged and gives nothing.
namespace VQX::PlayerFiles {

std::optional<PrefsData::DATA_USER> LoadUserData();
std::optional<PrefsData::DATA_USER> LoadTempUserData();

// The working copy has one owner: every change to it is one update, which reads the copy, patches the record and
// writes it back whole. A copy that cannot be read takes no change and is not written; one that cannot be written
// keeps what it held, since a write replaces the file only once the new one is whole on the disk. The screens report
// a failure with Menu::ReportFailedSave.
SaveFailure UpdateWorkingCopy(const std::function<void(PrefsData::DATA_USER&)>& patch);
// Writes the player whole as the working copy: the server's player at a login, or the player file's again.
SaveFailure ReplaceWorkingCopy(const PrefsData::DATA_USER& player);
// The same patch to the player file, from which the next login fills the collections, and then to the working copy,
// for what the server gave or took. The first failure is the answer. A player file that fails leaves the copy as it
// was, so both still hold what they held; a copy that fails after the player file took the patch leaves the two apart
// (the player file holds the change, from which the next login fills the collections, and the copy does not), as the
// failure tells.
SaveFailure UpdateBothFiles(const std::function<void(PrefsData::DATA_USER&)>& patch);

// Puts the player's rank, experience and experience still needed for the next rank into the working copy's summary,
// which the status bar and the profile show. False when the file cannot be read or written.
bool SaveRank(int rank, int exp, int remainingExp);

} // namespace VQX::PlayerFiles
