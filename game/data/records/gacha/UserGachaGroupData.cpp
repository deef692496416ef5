/*
 * Tells whether the player can draw from a gacha and what is missing if not, and gathers what the
 * gachas of a group cost. GetUnfeasibleErrorType is the entry point: it runs the currency and item
 * checks, then the check for card space. The item check reaches through the gacha's group to its
 * box, which the gachas do not hold themselves.
 */
#include "game/data/records/gacha/UserGachaGroupData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"

namespace VQX {
namespace {

using GameDefine::ECurrencyType;
using EPayType = UserGachaData::EPayType;
using EUnfeasibleErrorType = UserGachaData::EUnfeasibleErrorType;

EUnfeasibleErrorType ShortageOf(ECurrencyType currency)
{
    switch (currency) {
    case ECurrencyType::ZelvoMoney_All:
        return EUnfeasibleErrorType::SHORTAGE_ZELVO_MONEY;
    case ECurrencyType::ZelvoMoney_Pay:
        return EUnfeasibleErrorType::SHORTAGE_ZELVO_MONEY_PAY;
    case ECurrencyType::FriendPoint:
        return EUnfeasibleErrorType::SHORTAGE_FRIEND_POINT;
    case ECurrencyType::VSPoint:
        return EUnfeasibleErrorType::SHORTAGE_PVP_POINT;
    // Game money and currencies without a case of their own share this error.
    default:
        return EUnfeasibleErrorType::SHORTAGE_MONEY;
    }
}

} // namespace

bool UserGachaData::IsPayItemTicket() const
{
    const auto item = GameManager::GetMasterData_Item(PayItemMasterID());
    // The item is null when the master data lacks it, so it is tested before its category is read.
    return PayType() == EPayType::Item && item && item->ItemCategoryMasterID() == TicketCategoryID;
}

bool UserGachaData::IsPayZelvoMoney() const
{
    return PayType() == EPayType::Money &&
           (CurrencyType() == ECurrencyType::ZelvoMoney_All || CurrencyType() == ECurrencyType::ZelvoMoney_Pay);
}

bool UserGachaData::IsPayGameMoney() const
{
    return PayType() == EPayType::Money && CurrencyType() == ECurrencyType::GameMoney;
}

bool UserGachaData::IsExistReward() const
{
    // One id that is not empty is enough; an empty list gives false.
    return !std::ranges::all_of(gacha_reward_masterIDs, &EncString::empty);
}

EUnfeasibleErrorType UserGachaData::GetUnfeasibleErrorType() const
{
    // The first shortage found is returned. The two checks cover different pay types, so at most
    // one of them reports anything.
    for (const EUnfeasibleErrorType shortage : {CheckCurrency(), CheckItem()}) {
        if (shortage != EUnfeasibleErrorType::None)
            return shortage;
    }
    // Room is needed for the largest draw: with MaxLotteryNum at 10, 9 free places are too few and
    // 10 are enough. Gachas that cannot give support cards skip this.
    const bool lacksRoom =
        IsSupportCharaPossibility() && GameManager::GetUserData().SupCardSack().FreeSpaceNum() < MaxLotteryNum();
    return lacksRoom ? EUnfeasibleErrorType::SHORTAGE_SUPPORT_CHARA : EUnfeasibleErrorType::None;
}

EUnfeasibleErrorType UserGachaData::CheckCurrency() const
{
    const bool isShort =
        PayType() == EPayType::Money && GameManager::GetUserData().GetCurrency(CurrencyType()) < NeedNum();
    return isShort ? ShortageOf(CurrencyType()) : EUnfeasibleErrorType::None;
}

EUnfeasibleErrorType UserGachaData::CheckItem() const
{
    if (PayType() != EPayType::Item)
        return EUnfeasibleErrorType::None;

    // A box draws as often as the player can pay for, so one item is enough.
    const int needed = IsBoxGacha() ? 1 : NeedNum();
    // Comes before the box test, so a player who lacks the item is told that even when the box is
    // short as well.
    if (GameManager::GetUserData().GetItemHaveNum_ByMasterID(PayItemMasterID()) < needed)
        return EUnfeasibleErrorType::SHORTAGE_ITEM;
    // The box must hold a full draw: a draw of 10 with 9 prizes left is refused. A draw count of 0
    // is refused too, which the comparison alone would let through.
    if (IsBoxGacha() && (MaxLotteryNum() == 0 || MaxLotteryNum() > PrizesInBox()))
        return EUnfeasibleErrorType::SHORTAGE_BOX_ITEM;
    return EUnfeasibleErrorType::None;
}

int UserGachaData::PrizesInBox() const
{
    const auto group = BelongGroup();
    // A gacha without a group or box counts as an empty box, so a box draw from it is refused.
    return group && group->boxData ? group->boxData->NowTotalNum() : 0;
}

UserGachaData::EGachaType UserGachaGroupData::GroupGachaType() const
{
    // The first gacha stands for the whole group.
    return gachaDataList.empty() ? UserGachaData::EGachaType::Normal : gachaDataList.front()->GachaType();
}

std::vector<std::string> UserGachaGroupData::GetPayItemMasterIDList() const
{
    std::vector<std::string> itemIDs;
    for (const auto& gacha : gachaDataList) {
        // Each item is listed once, at its first appearance: gachas paid with A, B, A give A, B.
        if (gacha->PayType() == EPayType::Item && std::ranges::count(itemIDs, gacha->PayItemMasterID()) == 0)
            itemIDs.push_back(gacha->PayItemMasterID());
    }
    return itemIDs;
}

RecordList<UserGachaData> UserGachaGroupData::FindGachaDatas(EPayType payType, ECurrencyType currencyType,
                                                             std::string_view itemCategory) const
{
    // The currency matters only for Money and the category only for Item; the argument that does
    // not apply is ignored.
    return FilterRecords(gachaDataList, [&](const UserGachaData& gacha) {
        if (payType == EPayType::Money)
            return gacha.CurrencyType() == currencyType;
        if (payType != EPayType::Item || itemCategory.empty())
            return true;
        const auto item = GameManager::GetMasterData_Item(gacha.PayItemMasterID());
        return !item || item->ItemCategoryMasterID() == itemCategory;
    });
}

} // namespace VQX
