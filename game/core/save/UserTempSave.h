#pragma once

#include "game/core/save/SaveFile.h"

#include <cstdint>
#include <string>

namespace VQX::PrefsData {

// What the client must know before it has logged in: the player's id, the versions that it has, and its title screen.
struct DATA_USER_TEMP : DATAROOT {
    struct TITLE_BG_URL_DATA {
        std::int64_t updateTime = 0; // Unix seconds
        std::string url;
        int userID = 0;

        void ListFields(Fields& fields);
    };

    struct TITLE_SOUND_DATA {
        std::int64_t updateTime = 0;
        std::string bgm;
        std::string vo;

        void ListFields(Fields& fields);
    };

    int userID = 0;
    std::string assetVersion;
    std::string assetUrl;
    std::string tosVersion; // of the terms that the player has accepted
    std::string tosUrl;
    int isPlayGameServiceAutoLogin = 1; // signs in to the achievements service unasked
    std::string dataBaseVersion;
    std::string selectStoryQuestKindMasterID;
    int isTutorialLinkEnd = 0;
    // A call that may change what the player holds was sent, and its reply has not been taken in since.
    int isHoldingsCallUnderWay = 0;
    TITLE_BG_URL_DATA titleBGUrlData;
    TITLE_SOUND_DATA titleSoundData;

    // The values of a first start.
    void InitParam();
    void ListFields(Fields& fields) override;
};

EResult SaveUserTempData(const DATA_USER_TEMP& record);
EResult LoadUserTempData(DATA_USER_TEMP& record);

} // namespace VQX::PrefsData

// The hub keeps the temp save in memory, obscured. Every setter writes the file at once.
namespace VQX::GameManager {

// Called when the hub wakes. A missing file is created; a damaged one is left until the next setter replaces it.
void LoadUserTempData();

// The record is in force even when the write fails.
void SaveUserTempData(const PrefsData::DATA_USER_TEMP& record);
void SaveUserTempData_UserID(int id);
void SaveUserTempData_TOSVersion(std::string version, std::string url);
void SaveUserTempData_AssetVersion(std::string version, std::string url);
void SaveUserTempData_DataBaseVersion(std::string version);
void SaveUserTempData_SelectStoryQuestKindMasterID(std::string id);
void SaveUserTempData_IsTutorialLinkEnd(bool isEnd);
void SaveUserTempData_IsHoldingsCallUnderWay(bool isUnderWay);
void SaveUserTempData_TitleBGUrl(std::int64_t updateTime, std::string url);
void SaveUserTempData_PlayGameServiceAutoLogin(bool isOn);

int UserTempSave_UserID();
bool UserTempSave_IsPlayGameServiceAutoLogin();
std::string UserTempSave_TOSVersion();
std::string UserTempSave_TOSUrl();
std::string UserTempSave_AssetVersion();
std::string UserTempSave_AssetURL();
std::string UserTempSave_DataBaseVersion();
std::string UserTempSave_SelectStoryQuestKindMasterID();
bool UserTempSave_IsTutorialLinkEnd();
bool UserTempSave_IsHoldingsCallUnderWay();
std::int64_t UserTempSave_TitleMasterDataUrlUpdateTime();
std::int64_t UserTempSave_TitleMasterDataSoundUpdateTime();
std::string UserTempSave_TitleBGImageURL();
std::string UserTempSave_TitleBGM();
std::string UserTempSave_TitleVo();

} // namespace VQX::GameManager
