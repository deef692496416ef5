#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/menus/StoryRecords.h"
#include "game/data/wire/player/CharacterRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

// The player's data as a whole.
namespace VQX {

// The home screen's part of the player summary. The client reads only the common keys.
struct ResponseUserBasicPlayerRootData : HttpDefine::ResponseRootData {};

} // namespace VQX

namespace VQX::Network::HttpDefine {

// Asks for the player's whole data.
struct RequestLogin2 : RequestData {
    std::string nativeSessionId;

    void ListFields(Fields& fields) override;
};

// The whole player: the reply of the player-data fetch, and the template of a new local player.
struct ResponseUserDataPost : ResponseRootData {
    std::string nativeSessionId;
    std::vector<ResponseUserCardData_Shallow> card_list;
    Nested<ResponseUserSupportCardSackRootData> support_chara_list;
    std::vector<ResponseUserItemData> item_list;
    Nested<ResponseUserWeaponSackRootData> weapon_list;
    Nested<ResponseUserAmuletListRootData> user_amulet_list;
    std::vector<ResponseUserCharacterEquipData> character_list;
    std::vector<ResponseUserCostumeData> costume_list;
    std::vector<ResponseUserAccessoryData> accessory_list;
    std::vector<ResponseUserTitleData> user_title_list;
    Nested<ResponseUserPose> pose_list;
    Nested<ResponseUserMixedData> user_mixed_data;
    Nested<ResponseLimitBreakItem> limit_break_item;
    Nested<ResponseUserFriendlyRate> all_friendly_rate_list;
    std::vector<ResponseAdventureScriptData> adv_list;
    std::vector<ResponseUserFormationData_Shallow> formation_list;
    std::vector<ResponseUserTitlePresetData> title_preset_list;
    // The premium balance as the payment service holds it; the player file keeps it in `user_currency_list`.
    Nested<ResponseUserVirtualMoney> virtual_money;
    // The balances that the server keeps over logins, as the player file keeps them.
    std::vector<ResponseUserCurrencyData> user_currency_list;

    void ListFields(Fields& fields);
};

// Each key is 1 to ask for that part of the player's data and 0 to leave it out.
struct RequestUserSummarizeResidentPost : RequestData {
    int inbUserBasic = 0;
    int inbUnit = 0;
    int inbSupport = 0;
    int inbItem = 0;
    int inbWeapon = 0;
    int inbAmulet = 0;
    int inbFormation = 0;
    int inbCharacter = 0;
    int inbCostume = 0;
    int inbAccessory = 0;
    int inbExpedition = 0;
    int inbLimitBreakItem = 0;

    void ListFields(Fields& fields) override;
};

// The parts of the player's data that were asked for.
struct ResponseUserSummarizeResidentPost : ResponseRootData {
    struct ExpeditionData {
        std::vector<ResponseExpeditionTeam> user_expedition_data;

        void ListFields(Fields& fields);
    };

    std::vector<ResponseUserCardData_Shallow> card_list;
    Nested<ResponseUserSupportCardSackRootData> support_chara_list;
    std::vector<ResponseUserItemData> item_list;
    Nested<ResponseUserWeaponSackRootData> weapon_list;
    Nested<ResponseUserAmuletListRootData> user_amulet_list;
    std::vector<ResponseUserFormationData_Shallow> user_formation_list;
    std::vector<ResponseUserFriendData> friend_list;
    std::vector<ResponseUserCharacterEquipData> character_list;
    std::vector<ResponseUserCostumeData> costume_list;
    std::vector<ResponseUserAccessoryData> accessory_list;
    Nested<ResponseUserBasicPlayerRootData> user_summarize_home;
    Nested<ExpeditionData> expedition_list;
    Nested<ResponseMissionListRootData> mission_list;
    Nested<ResponseLimitBreakItem> limit_break_item;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
