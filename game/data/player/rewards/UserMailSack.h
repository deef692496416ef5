#pragma once

#include "game/data/player/rewards/UserRewardData.h"

#include <optional>

namespace VQX {

struct ResponsePresentAttachmentData;
struct ResponseRecvMailData;
struct ResponseRecvMailGetPresentsResult;
struct ResponseRecvMailList;

// A mail in the present box. It keeps the server's time of its reply, so it does not expire while it is on show.
class UserRecvMailData {
public:
    struct AttachmentData {
        int AttachmentID() const { return attachmentID; }
        const std::shared_ptr<UserRewardData>& Reward() const { return reward; }

        int attachmentID = 0;
        std::shared_ptr<UserRewardData> reward;
    };

    UserRecvMailData(const ResponseRecvMailData& row, const ResponsePresentAttachmentData* attachment,
                     std::string_view serverTime);

    TimeSpan restEffective_Span() const { return effective_Date - now_Date; }
    bool IsEffective() const { return effective_Date > now_Date; }
    bool IsReceipted() const { return isReceipted; }
    bool IsAttachPresent() const { return attachmentData.has_value(); }

    int mailID;
    int sendUserID;
    bool isRead;
    std::string subject;
    std::string body;
    bool isReceipted;
    DateTime cteated_Date;
    DateTime effective_Date; // when it expires
    DateTime now_Date;
    DateTime receipted_Date;
    std::optional<AttachmentData> attachmentData;
};

// The present box: its mails, and what came of the last receipt.
class UserMailSack {
public:
    // Bits. A mail without an attachment passes all three tests of cards.
    enum class ERecvMailFilter {
        None = 0,
        Receipted = 1 << 0,
        NonReceipted = 1 << 1,
        Effective = 1 << 2,
        NonEffective = 1 << 3,
        CardOnly = 1 << 4,
        NonCard = 1 << 5,
        RareOnly = 1 << 6, // drops the common cards, and nothing else
        RareCardOnly = CardOnly | RareOnly,
    };

    void CreateRecvMailData(const ResponseRecvMailList& reply);
    void ClearRecvMailDataList() { recvMailList.clear(); }
    int GetRecvMailNum() const { return static_cast<int>(recvMailList.size()); }
    std::vector<int> GetMailIdList() const;
    std::shared_ptr<UserRecvMailData> GetRecvMail_ByID(int mailID) const;
    std::shared_ptr<UserRecvMailData> GetRecvMail_ByIndex(int index) const;
    RecordList<UserRecvMailData> GetRecvMailList(ERecvMailFilter filter) const;

    void CreateRecvPresentData(const ResponseRecvMailGetPresentsResult& reply);
    void ClearRecvPresentData() { recvPresentList.clear(); }
    RecordList<UserPresentData> GetRecvExpectPresentBulkList() const;
    RecordList<UserPresentData> GetRecvActualPresentBulkList() const;
    std::vector<UserRewardData::UnitLimitBreakInfo> GetUnitLimitBreakInfoList() const;
    RecordList<UserRewardData> GetRecvPresentErrorDataList() const;
    RecordList<UserRewardData> GetRecvPresentConvertDataList() const;

private:
    RecordList<UserRecvMailData> recvMailList;
    RecordList<UserRewardData> recvPresentList;
};

constexpr UserMailSack::ERecvMailFilter operator|(UserMailSack::ERecvMailFilter left,
                                                  UserMailSack::ERecvMailFilter right)
{
    return static_cast<UserMailSack::ERecvMailFilter>(static_cast<int>(left) | static_cast<int>(right));
}

} // namespace VQX
