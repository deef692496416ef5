/*
 * Declares types without defining them, so a header can name them in pointers, references and
 * signatures without including their definitions. Code that creates a record, copies it or reads a
 * member of it needs the header that defines it.
 */
#pragma once

#include "game/Prelude.h"

#include <memory>
#include <vector>

// Names the player's records and collections, and the rows that they are made from, for headers that only pass them on.
namespace VQX {

class LimitBreakItemData;
class UserAccessoryData;
class UserAccessorySack;
class UserAmuletData;
class UserAmuletSack;
class UserCharacterData;
class UserCharacterEquipData;
class UserCharacterEquipSack;
class UserCostumeData;
class UserCostumeSack;
class UserData;
class UserFormationData;
class UserFormationSack;
class UserFriendData;
class UserHomeAdventure;
class UserHomeAdventureData;
class UserItemData;
class UserItemSack;
class UserPartyData;
class UserPartySack;
class UserPartySupportData;
class UserPartyUnitData;
class UserPlayerMixedData;
class UserPresentData;
class UserProfileData;
class UserRewardData;
class UserStaminaData;
class UserSupportCardData;
class UserSupportCardSack;
class UserTitleData;
class UserUnitCardData;
class UserUnitCardSack;
class UserWeaponData;
class UserWeaponSack;
class UserZelvoPeopleData;

// Records of single features: see game/data/records.
class UserExpeditionSack;
class UserItemExchangeSack;
class UserMultiRaidEventData;
class UserMultiRaidQuestData;
class UserPvETemporaryData;
class UserQuestTemporaryData;
class UserTowerFloorData;

// The wire rows are plain structs. Those that end in `_Deep` and `_Shallow` are distinct types, so
// a signature has to name the right one.
struct PVEResponseUserCardData_Deep;
struct PVEResponseUserPartyData_Deep;
struct ResponseAdventureScriptData;
struct ResponseExpeditionTeamData;
struct ResponseRestartQuestData;
struct ResponseRestartTowerQuestData;
struct ResponseUserAmuletData_Deep;
struct ResponseUserAmuletData_Shallow;
struct ResponseUserAmuletListRootData;
struct ResponseUserCardData_Deep;
struct ResponseUserCardData_Shallow;
struct ResponseUserCurrencyData;
struct ResponseUserCurrencyRootData;
struct ResponseUserExchangeSack;
struct ResponseUserFormationData_Deep;
struct ResponseUserFormationData_Shallow;
struct ResponseUserPartyData_Deep;
struct ResponseUserSupportCardSackRootData;
struct ResponseUserSupportCard_Deep;
struct ResponseUserSupportCard_Shallow;
struct ResponseUserUnitCardSack;
struct ResponseUserVirtualMoney;
struct ResponseUserWeaponData_Deep;
struct ResponseUserWeaponData_Shallow;
struct ResponseUserWeaponSackRootData;

// Copying such a list copies the pointers only: both lists then share their records, and a change
// made through one shows in the other. `CloneRecords` gives independent ones. The record type may
// still be incomplete where the list is merely named.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

} // namespace VQX

namespace VQX::Network::HttpDefine {
// These have to be declared in their own namespace; the same names directly in `VQX` would declare
// other types.
struct ResponseLogin;
struct ResponseRootData;
} // namespace VQX::Network::HttpDefine

namespace VQX::PrefsData {
struct DATA_USER;
}
