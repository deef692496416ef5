/*
 * Sorts and filters the player's unit cards, including by a use count that another part of the
 * game supplies. SetTowerUseCountSource stores a function that TowerUsesLeft calls for each card
 * during a sort by USE_COUNT, so it has to be set before that sort is asked for.
 * GetSortInfo_ByCondition otherwise works from the cards alone and answers with user card ids,
 * which GetDatas_BySortInfos resolves later.
 */
#include "engine/base/PerRun.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/records/sorting/CommonRules.h"
#include "game/data/records/sorting/TowerUseCounts.h"

namespace VQX {
namespace {

using namespace Sorting;
using Bits = UnitCardRefinementBits;
using Card = UserUnitCardData;

// Empty until a source is set, and empty again when a caller passes an empty function.
PerRun<TowerUseCountSource> towerUseCountSource;

int MatchingBits(const Card& card)
{
    int bits = FavoriteBit(Bits::REFINEMENT_BIT_FAVORITE, card.IsLock());
    // Without its master row a card has no rarity or attribute flags, so a refinement that asks
    // only for those hides it. The character row is checked on its own, since either can be
    // absent.
    if (const auto& master = card.readMasterUnitCard) {
        bits |= RarityBit(Bits::REFINEMENT_BIT_RARITY_1, master->Rarity());
        bits |= AttributeBit(Bits::REFINEMENT_BIT_ATTRIBUTE_ZAN, master->UnitAttributeType());
    }
    if (card.readMasterChar)
        bits |= AffiliationBit(Bits::REFINEMENT_BIT_AFFILIATION_ETC, card.readMasterChar->Affiliation());
    return bits;
}

int TowerUsesLeft(const Card& card)
{
    const TowerUseCountSource& source = *towerUseCountSource;
    // Calling an empty std::function would throw. The 0 makes all cards tie, and rarity and master
    // id then order them.
    return source ? source(card.MasterCardID()) : 0;
}

SortSteps<Card> StepsOf(EListSortType sortType)
{
    const SortStep<Card> masterId{[](const Card& card) { return card.MasterCardID(); }, Direction::Ascending};
    const SortSteps<Card> sameValueSort = {{&Card::Rarity_FromMaster, Direction::Ascending}, masterId};

    // Parameter keys are handled before the switch, so PRM_HP and its like need no case there. The
    // parameter is captured by value because the steps outlive this call.
    if (const auto parameter = ParameterOf(sortType))
        return ByKey([=](const Card& card) { return card.CalcParameter(*parameter); }, sameValueSort);

    switch (sortType) {
    case EListSortType::Rarity:
        // Rarity is already the key, so only the master id is left to break ties, ascending even
        // in a descending list.
        return ByKey<Card>(&Card::Rarity_FromMaster, {masterId});
    case EListSortType::Level:
        return ByKey([](const Card& card) { return card.BoardLevel(); }, sameValueSort);
    case EListSortType::GetDate:
        return ByKey([](const Card& card) { return card.GetDate(); }, sameValueSort);
    case EListSortType::Name:
        return ByKey(&Card::CardNameRuby_FromMaster, sameValueSort);
    case EListSortType::USE_COUNT:
        return ByKey(TowerUsesLeft, sameValueSort);
    default:
        return {};
    }
}

} // namespace

void Sorting::SetTowerUseCountSource(TowerUseCountSource source)
{
    *towerUseCountSource = std::move(source);
}

// The second refinement word is accepted but has no effect on the result.
UserUnitCardSack::SSortInfo UserUnitCardSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType,
                                                                      int refinementBit, int /* refinementExtBit */,
                                                                      const std::vector<int>& topPriorityIds,
                                                                      const ExcludeDelegates& excludeDelegates) const
{
    // A card with top priority is shown even when the refinement or an exclude delegate would hide
    // it.
    ListBuilder<Card> list({refinementBit, MatchingBits, excludeDelegates}, topPriorityIds);
    for (const auto& card : DataList())
        list.Add(*card, card->UserCardID());
    return list.Sort(orderType, StepsOf(sortType));
}

RecordList<UserUnitCardData> UserUnitCardSack::GetDatas_BySortInfos(const SSortInfo& info) const
{
    return FetchShown<Card>(info, [this](int id) { return GetDataByID(id); });
}

} // namespace VQX
