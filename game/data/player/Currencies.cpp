// The operations of `UserData` on what the player can pay with.

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "game/core/define/Limits.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/wire/player/OwnedRecords.h"

#include <algorithm>

namespace VQX {
namespace {

using GameDefine::ECurrencyType;
using GameDefine::EPresentType;
using GameDefine::ZELVO_MONEY_DRAW_LIMIT;

// The balances that the screens change, which the player files keep.
constexpr ECurrencyType KeptCurrencyTypes[] = {ECurrencyType::GameMoney, ECurrencyType::ZelvoMoney_All,
                                               ECurrencyType::ZelvoMoney_Pay};

// A card counts at most once, and a record alone is not enough: isHaveCard has to hold as well.
template <class Card>
int CountIfOwned(const std::shared_ptr<Card>& card)
{
    return card && card->isHaveCard() ? 1 : 0;
}

} // namespace

// Caps only the number shown. GameMoney and GetCurrency still give the full balance, which is what
// spending works with.
int UserData::GameMoney_Disp() const
{
    return std::min(GameMoney(), GameDefine::GAME_MONEY_DRAW_LIMIT);
}

// Total, paid and free are capped separately, so the shown parts need not add up to the shown
// total. If the limit were 100, 80 paid and 70 free would show as 80 and 70, but 100 in all.
int UserData::ZelvoMoney_Disp() const
{
    return std::min(ZelvoMoney(), ZELVO_MONEY_DRAW_LIMIT);
}

int UserData::ZelvoMoney_Pay_Disp() const
{
    return std::min(ZelvoMoney_Pay(), ZELVO_MONEY_DRAW_LIMIT);
}

int UserData::ZelvoMoney_Free_Disp() const
{
    return std::min(ZelvoMoney_Free(), ZELVO_MONEY_DRAW_LIMIT);
}

// A kind without a case gives 0, which a caller cannot tell from an empty balance.
int UserData::GetCurrency(ECurrencyType type) const
{
    switch (type) {
    case ECurrencyType::GameMoney:
        return GameMoney();
    case ECurrencyType::ZelvoMoney_All:
        return ZelvoMoney();
    case ECurrencyType::ZelvoMoney_Pay:
        return ZelvoMoney_Pay();
    case ECurrencyType::FriendPoint:
        return FriendPoint();
    case ECurrencyType::VSPoint:
        return VSPoint();
    default:
        return 0;
    }
}

void UserData::SetGameMoney(int amount)
{
    // The balances are kept only when Change returns true.
    if (Change(gameMoney, amount, EChangeValueType::GameMoney))
        KeepCurrencies();
}

void UserData::SetZelvoMoney(int amount)
{
    if (Change(zelvoMoney, amount, EChangeValueType::ZelvoMoney))
        KeepCurrencies();
}

void UserData::UpdateVirtualMoney(const ResponseUserVirtualMoney& balance)
{
    // Has to be a named object: it lives until the function returns and so spans both setters,
    // each of which can call KeepCurrencies.
    const HeldGoods::OneWrite keptOnce;
    // Each part is clamped before they are added, so a negative part counts as 0 and cannot eat
    // into the other.
    const int paid = std::clamp(balance.paid_virtual_money, 0, GameDefine::ZELVO_MONEY_PAY_LIMIT);
    const int free = std::clamp(balance.free_virtual_money, 0, GameDefine::ZELVO_MONEY_FREE_LIMIT);
    // ZelvoMoney holds paid and free together; the paid part is stored a second time on its own.
    SetZelvoMoney(paid + free);
    SetZelvoMoney_Pay(paid);
}

void UserData::SetZelvoMoney_Pay(int amount)
{
    const int before = zelvoMoney_Pay;
    zelvoMoney_Pay = amount;
    // Raised even when the amount is unchanged, and after the field is set, so a listener that
    // reads the balance sees the new one. Only the write below depends on a real change.
    changeValueEvent.Raise(before, amount, EChangeValueType::ZelvoMoney_Pay);
    if (before != amount)
        KeepCurrencies();
}

// Sets each listed balance to the value given, without the clamping of UpdateVirtualMoney. Kinds
// that are not listed keep their balance, and unknown kinds are skipped.
void UserData::UpdateCurrencyData(const std::vector<ResponseUserCurrencyData>& balances)
{
    const HeldGoods::OneWrite keptOnce;
    for (const ResponseUserCurrencyData& balance : balances) {
        switch (static_cast<ECurrencyType>(balance.currency_kind)) {
        case ECurrencyType::GameMoney:
            SetGameMoney(balance.value);
            break;
        case ECurrencyType::ZelvoMoney_All:
            SetZelvoMoney(balance.value);
            break;
        case ECurrencyType::ZelvoMoney_Pay:
            SetZelvoMoney_Pay(balance.value);
            break;
        case ECurrencyType::FriendPoint:
            SetFriendPoint(balance.value);
            break;
        case ECurrencyType::VSPoint:
            SetVSPoint(balance.value);
            break;
        default:
            break;
        }
    }
}

void UserData::TakeKeptCurrencies(const std::vector<ResponseUserCurrencyData>& balances)
{
    // The setters would otherwise write the balances back while they are still being read in, with
    // some of them not yet restored.
    isTakingKeptCurrencies = true;
    // Clears the flag however the function is left, even by an exception; a flag left set would
    // stop all later keeping.
    const ScopeExit done([this] { isTakingKeptCurrencies = false; });
    UpdateCurrencyData(balances);
}

// Uses the same form that UpdateCurrencyData accepts, so TakeKeptCurrencies can read the result
// back. A kind added to KeptCurrencyTypes needs a case in GetCurrency and in UpdateCurrencyData.
std::vector<ResponseUserCurrencyData> UserData::KeptCurrencies() const
{
    std::vector<ResponseUserCurrencyData> balances;
    for (const ECurrencyType type : KeptCurrencyTypes)
        balances.push_back({.currency_kind = static_cast<int>(type), .value = GetCurrency(type)});
    return balances;
}

// Hands over all kept balances together, whichever one changed.
void UserData::KeepCurrencies() const
{
    if (!isTakingKeptCurrencies)
        HeldGoods::KeepCurrencies(KeptCurrencies());
}

void UserData::UseZelvoMoneyLocal(int amount, bool isPaidOnly)
{
    const HeldGoods::OneWrite keptOnce;
    // Both balances are read before any setter runs, as the sums below need the values from before
    // the spending.
    const int total = ZelvoMoney();
    const int paid = ZelvoMoney_Pay();
    if (isPaidOnly) {
        // Spends no more than the paid part and lowers both balances equally, which leaves the
        // free part alone. With 500 in all, 200 of it paid, a cost of 300 takes 200 and leaves
        // 300, all free.
        const int spent = std::min(amount, paid);
        SetZelvoMoney(total - spent);
        SetZelvoMoney_Pay(paid - spent);
    } else if (total < amount) {
        // A cost above the total empties both balances rather than going below zero.
        SetZelvoMoney_Pay(0);
        SetZelvoMoney(0);
    } else {
        // The free part goes first; once it is used up, all that is left is paid.
        SetZelvoMoney(total - amount);
        // With 500 in all and 200 paid, 300 are free. A cost of 250 fits into them and leaves the
        // paid 200 untouched; a cost of 400 does not, so the remaining 100 are all paid.
        if (total - paid < amount)
            SetZelvoMoney_Pay(total - amount);
    }
}

// Takes a cost off the local balances. Items go through the same call as in
// ReceiveLocal_ByPresentData, with the amount negated; types without a branch change nothing.
void UserData::ConsumableLocal_ByPresentData(EPresentType type, const std::string& content, int amount)
{
    if (type == EPresentType::ZelvoMoney || type == EPresentType::ZelvoMoney_Paid)
        UseZelvoMoneyLocal(amount, type == EPresentType::ZelvoMoney_Paid);
    else if (type == EPresentType::GameMoney)
        SetGameMoney(GameMoney() - amount);
    else if (type == EPresentType::Item)
        AddNum_Item_ByMasterID(content, -amount);
}

void UserData::ReceiveLocal_ByPresentData(EPresentType type, const std::string& content, int amount)
{
    // Raises the total only. As the paid balance stays the same, the whole amount counts as free.
    if (type == EPresentType::ZelvoMoney)
        SetZelvoMoney(ZelvoMoney() + amount);
    else if (type == EPresentType::GameMoney)
        SetGameMoney(GameMoney() + amount);
    else if (type == EPresentType::Item)
        AddNum_Item_ByMasterID(content, amount);
}

// What the number means depends on the type: a balance for money, a count for swords, items and
// amulets, and just 1 or 0 for cards, formations, costumes and accessories.
int UserData::HaveNum_ByPresentData(const UserPresentData& present) const
{
    const std::string content = present.PresentContent();
    switch (present.PresentType()) {
    case EPresentType::ZelvoMoney:
        return ZelvoMoney();
    case EPresentType::ZelvoMoney_Paid:
        return ZelvoMoney_Pay();
    case EPresentType::GameMoney:
        return GameMoney();
    case EPresentType::Weapon:
        return WeaponSack().GetDataNumByMasterID(content);
    case EPresentType::Item:
        return GetItemHaveNum_ByMasterID(content);
    case EPresentType::UnitCard:
        return CountIfOwned(GetUserData_UnitCard_ByUnitMasterID(content));
    case EPresentType::SupportCard:
        return CountIfOwned(FindRecord(SupCardSack().DataList(), &UserSupportCardData::MasterCardID, content));
    case EPresentType::Amulet:
        return AmuletSack().GetDataNum_ByMasterID(content);
    case EPresentType::Formation:
        return GetUserData_Formation_ByMasterID(content) ? 1 : 0;
    case EPresentType::Costume:
        return GetUserData_Costume_ByMasterId(content) ? 1 : 0;
    case EPresentType::Accessory:
        return GetUserData_Accessory_ByMasterId(content) ? 1 : 0;
    case EPresentType::Title:
        Log::Warning("HaveNum_ByPresentData PresentTyoe={0}  未実装", "Title");
        return 0;
    default:
        return 0;
    }
}

} // namespace VQX
