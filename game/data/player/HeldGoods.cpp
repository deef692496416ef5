/*
 * Turns each change to the player's goods into a patch on the player file's record and has
 * PlayerFiles apply it to both files. The Keep functions build a patch and give it to Keep, which
 * writes it at once, or queues it while a OneWrite is alive. The outermost OneWrite then applies
 * the queue in order as a single write. Each patch copies the data it needs, because it may run
 * long after the call that made it. A failed write goes to the one listener, if there is one.
 */
#include "game/data/player/HeldGoods.h"

#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemSack.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace VQX::HeldGoods {
namespace {

using Patch = std::function<void(PrefsData::DATA_USER&)>;

// While this is null, a failed write is reported to nobody.
SaveFailureListener saveFailureListener = nullptr;

// The changes held back by the `OneWrite`s alive, in their order.
struct HeldBack {
    // Counts the OneWrites alive, so they can be nested: with two alive, the end of the inner one
    // brings it to 1 and nothing is written yet.
    int depth = 0;
    std::vector<Patch> patches;
};

HeldBack heldBack;

void Write(const Patch& patch)
{
    const SaveFailure failure = PlayerFiles::UpdateBothFiles(patch);
    if (failure != SaveFailure::None && saveFailureListener)
        saveFailureListener(failure);
}

// The caller cannot tell from here whether the change has reached the disk: it has been tried on
// return only when no OneWrite is alive.
void Keep(Patch patch)
{
    if (heldBack.depth > 0)
        heldBack.patches.push_back(std::move(patch));
    else
        Write(patch);
}

// Copies the collection as it stands at this moment, so items added or spent later are not in the
// rows.
std::vector<ResponseUserItemData> HeldItems()
{
    std::vector<ResponseUserItemData> rows;
    for (const auto& item : GameManager::GetUserData().ItemSack().DataList())
        rows.push_back({.user_item_id = item->UserItemID(),
                        .user_id = item->UserID(),
                        .item_master_id = item->MasterItemID(),
                        .num = item->Num()});
    return rows;
}

// The member pointer names the id field, so one function serves support cards, swords and amulets.
// Sold ids that match no row are ignored.
template <class Row>
void RemoveIds(std::vector<Row>& rows, int Row::* id, const std::vector<int>& sold)
{
    const std::set<int> ids(sold.begin(), sold.end());
    std::erase_if(rows, [&](const Row& row) { return ids.contains(row.*id); });
}

// With rows 3 and 5, a changed row 5 takes the place of the old one and keeps its position, while
// a row 9 goes to the end.
template <class Row>
void PutInPlace(std::vector<Row>& rows, int Row::* id, const Row& changed)
{
    const auto found = std::ranges::find(rows, changed.*id, id);
    if (found == rows.end())
        rows.push_back(changed);
    else
        *found = changed;
}

} // namespace

// Marks are matched by master id, so they belong to the kind of card and not to the single copy.
// If several earlier rows share a master id, the first one decides, because emplace does not
// overwrite. A card whose kind is new keeps the mark it came with.
std::vector<ResponseUserCardData_Shallow> WithFavourites(std::vector<ResponseUserCardData_Shallow> cards,
                                                         const std::vector<ResponseUserCardData_Shallow>& before)
{
    std::unordered_map<std::string, int> favourites;
    for (const auto& row : before)
        favourites.emplace(row.card_master_id, row.is_favorite);
    for (auto& row : cards)
        if (const auto mark = favourites.find(row.card_master_id); mark != favourites.end())
            row.is_favorite = mark->second;
    return cards;
}

void SetSaveFailureListener(SaveFailureListener listener)
{
    saveFailureListener = listener;
}

// The exchange installs the new listener and remembers the old one in one step. Several of these
// must end in the reverse order of their making, or an outdated listener is put back.
ListenerInPlace::ListenerInPlace(SaveFailureListener listener) : found(std::exchange(saveFailureListener, listener)) {}

ListenerInPlace::~ListenerInPlace()
{
    saveFailureListener = found;
}

OneWrite::OneWrite()
{
    ++heldBack.depth;
}

OneWrite::~OneWrite()
{
    // Only the end of the outermost guard writes, and with an empty queue the files are not
    // touched.
    if (--heldBack.depth > 0 || heldBack.patches.empty())
        return;
    // The queue is emptied before the write, so that its patches cannot be written again by a
    // later guard.
    const std::vector<Patch> patches = std::exchange(heldBack.patches, {});
    // Three queued patches make one update of the files, and each patch sees the record as the one
    // before it left it.
    Write([&patches](PrefsData::DATA_USER& player) {
        for (const Patch& patch : patches)
            patch(player);
    });
}

void KeepItems()
{
    // The items are copied now, not when the patch runs. The collection must therefore already
    // hold the change.
    Keep([items = HeldItems()](PrefsData::DATA_USER& player) { player.item_list = items; });
}

void KeepUnitCards(const std::vector<ResponseUserCardData_Shallow>& cards)
{
    // The old marks are read from the record as the patch runs, just before the list is replaced.
    // Cards that are not in the new list drop out of the file.
    Keep([cards](PrefsData::DATA_USER& player) { player.card_list = WithFavourites(cards, player.card_list); });
}

void KeepSupportCards(const ResponseUserSupportCardSackRootData& cards)
{
    Keep([cards](PrefsData::DATA_USER& player) { player.support_chara_list = cards; });
}

void KeepSwords(const ResponseUserWeaponSackRootData& swords)
{
    Keep([swords](PrefsData::DATA_USER& player) { player.weapon_list = swords; });
}

void KeepAmulets(const ResponseUserAmuletListRootData& amulets)
{
    Keep([amulets](PrefsData::DATA_USER& player) { player.user_amulet_list = amulets; });
}

void KeepUnitCard(const ResponseUserCardData_Shallow& card)
{
    Keep([card](PrefsData::DATA_USER& player) {
        // One card goes in and one comes out, so front() is valid. The mark is found by the card's
        // kind, but the row to replace is found by its own id.
        const auto kept = WithFavourites({card}, player.card_list);
        PutInPlace(player.card_list, &ResponseUserCardData_Shallow::user_card_id, kept.front());
    });
}

void KeepSupportCard(const ResponseUserSupportCard_Shallow& card)
{
    Keep([card](PrefsData::DATA_USER& player) {
        // The file may have no support card list yet, so it is made present before the card is put
        // in.
        PutInPlace(player.support_chara_list.MakePresent().support_chara_list,
                   &ResponseUserSupportCard_Shallow::user_support_chara_id, card);
    });
}

void KeepSword(const ResponseUserWeaponData_Shallow& sword)
{
    Keep([sword](PrefsData::DATA_USER& player) {
        PutInPlace(player.weapon_list.MakePresent().weapon_list, &ResponseUserWeaponData_Shallow::user_weapon_id,
                   sword);
    });
}

void KeepFormations(const std::vector<ResponseUserFormationData_Shallow>& formations)
{
    Keep([formations](PrefsData::DATA_USER& player) { player.formation_list = formations; });
}

void KeepCurrencies(const std::vector<ResponseUserCurrencyData>& balances)
{
    Keep([balances](PrefsData::DATA_USER& player) { player.user_currency_list = balances; });
}

void KeepSale(const Sold& sold)
{
    // Everything the sale took is in one patch, so even without a OneWrite the items and the goods
    // sold reach the files in the same write. A list that the file lacks is left missing, as there
    // is nothing to remove from it.
    Keep([items = HeldItems(), sold](PrefsData::DATA_USER& player) {
        player.item_list = items;
        if (player.support_chara_list)
            RemoveIds((*player.support_chara_list).support_chara_list,
                      &ResponseUserSupportCard_Shallow::user_support_chara_id, sold.supportCardIds);
        if (player.weapon_list)
            RemoveIds((*player.weapon_list).weapon_list, &ResponseUserWeaponData_Shallow::user_weapon_id,
                      sold.swordIds);
        if (player.user_amulet_list)
            RemoveIds((*player.user_amulet_list).user_amulet_list, &ResponseUserAmuletData_Shallow::user_amulet_id,
                      sold.amuletIds);
    });
}

} // namespace VQX::HeldGoods
