#pragma once

#include "game/data/player/profile/UserTitleData.h"

namespace VQX {

// The player's titles and presets, as the title window edits them. Its lookups give the stored records.
class UserTitleSack : public PlayerRecord<UserTitleSack> {
public:
    // These rebuild their list from the working copy of the player file.
    void SetUserTitleData(bool isReadMaster);
    void SetUserPresetData();
    // Clones every record.
    void Copy(const UserTitleSack& source);
    bool Compare(const UserTitleSack& other) const;
    // Whether both have selected the same preset.
    bool CompareSelectPreset(const UserTitleSack& other) const;

    int UserDataNum() const { return static_cast<int>(titleUserList.size()); }
    std::shared_ptr<UserTitleData> GetUserData_ByIndex(int index) const;
    std::shared_ptr<UserTitleData> GetUserData_ByMasterID(const std::string& masterID) const;
    std::shared_ptr<UserTitleData> GetUserData_ByUserTitleID(int userTitleID) const;
    bool IsHave(const std::string& masterID) const { return GetUserData_ByMasterID(masterID) != nullptr; }
    bool IsHave(int userTitleID) const { return GetUserData_ByUserTitleID(userTitleID) != nullptr; }

    int PresetDataNum() const { return static_cast<int>(titlePresetList.size()); }
    std::shared_ptr<UserTitlePresetData> GetPresetData_ByIndex(int index) const;
    std::shared_ptr<UserTitlePresetData> GetPresetData_ByEquipType(GameDefine::ETitleEquipType type) const;
    std::shared_ptr<UserTitlePresetData> GetPresetData_Select() const;
    GameDefine::ETitleEquipType GetSelectEquipType() const;
    void SelectPreset_ByEquipType(GameDefine::ETitleEquipType type);

    bool IsEquip(const std::string& masterID, GameDefine::ETitleEquipType type) const;
    bool IsEquip(int userTitleID, GameDefine::ETitleEquipType type) const;
    bool IsEquip(const std::shared_ptr<UserTitleData>& title, GameDefine::ETitleEquipType type) const;
    std::shared_ptr<UserTitleData> GetEquipData_ByTitleType(GameDefine::ETitleType type) const;
    // Replaces the equipped title of the same type. False when that changes nothing.
    bool Equip(int userTitleID);

private:
    RecordList<UserTitleData> titleUserList;
    RecordList<UserTitlePresetData> titlePresetList;
};

} // namespace VQX
