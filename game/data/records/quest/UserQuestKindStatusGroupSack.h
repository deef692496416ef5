#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/data/records/RecordCounts.h"

namespace VQX {

struct ResponseMasterDataQuestKind_Shallow;

// One entry of the list of quest kinds.
class UserQuestKindStatusData : public PlayerRecord<UserQuestKindStatusData> {
public:
    // The master data knows nothing of the player, so all three flags become false.
    void SetData(const ResponseMasterDataQuestKind_Shallow& row);

    PlayerText QuestKindMasterID;
    PlayerValue<GameDefine::EQuestKindType> QuestKindType = GameDefine::EQuestKindType::None;
    PlayerText QuestKindName;
    PlayerInt StoryNumber = -1;
    PlayerText QuestKindSummaryText;
    PlayerText QuestKindConditionText;
    PlayerFlag IsNew;
    PlayerFlag IsCampaign;
    PlayerFlag IsConditionClear = true;
};

class UserQuestKindStatusGroupData : public PlayerRecord<UserQuestKindStatusGroupData> {
public:
    // Takes every row, whatever its type, and the type of the last.
    void SetData2(const std::vector<ResponseMasterDataQuestKind_Shallow>& rows);

    int StatusDataNum() const { return CountOf(statusList); }
    std::shared_ptr<UserQuestKindStatusData> GetStatusData(int index) const
    {
        return ElementOrEmpty(statusList, index);
    }

    PlayerValue<GameDefine::EQuestKindType> QuestKindType = GameDefine::EQuestKindType::None;

private:
    RecordList<UserQuestKindStatusData> statusList;
};

// The list of quest kinds. All rows make one group, which only the last row's type finds: the quest kind screen asks
// for the story's, so the master data must end with a "story" row.
class UserQuestKindStatusGroupSack {
public:
    void SetData(const std::vector<ResponseMasterDataQuestKind_Shallow>& rows);

    std::shared_ptr<UserQuestKindStatusGroupData> GetStatusGroupData(GameDefine::EQuestKindType type) const;

private:
    RecordList<UserQuestKindStatusGroupData> groups;
};

} // namespace VQX
