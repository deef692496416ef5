/*
 * Wraps the loads and saves of the two player files in logging and in updates that read, patch and
 * write back. Each update reads its file anew, so no record is kept here between calls, and it
 * stops at the first step that fails. The update of both files ends in the update of the working
 * copy, and the rank is saved through that one too.
 */
#include "game/data/player/PlayerFiles.h"

#include "engine/base/Log.h"

namespace VQX::PlayerFiles {
namespace {

// The record is local, so whatever a failed load has put into it never reaches the caller.
std::optional<PrefsData::DATA_USER> Load(PrefsData::EResult (*load)(PrefsData::DATA_USER&))
{
    PrefsData::DATA_USER record;
    if (load(record) != PrefsData::EResult::Success) {
        Log::Info("ユーザーデータ取得失敗");
        return std::nullopt;
    }
    Log::Info("ユーザーデータ取得");
    return record;
}

} // namespace

std::optional<PrefsData::DATA_USER> LoadUserData()
{
    return Load(PrefsData::LoadUserData);
}

std::optional<PrefsData::DATA_USER> LoadTempUserData()
{
    return Load(PrefsData::LoadTempUserData);
}

SaveFailure UpdateWorkingCopy(const std::function<void(PrefsData::DATA_USER&)>& patch)
{
    std::optional<PrefsData::DATA_USER> player = LoadTempUserData();
    if (!player) {
        Log::Error("The working copy of the player file cannot be read; the change is not saved");
        return SaveFailure::NotRead;
    }
    patch(*player);
    return ReplaceWorkingCopy(*player);
}

SaveFailure ReplaceWorkingCopy(const PrefsData::DATA_USER& player)
{
    if (PrefsData::SaveTempUserData(player) == PrefsData::EResult::Success)
        return SaveFailure::None;
    Log::Error("The working copy of the player file cannot be written; it keeps what it held");
    return SaveFailure::NotWritten;
}

// Runs `patch` up to twice, on two records that may differ, so it must not use up what it
// captures. A patch that adds 5 to a number turns 10 into 15 in one file and 7 into 12 in the
// other.
SaveFailure UpdateBothFiles(const std::function<void(PrefsData::DATA_USER&)>& patch)
{
    std::optional<PrefsData::DATA_USER> player = LoadUserData();
    if (!player) {
        Log::Error("The player file cannot be read; what the server gave or took is not saved");
        return SaveFailure::NotRead;
    }
    patch(*player);
    if (PrefsData::SaveUserData(*player) != PrefsData::EResult::Success) {
        Log::Error("The player file cannot be written; it keeps what it held");
        return SaveFailure::NotWritten;
    }
    // Hands on the patch, not the patched record: writing that record would wipe the changes that
    // only the working copy holds.
    return UpdateWorkingCopy(patch);
}

bool SaveRank(int rank, int exp, int remainingExp)
{
    return UpdateWorkingCopy([rank, exp, remainingExp](PrefsData::DATA_USER& player) {
               // The summary may be absent from the record, so it is made present before the
               // numbers are set.
               ResponseUserMixedData& summary = player.user_mixed_data.MakePresent();
               summary.rank = rank;
               summary.exp = exp;
               summary.remainin_exp = remainingExp;
           }) == SaveFailure::None;
}

} // namespace VQX::PlayerFiles
