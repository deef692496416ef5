#include "game/data/player/rewards/UserRewardData.h"

#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

namespace VQX {
namespace {

using GameDefine::ERewardType;

template <class Side>
RecordList<UserPresentData> MergePresents(const RecordList<UserRewardData>& rewards, Side side)
{
    RecordList<UserPresentData> merged;
    for (const auto& reward : rewards) {
        const UserPresentData& present = *std::invoke(side, *reward);
        const auto same = FindRecord(merged, [&](const UserPresentData& entry) {
            return entry.PresentType() == present.PresentType() && entry.PresentContent() == present.PresentContent();
        });
        if (same)
            same->SetPresentNum(same->PresentNum() + present.PresentNum());
        else
            merged.push_back(present.Clone());
    }
    return merged;
}

} // namespace

RecordList<UserPresentData> UserRewardData::CreateExpectPresentBulkData(const RecordList<UserRewardData>& rewards)
{
    return MergePresents(rewards, &UserRewardData::ExpectPresentData);
}

RecordList<UserPresentData> UserRewardData::CreateActualPresentBulkData(const RecordList<UserRewardData>& rewards)
{
    return MergePresents(rewards, &UserRewardData::ActualPresentData);
}

std::vector<UserRewardData::UnitLimitBreakInfo>
UserRewardData::CountUnitLimitBreaks(const RecordList<UserRewardData>& rewards)
{
    std::vector<UnitLimitBreakInfo> units;
    for (const auto& reward : rewards) {
        if (!reward->IsUnitLimitBreak())
            continue;
        const std::string masterID = reward->GetLimitBreakUnitMasterID();
        auto unit = std::ranges::find(units, masterID, &UnitLimitBreakInfo::unitMasterID);
        if (unit == units.end())
            unit = units.insert(unit, {.unitMasterID = masterID});
        ++unit->limitBreakAddCount;
    }
    return units;
}

template <class Row>
void UserRewardData::SetExpected(ERewardType type, const std::string& rewardID, const Row& row)
{
    Clear();
    RewardType = type;
    RewardMasterID = rewardID;
    expectPresentData->SetData(row.mail_attachment_type, row.mail_attachment_content, row.mail_attachment_option,
                               row.mail_attachment_num);
}

void UserRewardData::SetData(const ResponseRewardDataBase& row)
{
    SetExpected(ERewardType::Present, "", row);
}

void UserRewardData::SetData(const ResponseMissionRewardData& row)
{
    SetExpected(ERewardType::Mission, row.mission_reward_master_id, row);
}

void UserRewardData::SetData(const ResponseGachaRewardData& row)
{
    SetExpected(ERewardType::Gacha, row.gacha_reward_master_id, row);
    GachaMasterId = row.gacha_master_id;
}

void UserRewardData::SetData(const ResponseRaidQuestRewardData& row)
{
    SetExpected(ERewardType::Clear, row.raid_quest_first_reward_master_id, row);
}

void UserRewardData::SetData(const ResponseNestInvasionDiscoverRewardData& row)
{
    SetExpected(ERewardType::Discover, row.mission_reward_master_id, row);
}

void UserRewardData::SetData(const ResponseNestInvasionClearRewardData& row)
{
    SetExpected(ERewardType::Clear, row.mission_reward_master_id, row);
}

void UserRewardData::SetData(const ResponseNestInvasionTreasureRewardData& row)
{
    SetExpected(ERewardType::Treasure, row.mission_reward_master_id, row);
}

void UserRewardData::SetData(int startRanking, int endRanking, const ResponseNestInvasionRankingRewardData& row)
{
    SetExpected(ERewardType::Ranking, row.mission_reward_master_id, row);
    StartRanking = startRanking;
    EndRanking = endRanking;
}

void UserRewardData::SetData(ERewardType type, const ResponseRewardConversionDataBase& row)
{
    SetExpected(type, "", row);
    convPresentData->SetData(row.conversion_attachment_type, row.conversion_attachment_context, "",
                             row.conversion_attachment_num);
    ErrorStatus = row.error_status;
    IsToMail = row.to_mail;
    IsUnitLimitBreak = row.limit_break;
}

void UserRewardData::Copy(const UserRewardData& source)
{
    *this = source;
    expectPresentData = expectPresentData->Clone();
    convPresentData = convPresentData->Clone();
}

} // namespace VQX
