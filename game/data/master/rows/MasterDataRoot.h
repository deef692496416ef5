/*
 * Gathers the game's static tables in one object that owns all their rows by value. Where a row
 * type has a shallow and a deep form, the table takes the shallow one, so a link to another table
 * is an id to be looked up there, whereas the deep forms carry the linked rows inside them. The
 * tables are plain vectors with no index by id, so a lookup needs a search or an index kept
 * elsewhere. Growing or replacing a vector invalidates pointers and references to its rows.
 */
#pragma once

#include "game/Prelude.h"
#include "game/data/master/rows/BattleRows.h"
#include "game/data/master/rows/BoardRows.h"
#include "game/data/master/rows/BoostRows.h"
#include "game/data/master/rows/CostumeRows.h"
#include "game/data/master/rows/FormationRows.h"
#include "game/data/master/rows/ItemRows.h"
#include "game/data/master/rows/ProgressRows.h"
#include "game/data/master/rows/QuestRows.h"
#include "game/data/master/rows/ResourceRows.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/rows/SupportRows.h"
#include "game/data/master/rows/TextRows.h"
#include "game/data/master/rows/UnitRows.h"
#include "game/data/master/rows/WeaponRows.h"

#include <vector>

namespace VQX {

// The master-data file: one array of rows for each table. A table that the file lacks has no rows.
struct ResponseMasterDataRoot {
    std::vector<ResponseMasterDataAmulet> MASTER_DATA_AMULET;
    std::vector<ResponseMasterDataUnitCard_Shallow> MASTER_DATA_CARD;
    std::vector<ResponseMasterDataCharacter> MASTER_DATA_CHARACTER;
    std::vector<ResponseMasterDataCostume> MASTER_DATA_COSTUME;
    std::vector<ResponseMasterDataCostumeNoFitAccessoryKind> MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND;
    std::vector<ResponseMasterDataAccessory> MASTER_DATA_ACCESSORY;
    // Each row has eight effect ids, one for each panel, which refer to rows of
    // MASTER_DATA_FORMATION_EFFECT.
    std::vector<ResponseMasterDataFormation_Shallow> MASTER_DATA_FORMATION;
    std::vector<ResponseMasterDataFormationEffect> MASTER_DATA_FORMATION_EFFECT;
    // Level rows have no id of their own: a row is found by rarity and level together. The weapon
    // and support level tables have the same layout through LevelRow.
    std::vector<ResponseMasterDataFormationLevel> MASTER_DATA_FORMATION_LEVEL;
    std::vector<ResponseMasterDataIntProperty> MASTER_DATA_INT_PROPERTY;
    // The table's name has OUTGAME in it, though the row type is plain ResponseMasterDataItem. Its
    // item_category_master_id refers to MASTER_DATA_ITEM_CATEGORY.
    std::vector<ResponseMasterDataItem> MASTER_DATA_OUTGAME_ITEM;
    std::vector<ResponseMasterDataItemCategory> MASTER_DATA_ITEM_CATEGORY;
    std::vector<ResponseMasterDataRank> MASTER_DATA_RANK;
    std::vector<ResponseMasterDataStaminaRecoverItem> MASTER_DATA_STAMINA_RECOVER_ITEM;
    std::vector<ResponseMasterDataPoseItem> MASTER_DATA_POSE_ITEM;
    std::vector<ResponseMasterDataSubCharacter> MASTER_DATA_SUB_CHARACTER;
    // A row holds four links: three ids into MASTER_DATA_SUPPORT_CHARA_PARAM_CALC, one each for
    // sin, gi and tai, and one id into MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER, whose row
    // holds all three starting values.
    std::vector<ResponseMasterDataSupportCard_Shallow> MASTER_DATA_SUPPORT_CHARA;
    std::vector<ResponseMasterDataSupportCharaLevel> MASTER_DATA_SUPPORT_CHARA_LEVEL;
    std::vector<ResponseMasterDataSupportCharaParamCalc> MASTER_DATA_SUPPORT_CHARA_PARAM_CALC;
    std::vector<ResponseMasterDataSupportCharaInitialParameter> MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER;
    std::vector<ResponseMasterDataTitle> MASTER_DATA_TITLE;
    std::vector<ResponseMasterDataWeapon> MASTER_DATA_WEAPON;
    std::vector<ResponseMasterDataWeaponLevel> MASTER_DATA_WEAPON_LEVEL;
    std::vector<ResponseMasterDataWeaponEquipment> MASTER_DATA_WEAPON_EQUIPMENT;
    // A skill names up to three rows of MASTER_DATA_SKILL_EFFECT by id.
    std::vector<ResponseMasterDataSkill> MASTER_DATA_SKILL;
    std::vector<ResponseMasterDataSkillEffect> MASTER_DATA_SKILL_EFFECT;
    std::vector<ResponseMasterDataSkillText> MASTER_DATA_SKILL_TEXT;
    std::vector<ResponseMasterDataSkillEffectForce> MASTER_DATA_SKILL_EFFECT_FORCE;
    std::vector<ResponseMasterDataStringProperty> MASTER_DATA_STRING_PROPERTY;
    std::vector<ResponseMasterDataWeaponReinforceMaterial> MASTER_DATA_WEAPON_REINFORCE_MATERIAL;
    std::vector<ResponseMasterDataWeaponReinforceParam> MASTER_DATA_WEAPON_REINFORCE_PARAM;
    std::vector<ResponseMasterDataWeaponReinforceSkill> MASTER_DATA_WEAPON_REINFORCE_SKILL;
    std::vector<ResponseMasterDataUnitCardBoardMap> MASTER_DATA_CARD_BOARD;
    std::vector<ResponseMasterDataCardBaseUpParameter> MASTER_DATA_CARD_BASE_UP_PARAMETER;
    std::vector<ResponseMasterDataCardInitialParameter> MASTER_DATA_CARD_INITIAL_PARAMETER;
    std::vector<ResponseMasterDataUnitCardBoardRare> MASTER_DATA_CARD_BOARD_RARE;
    std::vector<ResponseMasterDataUnitCardBoardAddress> MASTER_DATA_CARD_BOARD_ADDRESS;
    std::vector<ResponseMasterDataUnitCardBoardParameter> MASTER_DATA_CARD_BOARD_PARAMETER;
    std::vector<ResponseMasterDataUnitCardBoardBaseUp> MASTER_DATA_CARD_BOARD_BASE_UP;
    std::vector<ResponseMasterDataUnitCardBoardAwakening> MASTER_DATA_CARD_BOARD_AWAKENING;
    std::vector<ResponseMasterDataUnitCardLimitBreak> MASTER_DATA_CARD_LIMIT_BREAK;
    std::vector<ResponseMasterDataLimitBreakAddStatus> MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS;
    std::vector<ResponseMasterDataOhgiReinforceData> MASTER_DATA_OHGI_REINFORCE;
    std::vector<ResponseMasterDataUrl> MASTER_DATA_URL;
    // The row type is the same one that ResponseMasterDataSoundList carries, so a change to its
    // keys affects both this file and that reply. MASTER_DATA_URL is tied to
    // ResponseMasterDataUrlList in the same way.
    std::vector<ResponseMasterDataSound> MASTER_DATA_RESOURCE_SOUND;
    std::vector<ResponseMasterDataVoice> MASTER_DATA_VOICE;
    std::vector<ResponseMasterDataVoiceEvent> MASTER_DATA_VOICE_EVENT;
    std::vector<ResponseMasterDataAdventureScript> MASTER_DATA_ADVENTURE_SCRIPT;
    std::vector<ResponseMasterDataExpeditionFramePrice> MASTER_DATA_EXPEDITION_FRAME_PRICE;
    std::vector<ResponseMasterDataPveRank> MASTER_DATA_PVE_RANK;
    // The three frame tables have identical columns from FrameLevelRow but distinct row types, so
    // the compiler rejects assigning one table to another.
    std::vector<ResponseMasterDataFrameWeapon> MASTER_DATA_FRAME_LEVEL_WEAPON;
    std::vector<ResponseMasterDataFrameAmulet> MASTER_DATA_FRAME_LEVEL_AMULET;
    std::vector<ResponseMasterDataFrameSupport> MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA;
    std::vector<ResponseMasterDataEventBoostEffect> MASTER_DATA_EVENT_BOOST_EFFECT;
    // The row type is spelled Campagin and the table CAMPAIGN, so a text search for one misses the
    // other.
    std::vector<ResponseMasterDataCampaginBoost> MASTER_DATA_CAMPAIGN_BOOST;
    std::vector<ResponseMasterDataCampaginBoostGroup> MASTER_DATA_CAMPAIGN_BOOST_GROUP;
    std::vector<ResponseMasterDataFlavorText> MASTER_DATA_FLAVOR_TEXT;
    std::vector<ResponseMasterDataBattleAICtl_Shallow> MASTER_DATA_BATTLE_AI_CTL;
    std::vector<ResponseMasterDataBattleAIAct> MASTER_DATA_BATTLE_AI_ACT;
    std::vector<ResponseMasterDataBattleEnemy_Shallow> MASTER_DATA_BATTLE_ENEMY;
    std::vector<ResponseMasterDataBattleItemDrop_Shallow> MASTER_DATA_BATTLE_ITEM_DROP;
    std::vector<ResponseMasterDataBattleParty_Shallow> MASTER_DATA_BATTLE_PARTY;
    // These are shallow stages; a stage with its parties nested is a
    // ResponseMasterDataBattleStage_Deep, which is a separate type and has no table here.
    std::vector<ResponseMasterDataBattleStage_Shallow> MASTER_DATA_BATTLE_STAGE;
    std::vector<ResponseMasterDataBattlePattern> MASTER_DATA_BATTLE_PATTERN;
    std::vector<ResponseMasterDataQuestKind_Shallow> MASTER_DATA_QUEST_KIND;

    void ListFields(Fields& fields);
};

} // namespace VQX
