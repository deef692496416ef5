#pragma once

#include "game/data/wire/ApiBase.h"

// The settings, locks and marks that the server keeps for the player.
namespace VQX {

// A player setting by key.
struct RequestUserConfigData : HttpDefine::RequestData {
    std::string user_config_key;
    int user_config_value = 0;

    void ListFields(Fields& fields) override;
};

// One setting that the server keeps for the player.
struct UserConfigData {
    int user_id = 0;
    std::string user_config_key;
    int user_config_value = 0;

    void ListFields(Fields& fields);
};

// The player's settings on the server.
struct ResponseUserConfigDataList : HttpDefine::ResponseRootData {
    std::vector<UserConfigData> user_config_kvs_list;

    void ListFields(Fields& fields);
};

// One mark of tutorial progress.
struct ResponseUserTutorialKvsData {
    int user_id = 0;
    std::string user_tutorial_key;
    int user_tutorial_value = 0;

    void ListFields(Fields& fields);
};

// The player's tutorial progress.
struct ResponseUserTutorialKvsSack : HttpDefine::ResponseRootData {
    std::vector<ResponseUserTutorialKvsData> user_tutorial_kvs_list;

    void ListFields(Fields& fields);
};

} // namespace VQX

namespace VQX::Network::HttpDefine {

// Records the player's answer to the review prompt.
struct RequestReviewInduction : RequestData {
    int review_induction = 0;

    void ListFields(Fields& fields) override;
};

// Locks or unlocks unit cards.
struct RequestSetUserUnitLock : RequestData {
    std::vector<int> user_card_ids;

    void ListFields(Fields& fields) override;
};

// Locks or unlocks support cards.
struct RequestSetUserSupportLock : RequestData {
    std::vector<int> user_support_character_ids;

    void ListFields(Fields& fields) override;
};

// Locks or unlocks swords.
struct RequestSetUserWeaponLock : RequestData {
    std::vector<int> user_weapon_ids;

    void ListFields(Fields& fields) override;
};

// Locks or unlocks amulets.
struct RequestSetUserAmuletLock : RequestData {
    std::vector<int> user_amulet_ids;

    void ListFields(Fields& fields) override;
};

// Locks or unlocks formations.
struct RequestSetUserFormationLock : RequestData {
    std::vector<int> user_formation_ids;

    void ListFields(Fields& fields) override;
};

} // namespace VQX::Network::HttpDefine
