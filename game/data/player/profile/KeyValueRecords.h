#pragma once

#include "game/data/player/PlayerRecord.h"
#include "game/data/wire/player/PreferenceRecords.h"

// The settings and tutorial marks that the online service kept for the player. Nothing fills them any more; the
// device's own settings are in game/core/save/Config.h.
namespace VQX {

struct UserConfigSack {
    std::vector<UserConfigData> configList;
};

struct UserDataConfig {
    void Clear() { userConfigSack.configList.clear(); }

    UserConfigSack userConfigSack;
};

struct UserTutorialKvsData {
    PlayerInt UserID;
    PlayerText UserTutorialKey;
    PlayerInt UserTutorialValue;
};

struct UserTutorialKvsSack {
    std::vector<UserTutorialKvsData> tutorialKvsList;
};

} // namespace VQX
