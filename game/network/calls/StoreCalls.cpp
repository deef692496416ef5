/*
 * Fetches server data and puts it into the player data or the master tables. The plain refreshes
 * go through Fetch, which pairs an endpoint with a handler for the reply's text. The two versioned
 * tables are each described by a VersionedTable, so the same routines serve both; a fetch made
 * ahead is left by UpdateTableAhead in a slot where UpdateTable finds it. A handler that parses
 * its reply here stores nothing from text that does not read, though those from KeepThenRebuild
 * still rebuild their collection.
 */
#include "game/network/calls/StoreCalls.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "game/core/run/Session.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/ResourceRows.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/session/VersionRecords.h"
#include "game/network/Endpoints.h"
#include "game/network/HttpDefine.h"
#include "game/network/calls/ApiCall.h"

#include <utility>

namespace VQX::GameManager {
namespace {

using Operation = std::shared_ptr<ContactWebApiOperation>;
using TakeReply = std::function<void(std::string_view replyText)>;

// The fetches of changed tables that run ahead of the screens that check them.
struct FetchesAhead {
    Operation urls;
    Operation sounds;
};

PerRun<FetchesAhead> ahead;

// A master table that the server changes between releases.
struct VersionedTable {
    std::string_view allEndpoint;
    std::string_view changesEndpoint;
    // Returns whether a fetch is needed and fills latest, which the log shows as the local side
    // and ChangesSince puts at the end of the path.
    bool (*isNeedUpdate)(std::int64_t& latest);
    std::int64_t (*serverTime)();
    void (*take)(std::string_view replyText);
    // Points to the table's own slot, so the shared routines reach the right one without a switch.
    Operation FetchesAhead::* fetchAhead;
};

// Returns the started operation, not a Task, so a caller can hold it as well as await it. The view
// given to take refers to the reply's text, so a handler must copy whatever it keeps.
Operation Fetch(std::string_view endpoint, TakeReply take, DelegateContactEnd callback)
{
    return ApiCall::Get(std::string(endpoint))
        .OnText([take = std::move(take)](const std::string& replyText) { take(replyText); })
        .Start(std::move(callback));
}

// The collection is rebuilt from the player file, which first takes the list as the server holds it: a sword or an
// amulet that the server gave is the player's after a restart too. A reply that does not read leaves the file as it
// was, and only its common part is read, for the server's clock.
template <class Reply>
TakeReply KeepThenRebuild(void (*keep)(const Reply&), void (UserData::*rebuild)())
{
    return [keep, rebuild](std::string_view replyText) {
        if (const auto reply = Json::Parse<Reply>(replyText))
            keep(*reply);
        (GetUserData().*rebuild)();
    };
}

// The items as the server holds them, so that what a step spent or gave shows at once and stays after a restart.
void TakeItems(std::string_view replyText)
{
    // KeepItems is handed no list, unlike KeepFormations below, so the sack is filled before it is
    // called.
    if (const auto reply = Json::Parse<ResponseUserItemSackRootData>(replyText)) {
        GetUserData().ItemSack().SetData(reply->item_list);
        HeldGoods::KeepItems();
    }
}

void TakeFormations(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseUserFormationListRootData>(replyText)) {
        GetUserData().UpdateFormationSack(reply->user_formation_list);
        HeldGoods::KeepFormations(reply->user_formation_list);
    }
}

void TakeUrls(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseMasterDataUrlList>(replyText))
        GetMasterSack().UpdateUrlMaster(reply->master_data_url_list);
}

void TakeSounds(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseMasterDataSoundList>(replyText))
        GetMasterSack().UpdateSoundMaster(reply->master_data_resource_sound_list);
}

void TakeExpeditions(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseExpeditionTeamData>(replyText))
        GetUserData().UpdateUserExpedition(*reply, true);
}

// A latest of 1200, for example, gives the changes endpoint followed by /1200. The call is
// returned unsent, so it can be started quietly or used only for its path.
ApiCall ChangesSince(const VersionedTable& table, std::int64_t latest)
{
    return ApiCall::Get(fmt::format("{}/{}", table.changesEndpoint, latest));
}

// This is a coroutine, so table is taken by value: the callers pass a temporary that is gone while
// this waits. Taking the operation out of its slot means it is waited on once. The wait comes
// before the check, so the check sees what that fetch stored; a full update waits too, then
// fetches regardless.
Task UpdateTable(VersionedTable table, bool isAll, DelegateContactEnd callback)
{
    // What a fetch ahead took needs no second one.
    if (const Operation fetched = std::exchange((*ahead).*table.fetchAhead, nullptr))
        co_await fetched;
    std::int64_t latest = 0;
    // With isAll the check is skipped, so latest stays 0 and the log shows local=0. Otherwise
    // isNeedUpdate must run before ChangesSince, which uses the latest it sets.
    if (!isAll && !table.isNeedUpdate(latest)) {
        if (callback)
            callback({});
        co_return;
    }
    Log::Info("Updating a master table: all={} server={} local={}", isAll, table.serverTime(), latest);
    const std::string endpoint = isAll ? std::string(table.allEndpoint) : ChangesSince(table, latest).Path();
    co_await Fetch(endpoint, table.take, std::move(callback));
}

void UpdateTableAhead(const VersionedTable& table)
{
    std::int64_t latest = 0;
    Operation& fetch = (*ahead).*table.fetchAhead;
    // A fetch still running is kept, so calling this again can't start a second one for the table.
    // A finished one doesn't block: if the table still needs an update, as after a failure, a new
    // fetch takes over the slot.
    if ((fetch && !fetch->IsDone()) || !table.isNeedUpdate(latest))
        return;
    // Assigning through the reference fills the shared slot that UpdateTable later empties. The
    // handler copies take, so it doesn't depend on table outliving this call.
    fetch = ChangesSince(table, latest)
                .OnText([take = table.take](const std::string& replyText) { take(replyText); })
                .StartQuietly();
}

// Values are matched to fields by position. The two endpoints have the same type, so swapping them
// would still compile but fetch the wrong list.
VersionedTable UrlTable()
{
    return {HttpDefine::OSTREL_API_CMD_GET_URL_MASTER_ALL,
            HttpDefine::OSTREL_API_CMD_GET_UPDATE_URL_MASTER_ALL,
            IsNeedUpdateUrlMasterData,
            ServerUrlMasterDataUpdateTime,
            TakeUrls,
            &FetchesAhead::urls};
}

VersionedTable SoundTable()
{
    return {HttpDefine::OSTREL_API_CMD_GET_SOUND_MASTER_ALL,
            HttpDefine::OSTREL_API_CMD_GET_UPDATE_SOUND_MASTER_ALL,
            IsNeedUpdateSoundMasterData,
            ServerSoundMasterDataUpdateTime,
            TakeSounds,
            &FetchesAhead::sounds};
}

} // namespace

Task GetMasterData(EMasterClassGroup group, DelegateContactEnd callback)
{
    HttpDefine::RequestGetMasterData request;
    request.AddRequestTables(GetMasterSack().GetMasterClassDataNames(group));
    // The query must be built while request still holds its tables, since the Body call below
    // moves it away. The tables thus go out in both the URL and the body. Percent-encoding keeps
    // reserved characters in the encrypted text from being read as URL syntax.
    const std::string query = request.ToEncString(Settings().master_data_key, Settings().master_data_iv);

    co_await ApiCall::Get(MasterDataURL() + "&i=" + Strings::PercentEncode(query))
        .WithoutToken()
        .Body(std::move(request))
        .SecuredWith(Settings().master_data_key)
        .OnText([group](const std::string& replyText) { CallbackMasterData(replyText, group); })
        .Start(std::move(callback));
}

Task UpdateURLMasterDataWithNeedUpdateCheck(bool isAll, DelegateContactEnd callback)
{
    return UpdateTable(UrlTable(), isAll, std::move(callback));
}

Task UpdateSoundMasterDataWithNeedUpdateCheck(bool isAll, DelegateContactEnd callback)
{
    return UpdateTable(SoundTable(), isAll, std::move(callback));
}

void UpdateMasterDataAhead()
{
    UpdateTableAhead(UrlTable());
    UpdateTableAhead(SoundTable());
}

Task GetVersions(DelegateContactEnd callback)
{
    co_await ApiCall::Get(HttpDefine::OSTREL_API_CMD_GET_VERSIONS).WithoutToken().SendInPlace(std::move(callback));
}

Operation UpdateUnitCardSack_Contact()
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_UNIT_CARD_DATA, UpdateUserUnitCardSack, {});
}

Operation UpdateSupportCardSack_Contact(DelegateContactEnd callback)
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_SUPPORT_CARD_DATA, UpdateUserSupportCardData, std::move(callback));
}

Operation UpdateExpeditionTeamData(DelegateContactEnd callback)
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_MY_EXPEDITION, TakeExpeditions, std::move(callback));
}

Operation UpdateWeaponSack()
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_WEAPON_DATA,
                 KeepThenRebuild(HeldGoods::KeepSwords, &UserData::UpdateWeaponSack), {});
}

Operation UpdateItemSack(DelegateContactEnd callback)
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_ITEM_DATA, TakeItems, std::move(callback));
}

Operation UpdateFormationSack(DelegateContactEnd callback)
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_FORMATION_DATA, TakeFormations, std::move(callback));
}

Operation UpdateAmuletSack(DelegateContactEnd callback)
{
    return Fetch(HttpDefine::OSTREL_API_CMD_GET_USER_AMULET_DATA,
                 KeepThenRebuild(HeldGoods::KeepAmulets, &UserData::UpdateAmuletSack), std::move(callback));
}

} // namespace VQX::GameManager
