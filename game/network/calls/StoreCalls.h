#pragma once

#include "game/data/master/MasterClassInfomation.h"
#include "game/network/Contact.h"

// The server calls that refresh the hub's data stores. One that fails leaves its store as it is; the callback gets the
// result either way.
namespace VQX::GameManager {

// Downloads and loads the tables of a group that the login did not load.
Task GetMasterData(EMasterClassGroup group, DelegateContactEnd callback = {});
// These fetch the whole table, or else what has changed. When nothing has, they succeed at once with no request.
Task UpdateURLMasterDataWithNeedUpdateCheck(bool isAll, DelegateContactEnd callback = {});
Task UpdateSoundMasterDataWithNeedUpdateCheck(bool isAll, DelegateContactEnd callback = {});
// Starts both fetches of what has changed, where the server has newer tables, with nothing shown, for the screens that
// open next: their own checks wait for these and then find nothing to fetch, or fetch again, as before, where one
// failed.
void UpdateMasterDataAhead();
// The caller reads the versions from the result's text.
Task GetVersions(DelegateContactEnd callback);

std::shared_ptr<ContactWebApiOperation> UpdateUnitCardSack_Contact();
std::shared_ptr<ContactWebApiOperation> UpdateSupportCardSack_Contact(DelegateContactEnd callback = {});
std::shared_ptr<ContactWebApiOperation> UpdateExpeditionTeamData(DelegateContactEnd callback = {});
// These ask the server, put its list into the player file, and then rebuild their collection from that file.
std::shared_ptr<ContactWebApiOperation> UpdateWeaponSack();
std::shared_ptr<ContactWebApiOperation> UpdateItemSack(DelegateContactEnd callback = {});
std::shared_ptr<ContactWebApiOperation> UpdateAmuletSack(DelegateContactEnd callback = {});
std::shared_ptr<ContactWebApiOperation> UpdateFormationSack(DelegateContactEnd callback = {});

} // namespace VQX::GameManager
