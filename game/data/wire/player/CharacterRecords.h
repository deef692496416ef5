#pragma once

#include "game/data/master/rows/CostumeRows.h"
#include "game/data/master/rows/UnitRows.h"
#include "game/data/wire/ApiBase.h"

// The player's characters, and the costumes and accessories that they wear.
namespace VQX {

// One character of the player with its equipped costume and three accessories (owned ids).
struct ResponseUserCharacterData_Shallow {
    int user_character_id = 0;
    int user_id = 0;
    std::string character_master_id;
    int equip_user_costume_id_old = 0;
    int equip_user_costume_id = 0;
    int equip_user_accessory_id01 = 0;
    int equip_user_accessory_id02 = 0;
    int equip_user_accessory_id03 = 0;

    void ListFields(Fields& fields);
};

// An owned costume with its master row nested.
struct ResponseUserCostumeData_Deep {
    int user_costume_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataCostume> costume_master_id;

    void ListFields(Fields& fields);
};

// An owned accessory with its master row nested.
struct ResponseUserAccessoryData_Deep {
    int user_accessory_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataAccessory> accessory_master_id;

    void ListFields(Fields& fields);
};

// A character with her master row and her costume and accessories nested.
struct ResponseUserCharacterData_Deep {
    int user_character_id = 0;
    int user_id = 0;
    int equip_user_costume_id_old = 0;
    Nested<ResponseMasterDataCharacter> character_master_id;
    Nested<ResponseUserCostumeData_Deep> equip_user_costume_id;
    Nested<ResponseUserAccessoryData_Deep> equip_user_accessory_id01;
    Nested<ResponseUserAccessoryData_Deep> equip_user_accessory_id02;
    Nested<ResponseUserAccessoryData_Deep> equip_user_accessory_id03;

    void ListFields(Fields& fields);
};

// One owned costume.
struct ResponseUserCostumeData {
    int user_costume_id = 0;
    int user_id = 0;
    std::string costume_master_id;

    void ListFields(Fields& fields);
};

// The player's costumes.
struct ResponseUserCostumeDataReq {
    std::vector<ResponseUserCostumeData> costume_list;

    void ListFields(Fields& fields);
};

// One owned accessory.
struct ResponseUserAccessoryData {
    int user_accessory_id = 0;
    int user_id = 0;
    std::string accessory_master_id;

    void ListFields(Fields& fields);
};

// The player's accessories.
struct ResponseUserAccessoryDataReq {
    std::vector<ResponseUserAccessoryData> accessory_list;

    void ListFields(Fields& fields);
};

// What one character wears. Unlike in `ResponseUserCharacterData_Shallow`, the ids are text.
struct ResponseUserCharacterEquipData {
    int user_character_id = 0;
    int user_id = 0;
    std::string character_master_id;
    std::string equip_user_costume_id;
    std::string equip_user_accessory_id01;
    std::string equip_user_accessory_id02;
    std::string equip_user_accessory_id03;

    void ListFields(Fields& fields);
};

// What each of the player's characters wears.
struct ResponseUserCharacterEquipDataReq {
    std::vector<ResponseUserCharacterEquipData> character_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
