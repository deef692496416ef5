#pragma once

#include "game/data/player/wardrobe/UserCostumeData.h"

namespace VQX {

struct ResponseUserCharacterData_Deep;
struct ResponseUserCharacterData_Shallow;

// A character as she is dressed, inside a unit card or a profile. A copy shares the accessory slots of its original.
class UserCharacterData : public PlayerRecord<UserCharacterData> {
public:
    static constexpr int AccessorySlotCount = 3;

    struct AccessorySlot {
        PlayerInt userAccessoryID;
        std::shared_ptr<UserAccessoryData> accessory;
    };
    using AccessorySlots = std::array<AccessorySlot, AccessorySlotCount>;

    // A shallow row leaves her wearing nothing.
    void SetData(const ResponseUserCharacterData_Shallow& row, bool isReadMaster);
    void SetData(const ResponseUserCharacterData_Deep& row);

    // 0, or empty, for what she does not wear.
    int GetEquipAccUserCostumeID(int slot) const;
    std::string GetEquipBodyCostumeModelID() const;
    std::string GetEquipAcsCostumeModelID(int slot) const;

    PlayerInt UserCharacterID;
    PlayerInt UserID;
    PlayerText CharacterMasterID;
    PlayerInt EquipUserCostumeID; // from the record's older form
    PlayerInt EquipBodyUserCostumeID;
    std::shared_ptr<MASTER_DATA_CHARACTER> readCharacterMaster;
    std::shared_ptr<UserCostumeData> readEquipBodyUserCostumeData;
    std::shared_ptr<AccessorySlots> accessorySlots = std::make_shared<AccessorySlots>();
};

} // namespace VQX
