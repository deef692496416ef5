#pragma once

#include "game/core/save/SaveFailure.h"
#include "game/data/wire/player/OwnedRecords.h"

#include <vector>

// What the server gives or takes during play, kept in both player files as the collections take it, so that the next
// login, which fills the collections from the player file, finds the goods the server holds. A write that fails is
// told to the player by the listener that the screens install, as their own saves are told.
namespace VQX::HeldGoods {

using SaveFailureListener = void (*)(SaveFailure);

// The one listener of the process, which the game installs as it starts.
void SetSaveFailureListener(SaveFailureListener listener);

// Another listener, or none, for as long as it lives; then the one it found again. For tests, which share the
// process's listener with every other test of their program.
class ListenerInPlace {
public:
    explicit ListenerInPlace(SaveFailureListener listener);
    ~ListenerInPlace();
    ListenerInPlace(const ListenerInPlace&) = delete;
    ListenerInPlace& operator=(const ListenerInPlace&) = delete;

private:
    SaveFailureListener found;
};

// While one lives, the changes below are held back and written together as it ends, once: for the steps that take a
// reply's list of rewards one by one, since every write reaches the disk before it returns.
class OneWrite {
public:
    OneWrite();
    ~OneWrite();
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;
};

// The cards of a reply, each with the favourite mark of its kind before: the favourite is the player's mark on this
// device, which no reply carries.
std::vector<ResponseUserCardData_Shallow> WithFavourites(std::vector<ResponseUserCardData_Shallow> cards,
                                                         const std::vector<ResponseUserCardData_Shallow>& before);

// The items as their collection now holds them, after a reply set them or a step added or spent some
// (`UserData::AddNum_Item_ByMasterID` keeps them itself).
void KeepItems();
void KeepUnitCards(const std::vector<ResponseUserCardData_Shallow>& cards);
void KeepSupportCards(const ResponseUserSupportCardSackRootData& cards);
void KeepSwords(const ResponseUserWeaponSackRootData& swords);
void KeepAmulets(const ResponseUserAmuletListRootData& amulets);
// One record that a step changed or made, put in place of the one with its id, or added.
void KeepUnitCard(const ResponseUserCardData_Shallow& card);
void KeepSupportCard(const ResponseUserSupportCard_Shallow& card);
void KeepSword(const ResponseUserWeaponData_Shallow& sword);
void KeepFormations(const std::vector<ResponseUserFormationData_Shallow>& formations);
// The balances as `UserData` now holds them (`UserData::KeptCurrencies`), which its currency setters keep themselves.
void KeepCurrencies(const std::vector<ResponseUserCurrencyData>& balances);

// What a sale took: its items as the collection now holds them, and the cards, swords and amulets sold.
struct Sold {
    std::vector<int> supportCardIds;
    std::vector<int> swordIds;
    std::vector<int> amuletIds;
};
void KeepSale(const Sold& sold);

} // namespace VQX::HeldGoods
