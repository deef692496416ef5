/*
 * Sorts and filters the player's support cards, with some of them pinned to the top or the bottom.
 * GetSortInfo_ByCondition adds the cards one by one, which settles whether each is shown, and then
 * sorts them by the steps that StepsOf gives for the key. Results hold user card ids, which
 * GetDatas_BySortInfo resolves against the sack when it is called.
 */
#include "game/data/master/tables/Skill.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Bits = SupportCardRefinementBits;
using Card = UserSupportCardData;

int MatchingBits(const Card& card)
{
    return FavoriteBit(Bits::REFINEMENT_BIT_FAVORITE, card.IsLock()) |
           RarityBit(Bits::REFINEMENT_BIT_RARITY_1, card.Rarity_FromMaster()) |
           AffiliationBit(Bits::REFINEMENT_BIT_AFFILIATION_ETC, card.Affiliation_FromMaster());
}

// Cards that came at most a second apart came together. This is no strict order.
std::optional<int> CompareDatesObtained(std::int64_t front, std::int64_t back)
{
    // The limit is inclusive: dates exactly one second apart count as together and go on to
    // rarity, master id and user card id. Two seconds apart, the dates themselves decide.
    if (std::abs(front - back) <= TimeSpan::TicksPerSecond)
        return std::nullopt;
    return CompareExactly(front, back);
}

SortValue GaugeCost(const Card& card)
{
    // A card without the skill costs 0 instead of having no value, so this step still compares it,
    // and it goes first in an ascending list.
    const auto skill = card.GetReadMasterSkill_Support(0);
    return skill ? skill->GetUseGauge(card.SkillLevel()) : 0;
}

SortSteps<Card> StepsOf(EListSortType sortType)
{
    const auto userCardId = [](const Card& card) { return card.UserCardID(); };
    const SortStep<Card> masterId{[](const Card& card) { return card.MasterCardID(); }, Direction::Ascending};
    // The user card id comes last because copies of one card share rarity and master id. It
    // ascends here even when the list descends.
    const SortSteps<Card> sameValueSort = {
        {&Card::Rarity_FromMaster, Direction::Ascending}, masterId, {userCardId, Direction::Ascending}};

    switch (sortType) {
    case EListSortType::Rarity:
        // Here the user card id follows the asked direction, so among copies of one card a
        // descending list starts with the highest id.
        return ByKey<Card>(&Card::Rarity_FromMaster, {masterId, {userCardId, Direction::AsAsked}});
    case EListSortType::Level:
        return ByKey([](const Card& card) { return card.Level(); }, sameValueSort);
    case EListSortType::GetDate:
        return ByKey([](const Card& card) { return card.GetDate(); }, sameValueSort, CompareDatesObtained);
    case EListSortType::Name:
        return ByKey(&Card::CharaNameRuby_FromMaster, sameValueSort);
    case EListSortType::PRM_SIN:
        return ByKey([](const Card& card) { return card.Sin(); }, sameValueSort);
    case EListSortType::PRM_GI:
        return ByKey([](const Card& card) { return card.Gi(); }, sameValueSort);
    case EListSortType::PRM_TAI:
        return ByKey([](const Card& card) { return card.Tai(); }, sameValueSort);
    case EListSortType::Exp:
        return ByKey([](const Card& card) { return card.MaterialExp(); }, sameValueSort);
    case EListSortType::SP:
        return ByKey(GaugeCost, sameValueSort);
    default:
        // Without steps the builder returns the cards as they were added, so pinned cards are
        // marked but not moved.
        return {};
    }
}

} // namespace

UserSupportCardSack::SSortInfo UserSupportCardSack::GetSortInfo_ByCondition(
    EListOrderType orderType, EListSortType sortType, int refinementBit, const std::vector<int>& topPriorityIds,
    const std::vector<int>& bottomPriorityIds, const ExcludeDelegates& excludeDelegates) const
{
    ListBuilder<Card, SSortItemInfo> list({refinementBit, MatchingBits, excludeDelegates}, topPriorityIds);
    for (const auto& card : DataList()) {
        const int id = card->UserCardID();
        // A bottom card skips the filter and is shown even if an exclude delegate would hide it.
        // If its id is also among the top ones, the builder places it at the top, though it still
        // carries the button mark. The mark is set at once because the next card added may move
        // the entry in memory.
        if (std::ranges::find(bottomPriorityIds, id) == bottomPriorityIds.end())
            list.Add(*card, id);
        else
            list.AddShown(*card, id, Place::Bottom).isButtonPriority = true;
    }
    return list.Sort(orderType, StepsOf(sortType));
}

RecordList<UserSupportCardData> UserSupportCardSack::GetDatas_BySortInfo(const SSortInfo& info) const
{
    return FetchShown<Card>(info, [this](int id) { return GetDataByID(id); });
}

} // namespace VQX
