/*
 * Lists the wire fields of the player's characters, costumes and accessories. The shallow and deep
 * forms use the same member names but differ in type: where the shallow form holds an id, the deep
 * one nests a whole record. The types ending in `Req` wrap a list of records under a single
 * member.
 */
#include "game/data/wire/player/CharacterRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseUserCharacterData_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_character_id, user_id, character_master_id, equip_user_costume_id_old, equip_user_costume_id,
           equip_user_accessory_id01, equip_user_accessory_id02, equip_user_accessory_id03);
}

void ResponseUserCostumeData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_costume_id, user_id, costume_master_id);
}

void ResponseUserAccessoryData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_accessory_id, user_id, accessory_master_id);
}

void ResponseUserCharacterData_Deep::ListFields(Fields& fields)
{
    // These are the same eight names as in `ResponseUserCharacterData_Shallow`, so the names alone
    // do not tell the two forms apart; the caller has to pick the type that fits the reply.
    FIELDS(fields, user_character_id, user_id, equip_user_costume_id_old, character_master_id, equip_user_costume_id,
           equip_user_accessory_id01, equip_user_accessory_id02, equip_user_accessory_id03);
}

void ResponseUserCostumeData::ListFields(Fields& fields)
{
    FIELDS(fields, user_costume_id, user_id, costume_master_id);
}

void ResponseUserCostumeDataReq::ListFields(Fields& fields)
{
    FIELDS(fields, costume_list);
}

void ResponseUserAccessoryData::ListFields(Fields& fields)
{
    FIELDS(fields, user_accessory_id, user_id, accessory_master_id);
}

void ResponseUserAccessoryDataReq::ListFields(Fields& fields)
{
    FIELDS(fields, accessory_list);
}

void ResponseUserCharacterEquipData::ListFields(Fields& fields)
{
    // `equip_user_costume_id_old` has no counterpart here, which leaves seven of the eight names
    // of the shallow form.
    FIELDS(fields, user_character_id, user_id, character_master_id, equip_user_costume_id, equip_user_accessory_id01,
           equip_user_accessory_id02, equip_user_accessory_id03);
}

void ResponseUserCharacterEquipDataReq::ListFields(Fields& fields)
{
    FIELDS(fields, character_list);
}

} // namespace VQX
