/*
 * Decides whether one effect of a leader skill reaches a given card. IsEnableLeaderSkill reads the
 * effect's target from the leader's skill and accepts it only if it is aimed at all allies.
 * IsInRange then compares the target's range with the card's attribute, or with the number or
 * affiliation of its character.
 */
#include "game/data/player/party/LeaderSkill.h"

#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"

namespace VQX::Battle::BattleDefine {
namespace {

using GameDefine::EAffiliation;
using GameDefine::EAttributeType;
using Range = EBtlNxTargetRange;

// IsInRange searches for the exact pair of range and attribute, so a range without a row here
// matches no card by attribute.
constexpr std::pair<Range, EAttributeType> AttributeRanges[] = {
    {Range::Zan, EAttributeType::Zan}, {Range::Totu, EAttributeType::Totu}, {Range::Kai, EAttributeType::Kai},
    {Range::Ten, EAttributeType::Ten}, {Range::Jin, EAttributeType::Jin},   {Range::Chi, EAttributeType::Chi},
};

constexpr std::pair<Range, EAffiliation> AffiliationRanges[] = {
    {Range::KMF, EAffiliation::KMF}, {Range::MNO, EAffiliation::MNO}, {Range::AKB, EAffiliation::AKB},
    {Range::HIJ, EAffiliation::HIJ}, {Range::OSF, EAffiliation::OSF}, {Range::ORG, EAffiliation::ORG},
    {Range::ETC, EAffiliation::ETC},
};

bool IsInRange(Range range, const MASTER_DATA_UNIT_CARD& card, const MASTER_DATA_CHARACTER& character)
{
    // The distance from OVRA_0000 is the character's number: OVRA_0012 gives 12, which is compared
    // as "OVRA_0012". This holds only while these enumerators stay consecutive.
    if (range >= Range::OVRA_0000 && range <= Range::OVRA_0023)
        return IsEqOvraNo(character.CharacterMasterID(), static_cast<int>(range) - static_cast<int>(Range::OVRA_0000));
    return range == Range::All || std::ranges::count(AttributeRanges, std::pair(range, card.UnitAttributeType())) > 0 ||
           std::ranges::count(AffiliationRanges, std::pair(range, character.Affiliation())) > 0;
}

} // namespace

bool IsEqOvraNo(const std::string& characterMasterID, int no)
{
    return characterMasterID == fmt::format("OVRA_{:04}", no);
}

bool IsEnableLeaderSkill(const std::shared_ptr<UserPartyUnitData>& leader, int effectIndex,
                         const std::shared_ptr<MASTER_DATA_UNIT_CARD>& target, int no)
{
    // IsInRange dereferences both the card and its character row, so both must be present before
    // it is called.
    if (!leader || !leader->readUserUnitCardData || !target || !target->exp_character_master_data)
        return false;
    const auto skill = leader->readUserUnitCardData->GetReadMasterSkill_leader(no);
    // A missing skill and an effect without a target both end as an empty optional, and so as
    // false.
    const auto aim = skill ? skill->GetTargetParam(effectIndex) : std::nullopt;
    return aim && aim->team == EBtlNxTargetTeam::Ally && aim->select == EBtlNxTargetSelect::All &&
           IsInRange(aim->range, *target, *target->exp_character_master_data);
}

} // namespace VQX::Battle::BattleDefine
