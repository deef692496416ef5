/*
 * Fills an offer from a server row and works out whether, and how often, the player can take it.
 * SetData copies the terms, the cost and the reward; UpdateExpansion looks up the cost's item
 * afterwards, as it reads the cost that SetData stored. The checks ask the player's current
 * holdings and the sack on each call, so an answer holds only until one of those changes.
 */
#include "game/data/records/exchange/UserItemExchangeData.h"

#include "game/core/define/Times.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/data/wire/menus/ShopRecords.h"

namespace VQX {
namespace {

using GameDefine::EPresentType;

UserItemExchangeData::EUpdateType UpdateTypeOf(std::string_view keyword)
{
    using enum UserItemExchangeData::EUpdateType;
    if (keyword == "daily")
        return Daily;
    if (keyword == "weekly")
        return Weekly;
    return keyword == "monthly" ? Monthly : None;
}

// A set with a unit card is always worth taking: a second copy breaks her limit.
bool IsWholeSetAcquired(const UserPresentData& set, const UserItemExchangeSack& sack)
{
    // One member that is not yet acquired settles the answer, so the loop stops there.
    for (int index = 0; index < set.ItemSetNum(); ++index) {
        const auto member = set.GetItemSetData_ByIndex(index);
        if (member->PresentType() == EPresentType::UnitCard || !sack.CheckAcquired(*member))
            return false;
    }
    return true;
}

} // namespace

void UserItemExchangeData::SetData(const ResponseUserExchangeItemData& row)
{
    Clear();
    const ResponseUserExchangeItemData::ExchangeData& terms = *row.item_exchange_data;
    UserItemExchangeID = row.user_item_exchange_id;
    ItemExchangeMasterID = row.item_exchange_master_id;
    LimitNum = terms.limit_num;
    // The two limit_num fields differ: the one in the terms is the allowance of a whole period,
    // the one in the row is what the player has left.
    NowNum = row.limit_num;
    MasterEndDate = terms.end_date;
    ClosedDateCountDown = !terms.closed.empty();
    ClosedDate = terms.closed;
    // Reads the flag set just above, so an offer without a closing date is never new, whatever the
    // server sends.
    IsNew = ClosedDateCountDown() && terms.is_new == 1;
    UpdateType = UpdateTypeOf(terms.update_type);

    lowOrderPresentData->SetData(terms.low_order_master_type, terms.low_order_item_master_id, "",
                                 terms.low_order_item_num);
    exchangeItemData->SetData(terms.mail_attachment_type, terms.mail_attachment_content, terms.mail_attachment_option,
                              terms.mail_attachment_num);
    exchangeItemData->SetItemSet(terms.item_bonus_list);
    exchangeItemData->SetConversion(GameDefine::ConvPresentTypeFromString(terms.conversion_attachment_type),
                                    terms.conversion_attachment_content, terms.conversion_attachment_num);
}

void UserItemExchangeData::SetData(const ResponseUserExchangeItemData& row, const UserItemExchangeGroupData& group)
{
    SetData(row);
    // Set after the call above, because that one starts by clearing the record.
    groupEndDate = group.EndDate();
}

void UserItemExchangeData::UpdateExpansion()
{
    if (lowOrderPresentData->PresentType() == EPresentType::Item)
        readLowOrderMasterItemData = GameManager::GetMasterData_Item(lowOrderPresentData->PresentContent());
}

int UserItemExchangeData::LowOrderItemHaveNum() const
{
    return GameManager::GetUserData().HaveNum_ByPresentData(*lowOrderPresentData);
}

bool UserItemExchangeData::IsSetLimit() const
{
    // An offer filled without a group has no end to compare with and gives false, as does one that
    // ends together with its group.
    return groupEndDate && MasterEndDate() != GameDefine::NON_LIMIT_DATE_TIME && MasterEndDate() < *groupEndDate;
}

int UserItemExchangeData::ActualExchangeMaxNum() const
{
    // A cost of 0 gives 0 here instead of a division by zero. With 25 held, a cost of 10 and 5
    // exchanges left, the result is min(2, 5, 999) = 2.
    const int affordable = LowOrderItemNum() > 0 ? LowOrderItemHaveNum() / LowOrderItemNum() : 0;
    return std::min({affordable, ExchangeMaxNum(), ACTUAL_EXCHANGE_LIMIT});
}

int UserItemExchangeData::CheckExchangeResult(const UserItemExchangeSack& sack) const
{
    // The reasons are combined, not ranked: too few cost items (1) and a used-up limit (2) give 3.
    int status = CheckRewardAcquired(sack);
    if (LowOrderItemHaveNum() < LowOrderItemNum())
        status |= Error_LowOrderItemHaveNum;
    if (IsExchangeLimitOver())
        status |= Error_IsExchangeLimitOver;
    return status;
}

int UserItemExchangeData::CheckRewardAcquired(const UserItemExchangeSack& sack) const
{
    const UserPresentData& reward = *exchangeItemData;
    switch (reward.PresentType()) {
    case EPresentType::Formation:
        return sack.CheckAcquired(reward) ? Error_FormationAcquired : Success;
    case EPresentType::Costume:
        return sack.CheckAcquired(reward) ? Error_CostumeAcquired : Success;
    case EPresentType::Accessory:
        return sack.CheckAcquired(reward) ? Error_AccessoryAcquired : Success;
    default:
        return reward.IsItemSet() && IsWholeSetAcquired(reward, sack) ? Error_ItemSetAllAcquired : Success;
    }
}

} // namespace VQX
