#pragma once

#include "game/data/wire/ApiBase.h"

// Rewards, and the presents, missions and login bonuses that give them.
namespace VQX {

// One thing granted. `GameDefine::ConvPresentTypeFromString` reads its type; the content is its master id.
struct ResponseRewardDataBase {
    std::string mail_attachment_type;
    std::string mail_attachment_content;
    std::string mail_attachment_option;
    int mail_attachment_num = 0;

    void ListFields(Fields& fields);
};

// One reward with its attachment id.
struct ResponsePresentAttachmentData : ResponseRewardDataBase {
    int id = 0;
    int mail_attachment_id = 0;
    int user_id = 0;

    void ListFields(Fields& fields);
};

// One mission reward.
struct ResponseMissionRewardData : ResponseRewardDataBase {
    std::string mission_reward_master_id;

    void ListFields(Fields& fields);
};

// A reward as received, with what it was turned into when it could not be given as it was.
struct ResponseRewardConversionDataBase : ResponseRewardDataBase {
    std::string conversion_attachment_type;
    std::string conversion_attachment_context;
    int conversion_attachment_num = 0;
    std::vector<std::string> add_costume_master_list;
    int error_status = 0;
    bool to_mail = false;
    bool limit_break = false;

    void ListFields(Fields& fields);
};

// One prize of a draw.
struct ResponseGachaRewardData : ResponseRewardDataBase {
    std::string gacha_master_id;
    std::string gacha_reward_master_id;

    void ListFields(Fields& fields);
};

// The reward for discovering a nest.
struct ResponseNestInvasionDiscoverRewardData : ResponseMissionRewardData {};

// The reward for a place in the ranking of a nest.
struct ResponseNestInvasionRankingRewardData : ResponseMissionRewardData {};

// The reward for clearing a nest.
struct ResponseNestInvasionClearRewardData : ResponseMissionRewardData {};

// The reward for opening a treasure in a nest.
struct ResponseNestInvasionTreasureRewardData : ResponseMissionRewardData {};

// One mail in the present box.
struct ResponseRecvMailData {
    int recv_mail_id = 0;
    int user_id = 0;
    int send_user_id = 0;
    int is_read = 0;
    int mail_attachment_id = 0;
    std::string subject;
    std::string body;
    bool is_receipted = false;
    std::string created;
    std::string effective_date;
    std::string receipted_date;

    void ListFields(Fields& fields);
};

// The present box: the mails and the things attached to them.
struct ResponseRecvMailList : HttpDefine::ResponseRootData {
    std::vector<ResponseRecvMailData> mail_list;
    std::vector<ResponsePresentAttachmentData> attachment_list;

    const ResponsePresentAttachmentData* GetAttachmentData_ByAttachID(int attachmentId) const;
    void ListFields(Fields& fields);
};

// The presents just received.
struct ResponseRecvMailGetPresentsResult : HttpDefine::ResponseRootData {
    std::vector<ResponseRewardConversionDataBase> mail_attachment_result;

    void ListFields(Fields& fields);
};

// The player's progress in one mission.
struct ResponseUserMissionData {
    int user_mission_id = 0;
    int user_id = 0;
    std::string mission_set_master_id;
    int mission_set_no = 0;
    std::string mission_condition_parent_master_id;
    std::string mission_condition_child_master_id;
    std::string mission_condition_parameter;
    int comp_num = 0;
    int now_num = 0;
    std::string mission_name;
    int is_reward_end = 0;
    std::string start_date;
    std::string end_date;

    void ListFields(Fields& fields);
};

// A set of missions, shown as one tab.
struct ResponseMasterMissionSetData {
    std::string mission_set_master_id;
    std::string update_type;
    std::string is_loop;
    std::string tab_name;
    std::string start_date;
    std::string end_date;

    void ListFields(Fields& fields);
};

// The definition of one mission of a set.
struct ResponseMasterMissionGroupData {
    std::string mission_set_master_id;
    int mission_set_no = 0;
    std::string mission_condition_parent_master_id;
    std::string mission_condition_child_master_id;
    std::string mission_condition_parameter;
    int comp_num = 0;
    std::string mission_reward_master_id;

    void ListFields(Fields& fields);
};

// The player's missions with their definitions and rewards.
struct ResponseMissionListRootData : HttpDefine::ResponseRootData {
    struct Data {
        std::vector<ResponseUserMissionData> user_mission_list;
        std::vector<ResponseMasterMissionSetData> mission_set_list;
        std::vector<ResponseMasterMissionGroupData> mission_group_list;
        std::vector<ResponseMissionRewardData> mission_reward_list;

        void ListFields(Fields& fields);
    };

    Nested<Data> mission_list;

    void ListFields(Fields& fields);
};

// One day of a login bonus.
struct ResponseBonusDetail : ResponseRewardDataBase {
    std::string bonus_detail_id;
    std::string bonus_master_id;
    int days = 0;
    int frame_type = 0;

    void ListFields(Fields& fields);
};

// One login-bonus campaign with the player's progress.
struct ResponseBonusData {
    std::string bonus_master_id;
    std::string bonus_name;
    int direction_type = 0;
    int is_loop = 0;
    std::string start_date;
    std::string end_date;
    std::string image_url_master_id;
    int days = 0;
    int recv_days = 0;
    int recv_bonus_count = 0;
    int recv_mail_count = 0;
    std::string next_recv_date;
    std::vector<ResponseBonusDetail> bonus_detail_list;

    void ListFields(Fields& fields);
};

// The login bonuses of one login.
struct ResponseBonus : HttpDefine::ResponseRootData {
    std::vector<ResponseBonusData> bonus_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
