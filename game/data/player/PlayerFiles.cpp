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

} // namespace VQX::PlayerFiles
