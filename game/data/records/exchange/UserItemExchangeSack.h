#pragma once

#include "game/data/records/RecordCounts.h"
#include "game/data/records/exchange/UserItemExchangeData.h"

namespace VQX {

struct ResponseUserExchangeGroupData;

// One shop of the exchange.
class UserItemExchangeGroupData : public PlayerRecord<UserItemExchangeGroupData> {
public:
    // The screen that lists the group.
    enum class EExchangeGroupType { None = -1, ExchangeMenu = 0, ShopMenu = 2 };

    void SetData(const ResponseUserExchangeGroupData& row);
    void UpdateExpansion();

    // `NON_LIMIT_DATE_TIME` for a group that states no end.
    DateTime EndDate() const;

    int ItemDataNum() const { return CountOf(offers); }
    std::shared_ptr<UserItemExchangeData> GetItemData_ByIndex(int index) const { return ElementOrEmpty(offers, index); }
    std::shared_ptr<UserItemExchangeData> GetItemData_ByMasterID(const std::string& masterID) const;

    PlayerText ItemExchangeGroupMasterID;
    PlayerValue<EExchangeGroupType> ItemExchangeGroupType;
    PlayerText DetailPageURLMasterID;
    PlayerText ItemExchangeGroupButtonImageUrlMasterID;

private:
    PlayerText endDateText;
    RecordList<UserItemExchangeData> offers;
};

// The shops that the server last sent, and the presents that wait in the player's mail.
class UserItemExchangeSack {
public:
    void Clear() { *this = {}; }
    void SetData(const ResponseUserExchangeSack& reply);
    void UpdateExpansion();

    int GroupNum() const { return CountOf(groups); }
    std::shared_ptr<UserItemExchangeGroupData> GetGroupData_ByIndex(int index) const;
    std::shared_ptr<UserItemExchangeGroupData> GetGroupData_ByMasterID(const std::string& masterID) const;

    // The present can be owned only once, and the player has it or has it in the mail.
    bool CheckAcquired(const UserPresentData& present) const;
    bool CheckMail(const UserPresentData& present) const;

private:
    RecordList<UserItemExchangeGroupData> groups;
    RecordList<UserPresentData> mailData;
};

} // namespace VQX
