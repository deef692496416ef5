/*
 * Lists the keys of the growth board rows, which refer to one another by id. A map row and a rare
 * row meet in the landmas id; the rare row leads on to an address group, and each address row to
 * the parameter row with the gain and the cost. The base-up, awakening and ohgi rows hold costs
 * outside this chain.
 */
#include "game/data/master/rows/BoardRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataUnitCardBoardMap::ListFields(Fields& fields)
{
    FIELDS(fields, card_board_master_id, card_board_landmas_master_id);
    ListNumbered(fields, "card_board_relation", card_board_relation);
}

void ResponseMasterDataUnitCardBoardRare::ListFields(Fields& fields)
{
    FIELDS(fields, card_board_rare_sb_arng_id, card_board_landmas_master_id, card_board_address_master_id);
}

void ResponseMasterDataUnitCardBoardAddress::ListFields(Fields& fields)
{
    FIELDS(fields, card_board_address_master_id, card_board_parameter_master_id, is_lock, is_free);
}

void ResponseMasterDataUnitCardBoardParameter::ListFields(Fields& fields)
{
    FIELDS(fields, card_board_parameter_master_id, card_board_parameter_kind, card_board_parameter_inc,
           card_board_parameter_money);
    // Entry n of the count list belongs to entry n of the cost list.
    ListNumbered(fields, "card_board_parameter_cost", card_board_parameter_cost);
    ListNumbered(fields, "card_board_parameter_num", card_board_parameter_num);
    FIELDS(fields, card_board_parameter_virtual_money);
}

void ResponseMasterDataUnitCardBoardBaseUp::ListFields(Fields& fields)
{
    FIELDS(fields, card_base_up_master_id);
    ListNumbered(fields, "card_base_up_cost", card_base_up_cost);
    // The number in the prefix is the cost item and the one after the underscore is the step, so
    // the count of item 2 at step 3 lands in card_base_up_num02[2].
    ListNumbered(fields, "card_base_up_num01_", card_base_up_num01);
    ListNumbered(fields, "card_base_up_num02_", card_base_up_num02);
    ListNumbered(fields, "card_base_up_num03_", card_base_up_num03);
}

void ResponseMasterDataUnitCardBoardAwakening::ListFields(Fields& fields)
{
    FIELDS(fields, card_awakening_master_id);
    ListNumbered(fields, "card_awakening_cost", card_awakening_cost);
    ListNumbered(fields, "card_awakening_num", card_awakening_num);
}

void ResponseMasterDataOhgiReinforceData::ListFields(Fields& fields)
{
    FIELDS(fields, ohgi_reinforce_master_id, ohgi_level);
    ListNumbered(fields, "ohgi_cost", ohgi_cost);
    ListNumbered(fields, "ohgi_num", ohgi_num);
}

} // namespace VQX
