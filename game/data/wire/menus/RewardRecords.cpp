/*
 * Names the members of rewards, mails, missions and login bonuses for a Fields object, and looks
 * up the attachment that belongs to a mail. Most reward kinds extend one four-member base and list
 * it before their own members. Mails and user missions hold ids rather than the reward itself, so
 * a reader has to join them with the reward lists delivered in the same reply.
 */
#include "game/data/wire/menus/RewardRecords.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace VQX {

// This method is not virtual: a call through a ResponseRewardDataBase reference lists these four
// members and drops whatever the derived record adds. Containers therefore need the concrete type
// as their element.
void ResponseRewardDataBase::ListFields(Fields& fields)
{
    FIELDS(fields, mail_attachment_type, mail_attachment_content, mail_attachment_option, mail_attachment_num);
}

void ResponsePresentAttachmentData::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, id, mail_attachment_id, user_id);
}

// The four nest reward types inherit this as it is, so a change here alters them as well as
// mission rewards.
void ResponseMissionRewardData::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, mission_reward_master_id);
}

void ResponseRewardConversionDataBase::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, conversion_attachment_type, conversion_attachment_context, conversion_attachment_num,
           add_costume_master_list, error_status, to_mail, limit_break);
}

void ResponseGachaRewardData::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, gacha_master_id, gacha_reward_master_id);
}

void ResponseRecvMailData::ListFields(Fields& fields)
{
    FIELDS(fields, recv_mail_id, user_id, send_user_id, is_read, mail_attachment_id, subject, body, is_receipted,
           created, effective_date, receipted_date);
}

const ResponsePresentAttachmentData* ResponseRecvMailList::GetAttachmentData_ByAttachID(int attachmentId) const
{
    // Compares the mail_attachment_id of each element, not its id. With attachments 5, 8, 8,
    // asking for 8 gives the second element and asking for 3 gives null. The pointer refers into
    // attachment_list, so it must not be kept once that vector is changed or destroyed.
    const auto found =
        std::ranges::find(attachment_list, attachmentId, &ResponsePresentAttachmentData::mail_attachment_id);
    return found == attachment_list.end() ? nullptr : &*found;
}

void ResponseRecvMailList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, mail_list, attachment_list);
}

void ResponseRecvMailGetPresentsResult::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, mail_attachment_result);
}

// No reward id is listed here. It is found in the mission_group_list rows, which carry
// mission_set_master_id and mission_set_no as well, and whose mission_reward_master_id is also a
// member of the reward records.
void ResponseUserMissionData::ListFields(Fields& fields)
{
    FIELDS(fields, user_mission_id, user_id, mission_set_master_id, mission_set_no, mission_condition_parent_master_id,
           mission_condition_child_master_id, mission_condition_parameter, comp_num, now_num, mission_name,
           is_reward_end, start_date, end_date);
}

void ResponseMasterMissionSetData::ListFields(Fields& fields)
{
    FIELDS(fields, mission_set_master_id, update_type, is_loop, tab_name, start_date, end_date);
}

void ResponseMasterMissionGroupData::ListFields(Fields& fields)
{
    FIELDS(fields, mission_set_master_id, mission_set_no, mission_condition_parent_master_id,
           mission_condition_child_master_id, mission_condition_parameter, comp_num, mission_reward_master_id);
}

void ResponseMissionListRootData::Data::ListFields(Fields& fields)
{
    FIELDS(fields, user_mission_list, mission_set_list, mission_group_list, mission_reward_list);
}

void ResponseMissionListRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, mission_list);
}

// A bonus day is itself a reward, so the thing granted comes from the base call and only the day's
// own data follows.
void ResponseBonusDetail::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, bonus_detail_id, bonus_master_id, days, frame_type);
}

void ResponseBonusData::ListFields(Fields& fields)
{
    FIELDS(fields, bonus_master_id, bonus_name, direction_type, is_loop, start_date, end_date, image_url_master_id,
           days, recv_days, recv_bonus_count, recv_mail_count, next_recv_date, bonus_detail_list);
}

void ResponseBonus::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, bonus_list);
}

} // namespace VQX
