/*
 * Keeps the session's few own values and passes what the server and the player file give on to the
 * player's collections. InitDataStore comes first: it subscribes OnReplyRead, through which
 * replies raise the table times that the IsNeedUpdate calls compare with the master data.
 * CallbackLogin then takes the login reply, fills the player's data and leaves the reply in the
 * store, where SetReversionData later picks it up to resume an interrupted battle. ClearDataStore
 * and InitDataStore both go through ForgetSession, so that no token, key or table time passes from
 * one session to the next.
 */
#include "game/data/player/DataStore.h"

#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Ids.h"
#include "game/core/run/Session.h"
#include "game/core/save/PoseSave.h"
#include "game/core/save/PrefsData.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/sorting/ListSlots.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/session/SessionRecords.h"

namespace VQX::GameManager {
namespace {

// Installed once as the library loads, so it is no state of a run.
constinit void (*battleDataClearer)() = nullptr;

using HttpDefine::ResponseRootData;

struct Store {
    // Set by CallbackLogin and emptied by SetReversionData, which needs the reply only once the
    // rest of the login is done.
    std::optional<HttpDefine::ResponseLogin> tempLoginResponse;
    EncString masterDataURL;
    std::string advertisingId;
    bool trackingEnabled = false;
    std::int64_t serverUrlMasterDataUpdateTime = 0;
    std::int64_t serverSoundMasterDataUpdateTime = 0;
    // Kept so that a repeated InitDataStore can drop its former handler.
    Subscription replySubscription{};
};

PerRun<Store> store;

// The times only rise: if one reply says 200 and a later one 150, 200 stays. An update that was
// announced once is therefore not lost to a reply that carries an older time or none.
void OnReplyRead(const ResponseRootData& reply)
{
    store->serverUrlMasterDataUpdateTime = std::max(store->serverUrlMasterDataUpdateTime, reply.master_data_url_time);
    store->serverSoundMasterDataUpdateTime =
        std::max(store->serverSoundMasterDataUpdateTime, reply.master_data_resource_sound_time);
    GetUserData().UpdateLocalNowTime(reply);
}

// The times must go back to 0 here, because OnReplyRead takes the larger value and would otherwise
// hold on to a time from the session before.
void ForgetSession()
{
    InitSortSetting();
    ClearRestfulAPIToken();
    ClearSharedSecurityKey();
    store->serverUrlMasterDataUpdateTime = 0;
    store->serverSoundMasterDataUpdateTime = 0;
}

// The floor is built from the reply's detail data and given its state before the player's data and
// the quest hand-over receive it, so both work with the same finished floor.
void ResumeTowerRun(const ResponseRestartTowerQuestData& run)
{
    const auto floor = UserTowerFloorData::Create(*run.tower_floor_detail_data);
    floor->SetIsLateData(run.is_now_top);
    floor->SetProgStatus(static_cast<GameDefine::EQuestProgressStatus>(run.status));

    UserData& player = GetUserData();
    player.UpdateRestartTowerQuestData(run);
    player.SetSelectTowerFloor(floor);
    player.SetTowerTemporaryId(run.user_tower_temporary_id);
    // This replaces what was just restored, the battle's snapshot included: only a quest battle resumes from one.
    player.SelectQuestTemp().SetRecieveTower(*floor, run.user_tower_temporary_id);
}

// A property that the master data lacks becomes 0 seconds, so a caller that divides by the result
// has to check for 0 first.
float SecondsProperty(std::string_view name)
{
    return static_cast<float>(GetMasterData_IntProperty(std::string(name)).value_or(0));
}

} // namespace

void InitDataStore()
{
    store->tempLoginResponse.reset();
    KigaePoseTemp().reset();
    ForgetSession();
    GetUserData().AmuletSack().SetReadMasterDataDelegate(GetMasterData_Amulet);
    SetSessionUserIDSource([] { return GetUserData().UserID(); });
    // The old subscription goes before the new one is made; otherwise a second call would leave
    // OnReplyRead registered twice.
    ResponseRootData::EventAfterDeserialize().Unsubscribe(store->replySubscription);
    store->replySubscription = ResponseRootData::EventAfterDeserialize().Subscribe(OnReplyRead);
}

// The reply subscription and the amulet delegate stay in place, so a login after this needs no new
// InitDataStore.
void ClearDataStore()
{
    GetMasterSack().Clear();
    GetUserData().Init();
    GetNestInvData().Clear();
    // The pointer is null until a battle clearer is installed, and then there is nothing more to
    // clear.
    if (battleDataClearer)
        battleDataClearer();
    ClearMasterDataURL();
    ClearAdvertisingIdentifier();
    ForgetSession();
}

void SetBattleDataClearer(void (*clear)())
{
    battleDataClearer = clear;
}

// A text that does not parse as a login reply returns at once, and the token, the address and the
// player's data stay as they were.
void CallbackLogin(std::string_view replyText)
{
    const auto reply = Json::Parse<HttpDefine::ResponseLogin>(replyText);
    if (!reply)
        return;
    store->tempLoginResponse = reply;
    SetRestfulAPIToken(reply->access_token);
    SetMasterDataURL(reply->master_data_url);
    // Lives to the end of the function, so what the calls below keep through HeldGoods is held
    // back and written together. That write comes after the access token is saved, and it waits
    // longer if a caller holds a OneWrite of its own.
    const HeldGoods::OneWrite keptOnce;
    GetUserData().UpdateLoginData(*reply);
    // The same text is read a second time as another record. This has to follow UpdateLoginData,
    // whose starting balances it replaces.
    if (const auto balances = Json::Parse<ResponseUserCurrencyRootData>(replyText))
        UpdateUserCurrency(*balances);

    PrefsData::DATA_ACCESS_TOKEN token;
    token.SetAccessToken(reply->access_token);
    PrefsData::SaveAccessTokenData(token);
}

void UpdateUserCurrency(const ResponseUserCurrencyRootData& reply)
{
    GetUserData().UpdateCurrencyData(reply.user_currency_list);
}

void SetReversionData()
{
    // The reply is moved out of the store, so a second call finds nothing and cannot resume the
    // same battle twice.
    const auto login = std::exchange(store->tempLoginResponse, std::nullopt);
    if (!login)
        return;

    const ResponseNestInvasionReversionData& nest = *login->user_invasion_map_data;
    // An empty quest id means that no invasion was interrupted. This check stands apart from the
    // choice below, so nest data can be restored beside a tower run or a quest.
    if (!nest.nest_invasion_data->nest_invasion_quest_master_id.empty())
        GetNestInvData().SetReversionData(nest);

    // A tower id of 0 means no tower run. With an id of 7 the tower is resumed and the quest data
    // is not looked at; with 0 the quest data is handed over without a further check here.
    if (login->tower_temporary_data->user_tower_temporary_id != 0)
        ResumeTowerRun(*login->tower_temporary_data);
    else
        GetUserData().UpdateRestartQuestData(*login->quest_temporary_data);
}

// The collections take their lists from the record, so that a login reads the file once. A plain list that the file
// lacks reads as an empty one.
void UserDataSet(const PrefsData::DATA_USER& record)
{
    UserData& player = GetUserData();
    player.SetPlayerFileUserID(record.user_mixed_data->user_id);
    player.UpdateUnitCardSack({.card_list = record.card_list});
    // The lists that may be missing are passed on only if the file has them. Where one is missing,
    // its collection keeps what it held before this call.
    if (record.support_chara_list)
        player.UpdateSupportCardSack(*record.support_chara_list);
    player.ItemSack().SetData(record.item_list);
    if (record.weapon_list)
        player.WeaponSack().SetData(*record.weapon_list);
    if (record.user_amulet_list)
        player.AmuletSack().SetData(*record.user_amulet_list);
    player.UpdateCharacterEquipSack();
    player.CostumeSack().SetData(record.costume_list);
    player.AccessorySack().SetData(record.accessory_list);
    player.UpdateFormationSack(record.formation_list);
    if (record.limit_break_item)
        player.GetLimitBreakItemData().SetData(*record.limit_break_item);
}

void TakeKeptCurrencies(const PrefsData::DATA_USER& record)
{
    GetUserData().TakeKeptCurrencies(record.user_currency_list);
}

// The collection takes the reply first and the player files follow. The files get the favourite
// marks back in KeepUnitCards, since the reply has none. A reply that does not parse changes
// neither.
void UpdateUserUnitCardSack(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseUserUnitCardSack>(replyText)) {
        GetUserData().UpdateUnitCardSack(*reply);
        HeldGoods::KeepUnitCards(reply->card_list);
    }
}

void UpdateUserSupportCardData(std::string_view replyText)
{
    if (const auto reply = Json::Parse<ResponseUserSupportCardSackRootData>(replyText)) {
        GetUserData().UpdateSupportCardSack(*reply);
        HeldGoods::KeepSupportCards(*reply);
    }
}

void UpdateFormationSack()
{
    // Loads the whole player file for this one list. If the load fails, the formations in memory
    // stay as they are.
    PrefsData::DATA_USER record;
    if (PrefsData::LoadUserData(record) == PrefsData::EResult::Success)
        GetUserData().UpdateFormationSack(record.formation_list);
}

void UpdateCharacterEquipSack()
{
    GetUserData().UpdateCharacterEquipSack();
}

void UpdateCostumeSack()
{
    GetUserData().UpdateCostumeSack();
}

void UpdateAccessorySack()
{
    GetUserData().UpdateAccessorySack();
}

std::string MasterDataURL()
{
    return store->masterDataURL;
}

void SetMasterDataURL(std::string_view url)
{
    store->masterDataURL = url;
}

void ClearMasterDataURL()
{
    SetMasterDataURL("");
}

std::int64_t ServerUrlMasterDataUpdateTime()
{
    return store->serverUrlMasterDataUpdateTime;
}

std::int64_t ServerSoundMasterDataUpdateTime()
{
    return store->serverSoundMasterDataUpdateTime;
}

bool IsNeedUpdateUrlMasterData(std::int64_t& latest)
{
    // Set to 0 first, so the caller never reads a leftover value if the check does not fill it in.
    latest = 0;
    return GetMasterSack().IsCheckNeedUpdateUrlMaster(ServerUrlMasterDataUpdateTime(), latest);
}

bool IsNeedUpdateSoundMasterData(std::int64_t& latest)
{
    latest = 0;
    return GetMasterSack().IsCheckNeedUpdateSoundMaster(ServerSoundMasterDataUpdateTime(), latest);
}

float GetQuestStaminaRecoveryTimeSecond()
{
    return SecondsProperty(GameDefine::USER_QUEST_STAMINA_RECOVERY_TIME_SECOND_MASTER_ID);
}

float GetPVEStaminaRecoveryTimeSecond()
{
    return SecondsProperty(GameDefine::USER_PVE_STAMINA_RECOVERY_TIME_SECOND);
}

float GetRaidStaminaRecoveryTimeSecond()
{
    return SecondsProperty(GameDefine::USER_RAID_STAMINA_RECOVERY_TIME_SECOND);
}

std::string AdvertisingId()
{
    return store->advertisingId;
}

bool TrackingEnabled()
{
    return store->trackingEnabled;
}

void CallbackAdvertisingIdentifier(const std::string& id, bool isTrackingEnabled, const std::string&)
{
    store->advertisingId = id;
    store->trackingEnabled = isTrackingEnabled;
}

void ClearAdvertisingIdentifier()
{
    // Goes through the platform's callback, so the id and the flag are reset together: no id, and
    // tracking off.
    CallbackAdvertisingIdentifier("", false, "");
}

} // namespace VQX::GameManager
