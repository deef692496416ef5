/*
 * Maps sort keys to unit parameters, and values to single bits in a refinement mask. A value
 * outside the flagged range gives 0, which adds nothing when the bits are combined.
 */
#include "game/data/records/sorting/CommonRules.h"

namespace VQX::Sorting {

using GameDefine::EAffiliation;
using GameDefine::EAttributeType;

std::optional<GameDefine::EUnitParameterType> ParameterOf(EListSortType sortType)
{
    // Subtracting PRM_HP works only while both enums list these parameters in the same order.
    if (sortType < EListSortType::PRM_HP || sortType > EListSortType::PRM_LS)
        return std::nullopt;
    return static_cast<GameDefine::EUnitParameterType>(static_cast<int>(sortType) -
                                                       static_cast<int>(EListSortType::PRM_HP));
}

int FavoriteBit(int favoriteBit, bool isLock)
{
    // Not locked has a flag too, the next bit up: 4 becomes 8.
    return isLock ? favoriteBit : favoriteBit << 1;
}

int RarityBit(int rarity1Bit, int rarity, int highestRarity)
{
    return rarity >= 1 && rarity <= highestRarity ? rarity1Bit << (rarity - 1) : 0;
}

int AttributeBit(int zanBit, EAttributeType attribute)
{
    // `Mu` has no flag.
    using enum EAttributeType;
    constexpr std::array Flagged = {Zan, Totu, Kai, Ten, Jin, Chi};
    const auto found = std::ranges::find(Flagged, attribute);
    // The position in the array is the shift, so Kai gives zanBit shifted by 2.
    return found == Flagged.end() ? 0 : zanBit << (found - Flagged.begin());
}

int AffiliationBit(int etcBit, EAffiliation affiliation)
{
    const bool hasFlag = affiliation >= EAffiliation::ETC && affiliation <= EAffiliation::ORG;
    // The enum's own number is the shift, so renumbering affiliations would move their flags.
    return hasFlag ? etcBit << static_cast<int>(affiliation) : 0;
}

} // namespace VQX::Sorting
