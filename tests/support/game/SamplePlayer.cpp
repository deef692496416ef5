/*
 * Puts a player into the hub by way of the player files, once the master data is loaded.
 */
#include "tests/support/game/SamplePlayer.h"

#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX::Testing {

UserData& LoadSamplePlayer()
{
    GameManager::InitDataStore();
    LoadSampleMasterData();
    GameDefine::InitLocalUserDataByJsonText();
    GameManager::UserDataSet(PlayerFiles::LoadUserData().value());
    return GameManager::GetUserData();
}

void ReloadPlayer(const PrefsData::DATA_USER& file)
{
    PrefsData::SaveUserData(file);
    PrefsData::SaveTempUserData(file);
    // Init comes before the load, so that the files' data does not land on top of the former
    // player's.
    GameManager::GetUserData().Init();
    GameManager::UserDataSet(PlayerFiles::LoadUserData().value());
}

} // namespace VQX::Testing
