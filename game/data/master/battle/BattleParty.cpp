/*
 * Fills the records of a wave's enemies and of their placement by one of two routes. The shallow
 * route keeps only ids, which Expansion_FromSack later exchanges for records from the master data;
 * the deep route builds most of those records at once from nested rows. Both first store the
 * values that the two row forms share. A slot index means the same enemy in the ids, the values
 * and the records.
 */
#include "game/data/master/battle/BattleParty.h"

#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleDrop.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/master/rows/BattleRows.h"

namespace VQX {

void MASTER_DATA_BATTLE_PATTERN::SetData(const ResponseMasterDataBattlePattern& row)
{
    BattlePatternMasterID = row.battle_pattern_master_id;
    CenterPosX = row.center_posx;
    CenterPosY = row.center_posy;
    GetEnemyPosX = row.enemy_posx;
    GetEnemyPosY = row.enemy_posy;
}

void MASTER_DATA_BATTLE_PARTY::SetPlainValues(const BattlePartyRow& row)
{
    BattlePartyMasterID = row.battle_party_master_id;
    InputCamera = row.input_camera;
    DefaultCamera = row.default_camera;
    GetBattleEnemyUUID = row.enemy_uuid;
    GetBattleAICtlID = row.battle_ai_ctl_master_id;
    GetBattleEnemyNowLife = row.now_life;
    levelList = row.level;
    battleAILevelList = row.battle_ai_level;
    is_bossList = row.is_boss;
    _setDemo(row.demo);
}

// Splits the text at commas, so "3,in,win" gives demo_unit 3, enter "in" and victory "win". A
// first piece that does not parse as a number gives 0, which GetDemo matches to no slot.
void MASTER_DATA_BATTLE_PARTY::_setDemo(const std::string& text)
{
    enum EDemo { Unit, Ent, Vic };
    const auto pieces = Strings::Split(text, ',');
    demo_unit = Strings::ParseInt(ElementOrEmpty(pieces, Unit)).value_or(0);
    demo = {.enter = ElementOrEmpty(pieces, Ent), .victory = ElementOrEmpty(pieces, Vic)};
}

void MASTER_DATA_BATTLE_PARTY::SetData_Shallow(const ResponseMasterDataBattleParty_Shallow& row)
{
    SetPlainValues(row);
    BattlePatternMasterID = row.battle_pattern_master_id;
    GetBattleEnemyMasterID = row.battle_enemy_master_id;
    GetBattleItemDropMasterID = row.battle_item_drop_master_id;
}

void MASTER_DATA_BATTLE_PARTY::SetData_Deep(const ResponseMasterDataBattleParty_Deep& row)
{
    // This must come before the loop, which reads GetBattleAICtlID to look up the AI controls.
    SetPlainValues(row);
    BattlePatternMasterID = row.battle_pattern_master_id->battle_pattern_master_id;
    exp_battle_pattern_master_data = MASTER_DATA_BATTLE_PATTERN::Create(row.battle_pattern_master_id);
    for (int slot = 0; slot < MAX_ENEMY_NUM; ++slot) {
        const auto& enemy = row.battle_enemy_master_id[slot];
        GetBattleEnemyMasterID.Set(slot, enemy->battle_enemy_master_id);
        exp_battle_enemy_master_data_list[slot] = MASTER_DATA_BATTLE_ENEMY::Create(enemy);

        const auto& itemDrop = row.battle_item_drop_master_id[slot];
        GetBattleItemDropMasterID.Set(slot, itemDrop->battle_item_drop_master_id);
        exp_battle_item_drop_master_data_list[slot] = MASTER_DATA_BATTLE_ITEM_DROP::Create(itemDrop);

        // The row nests enemies and drops but gives an AI control only as an id, so this record
        // comes from the shared master data.
        exp_battle_ai_ctl_master_data_list[slot] = GameManager::GetMasterSack().GetBattleAICTL(GetBattleAICtlID(slot));
        SetLotteryDrop(slot, row.lottery_drop[slot]);
    }
}

// Needs the ids in place, so it runs after the row has been taken over. It leaves the lottery
// drops alone, as the party holds no ids for them.
void MASTER_DATA_BATTLE_PARTY::Expansion_FromSack(const MasterSack& sack)
{
    exp_battle_pattern_master_data = sack.GetBattlePattern(BattlePatternMasterID());
    for (int slot = 0; slot < MAX_ENEMY_NUM; ++slot) {
        exp_battle_enemy_master_data_list[slot] = sack.GetBattleEnemy(GetBattleEnemyMasterID(slot));
        exp_battle_item_drop_master_data_list[slot] = sack.GetBattleItemDrop(GetBattleItemDropMasterID(slot));
        exp_battle_ai_ctl_master_data_list[slot] = sack.GetBattleAICTL(GetBattleAICtlID(slot));
    }
}

std::optional<MASTER_DATA_BATTLE_PARTY::Demo> MASTER_DATA_BATTLE_PARTY::GetDemo(int slot) const
{
    // demo_unit 3 answers for slot 2. Without the lower bound, slot -1 would match a demo_unit of
    // 0, since -1 + 1 is 0.
    return slot >= 0 && demo_unit == slot + 1 ? std::optional(demo) : std::nullopt;
}

std::shared_ptr<MASTER_DATA_BATTLE_LOTTERY_DROP> MASTER_DATA_BATTLE_PARTY::GetBattleLotteryDrop(int slot) const
{
    return ElementOrEmpty(battleLotteryDropList, slot);
}

void MASTER_DATA_BATTLE_PARTY::SetLotteryDrop(int slot, const std::vector<ResponseLotteryDrop_Deep>& entries)
{
    // A slot outside the list is ignored. An empty draw stores null, which also clears what an
    // earlier call left there.
    if (IsIndexOf(battleLotteryDropList, slot))
        battleLotteryDropList[slot] = entries.empty() ? nullptr : MASTER_DATA_BATTLE_LOTTERY_DROP::Create(entries);
}

} // namespace VQX
