#pragma once

#include "engine/base/Nested.h"
#include "game/Prelude.h"
#include "game/data/master/rows/ItemRows.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {

// One act of an enemy's AI; the rows of one id form a group. `extra` holds nine numbers with commas between.
struct ResponseMasterDataBattleAIAct {
    std::string battle_ai_act_master_id;
    int no = 0;
    int exec = 0;
    int act = 0;
    int wait = 0;
    int next = 0;
    std::string extra;

    void ListFields(Fields& fields);
};

// An AI control that names the act groups of its lanes by id. `extra` holds three numbers with commas between.
struct ResponseMasterDataBattleAICtl_Shallow {
    std::string battle_ai_ctl_master_id;
    std::array<std::string, 3> battle_ai_act_master_id;
    std::string extra;

    void ListFields(Fields& fields);
};

// An AI control with the acts of its lanes nested.
struct ResponseMasterDataBattleAICtl_Deep {
    std::string battle_ai_ctl_master_id;
    std::array<std::vector<ResponseMasterDataBattleAIAct>, 3> battle_ai_act_master_id;
    std::string extra;

    void ListFields(Fields& fields);
};

// An enemy. Each parameter has a base value and its increase for each level.
struct BattleEnemyRow {
    std::string battle_enemy_master_id;
    std::string battle_enemy_name;
    int atk = 0;
    int atk_diff = 0;
    int def = 0;
    int def_diff = 0;
    int vit = 0;
    int vit_diff = 0;
    int mnd = 0;
    int mnd_diff = 0;
    int life = 0;
    int life_diff = 0;
    int dex = 0;
    int dex_diff = 0;
    int con = 0;
    int con_diff = 0;
    int avo = 0;
    int avo_diff = 0;
    int fat = 0;
    int fat_diff = 0;
    int suc = 0;
    int suc_diff = 0;
    int prm_rst_psn = 0;
    int prm_rst_hrt = 0;
    int prm_rst_cmb = 0;
    int prm_rst_prz = 0;
    int prm_rst_ohg = 0;
    int prm_rst_drk = 0;
    int prm_rst_ohgi_minus = 0;
    int prm_rst_ohgi_stop = 0;
    int prm_rst_frz = 0;
    std::string character_attribute;
    std::string model_master_id;
    std::string motion_master_id;
    std::string sound_master_id;
    std::string cutin_master_id;
    std::string character_master_id;
    std::array<std::string, 5> costume_model_id;
    int sword_equipment_id = 0;
    std::array<std::string, 20> skill_master_id;
    std::array<std::string, 20> skill_sequence_id;
    std::array<std::string, 20> skill_motion_id;
    std::array<std::string, 20> skill_sound_id;

    void ListFields(Fields& fields);
};

struct ResponseMasterDataBattleEnemy_Shallow : BattleEnemyRow {};

struct ResponseMasterDataBattleEnemy_Deep : BattleEnemyRow {};

// The keys that both forms of an enemy's drop table share.
struct BattleItemDropRow {
    std::string battle_item_drop_master_id;
    std::array<int, 4> item_drop_percent{};
    std::array<int, 4> item_drop_num{};

    void ListFields(Fields& fields);
};

// A drop table that names its items by id.
struct ResponseMasterDataBattleItemDrop_Shallow : BattleItemDropRow {
    std::array<std::string, 4> item_master_id;

    void ListFields(Fields& fields);
};

// A drop table with its items nested.
struct ResponseMasterDataBattleItemDrop_Deep : BattleItemDropRow {
    std::array<Nested<ResponseMasterDataItem>, 4> item_master_id;

    void ListFields(Fields& fields);
};

// One entry of what the server drew for an enemy to drop.
struct ResponseLotteryDrop_Deep {
    std::string battle_stage_drop_master_id;
    Nested<ResponseMasterDataItem> item_master_id;
    int item_drop_percent = 0;
    int item_drop_num = 0;

    void ListFields(Fields& fields);
};

// The places of one side's units, in hundredths of a world unit.
struct ResponseMasterDataBattlePattern {
    std::string battle_pattern_master_id;
    std::array<int, 8> enemy_posx{};
    std::array<int, 8> enemy_posy{};
    int center_posx = 0;
    int center_posy = 0;

    void ListFields(Fields& fields);
};

// The keys that both forms of an enemy party share. `demo` is "slot number,entry motion,victory motion".
struct BattlePartyRow {
    std::string battle_party_master_id;
    std::array<std::string, 8> enemy_uuid;
    std::array<int, 8> level{};
    std::array<std::string, 8> battle_ai_ctl_master_id;
    std::array<int, 8> battle_ai_level{};
    std::array<int, 8> now_life{};
    std::array<int, 8> is_boss{};
    std::string input_camera;
    std::string default_camera;
    std::string demo;

    void ListFields(Fields& fields);
};

// An enemy party that refers to other rows by id.
struct ResponseMasterDataBattleParty_Shallow : BattlePartyRow {
    std::array<std::string, 8> battle_enemy_master_id;
    std::array<std::string, 8> battle_item_drop_master_id;
    std::string battle_pattern_master_id;

    void ListFields(Fields& fields);
};

// An enemy party with its enemies, drops and placement nested.
struct ResponseMasterDataBattleParty_Deep : BattlePartyRow {
    std::array<Nested<ResponseMasterDataBattleEnemy_Deep>, 8> battle_enemy_master_id;
    std::array<Nested<ResponseMasterDataBattleItemDrop_Deep>, 8> battle_item_drop_master_id;
    std::array<std::vector<ResponseLotteryDrop_Deep>, 8> lottery_drop;
    Nested<ResponseMasterDataBattlePattern> battle_pattern_master_id;

    void ListFields(Fields& fields);
};

// The keys that both forms of a stage share.
struct BattleStageRow {
    std::string battle_stage_master_id;
    int battle_stage_drop_judgment_count = 0;
    int battle_stage_drop_rate01 = 0;
    std::string battle_stage_drop_master_id01;
    int battle_stage_drop_rate02 = 0;
    std::string battle_stage_drop_master_id02;
    std::array<std::string, 5> wave_bgm_id;
    std::string background_master_id;

    void ListFields(Fields& fields);
};

// A stage that names the party of each wave by id.
struct ResponseMasterDataBattleStage_Shallow : BattleStageRow {
    std::array<std::string, 5> wave_battle_party_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
