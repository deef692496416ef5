#pragma once

#include "game/data/wire/menus/RewardRecords.h"

#include <string>
#include <vector>

// Mails for the tests of the present box, as the mail-list reply would bring them.
namespace VQX::Testing::Mails {

inline constexpr const char* ServerNow = "2026-01-15 12:00:00";

struct Mail {
    std::string type; // the reply's keyword; empty for a mail without attachment
    std::string content;
    int num = 1;
    std::string effective = "2026-02-15 12:00:00";
    std::string receipted; // a received mail
    std::string body = "いつもありがとう";
};

// Numbers the mails from 1 in their order.
inline ResponseRecvMailList Reply(const std::vector<Mail>& mails)
{
    ResponseRecvMailList reply;
    reply.date = ServerNow;
    for (std::size_t index = 0; index < mails.size(); ++index) {
        const Mail& mail = mails[index];
        const int id = static_cast<int>(index) + 1;
        ResponseRecvMailData row{.recv_mail_id = id,
                                 .subject = "お届け物",
                                 .body = mail.body,
                                 .is_receipted = !mail.receipted.empty(),
                                 .created = "2026-01-01 09:00:00",
                                 .effective_date = mail.effective,
                                 .receipted_date = mail.receipted};
        if (!mail.type.empty()) {
            row.mail_attachment_id = id;
            ResponsePresentAttachmentData attachment;
            attachment.mail_attachment_type = mail.type;
            attachment.mail_attachment_content = mail.content;
            attachment.mail_attachment_num = mail.num;
            attachment.mail_attachment_id = id;
            reply.attachment_list.push_back(attachment);
        }
        reply.mail_list.push_back(row);
    }
    return reply;
}

inline std::vector<Mail> Repeat(const Mail& mail, int count)
{
    return std::vector<Mail>(static_cast<std::size_t>(count), mail);
}

} // namespace VQX::Testing::Mails
