#pragma once

#include "game/data/master/MasterClassInfomation.h"

#include <optional>
#include <string>
#include <string_view>

namespace VQX::GameManager {

// The hub's master data.

MasterSack& GetMasterSack();

// Has the thread that makes it read `sack` in place of the hub's tables until it goes, so that the game's records can
// reckon their figures from tables of another's on a thread of another's (the test server, which runs beside a game in
// the same process) without touching the game's own.
class ThreadMasterSack {
public:
    explicit ThreadMasterSack(MasterSack& sack);
    ~ThreadMasterSack();
    ThreadMasterSack(const ThreadMasterSack&) = delete;
    ThreadMasterSack& operator=(const ThreadMasterSack&) = delete;

private:
    MasterSack* previous;
};

// Loads the tables of `groups` from the text of a master-data file. Text that is empty or no JSON object gives false
// and changes nothing.
bool CallbackMasterData(std::string_view text, EMasterClassGroup groups);
// The rows of the file that was loaded last; null before the first.
const ResponseMasterDataRoot* GetMasterDataRoot();

// The link, and the cue of a sound slot, that are in force by the player's clock.
std::string GetMasterStr_Url(const std::string& id);
std::string GetMasterStr_SoundName(const std::string& target);

// The rest are short ways to the lookups of MasterSack, which describes them.
std::shared_ptr<MASTER_DATA_CHARACTER> GetMasterData_Character(const std::string& id);
std::shared_ptr<MASTER_DATA_COSTUME> GetMasterData_Costume(const std::string& id);
std::shared_ptr<MASTER_DATA_ACCESSORY> GetMasterData_Accessory(const std::string& id);
std::shared_ptr<MASTER_DATA_POSE_ITEM> GetMasterData_PoseItem(const std::string& id);
std::shared_ptr<MASTER_DATA_SKILL> GetMasterData_Skill(const std::string& id);
std::shared_ptr<MASTER_DATA_UNIT_CARD> GetMasterData_UnitCard(const std::string& id);
std::vector<std::string> GetMasterDataIdList_UnitCard();
std::shared_ptr<MASTER_DATA_SUPPORT_CARD> GetMasterData_Support(const std::string& id);
std::vector<std::string> GetMasterDataIdList_SupportCard();
std::shared_ptr<MASTER_DATA_WEAPON> GetMasterData_Weapon(const std::string& id);
std::shared_ptr<MASTER_DATA_AMULET> GetMasterData_Amulet(const std::string& id);
std::string GetMasterStr_AmuletName(const std::string& id);
std::vector<std::string> GetMasterDataIdList_Amulet();
std::shared_ptr<MASTER_DATA_FORMATION> GetMasterData_Formation(const std::string& id);
std::shared_ptr<MASTER_DATA_FORMATION_LEVEL> GetMasterData_FormationLevel(int rarity, int level);
int FormationeLevelMax(int rarity);

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetMasterData_UnitCardBoardMap(const std::string& boardID,
                                                                                const std::string& cellID);
std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetMasterData_UnitCardBoardMap(int index);
int GetMasterDataNum_UnitCardBoardMap();
std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_RARE> GetMasterData_UnitCardBoardRare(const std::string& rareID,
                                                                                  const std::string& cellID);
MasterList<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> GetMasterData_UnitCardBoardAddress(const std::string& addressID);
std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetMasterData_UnitCardBoardParam(const std::string& id);
std::shared_ptr<MASTER_DATA_OHGI_REINFORCE> GetMasterData_OhgiReinforce(const std::string& id, int level);

std::shared_ptr<MASTER_DATA_ITEM> GetMasterData_Item(const std::string& id);
std::string GetMasterStr_ItemName(const std::string& id);
MasterList<MASTER_DATA_ITEM> GetMasterDatas_ItemByCategory(const std::string& categoryID);
MasterList<MASTER_DATA_ITEM> GetMasterDatas_WeaponReinforceItem();
std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetMasterData_StaminaRecoverItem(const std::string& id);
std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetMasterData_StaminaRecoverItem_ByIndex(int index);
int GetMasterDataNum_StaminaRecoverItem();
std::shared_ptr<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA> GetMasterData_FrameLevelSupport(int level);
std::shared_ptr<MASTER_DATA_FRAME_LEVEL_WEAPON> GetMasterData_FrameLevelWeapon(int level);
std::shared_ptr<MASTER_DATA_FRAME_LEVEL_AMULET> GetMasterData_FrameLevelAmulet(int level);

std::shared_ptr<MASTER_DATA_TITLE> GetMasterData_Title(const std::string& id);
std::shared_ptr<MASTER_DATA_TITLE> GetMasterData_Title_ByIndex(int index);
int GetMasterDataNum_Title();
std::shared_ptr<MASTER_DATA_PVE_RANK> GetMasterData_PvERank(const std::string& id);
std::string GetMasterStr_PvERankName(const std::string& id);
std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> GetMasterData_AdventureScript(const std::string& id);
MasterList<MASTERDATA_EVENT_BOOST_EFFECT>
GetMasterData_EventBoostEffects_FramEffect(const std::string& eventBoostEffectID);
MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetMasterData_CampaginBoost(const std::string& groupID);
MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetMasterData_CampaginBoost();
MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP> GetMasterData_CampaginBoostGroup();
std::optional<int> GetMasterData_IntProperty(const std::string& key);
std::string GetMasterData_StringProperty(const std::string& key);

} // namespace VQX::GameManager
