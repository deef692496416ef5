#pragma once

#include "game/data/player/rewards/UserPresentData.h"

#include <optional>

namespace VQX {

class UserItemExchangeGroupData;
struct ResponseUserExchangeItemData;

// An offer of the exchange: a cost (the "low order" present) for a reward.
class UserItemExchangeData : public PlayerRecord<UserItemExchangeData> {
public:
    // How often the limit is reset.
    enum class EUpdateType { None = -1, Daily, Weekly, Monthly };

    // Flags, for why an offer cannot be taken.
    enum EExchangeItemStatus : int {
        Success = 0,
        Error_LowOrderItemHaveNum = 1 << 0,
        Error_IsExchangeLimitOver = 1 << 1,
        Error_FormationAcquired = 1 << 2,
        Error_CostumeAcquired = 1 << 3,
        Error_AccessoryAcquired = 1 << 4,
        Error_ItemSetAllAcquired = 1 << 5,
    };

    // The most exchanges of one offer that are made at once.
    static constexpr int ACTUAL_EXCHANGE_LIMIT = 999;

    void SetData(const ResponseUserExchangeItemData& row);
    void SetData(const ResponseUserExchangeItemData& row, const UserItemExchangeGroupData& group);
    // Finds the master row of a cost that is an item.
    void UpdateExpansion();

    const std::shared_ptr<UserPresentData>& LowOrderPresentData() const { return lowOrderPresentData; }
    const std::shared_ptr<UserPresentData>& ExchangeItemData() const { return exchangeItemData; }
    int LowOrderItemNum() const { return lowOrderPresentData->PresentNum(); }
    int LowOrderItemHaveNum() const;

    // The offer ends before its group does.
    bool IsSetLimit() const;
    bool IsExchangeLimitOver() const { return IsLimited() && NowNum() <= 0; }
    // How many exchanges the offer allows, and how many of those the player can pay for.
    int ExchangeMaxNum() const { return IsLimited() ? NowNum() : ACTUAL_EXCHANGE_LIMIT; }
    int ActualExchangeMaxNum() const;

    // A set of `EExchangeItemStatus` flags.
    int CheckExchangeResult(const UserItemExchangeSack& sack) const;

    PlayerInt UserItemExchangeID;
    PlayerText ItemExchangeMasterID;
    PlayerInt LimitNum; // in each period; no limit below 1
    PlayerInt NowNum;   // what is left of that
    PlayerDate MasterEndDate;
    PlayerFlag ClosedDateCountDown;
    PlayerDate ClosedDate;
    PlayerFlag IsNew;
    PlayerValue<EUpdateType> UpdateType = EUpdateType::None;
    std::shared_ptr<MASTER_DATA_ITEM> readLowOrderMasterItemData;

private:
    bool IsLimited() const { return LimitNum() > 0; }
    int CheckRewardAcquired(const UserItemExchangeSack& sack) const;

    std::shared_ptr<UserPresentData> lowOrderPresentData = std::make_shared<UserPresentData>();
    std::shared_ptr<UserPresentData> exchangeItemData = std::make_shared<UserPresentData>();
    // All that an offer needs of its group, which a screen's offer may outlive.
    std::optional<DateTime> groupEndDate;
};

} // namespace VQX
