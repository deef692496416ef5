#pragma once

#include "game/core/define/Limits.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/GrowthRecords.h"

// Expedition areas and teams, and their departures and returns.
namespace VQX {

// Sets the members of an expedition team.
struct RequestExpeditionUnit : HttpDefine::RequestData {
    using Members = std::array<int, GameDefine::EXPEDITION_TEAM_MENBER_MAX>;

    int user_expedition_id = 0;
    Members user_support_chara_ids{}; // 0 for an empty slot

    void SetData(int userExpeditionId, const Members& members);
    void ListFields(Fields& fields) override;
};

// Buys a further expedition team slot.
struct RequestExpeditionAddFrame : HttpDefine::RequestData {
    int virtual_money = 0;

    void Clear() { *this = {}; }
    void ListFields(Fields& fields) override;
};

// Starts an expedition.
struct SendExpeditionRecv : HttpDefine::RequestData {
    int user_expedition_id = 0;
    std::string expedition_master_id;

    void SetData(int userExpeditionId, std::string areaMasterId);
    void ListFields(Fields& fields) override;
};

// Fetches the result of a finished expedition.
struct SendExpeditionReport : HttpDefine::RequestData {
    int user_expedition_id = 0;

    void SetData(int userExpeditionId) { user_expedition_id = userExpeditionId; }
    void ListFields(Fields& fields) override;
};

// Finishes a running expedition at once for premium currency.
struct SendExpeditionTimeSaving : HttpDefine::RequestData {
    int user_expedition_id = 0;
    int virtual_money = 0;

    void ListFields(Fields& fields) override;
};

// Withdraws a running expedition.
struct SendExpeditionCancel : HttpDefine::RequestData {
    int user_expedition_id = 0;

    void ListFields(Fields& fields) override;
};

// One drop table of an area.
struct ResponseExpeditionDrop {
    // One item of a drop table with count and probability.
    struct DropItem {
        std::string expedition_drop_item_master_id;
        std::string item_master_id;
        int num = 0;
        int probability = 0;

        void ListFields(Fields& fields);
    };

    std::string expedition_drop_master_id;
    std::vector<DropItem> expedition_drop_item_master_id;

    void ListFields(Fields& fields);
};

// One expedition area, with the drops and experience of a success and of a great (`fuge_`) one.
struct ResponseExpeditionPoint {
    std::string expedition_master_id;
    std::string expedition_name;
    std::string expedition_time;
    std::string expedition_recommend_status;
    int expedition_recommend_value = 0;
    std::vector<ResponseExpeditionDrop> success_expedition_drop_master_id;
    int success_expedition_exp = 0;
    std::vector<ResponseExpeditionDrop> fuge_success_expedition_drop_master_id;
    int fuge_success_expedition_exp = 0;
    std::string start_date;
    std::string end_date;
    std::string immediate_feedback_value; // the premium price of finishing at once, as a decimal

    void ListFields(Fields& fields);
};

// The expedition areas.
struct ResponseExpeditionMapData : HttpDefine::ResponseRootData {
    std::vector<ResponseExpeditionPoint> expedition_list;

    void ListFields(Fields& fields);
};

// One expedition team: area, state, dates and four member support-card ids.
struct ResponseExpeditionTeam {
    int user_expedition_id = 0;
    int user_id = 0;
    std::string expedition_master_id;
    int status = 0;
    std::string departure_date;
    std::string return_date;
    std::string org_return_date;
    std::array<int, 4> user_support_chara_id{};

    void ListFields(Fields& fields);
};

// The player's expedition teams.
struct ResponseExpeditionTeamData : HttpDefine::ResponseRootData {
    std::vector<ResponseExpeditionTeam> user_expedition_data;

    void ListFields(Fields& fields);
};

// Reply of the expedition start: the expedition team.
struct ResponseExpeditionRecvData : HttpDefine::ResponseRootData {
    Nested<ResponseExpeditionTeam> expedition_recv_data;

    void ListFields(Fields& fields);
};

// An owned support card, as an expedition reports it.
struct ResponseExpeditionSupportData {
    int user_support_chara_id = 0;
    int user_id = 0;
    std::string support_chara_master_id;
    int level = 0;
    int exp = 0;
    int next_level_exp = 0;
    int limit_break_count = 0;
    int status = 0;
    int is_lock = 0;
    std::string created;
    int remainin_exp = 0; // still needed for the next level

    void ListFields(Fields& fields);
};

// Reply of the expedition report.
struct ResponseExpeditionReportData : HttpDefine::ResponseRootData {
    // One item found, and how many went beyond the holding limit.
    struct ItemData {
        std::string item_master_id;
        int num = 0;
        int over_num = 0; // the part beyond the holding limit

        void ListFields(Fields& fields);
    };

    // One member before and after, with the level rows passed through.
    struct ExpeditionSupportChara {
        using ResponseUserSupportData = ResponseExpeditionSupportData;

        Nested<ResponseUserSupportData> old_base_user_support_data;
        Nested<ResponseUserSupportData> new_base_user_support_data;
        std::vector<ResponseReinforceSupportCardData::LevelList> support_chara_level_master_list;

        void ListFields(Fields& fields);
    };

    // The result: items found, success flag, and each member before and after.
    struct Data {
        std::vector<ItemData> drop_item_list;
        int success = 0;
        std::vector<ExpeditionSupportChara> user_support_chara_list;

        void ListFields(Fields& fields);
    };

    Nested<Data> expedition_report_data;

    void ListFields(Fields& fields);
};

// Reply of buying a team slot: the new team.
struct ResponseExpeditionAddFrameData : HttpDefine::ResponseRootData {
    Nested<ResponseExpeditionTeam> expedition_add_frame;

    void ListFields(Fields& fields);
};

} // namespace VQX
