#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/core/Obscured.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/player/PlayerFwd.h"
#include "game/data/records/raid/RaidTypes.h"

#include <string>
#include <variant>

namespace VQX {

// Whether a feature has been unlocked for the player.
struct UserFunctionAllowData {
    GameDefine::EFunctionAllowType mode = GameDefine::EFunctionAllowType::None;
    bool is_allow = false;
    bool is_maintenance = false;
    std::string pve_season_name;
    std::string pve_term_name;
    std::string end_date;
    std::string start_date;
    int pvpMode = 0;
};

// The root of all that is known about the player. The screens that change something write the player file's working
// copy themselves; what it writes itself is what the server gave or took (`HeldGoods.h`): the items it adds or spends,
// and every change of the game money and the premium currency, which both player files keep. Notice counts are in no
// file, and start at 0 with every login.
class UserData {
public:
    enum class EChangeValueType {
        UserName,
        UserRank,
        UserRankExp,
        UserRankExpRemain,
        UserRankExpNext,
        UserRankExpRatio,
        QuestStamina,
        QuestStaminaMax,
        QuestStaminaRecoverRestTime,
        PvEStamina,
        PvEStaminaMax,
        PvEStaminaRecoverRestTime,
        RaidStamina,
        RaidStaminaMax,
        RaidStaminaRecoverRestTime,
        GameMoney,
        ZelvoMoney,
        ZelvoMoney_Pay,
        NoticeCount_Expedition,
        NoticeCount_Friend,
        NoticeCount_Mail,
        NoticeCount_Mission,
        ConfigData,
        Mission,
        Expedition,
    };
    // Text for the name, seconds for a rest time, and an integer for the rest.
    using ChangeValue = std::variant<int, double, std::string>;
    using ChangeValueEventHandler = std::function<void(const ChangeValue&, const ChangeValue&, EChangeValueType)>;

    UserData();
    ~UserData();

    // Back to the state before a login. The clock, the accessories, the home stories and the listeners stay.
    void Init();

    // Raised with (before, after, kind) once the new value is stored. Listeners unsubscribe when they are destroyed.
    Event<const ChangeValue&, const ChangeValue&, EChangeValueType> changeValueEvent;

    int UserID() const { return userID; }
    void ClearUserID() { userID = 0; }
    // The player whom the player file holds, whether or not a login has named her: offline none does.
    int PlayerFileUserID() const { return playerFileUserID; }
    void SetPlayerFileUserID(int id) { playerFileUserID = id; }
    void UpdateLoginData(const Network::HttpDefine::ResponseLogin& reply);
    // Only the story's name input sets this name. Screens show the one in the player file's `user_mixed_data`.
    std::string UserName() const;
    void SetUserName(const std::string& name);
    int UserRank() const;
    int ReviewInduction() const;

    // The player's clock: set by every reply to the server's date, and advanced each frame.
    DateTime LocalNowTime() const { return localNowTime; }
    void SetLocalNowTime(DateTime time) { localNowTime = time; }
    void UpdateLocalNowTime(const Network::HttpDefine::ResponseRootData& reply);
    void UpdateLocalTimeAndStamina(double seconds);

    UserStaminaData& QuestStaminaData() const;
    int QuestStaminaNowValue() const;
    int QuestStaminaMaxValue() const;
    double QuestStaminaRecoveryRestTime() const;
    bool IsQuestStaminaMax() const;
    // No login reply carries the quest meter: until a battle result or a recovery fills it, the server alone knows
    // whether a quest is affordable, so a meter without a snapshot is never short.
    bool IsQuestStaminaShortOf(int need) const;
    void SetQuestStaminaOneRecoveryTimeSecond(float seconds);

    UserStaminaData& PvEStaminaData() const;
    int PvEStaminaNowValue() const;
    int PvEStaminaMaxValue() const;
    double PvEStaminaRecoveryRestTime() const;
    bool IsPvEStaminaMax() const;
    void SetPvEStaminaOneRecoveryTimeSecond(float seconds);

    UserStaminaData& RaidStaminaData() const;
    int RaidStaminaNowValue() const;
    int RaidStaminaMaxValue() const;
    double RaidStaminaRecoveryRestTime() const;
    bool IsRaidStaminaMax() const;
    void SetRaidStaminaOneRecoveryTimeSecond(float seconds);

    // Currencies. `ZelvoMoney` is the premium total, paid and free; a `_Disp` value is capped to what a screen can
    // show.
    int GameMoney() const { return gameMoney; }
    int ZelvoMoney() const { return zelvoMoney; }
    int ZelvoMoney_Pay() const { return zelvoMoney_Pay; }
    int ZelvoMoney_Free() const { return zelvoMoney - zelvoMoney_Pay; }
    int FriendPoint() const { return friendPoint; }
    int VSPoint() const { return vsPoint; }
    int GameMoney_Disp() const;
    int ZelvoMoney_Disp() const;
    int ZelvoMoney_Pay_Disp() const;
    int ZelvoMoney_Free_Disp() const;
    int GetCurrency(GameDefine::ECurrencyType type) const;
    // The three setters below keep a changed balance in both player files, so that the next start shows it.
    void SetGameMoney(int amount);
    void SetZelvoMoney(int amount);
    // Raises its change even when the amount is the same.
    void SetZelvoMoney_Pay(int amount);
    void SetFriendPoint(int amount) { friendPoint = amount; }
    void SetVSPoint(int amount) { vsPoint = amount; }
    // The premium balance that the server holds, as the login and the player-data fetch give it. Each part is taken
    // as at least 0 and at most its limit, so that the total stays a number.
    void UpdateVirtualMoney(const ResponseUserVirtualMoney& balance);
    // Balances by `currency_kind` (`GameDefine::ECurrencyType`), each through its setter; other kinds are skipped.
    void UpdateCurrencyData(const std::vector<ResponseUserCurrencyData>& balances);
    // The same for the balances that the player file kept, at a login without the server: they are not written back.
    void TakeKeptCurrencies(const std::vector<ResponseUserCurrencyData>& balances);
    // The balances that the player files keep, in the form of a reply's list.
    std::vector<ResponseUserCurrencyData> KeptCurrencies() const;
    // No spend is refused: the premium currency stops at 0, and game money goes below it.
    void UseZelvoMoneyLocal(int amount, bool isPaidOnly);
    void ConsumableLocal_ByPresentData(GameDefine::EPresentType type, const std::string& content, int amount);
    // What the server gave without a reply that says so: premium currency counts as free.
    void ReceiveLocal_ByPresentData(GameDefine::EPresentType type, const std::string& content, int amount);
    int HaveNum_ByPresentData(const UserPresentData& present) const;

    int NoticeCount_Expedition() const { return noticeCountExpedition; }
    int NoticeCount_Friend() const { return noticeCountFriend; }
    int NoticeCount_Mail() const { return noticeCountMail; }
    int NoticeCount_Mission() const { return noticeCountMission; }
    void SetNoticeCount_Expedition(int count);
    void SetNoticeCount_Friend(int count);
    void SetNoticeCount_Mail(int count);
    void SetNoticeCount_Mission(int count);

    UserUnitCardSack& UnitCardSack() const;
    UserSupportCardSack& SupCardSack() const;
    UserItemSack& ItemSack() const;
    UserWeaponSack& WeaponSack() const;
    UserAmuletSack& AmuletSack() const;
    UserFormationSack& FormationSack() const;
    UserPartySack& PartySack() const;
    // The unit that is lent to other players.
    UserPartyUnitData& ReliefSupportData() const;
    UserCharacterEquipSack& EquipSack() const;
    UserCostumeSack& CostumeSack() const;
    UserAccessorySack& AccessorySack() const;
    UserZelvoPeopleData& ZelvoPeopleData() const;
    UserHomeAdventure& HomeAdvData() const;
    LimitBreakItemData& GetLimitBreakItemData() const;
    UserItemExchangeSack& ExchangeSack() const;
    UserExpeditionSack& GetUserExpeditionSack() const;
    UserQuestTemporaryData& SelectQuestTemp() const;
    UserPvETemporaryData& SelectPvETemp() const;

    // The counts of cards include the placeholders.
    int UnitCardNum() const;
    int SupportCardNum() const;
    int ItemNum() const;
    int WeaponNum() const;
    int AmuletNum() const;
    int FormationNum() const;

    // These give the stored record, or none. They find the placeholders of unowned cards too.
    std::shared_ptr<UserUnitCardData> GetUserData_UnitCard_ByID(int userCardID) const;
    std::shared_ptr<UserUnitCardData> GetUserData_UnitCard_ByUnitMasterID(const std::string& masterID,
                                                                          bool isClone = false) const;
    std::shared_ptr<UserSupportCardData> GetUserData_SupportCard_ByID(int userCardID) const;
    std::shared_ptr<UserAmuletData> GetUserData_Amulet_ByID(int userAmuletID) const;
    std::shared_ptr<UserCharacterEquipData> GetUserData_CharacterEquip_ById(const std::string& characterMasterID,
                                                                            bool isReadMaster = true) const;
    // These give a copy, or none.
    std::shared_ptr<UserSupportCardData> GetUserData_SupportCard_ByIndex(int index) const;
    std::shared_ptr<UserWeaponData> GetUserData_Weapon_ByIndex(int index) const;
    std::shared_ptr<UserWeaponData> GetUserData_Weapon_ByID(int userWeaponID) const;
    std::shared_ptr<UserFormationData> GetUserData_Formation_ByIndex(int index) const;
    std::shared_ptr<UserFormationData> GetUserData_Formation_ByID(int userFormationID) const;
    std::shared_ptr<UserFormationData> GetUserData_Formation_ByMasterID(const std::string& masterID) const;
    std::shared_ptr<UserItemData> GetUserData_Item_ByID(int userItemID, bool isReadMaster = true) const;
    std::shared_ptr<UserItemData> GetUserData_Item_ByMasterID(const std::string& masterID,
                                                              bool isReadMaster = true) const;
    std::shared_ptr<UserCostumeData> GetUserData_Costume_ByMasterId(const std::string& masterID) const;
    std::shared_ptr<UserAccessoryData> GetUserData_Accessory_ById(int userAccessoryID) const;
    std::shared_ptr<UserAccessoryData> GetUserData_Accessory_ByMasterId(const std::string& masterID) const;

    int GetItemHaveNum_ByMasterID(const std::string& masterID) const;
    // Kept in both player files at once, each read and written whole: a step that adds several holds a
    // HeldGoods::OneWrite while it does.
    void AddNum_Item_ByMasterID(const std::string& masterID, int amount);
    static void ReadMasterData_Title(UserTitleData& title);

    void UpdateUnitCardSack(const ResponseUserUnitCardSack& cards);
    void UpdateSupportCardSack(const ResponseUserSupportCardSackRootData& cards);
    void UpdateFormationSack(const std::vector<ResponseUserFormationData_Shallow>& formations);
    void UpdateUserExpedition(const ResponseExpeditionTeamData& reply, bool isUpdateSupportSack);
    void RefreshSupConditonForExpedition();
    void UpdateUserExchangeSack(const ResponseUserExchangeSack& reply);
    // These take nothing from the server: they rebuild their collection from the player file.
    void UpdateItemSack();
    void UpdateWeaponSack();
    void UpdateAmuletSack();
    void UpdateCharacterEquipSack();
    void UpdateCostumeSack();
    void UpdateAccessorySack();
    void UpdateLimitBreakItemSack();

    // The quest that is being started, and where the menu returns after it.
    void SetPrepareReceiveQuestData(const std::string& kindID, GameDefine::EQuestKindType kindType,
                                    const std::string& detailID, const std::string& groupID, const std::string& eventID,
                                    int friendUserID);
    void ClearPrepareReceiveQuestData();
    void UpdateRestartQuestData(const ResponseRestartQuestData& quest);
    void UpdateRestartTowerQuestData(const ResponseRestartTowerQuestData& tower);
    std::string ReturnMenuQuestDetailID() const { return returnMenuQuestDetailID; }
    std::string ReturnMenuQuestEventID() const { return returnMenuQuestEventID; }
    std::string ReturnMenuQuestKindID() const { return returnMenuQuestKindID; }
    GameDefine::EQuestKindType ReturnMenuQuestKindType() const { return returnMenuQuestKindType; }
    // The player whose unit supports the next battle; 0 for none.
    int BattleFriendUserID() const { return battleFriendUserID; }
    void SetBattleFriendUserID(int id) { battleFriendUserID = id; }

    std::shared_ptr<UserTowerFloorData> SelectTowerFloor() const { return selectTowerFloor; }
    void SetSelectTowerFloor(std::shared_ptr<UserTowerFloorData> floor) { selectTowerFloor = std::move(floor); }
    int TowerTemporaryId() const { return towerTemporaryId; }
    void SetTowerTemporaryId(int id) { towerTemporaryId = id; }

    std::shared_ptr<UserMultiRaidEventData> SelMultiRaidEventData() const { return selRaidEventData; }
    std::shared_ptr<UserMultiRaidQuestData> SelMultiRaidQuestData() const { return selRaidQuestData; }
    EMultiRaidCategory SelMultiRaidCategory() const { return selMultiRaidCategory; }
    std::string SelMultiRaidDivisionId() const { return selMultiRaidDivisionId; }
    std::string SelMultiRaidConsumptionRateMasterId() const { return selMultiRaidConsumptionRateMasterId; }
    int RaidTemporaryId() const { return raidTemporaryId; }
    void SetSelMultiRaidEventData(std::shared_ptr<UserMultiRaidEventData> event)
    {
        selRaidEventData = std::move(event);
    }
    void SetSelMultiRaidQuestData(std::shared_ptr<UserMultiRaidQuestData> quest)
    {
        selRaidQuestData = std::move(quest);
    }
    void SetSelMultiRaidCategory(EMultiRaidCategory category) { selMultiRaidCategory = category; }
    void SetSelMultiRaidDivisionId(const std::string& id) { selMultiRaidDivisionId = id; }
    void SetSelMultiRaidConsumptionRateMasterId(const std::string& id) { selMultiRaidConsumptionRateMasterId = id; }
    void SetRaidTemporaryId(int id) { raidTemporaryId = id; }
    void ClearRaidData();

    // -1 for a voice that has not been played.
    int FindHomeEventVoicePlayHistoryIndex(const std::string& voiceMasterID) const;
    // True for a feature that has no record.
    bool IsFunctionAllow(GameDefine::EFunctionAllowType type) const;

    // The home screen sets and clears these: the home story that was chosen, the story that must play, and the one
    // that is playing.
    std::shared_ptr<UserHomeAdventureData> PlayHomeAdv;
    std::shared_ptr<ResponseAdventureScriptData> PlayForcedAdvData;
    std::shared_ptr<ResponseAdventureScriptData> PlayForcedAdv;

    // What only the online service filled.
    std::vector<std::string> homeEventVoicePlayHistory;
    std::vector<UserFunctionAllowData> functionAllowDataList;
    EncInt challenge_mission_induction;

private:
    struct Holdings;

    void ClearCollections();
    void InitMeter(UserStaminaData& meter, EChangeValueType value, EChangeValueType maximum, EChangeValueType restTime);
    // True when the value changed, and the change was raised.
    bool Change(EncInt& stored, int value, EChangeValueType kind);
    void KeepCurrencies() const;

    std::unique_ptr<Holdings> holdings;
    EncInt userID;
    int playerFileUserID = 0;
    DateTime localNowTime;

    EncInt gameMoney;
    EncInt zelvoMoney;
    EncInt zelvoMoney_Pay;
    EncInt friendPoint;
    EncInt vsPoint;
    // Set while the player file's balances are taken, which it need not be told again.
    bool isTakingKeptCurrencies = false;
    EncInt noticeCountExpedition;
    EncInt noticeCountFriend;
    EncInt noticeCountMail;
    EncInt noticeCountMission;

    EncInt battleFriendUserID;
    EncString returnMenuQuestDetailID;
    EncString returnMenuQuestEventID;
    EncString returnMenuQuestKindID;
    GameDefine::EQuestKindType returnMenuQuestKindType = GameDefine::EQuestKindType::None;
    std::shared_ptr<UserTowerFloorData> selectTowerFloor;
    EncInt towerTemporaryId;
    std::shared_ptr<UserMultiRaidEventData> selRaidEventData;
    std::shared_ptr<UserMultiRaidQuestData> selRaidQuestData;
    EMultiRaidCategory selMultiRaidCategory = EMultiRaidCategory::None;
    EncString selMultiRaidDivisionId;
    EncString selMultiRaidConsumptionRateMasterId;
    EncInt raidTemporaryId;
};

namespace GameManager {

// The player of this run.
UserData& GetUserData();

} // namespace GameManager

} // namespace VQX
