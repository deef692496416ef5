/*
 * Copies quest kinds, single quests and story episodes from their rows into records. On the way,
 * numbers that serve as flags become booleans, and type names become enum values. Ids of other
 * records, such as scripts, rewards and conditions, are kept as text, and nothing here looks them
 * up.
 */
#include "game/data/master/tables/Quest.h"

#include "game/data/master/rows/QuestRows.h"

namespace VQX {

void MASTER_DATA_QUEST_KIND::SetData_Shallow(const ResponseMasterDataQuestKind_Shallow& row)
{
    QuestKindMasterID = row.quest_kind_master_id;
    QuestKindName = row.quest_kind_name;
    StoryNumber = row.story_number;
    QuestKindSummary_text = row.quest_kind_summary_text;
    QuestKindConditionText = row.quest_kind_condition_text;
    // The row names the type in text; converting it here lets readers compare enum values instead
    // of strings.
    QuestKindType = GameDefine::ConvQuestKindTypeFromStr(row.quest_kind_type);
}

void MASTER_DATA_QUEST_DETAIL::SetData_Shallow(const ResponseMasterDataQuestDetail_Shallow& row)
{
    QuestDetailMasterID = row.quest_detail_master_id;
    QuestGroupMasterID = row.quest_group_master_id;
    // Any nonzero number counts as true, here and for IsShowOpen below.
    WithoutBattle = row.without_battle != 0;
    QuestDetailName = row.quest_detail_name;
    ConsumptionStamina = row.consumption_stamina;
    QuestUseItemID = row.quest_useitem_id;
    QuestUseItemNum = row.quest_useitem_num;
    GetPlayerExp = row.get_player_exp;
    GameMoney = row.game_money;
    BeforeBattleScriptID = row.before_battle_script_id;
    AfterBattleScriptID = row.after_battle_script_id;
    QuestMissionSetMasterID = row.quest_mission_set_master_id;
    ProgressSetQuestClassificationMasterID = row.progress_set_quest_classification_master_id;
    QuestClassificationProgressSetValue = row.quest_classification_progress_set_value;
    BattleStageMasterID = row.battle_stage_master_id;
    QuestRewardMasterID = row.quest_reward_master_id;
    IsShowOpen = row.quest_detail_is_show_open != 0;
    QuestShowConditionMasterID = row.quest_show_condition_master_id;
    QuestOpenConditionMasterID = row.quest_open_condition_master_id;
    // The type and the value belong together: the type tells whether the text in
    // QuestEndAfterValue is to be read as a quest's id or as a menu's name.
    QuestEndAfterType = GameDefine::ConvQuestEndAfterTypeFromStr(row.quest_end_after_type);
    QuestEndAfterValue = row.quest_end_after_value;
    QuestPartyUserID = row.quest_party_user_id;
    EventPointBaseValue = row.event_point_base_value;
    SpecialAttackType = row.special_attack_type;
    SpecialMention = row.special_mention;
}

void MASTER_DATA_ADVENTURE_SCRIPT::SetData(const ResponseMasterDataAdventureScript& row)
{
    AdventureScriptMasterId = row.adventure_script_master_id;
    AdventureScriptChapterName = row.adventure_script_chapter_name;
    AdventureScriptStoryName = row.adventure_script_story_name;
    AdventureScriptId01 = row.adventure_script_id01;
    AdventureScriptId02 = row.adventure_script_id02;
    AdventureScriptKind = row.adventure_script_kind;
    AdventureScriptClassification = row.adventure_script_classification;
    AdventureButtonImageId = row.adventure_button_image_id;
    Priority1 = row.priority1;
    Priority2 = row.priority2;
    // The position in this list is the character number, so the entries must keep the row's order.
    AdventureAppearance = row.adenture_appearance;
}

} // namespace VQX
