/*
 * Keeps the player in memory for the run and gives the rest of the game access to the collections,
 * stamina meters, notice counts and current selections. Construction makes the holdings and then
 * resets everything to a starting state. Replies and the player files fill the collections
 * afterwards, through the update methods. Most lookups pass a question on to one collection and
 * turn an empty record into none. Changes of the notice counts, the name and the meters leave
 * through one event, whose kind tells the listener what has changed.
 */
#include "game/data/player/UserData.h"

#include "engine/base/PerRun.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/home/HomeRecords.h"
#include "game/data/player/home/UserHomeAdventure.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/profile/KeyValueRecords.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserTitleData.h"
#include "game/data/player/profile/UserZelvoPeopleData.h"
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/wire/session/SessionRecords.h"

namespace VQX {
namespace {

// The one instance; code elsewhere reaches it through `GameManager::GetUserData`.
PerRun<UserData> userData;

// Lets callers test for null alone, since a record that exists but holds nothing comes out as
// none.
template <class Record>
std::shared_ptr<Record> UnlessEmpty(std::shared_ptr<Record> record)
{
    return Record::IsNullOrEmpty(record) ? nullptr : record;
}

// A missing item skips the master lookup and stays none. Without `isReadMaster` the row is not
// looked up here, so a caller that needs the item's master data has to ask for it.
std::shared_ptr<UserItemData> ItemWithMaster(std::shared_ptr<UserItemData> item, bool isReadMaster)
{
    if (item && isReadMaster)
        item->readMasterItem = GameManager::GetMasterData_Item(item->MasterItemID());
    return UnlessEmpty(std::move(item));
}

} // namespace

// Kept out of the header, which nearly every file includes.
struct UserData::Holdings {
    // The members are held by value, so a reference from one of the accessors stays good as long
    // as the holdings do. Clearing or refilling a collection changes its contents in place.
    UserPlayerMixedData playerMixidData;
    UserStaminaData questStaminaData;
    UserStaminaData pveStaminaData;
    UserStaminaData raidStaminaData;
    std::vector<UserData_HomeInfomation> homeInfomation;
    UserHomeAdventure homeAdvData;
    LimitBreakItemData limitBreakItemData;
    UserUnitCardSack unitCardSack;
    UserSupportCardSack supCardSack;
    UserItemSack itemSack;
    UserWeaponSack weaponSack;
    UserAmuletSack amuletSack;
    UserFormationSack formationSack;
    UserPartySack partySack;
    UserPartyUnitData reliefSupportData;
    UserCharacterEquipSack equipSack;
    UserCostumeSack costumeSack;
    UserAccessorySack accessorySack;
    UserZelvoPeopleData zelvoPeopleData;
    UserDataConfig userConfigData;
    UserItemExchangeSack exchangeSack;
    UserExpeditionSack userExpeditionSack;
    UserQuestTemporaryData selectQuestTemp;
    UserPvETemporaryData selectPvETemp;
};

UserData& GameManager::GetUserData()
{
    return *userData;
}

// The holdings must exist before `Init` runs, since it reaches the collections and the meters
// through them.
UserData::UserData() : holdings(std::make_unique<Holdings>())
{
    Init();
}

// Defined here because destroying the `unique_ptr` needs the complete `Holdings`, which the header
// does not have.
UserData::~UserData() = default;

// Brings the player back to a starting state and connects the meters to the event. It works on the
// existing objects, so references handed out earlier still refer to the same collections.
void UserData::Init()
{
    // Written directly and not through `Change`, so no listener is told of these zeros.
    for (EncInt* number :
         {&userID, &gameMoney, &zelvoMoney, &zelvoMoney_Pay, &friendPoint, &vsPoint, &noticeCountExpedition,
          &noticeCountFriend, &noticeCountMail, &noticeCountMission, &challenge_mission_induction, &towerTemporaryId})
        *number = 0;
    selectTowerFloor.reset();
    homeEventVoicePlayHistory.clear();
    functionAllowDataList.clear();
    ClearCollections();
    ClearRaidData();
    SelectPvETemp().Clear();
    ClearPrepareReceiveQuestData();

    using Kind = EChangeValueType;
    // The three meters share one event, so each needs kinds of its own; with the same kinds a
    // listener could not tell quest stamina from raid stamina.
    InitMeter(QuestStaminaData(), Kind::QuestStamina, Kind::QuestStaminaMax, Kind::QuestStaminaRecoverRestTime);
    InitMeter(PvEStaminaData(), Kind::PvEStamina, Kind::PvEStaminaMax, Kind::PvEStaminaRecoverRestTime);
    InitMeter(RaidStaminaData(), Kind::RaidStamina, Kind::RaidStaminaMax, Kind::RaidStaminaRecoverRestTime);
}

void UserData::ClearCollections()
{
    holdings->playerMixidData.Clear();
    holdings->userConfigData.Clear();
    UnitCardSack().Clear();
    SupCardSack().Clear();
    ItemSack().Clear();
    WeaponSack().Clear();
    AmuletSack().Clear();
    FormationSack().Clear();
    EquipSack().Clear();
    CostumeSack().Clear();
    ZelvoPeopleData().Clear();
    ExchangeSack().Clear();
    GetUserExpeditionSack().Clear();
    PartySack().Clear();
    // Comes after the clearing, which would otherwise take the presets away again.
    PartySack().SeedPresets();
}

// Makes a meter report its value, its maximum and its rest time through the player's own event, so
// listeners need not know the meters.
void UserData::InitMeter(UserStaminaData& meter, EChangeValueType value, EChangeValueType maximum,
                         EChangeValueType restTime)
{
    const auto relayAs = [this](EChangeValueType kind) {
        // The handler outlives this call, so it captures the kind by value; a reference would
        // dangle. Its parameters are `auto` because the value and the maximum are whole numbers
        // while the rest time is a fraction.
        return [this, kind](auto before, auto after) { changeValueEvent.Raise(before, after, kind); };
    };
    meter.Init();
    meter.SetChangeNowValueEvent(relayAs(value));
    meter.SetChangeMaxValueEvent(relayAs(maximum));
    meter.SetChangeRecoveryRestTimeEvent(relayAs(restTime));
}

// Stores the number and tells the listeners only when it differs. From 3 to 5 the event carries 3,
// 5 and the kind, and the answer is true; from 5 to 5 nothing is raised and the answer is false.
bool UserData::Change(EncInt& stored, int value, EChangeValueType kind)
{
    const int before = stored;
    stored = value;
    if (before == value)
        return false;
    // Raised after the number is stored, so a listener that reads it back sees the new one.
    changeValueEvent.Raise(before, value, kind);
    return true;
}

void UserData::UpdateLoginData(const HttpDefine::ResponseLogin& reply)
{
    userID = reply.user_id;
    // A reply without the money block leaves the amounts as they are.
    if (reply.virtual_money)
        UpdateVirtualMoney(*reply.virtual_money);
}

std::string UserData::UserName() const
{
    return holdings->playerMixidData.UserName();
}

// Changes the name in memory and raises the event only for a different one. Neither player file is
// written here.
void UserData::SetUserName(const std::string& name)
{
    // A copy, taken before the assignment, because the event needs the old name as well as the new
    // one.
    const std::string before = UserName();
    holdings->playerMixidData.UserName = name;
    if (before != name)
        changeValueEvent.Raise(before, name, EChangeValueType::UserName);
}

int UserData::UserRank() const
{
    return holdings->playerMixidData.Rank();
}

int UserData::ReviewInduction() const
{
    return holdings->playerMixidData.ReviewInduction();
}

void UserData::UpdateLocalNowTime(const HttpDefine::ResponseRootData& reply)
{
    // A date that cannot be parsed leaves the clock where it was, instead of setting it back to
    // some default.
    localNowTime = DateTime::Parse(reply.date).value_or(localNowTime);
}

// Carries the clock on between replies by the time that has passed: two calls with 0.5 move it one
// second. The next reply with a readable date sets it anew.
void UserData::UpdateLocalTimeAndStamina(double seconds)
{
    // The clock moves first, so that all three meters are refreshed against the same new time.
    localNowTime = localNowTime.AddSeconds(seconds);
    QuestStaminaData().Refresh(localNowTime);
    PvEStaminaData().Refresh(localNowTime);
    RaidStaminaData().Refresh(localNowTime);
}

// This and the other accessors are const but give a reference that can be changed, since constness
// does not pass through the pointer to the holdings. A const `UserData` therefore does not protect
// its collections.
UserStaminaData& UserData::QuestStaminaData() const
{
    return holdings->questStaminaData;
}

int UserData::QuestStaminaNowValue() const
{
    return QuestStaminaData().NowValue();
}

int UserData::QuestStaminaMaxValue() const
{
    return QuestStaminaData().MaxValue();
}

double UserData::QuestStaminaRecoveryRestTime() const
{
    return QuestStaminaData().RecoveryRestTime();
}

bool UserData::IsQuestStaminaMax() const
{
    return QuestStaminaData().IsMax();
}

// Before the meter has a snapshot its value says nothing yet, so the answer is false and not
// "short". With one, and a need of 10, a value of 9 is short and a value of 10 is enough.
bool UserData::IsQuestStaminaShortOf(int need) const
{
    return QuestStaminaData().HasSnapshot() && QuestStaminaNowValue() < need;
}

void UserData::SetQuestStaminaOneRecoveryTimeSecond(float seconds)
{
    QuestStaminaData().SetOneRecoveryTimeSecond(seconds);
}

UserStaminaData& UserData::PvEStaminaData() const
{
    return holdings->pveStaminaData;
}

int UserData::PvEStaminaNowValue() const
{
    return PvEStaminaData().NowValue();
}

int UserData::PvEStaminaMaxValue() const
{
    return PvEStaminaData().MaxValue();
}

double UserData::PvEStaminaRecoveryRestTime() const
{
    return PvEStaminaData().RecoveryRestTime();
}

bool UserData::IsPvEStaminaMax() const
{
    return PvEStaminaData().IsMax();
}

void UserData::SetPvEStaminaOneRecoveryTimeSecond(float seconds)
{
    PvEStaminaData().SetOneRecoveryTimeSecond(seconds);
}

UserStaminaData& UserData::RaidStaminaData() const
{
    return holdings->raidStaminaData;
}

int UserData::RaidStaminaNowValue() const
{
    return RaidStaminaData().NowValue();
}

int UserData::RaidStaminaMaxValue() const
{
    return RaidStaminaData().MaxValue();
}

double UserData::RaidStaminaRecoveryRestTime() const
{
    return RaidStaminaData().RecoveryRestTime();
}

bool UserData::IsRaidStaminaMax() const
{
    return RaidStaminaData().IsMax();
}

void UserData::SetRaidStaminaOneRecoveryTimeSecond(float seconds)
{
    RaidStaminaData().SetOneRecoveryTimeSecond(seconds);
}

// This and the other notice counts go through `Change`, so setting the same count again is silent.
void UserData::SetNoticeCount_Expedition(int count)
{
    Change(noticeCountExpedition, count, EChangeValueType::NoticeCount_Expedition);
}

void UserData::SetNoticeCount_Friend(int count)
{
    Change(noticeCountFriend, count, EChangeValueType::NoticeCount_Friend);
}

void UserData::SetNoticeCount_Mail(int count)
{
    Change(noticeCountMail, count, EChangeValueType::NoticeCount_Mail);
}

void UserData::SetNoticeCount_Mission(int count)
{
    Change(noticeCountMission, count, EChangeValueType::NoticeCount_Mission);
}

UserUnitCardSack& UserData::UnitCardSack() const
{
    return holdings->unitCardSack;
}

UserSupportCardSack& UserData::SupCardSack() const
{
    return holdings->supCardSack;
}

UserItemSack& UserData::ItemSack() const
{
    return holdings->itemSack;
}

UserWeaponSack& UserData::WeaponSack() const
{
    return holdings->weaponSack;
}

UserAmuletSack& UserData::AmuletSack() const
{
    return holdings->amuletSack;
}

UserFormationSack& UserData::FormationSack() const
{
    return holdings->formationSack;
}

UserPartySack& UserData::PartySack() const
{
    return holdings->partySack;
}

UserPartyUnitData& UserData::ReliefSupportData() const
{
    return holdings->reliefSupportData;
}

UserCharacterEquipSack& UserData::EquipSack() const
{
    return holdings->equipSack;
}

UserCostumeSack& UserData::CostumeSack() const
{
    return holdings->costumeSack;
}

UserAccessorySack& UserData::AccessorySack() const
{
    return holdings->accessorySack;
}

UserZelvoPeopleData& UserData::ZelvoPeopleData() const
{
    return holdings->zelvoPeopleData;
}

UserHomeAdventure& UserData::HomeAdvData() const
{
    return holdings->homeAdvData;
}

LimitBreakItemData& UserData::GetLimitBreakItemData() const
{
    return holdings->limitBreakItemData;
}

UserItemExchangeSack& UserData::ExchangeSack() const
{
    return holdings->exchangeSack;
}

UserExpeditionSack& UserData::GetUserExpeditionSack() const
{
    return holdings->userExpeditionSack;
}

UserQuestTemporaryData& UserData::SelectQuestTemp() const
{
    return holdings->selectQuestTemp;
}

UserPvETemporaryData& UserData::SelectPvETemp() const
{
    return holdings->selectPvETemp;
}

int UserData::UnitCardNum() const
{
    return UnitCardSack().Num();
}

int UserData::SupportCardNum() const
{
    return SupCardSack().Num();
}

int UserData::ItemNum() const
{
    return ItemSack().Num();
}

int UserData::WeaponNum() const
{
    return WeaponSack().Num();
}

int UserData::AmuletNum() const
{
    return AmuletSack().DataNum();
}

int UserData::FormationNum() const
{
    return FormationSack().DataNum();
}

// None both for an id that the collection does not find and for a record that is empty.
std::shared_ptr<UserUnitCardData> UserData::GetUserData_UnitCard_ByID(int userCardID) const
{
    return UnlessEmpty(UnitCardSack().GetDataByID(userCardID));
}

// Passes on the collection's answer without testing for an empty record. The caller chooses
// between the stored record and a copy; changes made to the stored one change the collection.
std::shared_ptr<UserUnitCardData> UserData::GetUserData_UnitCard_ByUnitMasterID(const std::string& masterID,
                                                                                bool isClone) const
{
    return UnitCardSack().GetDataByUnitMasterID(masterID, isClone);
}

std::shared_ptr<UserSupportCardData> UserData::GetUserData_SupportCard_ByID(int userCardID) const
{
    return UnlessEmpty(SupCardSack().GetDataByID(userCardID));
}

std::shared_ptr<UserSupportCardData> UserData::GetUserData_SupportCard_ByIndex(int index) const
{
    return UnlessEmpty(SupCardSack().GetDataByIndex(index, true));
}

std::shared_ptr<UserAmuletData> UserData::GetUserData_Amulet_ByID(int userAmuletID) const
{
    return UnlessEmpty(AmuletSack().GetData_ByUserAmuletID(userAmuletID));
}

std::shared_ptr<UserWeaponData> UserData::GetUserData_Weapon_ByIndex(int index) const
{
    return UnlessEmpty(WeaponSack().GetDataByIndex(index));
}

std::shared_ptr<UserWeaponData> UserData::GetUserData_Weapon_ByID(int userWeaponID) const
{
    return UnlessEmpty(WeaponSack().GetDataByID(userWeaponID, true));
}

std::shared_ptr<UserFormationData> UserData::GetUserData_Formation_ByIndex(int index) const
{
    return UnlessEmpty(FormationSack().GetData_ByIndex(index));
}

// The collection's answer as it is: unlike the lookups by index and by master id, this one does
// not turn an empty formation into none.
std::shared_ptr<UserFormationData> UserData::GetUserData_Formation_ByID(int userFormationID) const
{
    return FormationSack().GetData_ByUserFormationID(userFormationID);
}

std::shared_ptr<UserFormationData> UserData::GetUserData_Formation_ByMasterID(const std::string& masterID) const
{
    return UnlessEmpty(FormationSack().GetData_ByMasterID(masterID));
}

// With `isReadMaster` the item comes with its master row attached, which spares the caller the
// lookup.
std::shared_ptr<UserItemData> UserData::GetUserData_Item_ByID(int userItemID, bool isReadMaster) const
{
    return ItemWithMaster(ItemSack().GetDataByID(userItemID, true), isReadMaster);
}

std::shared_ptr<UserItemData> UserData::GetUserData_Item_ByMasterID(const std::string& masterID,
                                                                    bool isReadMaster) const
{
    return ItemWithMaster(ItemSack().GetDataByMasterID(masterID, true), isReadMaster);
}

// The costume and accessory lookups also pass on what the collection finds, with no test for an
// empty record.
std::shared_ptr<UserCostumeData> UserData::GetUserData_Costume_ByMasterId(const std::string& masterID) const
{
    return CostumeSack().GetDataByCostumeMasterId(masterID);
}

std::shared_ptr<UserAccessoryData> UserData::GetUserData_Accessory_ById(int userAccessoryID) const
{
    return AccessorySack().GetDataById(userAccessoryID);
}

std::shared_ptr<UserAccessoryData> UserData::GetUserData_Accessory_ByMasterId(const std::string& masterID) const
{
    return AccessorySack().GetDataByAccessoryMasterId(masterID);
}

// The cards, support cards and formations are handed their rows by the caller. The updates that
// take no argument leave it to the collection, or to the player file, to supply them.
void UserData::UpdateUnitCardSack(const ResponseUserUnitCardSack& cards)
{
    UnitCardSack().UpdateSackByLocal(cards);
}

void UserData::UpdateSupportCardSack(const ResponseUserSupportCardSackRootData& cards)
{
    SupCardSack().UpdateSackByLocal(cards);
}

void UserData::UpdateFormationSack(const std::vector<ResponseUserFormationData_Shallow>& formations)
{
    FormationSack().SetData(formations);
}

void UserData::UpdateItemSack()
{
    ItemSack().UpdateSack();
}

// The flag is passed on inverted. When false, the teams may read their support cards at once; when
// true, they are told not to, and the refresh that follows changes the cards' conditions and then
// has the teams read them.
void UserData::UpdateUserExpedition(const ResponseExpeditionTeamData& reply, bool isUpdateSupportSack)
{
    // The teams copy their members' cards, so they must do that after the cards' conditions have changed.
    GetUserExpeditionSack().SetData(reply, !isUpdateSupportSack);
    if (isUpdateSupportSack)
        RefreshSupConditonForExpedition();
}

void UserData::RefreshSupConditonForExpedition()
{
    // Needs the teams to be set already, since the conditions are worked out from them. The teams
    // read the cards afterwards; in the other order they would keep copies with the old
    // conditions.
    SupCardSack().UpdateSupportCondition_ByExpeditionSack(GetUserExpeditionSack());
    GetUserExpeditionSack().UpdateTeamsReadSupportData();
}

void UserData::UpdateUserExchangeSack(const ResponseUserExchangeSack& reply)
{
    // The rows go in first, so that the expansion is updated from the new data.
    ExchangeSack().SetData(reply);
    ExchangeSack().UpdateExpansion();
}

void UserData::UpdateWeaponSack()
{
    WeaponSack().UpdateSack();
}

void UserData::UpdateCharacterEquipSack()
{
    EquipSack().UpdateSack();
}

void UserData::UpdateCostumeSack()
{
    CostumeSack().UpdateSack();
}

void UserData::UpdateAccessorySack()
{
    AccessorySack().UpdateSack();
}

void UserData::UpdateAmuletSack()
{
    // Reads the player file, not the working copy. When it cannot be read, or holds no amulet
    // list, the collection keeps what it has.
    const auto player = PlayerFiles::LoadUserData();
    if (player && player->user_amulet_list)
        AmuletSack().SetData(*player->user_amulet_list);
}

// Follows the rule of the amulets: the limit break items stay as they are unless the player file
// can be read and has a record of them.
void UserData::UpdateLimitBreakItemSack()
{
    const auto player = PlayerFiles::LoadUserData();
    if (player && player->limit_break_item)
        GetLimitBreakItemData().SetData(*player->limit_break_item);
}

std::shared_ptr<UserCharacterEquipData> UserData::GetUserData_CharacterEquip_ById(const std::string& characterMasterID,
                                                                                  bool isReadMaster) const
{
    auto outfit = EquipSack().GetDatasByCharacterMasterId(characterMasterID);
    // An outfit that was not found skips the lookup and is returned as none. The row is looked up
    // by the id asked for, which is also the one that the outfit was found by.
    if (outfit && isReadMaster)
        outfit->readCharacterMaster = GameManager::GetMasterData_Character(characterMasterID);
    return outfit;
}

int UserData::GetItemHaveNum_ByMasterID(const std::string& masterID) const
{
    // An item that the player does not hold counts as 0, so callers need no test of their own.
    const auto item = ItemSack().GetDataByMasterID(masterID);
    return item ? item->Num() : 0;
}

void UserData::AddNum_Item_ByMasterID(const std::string& masterID, int amount)
{
    ItemSack().AddNumByMasterID(masterID, amount);
    // Takes no argument, so it can only go by the collection and has to run after the number has
    // changed there.
    HeldGoods::KeepItems();
}

void UserData::ReadMasterData_Title(UserTitleData& title)
{
    // An empty title has no id to look up, so its row is left alone.
    if (!title.IsEmpty())
        title.readMasterTitle = GameManager::GetMasterData_Title(title.TitleMasterID());
}

// Notes the quest about to be played and the menu place to come back to. The detail id is kept
// twice: once with the selected quest and once for the return, so the two can change separately.
void UserData::SetPrepareReceiveQuestData(const std::string& kindID, GameDefine::EQuestKindType kindType,
                                          const std::string& detailID, const std::string& groupID,
                                          const std::string& eventID, int friendUserID)
{
    // Comes first, so that nothing of an earlier quest remains; any later it would wipe the values
    // set below.
    ClearPrepareReceiveQuestData();
    SelectQuestTemp().SetQuestDetailID(detailID);
    SelectQuestTemp().SetQuestGroupID(groupID);
    returnMenuQuestDetailID = detailID;
    returnMenuQuestEventID = eventID;
    returnMenuQuestKindID = kindID;
    returnMenuQuestKindType = kindType;
    battleFriendUserID = friendUserID;
}

void UserData::ClearPrepareReceiveQuestData()
{
    SelectQuestTemp().Clear();
    returnMenuQuestDetailID = {};
    returnMenuQuestEventID = {};
    returnMenuQuestKindID = {};
    returnMenuQuestKindType = GameDefine::EQuestKindType::None;
    // 0 stands for no friend, as after `Init`.
    battleFriendUserID = 0;
}

// Goes to the selected quest's data alone. The fields for the return to the menu keep their
// values, as they do for a tower below.
void UserData::UpdateRestartQuestData(const ResponseRestartQuestData& quest)
{
    SelectQuestTemp().SetRestartQuest(quest);
}

void UserData::UpdateRestartTowerQuestData(const ResponseRestartTowerQuestData& tower)
{
    SelectQuestTemp().SetRestartTower(tower);
}

// Drops what was selected for a raid. The raid stamina meter is not part of that and keeps its
// value.
void UserData::ClearRaidData()
{
    selRaidEventData.reset();
    selRaidQuestData.reset();
    selMultiRaidCategory = EMultiRaidCategory::None;
    selMultiRaidDivisionId = {};
    selMultiRaidConsumptionRateMasterId = {};
    raidTemporaryId = 0;
}

// The helper compares with `==`, so it serves for ids as well as for record pointers. With a
// history of A and B, asking for B gives 1 and asking for C gives -1, which means not played yet.
int UserData::FindHomeEventVoicePlayHistoryIndex(const std::string& voiceMasterID) const
{
    return IndexOfRecord(homeEventVoicePlayHistory, voiceMasterID);
}

// A function is allowed unless a record forbids it: with no record for the type, as after `Init`,
// the answer is true. Where several records have the type, the first decides.
bool UserData::IsFunctionAllow(GameDefine::EFunctionAllowType type) const
{
    const auto record = std::ranges::find(functionAllowDataList, type, &UserFunctionAllowData::mode);
    return record == functionAllowDataList.end() || record->is_allow;
}

} // namespace VQX
