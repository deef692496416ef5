#pragma once

#include "game/data/master/rows/ProgressRows.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/CharacterRecords.h"
#include "game/data/wire/player/OwnedRecords.h"

// Profiles, friends, titles and the affinity between characters.
namespace VQX {

// Saves a title preset.
struct RequestUserTitlePresetSaveData : HttpDefine::RequestData {
    int user_title_preset_id = 0;
    std::array<int, 2> user_title_ids{};

    RequestUserTitlePresetSaveData() = default;
    RequestUserTitlePresetSaveData(int presetId, int firstUserTitleId, int secondUserTitleId);

    void ListFields(Fields& fields) override;
};

// Selects a title preset.
struct RequestUserTitleSelectPresetSaveData : HttpDefine::RequestData {
    int user_title_preset_id = 0;

    RequestUserTitleSelectPresetSaveData() = default;
    explicit RequestUserTitleSelectPresetSaveData(int presetId);

    void ListFields(Fields& fields) override;
};

// One owned title.
struct ResponseUserTitleData {
    int user_title_id = 0;
    int user_id = 0;
    std::string title_master_id;

    void ListFields(Fields& fields);
};

// One title preset: two owned title ids and whether it is the selected preset (1).
struct ResponseUserTitlePresetData {
    int user_title_preset_id = 0;
    int user_id = 0;
    int user_title_id01 = 0;
    int user_title_id02 = 0;
    int is_selected = 0;

    void ListFields(Fields& fields);
};

// The public profile of a player.
struct ResponseUserMixedData {
    int user_id = 0;
    std::string user_name;
    std::string user_comment;
    std::string last_login_date;
    std::string last_active_date;
    int rank = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int review_induction = 0;
    std::vector<ResponseMasterDataTitle> title_equiped_list;

    void ListFields(Fields& fields);
};

// A player as shown in rankings and opponent lists, with the unit on show.
struct ResponseUserProfileData {
    int user_id = 0;
    int place = 0;
    Nested<ResponseUserCardData_Shallow> card_data;
    Nested<ResponseUserCardData_Shallow> append_card_id01;
    Nested<ResponseUserWeaponData_Shallow> weapon_data;
    Nested<ResponseUserCharacterData_Shallow> character_data;
    Nested<ResponseUserCharacterData_Shallow> append01_character_data;
    Nested<ResponseUserAmuletData_Shallow> amulet_data;
    Nested<ResponseUserMixedData> user_mixed_data;

    void ListFields(Fields& fields);
};

// The affinity level and points of one pair.
struct ResponseUserFriendlyRateData {
    int user_friendly_rate_id = 0;
    int user_id = 0;
    std::string friendly_rate_master_id;
    int friendly_rate_level = 0;
    int friendly_rate_exp = 0;

    void ListFields(Fields& fields);
};

// One affinity pair definition: two characters, the maximum level, the tables of points and rewards.
struct ResponseFriendlyRateData {
    std::string friendly_rate_master_id;
    std::string character_master_id01;
    std::string character_master_id02;
    int max_friendly_rate_level = 0;
    std::string friendly_rate_exp_master_id;
    std::string friendly_rate_reward_master_id;

    void ListFields(Fields& fields);
};

// The player's character affinity values and the affinity pair definitions.
struct ResponseUserFriendlyRate {
    std::vector<ResponseUserFriendlyRateData> user_friendly_rate_list;
    std::vector<ResponseFriendlyRateData> friendly_rate_list;

    void ListFields(Fields& fields);
};

// The player's titles.
struct ResponseUserTitleListRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserTitleData> user_title_list;

    void ListFields(Fields& fields);
};

// A friend, or a player on the way to being one.
struct ResponseUserFriendData {
    int target_user_id = 0;
    int status = 0;
    Nested<ResponseUserProfileData> friend_battle_data;

    void ListFields(Fields& fields);
};

// The player's friends.
struct ResponseUserFriendSackRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserFriendData> friend_list;

    void ListFields(Fields& fields);
};

// The players who can lend a unit for a battle.
struct ResponseUserBattleFriendList : HttpDefine::ResponseRootData {
    std::vector<ResponseUserProfileData> battle_friend_list;

    void ListFields(Fields& fields);
};

// The player's title presets.
struct ResponseUserTitlePresetListRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserTitlePresetData> user_title_preset_list;

    void ListFields(Fields& fields);
};

} // namespace VQX

namespace VQX::Network::HttpDefine {

// Renames the player.
struct RequestSetUserName : RequestData {
    std::string user_name;

    void ListFields(Fields& fields) override;
};

// Changes the comment on the player's profile.
struct RequestSetUserComment : RequestData {
    std::string user_comment;

    void ListFields(Fields& fields) override;
};

// Asks for the battle data of other players.
struct RequestGetBattleUserData : RequestData {
    std::vector<int> user_ids;

    // Adds each player once.
    void AddUserId(int userId);

    void ListFields(Fields& fields) override;
};

using FriendlyRateData = ResponseFriendlyRateData;

using UserFriendlyRateData = ResponseUserFriendlyRateData;

// The affinity of a pair of characters before and after the battle.
struct FriendlyRateResultData {
    Nested<FriendlyRateData> friendly_rate_data;
    Nested<UserFriendlyRateData> before_user_friendly_rate_data;
    Nested<UserFriendlyRateData> after_user_friendly_rate_data;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
