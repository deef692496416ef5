/*
 * Copies three kinds of reply row, for quests, tower floors and raid quests, into one record type.
 * The quest and tower versions of SetData first call Clear, then SetQuestOrFloorValues for what
 * the two rows share, then set their own fields. The raid version resets the record and sets its
 * fields directly. Missions, enemy summary and sudden-quest timing each read their own part of a
 * row.
 */
#include "game/data/records/quest/UserQuestDetailData.h"

#include "game/data/wire/quests/TowerRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

namespace VQX {

void UserQuestMissionData::SetData(const ResponseQuestMissionData& row)
{
    UserMissionID = row.user_mission_id;
    MissionName = row.mission_name;
    CompNum = row.comp_num;
    NowNum = row.now_num;
    ConditionParent = row.mission_condition_parent_master_id;
    ConditionChild = row.mission_condition_child_master_id;
    ConditionParam = row.mission_condition_parameter;
    // Replaces the reward object instead of filling the old one, so a copy that shares the old one
    // is not changed. The row has to carry a reward, as the pointer is dereferenced.
    rewardData = UserRewardData::Create(*row.mission_reward_data);
}

void UserQuestDetailData::BattleData::SetData(const ResponseQuestDetailData::EnemyAggregateData& row)
{
    CombatPower = row.combat_power;
    // The loop below appends, so without this a second call would add the new enemies to the old
    // ones.
    attributeDataList.clear();
    for (const auto& enemies : row.character_attribute_list)
        attributeDataList.push_back(
            {GameDefine::GetAttributeTypeFromString(enemies.character_attribute), enemies.count});
}

int UserQuestDetailData::BattleData::GetAttibuteCount(GameDefine::EAttributeType type) const
{
    int count = 0;
    // Counts are added up, so if an attribute has two entries of 2 and 3 enemies, the result is 5.
    for (const AttributeData& enemies : attributeDataList) {
        if (enemies.Attribute() == type)
            count += enemies.Count();
    }
    return count;
}

void UserQuestDetailData::SuddenQuestData::SetData(const ResponseQuestDetailData::QuestSuddenQuestDetailData& detail,
                                                   const ResponseQuestDetailData::UserQuestSuddenData& state)
{
    QuestSuddenDetailMasterID = detail.quest_sudden_detail_master_id;
    CloseDateTime = state.close_datetime;
    // For this type and the loop type, 1 means yes and any other number means no.
    IsContinuous = detail.quest_sudden_detail_type == 1;
    IsLoop = detail.quest_sudden_detail_loop_type == 1;
}

// Works for both row types because they give these fields the same names; a field that only one of
// them has belongs in that type's SetData.
template <class Row>
void UserQuestDetailData::SetQuestOrFloorValues(const Row& row)
{
    GetPlayerExp = row.get_player_exp;
    BeforeBattleScriptID = row.before_battle_script_id;
    AfterBattleScriptID = row.after_battle_script_id;
    MissionSetMasterID = row.quest_mission_set_master_id;
    BattleStageMasterID = row.battle_stage_master_id;
    RewardMasterID = row.quest_reward_master_id;
    IsOnlyShow = row.is_only_show;
    // The number is cast as it is, so the reply's statuses and the enum's values have to agree.
    Status = static_cast<GameDefine::EQuestClearStatus>(row.status);
    WaveNum = row.wave_num;
    SpecialMention = row.special_mention;
    battleData.SetData(*row.enemy_aggregate_data);
    specialAttackTypes = ParseSpecialAttackTypes(row.special_attack_type);
    missionDataList = CreateRecords<UserQuestMissionData>(row.quest_star_list);
}

void UserQuestDetailData::SetData(const ResponseQuestDetailData& row)
{
    // Has to come first, as it blanks the fields set below. It also brings a new reward object:
    // the old pointer is null after SetData_Raid, and otherwise a clone may share the object that
    // clearRewardData->SetData would overwrite.
    Clear();
    SetQuestOrFloorValues(row);
    DetailMasterID = row.quest_detail_master_id;
    GroupMasterID = row.quest_group_master_id;
    DetailName = row.quest_detail_name;
    IsWithoutBattle = row.without_battle != 0;
    ConsumptionStamina = row.consumption_stamina;
    ClassProgressSetMasterID = row.progress_set_quest_classification_master_id;
    ClassProgressSetValue = row.quest_classification_progress_set_value;
    ClassProgressConditionValue = row.quest_classification_progress_condition_value;
    IsShowOpne = row.quest_detail_is_show_open != 0;
    QuestUseItemID = row.quest_useitem_id;
    QuestUseItemNum = row.quest_useitem_num;
    QuestShowConditionMasterID = row.quest_show_condition_master_id;
    OpenConditionMasterID = row.quest_open_condition_master_id;
    WithoutBattleResult = row.without_battle_result;
    IsWithoutFriendSelect = row.without_friend_select != 0;
    IsWithoutRetry = row.without_retry != 0;
    IsWithoutContinue = row.without_continue != 0;
    QuestOpenConditionText = row.quest_open_condition_text;
    QuestEndDate = row.quest_end_date;
    clearRewardData->SetData(*row.quest_reward);
    // Both parts are needed. If either is absent, suddenData stays as Clear left it and its
    // IsEmpty gives true.
    if (row.quest_sudden_detail_data && row.user_quest_sudden_data)
        suddenData.SetData(*row.quest_sudden_detail_data, *row.user_quest_sudden_data);
}

void UserQuestDetailData::SetData(const ResponseUserTowerFloorData& row)
{
    Clear();
    SetQuestOrFloorValues(row);
    DetailMasterID = row.tower_floor_detail_master_id;
    GroupMasterID = row.tower_layer_master_id;
    DetailName = row.tower_floor_detail_name;
    // A floor without a mission set counts as one without a battle.
    IsWithoutBattle = row.quest_mission_set_master_id.empty();
    ConsumptionStamina = row.use_training_point;
    clearRewardData->SetData(*row.quest_reward_data);
}

// Keeps nothing of the earlier contents, not even the fields that Clear spares. No missions are
// set, so IsMissionComplete compares 0 with 0 and gives true.
void UserQuestDetailData::SetData_Raid(const ResponseMultiRaidQuestData& row)
{
    *this = {};
    DetailMasterID = row.raid_quest_master_id;
    DetailName = row.raid_quest_name;
    ConsumptionStamina = row.raid_quest_consume_standard_stamina_value;
    GetPlayerExp = row.get_player_exp;
    BeforeBattleScriptID = row.script_id;
    BattleStageMasterID = row.battle_stage_master_id;
    RewardMasterID = row.raid_quest_first_reward_master_id;
    IsShowOpne = row.raid_quest_is_show_open != 0;
    // The raid row has one condition, which serves for both showing and opening.
    QuestShowConditionMasterID = row.raid_quest_open_condition_master_id;
    OpenConditionMasterID = row.raid_quest_open_condition_master_id;
    Status = static_cast<GameDefine::EQuestClearStatus>(row.raid_clear_status);
    WaveNum = row.wave_num;
    SpecialMention = row.raid_quest_special_mention;
    QuestOpenConditionText = row.raid_quest_open_condition_explain_text;
    QuestEndDate = row.raid_quest_limittime;
    battleData.SetData(*row.enemy_aggregate_data);
    clearRewardData = nullptr;
}

void UserQuestDetailData::Clear()
{
    // The kept fields are copied before the blank record replaces this one. A quest row overwrites
    // all three afterwards; a tower floor row sets none of them, so there the earlier values stay.
    UserQuestDetailData cleared;
    cleared.IsWithoutRetry = IsWithoutRetry;
    cleared.IsWithoutContinue = IsWithoutContinue;
    cleared.QuestOpenConditionText = QuestOpenConditionText;
    *this = std::move(cleared);
}

std::shared_ptr<UserQuestMissionData> UserQuestDetailData::GetMissionData_ByIndex(int index) const
{
    return ElementOrEmpty(missionDataList, index);
}

} // namespace VQX
