#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/OwnedRecords.h"

// Growing unit cards on their boards, and reinforcing support cards.
namespace VQX {

// One board cell to open, with the parameter row chosen for it.
struct CardBoardGridInfo {
    std::string card_board_landmas_master_id;   // the board cell
    std::string card_board_parameter_master_id; // the cell's parameter row

    void ListFields(Fields& fields);
};

// Opens growth-board cells of an owned unit card for game money.
struct RequestUserUnitCardBoardOpenNormal : HttpDefine::RequestData {
    using GridInfo = CardBoardGridInfo;

    int userCardId = 0;
    int pay_money = 0;
    std::vector<GridInfo> open_landmas_list;

    void AddRequestReleaseGrid(std::string cellId, std::string parameterId);
    void Clear() { *this = {}; }

    void ListFields(Fields& fields) override;
};

// Opens growth-board cells of an owned unit card for premium currency.
struct RequestUserUnitCardBoardOpenZelvoMoney : HttpDefine::RequestData {
    using GridInfo = CardBoardGridInfo;

    int userCardId = 0;
    int pay_virtual_money = 0;
    std::vector<GridInfo> open_landmas_list;

    void AddRequestReleaseGrid(std::string cellId, std::string parameterId);
    void Clear() { *this = {}; }

    void ListFields(Fields& fields) override;
};

// Takes an owned unit card one step further; the server knows the price.
struct RequestCardBoardStep : HttpDefine::RequestData {
    int userCardId = 0; // owned unit-card id

    void Clear() { *this = {}; }
    void ListFields(Fields& fields) override;
};

// Awakens an owned unit card.
struct RequestUserUnitCardBoardAwakening : RequestCardBoardStep {};

// Spends a material item on an owned unit card.
struct RequestCardBoardMaterial : HttpDefine::RequestData {
    int userCardId = 0;         // owned unit-card id
    std::string item_master_id; // material item chosen
    int num = 0;                // how many of it

    void Clear() { *this = {}; }
    void ListFields(Fields& fields) override;
};

// Raises the base values of an owned unit card with material items.
struct RequestUserUnitCardBoardBaseUp : RequestCardBoardMaterial {};

// Breaks the level limit of an owned unit card with material items.
struct RequestUserUnitCardBoardLimitBreak : RequestCardBoardMaterial {};

// Raises the special-move level of an owned unit card.
struct RequestUserUnitCardOhgiLevelUp : RequestCardBoardStep {};

// Reinforces one owned support card with others as material.
struct RequestReinforceSupportCardData : HttpDefine::RequestData {
    int baseUserSupportCharaId = 0;
    std::vector<int> material_user_support_chara_ids;
    int pay_game_money = 0;
    int add_exp = 0;

    // Skips an empty slot (0) and a card that is listed already.
    void AddMaterialSupportCard(int userSupportId);

    void ListFields(Fields& fields) override;
};

// Reply of both board-opening requests: the unit card after the change.
struct ResponseUserUnitBoardGridOpen : HttpDefine::ResponseRootData {
    Nested<ResponseUserCardData_Shallow> open_landmas;

    void ListFields(Fields& fields);
};

// Reply of the awakening request: the unit card after the change.
struct ResponseUserUnitBoardAwakening : HttpDefine::ResponseRootData {
    Nested<ResponseUserCardData_Shallow> awakening;

    void ListFields(Fields& fields);
};

// Reply of the base-up request: the unit card after the change.
struct ResponseUserUnitBoardBaseUp : HttpDefine::ResponseRootData {
    Nested<ResponseUserCardData_Shallow> baseup;

    void ListFields(Fields& fields);
};

// Reply of the limit-break request: the unit card after the change.
struct ResponseUserUnitBoardLimitBreak : HttpDefine::ResponseRootData {
    Nested<ResponseUserCardData_Shallow> limitbreak;

    void ListFields(Fields& fields);
};

// Reply of the special-move request: the unit card after the change.
struct ResponseUserUnitOhgiLevelUp : HttpDefine::ResponseRootData {
    Nested<ResponseUserCardData_Shallow> ohgiup;

    void ListFields(Fields& fields);
};

// Reply of the support-card reinforcement: the card before and after, and the level table rows that the result passed
// through.
struct ResponseReinforceSupportCardData : HttpDefine::ResponseRootData {
    // The card before and after, and how well the reinforcement went.
    struct ExecuteSupportDatas {
        Nested<ResponseUserSupportCard_Shallow> old_base_user_support_data;
        Nested<ResponseUserSupportCard_Shallow> new_base_user_support_data;
        int success = 0;

        void ListFields(Fields& fields);
    };

    // One support-card level row.
    struct LevelList {
        int rarity = 0;
        int level = 0;
        int exp = 0;

        void ListFields(Fields& fields);
    };

    Nested<ExecuteSupportDatas> execute_support_chara_reinforce;
    std::vector<LevelList> support_chara_level_master_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
