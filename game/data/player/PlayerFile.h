#pragma once

#include "game/core/save/SaveFile.h"
#include "game/data/wire/player/PlayerRecords.h"

namespace VQX::PrefsData {

// The whole player, kept in the records of the player-data reply.
struct DATA_USER : DATAROOT {
    std::string val;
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
    std::string response_time; // the server's date when it sent all this
    Nested<ResponseUserMixedData> user_mixed_data;
    Nested<ResponseLimitBreakItem> limit_break_item;
    Nested<ResponseUserFriendlyRate> all_friendly_rate_list;
    std::vector<ResponseAdventureScriptData> adv_list;
    std::vector<ResponseUserFormationData_Shallow> formation_list;
    std::vector<ResponseUserTitlePresetData> title_preset_list;
    // The game money and the premium currency, total and paid, as they last were: a start without the server takes
    // them from here. A file from before them holds none, which reads as 0.
    std::vector<ResponseUserCurrencyData> user_currency_list;

    const std::string& GetUserData() const { return val; }
    void SetUserData(std::string text) { val = std::move(text); }

    void SetData(const HttpDefine::ResponseUserDataPost& reply = {});
    // What the player holds, as the server's player gives it; what only the device keeps (the wardrobe, dress, name,
    // titles, poses, the favourite marks) stays as it is.
    void TakeHoldings(const HttpDefine::ResponseUserDataPost& reply);
    void ListFields(Fields& fields) override;
};

// The player as last fetched or created.
EResult SaveUserData(const DATA_USER& record);
EResult LoadUserData(DATA_USER& record);

// The working copy, which takes the changes that stay on this device: favourites, name, titles and dress.
EResult SaveTempUserData(const DATA_USER& record);
EResult LoadTempUserData(DATA_USER& record);

} // namespace VQX::PrefsData

namespace VQX::GameDefine {

// Writes both files for a new player, from the built-in template. For when there is no server to ask. False when the
// player file could not be written (a full disk), which leaves whatever was there as it was.
bool InitLocalUserDataByJsonText();

// Set by the above: the login has yet to ask this player to accept the terms.
bool& beginCheck();

// Set when the name in the working copy has changed; the status bar clears it once it shows the new one.
bool& isNameChange();

} // namespace VQX::GameDefine
