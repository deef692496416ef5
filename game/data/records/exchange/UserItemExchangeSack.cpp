/*
 * Builds the exchange's groups and offers from the server's reply and answers whether a present is
 * already the player's. SetData replaces the groups and the mail list together, and
 * UpdateExpansion passes down through groups to offers to look up the cost items. Offers call back
 * into CheckAcquired, which joins the player's collections with the mail list kept here.
 */
#include "game/data/records/exchange/UserItemExchangeSack.h"

#include "game/core/define/Times.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/data/wire/menus/ShopRecords.h"

namespace VQX {

void UserItemExchangeGroupData::SetData(const ResponseUserExchangeGroupData& row)
{
    ItemExchangeGroupMasterID = row.item_exchange_group_master_id;
    ItemExchangeGroupType = static_cast<EExchangeGroupType>(row.item_exchange_group_type);
    DetailPageURLMasterID = row.detail_page_url_master_id;
    ItemExchangeGroupButtonImageUrlMasterID = row.item_exchange_group_button_image_url_master_id;
    // Has to be stored before the offers are made: they are given this group, and their SetData
    // reads EndDate(), which parses this text.
    endDateText = row.end_date;
    offers = CreateRecords<UserItemExchangeData>(row.user_item_exchange_list, *this);
}

void UserItemExchangeGroupData::UpdateExpansion()
{
    for (const auto& offer : offers)
        offer->UpdateExpansion();
}

DateTime UserItemExchangeGroupData::EndDate() const
{
    // Text that does not parse as a date counts as no end, so a malformed date leaves the group
    // open instead of closing it.
    return DateTime::Parse(endDateText()).value_or(GameDefine::NON_LIMIT_DATE_TIME);
}

std::shared_ptr<UserItemExchangeData>
UserItemExchangeGroupData::GetItemData_ByMasterID(const std::string& masterID) const
{
    return FindRecord(offers, &UserItemExchangeData::ItemExchangeMasterID, masterID);
}

void UserItemExchangeSack::SetData(const ResponseUserExchangeSack& reply)
{
    groups = CreateRecords<UserItemExchangeGroupData>(reply.item_exchange_list);
    // The loop below appends, so without this the presents of an earlier reply would stay and
    // still count as acquired.
    mailData.clear();
    for (const ResponsePresentAttachmentData& row : reply.mail_attachment_list) {
        mailData.push_back(UserPresentData::Create(row.mail_attachment_type, row.mail_attachment_content,
                                                   row.mail_attachment_option, row.mail_attachment_num));
    }
}

void UserItemExchangeSack::UpdateExpansion()
{
    for (const auto& group : groups)
        group->UpdateExpansion();
}

std::shared_ptr<UserItemExchangeGroupData> UserItemExchangeSack::GetGroupData_ByIndex(int index) const
{
    return ElementOrEmpty(groups, index);
}

std::shared_ptr<UserItemExchangeGroupData>
UserItemExchangeSack::GetGroupData_ByMasterID(const std::string& masterID) const
{
    return FindRecord(groups, &UserItemExchangeGroupData::ItemExchangeGroupMasterID, masterID);
}

// Looks in the collection that fits the type first, then in the mail, since a present that waits
// there is not in the collection yet and could otherwise be bought twice. Types outside the four
// cases are never acquired, even when the same present is in the mail.
bool UserItemExchangeSack::CheckAcquired(const UserPresentData& present) const
{
    const UserData& player = GameManager::GetUserData();
    const std::string masterID = present.PresentContent();
    switch (present.PresentType()) {
    case GameDefine::EPresentType::Formation:
        return player.FormationSack().IsHasData(masterID) || CheckMail(present);
    case GameDefine::EPresentType::Costume:
        return player.CostumeSack().IsHasData(masterID) || CheckMail(present);
    case GameDefine::EPresentType::Accessory:
        return player.AccessorySack().IsHasData(masterID) || CheckMail(present);
    case GameDefine::EPresentType::UnitCard:
        return player.UnitCardSack().IsHasData(masterID) || CheckMail(present);
    default:
        return false;
    }
}

bool UserItemExchangeSack::CheckMail(const UserPresentData& present) const
{
    // Type and content must both match; the number and the option are not compared.
    return std::ranges::any_of(mailData, [&](const auto& waiting) {
        return waiting->PresentType() == present.PresentType() && waiting->PresentContent() == present.PresentContent();
    });
}

} // namespace VQX
