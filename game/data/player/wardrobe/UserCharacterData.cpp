/*
 * Fills a dressed character from one of two row forms and answers which models she wears. The
 * shallow form carries only ids, and its master row is looked up on request; the deep form carries
 * nested rows, from which the master row, body costume and accessories are built directly. The
 * getters then read those nested records and fall back to 0 or empty text.
 */
#include "game/data/player/wardrobe/UserCharacterData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/wire/player/CharacterRecords.h"

namespace VQX {
namespace {

// A slot whose row is absent gets a null accessory, which GetEquipAcsCostumeModelID tests for.
UserCharacterData::AccessorySlot CreateSlot(const Nested<ResponseUserAccessoryData_Deep>& row)
{
    return {row->user_accessory_id, row ? UserAccessoryData::Create(*row) : nullptr};
}

} // namespace

void UserCharacterData::SetData(const ResponseUserCharacterData_Shallow& row, bool isReadMaster)
{
    // The shallow row sets neither the body costume nor the accessories, so without this a reused
    // record would keep those of its earlier row.
    Clear();
    UserCharacterID = row.user_character_id;
    UserID = row.user_id;
    EquipUserCostumeID = row.equip_user_costume_id_old;
    CharacterMasterID = row.character_master_id;
    if (isReadMaster)
        readCharacterMaster = GameManager::GetMasterData_Character(row.character_master_id);
}

void UserCharacterData::SetData(const ResponseUserCharacterData_Deep& row)
{
    Clear();
    UserCharacterID = row.user_character_id;
    UserID = row.user_id;
    EquipUserCostumeID = row.equip_user_costume_id_old;
    CharacterMasterID = row.character_master_id->character_master_id;
    readCharacterMaster = MASTER_DATA_CHARACTER::Create(row.character_master_id);
    // When the body costume is absent, its id and record stay as Clear left them.
    if (row.equip_user_costume_id) {
        EquipBodyUserCostumeID = row.equip_user_costume_id->user_costume_id;
        readEquipBodyUserCostumeData = UserCostumeData::Create(*row.equip_user_costume_id);
    }
    *accessorySlots = {CreateSlot(row.equip_user_accessory_id01), CreateSlot(row.equip_user_accessory_id02),
                       CreateSlot(row.equip_user_accessory_id03)};
}

// Slots count from 0, so slot 0 is the accessory of equip_user_accessory_id01 and slot 2 that of
// equip_user_accessory_id03.
int UserCharacterData::GetEquipAccUserCostumeID(int slot) const
{
    return ElementOrEmpty(*accessorySlots, slot).userAccessoryID();
}

std::string UserCharacterData::GetEquipBodyCostumeModelID() const
{
    const auto& costume = readEquipBodyUserCostumeData;
    // The costume and its master row can each be null on their own, so both are tested before the
    // model is read.
    return costume && costume->readCostumeMaster ? costume->readCostumeMaster->ModelMasterID() : "";
}

std::string UserCharacterData::GetEquipAcsCostumeModelID(int slot) const
{
    // Takes its own shared_ptr, which keeps the accessory alive after the slot expression ends.
    const auto accessory = ElementOrEmpty(*accessorySlots, slot).accessory;
    return accessory && accessory->readAccessoryMaster ? accessory->readAccessoryMaster->ModelMasterID() : "";
}

} // namespace VQX
