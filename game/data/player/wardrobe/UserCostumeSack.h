#pragma once

#include "game/data/player/wardrobe/UserCostumeData.h"

namespace VQX {

// The player's costumes. The lookup by index gives the stored record; the others give copies.
class UserCostumeSack {
public:
    void Clear() { dataList.clear(); }
    void SetData(const std::vector<ResponseUserCostumeData>& rows);
    // Rebuilds it from the player file.
    void UpdateSack();

    std::vector<int> GetUserCostumeIdList() const;
    bool IsHasData(const std::string& masterID) const;
    std::shared_ptr<UserCostumeData> GetDataByIndex(int index) const;
    std::shared_ptr<UserCostumeData> GetDataById(int userCostumeID) const;
    std::shared_ptr<UserCostumeData> GetDataByCostumeMasterId(const std::string& masterID) const;
    RecordList<UserCostumeData> GetDatasByCharacterMasterId(const std::string& characterID) const;
    // Empty for a costume that is not owned.
    std::string GetModelIdByCostumeId(const std::string& masterID) const;

private:
    RecordList<UserCostumeData> dataList;
};

// The player's accessories, kept in the same way.
class UserAccessorySack {
public:
    void Clear() { dataList.clear(); }
    void SetData(const std::vector<ResponseUserAccessoryData>& rows);
    void UpdateSack();

    std::vector<int> GetUserAccessoryIdList() const;
    bool IsHasData(const std::string& masterID) const;
    std::shared_ptr<UserAccessoryData> GetDataByIndex(int index) const;
    std::shared_ptr<UserAccessoryData> GetDataById(int userAccessoryID) const;
    std::shared_ptr<UserAccessoryData> GetDataByAccessoryMasterId(const std::string& masterID) const;
    RecordList<UserAccessoryData> GetDatasByCharacterMasterId(const std::string& characterID) const;
    std::string GetModelIdByAccessoryId(const std::string& masterID) const;

private:
    RecordList<UserAccessoryData> dataList;
};

} // namespace VQX
