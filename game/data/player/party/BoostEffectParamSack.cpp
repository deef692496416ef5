/*
 * Collects the event boosts that a party and a friend earn, and filters or groups them for
 * display. AddData goes through the units, then the support cards, then the friend, and compares
 * each card, sword and amulet with every effect it is given. Each match is appended to
 * effectParamList, which FindEffectParams later searches. CreateBoostEffectParamTotals works on
 * any list of boosts, such as the result of a search, and does not touch the stored ones.
 */
#include "game/data/player/party/BoostEffectParamSack.h"

#include "game/data/master/tables/Boost.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/profile/UserProfileData.h"

namespace VQX {
namespace {

using GameDefine::CampaignTarget;
using OwnerType = BoostEffectParam::EPartyBoostOwnerType;

// The test for an empty id keeps a record without a master id from matching an effect that names
// none.
bool IsFor(const MASTERDATA_EVENT_BOOST_EFFECT& effect, CampaignTarget target, const std::string& masterID)
{
    return !masterID.empty() && effect.EventCampaignTarget() == target && effect.VariousMasterID() == masterID;
}

// A criterion that still has its default value filters nothing; the others must all agree.
bool Meets(const BoostEffectParam& boost, const BoostEffectParamSack::Criteria& wanted)
{
    const BoostEffectParamSack::Criteria any;
    const auto agrees = [&](auto criterion, auto value) {
        return wanted.*criterion == any.*criterion || wanted.*criterion == value;
    };
    // The target counts only when both of its ids are given.
    const bool asksForTarget = wanted.targetPlayerUserID != 0 && wanted.targetUnitUserID != 0;
    const bool isForTarget = boost.TargetUnitPlayerUserID() == wanted.targetPlayerUserID &&
                             boost.TargetUnitUnitUserID() == wanted.targetUnitUserID;
    // Only self boosts are tied to a target. A boost for the whole party passes, whichever unit
    // was asked for, while a self boost without a target is turned down.
    if (asksForTarget && boost.IsSelfBoost() && !isForTarget)
        return false;

    using Criteria = BoostEffectParamSack::Criteria;
    return agrees(&Criteria::ownerType, boost.OwnerType()) && agrees(&Criteria::playerUserID, boost.PlayerUserID()) &&
           agrees(&Criteria::ownerUserID, boost.GetOwnerUserID()) &&
           agrees(&Criteria::campaignType, boost.EffectMaster().EventCampaignType()) &&
           agrees(&Criteria::campaignGroup, boost.EffectMaster().EventCampaignGroup());
}

} // namespace

// A unit of the party, or the friend's, with what she carries.
struct BoostEffectParamSack::Member {
    // The owner of the party, or the friend; it tells apart units of different players.
    int playerUserID = 0;
    bool isFriend = false;
    std::shared_ptr<UserUnitCardData> unit;
    // This and the next two are null where nothing is equipped, and AddMember skips them.
    std::shared_ptr<UserUnitCardData> equipUnit;
    std::shared_ptr<UserWeaponData> weapon;
    std::shared_ptr<UserAmuletData> amulet;
};

// Lines appear in the order in which their first boost comes: types A, B, A make line A with two
// boosts, if those two share a line, and then line B with one.
std::vector<BoostEffectParamTotal>
BoostEffectParamSack::CreateBoostEffectParamTotals(const std::vector<BoostEffectParam>& boosts)
{
    std::vector<BoostEffectParamTotal> totals;
    for (const BoostEffectParam& boost : boosts) {
        auto total = std::ranges::find_if(totals, [&](const auto& line) { return line.IsCheckGroup(boost); });
        // Adding a line can move the whole vector, so the iterator has to be taken again from
        // emplace.
        if (total == totals.end())
            total = totals.emplace(total, boost.EffectMaster().EventCampaignType());
        // A new line must get its boost before the next search, because an empty line would take
        // any boost of its type.
        total->AddParam(boost);
    }
    return totals;
}

// Adds to what is already stored: calling it twice with the same party stores its boosts twice.
void BoostEffectParamSack::AddData(const std::shared_ptr<UserPartyData>& party,
                                   const std::shared_ptr<UserProfileData>& friendProfile,
                                   const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects)
{
    // Without a party the friend's boosts are left out too.
    if (UserPartyData::IsNullOrEmpty(party))
        return;

    for (const auto& slot : FilterRecords(party->GetUnitDatas(), std::not_fn(&UserPartyUnitData::IsEmpty))) {
        // The slot's own tests decide what is equipped; the record it holds is used only if they
        // say that the place is filled.
        const Member member = {.playerUserID = party->UserID(),
                               .unit = slot->readUserUnitCardData,
                               .equipUnit = slot->IsEmptyEquipUnit() ? nullptr : slot->readUserAppendUnitCardData,
                               .weapon = slot->IsEmptyEquipWeapon() ? nullptr : slot->readUserWeaponData,
                               .amulet = slot->IsEmptyEquipAmulet() ? nullptr : slot->readUserAmuletData};
        AddMember(member, effects);
    }
    for (int index = 0; index < party->SupportFrameNum(); ++index) {
        const auto slot = party->GetSupportData(index);
        // A frame can count as filled and still have no card record, and AddSupport uses the card
        // without a check.
        if (!slot->IsEmpty() && slot->readUserSupportCardData)
            AddSupport(slot->readUserSupportCardData, party->UserID(), effects);
    }
    if (!UserProfileData::IsNullOrEmpty(friendProfile)) {
        const Member member = {.playerUserID = friendProfile->UserID(),
                               .isFriend = true,
                               .unit = friendProfile->UnitCardData(),
                               .equipUnit = friendProfile->AppendUnitCardData(),
                               .weapon = friendProfile->WeaponData(),
                               .amulet = friendProfile->AmuletData()};
        AddMember(member, effects);
    }
}

// Boosts are stored effect by effect, and within one effect in the order main unit, equipped unit,
// sword, amulet.
void BoostEffectParamSack::AddMember(const Member& member, const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects)
{
    for (const auto& effect : effects) {
        const auto add = [&](OwnerType type, const auto& owner) {
            // The target is the main unit even if the equipped unit, the sword or the amulet earns
            // the boost.
            effectParamList.emplace_back(effect, type, member.isFriend, member.playerUserID, owner, member.unit);
        };
        if (member.unit && IsFor(*effect, CampaignTarget::unit_card, member.unit->MasterCardID()))
            add(OwnerType::MainUnit, member.unit);
        // Not an alternative to the test above: if both cards have the same master id, the effect
        // is stored twice, once for each owner.
        if (member.equipUnit && IsFor(*effect, CampaignTarget::unit_card, member.equipUnit->MasterCardID()))
            add(OwnerType::EquipUnit, member.equipUnit);
        if (member.weapon && IsFor(*effect, CampaignTarget::weapon, member.weapon->MasterWeaponID()))
            add(OwnerType::EquipWeapon, member.weapon);
        if (member.amulet && IsFor(*effect, CampaignTarget::amulet, member.amulet->AmuletMasterID()))
            add(OwnerType::EquipAmulet, member.amulet);
    }
}

// The card must not be null. Its boosts are stored as the player's own, without a target unit.
void BoostEffectParamSack::AddSupport(const std::shared_ptr<UserSupportCardData>& card, int playerUserID,
                                      const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects)
{
    for (const auto& effect : effects) {
        if (IsFor(*effect, CampaignTarget::support_chara, card->MasterCardID()))
            effectParamList.emplace_back(effect, OwnerType::Support, false, playerUserID, card, nullptr);
    }
}

// Gives copies in the order in which they were stored, or an empty list if nothing matches.
std::vector<BoostEffectParam> BoostEffectParamSack::FindEffectParams(const Criteria& criteria) const
{
    std::vector<BoostEffectParam> found;
    std::ranges::copy_if(effectParamList, std::back_inserter(found),
                         [&](const BoostEffectParam& boost) { return Meets(boost, criteria); });
    return found;
}

} // namespace VQX
