/*
 * Answers the questions that the game asks of its loaded tables, without changing them. A lookup
 * takes a record by key, a group of rows or a position from one table, and some lookups chain
 * through others, such as from an item to its category. Small helpers turn a missing record into
 * an empty text and cut or search the level curves. What is handed out shares the tables' records,
 * while the lists themselves are copies that a caller may reorder or cut.
 */
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/MasterTables.h"
#include "game/data/master/battle/BattleStage.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/Frames.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/League.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/Texts.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"

#include <algorithm>

namespace VQX {

namespace {

// The text is named by a pointer to member, so one helper serves the columns of unrelated record
// types. A missing record reads as empty text, which spares the callers their own null check.
template <class Record>
std::string TextOf(const std::shared_ptr<Record>& record, MasterText Record::* text)
{
    return record ? ((*record).*text)() : std::string();
}

// The front record replaces the whole record behind it; their values are not merged. The result is
// none when neither table has the id.
template <class Record>
std::shared_ptr<Record> FindInEither(const KeyedTable<Record>& front, const KeyedTable<Record>& back,
                                     const std::string& id)
{
    const auto record = front.Find(id);
    return record ? record : back.Find(id);
}

// The ids compare as text, so "10" comes before "9".
template <class Record>
std::vector<std::string> SortedKeys(const KeyedTable<Record>& table)
{
    std::vector<std::string> keys = table.records.Keys();
    Engine::StableSort(keys, std::less<>{});
    return keys;
}

// A negative `maxLevel` keeps them all.
template <class Record>
MasterList<Record> UpToLevel(MasterList<Record> records, MasterInt Record::* level, int maxLevel)
{
    // The list came in by value, so the cut leaves the table's own group whole. With levels 1 to
    // 5, a `maxLevel` of 3 keeps 1, 2 and 3, while 0 is a real limit and drops them all.
    if (maxLevel >= 0)
        std::erase_if(records, [&](const auto& record) { return ((*record).*level)() > maxLevel; });
    return records;
}

// A binary search, so the curve must ascend by level.
template <class Level>
std::shared_ptr<Level> FindLevel(const MasterList<Level>& curve, int level)
{
    const auto found = std::ranges::lower_bound(curve, level, {}, [](const auto& step) { return step->Level(); });
    // The search stops at the first step that is not below the level, hence the second test: in a
    // curve of levels 1, 2 and 4, asking for 3 lands on 4 and gives none.
    return found != curve.end() && (*found)->Level() == level ? *found : nullptr;
}

// The steps of all rarities share one table, so each call copies the list and drops the other
// rarities. The rest keep their table order.
MasterList<MASTER_DATA_FORMATION_LEVEL> FormationCurve(const MasterTables& tables, int rarity)
{
    auto curve = tables.formationMasterLevelDatas.records.Values();
    std::erase_if(curve, [&](const auto& step) { return step->Rarity() != rarity; });
    return curve;
}

// Takes the first threshold above `exp`, which is the nearest one only if the list ascends. With
// 0, 100 and 300, an `exp` of 100 has reached its step and needs 200 more, while 300 gives 0. An
// empty list gives 0 too.
int ExpToNextThreshold(const std::vector<int>& thresholds, int exp)
{
    const auto next = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > exp; });
    return next == thresholds.end() ? 0 : *next - exp;
}

} // namespace

// Like the plain lookups by id that follow, this returns the table's own record rather than a
// copy. A change made through the pointer would show for everyone who holds that record.
std::shared_ptr<MASTER_DATA_CHARACTER> MasterSack::GetCharacter(const std::string& id) const
{
    return tables->characterMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SUB_CHARACTER> MasterSack::GetSubCharacter(const std::string& id) const
{
    return tables->subCharacterMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_COSTUME> MasterSack::GetCostume(const std::string& id) const
{
    return tables->costumeMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_ACCESSORY> MasterSack::GetAccessory(const std::string& id) const
{
    return tables->accessoryMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_POSE_ITEM> MasterSack::GetPoseItem(const std::string& id) const
{
    return tables->poseItemMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD> MasterSack::GetUnitCard(const std::string& id) const
{
    return tables->unitCardMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_CARD_INITIAL_PARAMETER> MasterSack::GetUnitCardInitialParameter(const std::string& id) const
{
    return tables->unitCardInitialParameterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_CARD_BASE_UP_PARAMETER> MasterSack::GetUnitCardBaseUpParameter(const std::string& id) const
{
    return tables->unitCardBaseUpParameterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> MasterSack::GetUnitCardBoardParam(const std::string& id) const
{
    return tables->unitCardBoardParameterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_AWAKENING>
MasterSack::GetUnitCardBoardAwakening(const std::string& id) const
{
    return tables->unitCardBoardAwakeningDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_BASE_UP> MasterSack::GetUnitCardBoardBaseUp(const std::string& id) const
{
    return tables->unitCardBoardBaseUpDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SUPPORT_CARD> MasterSack::GetSupport(const std::string& id) const
{
    return tables->supportCardMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC>
MasterSack::GetSupportCharaParamCalcMaster(const std::string& id) const
{
    return tables->supportCharaCalcParamMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER>
MasterSack::GetSupportCharaInitialParameterMaster(const std::string& id) const
{
    return tables->supportCharaInitialParamDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_WEAPON> MasterSack::GetWeapon(const std::string& id) const
{
    return tables->weaponMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT> MasterSack::GetWeaponEquipment(const std::string& id) const
{
    return tables->weaponEquipmentMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_WEAPON_REINFORCE_MATERIAL>
MasterSack::GetWeaponReinforceMaterial(const std::string& id) const
{
    return tables->weaponReinforceMaterialDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_AMULET> MasterSack::GetAmulet(const std::string& id) const
{
    return tables->amuletMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_FORMATION> MasterSack::GetFormation(const std::string& id) const
{
    return tables->formationMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> MasterSack::GetFormationEffect(const std::string& id) const
{
    return tables->formationMasterEffectDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_ITEM> MasterSack::GetItem(const std::string& id) const
{
    return tables->itemMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_ITEM_CATEGORY> MasterSack::GetItemCategory(const std::string& id) const
{
    return tables->itemCategoryMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> MasterSack::GetStaminaRecoverItem(const std::string& id) const
{
    return tables->staminaItemMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SKILL_TEXT> MasterSack::GetSkillTextMaster(const std::string& id) const
{
    return tables->skillTextMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_SKILL_EFFECT_FORCE> MasterSack::GetSkillEffectForceMaster(const std::string& id) const
{
    return tables->skillEffectForceMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_TITLE> MasterSack::GetTitle(const std::string& id) const
{
    return tables->titleMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_PVE_RANK> MasterSack::GetPvERank(const std::string& id) const
{
    return tables->pveRankDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_QUEST_KIND> MasterSack::GetQuestKind(const std::string& id) const
{
    return tables->questKindDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> MasterSack::GetAdventureScript(const std::string& id) const
{
    return tables->adventureScriptDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_VOICE> MasterSack::GetVoiceMaster(const std::string& id) const
{
    return tables->voiceMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_FLAVOR_TEXT> MasterSack::GetFlavorTextData(const std::string& id) const
{
    return tables->flavorTextMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_BATTLE_ENEMY> MasterSack::GetBattleEnemy(const std::string& id) const
{
    return tables->battleEnemyMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_BATTLE_ITEM_DROP> MasterSack::GetBattleItemDrop(const std::string& id) const
{
    return tables->battleItemDropMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_BATTLE_PARTY> MasterSack::GetBattleParty(const std::string& id) const
{
    return tables->battlePartyMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_BATTLE_PATTERN> MasterSack::GetBattlePattern(const std::string& id) const
{
    return tables->battlePatternMasterDatas.Find(id);
}

std::shared_ptr<MASTER_DATA_BATTLE_STAGE> MasterSack::GetBattleStage(const std::string& id) const
{
    // Stages are held as a list and not by key, so this is a scan from the front, and the first of
    // two rows with the same id wins.
    for (const auto& stage : tables->battleStageMasterDatas.records) {
        // The test for an empty id keeps a row whose own id is blank from matching.
        if (!id.empty() && stage->BattleStageMasterID() == id)
            return stage;
    }
    return nullptr;
}

// Two lookups in a row. An unknown item passes an empty category id on, and that finds no
// category.
std::shared_ptr<MASTER_DATA_ITEM_CATEGORY> MasterSack::GetItemCategory_ByItemMasterID(const std::string& itemID) const
{
    return GetItemCategory(TextOf(GetItem(itemID), &MASTER_DATA_ITEM::ItemCategoryMasterID));
}

// The answer depends on when it is asked: the same id gives the battle's record while the override
// is filled and the table's record after `ClearOverrideData_Skill`. A pointer taken earlier does
// not switch over.
std::shared_ptr<MASTER_DATA_SKILL> MasterSack::GetSkill(const std::string& id) const
{
    return FindInEither(tables->overrideSkillMasterData, tables->skillMasterDatas, id);
}

// Effects are overridden by their own rows, so a battle may replace an effect without replacing a
// skill.
std::shared_ptr<MASTER_DATA_SKILL_EFFECT> MasterSack::GetSkillEffectMaster(const std::string& id) const
{
    return FindInEither(tables->overrideSkillEffectMasterData, tables->skillEffectMasterDatas, id);
}

// Outside a battle the front table is empty, and the search goes straight on to the loaded one.
std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> MasterSack::GetBattleAICTL(const std::string& id) const
{
    return FindInEither(tables->overrideAICtlMasterData, tables->battleAICtls, id);
}

// As with the other names below, an empty text can mean an unknown id or a record whose text is
// empty. To tell them apart, ask for the record itself.
std::string MasterSack::GetCharacterName(const std::string& id) const
{
    return TextOf(GetCharacter(id), &MASTER_DATA_CHARACTER::CharacterName);
}

std::string MasterSack::GetItemName(const std::string& id) const
{
    return TextOf(GetItem(id), &MASTER_DATA_ITEM::ItemName);
}

std::string MasterSack::GetUnitCardName(const std::string& id) const
{
    return TextOf(GetUnitCard(id), &MASTER_DATA_UNIT_CARD::CardName);
}

std::string MasterSack::GetSupportName(const std::string& id) const
{
    return TextOf(GetSupport(id), &MASTER_DATA_SUPPORT_CARD::SupportCharaName);
}

std::string MasterSack::GetWeaponName(const std::string& id) const
{
    return TextOf(GetWeapon(id), &MASTER_DATA_WEAPON::WeaponName);
}

std::string MasterSack::GetAmuletName(const std::string& id) const
{
    return TextOf(GetAmulet(id), &MASTER_DATA_AMULET::AmuletName);
}

std::string MasterSack::GetPvERankName(const std::string& id) const
{
    return TextOf(GetPvERank(id), &MASTER_DATA_PVE_RANK::PveRankName);
}

std::string MasterSack::GetFlavorText(const std::string& id) const
{
    return TextOf(GetFlavorTextData(id), &MASTER_DATA_FLAVOR_TEXT::FlavorText);
}

std::string MasterSack::GetCardLimitBreakMasterID(const std::string& id) const
{
    return TextOf(GetUnitCard(id), &MASTER_DATA_UNIT_CARD::CardLimitBreakMasterID);
}

// A missing key and an empty value look the same here, unlike in `GetIntProperty`.
std::string MasterSack::GetStringProperty(const std::string& key) const
{
    return TextOf(tables->stringPropertyMasterDatas.Find(key), &MASTER_DATA_STRING_PROPERTY::Value);
}

std::optional<int> MasterSack::GetIntProperty(const std::string& key) const
{
    const auto property = tables->intPropertyMasterDatas.Find(key);
    // The optional keeps a stored 0 apart from a key that the table lacks.
    return property ? std::optional(property->Value()) : std::nullopt;
}

// Being listed in the material table is the whole test; no value of the row is read.
bool MasterSack::IsWeaponReinforceItem(const std::string& itemID) const
{
    return GetWeaponReinforceMaterial(itemID) != nullptr;
}

bool MasterSack::IsAccessoryNoFitKind(const std::string& costumeID, const std::string& kindID) const
{
    const auto kinds = tables->costumeNoFitAccessoryMasterDatas.Find(costumeID);
    // A costume without a row excludes no kind, so the answer is false.
    return kinds && kinds->IsNoFitKind(kindID);
}

int MasterSack::Get_RarityData_ByMasterID(const std::string& id, GameDefine::EPresentType type) const
{
    // A generic lambda, because the records share no base type through which `Rarity` could be
    // called.
    const auto rarityOf = [](const auto& record) { return record ? record->Rarity() : -1; };
    using enum GameDefine::EPresentType;
    switch (type) {
    case Weapon:
        return rarityOf(GetWeapon(id));
    case Item:
        return rarityOf(GetItem(id));
    case UnitCard:
        return rarityOf(GetUnitCard(id));
    case SupportCard:
        return rarityOf(GetSupport(id));
    case Amulet:
        return rarityOf(GetAmulet(id));
    case Formation:
        return rarityOf(GetFormation(id));
    case Costume:
    case Title:
    case Accessory:
    case PoseItem:
        // These kinds answer without a lookup, so the id plays no part in the result.
        return 1;
    default:
        return -1;
    }
}

// Ranks are found by their number as the key, not by their position in the table.
std::shared_ptr<MASTER_DATA_RANK> MasterSack::GetRank(int rank) const
{
    return tables->rankMasterDatas.Find(rank);
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_WEAPON> MasterSack::GetFrameLevelWeaponMaster(int level) const
{
    return tables->frameWeaponDatas.Find(level);
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_AMULET> MasterSack::GetFrameLevelAmuletMaster(int level) const
{
    return tables->frameAmuletDatas.Find(level);
}

std::shared_ptr<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA> MasterSack::GetFrameLevelSupportMaster(int level) const
{
    return tables->frameSupportDatas.Find(level);
}

// `PairKey` makes one key of the two ids, so that a cell is found directly instead of by a search
// through its board. The overload that takes a number goes by position.
std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> MasterSack::GetUnitCardBoardMap(const std::string& boardID,
                                                                                 const std::string& cellID) const
{
    return tables->unitCardBoardMapMasterDatas.Find(PairKey(boardID, cellID));
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_RARE> MasterSack::GetUnitCardBoardRare(const std::string& rareID,
                                                                                   const std::string& cellID) const
{
    return tables->unitCardBoardRareMasterDatas.Find(PairKey(rareID, cellID));
}

std::shared_ptr<MASTER_DATA_OHGI_REINFORCE> MasterSack::GetOhgiReinforce(const std::string& id, int level) const
{
    // The level joins the key as decimal text, so level 3 is looked up as "3".
    return tables->ohgiReinforceDatas.Find(PairKey(id, std::to_string(level)));
}

int MasterSack::GetExpeditionFramePrice(int frameNumber) const
{
    const auto price = tables->expeditionFramePriceDatas.Find(frameNumber);
    // The fallback is -1 and not 0, so that it can't be taken for a price of nothing.
    return price ? price->PurchasePrice() : -1;
}

int MasterSack::GetExpeditionAddFrameRankByFrameNum(int frameNumber) const
{
    // Reads a second table of ranks that has the number of teams as its key, so the ranks need not
    // be searched.
    const auto rank = tables->rankMasterDatasExpedition.Find(frameNumber);
    return rank ? rank->Rank() : 0;
}

// The positions come from a list that is separate from the table by id, while
// `GetStaminaRecoverItemNum` counts the latter.
std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM> MasterSack::GetStaminaRecoverItem_ByIndex(int index) const
{
    return tables->staminaItemMasterDatasIndex.At(index);
}

int MasterSack::GetStaminaRecoverItemNum() const
{
    return tables->staminaItemMasterDatas.Count();
}

std::shared_ptr<MASTER_DATA_TITLE> MasterSack::GetTitle_ByIndex(int index) const
{
    // The list of positions may be longer than the count, which leaves out repeated ids. With 10
    // rows of which one repeats an id, the count is 9 and index 9 gives none. A negative index
    // passes this test and is left to `At`.
    return index < GetTitleNum() ? tables->titleMasterDatasIndex.At(index) : nullptr;
}

int MasterSack::GetTitleNum() const
{
    return tables->titleMasterDatas.Count();
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_MAP> MasterSack::GetUnitCardBoardMap(int index) const
{
    return tables->unitCardBoardMapMasterDatasIndex.At(index);
}

int MasterSack::GetUnitCardBoardMapNum() const
{
    return tables->unitCardBoardMapMasterDatas.Count();
}

std::shared_ptr<MASTER_DATA_VOICE_EVENT> MasterSack::GetVoiceEventMaster(int index) const
{
    return tables->voiceEventMasterDatas.At(index);
}

// Here the count and the positions come from the same table, unlike with the titles.
int MasterSack::VoiceEventMasterNum() const
{
    return tables->voiceEventMasterDatas.Count();
}

MasterList<MASTER_DATA_WEAPON_LEVEL> MasterSack::GetWeaponLevels(int rarity) const
{
    return tables->weaponLevelDatas.Group(rarity);
}

// Relies on the group being in ascending order of level, as `FindLevel` searches by halves.
std::shared_ptr<MASTER_DATA_WEAPON_LEVEL> MasterSack::GetWeaponLevelTable(int rarity, int level) const
{
    return FindLevel(tables->weaponLevelDatas.Group(rarity), level);
}

int MasterSack::GetWeponLevelMax_ByRarity(int rarity) const
{
    // The warning is for a table with no groups at all. A rarity that is merely unknown gives 0
    // without one.
    if (tables->weaponLevelDatas.groups.empty())
        Log::Warning("no weaponLevelDatas\n");
    // The number of steps serves as the highest level, which holds while the levels run from 1
    // without a gap: steps 1 to 50 give 50.
    return static_cast<int>(tables->weaponLevelDatas.Group(rarity).size());
}

// Sorted by experience, so the positions in this list need not follow the order of the rows.
std::vector<int> MasterSack::GetWeaponLevelExpList(int rarity) const
{
    return SortedExpThresholds(tables->weaponLevelDatas.Group(rarity));
}

MasterList<MASTER_DATA_SUPPORT_CHARA_LEVEL> MasterSack::GetSupportCharaLevels(int rarity) const
{
    return tables->supportCharaLevelMasterDatas.Group(rarity);
}

// Has the same need of an ascending curve as `GetWeaponLevelTable`.
std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_LEVEL> MasterSack::GetSupportCharaLevelTable(int rarity, int level) const
{
    return FindLevel(tables->supportCharaLevelMasterDatas.Group(rarity), level);
}

int MasterSack::GetSupportCharaLevelMax_ByRarity(int rarity) const
{
    if (tables->supportCharaLevelMasterDatas.groups.empty())
        Log::Warning("no supportCharaLevelMasterDatas\n");
    // Counts steps in the same way as for swords, so it too depends on levels that run from 1
    // without a gap.
    return static_cast<int>(tables->supportCharaLevelMasterDatas.Group(rarity).size());
}

std::vector<int> MasterSack::GetSupportCharaLevelExpList(int rarity) const
{
    return SortedExpThresholds(tables->supportCharaLevelMasterDatas.Group(rarity));
}

// Finds the level that a total of experience has reached. With totals of 0, 100 and 300 for levels
// 1 to 3, an `exp` of 150 stops at level 3 and steps back to 2.
std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_LEVEL> MasterSack::GetSupportCharaLevelByExp(int rarity, int exp) const
{
    const auto& curve = tables->supportCharaLevelMasterDatas.Group(rarity);
    for (const auto& step : curve) {
        // The comparison is strict, so an `exp` of exactly 100 already counts as level 2. If even
        // the first step lies above `exp`, the level before it is looked up and gives none.
        if (step->Exp() > exp)
            return FindLevel(curve, step->Level() - 1);
    }
    // No step lies above `exp`, so the last one has been reached.
    return curve.empty() ? nullptr : curve.back();
}

std::shared_ptr<MASTER_DATA_FORMATION_LEVEL> MasterSack::GetFormationLevelTable(int rarity, int level) const
{
    // The rarity and the level form one key, built by the record type itself, so this needs
    // neither a curve nor an order of levels.
    return tables->formationMasterLevelDatas.Find(
        MASTER_DATA_FORMATION_LEVEL::CreateDicFormationLevelKey(rarity, level));
}

int MasterSack::FormationLevelMax(int rarity) const
{
    // Unlike the limits of swords and support cards, this reads the levels themselves, so gaps and
    // order don't matter. A rarity without steps gives 0.
    int highest = 0;
    for (const auto& step : FormationCurve(*tables, rarity))
        highest = std::max(highest, step->Level());
    return highest;
}

std::vector<int> MasterSack::GetFormationLevelExpList(int rarity) const
{
    // Keeps the table's order and does not sort, so `GetFormationLeftExp` depends on rows that
    // ascend.
    return ExpThresholds(FormationCurve(*tables, rarity));
}

int MasterSack::GetFormationLeftExp(int rarity, int exp) const
{
    // `exp` is compared with the thresholds as a total, not as progress within the current level.
    // An unknown rarity gives 0, just as the last step does.
    return ExpToNextThreshold(GetFormationLevelExpList(rarity), exp);
}

std::vector<int> MasterSack::GetRankLevelExpList() const
{
    // One curve serves all players, so nothing is filtered out, and the order is again that of the
    // table.
    return ExpThresholds(tables->rankMasterDatas.records.Values());
}

int MasterSack::GetRankLeftExp(int exp) const
{
    return ExpToNextThreshold(GetRankLevelExpList(), exp);
}

LimitBreakList MasterSack::GetUnitCardLimitBreakList(const std::string& id, int maxLevel) const
{
    // The limit applies to the count of limit breaks in each row. The default of `AllLevels` is
    // negative and so keeps the whole group.
    return UpToLevel(tables->unitCardBoardLimitBreakDatas.Group(id),
                     &MASTER_DATA_UNIT_CARD_LIMIT_BREAK::LimitBreakCount, maxLevel);
}

std::shared_ptr<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> MasterSack::GetLimitBreakAddStatusList(int pattern) const
{
    // A pattern is a group of rows, of which the first is given; a pattern without rows gives
    // none.
    return ElementOrEmpty(tables->unitCardBoardLimitBreakAddStatusDatas.Group(pattern), 0);
}

// Gives the rates of the last status step within the limit. With such steps at count 1 for pattern
// 5 and at count 3 for pattern 6, a `maxLevel` of 2 gives pattern 5 and a `maxLevel` of 3 gives
// pattern 6.
std::shared_ptr<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> MasterSack::GetLimitBreakAddStatus(const std::string& id,
                                                                                            int maxLevel) const
{
    std::shared_ptr<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> rates;
    for (const auto& step : tables->unitCardBoardLimitBreakDatas.Group(id)) {
        // A negative `maxLevel` has no special meaning here, so `AllLevels` does not select all
        // steps as it does for the list.
        if (step->Status() == GameDefine::EUnitLimitBreakParameterUpType::StatusUp &&
            step->LimitBreakCount() <= maxLevel)
            rates = GetLimitBreakAddStatusList(step->Value());
    }
    return rates;
}

bool MasterSack::checkLimitBreak_Type_Enable(const std::string& id, int level,
                                             GameDefine::EUnitLimitBreakParameterUpType type, bool exact) const
{
    return std::ranges::any_of(tables->unitCardBoardLimitBreakDatas.Group(id), [&](const auto& step) {
        // For a step at count 2 and a `level` of 3, the exact question is answered with false and
        // the other with true, since that step has been passed.
        return step->Status() == type && (exact ? step->LimitBreakCount() == level : step->LimitBreakCount() <= level);
    });
}

int MasterSack::GetLimitBreak_Type_Enable(const std::string& id, GameDefine::EUnitLimitBreakParameterUpType type) const
{
    const auto& steps = tables->unitCardBoardLimitBreakDatas.Group(id);
    const auto found = std::ranges::find_if(steps, [&](const auto& step) { return step->Status() == type; });
    // This is the position from 0 within the group, not a count of limit breaks. It fits the list
    // from `GetUnitCardLimitBreakList` for the same id when that list is not cut by a level.
    return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
}

MasterList<MASTER_DATA_ITEM> MasterSack::GetItems_ByCategory(const std::string& categoryID) const
{
    // Reads a table that is already grouped by category, so the items need not be searched.
    return tables->itemMasterCategoryDatas.Group(categoryID);
}

MasterList<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> MasterSack::GetUnitCardBoardAddress(const std::string& addressID) const
{
    return tables->unitCardBoardAddressDatas.Group(addressID);
}

MasterList<MASTER_DATA_WEAPON_REINFORCE_PARAM> MasterSack::GetWeaponReinforceParam(const std::string& id,
                                                                                   int maxLevel) const
{
    // With rows at sword levels 5, 10 and 15, a `maxLevel` of 10 keeps the first two.
    return UpToLevel(tables->weaponReinforceParamDatas.Group(id), &MASTER_DATA_WEAPON_REINFORCE_PARAM::WeaponLevel,
                     maxLevel);
}

MasterList<MASTER_DATA_WEAPON_REINFORCE_SKILL> MasterSack::GetWeaponReinforceSkill(const std::string& id,
                                                                                   int maxLevel) const
{
    // Cut by sword level in the same way as the parameters, so the same limit gives matching
    // lists.
    return UpToLevel(tables->weaponReinforceSkillDatas.Group(id), &MASTER_DATA_WEAPON_REINFORCE_SKILL::WeaponLevel,
                     maxLevel);
}

// This and the next method return the same type of record from two tables that are grouped by
// different ids. Their names differ by one letter, so an id passed to the wrong one still
// compiles.
MasterList<MASTERDATA_EVENT_BOOST_EFFECT>
MasterSack::GetEventBoostEffectMasters(const std::string& boostEffectMasterID) const
{
    return tables->eventBoostEffectMasterDatas.Group(boostEffectMasterID);
}

MasterList<MASTERDATA_EVENT_BOOST_EFFECT>
MasterSack::GetEventBoostEffectMaster(const std::string& eventBoostEffectID) const
{
    return tables->eventBoostEffectDatas.Group(eventBoostEffectID);
}

MasterList<MASTER_DATA_CAMPAGIN_BOOST> MasterSack::GetCampaginBoostMaster(const std::string& groupID) const
{
    return tables->campaginBoostMasterDatas.Group(groupID);
}

MasterList<MASTER_DATA_CAMPAGIN_BOOST> MasterSack::GetCampaginBoostMasterAll() const
{
    MasterList<MASTER_DATA_CAMPAGIN_BOOST> all;
    // Gathers the rows of all groups into one flat list; the group that a row came from is not
    // marked.
    tables->campaginBoostMasterDatas.ForEach([&](const auto& boost) { all.push_back(boost); });
    return all;
}

MasterList<MASTER_DATA_CAMPAGIN_BOOST_GROUP> MasterSack::GetCampaginBoostGroupMaster() const
{
    // Returns a copy of the list, so sorting it leaves the table as it was.
    return tables->campaginBoostGroupDatas.records;
}

MasterList<MASTER_DATA_BATTLE_AI_ACT> MasterSack::GetBattleAIActs(const std::string& groupID) const
{
    return tables->battleAIActs.Group(groupID);
}

MasterList<MASTER_DATA_ITEM> MasterSack::GetWeaponReinforceItems() const
{
    MasterList<MASTER_DATA_ITEM> items;
    // Walks the materials and looks up each id in the item table. A missing item still takes its
    // place as none, so callers must test the elements before they use them.
    for (const auto& [itemID, material] : tables->weaponReinforceMaterialDatas.records)
        items.push_back(GetItem(itemID));
    return items;
}

std::vector<std::string> MasterSack::GetUnitCardIDList() const
{
    // Sorted as text, as are the other lists of ids taken from tables by key.
    return SortedKeys(tables->unitCardMasterDatas);
}

std::vector<std::string> MasterSack::GetSupportCardIDList() const
{
    return SortedKeys(tables->supportCardMasterDatas);
}

std::vector<std::string> MasterSack::GetWeaponIDList() const
{
    return SortedKeys(tables->weaponMasterDatas);
}

std::vector<std::string> MasterSack::GetAmuletIDList() const
{
    return SortedKeys(tables->amuletMasterDatas);
}

std::vector<std::string> MasterSack::GetAccessoryIDList() const
{
    return SortedKeys(tables->accessoryMasterDatas);
}

std::vector<std::string> MasterSack::GetBattleStageIDList() const
{
    std::vector<std::string> ids;
    // Stages are a list without keys, so repeated ids stay in the result.
    for (const auto& stage : tables->battleStageMasterDatas.records)
        ids.push_back(stage->BattleStageMasterID());
    return ids;
}

std::string MasterSack::GetUrl(const std::string& id, DateTime now) const
{
    // The caller supplies the time, so the same arguments give the same link until the rows are
    // updated.
    return tables->urlMasterSack.GetUrl(id, now);
}

std::string MasterSack::GetSoundName(const std::string& target, DateTime now) const
{
    return tables->soundMasterSack.GetSound(target, now);
}

// `latest` is written whatever the answer is. The comparison is strict: if 100 is held, a server
// time of 100 asks for no update and 101 does. Asking changes nothing in the table;
// `UpdateUrlMaster` takes the new rows.
bool MasterSack::IsCheckNeedUpdateUrlMaster(std::int64_t serverTime, std::int64_t& latest) const
{
    latest = tables->urlMasterSack.LatestUpdateUnixTime();
    return latest < serverTime;
}

// Follows the same rule for the sounds, whose time is kept apart from that of the links, so one
// may need an update without the other.
bool MasterSack::IsCheckNeedUpdateSoundMaster(std::int64_t serverTime, std::int64_t& latest) const
{
    latest = tables->soundMasterSack.LatestUpdateUnixTime();
    return latest < serverTime;
}

} // namespace VQX
