/*
 * Supplies the rules for filtering and sorting friends, judged mostly by the unit card on their
 * profile. The flags come from the card's master rows, while the sort keys read the card, the
 * player summary or the combat power. Accepted friends are then put ahead of the rest, whatever
 * the key. Each entry of the result also carries the friend's status.
 */
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Bits = FriendRefinementBits;
using Card = UserUnitCardData;
using Friend = UserFriendData;

int SpecialTypeBit(GameDefine::EUnitSpecialType type)
{
    switch (type) {
    case GameDefine::EUnitSpecialType::POW:
        return Bits::REFINEMENT_BIT_SPECIAL_TYPE_POW;
    case GameDefine::EUnitSpecialType::DEF:
        return Bits::REFINEMENT_BIT_SPECIAL_TYPE_DEF;
    case GameDefine::EUnitSpecialType::SUP:
        return Bits::REFINEMENT_BIT_SPECIAL_TYPE_SUP;
    }
    return 0;
}

// Without a card, or a master row for it, a friend has no flags at all. The character row is
// checked on its own, so when only that is absent the rarity, attribute and special type still
// count.
int MatchingBits(const Friend& player)
{
    const auto& card = player.Profile()->UnitCardData();
    if (!card || !card->readMasterUnitCard)
        return 0;

    const MASTER_DATA_UNIT_CARD& master = *card->readMasterUnitCard;
    int bits = RarityBit(Bits::REFINEMENT_BIT_RARITY_1, master.Rarity()) |
               AttributeBit(Bits::REFINEMENT_BIT_ATTRIBUTE_ZAN, master.UnitAttributeType()) |
               SpecialTypeBit(master.SpecialType());
    if (card->readMasterChar)
        bits |= AffiliationBit(Bits::REFINEMENT_BIT_AFFILIATION_ETC, card->readMasterChar->Affiliation());
    return bits;
}

// These read one value of the unit that a friend shows, and of the friend's summary; nothing where that is missing.
template <class ValueOf>
auto OfUnit(ValueOf valueOf)
{
    // Both branches give a SortValue, so a friend without a card still has a key to compare, an
    // empty one. std::invoke lets the callers pass either a member function such as
    // Rarity_FromMaster or a lambda.
    return [valueOf](const Friend& player) {
        const auto& card = player.Profile()->UnitCardData();
        return card ? SortValue(std::invoke(valueOf, *card)) : SortValue();
    };
}

// Value is deduced as a function type, so the pointer names a getter of the summary; that is why
// it is called with empty brackets below.
template <class Value>
auto OfSummary(Value UserPlayerMixedData::* value)
{
    return [value](const Friend& player) {
        const auto& summary = player.Profile()->PlayerMixiedData();
        return summary ? SortValue((*summary.*value)()) : SortValue();
    };
}

SortSteps<Friend> KeyStepsOf(EListSortType sortType)
{
    const SortStep<Friend> masterId{OfUnit([](const Card& card) { return card.MasterCardID(); }), Direction::Ascending};
    // Rarity first, then master card id. Keys that pass only the master id, such as Level, leave
    // rarity out of their ties.
    const SortSteps<Friend> sameValueSort = {{OfUnit(&Card::Rarity_FromMaster), Direction::Ascending}, masterId};

    // Covers the keys from PRM_HP to PRM_LS, so the switch below holds only the others.
    if (const auto parameter = ParameterOf(sortType))
        return ByKey(OfUnit([=](const Card& card) { return card.CalcParameter(*parameter); }), sameValueSort);

    switch (sortType) {
    case EListSortType::Rarity:
        return ByKey<Friend>(OfUnit(&Card::Rarity_FromMaster), {masterId});
    case EListSortType::Level:
        return ByKey<Friend>(OfUnit([](const Card& card) { return card.BoardLevel(); }), {masterId});
    case EListSortType::Name:
        return ByKey(OfUnit(&Card::CardName_FromMaster), sameValueSort);
    case EListSortType::PlayerRank:
        return ByKey(OfSummary(&UserPlayerMixedData::Rank), sameValueSort);
    case EListSortType::Power:
        return ByKey([](const Friend& player) { return player.Profile()->CalcCombatPower(); }, sameValueSort);
    case EListSortType::LoginTime:
        return ByKey<Friend>(OfSummary(&UserPlayerMixedData::LastActiveData), {masterId});
    default:
        return {};
    }
}

// Under any key, friends come before those who have only asked or been asked.
SortSteps<Friend> StepsOf(EListSortType sortType)
{
    // True ranks above false, so Descending puts accepted friends first. The direction is fixed
    // rather than AsAsked, so that reversing the list doesn't move them to the end.
    const auto isAccepted = [](const Friend& player) { return player.Status() == GameDefine::EFriendStatus::Accept; };
    SortSteps<Friend> steps = KeyStepsOf(sortType);
    // A sort type without a key keeps its empty steps; adding this one would turn it into a sort
    // by status.
    if (!steps.empty())
        steps.insert(steps.begin(), {isAccepted, Direction::Descending});
    return steps;
}

} // namespace

UserFriendSack::SSortInfo UserFriendSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType,
                                                                  int refinementBit, int /* refinementExtBit */,
                                                                  const std::vector<int>& topPriorityIds) const
{
    ListBuilder<Friend, SSortItemInfo> list({refinementBit, MatchingBits, {}}, topPriorityIds);
    // Add returns the new entry, and the status is written straight into it.
    for (const auto& player : DataList())
        list.Add(*player, player->UserID()).status = player->Status();
    return list.Sort(orderType, StepsOf(sortType));
}

} // namespace VQX
