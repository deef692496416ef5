/*
 * Holds the loaded master data and gives the rest of the game free functions to query it.
 * CallbackMasterData parses a text, merges its rows into the kept root and fills the stored sack
 * from that root. The lookups then forward to whichever sack GetMasterSack picks: the one a
 * ThreadMasterSack has set on the calling thread, or else the stored one. Loading and
 * GetMasterDataRoot go to the store directly and take no notice of such an override.
 */
#include "game/data/master/MasterLookups.h"

#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/UserData.h"

#include <utility>

namespace VQX::GameManager {

namespace {

// The rows stay here beside the sack because a later load merges into them and fills the sack from
// them again. `masterData` has no value until a text has been parsed.
struct MasterDataStore {
    MasterSack masterSack;
    std::optional<ResponseMasterDataRoot> masterData;
};

PerRun<MasterDataStore> store;

// Each thread starts with null, which means the stored sack, so an override on one thread is not
// seen by another. The pointer does not own the sack.
thread_local MasterSack* threadSack = nullptr;

} // namespace

MasterSack& GetMasterSack()
{
    return threadSack ? *threadSack : store->masterSack;
}

// The sack must outlive this object, since just its address is kept. The exchange saves the old
// pointer and sets the new one in a single step.
ThreadMasterSack::ThreadMasterSack(MasterSack& sack) : previous(std::exchange(threadSack, &sack)) {}

ThreadMasterSack::~ThreadMasterSack()
{
    // Putting back the saved pointer instead of null lets overrides nest: with B made inside A,
    // the end of B brings A back and the end of A brings back what was there before. They must
    // therefore end in reverse order, and on the thread that made them.
    threadSack = previous;
}

bool CallbackMasterData(std::string_view text, EMasterClassGroup groups)
{
    // Parsed into a local root first, so that a text that fails leaves the store untouched.
    auto root = Json::Parse<ResponseMasterDataRoot>(text);
    if (!root)
        return false;

    // A group loaded later, such as the board's, joins the tables kept from before instead of replacing them.
    if (store->masterData)
        store->masterSack.TakeRows(*store->masterData, *root, groups);
    else
        store->masterData = std::move(root);
    // Reads the kept root and not `root`, which was moved from on a first load and has handed over
    // rows on a later one. The true that follows says that the text was parsed, not that it held
    // rows for `groups`.
    store->masterSack.SetData(*store->masterData, groups);
    return true;
}

// The pointer leads into the store. A later load changes the rows behind it in place, so a caller
// that holds on to it sees the merged tables.
const ResponseMasterDataRoot* GetMasterDataRoot()
{
    return store->masterData ? &*store->masterData : nullptr;
}

// The time comes from the player's data even when the sack is a thread's own, so an override
// changes the tables but not the clock.
std::string GetMasterStr_Url(const std::string& id)
{
    return GetMasterSack().GetUrl(id, GetUserData().LocalNowTime());
}

std::string GetMasterStr_SoundName(const std::string& target)
{
    return GetMasterSack().GetSoundName(target, GetUserData().LocalNowTime());
}

// Like the lookups below, this asks for the sack anew on each call, so the answer follows the
// thread's override and the latest load. The result can be null, which NameWithWearer tests for. A
// caller that keeps the shared pointer keeps the row alive.
std::shared_ptr<MASTER_DATA_CHARACTER> GetMasterData_Character(const std::string& id)
{
    return GetMasterSack().GetCharacter(id);
}

std::shared_ptr<MASTER_DATA_COSTUME> GetMasterData_Costume(const std::string& id)
{
    return GetMasterSack().GetCostume(id);
}

std::shared_ptr<MASTER_DATA_ACCESSORY> GetMasterData_Accessory(const std::string& id)
{
    return GetMasterSack().GetAccessory(id);
}

std::shared_ptr<MASTER_DATA_POSE_ITEM> GetMasterData_PoseItem(const std::string& id)
{
    return GetMasterSack().GetPoseItem(id);
}

std::shared_ptr<MASTER_DATA_SKILL> GetMasterData_Skill(const std::string& id)
{
    return GetMasterSack().GetSkill(id);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD> GetMasterData_UnitCard(const std::string& id)
{
    return GetMasterSack().GetUnitCard(id);
}

std::vector<std::string> GetMasterDataIdList_UnitCard()
{
    return GetMasterSack().GetUnitCardIDList();
}

std::shared_ptr<MASTER_DATA_SUPPORT_CARD> GetMasterData_Support(const std::string& id)
{
    return GetMasterSack().GetSupport(id);
}

std::vector<std::string> GetMasterDataIdList_SupportCard()
{
    return GetMasterSack().GetSupportCardIDList();
}

std::shared_ptr<MASTER_DATA_WEAPON> GetMasterData_Weapon(const std::string& id)
{
    return GetMasterSack().GetWeapon(id);
}

std::shared_ptr<MASTER_DATA_AMULET> GetMasterData_Amulet(const std::string& id)
{
    return GetMasterSack().GetAmulet(id);
}

std::string GetMasterStr_AmuletName(const std::string& id)
{
    return GetMasterSack().GetAmuletName(id);
}

std::vector<std::string> GetMasterDataIdList_Amulet()
{
    return GetMasterSack().GetAmuletIDList();
}

std::shared_ptr<MASTER_DATA_FORMATION> GetMasterData_Formation(const std::string& id)
{
    return GetMasterSack().GetFormation(id);
}

std::shared_ptr<MASTER_DATA_FORMATION_LEVEL> GetMasterData_FormationLevel(int rarity, int level)
{
    return GetMasterSack().GetFormationLevelTable(rarity, level);
}

int FormationeLevelMax(int rarity)
{
    return GetMasterSack().FormationLevelMax(rarity);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetMasterData_UnitCardBoardMap(const std::string& boardID,
                                                                                const std::string& cellID)
{
    return GetMasterSack().GetUnitCardBoardMap(boardID, cellID);
}

// Chosen over the overload above by its single int, which is a position and not an id.
std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> GetMasterData_UnitCardBoardMap(int index)
{
    return GetMasterSack().GetUnitCardBoardMap(index);
}

int GetMasterDataNum_UnitCardBoardMap()
{
    return GetMasterSack().GetUnitCardBoardMapNum();
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_RARE> GetMasterData_UnitCardBoardRare(const std::string& rareID,
                                                                                  const std::string& cellID)
{
    return GetMasterSack().GetUnitCardBoardRare(rareID, cellID);
}

// Gives a list and not a single row, so one address id can stand for several rows.
MasterList<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> GetMasterData_UnitCardBoardAddress(const std::string& addressID)
{
    return GetMasterSack().GetUnitCardBoardAddress(addressID);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetMasterData_UnitCardBoardParam(const std::string& id)
{
    return GetMasterSack().GetUnitCardBoardParam(id);
}

std::shared_ptr<MASTER_DATA_OHGI_REINFORCE> GetMasterData_OhgiReinforce(const std::string& id, int level)
{
    return GetMasterSack().GetOhgiReinforce(id, level);
}

std::shared_ptr<MASTER_DATA_ITEM> GetMasterData_Item(const std::string& id)
{
    return GetMasterSack().GetItem(id);
}

// BoostText and GetAttachmentItemName put this name into their texts without looking at the row
// itself.
std::string GetMasterStr_ItemName(const std::string& id)
{
    return GetMasterSack().GetItemName(id);
}

MasterList<MASTER_DATA_ITEM> GetMasterDatas_ItemByCategory(const std::string& categoryID)
{
    return GetMasterSack().GetItems_ByCategory(categoryID);
}

MasterList<MASTER_DATA_ITEM> GetMasterDatas_WeaponReinforceItem()
{
    return GetMasterSack().GetWeaponReinforceItems();
}

std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetMasterData_StaminaRecoverItem(const std::string& id)
{
    return GetMasterSack().GetStaminaRecoverItem(id);
}

std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> GetMasterData_StaminaRecoverItem_ByIndex(int index)
{
    return GetMasterSack().GetStaminaRecoverItem_ByIndex(index);
}

int GetMasterDataNum_StaminaRecoverItem()
{
    return GetMasterSack().GetStaminaRecoverItemNum();
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA> GetMasterData_FrameLevelSupport(int level)
{
    return GetMasterSack().GetFrameLevelSupportMaster(level);
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_WEAPON> GetMasterData_FrameLevelWeapon(int level)
{
    return GetMasterSack().GetFrameLevelWeaponMaster(level);
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_AMULET> GetMasterData_FrameLevelAmulet(int level)
{
    return GetMasterSack().GetFrameLevelAmuletMaster(level);
}

std::shared_ptr<MASTER_DATA_TITLE> GetMasterData_Title(const std::string& id)
{
    return GetMasterSack().GetTitle(id);
}

std::shared_ptr<MASTER_DATA_TITLE> GetMasterData_Title_ByIndex(int index)
{
    return GetMasterSack().GetTitle_ByIndex(index);
}

int GetMasterDataNum_Title()
{
    return GetMasterSack().GetTitleNum();
}

std::shared_ptr<MASTER_DATA_PVE_RANK> GetMasterData_PvERank(const std::string& id)
{
    return GetMasterSack().GetPvERank(id);
}

std::string GetMasterStr_PvERankName(const std::string& id)
{
    return GetMasterSack().GetPvERankName(id);
}

std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> GetMasterData_AdventureScript(const std::string& id)
{
    return GetMasterSack().GetAdventureScript(id);
}

// The boost name and explanation texts take the rows of this list one at a time.
MasterList<MASTERDATA_EVENT_BOOST_EFFECT>
GetMasterData_EventBoostEffects_FramEffect(const std::string& eventBoostEffectID)
{
    return GetMasterSack().GetEventBoostEffectMaster(eventBoostEffectID);
}

MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetMasterData_CampaginBoost(const std::string& groupID)
{
    return GetMasterSack().GetCampaginBoostMaster(groupID);
}

// Leaving out the group asks a different lookup. Passing an empty group id is not the same, as it
// goes to the overload above.
MasterList<MASTER_DATA_CAMPAGIN_BOOST> GetMasterData_CampaginBoost()
{
    return GetMasterSack().GetCampaginBoostMasterAll();
}

MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP> GetMasterData_CampaginBoostGroup()
{
    return GetMasterSack().GetCampaginBoostGroupMaster();
}

// The optional keeps a property that is absent apart from one whose value is 0.
std::optional<int> GetMasterData_IntProperty(const std::string& key)
{
    return GetMasterSack().GetIntProperty(key);
}

// Unlike the integer form, a plain string has no separate state for an absent key, so a caller has
// to judge by the text alone.
std::string GetMasterData_StringProperty(const std::string& key)
{
    return GetMasterSack().GetStringProperty(key);
}

} // namespace VQX::GameManager
