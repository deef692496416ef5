#include "game/data/player/profile/UserTitleData.h"

#include "game/data/master/tables/Title.h"
#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {

using GameDefine::ETitleEquipType;

void UserTitleData::SetData(const ResponseUserTitleData& row)
{
    UserTitleID = row.user_title_id;
    UserID = row.user_id;
    TitleMasterID = row.title_master_id;
    ClearReadMaster();
}

bool UserTitleData::Compare(const UserTitleData& other) const
{
    return UserTitleID() == other.UserTitleID() && UserID() == other.UserID() &&
           TitleMasterID() == other.TitleMasterID();
}

GameDefine::ETitleType UserTitleData::TitleType() const
{
    return readMasterTitle ? readMasterTitle->TitleType() : GameDefine::ConvTitleTypeFromTitleMasterID(TitleMasterID());
}

void UserTitlePresetData::SetData(const ResponseUserTitlePresetData& row)
{
    UserTitlePresetID = row.user_title_preset_id;
    UserID = row.user_id;
    IsSelected = row.is_selected != 0;
    equipUserTitleIDs = std::array{row.user_title_id01, row.user_title_id02};
}

bool UserTitlePresetData::Compare(const UserTitlePresetData& other) const
{
    return UserTitlePresetID() == other.UserTitlePresetID() && UserID() == other.UserID() &&
           IsSelected() == other.IsSelected() && CompareEquip(other);
}

bool UserTitlePresetData::CompareEquip(const UserTitlePresetData& other) const
{
    return EquipUserTitleID_00() == other.EquipUserTitleID_00() && EquipUserTitleID_01() == other.EquipUserTitleID_01();
}

int UserTitlePresetData::GetEquipIndex(int userTitleID) const
{
    return userTitleID == 0 ? -1 : IndexOfRecord(std::array{EquipUserTitleID_00(), EquipUserTitleID_01()}, userTitleID);
}

int UserTitlePresetData::EquipNum() const
{
    return (EquipUserTitleID_00() != 0 ? 1 : 0) + (EquipUserTitleID_01() != 0 ? 1 : 0);
}

ETitleEquipType UserTitlePresetData::EquipType() const
{
    if (EquipNum() == 0)
        return ETitleEquipType::Invalid;
    return EquipNum() == SlotCount ? ETitleEquipType::Combo : ETitleEquipType::Standalone;
}

} // namespace VQX
