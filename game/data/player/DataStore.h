#pragma once

#include "game/data/player/UserData.h"

#include <cstdint>

// The life of the hub's data stores. The calls that refresh them from the server are in StoreCalls.h.
namespace VQX::GameManager {

// Once, when the hub starts.
void InitDataStore();
// Before a login, and on the way back to the title.
void ClearDataStore();
// The battle's hand-over lies above the stores but is cleared with them: the battle installs its own clearing here.
void SetBattleDataClearer(void (*clear)());

// Takes the player's id, the token, the master data's address and the balances from the text of a login reply. The
// balances are the reply's `user_currency_list`, read as a `ResponseUserCurrencyRootData`; a reply without it leaves
// them as the login began them.
void CallbackLogin(std::string_view replyText);
// The balances that the server gives, through the currencies' setters, which keep them in the player files.
void UpdateUserCurrency(const ResponseUserCurrencyRootData& reply);
// Resumes the quest, tower run or nest invasion that the login reply says was interrupted.
void SetReversionData();

// Fills the player's collections at login, after the master data. The record is the loaded player file.
void UserDataSet(const PrefsData::DATA_USER& record);
// The balances that the player file kept, for a login without the server, which gives them otherwise.
void TakeKeptCurrencies(const PrefsData::DATA_USER& record);
void UpdateUserUnitCardSack(std::string_view replyText);
void UpdateUserSupportCardData(std::string_view replyText);
// These rebuild a collection from the player file, and ask no server.
void UpdateFormationSack();
void UpdateCharacterEquipSack();
void UpdateCostumeSack();
void UpdateAccessorySack();

std::string MasterDataURL();
void SetMasterDataURL(std::string_view url);
void ClearMasterDataURL();

// The latest changes of the URL and sound tables that any reply has announced, in Unix seconds.
std::int64_t ServerUrlMasterDataUpdateTime();
std::int64_t ServerSoundMasterDataUpdateTime();
// Whether the table is older than that. `latest` receives the newest time that it holds.
bool IsNeedUpdateUrlMasterData(std::int64_t& latest);
bool IsNeedUpdateSoundMasterData(std::int64_t& latest);

// The seconds that one point takes to recover; 0 where the master data does not say.
float GetQuestStaminaRecoveryTimeSecond();
float GetPVEStaminaRecoveryTimeSecond();
float GetRaidStaminaRecoveryTimeSecond();

// What the platform reported.
std::string AdvertisingId();
bool TrackingEnabled();
void CallbackAdvertisingIdentifier(const std::string& id, bool isTrackingEnabled, const std::string& error);
void ClearAdvertisingIdentifier();

} // namespace VQX::GameManager
