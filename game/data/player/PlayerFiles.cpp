#include "game/data/player/PlayerFiles.h"

#include "engine/base/Log.h"

namespace VQX::PlayerFiles {
namespace {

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

bool SaveRank(int rank, int exp, int remainingExp)
{
    std::optional<PrefsData::DATA_USER> player = LoadTempUserData();
    if (!player)
        return false;
    ResponseUserMixedData& summary = player->user_mixed_data.MakePresent();
    summary.rank = rank;
    summary.exp = exp;
    summary.remainin_exp = remainingExp;
    if (PrefsData::SaveTempUserData(*player) != PrefsData::EResult::Success) {
        Log::Error("The player's new rank could not be saved");
        return false;
    }
    return true;
}

} // namespace VQX::PlayerFiles
