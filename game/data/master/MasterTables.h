/*
 * Holds the master data in memory as one struct of containers, where the shape of each decides how
 * a row is found and what becomes of duplicates. A KeyedTable keeps the first row of a key, a
 * GroupedTable gathers the rows of a key into a list, and a ListedTable keeps rows by position.
 * Filling again differs too: a KeyedTable leaves known keys as they were, a GroupedTable grows by
 * the new rows, and a ListedTable is replaced, so the first two must be emptied before a clean
 * reload. The entries from RegisterMasterTables fill the struct passed in, so it must outlive
 * them.
 */
#pragma once

#include "game/data/master/MasterClassInfomation.h"
#include "game/data/master/TableShapes.h"
#include "game/data/master/VersionSacks.h"

namespace VQX {

// The containers behind MasterSack, which is their only user.
struct MasterTables {
    KeyedTable<MASTER_DATA_CHARACTER> characterMasterDatas;
    KeyedTable<MASTER_DATA_UNIT_CARD> unitCardMasterDatas;
    KeyedTable<MASTER_DATA_CARD_BASE_UP_PARAMETER> unitCardBaseUpParameterDatas;
    KeyedTable<MASTER_DATA_CARD_INITIAL_PARAMETER> unitCardInitialParameterDatas;
    KeyedTable<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> unitCardBoardParameterDatas;
    KeyedTable<MASTER_DATA_UNIT_CARD_BOARD_BASE_UP> unitCardBoardBaseUpDatas;
    KeyedTable<MASTER_DATA_UNIT_CARD_BOARD_AWAKENING> unitCardBoardAwakeningDatas;
    GroupedTable<MASTER_DATA_UNIT_CARD_LIMIT_BREAK> unitCardBoardLimitBreakDatas;
    // An int key is looked up whatever its value, so 0 or a negative number is not ruled out the
    // way an empty text id is.
    GroupedTable<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS, int> unitCardBoardLimitBreakAddStatusDatas;
    KeyedTable<MASTER_DATA_OHGI_REINFORCE> ohgiReinforceDatas;

    KeyedTable<MASTER_DATA_SUB_CHARACTER> subCharacterMasterDatas;
    KeyedTable<MASTER_DATA_SUPPORT_CARD> supportCardMasterDatas;
    GroupedTable<MASTER_DATA_SUPPORT_CHARA_LEVEL, int> supportCharaLevelMasterDatas;
    KeyedTable<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> supportCharaCalcParamMasterDatas;
    KeyedTable<MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER> supportCharaInitialParamDatas;

    KeyedTable<MASTER_DATA_WEAPON> weaponMasterDatas;
    GroupedTable<MASTER_DATA_WEAPON_LEVEL, int> weaponLevelDatas;
    KeyedTable<MASTER_DATA_WEAPON_REINFORCE_MATERIAL> weaponReinforceMaterialDatas;
    GroupedTable<MASTER_DATA_WEAPON_REINFORCE_PARAM> weaponReinforceParamDatas;
    GroupedTable<MASTER_DATA_WEAPON_REINFORCE_SKILL> weaponReinforceSkillDatas;
    KeyedTable<MASTER_DATA_WEAPON_EQUIPMENT> weaponEquipmentMasterDatas;

    KeyedTable<MASTER_DATA_AMULET> amuletMasterDatas;

    KeyedTable<MASTER_DATA_FORMATION> formationMasterDatas;
    KeyedTable<MASTER_DATA_FORMATION_EFFECT> formationMasterEffectDatas;
    KeyedTable<MASTER_DATA_FORMATION_LEVEL> formationMasterLevelDatas;

    KeyedTable<MASTER_DATA_SKILL> skillMasterDatas;
    KeyedTable<MASTER_DATA_SKILL_EFFECT> skillEffectMasterDatas;
    KeyedTable<MASTER_DATA_SKILL_TEXT> skillTextMasterDatas;
    KeyedTable<MASTER_DATA_SKILL_EFFECT_FORCE> skillEffectForceMasterDatas;
    KeyedTable<MASTER_DATA_ITEM> itemMasterDatas;
    // Has the record type of itemMasterDatas, but rows that share a key all stay, whereas the
    // keyed table holds only the first.
    GroupedTable<MASTER_DATA_ITEM> itemMasterCategoryDatas;
    KeyedTable<MASTER_DATA_ITEM_CATEGORY> itemCategoryMasterDatas;
    KeyedTable<MASTER_DATA_STAMINA_RECOVER_ITEM> staminaItemMasterDatas;
    // Serves access by position. Of two rows with one id the keyed table keeps one and this list
    // both, so the two counts can differ.
    ListedTable<MASTER_DATA_STAMINA_RECOVER_ITEM> staminaItemMasterDatasIndex;

    KeyedTable<MASTER_DATA_COSTUME> costumeMasterDatas;
    KeyedTable<MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND> costumeNoFitAccessoryMasterDatas;
    KeyedTable<MASTER_DATA_ACCESSORY> accessoryMasterDatas;

    KeyedTable<MASTER_DATA_TITLE> titleMasterDatas;
    ListedTable<MASTER_DATA_TITLE> titleMasterDatasIndex;

    KeyedTable<MASTER_DATA_UNIT_CARD_BOARD_MAP> unitCardBoardMapMasterDatas;
    ListedTable<MASTER_DATA_UNIT_CARD_BOARD_MAP> unitCardBoardMapMasterDatasIndex;
    KeyedTable<MASTER_DATA_UNIT_CARD_BOARD_RARE> unitCardBoardRareMasterDatas;
    GroupedTable<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> unitCardBoardAddressDatas;

    KeyedTable<MASTER_DATA_FRAME_LEVEL_WEAPON, int> frameWeaponDatas;
    KeyedTable<MASTER_DATA_FRAME_LEVEL_AMULET, int> frameAmuletDatas;
    KeyedTable<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA, int> frameSupportDatas;

    KeyedTable<MASTER_DATA_ADVENTURE_SCRIPT> adventureScriptDatas;

    KeyedTable<MASTER_DATA_EXPEDITION_FRAME_PRICE, int> expeditionFramePriceDatas;

    KeyedTable<MASTER_DATA_INT_PROPERTY> intPropertyMasterDatas;
    KeyedTable<MASTER_DATA_STRING_PROPERTY> stringPropertyMasterDatas;

    KeyedTable<MASTER_DATA_VOICE> voiceMasterDatas;
    ListedTable<MASTER_DATA_VOICE_EVENT> voiceEventMasterDatas;

    // Not a table of fixed records: it keeps the versions of each sound, and which one answers
    // depends on the time asked for.
    MasterDataSoundSack soundMasterSack;

    GroupedTable<MASTERDATA_EVENT_BOOST_EFFECT> eventBoostEffectMasterDatas;
    // Has the same type as the member above, so swapping the two would compile; only the entry
    // that fills each decides its keys.
    GroupedTable<MASTERDATA_EVENT_BOOST_EFFECT> eventBoostEffectDatas;
    GroupedTable<MASTER_DATA_CAMPAGIN_BOOST> campaginBoostMasterDatas;
    ListedTable<MASTER_DATA_CAMPAGIN_BOOST_GROUP> campaginBoostGroupDatas;

    KeyedTable<MASTER_DATA_RANK, int> rankMasterDatas;
    KeyedTable<MASTER_DATA_RANK, int> rankMasterDatasExpedition;
    KeyedTable<MASTER_DATA_PVE_RANK> pveRankDatas;
    // Rows are merged by server id, so a later delivery overwrites a known version, where a
    // KeyedTable would keep the first.
    MasterDataUrlSack urlMasterSack;
    KeyedTable<MASTER_DATA_FLAVOR_TEXT> flavorTextMasterDatas;
    KeyedTable<MASTER_DATA_BATTLE_PATTERN> battlePatternMasterDatas;

    KeyedTable<MASTER_DATA_POSE_ITEM> poseItemMasterDatas;

    KeyedTable<MASTER_DATA_QUEST_KIND> questKindDatas;

    KeyedTable<MASTER_DATA_BATTLE_AI_CTL> battleAICtls;
    GroupedTable<MASTER_DATA_BATTLE_AI_ACT> battleAIActs;
    KeyedTable<MASTER_DATA_BATTLE_ENEMY> battleEnemyMasterDatas;
    KeyedTable<MASTER_DATA_BATTLE_ITEM_DROP> battleItemDropMasterDatas;
    KeyedTable<MASTER_DATA_BATTLE_PARTY> battlePartyMasterDatas;
    // Reached by position only; finding a stage by its id means going through the list with
    // ForEach.
    ListedTable<MASTER_DATA_BATTLE_STAGE> battleStageMasterDatas;

    // The rows that came with a battle, while it is being set up.
    KeyedTable<MASTER_DATA_SKILL> overrideSkillMasterData;
    // Fill does not replace a key that is already there, so a row left from one battle would win
    // over the next battle's row with the same id unless the table is emptied in between.
    KeyedTable<MASTER_DATA_SKILL_EFFECT> overrideSkillEffectMasterData;
    KeyedTable<MASTER_DATA_BATTLE_AI_CTL> overrideAICtlMasterData;
};

// An entry for every table of the master-data file, in the order of loading. They fill `tables`.
std::vector<MasterClassInfomation> RegisterMasterTables(MasterTables& tables);

} // namespace VQX
