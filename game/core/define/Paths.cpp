/*
 * Builds the full path of each save file by adding its fixed name to the data folder, and passes
 * on a few texts from the settings. Nothing is kept here: each call asks Folders or Settings
 * again.
 */
#include "game/core/define/Paths.h"

#include "engine/device/Folders.h"
#include "game/core/Settings.h"

namespace VQX::GameDefine {

std::string PersistentDataPath()
{
    return Folders::Data();
}

std::string TemporaryCachePath()
{
    return Folders::Cache();
}

std::string UUID_DATA_PATH()
{
    // The name brings its own slash, so a folder "/a" gives "/a/data00". Appending changes only
    // the temporary string that the call has returned.
    return PersistentDataPath().append(UUID_DATA_NAME);
}

std::string USER_TEMP_DATA_PATH()
{
    return PersistentDataPath().append(USER_TEMP_DATA_NAME);
}

std::string CONFIG_DATA_PATH()
{
    return PersistentDataPath().append(CONFIG_DATA_NAME);
}

std::string NEWITEM_DATA_PATH()
{
    return PersistentDataPath().append(NEWITEM_DATA_NAME);
}

std::string ACCESS_TOKEN_DATA_PATH()
{
    return PersistentDataPath().append(ACCESS_TOKEN_DATA_NAME);
}

std::string ZELVO_TRANS_ID_DATA_PATH()
{
    return PersistentDataPath().append(ZELVO_TRANS_ID_DATA_NAME);
}

std::string POSE_DATA_PATH()
{
    return PersistentDataPath().append(POSE_DATA_NAME);
}

std::string PARTY_DATA_PATH()
{
    return PersistentDataPath().append(PARTY_DATA_NAME);
}

std::string USER_DATA_PATH()
{
    return PersistentDataPath().append(USER_DATA_NAME);
}

std::string TEMP_USER_DATA_PATH()
{
    return PersistentDataPath().append(TEMP_USER_DATA_NAME);
}

std::vector<std::string> SaveFilePaths()
{
    // Listed by hand: a new save file is missing here until its path is entered too. A path is
    // listed whether or not its file exists.
    return {UUID_DATA_PATH(),         USER_TEMP_DATA_PATH(),      CONFIG_DATA_PATH(), NEWITEM_DATA_PATH(),
            ACCESS_TOKEN_DATA_PATH(), ZELVO_TRANS_ID_DATA_PATH(), POSE_DATA_PATH(),   PARTY_DATA_PATH(),
            USER_DATA_PATH(),         TEMP_USER_DATA_PATH()};
}

std::string OFFICIAL_URL()
{
    return Settings().official_url;
}

std::string OFFICIAL_TWITTER_URL()
{
    return Settings().official_twitter_url;
}

std::string APP_STORE_URL()
{
    return Settings().app_store_url;
}

std::string PURCHASE_PUBLIC_KEY()
{
    return Settings().purchase_public_key;
}

} // namespace VQX::GameDefine
