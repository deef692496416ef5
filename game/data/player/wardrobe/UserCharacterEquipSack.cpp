/*
 * Builds the list of outfits from the working player file and finds entries by position or by
 * character. UpdateSack creates one record per row through UserCharacterEquipData::SetData, and
 * the lookups hand out those same records, so a change made through one is seen by later callers.
 */
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX {

void UserCharacterEquipData::SetData(const ResponseUserCharacterEquipData& row, bool isReadMaster)
{
    UserCharacterID = row.user_character_id;
    UserID = row.user_id;
    CharacterMasterID = row.character_master_id;
    EquipBodyUserCostumeID = row.equip_user_costume_id;
    EquipAccUserCostumeID01 = row.equip_user_accessory_id01;
    EquipAccUserCostumeID02 = row.equip_user_accessory_id02;
    EquipAccUserCostumeID03 = row.equip_user_accessory_id03;
    // Null is assigned when no lookup is wanted, so a reused record cannot keep the master row of
    // another character.
    readCharacterMaster = isReadMaster ? GameManager::GetMasterData_Character(row.character_master_id) : nullptr;
}

void UserCharacterEquipSack::UpdateSack()
{
    // Emptied before the load, so a file that cannot be read leaves no outfits.
    Clear();
    // The `true` reaches SetData as isReadMaster, so each record gets its master row here.
    if (const auto player = PlayerFiles::LoadTempUserData())
        dataList = CreateRecords<UserCharacterEquipData>(player->character_list, true);
}

std::shared_ptr<UserCharacterEquipData> UserCharacterEquipSack::GetDataByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

std::shared_ptr<UserCharacterEquipData>
UserCharacterEquipSack::GetDatasByCharacterMasterId(const std::string& characterID) const
{
    return FindRecord(dataList, &UserCharacterEquipData::CharacterMasterID, characterID);
}

} // namespace VQX
