#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// One cell of a growth board and the cells it is linked to.
struct ResponseMasterDataUnitCardBoardMap {
    std::string card_board_master_id;
    std::string card_board_landmas_master_id;
    std::array<std::string, 6> card_board_relation;

    void ListFields(Fields& fields);
};

// The address group that a cell holds in one arrangement.
struct ResponseMasterDataUnitCardBoardRare {
    std::string card_board_rare_sb_arng_id;
    std::string card_board_landmas_master_id;
    std::string card_board_address_master_id;

    void ListFields(Fields& fields);
};

// One parameter entry; the rows of one id form an address group.
struct ResponseMasterDataUnitCardBoardAddress {
    std::string card_board_address_master_id;
    std::string card_board_parameter_master_id;
    int is_lock = 0;
    int is_free = 0;

    void ListFields(Fields& fields);
};

// What opening a cell raises and costs.
struct ResponseMasterDataUnitCardBoardParameter {
    std::string card_board_parameter_master_id;
    std::string card_board_parameter_kind;
    int card_board_parameter_inc = 0;
    int card_board_parameter_money = 0;
    std::array<std::string, 3> card_board_parameter_cost;
    std::array<int, 3> card_board_parameter_num{};
    int card_board_parameter_virtual_money = 0;

    void ListFields(Fields& fields);
};

// Three cost items, and for each of them its count at base-up steps 1 to 4.
struct ResponseMasterDataUnitCardBoardBaseUp {
    std::string card_base_up_master_id;
    std::array<std::string, 3> card_base_up_cost;
    std::array<int, 4> card_base_up_num01{};
    std::array<int, 4> card_base_up_num02{};
    std::array<int, 4> card_base_up_num03{};

    void ListFields(Fields& fields);
};

// The items that awakening costs.
struct ResponseMasterDataUnitCardBoardAwakening {
    std::string card_awakening_master_id;
    std::array<std::string, 3> card_awakening_cost;
    std::array<int, 3> card_awakening_num{};

    void ListFields(Fields& fields);
};

// The items that one level of a special move costs.
struct ResponseMasterDataOhgiReinforceData {
    std::string ohgi_reinforce_master_id;
    int ohgi_level = 0;
    std::array<std::string, 3> ohgi_cost;
    std::array<int, 3> ohgi_num{};

    void ListFields(Fields& fields);
};

} // namespace VQX
