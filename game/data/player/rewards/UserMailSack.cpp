#include "game/data/player/rewards/UserMailSack.h"

#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/wire/menus/RewardRecords.h"

namespace VQX {
namespace {

using GameDefine::EPresentType;
using Filter = UserMailSack::ERecvMailFilter;

constexpr int LowestRareRarity = 3;

bool PassesStateFilter(const UserRecvMailData& mail, Filter filter)
{
    const Filter notReceived = mail.IsReceipted() ? Filter::NonReceipted : Filter::Receipted;
    const Filter notEffective = mail.IsEffective() ? Filter::NonEffective : Filter::Effective;
    return !Util::TstFlag(filter, notReceived | notEffective);
}

bool PassesCardFilter(const UserRewardData& reward, Filter filter)
{
    const EPresentType type = reward.ActualPresentType();
    if (type != EPresentType::UnitCard && type != EPresentType::SupportCard)
        return !Util::TstFlag(filter, Filter::CardOnly);
    if (Util::TstFlag(filter, Filter::NonCard))
        return false;
    return !Util::TstFlag(filter, Filter::RareOnly) || GameManager::GetMasterSack().Get_RarityData_ByMasterID(
                                                           reward.ActualPresentContent(), type) >= LowestRareRarity;
}

} // namespace

UserRecvMailData::UserRecvMailData(const ResponseRecvMailData& row, const ResponsePresentAttachmentData* attachment,
                                   std::string_view serverTime)
    : mailID(row.recv_mail_id), sendUserID(row.send_user_id), isRead(row.is_read != 0), subject(row.subject),
      body(row.body), isReceipted(row.is_receipted), cteated_Date(DateTime::ParseOrMin(row.created)),
      effective_Date(DateTime::ParseOrMin(row.effective_date)), now_Date(DateTime::ParseOrMin(serverTime)),
      receipted_Date(DateTime::ParseOrMin(row.receipted_date))
{
    if (attachment)
        attachmentData = {attachment->mail_attachment_id, UserRewardData::Create(*attachment)};
}

void UserMailSack::CreateRecvMailData(const ResponseRecvMailList& reply)
{
    recvMailList.clear();
    for (const ResponseRecvMailData& row : reply.mail_list) {
        const auto* attachment = reply.GetAttachmentData_ByAttachID(row.mail_attachment_id);
        recvMailList.push_back(std::make_shared<UserRecvMailData>(row, attachment, reply.date));
    }
}

std::vector<int> UserMailSack::GetMailIdList() const
{
    std::vector<int> ids;
    for (const auto& mail : recvMailList)
        ids.push_back(mail->mailID);
    return ids;
}

std::shared_ptr<UserRecvMailData> UserMailSack::GetRecvMail_ByID(int mailID) const
{
    return FindRecord(recvMailList, [&](const UserRecvMailData& mail) { return mail.mailID == mailID; });
}

std::shared_ptr<UserRecvMailData> UserMailSack::GetRecvMail_ByIndex(int index) const
{
    return ElementOrEmpty(recvMailList, index);
}

RecordList<UserRecvMailData> UserMailSack::GetRecvMailList(ERecvMailFilter filter) const
{
    return FilterRecords(recvMailList, [&](const UserRecvMailData& mail) {
        return PassesStateFilter(mail, filter) &&
               (!mail.IsAttachPresent() || PassesCardFilter(*mail.attachmentData->reward, filter));
    });
}

void UserMailSack::CreateRecvPresentData(const ResponseRecvMailGetPresentsResult& reply)
{
    recvPresentList.clear();
    for (const auto& row : reply.mail_attachment_result)
        recvPresentList.push_back(UserRewardData::Create(GameDefine::ERewardType::Present, row));
}

RecordList<UserPresentData> UserMailSack::GetRecvExpectPresentBulkList() const
{
    return UserRewardData::CreateExpectPresentBulkData(recvPresentList);
}

RecordList<UserPresentData> UserMailSack::GetRecvActualPresentBulkList() const
{
    return UserRewardData::CreateActualPresentBulkData(recvPresentList);
}

std::vector<UserRewardData::UnitLimitBreakInfo> UserMailSack::GetUnitLimitBreakInfoList() const
{
    return UserRewardData::CountUnitLimitBreaks(recvPresentList);
}

RecordList<UserRewardData> UserMailSack::GetRecvPresentErrorDataList() const
{
    return FilterRecords(recvPresentList, &UserRewardData::IsError);
}

RecordList<UserRewardData> UserMailSack::GetRecvPresentConvertDataList() const
{
    return FilterRecords(recvPresentList, &UserRewardData::IsConversion);
}

} // namespace VQX
