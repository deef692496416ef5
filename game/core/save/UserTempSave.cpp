/*
 * Keeps the temp save in two places: a file, and an obscured copy in memory that the getters read.
 * A setter builds a full record from the memory copy, changes its own fields and hands the record
 * to GameManager::SaveUserTempData, which writes the file and then renews the copy.
 * LoadUserTempData has to come before the first setter, or the starting values in memory would
 * replace those in the file. A value that CreateSaveData does not carry over falls back to its
 * default with the next setter.
 */
#include "game/core/save/UserTempSave.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/Obscured.h"
#include "game/core/define/Ids.h"
#include "game/core/define/Paths.h"

namespace VQX::PrefsData {
namespace {

// Loading and saving both take the file's description from here, so its path, name and storage
// kind cannot drift apart.
SaveFile UserTempFile()
{
    return {GameDefine::USER_TEMP_DATA_PATH(), "UserTemp", Storage::Encrypted};
}

} // namespace

void DATA_USER_TEMP::TITLE_BG_URL_DATA::ListFields(Fields& fields)
{
    FIELDS(fields, updateTime, url, userID);
}

void DATA_USER_TEMP::TITLE_SOUND_DATA::ListFields(Fields& fields)
{
    FIELDS(fields, updateTime, bgm, vo);
}

void DATA_USER_TEMP::InitParam()
{
    *this = {};
    // Has to follow the reset above, which puts each field back to its member default and would
    // leave this id empty.
    selectStoryQuestKindMasterID = GameDefine::QUEST_STORY_DEFAULT_KIND_ID;
}

void DATA_USER_TEMP::ListFields(Fields& fields)
{
    FIELDS(fields, userID, assetVersion, assetUrl, tosVersion, tosUrl, isPlayGameServiceAutoLogin, dataBaseVersion,
           selectStoryQuestKindMasterID, isTutorialLinkEnd, titleBGUrlData, titleSoundData, isHoldingsCallUnderWay);
}

EResult SaveUserTempData(const DATA_USER_TEMP& record)
{
    return SaveImpl(UserTempFile(), record);
}

EResult LoadUserTempData(DATA_USER_TEMP& record)
{
    return LoadImpl(UserTempFile(), record);
}

} // namespace VQX::PrefsData

namespace VQX::GameManager {
namespace {

using PrefsData::DATA_USER_TEMP;
using PrefsData::EResult;

// The temp save as it lies in memory.
struct UserTempDataEncrypt {
    EncInt userID;
    EncString tosVersion;
    EncString tosUrl;
    EncString assetVersion;
    EncString assetUrl;
    EncString dataBaseVersion;
    // Starts at 1 like the record's field, so automatic sign-in reads as on before anything has
    // been loaded.
    EncInt isPlayGameServiceAutoLogin = 1;
    EncString selectStoryQuestKindMasterID;
    EncInt isTutorialLinkEnd;
    EncInt isHoldingsCallUnderWay;
    // From here on the two nested title records lie flat; both copying methods must map these
    // names to the right one.
    EncLong titleMasterDataUrlUpdateTime;
    EncLong titleMasterDataSoundUpdateTime;
    EncString titleBGImageURL;
    EncString titleBgm;
    EncString titleVo;

    void SetData_BySaveData(const DATA_USER_TEMP& record);
    DATA_USER_TEMP CreateSaveData() const;
};

// Overwrites each field held in memory, so the record must be complete and not just carry the
// changes.
void UserTempDataEncrypt::SetData_BySaveData(const DATA_USER_TEMP& record)
{
    userID = record.userID;
    tosVersion = record.tosVersion;
    tosUrl = record.tosUrl;
    assetVersion = record.assetVersion;
    assetUrl = record.assetUrl;
    dataBaseVersion = record.dataBaseVersion;
    isPlayGameServiceAutoLogin = record.isPlayGameServiceAutoLogin;
    selectStoryQuestKindMasterID = record.selectStoryQuestKindMasterID;
    isTutorialLinkEnd = record.isTutorialLinkEnd;
    isHoldingsCallUnderWay = record.isHoldingsCallUnderWay;
    titleMasterDataUrlUpdateTime = record.titleBGUrlData.updateTime;
    titleMasterDataSoundUpdateTime = record.titleSoundData.updateTime;
    titleBGImageURL = record.titleBGUrlData.url;
    titleBgm = record.titleSoundData.bgm;
    titleVo = record.titleSoundData.vo;
}

// The time of the title's sounds and the user id of its background are always written as 0.
DATA_USER_TEMP UserTempDataEncrypt::CreateSaveData() const
{
    DATA_USER_TEMP record;
    record.userID = userID;
    record.tosVersion = tosVersion;
    record.tosUrl = tosUrl;
    record.assetVersion = assetVersion;
    record.assetUrl = assetUrl;
    record.dataBaseVersion = dataBaseVersion;
    record.isPlayGameServiceAutoLogin = isPlayGameServiceAutoLogin;
    record.selectStoryQuestKindMasterID = selectStoryQuestKindMasterID;
    record.isTutorialLinkEnd = isTutorialLinkEnd;
    record.isHoldingsCallUnderWay = isHoldingsCallUnderWay;
    record.titleBGUrlData.updateTime = titleMasterDataUrlUpdateTime;
    record.titleBGUrlData.url = titleBGImageURL;
    record.titleSoundData.bgm = titleBgm;
    record.titleSoundData.vo = titleVo;
    return record;
}

PerRun<UserTempDataEncrypt> userTempData;

} // namespace

void LoadUserTempData()
{
    DATA_USER_TEMP record;
    // Only a missing file is created anew. After another error the file is not touched, and the
    // record goes into memory as the load left it.
    if (PrefsData::LoadUserTempData(record) == EResult::Error_FileNotFound) {
        // A plain record lacks the default story kind, which InitParam adds.
        record.InitParam();
        // A failed write is only logged; the first-start values still come into force below.
        if (const EResult result = PrefsData::SaveUserTempData(record); result != EResult::Success)
            Log::Error("SaveUserTemp err:{}", static_cast<int>(result));
    }
    // Reached on each path, so the getters have values even when neither reading nor writing
    // worked.
    userTempData->SetData_BySaveData(record);
}

void SaveUserTempData(const DATA_USER_TEMP& record)
{
    if (PrefsData::SaveUserTempData(record) != EResult::Success)
        Log::Error("Error:SaveUserTemp");
    // Comes after the write but does not depend on it. Since the next setter starts from this
    // copy, it writes the change again along with its own.
    userTempData->SetData_BySaveData(record);
}

void SaveUserTempData_UserID(int id)
{
    // The other fields come from memory and not from the file, so a change made just before is
    // kept without reading the file again.
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.userID = id;
    // The qualifier is needed here and in the other setters: the record's type belongs to
    // PrefsData, so a bare call would also find the function of the same name there and be
    // ambiguous.
    GameManager::SaveUserTempData(record);
}

// Version and address go out in one record, so the file does not pair a new version with the old
// address.
void SaveUserTempData_TOSVersion(std::string version, std::string url)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.tosVersion = std::move(version);
    record.tosUrl = std::move(url);
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_AssetVersion(std::string version, std::string url)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.assetVersion = std::move(version);
    record.assetUrl = std::move(url);
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_DataBaseVersion(std::string version)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.dataBaseVersion = std::move(version);
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_SelectStoryQuestKindMasterID(std::string id)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.selectStoryQuestKindMasterID = std::move(id);
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_IsTutorialLinkEnd(bool isEnd)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    // The record keeps its flags as numbers: true becomes 1 and false 0.
    record.isTutorialLinkEnd = isEnd;
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_IsHoldingsCallUnderWay(bool isUnderWay)
{
    // Spares the file a write when the flag in memory already has this value: of two calls in a
    // row with true, the second does nothing.
    if (UserTempSave_IsHoldingsCallUnderWay() == isUnderWay)
        return;
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.isHoldingsCallUnderWay = isUnderWay;
    GameManager::SaveUserTempData(record);
}

// Sets the time and the address together, so that the stored time belongs to the stored picture.
void SaveUserTempData_TitleBGUrl(std::int64_t updateTime, std::string url)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.titleBGUrlData.updateTime = updateTime;
    record.titleBGUrlData.url = std::move(url);
    GameManager::SaveUserTempData(record);
}

void SaveUserTempData_PlayGameServiceAutoLogin(bool isOn)
{
    DATA_USER_TEMP record = userTempData->CreateSaveData();
    record.isPlayGameServiceAutoLogin = isOn;
    GameManager::SaveUserTempData(record);
}

int UserTempSave_UserID()
{
    return userTempData->userID;
}

bool UserTempSave_IsPlayGameServiceAutoLogin()
{
    // A number other than 0 counts as on; the other two flags are read in the same way.
    return userTempData->isPlayGameServiceAutoLogin != 0;
}

std::string UserTempSave_TOSVersion()
{
    return userTempData->tosVersion;
}

std::string UserTempSave_TOSUrl()
{
    return userTempData->tosUrl;
}

std::string UserTempSave_AssetVersion()
{
    return userTempData->assetVersion;
}

std::string UserTempSave_AssetURL()
{
    return userTempData->assetUrl;
}

std::string UserTempSave_DataBaseVersion()
{
    return userTempData->dataBaseVersion;
}

// After a first start this is the default kind that InitParam chose, until the setter replaces it.
std::string UserTempSave_SelectStoryQuestKindMasterID()
{
    return userTempData->selectStoryQuestKindMasterID;
}

bool UserTempSave_IsTutorialLinkEnd()
{
    return userTempData->isTutorialLinkEnd != 0;
}

bool UserTempSave_IsHoldingsCallUnderWay()
{
    return userTempData->isHoldingsCallUnderWay != 0;
}

std::int64_t UserTempSave_TitleMasterDataUrlUpdateTime()
{
    return userTempData->titleMasterDataUrlUpdateTime;
}

std::int64_t UserTempSave_TitleMasterDataSoundUpdateTime()
{
    return userTempData->titleMasterDataSoundUpdateTime;
}

std::string UserTempSave_TitleBGImageURL()
{
    return userTempData->titleBGImageURL;
}

std::string UserTempSave_TitleBGM()
{
    return userTempData->titleBgm;
}

std::string UserTempSave_TitleVo()
{
    return userTempData->titleVo;
}

} // namespace VQX::GameManager
