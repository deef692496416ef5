/*
 * Names, for each growth request and reply, the members handed to a Fields object, and fills the
 * id lists that the requests carry. Records built on RequestData or ResponseRootData pass the same
 * Fields to that base first and then add their own members, while the small element structs name
 * just their own. A caller sets the scalar members directly and uses the Add methods for the
 * lists. Those methods touch nothing but the list, so prices and experience stay as the caller set
 * them.
 */
#include "game/data/wire/menus/GrowthRecords.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace VQX {

void CardBoardGridInfo::ListFields(Fields& fields)
{
    FIELDS(fields, card_board_landmas_master_id, card_board_parameter_master_id);
}

void RequestUserUnitCardBoardOpenNormal::AddRequestReleaseGrid(std::string cellId, std::string parameterId)
{
    // The braces fill CardBoardGridInfo in declaration order, cell id first. Both values are
    // strings, so swapping them would still compile. Nothing is filtered: adding the same cell
    // twice gives two entries.
    open_landmas_list.push_back({std::move(cellId), std::move(parameterId)});
}

void RequestUserUnitCardBoardOpenNormal::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, userCardId, pay_money, open_landmas_list);
}

void RequestUserUnitCardBoardOpenZelvoMoney::AddRequestReleaseGrid(std::string cellId, std::string parameterId)
{
    open_landmas_list.push_back({std::move(cellId), std::move(parameterId)});
}

void RequestUserUnitCardBoardOpenZelvoMoney::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, userCardId, pay_virtual_money, open_landmas_list);
}

// The awakening and special-move requests inherit this unchanged, so a member added here goes out
// with both.
void RequestCardBoardStep::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, userCardId);
}

// Shared in the same way by the base-up and limit-break requests, which add no members of their
// own.
void RequestCardBoardMaterial::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, userCardId, item_master_id, num);
}

void RequestReinforceSupportCardData::AddMaterialSupportCard(int userSupportId)
{
    // Adding 7, 0, 7, 9 leaves {7, 9}: the 0 fails the first test, and the second 7 is found by
    // the count. Order of first adding is kept.
    if (userSupportId != 0 && std::ranges::count(material_user_support_chara_ids, userSupportId) == 0)
        material_user_support_chara_ids.push_back(userSupportId);
}

void RequestReinforceSupportCardData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, baseUserSupportCharaId, material_user_support_chara_ids, pay_game_money, add_exp);
}

void ResponseUserUnitBoardGridOpen::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, open_landmas);
}

void ResponseUserUnitBoardAwakening::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, awakening);
}

void ResponseUserUnitBoardBaseUp::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, baseup);
}

void ResponseUserUnitBoardLimitBreak::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, limitbreak);
}

void ResponseUserUnitOhgiLevelUp::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, ohgiup);
}

void ResponseReinforceSupportCardData::ExecuteSupportDatas::ListFields(Fields& fields)
{
    FIELDS(fields, old_base_user_support_data, new_base_user_support_data, success);
}

void ResponseReinforceSupportCardData::LevelList::ListFields(Fields& fields)
{
    FIELDS(fields, rarity, level, exp);
}

void ResponseReinforceSupportCardData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, execute_support_chara_reinforce, support_chara_level_master_list);
}

} // namespace VQX
