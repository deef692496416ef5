#pragma once

#include "game/core/define/MenuType.h"
#include "game/core/define/RewardTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterClassInfomation.h"
#include "game/data/master/VersionSacks.h"

#include <optional>

namespace VQX {

struct MasterTables;

// All tables that define the game. They are loaded by group and then only read.
//
// No lookup fails: for a table that is not loaded, or an empty or unknown key, it gives no record, an empty text or
// an empty list. The records are shared, and outlive a reload.
class MasterSack {
public:
    static constexpr int AllLevels = -1;

    // The slot of the music that a menu has for itself, or None.
    static MasterDataSoundSack::SoundType GetSoundType(MenuDefine::EMenuType menu);

    MasterSack();
    ~MasterSack();

    // Fills the tables of the groups in `mask` afresh, then links those that have not been linked since `Clear`.
    void SetData(const ResponseMasterDataRoot& root, EMasterClassGroup mask);
    // Moves the tables of the groups from a downloaded root into the kept one.
    void TakeRows(ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh, EMasterClassGroup mask) const;
    void Clear();
    bool IsExistMasterDatas(EMasterClassGroup mask) const;
    std::vector<std::string> GetMasterClassDataNames(EMasterClassGroup mask) const;
    const MasterClassInfomation& GetMasterClassInfomation(const std::string& dataName) const;

    void UpdateUrlMaster(const std::vector<ResponseMasterDataUrl>& rows);
    void UpdateSoundMaster(const std::vector<ResponseMasterDataSound>& rows);

    // While a battle is set up, the rows that came with it hide those of the same id in the tables.
    void SetOverrideData_Skill(const std::vector<ResponseMasterDataSkill>& skills,
                               const std::vector<ResponseMasterDataSkillEffect>& effects);
    void ClearOverrideData_Skill();
    void SetOverrideData_AICtl(const std::vector<ResponseMasterDataBattleAICtl_Deep>& controls);
    void ClearOverrideData_AICtl();

    // By id.
    std::shared_ptr<MASTER_DATA_CHARACTER> GetCharacter(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SUB_CHARACTER> GetSubCharacter(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_COSTUME> GetCostume(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_ACCESSORY> GetAccessory(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_POSE_ITEM> GetPoseItem(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD> GetUnitCard(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_CARD_INITIAL_PARAMETER> GetUnitCardInitialParameter(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_CARD_BASE_UP_PARAMETER> GetUnitCardBaseUpParameter(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetUnitCardBoardParam(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_AWAKENING> GetUnitCardBoardAwakening(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_BASE_UP> GetUnitCardBoardBaseUp(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CARD> GetSupport(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> GetSupportCharaParamCalcMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER>
    GetSupportCharaInitialParameterMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_WEAPON> GetWeapon(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT> GetWeaponEquipment(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_WEAPON_REINFORCE_MATERIAL> GetWeaponReinforceMaterial(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_AMULET> GetAmulet(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_FORMATION> GetFormation(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> GetFormationEffect(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_ITEM> GetItem(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_ITEM_CATEGORY> GetItemCategory(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetStaminaRecoverItem(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SKILL_TEXT> GetSkillTextMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SKILL_EFFECT_FORCE> GetSkillEffectForceMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_TITLE> GetTitle(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_PVE_RANK> GetPvERank(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_QUEST_KIND> GetQuestKind(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> GetAdventureScript(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_VOICE> GetVoiceMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_FLAVOR_TEXT> GetFlavorTextData(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_ENEMY> GetBattleEnemy(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_ITEM_DROP> GetBattleItemDrop(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_PARTY> GetBattleParty(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_PATTERN> GetBattlePattern(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_STAGE> GetBattleStage(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_ITEM_CATEGORY> GetItemCategory_ByItemMasterID(const std::string& itemID) const;

    // By id, with the rows that came with a battle in front of the table.
    std::shared_ptr<MASTER_DATA_SKILL> GetSkill(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_SKILL_EFFECT> GetSkillEffectMaster(const std::string& id) const;
    std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> GetBattleAICTL(const std::string& id) const;

    // One value of a record.
    std::string GetCharacterName(const std::string& id) const;
    std::string GetItemName(const std::string& id) const;
    std::string GetUnitCardName(const std::string& id) const;
    std::string GetSupportName(const std::string& id) const;
    std::string GetWeaponName(const std::string& id) const;
    std::string GetAmuletName(const std::string& id) const;
    std::string GetPvERankName(const std::string& id) const;
    std::string GetFlavorText(const std::string& id) const;
    std::string GetCardLimitBreakMasterID(const std::string& id) const;
    std::string GetStringProperty(const std::string& key) const;
    std::optional<int> GetIntProperty(const std::string& key) const;
    bool IsWeaponReinforceItem(const std::string& itemID) const;
    bool IsAccessoryNoFitKind(const std::string& costumeID, const std::string& kindID) const;

    // 1 for the kinds that have no rarity of their own; -1 for currencies and for an unknown id.
    int Get_RarityData_ByMasterID(const std::string& id, GameDefine::EPresentType type) const;

    // By number, or by two keys.
    std::shared_ptr<MASTER_DATA_RANK> GetRank(int rank) const;
    std::shared_ptr<MASTER_DATA_FRAME_LEVEL_WEAPON> GetFrameLevelWeaponMaster(int level) const;
    std::shared_ptr<MASTER_DATA_FRAME_LEVEL_AMULET> GetFrameLevelAmuletMaster(int level) const;
    std::shared_ptr<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA> GetFrameLevelSupportMaster(int level) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetUnitCardBoardMap(const std::string& boardID,
                                                                         const std::string& cellID) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_RARE> GetUnitCardBoardRare(const std::string& rareID,
                                                                           const std::string& cellID) const;
    std::shared_ptr<MASTER_DATA_OHGI_REINFORCE> GetOhgiReinforce(const std::string& id, int level) const;

    // The price of an expedition team, or -1; and the lowest rank that has so many teams, or 0.
    int GetExpeditionFramePrice(int frameNumber) const;
    int GetExpeditionAddFrameRankByFrameNum(int frameNumber) const;

    // By position in the file. The counts leave out rows that repeat an id.
    std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetStaminaRecoverItem_ByIndex(int index) const;
    int GetStaminaRecoverItemNum() const;
    std::shared_ptr<MASTER_DATA_TITLE> GetTitle_ByIndex(int index) const;
    int GetTitleNum() const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetUnitCardBoardMap(int index) const;
    int GetUnitCardBoardMapNum() const;
    std::shared_ptr<MASTER_DATA_VOICE_EVENT> GetVoiceEventMaster(int index) const;
    int VoiceEventMasterNum() const;

    // The experience curves of swords and support cards: all levels ascending, one, their number, their sorted totals.
    MasterList<MASTER_DATA_WEAPON_LEVEL> GetWeaponLevels(int rarity) const;
    std::shared_ptr<MASTER_DATA_WEAPON_LEVEL> GetWeaponLevelTable(int rarity, int level) const;
    int GetWeponLevelMax_ByRarity(int rarity) const;
    std::vector<int> GetWeaponLevelExpList(int rarity) const;
    MasterList<MASTER_DATA_SUPPORT_CHARA_LEVEL> GetSupportCharaLevels(int rarity) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_LEVEL> GetSupportCharaLevelTable(int rarity, int level) const;
    int GetSupportCharaLevelMax_ByRarity(int rarity) const;
    std::vector<int> GetSupportCharaLevelExpList(int rarity) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_LEVEL> GetSupportCharaLevelByExp(int rarity, int exp) const;

    // The curves of formations and of the player, in table order. What is left to the next step is 0 at the last.
    std::shared_ptr<MASTER_DATA_FORMATION_LEVEL> GetFormationLevelTable(int rarity, int level) const;
    int FormationLevelMax(int rarity) const;
    std::vector<int> GetFormationLevelExpList(int rarity) const;
    int GetFormationLeftExp(int rarity, int exp) const;
    std::vector<int> GetRankLevelExpList() const;
    int GetRankLeftExp(int exp) const;

    // Limit breaks. `exact` asks for a bonus at that very level; `GetLimitBreak_Type_Enable` gives a position, or -1.
    LimitBreakList GetUnitCardLimitBreakList(const std::string& id, int maxLevel = AllLevels) const;
    std::shared_ptr<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> GetLimitBreakAddStatusList(int pattern) const;
    std::shared_ptr<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> GetLimitBreakAddStatus(const std::string& id,
                                                                                    int maxLevel) const;
    bool checkLimitBreak_Type_Enable(const std::string& id, int level, GameDefine::EUnitLimitBreakParameterUpType type,
                                     bool exact) const;
    int GetLimitBreak_Type_Enable(const std::string& id, GameDefine::EUnitLimitBreakParameterUpType type) const;

    // Groups of rows.
    MasterList<MASTER_DATA_ITEM> GetItems_ByCategory(const std::string& categoryID) const;
    MasterList<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> GetUnitCardBoardAddress(const std::string& addressID) const;
    MasterList<MASTER_DATA_WEAPON_REINFORCE_PARAM> GetWeaponReinforceParam(const std::string& id,
                                                                           int maxLevel = AllLevels) const;
    MasterList<MASTER_DATA_WEAPON_REINFORCE_SKILL> GetWeaponReinforceSkill(const std::string& id,
                                                                           int maxLevel = AllLevels) const;
    MasterList<MASTERDATA_EVENT_BOOST_EFFECT> GetEventBoostEffectMasters(const std::string& boostEffectMasterID) const;
    MasterList<MASTERDATA_EVENT_BOOST_EFFECT> GetEventBoostEffectMaster(const std::string& eventBoostEffectID) const;
    MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetCampaginBoostMaster(const std::string& groupID) const;
    MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetCampaginBoostMasterAll() const;
    MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP> GetCampaginBoostGroupMaster() const;
    MasterList<MASTER_DATA_BATTLE_AI_ACT> GetBattleAIActs(const std::string& groupID) const;

    // The item of each material for reinforcing swords; an element is none where the item table lacks it.
    MasterList<MASTER_DATA_ITEM> GetWeaponReinforceItems() const;

    // All ids of a table, ascending; those of the stages in file order.
    std::vector<std::string> GetUnitCardIDList() const;
    std::vector<std::string> GetSupportCardIDList() const;
    std::vector<std::string> GetWeaponIDList() const;
    std::vector<std::string> GetAmuletIDList() const;
    std::vector<std::string> GetAccessoryIDList() const;
    std::vector<std::string> GetBattleStageIDList() const;

    // The link, and the cue of a sound slot, that are in force at a time.
    std::string GetUrl(const std::string& id, DateTime now) const;
    std::string GetSoundName(const std::string& target, DateTime now) const;

    // Whether the server's time of the last change is later than any that is held. `latest` receives the latter.
    bool IsCheckNeedUpdateUrlMaster(std::int64_t serverTime, std::int64_t& latest) const;
    bool IsCheckNeedUpdateSoundMaster(std::int64_t serverTime, std::int64_t& latest) const;

private:
    void Expand(MasterClassInfomation& entry) const;

    std::unique_ptr<MasterTables> tables;
    std::vector<MasterClassInfomation> MasterClassInfos;
};

} // namespace VQX
