/*
 * Turns the master data's quest kinds into a single group of entries, which is fetched by quest
 * kind type. Each load makes a new group, so a group that a caller still holds keeps its old
 * entries.
 */
#include "game/data/records/quest/UserQuestKindStatusGroupSack.h"

#include "game/data/master/rows/QuestRows.h"

namespace VQX {

void UserQuestKindStatusData::SetData(const ResponseMasterDataQuestKind_Shallow& row)
{
    QuestKindMasterID = row.quest_kind_master_id;
    QuestKindType = GameDefine::ConvQuestKindTypeFromStr(row.quest_kind_type);
    QuestKindName = row.quest_kind_name;
    StoryNumber = row.story_number;
    QuestKindSummaryText = row.quest_kind_summary_text;
    QuestKindConditionText = row.quest_kind_condition_text;
    IsNew = false;
    IsCampaign = false;
    IsConditionClear = false;
}

void UserQuestKindStatusGroupData::SetData2(const std::vector<ResponseMasterDataQuestKind_Shallow>& rows)
{
    statusList = CreateRecords<UserQuestKindStatusData>(rows);
    // Reads the list filled just above, so the order matters. Rows of types A, B and C give the
    // group type C; without rows it is None, and a search for None then finds the empty group.
    QuestKindType = statusList.empty() ? GameDefine::EQuestKindType::None : statusList.back()->QuestKindType();
}

void UserQuestKindStatusGroupSack::SetData(const std::vector<ResponseMasterDataQuestKind_Shallow>& rows)
{
    groups = {std::make_shared<UserQuestKindStatusGroupData>()};
    groups.front()->SetData2(rows);
}

std::shared_ptr<UserQuestKindStatusGroupData>
UserQuestKindStatusGroupSack::GetStatusGroupData(GameDefine::EQuestKindType type) const
{
    return FindRecord(groups, &UserQuestKindStatusGroupData::QuestKindType, type);
}

} // namespace VQX
