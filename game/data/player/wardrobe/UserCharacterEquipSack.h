#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserCharacterEquipData;

// What a character wears on the dress-up screen. The owned ids are decimal text, "0" for none.
class UserCharacterEquipData : public PlayerRecord<UserCharacterEquipData> {
public:
    void SetData(const ResponseUserCharacterEquipData& row, bool isReadMaster);

    PlayerInt UserCharacterID;
    PlayerInt UserID;
    PlayerText CharacterMasterID;
    PlayerText EquipBodyUserCostumeID;
    PlayerText EquipAccUserCostumeID01;
    PlayerText EquipAccUserCostumeID02;
    PlayerText EquipAccUserCostumeID03;
    std::shared_ptr<MASTER_DATA_CHARACTER> readCharacterMaster;
};

// The outfits of the player's characters. Its lookups give the stored records.
class UserCharacterEquipSack {
public:
    void Clear() { dataList.clear(); }
    // Rebuilds it from the working copy of the player file.
    void UpdateSack();

    int Num() const { return static_cast<int>(dataList.size()); }
    std::shared_ptr<UserCharacterEquipData> GetDataByIndex(int index) const;
    std::shared_ptr<UserCharacterEquipData> GetDatasByCharacterMasterId(const std::string& characterID) const;

private:
    RecordList<UserCharacterEquipData> dataList;
};

} // namespace VQX
