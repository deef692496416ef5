/*
 * Describes one event boost together with the card, sword or amulet that earns it, and adds up
 * boosts that are shown as one line. The owner is a variant, and each Owner method gives a record
 * only if the variant holds that kind. Value and the texts are worked out from the effect's master
 * data when asked for, so they follow the current state of the owner and the target.
 * BoostEffectParamTotal takes boosts through AddParam, after IsCheckGroup has said that they
 * belong together.
 */
#include "game/data/player/party/BoostEffectParam.h"

#include "engine/base/Format.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/resources/resident/ResidentTexts.h"

namespace VQX {
namespace {

using GameDefine::CampaignTarget;
using GameDefine::CampaignType;
using GameDefine::CampaignTypeGroup;

// Null if the variant holds another kind, or holds this kind with a null pointer.
template <class Record>
std::shared_ptr<Record> OwnerAs(const BoostEffectParam::OwnerRecord& owner)
{
    const auto* record = std::get_if<std::shared_ptr<Record>>(&owner);
    return record ? *record : nullptr;
}

// For two boosts of one campaign type.
bool ShareALine(const BoostEffectParam& left, const BoostEffectParam& right)
{
    const MASTERDATA_EVENT_BOOST_EFFECT& effect = left.EffectMaster();
    // Self boosts are told apart by the master id of the card or item that earns them, as their
    // content is "self" in both.
    if (left.IsSelfBoost() && right.IsSelfBoost())
        return effect.VariousMasterID() == right.EffectMaster().VariousMasterID();
    // For these boosts the content says what is boosted, so different contents must not be added
    // up.
    if (effect.EventCampaignGroup() == CampaignTypeGroup::BST_QST ||
        effect.EventCampaignType() == CampaignType::BST_RES_0000)
        return effect.Content() == right.EffectMaster().Content();
    return true;
}

} // namespace

// The effect must not be null, as the methods use it without a check. The target may be null.
BoostEffectParam::BoostEffectParam(std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT> effect,
                                   EPartyBoostOwnerType ownerType, bool isFriend, int playerUserID, OwnerRecord owner,
                                   std::shared_ptr<UserUnitCardData> target)
    : effectMaster(std::move(effect)), ownerType(ownerType), isFriend(isFriend), playerUserID(playerUserID),
      owner(std::move(owner)), targetUnit(std::move(target))
{}

std::string BoostEffectParam::EffectID() const
{
    return effectMaster->BoostEffectMasterID();
}

bool BoostEffectParam::IsSelfBoost() const
{
    return effectMaster->IsBattleCampaignType() && effectMaster->Content() == "self";
}

std::shared_ptr<UserUnitCardData> BoostEffectParam::Owner_Unit() const
{
    return OwnerAs<UserUnitCardData>(owner);
}

std::shared_ptr<UserWeaponData> BoostEffectParam::Owner_Weapon() const
{
    return OwnerAs<UserWeaponData>(owner);
}

std::shared_ptr<UserAmuletData> BoostEffectParam::Owner_Amulet() const
{
    return OwnerAs<UserAmuletData>(owner);
}

std::shared_ptr<UserSupportCardData> BoostEffectParam::Owner_Support() const
{
    return OwnerAs<UserSupportCardData>(owner);
}

// At most one of the four kinds can answer, so the order of the tests does not matter. The number
// does not say which kind it belongs to; OwnerType() does. A null owner gives 0.
int BoostEffectParam::GetOwnerUserID() const
{
    if (const auto unit = Owner_Unit())
        return unit->UserCardID();
    if (const auto weapon = Owner_Weapon())
        return weapon->UserWeaponID();
    if (const auto amulet = Owner_Amulet())
        return amulet->UserAmuletID();
    const auto support = Owner_Support();
    return support ? support->UserCardID() : 0;
}

// Gives 0 without a target, as for a support card.
int BoostEffectParam::TargetUnitPlayerUserID() const
{
    return targetUnit ? targetUnit->UserID() : 0;
}

int BoostEffectParam::TargetUnitUnitUserID() const
{
    return targetUnit ? targetUnit->UserCardID() : 0;
}

int BoostEffectParam::Value() const
{
    using enum MASTERDATA_EVENT_BOOST_EFFECT::BOOSTVALUEKIND;
    const auto kind = effectMaster->BoostValueKind();
    const CampaignTarget target = effectMaster->EventCampaignTarget();
    // The owner counts only if the effect is aimed at its kind of card. For an equipped unit this
    // is the equipped card itself, not the main unit of the slot.
    const auto unit = target == CampaignTarget::unit_card ? Owner_Unit() : nullptr;
    const auto support = target == CampaignTarget::support_chara ? Owner_Support() : nullptr;
    if (unit && kind == MAIN_LIMITBREAK)
        return effectMaster->GetAmount(unit->LimitBreakCount());
    if (unit && kind == MAIN_BASEUP)
        return effectMaster->GetAmount(unit->BaseUpCount());
    if (support && kind == SUPPORT_LIMITBREAK)
        return effectMaster->GetAmount(support->LimitBreakCount());
    // The fixed amount serves all the rest, such as swords and amulets, or a kind of value that
    // does not fit the owner.
    return effectMaster->BoostEffectAmount();
}

std::string BoostEffectParam::NameText() const
{
    return GameManager::GetBoostEffectNameText(effectMaster);
}

std::string BoostEffectParam::UnitStr() const
{
    return GameManager::GetBoostEffectUnitText(effectMaster->EventCampaignType());
}

std::string BoostEffectParam::ExplainText() const
{
    const std::string format = GameManager::GetBoostEffectExplainText(effectMaster);
    // The text has a place for the target's name, which stays empty if there is no target.
    if (IsSelfBoost())
        return Format(format, targetUnit ? targetUnit->CardName_FromMaster() : "");
    if (effectMaster->IsBattleCampaignType() && effectMaster->Content() == "all")
        return Format(format, GameManager::GetResidentText("TXT_EPN_BST_BTL_TARGET_ALL"));
    return format;
}

// The type is compared first because ShareALine expects two boosts of one type. A total without
// boosts accepts any boost of its type.
bool BoostEffectParamTotal::IsCheckGroup(const BoostEffectParam& boost) const
{
    return boost.EffectMaster().EventCampaignType() == eventCampaignType &&
           std::ranges::all_of(effects, [&](const BoostEffectParam& other) { return ShareALine(boost, other); });
}

// Each boost's value is worked out anew, so 10 and 15 give 25, and an empty total gives 0.
int BoostEffectParamTotal::TotalValue() const
{
    int total = 0;
    for (const BoostEffectParam& boost : effects)
        total += boost.Value();
    return total;
}

} // namespace VQX
