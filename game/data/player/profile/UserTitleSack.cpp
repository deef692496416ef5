#include "game/data/player/profile/UserTitleSack.h"

#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"

namespace VQX {

using GameDefine::ETitleEquipType;

void UserTitleSack::SetUserTitleData(bool isReadMaster)
{
    titleUserList.clear();
    if (const auto player = PlayerFiles::LoadTempUserData())
        titleUserList = CreateRecords<UserTitleData>(player->user_title_list);
    if (!isReadMaster)
        return;
    for (const auto& title : titleUserList)
        UserData::ReadMasterData_Title(*title);
}

void UserTitleSack::SetUserPresetData()
{
    titlePresetList.clear();
    if (const auto player = PlayerFiles::LoadTempUserData())
        titlePresetList = CreateRecords<UserTitlePresetData>(player->title_preset_list);
}

void UserTitleSack::Copy(const UserTitleSack& source)
{
    titleUserList = CloneRecords(source.titleUserList);
    titlePresetList = CloneRecords(source.titlePresetList);
}

bool UserTitleSack::Compare(const UserTitleSack& other) const
{
    return AreRecordsEqual(titleUserList, other.titleUserList) &&
           AreRecordsEqual(titlePresetList, other.titlePresetList);
}

bool UserTitleSack::CompareSelectPreset(const UserTitleSack& other) const
{
    const auto own = GetPresetData_Select();
    const auto others = other.GetPresetData_Select();
    return own && others && own->UserTitlePresetID() == others->UserTitlePresetID();
}

std::shared_ptr<UserTitleData> UserTitleSack::GetUserData_ByIndex(int index) const
{
    return ElementOrEmpty(titleUserList, index);
}

std::shared_ptr<UserTitleData> UserTitleSack::GetUserData_ByMasterID(const std::string& masterID) const
{
    return FindRecord(titleUserList, &UserTitleData::TitleMasterID, masterID);
}

std::shared_ptr<UserTitleData> UserTitleSack::GetUserData_ByUserTitleID(int userTitleID) const
{
    return FindRecord(titleUserList, &UserTitleData::UserTitleID, userTitleID);
}

std::shared_ptr<UserTitlePresetData> UserTitleSack::GetPresetData_ByIndex(int index) const
{
    return ElementOrEmpty(titlePresetList, index);
}

std::shared_ptr<UserTitlePresetData> UserTitleSack::GetPresetData_ByEquipType(ETitleEquipType type) const
{
    return type == ETitleEquipType::Invalid ? nullptr
                                            : FindRecord(titlePresetList, &UserTitlePresetData::EquipType, type);
}

std::shared_ptr<UserTitlePresetData> UserTitleSack::GetPresetData_Select() const
{
    return FindRecord(titlePresetList, &UserTitlePresetData::IsSelected, true);
}

ETitleEquipType UserTitleSack::GetSelectEquipType() const
{
    const auto preset = GetPresetData_Select();
    return preset ? preset->EquipType() : ETitleEquipType::Invalid;
}

void UserTitleSack::SelectPreset_ByEquipType(ETitleEquipType type)
{
    for (const auto& preset : titlePresetList)
        preset->IsSelected = preset->EquipType() == type;
}

bool UserTitleSack::IsEquip(const std::string& masterID, ETitleEquipType type) const
{
    return IsEquip(GetUserData_ByMasterID(masterID), type);
}

bool UserTitleSack::IsEquip(int userTitleID, ETitleEquipType type) const
{
    const auto preset = GetPresetData_ByEquipType(type);
    return preset && preset->IsEquip(userTitleID);
}

bool UserTitleSack::IsEquip(const std::shared_ptr<UserTitleData>& title, ETitleEquipType type) const
{
    return title && IsEquip(title->UserTitleID(), type);
}

std::shared_ptr<UserTitleData> UserTitleSack::GetEquipData_ByTitleType(GameDefine::ETitleType type) const
{
    const auto preset = GetPresetData_ByEquipType(GameDefine::ConvTitleEquipTypeFromTitleType(type));
    for (int slot = 0; preset && slot < preset->EquipNum(); ++slot) {
        auto title = GetUserData_ByUserTitleID(preset->GetEquipUserTitleID(slot));
        if (title && title->TitleType() == type)
            return title;
    }
    return nullptr;
}

bool UserTitleSack::Equip(int userTitleID)
{
    const auto title = userTitleID == 0 ? nullptr : GetUserData_ByUserTitleID(userTitleID);
    if (!title)
        return false;
    const auto preset = GetPresetData_ByEquipType(GameDefine::ConvTitleEquipTypeFromTitleType(title->TitleType()));
    for (int slot = 0; preset && slot < preset->EquipNum(); ++slot) {
        const auto worn = GetUserData_ByUserTitleID(preset->GetEquipUserTitleID(slot));
        if (worn && worn != title && worn->TitleType() == title->TitleType()) {
            preset->Equip(slot, userTitleID);
            return true;
        }
    }
    return false;
}

} // namespace VQX
