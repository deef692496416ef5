/*
 * Hands the expedition requests and replies to a Fields object, from choosing a team's members
 * through departure, early finish or withdrawal to the final report. Most requests name the team
 * by user_expedition_id; buying a slot has no team yet and sends only virtual_money. The same team
 * record comes back in the team list, the start reply and the slot purchase, so a change to it
 * affects all three.
 */
#include "game/data/wire/menus/ExpeditionRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void RequestExpeditionUnit::SetData(int userExpeditionId, const Members& members)
{
    // Both members are overwritten, so a request object used again keeps no id from the earlier
    // team. The whole array is copied, including the zeros that mark empty slots.
    user_expedition_id = userExpeditionId;
    user_support_chara_ids = members;
}

void RequestExpeditionUnit::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_expedition_id, user_support_chara_ids);
}

void RequestExpeditionAddFrame::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, virtual_money);
}

void SendExpeditionRecv::SetData(int userExpeditionId, std::string areaMasterId)
{
    user_expedition_id = userExpeditionId;
    // The area id given by the caller becomes expedition_master_id, the name under which areas and
    // teams also hold it.
    expedition_master_id = std::move(areaMasterId);
}

void SendExpeditionRecv::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_expedition_id, expedition_master_id);
}

void SendExpeditionReport::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_expedition_id);
}

void SendExpeditionTimeSaving::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // virtual_money is an int, while an area gives its price for finishing at once as text in
    // immediate_feedback_value, so that text has to be converted before it can be used here.
    FIELDS(fields, user_expedition_id, virtual_money);
}

void SendExpeditionCancel::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_expedition_id);
}

void ResponseExpeditionDrop::DropItem::ListFields(Fields& fields)
{
    FIELDS(fields, expedition_drop_item_master_id, item_master_id, num, probability);
}

void ResponseExpeditionDrop::ListFields(Fields& fields)
{
    // Here expedition_drop_item_master_id is the list of DropItem records, whereas inside DropItem
    // the same name is a plain string id.
    FIELDS(fields, expedition_drop_master_id, expedition_drop_item_master_id);
}

void ResponseExpeditionPoint::ListFields(Fields& fields)
{
    // Despite their names, the two drop_master_id members are lists of whole drop tables, one for
    // a success and one for a great success, each with its own experience value.
    FIELDS(fields, expedition_master_id, expedition_name, expedition_time, expedition_recommend_status,
           expedition_recommend_value, success_expedition_drop_master_id, success_expedition_exp,
           fuge_success_expedition_drop_master_id, fuge_success_expedition_exp, start_date, end_date,
           immediate_feedback_value);
}

void ResponseExpeditionMapData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, expedition_list);
}

void ResponseExpeditionTeam::ListFields(Fields& fields)
{
    FIELDS(fields, user_expedition_id, user_id, expedition_master_id, status, departure_date, return_date,
           org_return_date);
    // Members come back under numbered keys made from this stem, one for each of the four array
    // elements. The request sends them differently, as the single field user_support_chara_ids, so
    // the two cannot share a listing.
    ListNumbered(fields, "user_support_chara_id", user_support_chara_id);
}

void ResponseExpeditionTeamData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_expedition_data);
}

void ResponseExpeditionRecvData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, expedition_recv_data);
}

void ResponseExpeditionReportData::ItemData::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, num, over_num);
}

void ResponseExpeditionSupportData::ListFields(Fields& fields)
{
    FIELDS(fields, user_support_chara_id, user_id, support_chara_master_id, level, exp, next_level_exp,
           limit_break_count, status, is_lock, created, remainin_exp);
}

void ResponseExpeditionReportData::ExpeditionSupportChara::ListFields(Fields& fields)
{
    // The old and new states are two full copies of the card record, so progress can be shown by
    // comparing them, for example level 4 before and level 6 after, with the level rows alongside.
    FIELDS(fields, old_base_user_support_data, new_base_user_support_data, support_chara_level_master_list);
}

void ResponseExpeditionReportData::Data::ListFields(Fields& fields)
{
    FIELDS(fields, drop_item_list, success, user_support_chara_list);
}

void ResponseExpeditionReportData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, expedition_report_data);
}

void ResponseExpeditionAddFrameData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, expedition_add_frame);
}

} // namespace VQX
